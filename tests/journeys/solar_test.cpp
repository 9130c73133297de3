#include "content/localization/localization_model.h"
#include "journeys/journey.h"
#include "modules/solar/solar_logic.h"
#include "modules/solar/solar_system.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/events/event_system.h"
#include "ui/widgets/text_dropdown.h"

namespace VRK::Testing {
namespace {

using SolarSystem::DataModel;

/// A pupil looking round the solar system from its tile: choosing bodies by key, list and click, letting time run and
/// stop, viewing the whole system, and closing.
class SolarJourney : public Journey {
protected:
    void Open(const std::string& title = "Solar System") {
        OpenAsset(title);
        User().WaitUntil([&] { return View() && View()->IsBuilt(); }, "the solar system");
        User().Wait(1);
    }

    static Ref<SolarSystem::SolarSystemView> View() { return SolarSystem::SolarSystemView::Instance(); }
    static DataModel& Data() { return DataModel::Get(); }

    static std::string Shown() { return View()->TextNamePlanet->Text(); }
    static Ref<SceneObject> Planet(std::string_view name) {
        for (const auto& planet : Data().Planets) {
            if (planet->Record.Name == name) return planet->SceneObject;
        }
        return nullptr;
    }
    static Ref<SceneObject> Moon(std::string_view name) {
        for (const auto& moon : Data().Moons) {
            if (moon->Record.Name == name) return moon->SceneObject;
        }
        return nullptr;
    }
    static Ref<SceneObject> Target() { return View()->CameraSystem()->target; }

    void OpenSettings() {
        if (!Data().isOpenUIPanel) User().Click("Button_Settings");
        User().Settle();
    }

    /// A control of the side panel, scrolled into sight where the screen is short.
    void ShowSetting(const std::string& name) {
        OpenSettings();
        for (int turn = 0; turn < 24 && !User().IsVisible(name); ++turn)
            User().Scroll("Settings/Scroll", turn < 8 ? -2 : 2);
    }

    void ClickSetting(const std::string& name) {
        ShowSetting(name);
        User().Click(name);
        User().Settle();
    }

    void Choose(const std::string& dropdown, const std::string& option) {
        OpenSettings();
        User().Click(dropdown);
        User().Click(Text(option));
        User().Settle();
    }
};

VRK_JOURNEYS(SolarJourney, Pc, Phone);

TEST_P(SolarJourney, TheSystemOpensOnTheEarthAndTheKeysAndTheListChooseBodies) {
    Start();
    SignIn();
    Open();
    EXPECT_EQ(Shown(), "Earth");
    EXPECT_EQ(Target(), Planet("Earth"));

    User().Press("1");
    User().Settle();
    EXPECT_EQ(Shown(), "Mercury");
    EXPECT_EQ(Target(), Planet("Mercury"));
    User().Press("0");
    User().Settle();
    EXPECT_EQ(Shown(), "Sun");
    EXPECT_EQ(Target(), Data().Sun.SceneObject);
    User().Press("9");
    User().Settle();
    EXPECT_EQ(Shown(), "Sun") << "there is no ninth planet";
    // Close by, only the chosen body is shown: the sun's glow goes too, and does not stay where the sun was.
    const Ref<SceneObject> flare(&View()->Light->Object().Get<SolarSystem::LensView>()->Flare->Object());
    EXPECT_TRUE(flare->IsActiveSelf());
    User().Press("1");
    User().Settle();
    EXPECT_FALSE(Data().IsAllVisible);
    EXPECT_FALSE(flare->IsActiveSelf());

    Choose("PlanetDropdown", "Mars");
    EXPECT_EQ(Shown(), "Mars");
    EXPECT_EQ(Target(), Planet("Mars"));
    EXPECT_EQ(View()->DropdownListSatellite->Options(), (std::vector<std::string>{"-", "Phobos", "Deimos"}));
    Choose("MoonDropdown", "Deimos");
    EXPECT_EQ(Shown(), "Deimos");
    EXPECT_EQ(Target(), Moon("Deimos"));
}

TEST_P(SolarJourney, AtRestABodyIsShownAgainOnlyWhereItsPlaceOrItsTurnChangedByHalfAPixel) {
    Start();
    SignIn();
    Open();
    // Once the moving camera has the coarser copies of the small bodies, which each take a picture as they come.
    User().Live(1);
    // Far off, Saturn's place creeps by a few thousandths of a pixel a frame, while its quick turn shows.
    const Ref<SceneObject> saturn = Planet("Saturn");
    const Vector3 place = saturn->Position();
    const Quaternion turn = saturn->Rotation();
    const float progress = Data().Planets[5]->OrbitProgress;
    const int drawn = Service<Screen>().Stats().framesDrawn;
    User().Live(1);
    EXPECT_GT(Data().Planets[5]->OrbitProgress, progress);
    EXPECT_EQ(saturn->Position(), place);
    EXPECT_NE(saturn->Rotation(), turn);
    EXPECT_LE(Service<Screen>().Stats().framesDrawn - drawn, 18) << "pictures of the motion in a second";
}

TEST_P(SolarJourney, TimeRunsAndStopsAndTheWholeSystemComesAndGoes) {
    Start();
    SignIn();
    Open();
    const Ref<SceneObject> earth = Planet("Earth");
    const Vector3 before = earth->Position();
    User().Wait(2);
    EXPECT_GT(glm::distance(before, earth->Position()), 1e-4f) << "the Earth moves at the start's world time";
    // Far off, a creeping planet's steps are too small to see in a frame: it keeps its place, and no frame is drawn
    // for it, until they add up to half a pixel.
    const auto& neptune = *Data().Planets.back();
    const float progress = neptune.OrbitProgress;
    int moves = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const Vector3 shown = neptune.SceneObject->Position();
        User().RunFrames();
        moves += shown != neptune.SceneObject->Position();
    }
    EXPECT_GT(neptune.OrbitProgress, progress);
    EXPECT_LT(moves, 10) << "in a second";

    // Near by, the steps of the creeping system show in most frames; they are shown together a few times a second, and
    // the camera that follows the Earth counts as moving in between, so that each is drawn once, as a draft.
    const auto pictures = [&] {
        const Ref<SceneObject> venus = Planet("Venus");
        int shown = 0;
        for (int frame = 0; frame < 60; ++frame) {
            const Vector3 place = venus->Position();
            User().RunFrames();
            shown += place != venus->Position();
            EXPECT_TRUE(View()->Camera->IsMoving()) << frame;
        }
        return shown;
    };
    const int creeping = pictures();
    EXPECT_GE(creeping, 8);
    EXPECT_LE(creeping, 15);
    View()->SliderWorldTime->SetValue(0.05f);
    EXPECT_GT(pictures(), 20) << "a system that moves faster is shown more often than a creeping one";
    View()->SliderWorldTime->SetValue(Data().DefaultWorldTime);

    ClickSetting("Motion");
    User().Settle();
    EXPECT_FALSE(View()->IsPlayAnimationToggle->IsOn());
    const Vector3 stopped = earth->Position();
    User().Wait(2);
    EXPECT_EQ(stopped, earth->Position());
    ClickSetting("Motion");
    EXPECT_FLOAT_EQ(Data().WorldTime, Data().DefaultWorldTime) << "the last speed comes back";

    ClickSetting("EntireSystem");
    User().Settle();
    EXPECT_TRUE(Data().EntireMode);
    EXPECT_EQ(View()->CameraSystem()->distanceMax, 150);
    EXPECT_FALSE(View()->IsPlayAnimationToggle->IsInteractable());
    EXPECT_FLOAT_EQ(earth->LocalScale().x, Data().Planets[2]->Record.PlanetaryEntireRadius);
    // The settings are open, and the middle of the whole system stands in the middle of the screen beside them.
    User().Wait(3);
    const float panelEdge = View()->PanelUI->ScreenRect().Max().x;
    const Vector3 middle = View()->Camera->WorldToScreenPoint(View()->TargetCamera->Position());
    EXPECT_NEAR(middle.x, (panelEdge + static_cast<float>(Service<Screen>().Size().x)) / 2, 2);
    ClickSetting("EntireSystem");
    User().Settle();
    EXPECT_FALSE(Data().EntireMode);
    EXPECT_TRUE(View()->IsPlayAnimationToggle->IsInteractable());
}

TEST_P(SolarJourney, TheOpenSettingsMoveThePictureBesideThemAndLeaveItsBodiesRoundAndAtTheirSize) {
    Start();
    SignIn();
    Open();
    Camera& camera = *View()->Camera;
    const float field = camera.FieldOfView();
    // The Earth as the camera shows it: where it stands and how wide and high it looks, whichever way it has turned.
    const auto seen = [&] {
        const SceneObject& earth = *Planet("Earth");
        const Vector3 extents = earth.FindInChildren<MeshRenderer>()->GetMesh()->GetBounds().Extents();
        const float radius = std::max({extents.x, extents.y, extents.z}) * earth.WorldScale().x;
        const SceneObject& eye = camera.Object();
        const auto at = [&](Vector3 offset) { return Vector2(camera.WorldToScreenPoint(earth.Position() + offset)); };
        return Rect::FromCorners(Vector2(at(-eye.Right() * radius).x, at(-eye.Up() * radius).y),
                                 Vector2(at(eye.Right() * radius).x, at(eye.Up() * radius).y));
    };
    const Rect before = seen();
    User().Click("Button_Settings");
    User().Wait(1);
    const Rect beside = seen();
    const float panelEdge = View()->PanelUI->ScreenRect().Max().x;
    EXPECT_EQ(camera.FieldOfView(), field);
    EXPECT_NEAR(beside.Center().x, (panelEdge + static_cast<float>(Service<Screen>().Size().x)) / 2, 3);
    EXPECT_NEAR(beside.width, before.width, before.width * 0.03f) << "the Earth keeps its size";
    EXPECT_NEAR(beside.height / beside.width, before.height / before.width, 0.03f) << "and its shape";
    User().Click("Button_Settings");
    User().Wait(1);
    EXPECT_NEAR(seen().Center().x, before.Center().x, 3);
}

TEST_P(SolarJourney, TheOpenSettingsKeepThePictureBesideThemWhenTheScreenIsTurned) {
    Start();
    SignIn();
    Open();
    const auto earthAt = [&] { return View()->Camera->WorldToScreenPoint(Planet("Earth")->Position()).x; };
    User().Click("Button_Settings");
    User().Wait(1);
    // The phone upright and back on its side; the PC's window of another shape, on which the panel takes another
    // share of its width.
    const Vector2Int opened = Service<Screen>().Size();
    const Vector2Int turned = IsPhone() ? Vector2Int{opened.y, opened.x} : Vector2Int{1600, 600};
    for (const Vector2Int& size : {turned, opened}) {
        User().Resize(size);
        User().Wait(1);
        const float panelEdge = View()->PanelUI->ScreenRect().Max().x;
        EXPECT_NEAR(earthAt(), (panelEdge + static_cast<float>(size.x)) / 2, 3) << "at " << size.x << "x" << size.y;
    }
    // Closed while turned, and turned back, the picture has its middle in the middle of the screen again.
    User().Resize(turned);
    User().Click("Button_Settings");
    User().Wait(1);
    EXPECT_NEAR(earthAt(), static_cast<float>(turned.x) / 2, 3);
    User().Resize(opened);
    User().Wait(1);
    EXPECT_NEAR(earthAt(), static_cast<float>(opened.x) / 2, 3);
}

TEST_P(SolarJourney, TheDescriptionStandsBesideTheChosenBodyUprightTurnedAndBack) {
    SignInInNynorskAtTheLargeFont();
    Open("Solsystemet");
    ClickSetting("ShowDescription");
    User().Wait(1);
    const Vector2Int upright = Service<Screen>().Size();
    for (const Vector2Int& size :
         {upright, IsPhone() ? Vector2Int{upright.y, upright.x} : Vector2Int{1024, 600}, upright}) {
        User().Resize(size);
        User().Wait(1);
        const std::string where = fmt::format("at {}x{}", size.x, size.y);
        const Rect card = User().Expect("Description")->Find<RectTransform>()->ScreenRect();
        EXPECT_EQ(card.Intersection({0, 0, float(size.x), float(size.y)}), card) << where << ", the card runs off";
        EXPECT_GT(card.height, User().Expect("Description/Text")->Find<RectTransform>()->ScreenRect().height)
            << where << ", the words stand out of the card";
        const Vector3 earth = View()->Camera->WorldToScreenPoint(Planet("Earth")->Position());
        EXPECT_FALSE(card.Contains(Vector2(earth))) << where << ", the Earth is hidden under its description";
    }
}

TEST_P(SolarJourney, TheOpenPanelsLieClearOfEachOtherOfTheirControlsAndOfTheBodyUprightTurnedAndBack) {
    SignInInNynorskAtTheLargeFont();
    Open("Solsystemet");
    ClickSetting("Sunlight");
    User().Wait(1);
    const auto rectOf = [&](const std::string& name) {
        return User().Expect(name)->Find<RectTransform>()->ScreenRect();
    };
    const Vector2Int opened = Service<Screen>().Size();
    const Vector2Int upright =
        IsPhone() ? Vector2Int{std::min(opened.x, opened.y), std::max(opened.x, opened.y)} : opened;
    const Vector2Int turned = IsPhone() ? Vector2Int{upright.y, upright.x} : Vector2Int{1024, 600};
    // Each of the panels that may be open together whole on the screen, clear of the other, of the tools and the name,
    // and of the chosen body, which stands in the picture's middle.
    const auto expectClear = [&](const std::string& where, const std::string& name, const Rect& other) {
        const Rect screen = Rect::FromCorners({0, 0}, Vector2(Service<Screen>().Size()));
        const Rect panel = rectOf(name);
        EXPECT_EQ(panel.Intersection(screen.Expanded(0.5f)), panel) << where << ", " << name << " runs off";
        EXPECT_FALSE(panel.Overlaps(other)) << where << ", " << name << " lies over the other panel";
        for (const char* control : {"SolarScreen/Tools", "SolarScreen/Name"})
            EXPECT_FALSE(panel.Overlaps(rectOf(control))) << where << ", " << name << " lies over " << control;
        const Vector2 earth(View()->Camera->WorldToScreenPoint(Planet("Earth")->Position()));
        EXPECT_FALSE(panel.Contains(earth)) << where << ", the Earth is hidden under " << name;
        EXPECT_TRUE(screen.Contains(earth)) << where << ", the Earth is out of sight";
    };
    for (const Vector2Int& size : {upright, turned, upright}) {
        User().Resize(size);
        User().Wait(1);
        const std::string where = fmt::format("at {}x{}", size.x, size.y);
        const Rect settings = View()->PanelUI->ScreenRect();
        expectClear(where, "SolarScreen/Settings", rectOf("SolarScreen/LightSettings"));
        expectClear(where, "SolarScreen/LightSettings", settings);
        EXPECT_GT(static_cast<float>(size.x) - settings.Max().x, size.x / 3.0f) << where << ", no room beside them";
        for (const char* button : {"StartPosition", "ShowDescription"}) {
            ShowSetting(button);
            EXPECT_FALSE(rectOf(button).Overlaps(rectOf("SolarScreen/LightSettings"))) << where << ", " << button;
        }
    }
    // With the settings put away, the description opens beside the light settings: below the body on an upright phone.
    User().Click("Button_Settings");
    User().Press("Shift+D");
    User().Wait(1);
    for (const Vector2Int& size : {upright}) {
        User().Resize(size);
        User().Wait(1);
        const std::string where = fmt::format("described, at {}x{}", size.x, size.y);
        expectClear(where, "SolarScreen/Description", rectOf("SolarScreen/LightSettings"));
        expectClear(where, "SolarScreen/LightSettings", rectOf("SolarScreen/Description"));
    }
}

TEST_P(SolarJourney, AKeyThatChoosesAnotherBodyPutsAwayTheDescriptionOfTheLastOne) {
    Start();
    SignIn();
    Open();
    User().Press("Shift+D");
    const std::string earth = User().TextOf("Description/Text");
    // The same body again leaves its description.
    User().Press("3");
    User().Settle();
    EXPECT_EQ(User().TextOf("Description/Text"), earth);
    for (const char* key : {"5", "0"}) {
        User().Press(key);
        User().ExpectGone("Description");
        EXPECT_NE(Shown(), "Earth");
        User().Press("Shift+D");
        EXPECT_NE(User().TextOf("Description/Text"), earth) << "the description of " << Shown();
        User().Press("3");
        User().ExpectGone("Description");
        User().Press("Shift+D");
        EXPECT_EQ(User().TextOf("Description/Text"), earth);
    }
}

TEST_P(SolarJourney, WithTheSettingsPutAwayTabGoesRoundTheControlsInSightAndTheKeysLeaveTheSizeAlone) {
    Start();
    SignIn();
    Open();
    for (int press = 0; press < 6; ++press) {
        User().Press("Tab");
        ASSERT_TRUE(FocusedControl()) << "the focus is lost";
        EXPECT_TRUE(IsOnScreen(*FocusedControl()))
            << FocusedControl()->Object().Name() << " takes the focus out of sight";
        User().Press("Right");
        User().Settle();
    }
    EXPECT_FLOAT_EQ(Data().SizeWorld, Data().DefaultSizeWorld) << "the size changed by keys on a slider out of sight";

    // Open, the panel's controls take the focus, its size slider too.
    ShowSetting("WorldSize/Slider");
    TabTo("WorldSize/Slider");
    User().Press("Right");
    User().Settle();
    EXPECT_GT(Data().SizeWorld, Data().DefaultSizeWorld);
}

TEST_P(SolarJourney, WhileTheDescriptionIsReadAloudItsStopButtonShowsItsIcon) {
    if (IsPhone()) GTEST_SKIP() << "The phone reads nothing aloud.";
    Start();
    SignIn();
    TurnOnSpeech();
    Open();
    ClickSetting("ShowDescription");
    User().Wait(1);
    HoverFirstLink("Description/Text");
    User().WaitUntil([&] { return !User().IsVisible("Speech/Loading"); }, "the reading");
    const Rect button = User().Expect("Speech/Button_Stop")->Find<RectTransform>()->ScreenRect();
    const Picture seen = User().Look();
    const auto brightness = [&](Vector2 at) {
        const std::size_t i = (static_cast<std::size_t>(at.y) * seen.Width() + static_cast<std::size_t>(at.x)) * 4;
        return (seen.Pixels()[i] + seen.Pixels()[i + 1] + seen.Pixels()[i + 2]) / 3;
    };
    // A light icon on the dark glass of the screen's other tool buttons.
    int lightest = 0;
    for (float y = button.y + 2; y < button.Max().y - 2; ++y) {
        for (float x = button.x + 2; x < button.Max().x - 2; ++x) lightest = std::max(lightest, brightness({x, y}));
    }
    EXPECT_LT(brightness(button.Min() + Vector2(4)), 100) << "the button's fill";
    EXPECT_GT(lightest, 200) << "its icon";
    User().Click("Speech/Button_Stop");
    User().ExpectGone("Speech/Button_Stop");
}

TEST_P(SolarJourney, TheStartPositionLooksAtTheEarthAgainEvenWhenItIsStillChosen) {
    Start();
    SignIn();
    Open();
    ClickSetting("StartPosition");
    User().Settle();
    EXPECT_EQ(Target(), Planet("Earth")) << "not left without a target";
    const Vector3 eye = View()->Camera->Object().Position();
    User().Wait(1);
    EXPECT_GT(glm::distance(eye, View()->Camera->Object().Position()), 0) << "it follows the moving Earth";
}

TEST_P(SolarJourney, AClickOnAnotherPlanetsMoonChoosesThatPlanetAndThenTheMoon) {
    Start();
    SignIn();
    Open();
    const Ref<SceneObject> io = Moon("Io");
    io->Get<SolarSystem::MoonView>()->OnMouseDown();
    io->Get<SolarSystem::MoonView>()->OnMouseUp();
    User().Settle();
    EXPECT_EQ(Data().SelectedPlanet->Record.Name, "Jupiter");
    EXPECT_EQ(Data().SelectedMoon->Record.Name, "Io");
    EXPECT_EQ(Target(), io);
    EXPECT_EQ(View()->DropdownListSatellite->Options()[View()->DropdownListSatellite->GetValue()], "Io");
}

TEST_P(SolarJourney, ItsReadoutsAreInTheApplicationsLanguage) {
    Start();
    SignIn();
    ChangeLanguageAtHome("Norsk nynorsk");
    Open("Solsystemet");
    // With the decimal comma, as the lens bench and the periodic table write their numbers.
    ShowSetting("TimeWorldValue");
    EXPECT_EQ(User().TextOf("TimeWorldValue"), "1 sek ~ 0,2 dagar");
    EXPECT_EQ(View()->LightText->Text(), "Lysstyrken til sola - 1,40");
    EXPECT_EQ(View()->LensText->Text(), "Lysstyrken til linserefleksane - 10,00");
    // The list names the sun as the title over it does.
    EXPECT_EQ(View()->DropdownListPlanet->Options().at(1), "Sola");
}

TEST_P(SolarJourney, ClosingAtOnceLeavesNothingForTheNextOpening) {
    Start();
    SignIn();
    Open();
    Choose("PlanetDropdown", "Jupiter");
    ClickSetting("EntireSystem");
    // The size slider holds the camera still for a moment, and the module closes inside it.
    View()->SliderWorldSize->SetValue(0.2f);
    EXPECT_FALSE(Data().isMoveCamera);
    User().Click("Button_Close");
    User().WaitUntil([&] { return !View(); }, "the solar system to close");
    User().Expect("TopMenu");

    Open();
    EXPECT_FALSE(Data().EntireMode);
    EXPECT_FALSE(View()->IsShowEntireSystemToggle->IsOn());
    EXPECT_TRUE(Data().isMoveCamera);
    EXPECT_FALSE(View()->CameraSystem()->limitToXAxis);
    EXPECT_EQ(Shown(), "Earth");
    User().Press("Escape");
    User().WaitUntil([&] { return !View(); }, "Escape to close the solar system");
}

} // namespace
} // namespace VRK::Testing
