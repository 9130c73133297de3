#include "modules/periodic/periodic_table.h"

#include "content/localization/localization_model.h"
#include "core/constants/preference_constants.h"
#include "core/services/preferences_extension.h"
#include "journeys/grid_journey.h"
#include "modules/periodic/application_view.h"
#include "platform/device/device.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/serial/json.h"
#include "server/paths.h"

namespace VRK::Testing {
namespace {

namespace Periodic = PeriodicTable;
using testing::ElementsAre;

constexpr char Scene[] = "Module_Periodic Table";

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
        User().ClickAt(ScreenPointOf(Tile(symbol)));
        User().WaitUntil(
            [&] { return Root()->Description->IsActiveInTree() && Root()->GetBackgroundView()->IsClickable(); },
            "the element's data");
    }

    /// Presses the dimmer beside the popup, where nothing else is: left of it on a wide screen, below it on a tall one.
    void PressBackground() {
        const Vector2 size(Service<Screen>().Size());
        User().ClickAt(size.x < size.y ? Vector2(size.x * 0.5f, size.y * 0.97f)
                                       : Vector2(size.x * 0.04f, size.y * 0.5f));
    }

    void WaitForRest() {
        User().Wait(1.5);
        User().Settle();
    }

    static void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
        EXPECT_LT(glm::distance(actual, expected), 1e-3f)
            << what << " at " << actual.x << ", " << actual.y << ", " << actual.z;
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

    /// Every tile and button, the legend, the hint line and the series' names, and the close button clear of them.
    void ExpectWholeTableInSight(const std::string& where) {
        const Rect window = Window();
        const Rect close = ScreenRectOf(User().Expect("PeriodicScreen/Button_Close"));
        for (const auto& element : Periodic::PeriodicModel::Instance().PeriodicElements) {
            const Rect box = ScreenBoxOf(element.sceneObject);
            EXPECT_EQ(box.Intersection(window), box) << where << ", " << element.name << " is cut";
            EXPECT_FALSE(close.Overlaps(box)) << where << ", the close button stands over " << element.name;
        }
        for (const auto& type : Periodic::PeriodicModel::Instance().PeriodicTypes) {
            const Rect box = ScreenBoxOf(type.button);
            EXPECT_EQ(box.Intersection(window), box) << where << ", the button of " << type.name << " is cut";
        }
        const auto texts = Periodic::PeriodicTableView::Transform()->FindChild("Texts");
        for (const char* name : {"Explanation_1", "Lanthanide_Series", "Actinide_Series", "Title"}) {
            const Rect words = ScreenRectOf(texts->FindChild(name));
            EXPECT_EQ(words.Intersection(window), words) << where << ", the words of " << name << " are cut";
        }
        const Rect legend = ScreenBoxOf(texts->FindChild("Explanation"));
        EXPECT_EQ(legend.Intersection(window), legend) << where << ", the legend is cut";
    }

    /// The card whole on the screen, its tabs and rows whole in it, and the tile that is out over it, clear of the
    /// data.
    void ExpectCardWhole(const Ref<SceneObject>& tile, const std::string& where) {
        const Rect window = Window();
        const Rect card = ScreenRectOf(Ref<SceneObject>(&Root()->PopUpBackground->Object()));
        EXPECT_EQ(card.Intersection(window), card) << where << ", the card runs off the screen";
        const Rect data = ScreenRectOf(Root()->Description);
        EXPECT_EQ(data.Intersection(card), data) << where << ", the data run out of the card";
        for (const auto& label : Root()->Description->FindAllInChildren<Label>()) {
            EXPECT_TRUE(label->Layout().IsWhole()) << where << ", \"" << label->Text() << "\" is cut";
            const Rect words = label->GetRect().ScreenRect();
            EXPECT_EQ(words.Intersection(data), words) << where << ", \"" << label->Text() << "\" stands out";
        }
        const Rect box = ScreenBoxOf(tile);
        EXPECT_EQ(box.Intersection(card), box) << where << ", the tile stands off its card";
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
    EXPECT_EQ(User().TextOf(Group("Noble_Gas").button), "Noble gases");
    // The groups' names and the hint can be read on the small screen of a phone turned on its side too (720 by 405
    // pixels here, where a name at the PC's size is drawn 4 pixels tall), and the names stay whole on their buttons.
    for (const auto& type : model.PeriodicTypes) {
        const auto& label = *type.button->FindInChildren<Label>();
        EXPECT_TRUE(label.Layout().IsWhole()) << type.name;
        EXPECT_GE(LetterHeight(label), 7) << type.name;
    }
    const auto hint = Periodic::PeriodicTableView::Transform()->FindChild("Texts/Explanation_1");
    ASSERT_TRUE(hint);
    EXPECT_GE(LetterHeight(*hint->Find<Label>()), 12);

    // The close button stands clear of the tile in the top right corner.
    Vector2 low(std::numeric_limits<float>::max());
    Vector2 high(std::numeric_limits<float>::lowest());
    for (const auto& renderer : Tile("He")->FindAllInChildren<Renderer>()) {
        for (const Vector3& corner : renderer->WorldBounds().Corners()) {
            const Vector2 point(Root()->GetCamera()->WorldToScreenPoint(corner));
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    const Rect close = User().Expect("PeriodicScreen/Button_Close")->Find<RectTransform>()->ScreenRect();
    EXPECT_FALSE(close.Overlaps(Rect::FromCorners(low, high))) << "the close button stands over helium";

    User().Click("PeriodicScreen/Button_Close");
    ExpectHome();
    EXPECT_EQ(Service<Device>().Orientation(), before);
}

TEST_P(PeriodicTableJourney, AnElementComesOutWithItsDataAndGoesBackToItsPlace) {
    SignInAs("en-US");
    Open();
    const auto iron = Tile("Fe");
    // The pictures of the flight are drafts, and the one at rest is whole.
    User().ClickAt(ScreenPointOf(iron));
    User().Wait(0.2);
    EXPECT_TRUE(Root()->GetCamera()->IsMoving());
    User().WaitUntil([&] { return Root()->GetBackgroundView()->IsClickable(); }, "the element's data");
    User().Wait(1);
    User().Settle();
    EXPECT_FALSE(Root()->GetCamera()->IsMoving());
    EXPECT_NEAR(iron->Position().z, -2.5f, 1e-3f);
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

    // A tile behind the dimmer is not taken.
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
        ExpectWholeTableInSight(at(size));
    }

    // With a group forward, turned and back: it stays forward, and goes back to its place.
    const Vector3 offset = Periodic::DataModel::Instance().offsetGroupe;
    const auto& metals = Group("Transition_Metal");
    User().Click(metals.button);
    WaitForRest();
    User().Resize(tall);
    User().Settle();
    ExpectNear(Tile("Fe")->Position(), RestOf(Tile("Fe")) + offset, "iron, forward upright");
    const Rect forward = ScreenBoxOf(Tile("Fe"));
    EXPECT_EQ(forward.Intersection(Window()), forward) << "iron, forward upright, is cut";

    // A tile of it out, turned and back: in the middle before its card, whose data stay whole.
    const auto iron = Tile("Fe");
    OpenElement("Fe");
    for (const Vector2Int& size : {tall, wide, tall}) {
        User().Resize(size);
        WaitForRest();
        ExpectCardWhole(iron, at(size));
        const Rect card = ScreenRectOf(Ref<SceneObject>(&Root()->PopUpBackground->Object()));
        if (size == tall) {
            EXPECT_NEAR(ScreenBoxOf(iron).Center().x, card.Center().x, 2) << "iron upright";
            // Nearer than on a wide screen, where the camera is further back, to be as large across the screen as it
            // is from side to side when turned: at its distance there it would be a twentieth of the width.
            EXPECT_GT(ScreenBoxOf(iron).width, size.x * 0.1f) << "iron upright";
        } else {
            EXPECT_NEAR(iron->Position().z, Periodic::DataModel::Instance().DistanceToCamera, 1e-3f);
        }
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
    ExpectWholeTableInSight("at rest again");
}

TEST_P(PeriodicTableJourney, TheCardOfAnElementStaysWholeUprightInNynorskAtTheLargeFont) {
    SignInInNynorskAtTheLargeFont();
    TapAsset(171);
    WaitForTable();
    const Vector2Int wide = Service<Screen>().Size();
    const Vector2Int tall = Tall(wide);
    User().Resize(tall);
    OpenElement("Fe");
    EXPECT_EQ(Root()->NameTabPhysical->Text(), "Fysiske eigenskapar");
    ExpectCardWhole(Tile("Fe"), "upright, atomic data");
    User().Click(Ref<SceneObject>(&Root()->ButtonPhysicalProperties->Object()));
    User().Settle();
    ExpectCardWhole(Tile("Fe"), "upright, physical properties");
    User().Resize(wide);
    WaitForRest();
    ExpectCardWhole(Tile("Fe"), "turned back");
}

TEST_P(PeriodicTableJourney, NorwegianHasItsOwnWordsAndDecimalCommas) {
    SignInAs("Norsk bokmål");
    TapAsset(171);
    WaitForTable();
    EXPECT_THAT(WordsOn(Tile("Fe")), ElementsAre("26", "2749,85 ", "Fe", "Jern", "55,845"));
    EXPECT_EQ(User().TextOf(Group("Transition_Metal").button), "Overgangsmetaller");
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
    EXPECT_NEAR(Tile("F")->Position().z, -2.5f, 1e-3f);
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
    User().Hover(Tile("Au"));
    User().Wait(0.3);
    User().Hover(Root()->Object().GetScene().Top().FindChild("PeriodicScreen/Button_Close"));
    User().Wait(0.5);
    User().Hover(Tile("Fe"));
    User().Wait(0.7);
    EXPECT_THAT(said(), testing::Contains("Iron"));
    EXPECT_THAT(said(), testing::Not(testing::Contains("Gold")));
    // A group's button says the group's name, in words.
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
