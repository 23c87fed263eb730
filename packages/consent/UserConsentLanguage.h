/*
 * Carries one language's texts for the consent window, together with the checks that decide how
 * those texts are shaped and laid out.
 */
#pragma once

#include <string>

namespace UCM {

/// The consent window's texts in one language.
struct UserConsentLanguage {
    // The checks below compare the whole code, case included: "ar" counts as Arabic but "ar-EG"
    // does not, so an asset entry must use exactly these spellings.
    static constexpr const char* ArabicIso = "ar";
    static constexpr const char* ThaiIso = "th";
    static constexpr const char* HebrewIso = "iw-IL";
    static constexpr const char* HindiIso = "hi";
    /// Where the company name goes in the description.
    static constexpr const char* PlaceholderCompany = "<companyname>";

    std::string languageIso;
    std::string GDPRDescription;
    std::string GDPRAcceptButton;
    std::string GDPRHeader;
    std::string GDPRTermsButton;
    std::string GDPRPrivacyButton;

    bool IsArabic() const { return languageIso == ArabicIso; }
    bool IsThai() const { return languageIso == ThaiIso; }
    bool IsHebrew() const { return languageIso == HebrewIso; }
    bool IsHindi() const { return languageIso == HindiIso; }
    bool GoesOverflow() const { return IsArabic() || IsHebrew(); }
};

}  // namespace UCM
