/*
 * Keeps the player's consent answers in the preference store, next to the platform reference the
 * steps share. The getters here read the store on each call instead of caching, and whether a
 * question was answered depends on the key being present, not on its value.
 */
#include "packages/consent/UserConsentContext.h"

#include "packages/consent/UserConsentManager.h"
#include "platform/engine/Prefs.h"

#include <stdexcept>

namespace UCM {

UserConsentContext::UserConsentContext(std::string version, sdk::IConsentPlatform& platform, engine::Prefs* prefs)
    : _version(std::move(version)), _platform(platform), _prefs(prefs) {}

engine::Prefs& UserConsentContext::Prefs() const {
    // A store passed to the constructor wins; otherwise the current one is looked up on each call,
    // so it need not exist at construction.
    engine::Prefs* prefs = _prefs ? _prefs : engine::Prefs::Current();
    if (!prefs) throw std::logic_error("[Ostrel User Consent Manager] No preference store");
    return *prefs;
}

// Every answer is saved at once: a crash right after the window must not ask again.
void UserConsentContext::Write(const char* key, int value) {
    Prefs().SetInt(key, value);
    Prefs().Save();
}

void UserConsentContext::Delete(const char* key) {
    Prefs().DeleteKey(key);
    Prefs().Save();
}

// A missing key reads as 0, that is, no consent.
bool UserConsentContext::GdprConsent() const { return Prefs().GetInt(PlayerPrefsConsentKey, 0) > 0; }
bool UserConsentContext::GdprEverAnswered() const { return Prefs().HasKey(PlayerPrefsConsentKey); }
bool UserConsentContext::AttEverAnswered() const { return Prefs().HasKey(PlayerPrefsAttKey); }
bool UserConsentContext::CmpEverShown() const { return Prefs().HasKey(PlayerPrefsCmpKey); }
void UserConsentContext::SetGdprConsent() { Write(PlayerPrefsConsentKey, 1); }
// Deleting the key also makes GdprEverAnswered false, so GdprStep no longer skips its window.
void UserConsentContext::RemoveGdprConsent() { Delete(PlayerPrefsConsentKey); }
void UserConsentContext::SetAttAnswered() { Write(PlayerPrefsAttKey, 1); }
void UserConsentContext::SetCmpAnswered() { Write(PlayerPrefsCmpKey, 1); }
void UserConsentContext::ResetCmpAnswered() { Delete(PlayerPrefsCmpKey); }

void UserConsentContext::SaveVersionOfUcmAsCurrent() {
    Prefs().SetString(PlayerPrefsUcmVersion, _version);
    Prefs().Save();
    UserConsentManager::Log("Save current version of UCM: " + _version + "!");
}

}  // namespace UCM
