#include "modules/periodic/periodic_table.h"

#include "content/localization/localization_model.h"
#include "core/constants/preference_constants.h"
#include "core/services/preferences_extension.h"
#include "journeys/grid_journey.h"
#include "modules/periodic/application_view.h"
#include "platform/device/device.h"
#include "platform/input/collider_pointer.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/serial/json.h"
#include "platform/templates/templates.h"
#include "platform/ui/canvas/canvas.h"
#include "server/paths.h"
#include "ui/accessibility/accessibility_model.h"

namespace VRK::Testing {
namespace {

namespace Periodic = PeriodicTable;
using testing::ElementsAre;

constexpr char Scene[] = "Module_Periodic Table";

/// The shapes of the screen: a phone on its side and upright, and PC windows of several shapes.
std::vector<Vector2Int> Shapes(bool isPhone) {
    if (isPhone) return {{720, 405}, {405, 720}};
    return {{1280, 800}, {1024, 600}, {800, 1280}, {1920, 1080}};
}

/// A pupil looking through the periodic table: its elements, their data, its groups, and the way home.
class PeriodicTableJourney : public GridJourneyBase, public testing::WithParamInterface<Interface> {
protected:
    explicit PeriodicTableJourney(const LocalServer::Options& server = {}) : GridJourneyBase(GetParam(), server) {}

    static Ref<Periodic::ApplicationView> Root() { return Periodic::ApplicationView::Instance(); }
    static Periodic::SelectedModel& Selected() { return Periodic::SelectedModel::Instance(); }

    /// From its tile, found by a search.
    void Open() {
        OpenAsset("Periodic Table");
        WaitForTable();
    }

    void WaitForTable() {
        User().WaitUntil([] { return Root() && Root()->IsStarted(); }, "the periodic table");
        User().Settle();
    }

    /// In English, or in the language of that name.
    void SignInAs(const std::string& language) {
        Start();
        if (language != "en-US") ChooseLanguage(language);
        SignIn();
    }

    void ExpectHome() {
        User().Expect("TopMenu");
        User().WaitUntil([] { return !Service<World>().FindScene(Scene); }, "the module's end");
    }

    /// How tall, in pixels of the window, the letters of a label on the table are drawn, after any shrinking to fit.
    static float LetterHeight(const Label& label) {
        const SceneObject& object = label.Object();
        const float height = label.Layout().FontSize() * object.WorldScale().y;
        const Vector3 foot = Camera::Main()->WorldToScreenPoint(object.Position());
        const Vector3 head = Camera::Main()->WorldToScreenPoint(object.Position() + Vector3(0, height, 0));
        return std::abs(head.y - foot.y);
    }

    Ref<SceneObject> Tile(std::string_view symbol) const {
        for (const auto& element : Periodic::PeriodicModel::Instance().PeriodicElements) {
            if (element.name == symbol) return element.sceneObject;
        }
        return nullptr;
    }

    const Periodic::PeriodicModel::PeriodicType& Group(std::string_view name) const {
        for (const auto& type : Periodic::PeriodicModel::Instance().PeriodicTypes) {
            if (type.name == name) return type;
        }
        throw Error("No group {}", name);
    }

    static Vector3 RestOf(const Ref<SceneObject>& tile) {
        for (const auto& element : Periodic::PeriodicModel::Instance().PeriodicElements) {
            if (element.sceneObject == tile) return element.position;
        }
        throw Error("No such tile");
    }

    /// The words on a tile, top to bottom.
    static std::vector<std::string> WordsOn(const Ref<SceneObject>& tile) {
        std::vector<std::string> words;
        for (const char* name : {"Atomic_Number", "Boiling_Point", "Symbol", "Name", "Atomic_Mass"}) {
            for (const auto& each : tile->Subtree()) {
                if (each->Name() == name) words.push_back(each->Get<Label>()->Text());
            }
        }
        return words;
    }

    /// The rows of a grid as "name: value".
    static std::vector<std::string> Rows(const Ref<SceneObject>& grid) {
        std::vector<std::string> rows;
        for (const auto& row : grid->FindAllInChildren<Periodic::PoolObject>()) {
            rows.push_back(row->Object().Get<Label>("Name")->Text() + ": " + row->Object().Get<Label>("Value")->Text());
        }
        return rows;
    }

    /// A tile before the dimmer is pressed where it shows, for the dimmer hides it from the driver's sight.
    void OpenElement(std::string_view symbol) {
        User().Settle();
        BringIntoSight(Tile(symbol));
        User().ClickAt(ScreenPointOf(Tile(symbol)));
        User().WaitUntil(
            [&] { return Root()->Description->IsActiveInTree() && Root()->GetBackgroundView()->IsClickable(); },
            "the element's data");
    }

    /// Presses the dimmer beside the popup and the tiles forward, where nothing else is, near an edge of the screen.
    void PressBackground() {
        const Rect window = Window();
        const auto card = Root()->PopUpBackground->Object().IsActiveInTree()
                              ? ScreenRectOf(Ref<SceneObject>(&Root()->PopUpBackground->Object()))
                              : Rect{};
        const Rect close = ScreenRectOf(User().Expect("PeriodicScreen/Button_Close"));
        for (const float along : {0.5f, 0.75f, 0.25f, 0.9f, 0.1f}) {
            for (const Vector2& point : {Vector2(window.width * 0.98f, window.height * along),
                                         Vector2(window.width * along, window.height * 0.02f),
                                         Vector2(window.width * 0.02f, window.height * along)}) {
                if (card.Contains(point) || close.Contains(point)) continue;
                const auto hit = ColliderPointer::Pick(point);
                if (hit && Periodic::IsAboveBackground(*hit)) continue;
                User().ClickAt({point.x, window.height - point.y});
                return;
            }
        }
        FAIL() << "Nowhere to press the dimmer";
    }

    void WaitForRest() {
        User().Wait(1.5);
        User().Settle();
    }

    static void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
        EXPECT_LT(glm::distance(actual, expected), 1e-3f)
            << what << " at " << actual.x << ", " << actual.y << ", " << actual.z;
    }

    /// In pixels: the smallest text of the other screens, as the module's own screen would draw it at the text size
    /// chosen.
    float SmallestText() {
        const auto screen = Root()->Object().GetScene().Top().FindChild("PeriodicScreen");
        const float divisor = App().Get<Models::AccessibilityModel>().ModulesFontSizeScaler;
        return Decode<float>(Service<Templates>().Token("small")) * screen->Get<Canvas>()->ScaleFactor() / divisor;
    }

    /// Drags the table, from the middle of the screen, until the object is whole in sight clear of the close button,
    /// or the table goes no further.
    void BringIntoSight(const Ref<SceneObject>& object) {
        const Rect window = Window();
        for (int tries = 0; tries < 6 && !IsInSight(ScreenBoxOf(object)); ++tries) {
            const Vector2 off = window.Center() - ScreenBoxOf(object).Center();
            // In pixels from the top left, as the driver takes them.
            const Vector2 by = glm::clamp(Vector2(off.x, -off.y), -window.Size() * 0.45f, window.Size() * 0.45f);
            const Vector2 middle(window.width / 2, window.height / 2);
            const Vector3 before = Root()->GetCamera()->Object().Position();
            User().Drag(middle, middle + by);
            if (glm::distance(before, Root()->GetCamera()->Object().Position()) < 1e-5f) break;
        }
        User().Settle();
    }

    /// Drags the table as far as it goes, towards the top left for (-1, 1), or any other corner.
    void DragToTheEdge(Vector2 towards) {
        const Rect window = Window();
        const Vector2 middle(window.width / 2, window.height / 2);
        for (int i = 0; i < 30; ++i) {
            const Vector3 before = Root()->GetCamera()->Object().Position();
            User().Drag(middle, middle + Vector2(-towards.x, towards.y) * window.Size() * 0.4f);
            if (glm::distance(before, Root()->GetCamera()->Object().Position()) < 1e-5f) break;
        }
        User().Settle();
    }

    /// Whole on the screen and clear of the close button, in the window's pixels from the bottom left.
    bool IsInSight(const Rect& box) {
        const Rect close = ScreenRectOf(User().Expect("PeriodicScreen/Button_Close"));
        return box.Intersection(Window()) == box && !close.Overlaps(box);
    }

    /// Every word of the table, those on the tiles, the buttons and the legend, whole and at least as large as the
    /// smallest text of the other screens.
    void ExpectTableReadable(const std::string& where) {
        const float smallest = SmallestText();
        for (const auto& label : Periodic::PeriodicTableView::Transform()->FindAllInChildren<Label>()) {
            if (label->Text().empty()) continue;
            EXPECT_TRUE(label->Layout().IsWhole()) << where << ", \"" << label->Text() << "\" is cut";
            EXPECT_GE(LetterHeight(*label), smallest - 0.5f)
                << where << ", \"" << label->Text() << "\" is too small to read";
        }
    }

    /// Each corner of the table, its tiles and words, can be brought into sight, clear of the close button.
    void ExpectEveryCornerInReach(const std::string& where) {
        const auto texts = Periodic::PeriodicTableView::Transform()->FindChild("Texts");
        const std::pair<Vector2, std::vector<Ref<SceneObject>>> corners[] = {
            {{-1, 1}, {Tile("H"), texts->FindChild("Title")}},
            {{1, 1}, {Tile("He")}},
            {{1, -1}, {Tile("Lr")}},
            {{-1, -1}, {texts->FindChild("Actinide_Series")}}};
        for (const auto& [corner, objects] : corners) {
            DragToTheEdge(corner);
            for (const auto& object : objects) {
                const Rect box = object->Find<RectTransform>() ? ScreenRectOf(object) : ScreenBoxOf(object);
                EXPECT_TRUE(IsInSight(box)) << where << ", " << object->Name() << " is out of reach";
            }
        }
        EXPECT_FALSE(Selected().IsSelectedElement()) << where << ", a drag took a tile";
    }

    /// Where a 3D object is on the screen, from the top left; also where it is hidden.
    Vector2 ScreenPointOf(const Ref<SceneObject>& object) const {
        const Vector3 point = Root()->GetCamera()->WorldToScreenPoint(object->Position());
        return {point.x, static_cast<float>(Service<Screen>().Size().y) - point.y};
    }

    /// Where the meshes on and below an object are drawn, in the window's pixels from the bottom left.
    static Rect ScreenBoxOf(const Ref<SceneObject>& object) {
        Vector2 low(std::numeric_limits<float>::max());
        Vector2 high(std::numeric_limits<float>::lowest());
        for (const auto& renderer : object->FindAllInChildren<Renderer>()) {
            for (const Vector3& corner : renderer->WorldBounds().Corners()) {
                const Vector2 point(Root()->GetCamera()->WorldToScreenPoint(corner));
                low = glm::min(low, point);
                high = glm::max(high, point);
            }
        }
        return Rect::FromCorners(low, high);
    }

    /// The phone turned upright after the module has laid it on its side, or the PC's window made tall.
    Vector2Int Tall(Vector2Int wide) const { return IsPhone() ? Vector2Int{wide.y, wide.x} : Vector2Int{700, 1000}; }

    static Rect ScreenRectOf(const Ref<SceneObject>& object) { return object->Find<RectTransform>()->ScreenRect(); }

    static Rect Window() {
        const Vector2 size(Service<Screen>().Size());
        return {0, 0, size.x, size.y};
    }

    /// The card whole on the screen, its tabs and rows whole in it, and the tile that is out over it, clear of the
    /// data.
    void ExpectCardWhole(const Ref<SceneObject>& tile, const std::string& where) {
        const Rect window = Window();
        const Rect card = ScreenRectOf(Ref<SceneObject>(&Root()->PopUpBackground->Object()));
        EXPECT_EQ(card.Intersection(window), card) << where << ", the card runs off the screen";
        const Rect data = ScreenRectOf(Root()->Description);
        EXPECT_EQ(data.Intersection(card), data) << where << ", the data run out of the card";
        const float scale = Root()->PopupCanvas->ScaleFactor();
        const float smallest = SmallestText();
        for (const auto& label : Root()->Description->FindAllInChildren<Label>()) {
            EXPECT_TRUE(label->Layout().IsWhole()) << where << ", \"" << label->Text() << "\" is cut";
            EXPECT_GE(label->Layout().FontSize() * scale, smallest - 0.5f)
                << where << ", \"" << label->Text() << "\" is too small to read";
            const Rect words = label->GetRect().ScreenRect();
            EXPECT_EQ(words.Intersection(data), words) << where << ", \"" << label->Text() << "\" stands out";
        }
        const Rect box = ScreenBoxOf(tile);
        EXPECT_EQ(box.Intersection(card), box) << where << ", the tile stands off its card";
        for (const auto& label : tile->FindAllInChildren<Label>()) {
            if (label->Text().empty()) continue;
            EXPECT_GE(LetterHeight(*label), smallest - 0.5f)
                << where << ", \"" << label->Text() << "\" on the tile is too small to read";
        }
        EXPECT_FALSE(box.Overlaps(data)) << where << ", the tile stands over its data";
        const Rect close = ScreenRectOf(User().Expect("PeriodicScreen/Button_Close"));
        EXPECT_FALSE(close.Overlaps(card)) << where << ", the close button stands over the card";
    }
};
VRK_JOURNEYS(PeriodicTableJourney, Pc, Phone);

TEST_P(PeriodicTableJourney, OpensFromItsTileWithEveryElementWrittenOnItAndClosesHome) {
    SignInAs("en-US");
    const ScreenOrientation before = Service<Device>().Orientation();
    Open();
    EXPECT_EQ(Service<Device>().Orientation(), ScreenOrientation::LandscapeLeft);

    // 118 elements and the tiles of the two series, in the ten groups, each with its button.
    const auto& model = Periodic::PeriodicModel::Instance();
    EXPECT_EQ(model.PeriodicElements.size(), 120u);
    EXPECT_EQ(model.PeriodicTypes.size(), 10u);
    for (const auto& type : model.PeriodicTypes) EXPECT_TRUE(type.button) << type.name;
    EXPECT_EQ(Group("Transition_Metal").periodicElement.size(), 38u);
    EXPECT_THAT(WordsOn(Tile("Fe")), ElementsAre("26", "2749.85 ", "Fe", "Iron", "55.845"));
    EXPECT_THAT(WordsOn(Tile("Og")), ElementsAre("118", "", "Og", "Oganesson", "294"));
    // The series have no data, and say what they stand for.
    EXPECT_THAT(WordsOn(Tile("LanthanideSeries")), ElementsAre("", "", "", "Lanthanides", ""));
    EXPECT_EQ(Group("Noble_Gas").button->FindInChildren<Label>()->Text(), "Noble gases");
    // Every word of it can be read, on the small screen of a phone turned on its side too (720 by 405 pixels here,
    // where the whole table would have names 4 pixels tall): a part of it is in sight, from its top left corner.
    ExpectTableReadable("at the start");
    EXPECT_TRUE(IsInSight(ScreenBoxOf(Tile("H"))));
    EXPECT_FALSE(IsInSight(ScreenBoxOf(Tile("Og"))));
    // The wheel moves it as it does a page: turned towards the user, it shows what lies below.
    const float top = Root()->GetCamera()->Object().Position().y;
    User().Scroll(Tile("H"), -3);
    User().Settle();
    EXPECT_LT(Root()->GetCamera()->Object().Position().y, top - 0.1f);
    EXPECT_FALSE(Selected().IsSelectedElement());
    // The pictures of a drag are drafts in each frame that it moves the table, and whole once it holds still.
    const Rect window = Window();
    const auto mouse = [&](float across) { return MouseMoved{{window.width * across, window.height / 2}}; };
    User().Send({mouse(0.5f), KeyPressed{Key::MouseLeft}});
    for (int step = 1; step <= 5; ++step) {
        Service<Input>().Post(mouse(0.5f - 0.04f * static_cast<float>(step)));
        User().RunFrames();
        EXPECT_TRUE(Root()->GetCamera()->IsMoving()) << "step " << step;
    }
    User().RunFrames();
    EXPECT_FALSE(Root()->GetCamera()->IsMoving()) << "held still";
    User().Send({KeyReleased{Key::MouseLeft}});
    User().Settle();
    EXPECT_FALSE(Root()->GetCamera()->IsMoving());

    User().Click("PeriodicScreen/Button_Close");
    ExpectHome();
    EXPECT_EQ(Service<Device>().Orientation(), before);
}

TEST_P(PeriodicTableJourney, AnElementComesOutWithItsDataAndGoesBackToItsPlace) {
    SignInAs("en-US");
    Open();
    const auto iron = Tile("Fe");
    BringIntoSight(iron);
    // The pictures of the flight are drafts, and the one at rest is whole.
    User().ClickAt(ScreenPointOf(iron));
    User().Wait(0.2);
    EXPECT_TRUE(Root()->GetCamera()->IsMoving());
    User().WaitUntil([&] { return Root()->GetBackgroundView()->IsClickable(); }, "the element's data");
    User().Wait(1);
    User().Settle();
    EXPECT_FALSE(Root()->GetCamera()->IsMoving());
    // Nearer than a group forward would be, in the middle of the view.
    EXPECT_LT(iron->Position().z, RestOf(iron).z + Periodic::DataModel::Instance().offsetGroupe.z);
    EXPECT_TRUE(Root()->PopUpBackground->Object().IsActiveInTree());
    const auto atomic = Rows(Root()->AtomicPropertiesGrid);
    ASSERT_GE(atomic.size(), 3u);
    EXPECT_EQ(atomic[0], "Atomic number: 26");
    EXPECT_EQ(atomic[1], "Relative atomic mass: 55.845");
    EXPECT_THAT(atomic, testing::Contains("Electron configuration: [Ar] 3d<sup>6</sup> 4s<sup>2</sup>"));
    // Rows alternate, from a clear one.
    const auto rows = Root()->AtomicPropertiesGrid->FindAllInChildren<Periodic::PoolObject>();
    EXPECT_EQ(rows[0]->Object().Get<Image>()->GetColor(), Color::Clear);
    EXPECT_EQ(rows[1]->Object().Get<Image>()->GetColor(), Color(0, 0, 0, 0.1f));

    User().Click(Text("Physical properties"));
    EXPECT_FALSE(Root()->AtomicPropertiesGrid->IsActiveInTree());
    EXPECT_THAT(Rows(Root()->PhysicalPropertiesGrid),
                ElementsAre("Boiling point: 2749.85 °C", "Melting point: 1534.85 °C", "Discovered: In ancient times"));

    PressBackground();
    WaitForRest();
    ExpectNear(iron->Position(), RestOf(iron), "iron");
    EXPECT_FALSE(Selected().IsSelectedElement());
    EXPECT_FALSE(Root()->ImageBackground->Object().IsActiveSelf());
    EXPECT_FALSE(Root()->PopUpBackground->Object().IsActiveSelf());

    // A series has nothing but its name to show; a second element's popup has none of the first's rows.
    OpenElement("LanthanideSeries");
    EXPECT_THAT(Rows(Root()->AtomicPropertiesGrid), ElementsAre("Lanthanides: "));
    PressBackground();
    WaitForRest();
    OpenElement("He");
    EXPECT_EQ(Rows(Root()->AtomicPropertiesGrid)[0], "Atomic number: 2");
    // Also on the tab that was hidden while the popup filled.
    User().Click(Text("Physical properties"));
    const auto helium = Rows(Root()->PhysicalPropertiesGrid);
    EXPECT_EQ(helium.size(), Periodic::PeriodicElementsController::GetPhysicalProperties("He").size());
    EXPECT_THAT(helium, testing::Not(testing::Contains("Boiling point: 2749.85 °C")));
}

TEST_P(PeriodicTableJourney, AGroupComesForwardAndATileOpenedFromItGoesBackIntoIt) {
    SignInAs("en-US");
    Open();
    const Vector3 offset = Periodic::DataModel::Instance().offsetGroupe;
    const auto& metals = Group("Transition_Metal");
    BringIntoSight(metals.button);
    User().Click(metals.button);
    WaitForRest();
    for (const auto& element : metals.periodicElement) {
        ExpectNear(element.sceneObject->Position(), element.position + offset, element.name);
    }
    ExpectNear(metals.button->Position(), metals.positionButton + offset, "the button");
    ExpectNear(Tile("Na")->Position(), RestOf(Tile("Na")), "sodium, of another group");
    EXPECT_TRUE(Root()->ImageBackground->Object().IsActiveInTree());

    // A tile of the group forward comes out before the dimmer, and goes back into its group.
    const auto iron = Tile("Fe");
    OpenElement("Fe");
    PressBackground();
    WaitForRest();
    ExpectNear(iron->Position(), RestOf(iron) + offset, "iron, back in its group");
    ExpectNear(Tile("Cu")->Position(), RestOf(Tile("Cu")) + offset, "copper");
    EXPECT_TRUE(Selected().IsSelectedGroup());

    // A tile behind the dimmer is not taken, and a drag over the dimmer moves the table, the group still forward.
    BringIntoSight(Tile("Na"));
    EXPECT_TRUE(Selected().IsSelectedGroup());
    ExpectNear(Tile("Cu")->Position(), RestOf(Tile("Cu")) + offset, "copper, after a drag");
    User().ClickAt(ScreenPointOf(Tile("Na")));
    User().Wait(1);
    EXPECT_FALSE(Selected().IsSelectedElement());

    PressBackground();
    WaitForRest();
    for (const auto& element : metals.periodicElement) {
        ExpectNear(element.sceneObject->Position(), element.position, element.name);
    }
    ExpectNear(metals.button->Position(), metals.positionButton, "the button");
    EXPECT_FALSE(Selected().IsSelectedGroup());
    EXPECT_FALSE(Root()->ImageBackground->Object().IsActiveSelf());
}

TEST_P(PeriodicTableJourney, TheTableAndTheCardFollowTheScreenTurnedUprightAndBack) {
    SignInAs("en-US");
    Open();
    const Vector2Int wide = Service<Screen>().Size();
    const Vector2Int tall = Tall(wide);
    const auto at = [](Vector2Int size) { return fmt::format("at {}x{}", size.x, size.y); };
    for (const Vector2Int& size : {tall, wide}) {
        User().Resize(size);
        User().Settle();
        ExpectTableReadable(at(size));
        ExpectEveryCornerInReach(at(size));
    }
    OpenElement("Fe");
    for (const Vector2Int& size : Shapes(IsPhone())) {
        User().Resize(size);
        WaitForRest();
        ExpectTableReadable(at(size));
        ExpectCardWhole(Tile("Fe"), at(size));
    }
    User().Resize(wide);
    WaitForRest();
    PressBackground();
    WaitForRest();

    // With a group forward, turned and back: it stays forward, moves under a drag over the dimmer, and goes back to
    // its place.
    const Vector3 offset = Periodic::DataModel::Instance().offsetGroupe;
    const auto& metals = Group("Transition_Metal");
    BringIntoSight(metals.button);
    User().Click(metals.button);
    WaitForRest();
    User().Resize(tall);
    User().Settle();
    BringIntoSight(Tile("Fe"));
    ExpectNear(Tile("Fe")->Position(), RestOf(Tile("Fe")) + offset, "iron, forward upright");
    EXPECT_TRUE(IsInSight(ScreenBoxOf(Tile("Fe")))) << "iron, forward upright, is out of sight";
    EXPECT_TRUE(Selected().IsSelectedGroup());

    // A tile of it out, turned and back: in the middle before its card, whose data stay whole.
    const auto iron = Tile("Fe");
    OpenElement("Fe");
    for (const Vector2Int& size : {tall, wide, tall}) {
        User().Resize(size);
        WaitForRest();
        ExpectCardWhole(iron, at(size));
        const Rect card = ScreenRectOf(Ref<SceneObject>(&Root()->PopUpBackground->Object()));
        if (size == tall) EXPECT_NEAR(ScreenBoxOf(iron).Center().x, card.Center().x, 2) << "iron upright";
    }
    User().Click(Text("Physical properties"));
    User().Settle();
    ExpectCardWhole(iron, "upright, on the physical tab");
    PressBackground();
    WaitForRest();
    ExpectNear(iron->Position(), RestOf(iron) + offset, "iron, back in its group");
    User().Resize(wide);
    WaitForRest();
    PressBackground();
    WaitForRest();
    for (const auto& element : metals.periodicElement) {
        ExpectNear(element.sceneObject->Position(), element.position, element.name);
    }
    ExpectNear(metals.button->Position(), metals.positionButton, "the button");
    ExpectTableReadable("at rest again");
}

/// Iron has the most rows of data, and in Nynorsk the longest words.
TEST_P(PeriodicTableJourney, TheTableAndTheCardCanBeReadOnEveryShapeInNynorskAtTheLargeFont) {
    SignInInNynorskAtTheLargeFont();
    TapAsset(171);
    WaitForTable();
    for (const Vector2Int& size : Shapes(IsPhone())) {
        const std::string at = fmt::format("at {}x{}", size.x, size.y);
        User().Resize(size);
        User().Settle();
        ExpectTableReadable(at);
        OpenElement("Fe");
        EXPECT_EQ(Root()->NameTabPhysical->Text(), "Fysiske eigenskapar");
        ExpectCardWhole(Tile("Fe"), at + ", atomic data");
        User().Click(Ref<SceneObject>(&Root()->ButtonPhysicalProperties->Object()));
        User().Settle();
        ExpectCardWhole(Tile("Fe"), at + ", physical properties");
        PressBackground();
        WaitForRest();
    }
    // Turned with the card open.
    const Vector2Int wide = Shapes(IsPhone()).front();
    OpenElement("Fe");
    User().Resize(Tall(wide));
    WaitForRest();
    ExpectCardWhole(Tile("Fe"), "turned upright");
    User().Resize(wide);
    WaitForRest();
    ExpectCardWhole(Tile("Fe"), "turned back");
}

TEST_P(PeriodicTableJourney, NorwegianHasItsOwnWordsAndDecimalCommas) {
    SignInAs("Norsk bokmål");
    TapAsset(171);
    WaitForTable();
    EXPECT_THAT(WordsOn(Tile("Fe")), ElementsAre("26", "2749,85 ", "Fe", "Jern", "55,845"));
    EXPECT_EQ(Group("Transition_Metal").button->FindInChildren<Label>()->Text(), "Overgangsmetaller");
    OpenElement("Fe");
    EXPECT_EQ(Rows(Root()->AtomicPropertiesGrid)[1], "Relativ atommasse: 55,845");
    EXPECT_EQ(Root()->NameTabPhysical->Text(), "Fysiske egenskaper");
    User().Click(Ref<SceneObject>(&Root()->ButtonPhysicalProperties->Object()));
    EXPECT_EQ(Rows(Root()->PhysicalPropertiesGrid)[0], "Kokepunkt: 2749,85 °C");
    // Upright too.
    const Vector2Int wide = Service<Screen>().Size();
    User().Resize(Tall(wide));
    WaitForRest();
    ExpectCardWhole(Tile("Fe"), "upright");
}

TEST_P(PeriodicTableJourney, EachOpeningStartsAfresh) {
    SignInAs("en-US");
    Open();
    OpenElement("F");
    const float out = Tile("F")->Position().z;
    PressBackground();
    WaitForRest();
    BringIntoSight(Group("Halogen").button);
    User().Click(Group("Halogen").button);
    WaitForRest();
    Periodic::DataModel::Instance().DistanceToCamera = -1;
    User().Click("PeriodicScreen/Button_Close");
    ExpectHome();

    Open();
    EXPECT_FALSE(Selected().IsSelectedGroup());
    EXPECT_FALSE(Root()->ImageBackground->Object().IsActiveSelf());
    ExpectNear(Tile("F")->Position(), RestOf(Tile("F")), "fluorine");
    OpenElement("F");
    EXPECT_NEAR(Tile("F")->Position().z, out, 1e-3f);
}

TEST_P(PeriodicTableJourney, HoveringATileSaysItsNameWhenSpeechIsOn) {
    if (IsPhone()) GTEST_SKIP() << "A finger does not hover.";
    SignInAs("en-US");
    TurnOnSpeech();
    Open();
    const auto said = [&] {
        User().Settle();
        std::vector<std::string> texts;
        for (const auto& request : _server.Requests(ServerPaths::Synthesize)) {
            texts.push_back(Decode<std::string>(ParseJson(request.body)["input"]["text"]));
        }
        return texts;
    };
    BringIntoSight(Tile("Au"));
    User().Hover(Tile("Au"));
    User().Wait(0.3);
    User().Hover(Root()->Object().GetScene().Top().FindChild("PeriodicScreen/Button_Close"));
    User().Wait(0.5);
    BringIntoSight(Tile("Fe"));
    User().Hover(Tile("Fe"));
    User().Wait(0.7);
    EXPECT_THAT(said(), testing::Contains("Iron"));
    EXPECT_THAT(said(), testing::Not(testing::Contains("Gold")));
    // A group's button says the group's name, in words.
    BringIntoSight(Group("Noble_Gas").button);
    User().Click(Group("Noble_Gas").button);
    EXPECT_THAT(said(), testing::Contains("Noble Gas"));
}

/// A periodic table whose file is damaged.
class BrokenPeriodicTable : public PeriodicTableJourney {
protected:
    BrokenPeriodicTable() : PeriodicTableJourney({.libraries = {Library()}}) {}

    static Path Library() {
        static TemporaryFolder folder;
        const Path asset = folder.GetPath() / "broken-table";
        WriteFileAtomically(asset / "model.glb", "glTF but no more");
        WriteFileAtomically(asset / "asset.yaml",
                            "id: 9171\nname: {en-US: Periodic Table}\ntype: module\n"
                            "file: model.glb\nthumbnail: picture.png\n"
                            "place: [Grade 10, Science, Damaged]\n");
        // A topic of its own, where it is the only table.
        WriteFileAtomically(folder.GetPath() / "catalogue.yaml", "- name: {en-US: Damaged}\n");
        std::filesystem::copy_file(InstallFolder() / "samples/periodic-table/thumbnail.png", asset / "picture.png",
                                   std::filesystem::copy_options::overwrite_existing);
        return folder.GetPath();
    }
};
VRK_JOURNEYS(BrokenPeriodicTable, Pc);

TEST_P(BrokenPeriodicTable, SaysSoAndGoesHome) {
    SignInAs("en-US");
    Browse({"Damaged", "Periodic Table"}, "Grade 10");
    DismissFailure("We could not show this model. Please try again.");
    ExpectHome();
    _log.TakeExceptions();
}

} // namespace
} // namespace VRK::Testing
