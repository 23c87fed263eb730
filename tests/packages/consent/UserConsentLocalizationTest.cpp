/*
 * Checks how the consent texts choose a language and prepare their strings for display. A test
 * sets the device locale, fills the list of languages and calls OnEnable, which makes the first
 * choice; SetLanguage can change it afterwards. The getters are then asked for the finished text.
 * The device locale is shared by the whole process, so it has to be put back after use.
 */
#include "packages/consent/UserConsentLocalization.h"
#include "platform/sdk/Device/DeviceInfo.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

// The blanks around the accept and header texts are there to show that the getters trim them.
UCM::UserConsentLanguage Language(const std::string& iso, const std::string& terms = "Terms") {
    return {iso, "By <companyname>.", " Accept ", " Header ", terms, "Privacy"};
}

// The at() call throws on an index outside the list, so a failed choice cannot read past its end.
std::string Chosen(const UCM::UserConsentLocalization& localization) {
    return localization.localizations.at(localization.currentLanguageIndex).languageIso;
}

// Resetting in the destructor also covers a test that returns early, so a locale does not leak
// into the next test.
struct LocaleGuard {
    LocaleGuard(std::string language, std::string country) { sdk::DeviceInfo::SetLocale(language, country); }
    ~LocaleGuard() { sdk::DeviceInfo::Reset(); }
};

TEST(UserConsentLocalization, TheDeviceLanguageMatchesWhollyThenByItsLanguagePartThenFallsBackOnEnglish) {
    struct Case {
        const char* language;
        const char* country;
        std::vector<std::string> isos;
        const char* chosen;
        bool error;
    };
    // In the first row pt-PT stands before pt-BR and still loses to the whole match, which ignores
    // the case of "br". In the second row just "pt" fits. The third row has no match at all, and
    // falling back on English is reported as an error.
    const Case cases[] = {
        {"pt", "br", {"en-US", "pt-PT", "pt-BR"}, "pt-BR", false},
        {"pt", "BR", {"en-US", "pt-PT"}, "pt-PT", false},
        {"ja", "JP", {"de-DE", "en-US"}, "en-US", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        LocaleGuard locale(c.language, c.country);
        Tests::LogCapture log;
        UCM::UserConsentLocalization localization;
        for (const auto& iso : c.isos) localization.localizations.push_back(Language(iso));
        // The locale and the list must both be in place by now, as the language is chosen in this
        // call.
        localization.OnEnable();
        EXPECT_EQ(Chosen(localization), c.chosen);
        EXPECT_EQ(!log.Errors().empty(), c.error);
    }
}

TEST(UserConsentLocalization, TheLanguageIsoIsLowerCaseAndKeepsTwoParts) {
    {
        LocaleGuard locale("pt", "BR");
        EXPECT_EQ(UCM::UserConsentLocalization().GetLanguageIso(), "pt-br");
    }
    {
        // The script and the region arrive together in the country, so the full code has three
        // parts and the last one is dropped.
        LocaleGuard locale("sr", "Latn-RS");
        EXPECT_EQ(UCM::UserConsentLocalization().GetLanguageIso(), "sr-latn");
    }
    sdk::DeviceInfo::SetOperatingSystem("Android OS 14 / API-34 (UP1A)");
    // The number is taken from "API-34", not from the Android release 14 before it. A system name
    // without that part gives 0.
    EXPECT_EQ(UCM::UserConsentLocalization::AndroidApiVersion(), 34);
    sdk::DeviceInfo::SetOperatingSystem("Linux 6.1");
    EXPECT_EQ(UCM::UserConsentLocalization::AndroidApiVersion(), 0);
    sdk::DeviceInfo::Reset();
}

TEST(UserConsentLocalization, SetLanguageTakesTheAssetsSpelling) {
    LocaleGuard locale("en", "US");
    UCM::UserConsentLocalization localization;
    localization.localizations = {Language("en-US"), Language("pt-BR")};
    localization.OnEnable();
    // The lookup ignores case, but the stored name is the one from the list, not the one passed
    // in.
    localization.SetLanguage("PT-br");
    EXPECT_EQ(localization.currentLanguage, "pt-BR");
    EXPECT_EQ(localization.currentLanguageIndex, 1);
}

TEST(UserConsentLocalization, LinkButtonsOfEighteenCharactersOrMoreBreakAtTheirLastBlank) {
    LocaleGuard locale("en", "US");
    struct Case {
        const char* text;
        const char* shown;
    };
    // The break replaces the last blank, so the 18 characters of the second text become "Terms of
    // the" and "games". The third text has 19 characters but offers no place to break. The fourth
    // loses its outer blanks and stays short.
    for (const Case& c : {Case{"Terms of the game", "Terms of the game"},      // 17
                          Case{"Terms of the games", "Terms of the\ngames"},   // 18
                          Case{"Nutzungsbedingungen", "Nutzungsbedingungen"},  // no blank
                          Case{" Terms of use ", "Terms of use"}}) {
        SCOPED_TRACE(c.text);
        UCM::UserConsentLocalization localization;
        localization.localizations = {Language("en-US", c.text)};
        localization.OnEnable();
        EXPECT_EQ(localization.GetGDPRTermsButtonTextLocalized(false), c.shown);
    }
}

TEST(UserConsentLocalization, TheDescriptionCarriesTheCompanyName) {
    LocaleGuard locale("en", "US");
    UCM::UserConsentLocalization localization;
    localization.localizations = {Language("en-US"), Language("iw-IL")};
    localization.OnEnable();
    EXPECT_EQ(localization.GetGDPRDescriptionLocalized("Drill Co", false), "By Drill Co.");
    EXPECT_EQ(localization.GetGDPRHeaderLocalized(false), "Header");
    EXPECT_EQ(localization.GetAcceptText(false), "Accept");
    localization.SetLanguage("iw-IL");
    const std::string hebrew = localization.GetGDPRDescriptionLocalized("Drill Co", false);
    // Hebrew text is turned round for display, yet the Latin name inside it must still read from
    // left to right.
    EXPECT_NE(hebrew.find("Drill Co"), std::string::npos);
    EXPECT_EQ(hebrew.find("Ostrel Games"), std::string::npos);
    EXPECT_TRUE(localization.IsOverflowRequired());
}

}  // namespace
