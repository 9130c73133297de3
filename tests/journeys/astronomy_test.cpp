#include "core/settings/service_settings.h"
#include "journeys/journey.h"
#include "modules/astronomy/game_controller.h"
#include "modules/astronomy/screen.h"
#include "modules/astronomy/sky_objects.h"
#include "platform/device/sensors.h"
#include "platform/render/line_renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/world.h"
#include "platform/ui/rect_transform.h"
#include "server/paths.h"

namespace VRK::Testing {
namespace {

using namespace Astronomic;

/// A pupil looking at the sky over Oslo, where the settings put a desktop: finding a star and reading about it, aiming
/// at one, choosing another night, and seeing the sky from a place found by its address.
class SkyView : public Journey {
protected:
    void Open() {
        OpenUnbuilt();
        User().WaitUntil([] { return GameController::Instance() && GameController::Instance()->IsSkyBuilt(); },
                         "the sky");
    }

    void OpenUnbuilt() {
        Start();
        SignIn();
        OpenAsset("Astronomy");
        User().Expect("TopBar/Button_Close");
    }

    /// In the open Place card, chooses to see the sky from an address, and waits for its field.
    void ChooseAnAddress() {
        User().Click("Panel_Map/Body/Place/From");
        User().Click(Text("An address"));
        User().Expect("Panel_Map/Body/Place/SearchBar/Field");
    }

    void SearchAddress(const std::string& address) {
        if (!User().IsVisible("Panel_Map/Body/Place/SearchBar")) ChooseAnAddress();
        User().Click("Panel_Map/Body/Place/SearchBar/Field");
        User().Press("Ctrl+A");
        User().Type(address);
        User().Click("Panel_Map/Body/Place/SearchBar/Button_Search");
    }

    static DataKeeper& Keeper() { return *DataKeeper::Instance(); }

    static Ref<SceneObject> ObjectOf(const std::string& name) { return Keeper().allCelestialObjects.at(name); }

    /// Where the data puts a star, seen from that place at that moment.
    static Vector3 StarAt(const std::string& name, double latitude, double longitude, DateTime when) {
        const CelestialBody& star = *Keeper().celestialBodyDB.Find(name);
        return CelestialCoordinates::GetStarCelestialCoordinate(
            longitude, latitude, Sexagesimal(star.rightAscension), Sexagesimal(star.declinaison),
            CelestialBodyGroupController::Instance()->distanceToCelestialBody, when);
    }

    static void ExpectNear(Vector3 found, Vector3 expected, float within = 0.05f) {
        EXPECT_LT(glm::distance(found, expected), within) << found.x << " " << found.y << " " << found.z;
    }

    /// Every line of a constellation runs between the stars that it names, as they stand now.
    static void ExpectLinesOnTheirStars(const std::string& constellation) {
        const auto& lines = Keeper().allConstellationJoins.at(constellation);
        ASSERT_FALSE(lines.empty());
        for (const Ref<SceneObject>& line : lines) {
            ASSERT_TRUE(line) << "a line of " << constellation << " has gone";
            const std::string name = line->Name();
            const auto bar = name.find(" | "), dash = name.find(" - ");
            const auto& points = line->Find<LineRenderer>()->Points();
            ExpectNear(points.at(0), ObjectOf(name.substr(bar + 3, dash - bar - 3))->Position());
            ExpectNear(points.at(1), ObjectOf(name.substr(dash + 3))->Position());
        }
    }

    void OpenPanel(const std::string& button) { User().Click("TopBar/" + button); }

    void ExpectHome() {
        User().Expect("TopMenu");
        User().WaitUntil([] { return !Service<World>().FindScene("Module_Astronomy"); }, "the sky view's end");
    }
};
VRK_JOURNEYS(SkyView, Pc, Phone);

TEST_P(SkyView, ShowsTheSkyOverTheDesktopsPlaceAndFindsAStarByItsName) {
    Open();
    const DateTime now = DateTime::Now();
    EXPECT_FLOAT_EQ(Keeper().lastLatitude, 59.9139f);
    EXPECT_FLOAT_EQ(Keeper().lastLongitude, 10.7522f);
    // A desktop's place is the one its settings give it, not a guess from the internet.
    EXPECT_THAT(User().TextOf("Panel_GpsInfo/Text"), testing::HasSubstr("Without GPS"));
    EXPECT_EQ(Keeper().allCelestialObjects.size(), Keeper().celestialBodyDB.group.size());
    ExpectNear(ObjectOf("Vega")->Position(), StarAt("Vega", 59.9139, 10.7522, now), 0.1f);
    ExpectLinesOnTheirStars("Orion");
    // The Sun, the Moon and the planets wear the pictures of the solar system's bundle.
    User().WaitUntil([] { return !Keeper().texture2Ds.empty(); }, "the bundle's pictures");
    EXPECT_TRUE(ObjectOf("Jupiter")->Find<MeshRenderer>()->OwnMaterial()->GetTexture());

    OpenPanel("Button_Find");
    const auto rectOf = [&](const char* path) { return User().Expect(path)->Find<RectTransform>()->ScreenRect(); };
    EXPECT_FALSE(rectOf("Panel_GpsInfo").Overlaps(rectOf("Panel_Find"))) << "the notice hides under the panel";
    if (IsPhone()) {
        EXPECT_NEAR(rectOf("Panel_GpsInfo").x, rectOf("TopBar").x, 0.5f) << "the notice stands in line with the bar";
        EXPECT_NEAR(rectOf("Panel_GpsInfo").Max().x, rectOf("TopBar").Max().x, 0.5f);
    }
    for (int i = 0; i < 3 && !User().IsVisible("Panel_Find/List/Viewport/Content/Sirius"); ++i)
        User().Scroll("Panel_Find/List", -4);
    User().Click("Panel_Find/List/Viewport/Content/Sirius");
    User().ExpectGone("Panel_Find");
    // On a short screen, on its side, the card and the notice stand side by side, clear of the select button.
    if (IsPhone()) {
        const Vector2Int upright = Service<Screen>().Size();
        User().Resize({upright.y, upright.x});
        User().Settle();
        for (const char* other : {"Panel_GpsInfo", "Button_Select", "TopBar"})
            EXPECT_FALSE(rectOf("Panel_Description").Overlaps(rectOf(other))) << "the card stands over " << other;
        EXPECT_FALSE(rectOf("Panel_GpsInfo").Overlaps(rectOf("TopBar")));
        User().Resize(upright);
        User().Settle();
    }
    // Closing the notice closes nothing else.
    User().Click("Panel_GpsInfo/Button_Close");
    User().ExpectGone("Panel_GpsInfo");
    User().Expect("Button_Select");
    EXPECT_EQ(User().TextOf("Panel_Description/Header/Title"), "Sirius (Canis Major)");
    EXPECT_FALSE(rectOf("Panel_Description").Overlaps(rectOf("Button_Select"))) << "the card hides the select button";
    EXPECT_EQ(User().TextOf("Panel_Description/Kind/Value"), "Star in Canis Major");
    EXPECT_THAT(User().TextOf("Panel_Description/About/Value"), testing::HasSubstr("magnitude -1.46"));
    // The frame sits on the star, and the arrow leads to it.
    User().Expect("Centre/Arrow");
    ExpectNear(Service<World>().FindScene("Module_Astronomy")->Top().Child("Sky/TargetFrame")->Position(),
               ObjectOf("Sirius")->Position());

    User().Click("Panel_Description/Header/Button_Close");
    User().ExpectGone("Panel_Description");
    User().ExpectGone("Centre/Arrow");
    // Held up to the sky, the device touches no key for a long while.
    EXPECT_TRUE(Service<Screen>().IsKeptAwake());
    User().Click("TopBar/Button_Close");
    ExpectHome();
    EXPECT_FALSE(Service<Screen>().IsKeptAwake());
    EXPECT_EQ(Service<ILocationService>().GetStatus(), ILocationService::Status::Stopped);
}

TEST_P(SkyView, EachCardFitsTheScreenUprightTurnedAndSmall) {
    SignInInNynorskAtTheLargeFont();
    OpenAsset("Astronomi");
    User().WaitUntil([] { return GameController::Instance() && GameController::Instance()->IsSkyBuilt(); }, "the sky");
    const Vector2Int upright = Service<Screen>().Size();
    const auto rectOf = [&](const std::string& path) {
        return User().Expect(path)->Find<RectTransform>()->ScreenRect();
    };
    for (const Vector2Int& size : {upright, IsPhone() ? Vector2Int{upright.y, upright.x} : Vector2Int{1024, 600}}) {
        User().Resize(size);
        User().Settle();
        const Rect screen{0, 0, float(size.x), float(size.y)};
        for (const std::string& card : {"Panel_Find", "Panel_Date", "Panel_Map"}) {
            OpenPanel(card == "Panel_Find" ? "Button_Find" : card == "Panel_Date" ? "Button_Date" : "Button_Place");
            User().Settle();
            const std::string where = fmt::format("{} at {}x{}", card, size.x, size.y);
            EXPECT_EQ(rectOf(card).Intersection(screen), rectOf(card)) << where << " runs off the screen";
            // A card squeezed below what it holds flattens its header first: the title is cut, the close button low.
            const Rect close = rectOf(card + "/Header/Button_Close");
            EXPECT_NEAR(close.height, close.width, 0.5f) << where;
            User().Click(card + "/Header/Button_Close");
            User().ExpectGone(card);
        }
    }
    // On its side the date stands beside the time, and each still steps.
    OpenPanel("Button_Date");
    const std::string hour = User().TextOf("Panel_Date/Picker/Moment/Time/Hour/Value");
    User().Click("Panel_Date/Picker/Moment/Time/Hour/Up");
    EXPECT_NE(User().TextOf("Panel_Date/Picker/Moment/Time/Hour/Value"), hour);
}

TEST_P(SkyView, TheDescriptionLeavesTheAimTheArrowAndTheSelectButtonInSightUprightTurnedAndSmall) {
    SignInInNynorskAtTheLargeFont();
    OpenAsset("Astronomi");
    User().WaitUntil([] { return GameController::Instance() && GameController::Instance()->IsSkyBuilt(); }, "the sky");
    const Vector2Int upright = Service<Screen>().Size();
    const auto rectOf = [&](const std::string& path) {
        return User().Expect(path)->Find<RectTransform>()->ScreenRect();
    };
    for (const Vector2Int& size : {upright, IsPhone() ? Vector2Int{upright.y, upright.x} : Vector2Int{1024, 600}}) {
        User().Resize(size);
        User().Settle();
        // The longest of the descriptions, the longest of a planet's, and a short one.
        for (const std::string& body : {"Rigil Kentaurus", "Venus", "Jupiter"}) {
            const std::string where = fmt::format("{} at {}x{}", body, size.x, size.y);
            OpenPanel("Button_Find");
            User().Scroll("Panel_Find/List", 40);
            for (int i = 0; i < 8 && !User().IsVisible("Panel_Find/List/Viewport/Content/" + body); ++i)
                User().Scroll("Panel_Find/List", -3);
            User().Click("Panel_Find/List/Viewport/Content/" + body);
            User().ExpectGone("Panel_Find");
            User().Settle();
            const Rect card = rectOf("Panel_Description");
            EXPECT_EQ(card.Intersection({0, 0, float(size.x), float(size.y)}), card) << where << ": the card runs off";
            for (const char* other : {"Centre", "Button_Select", "TopBar"})
                EXPECT_FALSE(card.Overlaps(rectOf(other))) << where << ": the card covers " << other;
            // The arrow turns about the aim: wherever it points, it stays within this square.
            const Rect icon = rectOf("Centre/Arrow/Icon");
            const Vector2 aim = rectOf("Centre").Center();
            const float reach = glm::distance(icon.Center(), aim) + std::max(icon.width, icon.height) / 2;
            EXPECT_FALSE(card.Overlaps(Rect::FromCorners(aim - Vector2(reach), aim + Vector2(reach))))
                << where << ": the card can cover the arrow";
            // Each text starts at its beginning, and what the card has no room for scrolls into sight.
            const std::string text = "Panel_Description/About/Value/Viewport/Content/Text";
            EXPECT_NEAR(rectOf(text).Max().y, rectOf("Panel_Description/About/Value").Max().y, 0.5f) << where;
            User().Scroll("Panel_Description/About/Value", -10);
            EXPECT_NEAR(rectOf(text).y, rectOf("Panel_Description/About/Value").y, 0.5f)
                << where << ": the end is hidden";
            EXPECT_FALSE(User().TextOf(text).empty()) << where;
        }
    }
}

TEST_P(SkyView, NoCardCoversPartOfTheNoticeWithoutGpsUprightOrTurned) {
    Open();
    const Vector2Int upright = Service<Screen>().Size();
    for (const Vector2Int& size : {upright, IsPhone() ? Vector2Int{upright.y, upright.x} : Vector2Int{1024, 600}}) {
        User().Resize(size);
        User().Settle();
        User().Expect("Panel_GpsInfo");
        for (const std::string& card : {"Panel_Find", "Panel_Date", "Panel_Map"}) {
            OpenPanel(card == "Panel_Find" ? "Button_Find" : card == "Panel_Date" ? "Button_Date" : "Button_Place");
            User().Settle();
            const std::string where = fmt::format("{} at {}x{}", card, size.x, size.y);
            // Whole beside the card, or out of its way while the card is open.
            if (User().IsVisible("Panel_GpsInfo")) {
                const Rect notice = User().Expect("Panel_GpsInfo")->Find<RectTransform>()->ScreenRect();
                EXPECT_FALSE(User().Expect(card)->Find<RectTransform>()->ScreenRect().Overlaps(notice))
                    << where << " covers a part of the notice";
            }
            User().Click(card + "/Header/Button_Close");
            User().ExpectGone(card);
            User().Expect("Panel_GpsInfo");
        }
    }
    // Put away, it stays away.
    User().Click("Panel_GpsInfo/Button_Close");
    OpenPanel("Button_Place");
    User().Click("Panel_Map/Header/Button_Close");
    User().ExpectGone("Panel_Map");
    EXPECT_FALSE(User().IsVisible("Panel_GpsInfo"));
}

TEST_P(SkyView, ADamagedBundleSaysSoAndGoesHome) {
    _server.SetFault(ServerPaths::AssetFiles, Fault::Garbage());
    Start();
    SignIn();
    OpenAsset("Astronomy");
    User().Expect(Text("We could not show this model. Please try again."));
    User().Click("btn_OK");
    _log.TakeExceptions();
    ExpectHome();
    _server.ClearFaults();
}

TEST_P(SkyView, StartsAfreshWhenThePhoneComesBackFromTheBackgroundButNotWhenADesktopsWindowIsBroughtBack) {
    Open();
    const Ref<GameController> first = GameController::Instance();
    if (!IsPhone()) {
        // Made small and brought back, as a desktop's window is, it keeps the moment chosen.
        OpenPanel("Button_Date");
        User().Click("Panel_Date/Picker/Moment/Time/Hour/Up");
        User().Click("Panel_Date/Button_Show");
        const Vector3 betelgeuse = ObjectOf("Betelgeuse")->Position();
        User().Send({PauseChanged{true}, FocusChanged{false}});
        User().Wait(1);
        User().Send({PauseChanged{false}, FocusChanged{true}});
        User().Wait(2);
        EXPECT_TRUE(first) << "started a second time";
        ExpectNear(ObjectOf("Betelgeuse")->Position(), betelgeuse, 0.01f);
        return;
    }
    User().Send({PauseChanged{true}, FocusChanged{false}});
    User().Send({PauseChanged{false}, FocusChanged{true}});
    User().WaitUntil([&] { return !first; }, "the sky view to close");
    User().WaitUntil([] { return GameController::Instance() && GameController::Instance()->IsSkyBuilt(); },
                     "the sky again");
    const Ref<GameController> second = GameController::Instance();
    User().Wait(1);
    EXPECT_TRUE(second) << "started a second time";
}

TEST_P(SkyView, KeepsWhatTheUserSetWhenTheFocusGoesToAnotherWindowAndBack) {
    Open();
    OpenPanel("Button_Date");
    User().Click("Panel_Date/Picker/Moment/Time/Hour/Up");
    User().Click("Panel_Date/Button_Show");
    const Vector3 betelgeuse = ObjectOf("Betelgeuse")->Position();
    User().Click("Panel_GpsInfo/Button_Close");
    User().ExpectGone("Panel_GpsInfo");
    User().Drag({300, 250}, {200, 250});
    const Quaternion view = Keeper().mainCamera->Object().Rotation();

    User().Send({FocusChanged{false}});
    User().Wait(1);
    User().Send({FocusChanged{true}});
    User().Wait(2);
    User().ExpectGone("Panel_GpsInfo");
    ExpectNear(ObjectOf("Betelgeuse")->Position(), betelgeuse, 0.01f);
    const Quaternion now = Keeper().mainCamera->Object().Rotation();
    EXPECT_GT(std::abs(glm::dot(now, view)), 0.9999f) << "the view was turned back";
}

TEST_P(SkyView, NamesWhatIsAimedAtAndSelectsIt) {
    Open();
    // Turned, as a drag turns a desktop, towards Jupiter.
    auto& gyroscope = dynamic_cast<DragGyroscope&>(Service<IGyroscope>());
    const Vector3 jupiter = Normalized(ObjectOf("Jupiter")->Position());
    gyroscope.Look(glm::degrees(std::atan2(jupiter.x, jupiter.z)), glm::degrees(std::asin(jupiter.y)));
    User().Wait(1);
    EXPECT_EQ(User().TextOf("Centre/Aim/Text"), "Jupiter");
    EXPECT_TRUE(ObjectOf("Jupiter")->Find<CelestialBodyController>()->isSelected);
    User().Click("Button_Select");
    EXPECT_EQ(User().TextOf("Panel_Description/Header/Title"), "Jupiter");
    EXPECT_EQ(User().TextOf("Panel_Description/Kind/Name"), "Kind");
    EXPECT_EQ(User().TextOf("Panel_Description/Kind/Value"), "Planet");

    // Away from it, it shrinks back, and its name goes a second later.
    gyroscope.Look(gyroscope.Heading() + 180, -60);
    User().Wait(2);
    EXPECT_FALSE(ObjectOf("Jupiter")->Find<CelestialBodyController>()->isSelected);
    User().ExpectGone("Centre/Aim");

    // A drag across the bare sky turns the view.
    const float heading = gyroscope.Heading();
    User().Drag({300, 250}, {100, 250});
    EXPECT_NE(gyroscope.Heading(), heading);
}

TEST_P(SkyView, TheArrowPointsAtTheChosenObjectWhereverItStandsOnTheScreen) {
    Open();
    OpenPanel("Button_Find");
    for (int i = 0; i < 3 && !User().IsVisible("Panel_Find/List/Viewport/Content/Jupiter"); ++i)
        User().Scroll("Panel_Find/List", -4);
    User().Click("Panel_Find/List/Viewport/Content/Jupiter");
    User().ExpectGone("Panel_Find");
    // A desktop is turned by drags; the journey turns it straight to places about Jupiter.
    auto& gyroscope = dynamic_cast<DragGyroscope&>(Service<IGyroscope>());
    const Vector3 jupiter = Normalized(ObjectOf("Jupiter")->Position());
    const float heading = glm::degrees(std::atan2(jupiter.x, jupiter.z));
    const float elevation = glm::degrees(std::asin(jupiter.y));
    const Camera& camera = *Keeper().mainCamera;
    for (const Vector2& away : {Vector2(0, -25), Vector2(-25, 0), Vector2(0, 25), Vector2(25, 0)}) {
        gyroscope.Look(heading + away.x, elevation + away.y);
        User().Wait(1);
        const Ref<SceneObject> arrow = User().Expect("Centre/Arrow");
        const Vector2 from = Vector2(arrow->Position());
        const Vector2 to = Vector2(camera.WorldToScreenPoint(ObjectOf("Jupiter")->Position()));
        const Vector2 pointing = Vector2(arrow->Rotation() * Vector3(0, 1, 0));
        const float wanted = glm::degrees(std::atan2(to.y - from.y, to.x - from.x));
        const float shown = glm::degrees(std::atan2(pointing.y, pointing.x));
        EXPECT_LT(std::abs(DeltaAngle(wanted, shown)), 3) << "turned by " << away.x << ", " << away.y;
    }
}

TEST_P(SkyView, ShowsTheSkyOfAnotherNightWithItsLinesFollowingTheStars) {
    Open();
    const Vector3 before = ObjectOf("Betelgeuse")->Position();
    // The side of each disc that faces the observer at the middle, as the sky was first built.
    const std::vector<std::string> discs{"Sun", "Moon", "Jupiter", "Saturn", "Betelgeuse"};
    std::map<std::string, Vector3> facing;
    for (const std::string& name : discs) {
        const SceneObject& disc = *ObjectOf(name);
        facing[name] = glm::inverse(disc.Rotation()) * Normalized(-disc.Position());
    }
    OpenPanel("Button_Date");
    const auto picker =
        Service<World>().FindScene("Module_Astronomy")->Top().Get<DateTimePicker>("SkyScreen/Panel_Date/Picker");
    User().Click("Panel_Date/Picker/Moment/Time/Hour/Up");
    User().Click("Panel_Date/Picker/Moment/Time/Hour/Up");
    // Nothing moves until the sky is asked for.
    ExpectNear(ObjectOf("Betelgeuse")->Position(), before, 0.01f);
    User().Click("Panel_Date/Button_Show");
    EXPECT_EQ(Keeper().dateTimeUTC, picker->Value());
    ExpectNear(ObjectOf("Betelgeuse")->Position(), StarAt("Betelgeuse", 59.9139, 10.7522, picker->Value()));
    EXPECT_GT(glm::distance(ObjectOf("Betelgeuse")->Position(), before), 20);
    ExpectLinesOnTheirStars("Orion");
    ExpectLinesOnTheirStars("Ursa Major");
    for (const std::string& name : discs) {
        const SceneObject& disc = *ObjectOf(name);
        ExpectNear(disc.Rotation() * facing[name], Normalized(-disc.Position()), 0.01f);
    }
}

TEST_P(SkyView, FindsAPlaceByItsAddressAndShowsTheSkyFromThere) {
    Open();
    OpenPanel("Button_Place");
    User().WaitUntil(
        [&] { return User().TextOf("Panel_Map/Body/Found/Address") == "Karl Johans gate, 0154 Oslo, Norway"; },
        "the desktop's address");
    // The first picture asked for has the proportions of the place it is shown in, its longer side 640.
    {
        const std::string target = _server.Requests("/maps/api/staticmap").front().target;
        int width = 0, height = 0;
        ASSERT_EQ(std::sscanf(target.c_str() + target.find("&size="), "&size=%dx%d", &width, &height), 2);
        const Vector2 shown = User().Expect("Panel_Map/Body/Map/Picture")->Get<RectTransform>()->Size();
        EXPECT_EQ(std::max(width, height), 640);
        EXPECT_NEAR(float(height) / float(width), shown.y / shown.x, 0.01f);
    }
    SearchAddress("Tromso");
    User().WaitUntil([&] { return User().TextOf("Panel_Map/Body/Found/Address") == "Storgata, 9008 Tromsø, Norway"; },
                     "the address found");
    User().WaitUntil(
        [] {
            return !Service<World>()
                        .FindScene("Module_Astronomy")
                        ->Top()
                        .Child("SkyScreen/Panel_Map/Body/Map/Loading")
                        ->IsActiveSelf();
        },
        "the map");
    EXPECT_FLOAT_EQ(Keeper().addressLatitude, 69.6492f);
    // The request asked for one marker, at the place, with its numbers written with points.
    const auto maps = _server.Requests("/maps/api/staticmap");
    ASSERT_FALSE(maps.empty());
    EXPECT_THAT(maps.back().target, testing::HasSubstr("markers=size:mid%7Ccolor:0xCACAFF%7C69.6492,18.9553&"));

    User().Click("Panel_Map/Body/Found/Button_Show");
    ExpectNear(
        ObjectOf("Vega")->Position(),
        StarAt("Vega", 69.6492, 18.9553, Keeper().dateTimeUTC == DateTime{} ? DateTime::Now() : Keeper().dateTimeUTC),
        0.1f);
    // The user chose the place: the notice of the device's position goes, and stays gone once the card closes.
    User().ExpectGone("Panel_GpsInfo");
    User().Click("Panel_Map/Header/Button_Close");
    User().Wait(1);
    User().ExpectGone("Panel_GpsInfo");
    OpenPanel("Button_Place");

    // A map that does not come says why, and does not leave the panel waiting: an error, a reply that is no picture,
    // and no reply within ten seconds.
    const auto loading = [] {
        return Service<World>()
            .FindScene("Module_Astronomy")
            ->Top()
            .Child("SkyScreen/Panel_Map/Body/Map/Loading")
            ->IsActiveSelf();
    };
    for (const Fault& fault : {Fault::Fail(), Fault::Garbage(), Fault::Stall()}) {
        _server.SetFault(ServerPaths::StaticMap, fault);
        SearchAddress("Bergen");
        User().WaitUntil([&] { return User().IsVisible("Panel_Map/Body/Found/Problem"); }, "the problem");
        EXPECT_EQ(User().TextOf("Panel_Map/Body/Found/Problem"),
                  "The map cannot be loaded now. Check the connection and try again.");
        EXPECT_FALSE(loading());
        _server.ClearFaults();
    }

    // An address that names no known place says so, and leaves the sky where it was.
    const Vector3 vega = ObjectOf("Vega")->Position();
    SearchAddress("Nowhere at all");
    User().WaitUntil([&] { return User().IsVisible("Panel_Map/Body/Found/Problem"); }, "the problem");
    EXPECT_EQ(User().TextOf("Panel_Map/Body/Found/Problem"), "No place was found for that address.");
    EXPECT_EQ(User().TextOf("Panel_Map/Body/Found/Address"), "---");
    User().Click("Panel_Map/Body/Found/Button_Show");
    ExpectNear(ObjectOf("Vega")->Position(), vega, 0.2f);

    // Seen from the device's position again, the sky has the notice back.
    User().Click("Panel_Map/Body/Place/From");
    User().Click(Text("This device's position"));
    User().Click("Panel_Map/Body/Found/Button_Show");
    User().Click("Panel_Map/Header/Button_Close");
    User().Expect("Panel_GpsInfo");
}

TEST_P(SkyView, AnAddressChosenButNotYetSearchedForLeavesTheSkyWhereItIsSeenFrom) {
    Open();
    OpenPanel("Button_Place");
    ChooseAnAddress();
    User().Click("Panel_Map/Body/Found/Button_Show");
    ExpectNear(ObjectOf("Vega")->Position(),
               StarAt("Vega", Keeper().lastLatitude, Keeper().lastLongitude, DateTime::Now()), 0.1f);
    User().Click("Panel_Map/Header/Button_Close");
    User().Expect("Panel_GpsInfo");
}

// Once an address is asked for, the map keeps room enough to read on the screen, beside the field on a phone on its
// side and under it otherwise, and the whole card stays on the screen.
TEST_P(SkyView, KeepsTheMapReadableBesideTheAddressFieldUprightAndTurned) {
    Open();
    OpenPanel("Button_Place");
    ChooseAnAddress();
    const auto rectOf = [&](const char* path) { return User().Expect(path)->Find<RectTransform>()->ScreenRect(); };
    const auto expectReadable = [&](const char* how) {
        User().Settle();
        const Vector2 screen(Service<Screen>().Size());
        const Rect map = rectOf("Panel_Map/Body/Map"), field = rectOf("Panel_Map/Body/Place/SearchBar/Field");
        // Not squeezed to a strip in either direction, on the PC's window and on the phone either way up.
        const float shorter = std::min(screen.x, screen.y);
        EXPECT_GT(map.height, shorter / 8) << how;
        EXPECT_GT(map.width, shorter / 5) << how;
        EXPECT_GT(map.height, map.width / 3) << how;
        EXPECT_FALSE(map.Overlaps(field)) << how;
        const Rect card = rectOf("Panel_Map");
        EXPECT_TRUE(Rect({0, 0, screen.x, screen.y}).Intersection(card) == card) << how << ": the card runs off";
        for (const char* path : {"Panel_Map/Body/Place/SearchBar/Button_Search", "Panel_Map/Body/Found/Button_Show"})
            EXPECT_TRUE(User().IsVisible(path)) << how << ": " << path;
    };
    expectReadable("as it opens");
    const Vector2Int upright = Service<Screen>().Size();
    User().Resize({upright.y, upright.x});
    expectReadable("turned");
    User().Resize(upright);
    expectReadable("turned back");
}

TEST_P(SkyView, SpeaksTheApplicationsLanguageInNynorskToo) {
    Start();
    ChooseLanguage("Norsk nynorsk");
    SignIn();
    OpenAsset("Astronomi");
    User().WaitUntil([] { return GameController::Instance() && GameController::Instance()->IsSkyBuilt(); }, "the sky");
    EXPECT_EQ(User().TextOf("TopBar/Title"), "Himmelen");
    GameController::Instance()->SelectCelestialBody(Keeper().celestialBodyDB.Find("Vega"));
    User().WaitUntil([&] { return User().TextOf("Panel_Description/Kind/Value") == "Stjerne i Lyra"; }, "the texts");
    EXPECT_EQ(User().TextOf("Panel_Description/Kind/Name"), "Slag");
    EXPECT_EQ(User().TextOf("Panel_Description/Header/Title"), "Vega (Lyra)");
    EXPECT_THAT(User().TextOf("Panel_Description/About/Value"), testing::StartsWith("Tilsynelatande storleiksklasse"));

    // The place is written as Nynorsk writes it: the country in Nynorsk, and numbers with a decimal comma.
    OpenPanel("Button_Place");
    User().WaitUntil(
        [&] { return User().TextOf("Panel_Map/Body/Found/Address") == "Karl Johans gate, 0154 Oslo, Noreg"; },
        "the address in Nynorsk");
    EXPECT_EQ(User().TextOf("Panel_Map/Body/Found/Position"), "59,9139 10,7522");
    User().Click("Panel_Map/Header/Button_Close");

    // The find list and the description name the Sun, the Moon and the planets in Norwegian where the texts do.
    OpenPanel("Button_Find");
    EXPECT_EQ(User().TextOf("Panel_Find/List/Viewport/Content/Sun"), "Sol");
    EXPECT_EQ(User().TextOf("Panel_Find/List/Viewport/Content/Mercury"), "Merkur");
    User().Click(Text("Månen"));
    User().ExpectGone("Panel_Find");
    EXPECT_EQ(User().TextOf("Panel_Description/Header/Title"), "Månen");
    User().WaitUntil([&] { return !User().TextOf("Panel_Description/About/Value").empty(); }, "the Moon's text");
    EXPECT_EQ(User().TextOf("Panel_Description/About/Value"),
              "Den einaste naturlege månen til jorda, om lag 384 000 km unna.");
}

TEST_P(SkyView, TracesTheSensorsAndSendsTheLogOnlyWhenTheSettingsAskAndNeverShowTheSecrets) {
    const Path settings = _dataFolder / "debugging.yaml";
    WriteFileAtomically(settings,
                        "SkyDebug: {LogFile: true, SendLog: true, Server: \"ftp://127.0.0.1:9\", User: dev, "
                        "Password: s3cret-word, SensorReadout: true}\n");
    _options.settingsFiles.push_back(settings);
    Open();
    User().Expect("DebugReadout");
    EXPECT_THAT(User().TextOf("DebugReadout/Text"), testing::HasSubstr("Lat = 59.9139"));
    User().ExpectGone("DebugLog");
    User().WaitUntil([&] { return _log.Text().find("Ftp > ") != std::string::npos; }, "the upload's end");
    EXPECT_THAT(_log.Text(), testing::HasSubstr("$$$ Gyro.attitude = "));
    EXPECT_EQ(_log.Text().find("s3cret-word"), std::string::npos);
    EXPECT_EQ(_log.Text().find(_server.Settings().Find("Map")->Find("Key")->AsText()), std::string::npos);
    const std::string written = ReadFile(_dataFolder / "astronomy" / "log.txt");
    EXPECT_THAT(written, testing::HasSubstr("GPS is Started."));
    // The compass is switched on by the first readout, and read from the next.
    User().Wait(1);
    EXPECT_THAT(User().TextOf("DebugReadout/Text"), testing::HasSubstr("Compass True Heading = "));
}

TEST_P(SkyView, WithoutAPositionWaitsForAnAddressAndBuildsTheSkyThere) {
    const Path settings = _dataFolder / "nowhere.yaml";
    WriteFileAtomically(settings, "Location: {Latitude: 0, Longitude: 0}\n");
    _options.settingsFiles.push_back(settings);
    OpenUnbuilt();
    User().Wait(2);
    EXPECT_FALSE(GameController::Instance()->IsSkyBuilt());
    EXPECT_THAT(User().TextOf("Panel_GpsInfo/Text"), testing::HasSubstr("We can't get your location"));
    // The developers' log and readout stay hidden unless the settings ask for them.
    User().ExpectGone("DebugLog");
    User().ExpectGone("DebugReadout");

    OpenPanel("Button_Place");
    SearchAddress("Sydney");
    User().WaitUntil([] { return GameController::Instance()->IsSkyBuilt(); }, "the sky");
    EXPECT_FLOAT_EQ(Keeper().lastLatitude, -33.8568f);
    ExpectNear(ObjectOf("Vega")->Position(), StarAt("Vega", -33.8568, 151.2153, DateTime::Now()), 0.1f);
    // The user gave the place, and the notice of the device's position goes.
    User().Click("Panel_Map/Header/Button_Close");
    User().ExpectGone("Panel_GpsInfo");
    // The desktop stands there from now on.
    EXPECT_EQ(Service<ILocationService>().LastData(), (GeoPosition{-33.8568f, 151.2153f}));
    User().Click("TopBar/Button_Close");
    ExpectHome();
}

} // namespace
} // namespace VRK::Testing
