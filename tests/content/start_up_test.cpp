/*
 * Starts the application against a server that works, is down, or gives bad answers, and checks
 * the translations, the chosen language and the offer to try again. A failed start keeps the login
 * screen back and shows a popup, with the signal that would repeat the failed step kept in the
 * popup model. The last test needs no application and checks how the localization model falls back
 * when a translation is missing.
 */
#include "content/content_test.h"
#include "content/popups/popup_model.h"
#include "core/signals/application_signals.h"
#include "core/signals/connection_signals.h"
#include "core/signals/language_signals.h"
#include "platform/device/preferences.h"

namespace VRK {
namespace {

using Models::LocalizationModel;
using testing::ElementsAre;
using testing::HasSubstr;

class StartUp : public Testing::ContentTest {
protected:
    Models::PopupModel& Popups() const { return Get<Models::PopupModel>(); }

    // Does what the popup's button would do. The popup is hidden first, so that if it is visible
    // afterwards, the new attempt has failed again. The signal to repeat is read after that, so
    // hiding must not clear it.
    void Retry() {
        Fire(HidePopupInternetConnectionCommandSignal{});
        Do(Popups().InternetConnectionRetrySource);
    }
};

TEST_F(StartUp, BringsTheTranslationsAndKeepsTheChosenLanguage) {
    Start();
    auto& localization = Get<LocalizationModel>();
    ASSERT_TRUE(_isLoginScreenReady);
    EXPECT_EQ(localization.CurrentLanguageCultureCode(), "en-US");
    // The list of languages is also written to the cache, and not just held in memory.
    EXPECT_THAT(ReadFile(Cache().GetPathToFile(FileName("AvailableLanguages"))),
                HasSubstr(R"("Name":"English","Culture":"en-US")"));

    Do(ChangeLanguageCommandSignal{.LanguageIndex = localization.IndexOfLanguage("nn-NO")});
    EXPECT_THAT(localization.GetCurrentSystemTranslations("Failure.Download"), HasSubstr("ikkje"));
    EXPECT_EQ(Get<Preferences>().GetString("ChosenLanguage"), "nn-NO");

    // Adds a language that can be chosen but has no translations. Neither it nor the index beyond
    // the list may change the current language, and the two attempts give one message between
    // them.
    localization.AvailableLanguages.push_back({.Name = "Deutsch", .Culture = "de-DE"});
    Do(ChangeLanguageCommandSignal{.LanguageIndex = localization.IndexOfLanguage("de-DE")});
    Do(ChangeLanguageCommandSignal{.LanguageIndex = 99});
    EXPECT_THAT(TakeMessages(), ElementsAre("LanguageNotSupported"));
    EXPECT_EQ(localization.CurrentLanguageCultureCode(), "nn-NO");
}

TEST_F(StartUp, OffersToTryAgainWhileTheServerIsDown) {
    _server.SetOnline(false);
    Start();
    EXPECT_TRUE(Popups().ShowInternetConnection());
    // The server is still down, so this attempt has to bring the popup back.
    Retry();
    EXPECT_TRUE(Popups().ShowInternetConnection());

    _server.SetOnline(true);
    Retry();
    EXPECT_FALSE(Popups().ShowInternetConnection());
    EXPECT_TRUE(_isLoginScreenReady);
}

TEST_F(StartUp, OffersToTryAgainAfterAnyFailure) {
    Start();
    // Covers error statuses, a lost connection, unreadable data, a list that is valid but empty,
    // and a web page in place of the translations, as a network with its own sign-in page would
    // send.
    const std::pair<std::string, Fault> failures[] = {
        {ServerPaths::Resources, Fault::Fail()},
        {ServerPaths::Resources, Fault::Garbage()},
        {ServerPaths::Resources, Fault::Answer(R"({"Success": true, "Resources": []})")},
        {ServerPaths::TranslationTable, Fault::Drop()},
        {ServerPaths::TranslationTable, Fault::Answer("<html><body>Sign in to the Wi-Fi</body></html>")},
        {ServerPaths::Languages, Fault::Fail(503)},
    };
    for (const auto& [route, fault] : failures) {
        SCOPED_TRACE(route + " " + fault.body);
        // Still true from the start or from the last round, so it has to be reset for the checks
        // below to mean anything.
        _isLoginScreenReady = false;
        // The fault is used up by the first attempt, so the retry gets a good answer.
        _server.SetFault(route, fault.Once());
        Do(GetAvailableResourcesCommandSignal{});
        ASSERT_TRUE(Popups().ShowInternetConnection());
        EXPECT_FALSE(_isLoginScreenReady);

        Retry();
        EXPECT_TRUE(_isLoginScreenReady);
    }
    _log.TakeExceptions();
}

TEST(Localization, FallsBackByCultureAndNotByKey) {
    LocalizationModel localization;
    // Here nn-NO is a known culture without any entries, while de-DE is not known at all. The
    // unknown one falls back to en-US, but the known one reports its missing key and does not
    // borrow the English text.
    localization.AllSystemTranslations = {{"en-US", {{"Ok", "OK"}}}, {"nn-NO", {}}};
    EXPECT_EQ(localization.GetSystemTranslations("de-DE", "Ok"), "OK");
    EXPECT_EQ(localization.GetSystemTranslations("nn-NO", "Ok"), "Error: Key [Ok] doesn't exist");

    // Names of content fall back in two steps: to the en-US name, and with no names at all to the
    // given default with a note behind it.
    const std::vector<Server::LocalName> names{{"nb-NO", "Øyet"}, {"en-US", "Eye"}};
    EXPECT_EQ(localization.NameIn("nb-NO", names, "eye"), "Øyet");
    EXPECT_EQ(localization.NameIn("nn-NO", names, "eye"), "Eye");
    EXPECT_EQ(localization.NameIn("nn-NO", decltype(names){}, "eye"), "eye NO TRANSLATION");
}

} // namespace
} // namespace VRK
