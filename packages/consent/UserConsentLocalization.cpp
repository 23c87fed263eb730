/*
 * Picks the consent window's language and prepares its texts for display. Load fills the list from
 * the asset and then lets OnEnable match the device's locale to an entry; the text getters read
 * that entry through Current. Arabic and Hebrew are reshaped for display on the way out, and other
 * languages are only trimmed. Since the getters depend on the chosen index, a language must have
 * been found before one is called.
 */
#include "packages/consent/UserConsentLocalization.h"

#include "packages/consent/ArabicFixer.h"
#include "packages/consent/TextEncoding.h"
#include "packages/consent/TextRtlConverter.h"
#include "packages/consent/UserConsentManager.h"
#include "platform/core/Log.h"
#include "platform/engine/DataAsset.h"
#include "platform/sdk/Device/DeviceInfo.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace UCM {

namespace {

const std::string Prefix = UserConsentManager::LogPrefix;

// These lines carry the prefix in their own text.
void Say(core::LogLevel level, const std::string& text) { core::Log(level, UserConsentManager::LogChannel, text); }

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Without a dash, find gives npos and the whole code is returned: "de-at" gives "de", and "ar"
// stays "ar".
std::string LanguagePart(const std::string& iso) { return iso.substr(0, iso.find('-')); }

template <class S>
S Trim(const S& text) {
    auto blank = [](auto c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    size_t first = 0, last = text.size();
    while (first < last && blank(text[first])) ++first;
    while (last > first && blank(text[last - 1])) --last;
    return text.substr(first, last - first);
}

// The search resumes behind the inserted text, so a replacement that itself contains `what` is not
// replaced again. `what` must not be empty, or the loop would find a match at every position.
void Replace(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

UserConsentLocalization UserConsentLocalization::Load(const std::string& path) {
    const auto asset = engine::DataAsset::Read(path);
    UserConsentLocalization localization;
    for (const auto& node : asset["localizations"].Items()) {
        UserConsentLanguage language;
        language.languageIso = node["languageIso"].String();
        language.GDPRDescription = node["GDPRDescription"].String();
        language.GDPRAcceptButton = node["GDPRAcceptButton"].String();
        language.GDPRHeader = node["GDPRHeader"].String();
        language.GDPRTermsButton = node["GDPRTermsButton"].String();
        language.GDPRPrivacyButton = node["GDPRPrivacyButton"].String();
        localization.localizations.push_back(std::move(language));
    }
    // Must come after the loop, because the choice is made among the entries read so far.
    localization.OnEnable();
    return localization;
}

// After an exact or partial match currentLanguage keeps the device's code, so it can be "de-at"
// while the index points at "de-DE". If English is missing too, the index stays -1 and Current
// throws on first use.
void UserConsentLocalization::OnEnable() {
    currentLanguage = GetLanguageIso();
    currentLanguageIndex = GetLocalization(currentLanguage);
    if (currentLanguageIndex >= 0) return;
    Say(core::LogLevel::Error, Prefix + "Can't find language with iso " + currentLanguage + "!");
    currentLanguage = EnglishIso;
    currentLanguageIndex = GetLocalization(currentLanguage);
}

// Expects `code` in lower case, as the first pass lowers only the stored side. The second pass
// settles for the same language in another country: "en-gb" finds "en-US" when no British entry
// exists. The first entry listed wins, and -1 means no match.
int UserConsentLocalization::GetLocalization(const std::string& code) const {
    for (size_t i = 0; i < localizations.size(); ++i)
        if (Lower(localizations[i].languageIso) == code) return static_cast<int>(i);
    for (size_t i = 0; i < localizations.size(); ++i)
        if (LanguagePart(localizations[i].languageIso) == LanguagePart(code)) return static_cast<int>(i);
    return -1;
}

void UserConsentLocalization::SetLanguage(const std::string& languageIso) {
    const int index = GetLocalization(Lower(languageIso));
    // An unknown code leaves the earlier choice in force.
    if (index < 0) {
        Say(core::LogLevel::Error, Prefix + "Can't find language with iso " + languageIso + "!");
        return;
    }
    currentLanguageIndex = index;
    currentLanguage = localizations[index].languageIso;
}

int UserConsentLocalization::AndroidApiVersion() {
    int version = 0;
    const std::string system = sdk::DeviceInfo::OperatingSystem();
    size_t at = 0;
    while (at < system.size()) {
        const size_t end = std::min(system.find(' ', at), system.size());
        const std::string part = system.substr(at, end - at);
        // A prefix test, so the number starts at offset 4: "API-34" gives 34. Digits are read up
        // to the first other character, and text without a leading number ends in the catch as 0.
        if (Lower(part).rfind("api-", 0) == 0) {
            try {
                version = std::stoi(part.substr(4));
            } catch (const std::exception&) {
                version = 0;
            }
            break;
        }
        at = end + 1;
    }
    Say(core::LogLevel::Info, Prefix + "Android system ver: " + std::to_string(version));
    return version;
}

std::string UserConsentLocalization::GetLanguageIso() const {
    try {
        // Below API 24 the system default locale, from 24 on the activity's first locale:
        // the desktop has one locale for both.
        AndroidApiVersion();
        const std::string language = sdk::DeviceInfo::LocaleLanguage();
        if (language.empty()) {
            Say(core::LogLevel::Info, Prefix + "locale null");
            return "";
        }
        std::string iso = language + "-" + sdk::DeviceInfo::LocaleCountry();
        Say(core::LogLevel::Info, Prefix + "Android lang: " + iso);
        // Keeps at most two parts, for a language that already contains a dash: "zh-Hant" with
        // "TW" becomes "zh-Hant-TW", is cut to "zh-Hant" and lowered to "zh-hant".
        const size_t first = iso.find('-');
        const size_t second = iso.find('-', first + 1);
        if (second != std::string::npos) iso = iso.substr(0, second);
        iso = Lower(iso);
        Say(core::LogLevel::Info, Prefix + "Lang ISO " + iso);
        return iso;
    } catch (const std::exception& e) {
        Say(core::LogLevel::Error, Prefix + "Error! \n " + e.what());
        return "";
    }
}

// The reference points into `localizations`, so it must not be kept across a change of that list.
const UserConsentLanguage& UserConsentLocalization::Current() const {
    if (currentLanguageIndex < 0 || currentLanguageIndex >= static_cast<int>(localizations.size()))
        throw std::out_of_range(Prefix + "No language for the consent texts");
    return localizations[currentLanguageIndex];
}

std::string UserConsentLocalization::Shaped(const std::string& field) const {
    const auto& language = Current();
    if (language.IsArabic()) return TextEncoding::ToUtf8(ArabicFixer::Fix(TextEncoding::ToUtf16(field)));
    if (language.IsHebrew()) return TextEncoding::ToUtf8(TextRtlConverter::SwitchRTL(TextEncoding::ToUtf16(field)));
    return Trim(field);
}

// Breaks a label of 18 or more UTF-16 units at its last space: "Terms and Conditions" has 20 and
// becomes "Terms and" above "Conditions". A long single word stays on one line. If the last space
// ends the text, the trim removes the new break again.
std::string UserConsentLocalization::ButtonText(const std::string& field) const {
    std::u16string text = TextEncoding::ToUtf16(Shaped(field));
    if (text.size() >= 18) {
        const size_t blank = text.rfind(u' ');
        if (blank == std::u16string::npos) return TextEncoding::ToUtf8(text);
        text[blank] = u'\n';
        text = Trim(text);
    }
    return TextEncoding::ToUtf8(text);
}

std::string UserConsentLocalization::GetGDPRHeaderLocalized(bool) const { return Shaped(Current().GDPRHeader); }

std::string UserConsentLocalization::GetGDPRTermsButtonTextLocalized(bool) const {
    return ButtonText(Current().GDPRTermsButton);
}

std::string UserConsentLocalization::GetGDPRPrivacyButtonTextLocalized(bool) const {
    return ButtonText(Current().GDPRPrivacyButton);
}

// Trimmed once more because Shaped leaves the blanks around Arabic and Hebrew texts.
std::string UserConsentLocalization::GetAcceptText(bool) const { return Trim(Shaped(Current().GDPRAcceptButton)); }

std::string UserConsentLocalization::GetGDPRDescriptionLocalized(const std::string& companyName, bool) const {
    const auto& language = Current();
    // Hebrew ignores the asset's description: the built-in text is already in display order and
    // needs only the company name put in.
    if (language.IsHebrew()) {
        std::string text = HebrewDescription;
        Replace(text, "Ostrel Games", companyName);
        return text;
    }
    std::string text = language.GDPRDescription;
    Replace(text, UserConsentLanguage::PlaceholderCompany, companyName);
    if (!language.IsArabic()) return Trim(text);

    // The name is already in the text here, so it is shaped along with the rest.
    std::u16string shaped = ArabicFixer::Fix(TextEncoding::ToUtf16(text), true);
    const std::u16string name = TextEncoding::ToUtf16(companyName);
    // front() and back() need at least one character.
    if (!name.empty()) {
        const size_t first = shaped.find(name.front());
        // The test for at least 1 keeps the unsigned `first - 1` from wrapping round when the
        // match is at the very start.
        if (first != std::u16string::npos && first >= 1) shaped.insert(first - 1, u"\n");
        if (name.size() >= 12) {
            const size_t last = shaped.rfind(name.back());
            if (last != std::u16string::npos) shaped.insert(last + 1, u"\n");
        }
    }
    // The shaped text holds tah only in its presentation forms, so this rarely finds a place.
    const size_t tah = shaped.find(u'\u0637');
    if (tah != std::u16string::npos && tah >= 1) shaped.insert(tah - 1, u"\n");
    std::vector<std::u16string> lines;
    size_t at = 0;
    while (true) {
        const size_t end = shaped.find(u'\n', at);
        lines.push_back(shaped.substr(at, end == std::u16string::npos ? std::u16string::npos : end - at));
        if (end == std::u16string::npos) break;
        at = end + 1;
    }
    std::u16string result;
    // The lines go out last to first, each with its own break: "a\nb" becomes "b\na\n".
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) result += *line + u"\n";
    return TextEncoding::ToUtf8(result);
}

}  // namespace UCM
