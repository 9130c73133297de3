#include "core/constants/accessibility_constants.h"
#include "core/constants/preference_constants.h"
#include "core/signals/accessibility_signals.h"
#include "journeys/journey.h"
#include "platform/di/signal_bus.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas/mask.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/text/label.h"
#include "ui/accessibility/accessibility_model.h"

namespace VRK::Testing {

namespace {

using namespace AccessibilityConstants;

bool IsGrey(const Picture& picture) {
    const auto bytes = picture.Pixels();
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        if (std::abs(bytes[i] - bytes[i + 1]) > 1 || std::abs(bytes[i] - bytes[i + 2]) > 1) return false;
    }
    return true;
}

class AccessibilitySettings : public Journey {
protected:
    AccessibilitySettings() { _options.size = IsPhone() ? Vector2Int{360, 640} : Vector2Int{1024, 600}; }

    float FontSizeOf(const char* target) { return User().Expect(target)->FindInChildren<Label>()->FontSize(); }

    /// Every text in a panel is whole, within its own rectangle, and on the screen; a button's on one line.
    void ExpectNothingClippedIn(const char* panel) {
        User().Wait(0.5);
        for (const auto& label : User().Expect(panel)->FindAllInChildren<Label>()) {
            if (label->Text().empty() || !label->IsEnabled()) continue;
            SCOPED_TRACE(label->Object().FullPath());
            const RectTransform& rect = label->GetRect();
            EXPECT_TRUE(label->Layout().IsWhole());
            EXPECT_LE(label->Layout().Area().width, rect.LocalRect().width + 1);
            EXPECT_LE(label->Layout().Area().height, rect.LocalRect().height + 1);
            EXPECT_NEAR(VisibleScreenRect(rect).width, rect.ScreenRect().width, 1);
            EXPECT_NEAR(VisibleScreenRect(rect).height, rect.ScreenRect().height, 1);
            if (label->Object().Parent()->Find<Button>()) EXPECT_EQ(label->Layout().Lines().size(), 1u);
        }
    }
};
VRK_JOURNEYS(AccessibilitySettings, Pc, Phone);

TEST_P(AccessibilitySettings, GreyScaleCoversTheWholePictureAndOutlastsARestart) {
    Start();
    SignIn();
    EXPECT_FALSE(IsGrey(User().Look()));
    if (IsPhone()) { // Its menu has no such switch.
        StorePreference(PreferencesKeyConstants::AccessibilityGrayscale, Encode(1));
        Start();
        SignIn();
    } else {
        User().Click("RightMenuToggle");
        User().Click("Grayscale");
    }
    EXPECT_TRUE(IsGrey(User().Look()));

    Start();
    User().Click("Button_PrivacyAndTerms");
    User().Hover("Ok_Button");
    EXPECT_TRUE(IsGrey(User().Look()));
}

TEST_P(AccessibilitySettings, TheLargeFontFitsInNynorsk) {
    Start();
    ChooseLanguage("Norsk nynorsk");
    StoreFontSize(FontSizeLarge200);

    Start();
    EXPECT_EQ(FontSizeOf("Button_Varnek"), IsPhone() ? 69 : 34);
    const char* screen = IsPhone() ? "LoginScreenMobile" : "LoginScreenPC";
    ExpectNothingClippedIn(screen);
    SubmitLogin("pupil", "wrong");
    User().Expect("txt_ErrorHandler");
    ExpectNothingClippedIn(screen);

    _server.SetOnline(false);
    User().Click("btn_LoginButton");
    EXPECT_EQ(FontSizeOf("RetryButton"), IsPhone() ? 69 : 34);
    ExpectNothingClippedIn(IsPhone() ? "PopupInternetConnectionMobile" : "PopupInternetConnectionPC");
    _server.SetOnline(true);
    User().Click("RetryButton");
    SignIn("newcomer");
    User().Hover("Ok_Button");
    ExpectNothingClippedIn("Body/Toggle");
    User().Click("Body/Toggle");
    User().Click("Ok_Button");

    // A title of one long word would be split on its tile.
    Browse({"Kroppen", "Aktivitetar"});
    ExpectNothingClippedIn("ActivityClassification");
    // As would one that is too long for the tile: it shrinks rather than end in an ellipsis after a few letters.
    Search("Mjølketenner");
    ExpectNothingClippedIn("Mjølketenner/Body");

    // And the categories of a classification, a third of a phone's width each.
    Browse({"Kroppen", "Aktivitetar"});
    User().Click(Text("Sortering"));
    User().Click(Text("Levande eller ikkje"));
    User().Expect(Text("Ikkje levande"));
    ExpectNothingClippedIn("ClassificationScreen/Categorys");
    _log.TakeExceptions();
}

class PhoneFontSizes : public AccessibilitySettings {};
VRK_JOURNEYS(PhoneFontSizes, Phone);

TEST_P(PhoneFontSizes, TheHomeScreensOwnTextsFollowTheLargeFontWholeUprightAndOnItsSide) {
    // The title over the grid, the user's name, a crumb and an entry of the menu.
    const auto sizes = [&] {
        User().Click("HomeToggle");
        std::vector found{FontSizeOf("Content/TabTitle")};
        Browse({"Kroppen"});
        found.push_back(FontSizeOf("BreadcrumbsPanel/Names/Grade"));
        User().Click("RightMenuToggle");
        found.push_back(FontSizeOf("TopMenu/User/UserName"));
        found.push_back(FontSizeOf("RightMenu/Viewport/Content/SignOut"));
        User().Click("HomeToggle");
        return found;
    };
    Start();
    ChooseLanguage("Norsk nynorsk");
    SignIn();
    const auto normal = sizes();
    StoreFontSize(FontSizeLarge200);
    Start();
    SignIn();
    const auto large = sizes();
    for (std::size_t text = 0; text < normal.size(); ++text) {
        EXPECT_NEAR(large[text], normal[text] / 0.755f, 1) << text;
    }
    for (const Vector2Int& size : {Vector2Int{360, 640}, Vector2Int{640, 360}}) {
        SCOPED_TRACE(size.x);
        User().Resize(size);
        Browse({"Kroppen"});
        ExpectNothingClippedIn("HomeScreenMobile/TopMenu");
        ExpectNothingClippedIn("BreadcrumbsPanel");
        User().Click("RightMenuToggle");
        ExpectNothingClippedIn("RightMenu/Viewport/Content/LanguageButton");
        User().Click("HomeToggle");
    }
    // Two crumbs on a line that holds only one of them whole: the topic keeps its word, and the list's long name goes
    // on to a second line.
    User().Resize({360, 640});
    Browse({"Tenner", "Quizar med fleire modellar"}, "Grade 10");
    for (const Vector2Int& size : {Vector2Int{360, 640}, Vector2Int{640, 360}}) {
        SCOPED_TRACE(size.x);
        User().Resize(size);
        ExpectNothingClippedIn("BreadcrumbsPanel");
    }
    // The last crumb keeps its word whole beside a long one before it, which goes on to a second line, also when the
    // large size is chosen while it is shown.
    User().Resize({360, 640});
    Browse({"Kroppen", "Skjelett og musklar", "Puslespel"});
    ExpectNothingClippedIn("BreadcrumbsPanel");
    App().Get<SignalBus>().Fire(AccessibilityFontSizeClickCommandSignal{.FontSize = FontSizeMedium150});
    User().Click("Back");
    User().Click(Text("Puslespel"));
    App().Get<SignalBus>().Fire(AccessibilityFontSizeClickCommandSignal{.FontSize = FontSizeLarge200});
    User().Settle();
    ExpectNothingClippedIn("BreadcrumbsPanel");
}

class FontSteps : public AccessibilitySettings {};
VRK_JOURNEYS(FontSteps, Pc);

TEST_P(FontSteps, GiveTheirDivisorsWhichCompoundOnTheLoginScreen) {
    struct Step {
        int step;
        float mainApp, modules, assetItems, headingSize;
    };
    // The login screen has no control for the size: the journey sends what the home screen's menu sends, to see the
    // login screen's sizes compound where no sign-out puts them back.
    Start();
    ASSERT_EQ(FontSizeOf("Panel_LoginOther/Title"), 40);
    const auto& model = App().Get<Models::AccessibilityModel>();
    for (const Step& expected : {Step{FontSizeLarge200, 0.755f, 0.755f, 0.755f, 53},
                                 {FontSizeLarge200, 0.755f, 0.755f, 0.755f, 53},
                                 {FontSizeSmall100, 2, 1.5f, 1.5f, 26},
                                 {FontSizeMedium150, 0.666f, 1, 0.666f, 39},
                                 {FontSizeSmall100, 1.5f, 1.5f, 1.5f, 26},
                                 {FontSizeLarge200, 0.5f, 0.755f, 0.755f, 52},
                                 {FontSizeMedium150, 1.33f, 1, 1.33f, 39}}) {
        App().Get<SignalBus>().Fire(AccessibilityFontSizeClickCommandSignal{.FontSize = expected.step});
        EXPECT_EQ(std::tuple(model.MainAppFontSizeScaler(), model.ModulesFontSizeScaler, model.AssetItemsFontSizeScaler,
                             FontSizeOf("Panel_LoginOther/Title")),
                  std::tuple(expected.mainApp, expected.modules, expected.assetItems, expected.headingSize));
    }
}

TEST_P(FontSteps, EachSizeChosenAtHomeLooksAsItWillAfterARestartInNynorsk) {
    Start();
    ChooseLanguage("Norsk nynorsk");
    SignIn();
    // A tab, the user menu's own texts and its chooser, and the grades and subjects of the menu on the left.
    const auto sizes = [&] {
        User().Click("LeftMenuToggle");
        std::vector found{FontSizeOf("GradeMenuItem | Grade 8"),
                          FontSizeOf("GradeMenuItem | Grade 8/Subjects/SubjectMenuItem | Science")};
        User().Click("LeftMenuToggle");
        OpenUserMenu();
        for (const char* text : {"FavouritesTab", "RightMenu/Header", "Accessibility/Heading", "FontSizeDropdown"})
            found.push_back(FontSizeOf(text));
        return found;
    };
    const auto normal = sizes();
    // Each step from each other one, and one chosen again.
    for (const char* entry : {"Stor", "Liten", "Stor", "Stor", "Normal", "Liten", "Normal"}) {
        SCOPED_TRACE(entry);
        ChooseInUserMenu("FontSizeDropdown", entry);
        const auto chosen = sizes();
        if (std::string_view(entry) == "Stor") {
            EXPECT_GT(chosen, normal);
            ExpectNothingClippedIn("RightMenu/Header");
            ExpectNothingClippedIn("OptionsPanel/Viewport/Content/Accessibility");
        }
        Start();
        SignIn();
        EXPECT_EQ(sizes(), chosen);
    }
    EXPECT_EQ(sizes(), normal);
}

TEST_P(FontSteps, TheLoginScreenAfterASignOutHasTheSizesOfAFreshStart) {
    Start();
    const float normal = FontSizeOf("Panel_LoginOther/Title");
    SignIn();
    // The PC's sign-out puts the settings back to their defaults, whatever size was chosen in its menu meanwhile; the
    // login screen's sizes, divided again at each step, come back to those of the normal size.
    for (const char* entry : {"Small", "Large", "Small", "Normal"}) {
        SCOPED_TRACE(entry);
        ChooseInUserMenu("FontSizeDropdown", entry);
        SignOut();
        EXPECT_EQ(FontSizeOf("Panel_LoginOther/Title"), normal);
        SignIn();
    }
}

} // namespace

} // namespace VRK::Testing
