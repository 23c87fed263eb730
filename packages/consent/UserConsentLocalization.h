#pragma once

#include "packages/consent/UserConsentLanguage.h"

#include <string>
#include <vector>

namespace UCM {

/// The consent window's languages and the one chosen for the device.
class UserConsentLocalization {
public:
    static constexpr const char* EnglishIso = "en-US";

    std::vector<UserConsentLanguage> localizations;
    std::string currentLanguage;
    int currentLanguageIndex = -1;

    /// Reads the asset ("configs/consent/UserConsentLocalization.json") and chooses the
    /// device's language, as the asset does when it loads.
    static UserConsentLocalization Load(const std::string& path = "configs/consent/UserConsentLocalization.json");
    /// Chooses the device's language, falling back on English.
    void OnEnable();

    /// The device's language and country in lower case ("de-de"); empty when unknown.
    std::string GetLanguageIso() const;
    std::string GetCurrentLanguage() const { return GetLanguageIso(); }
    void SetLanguage(const std::string& languageIso);

    std::string GetGDPRHeaderLocalized(bool fromSettings) const;
    std::string GetGDPRDescriptionLocalized(const std::string& companyName, bool fromSettings) const;
    std::string GetGDPRTermsButtonTextLocalized(bool forceNotNative) const;
    std::string GetGDPRPrivacyButtonTextLocalized(bool forceNotNative) const;
    std::string GetAcceptText(bool fromSettings) const;
    bool GetIsHindi() const { return Current().IsHindi(); }
    bool GetIsThai() const { return Current().IsThai(); }
    bool IsOverflowRequired() const { return Current().GoesOverflow(); }
    /// The API level from the system text ("... API-34"), 0 when it has none.
    static int AndroidApiVersion();

    /// The shown Hebrew description, in display order.
    static constexpr const char* HebrewDescription =
        "ינא ,וז היצקילפאב שומיש ידי לע\nשומישה יאנתל יתמכסה תא עיבמ\nרשאמו Ostrel Games לש\n.תויטרפה תוינידמ "
        "תא יתארקש";

private:
    /// Throws std::out_of_range when no language was found.
    const UserConsentLanguage& Current() const;
    int GetLocalization(const std::string& code) const;
    std::string Shaped(const std::string& field) const;
    std::string ButtonText(const std::string& field) const;
};

}  // namespace UCM
