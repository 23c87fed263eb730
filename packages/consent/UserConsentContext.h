/*
 * Holds the consent state that the manager shares with its steps: the flow passes this object to
 * IsStepReadyToDo and DoStep, and the manager's own checks read it afterwards. The CMP results and
 * the shown-this-time flags live in memory only, so they start afresh with each object.
 */
#pragma once

#include "platform/sdk/Consent/ConsentTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Prefs;
}

namespace sdk {
class IConsentPlatform;
}

namespace UCM {

/// What one application start knows about consent, and the answers stored for good.
class UserConsentContext {
public:
    // A renamed key would no longer find an answer stored under the old name.
    static constexpr const char* PlayerPrefsConsentKey = "cons";
    static constexpr const char* PlayerPrefsAttKey = "consatt";
    static constexpr const char* PlayerPrefsCmpKey = "conscmp";
    static constexpr const char* PlayerPrefsUcmVersion = "consver";

    /// `prefs` is the application's store (`engine::Prefs::Current()` when null).
    UserConsentContext(std::string version, sdk::IConsentPlatform& platform, engine::Prefs* prefs = nullptr);

    std::vector<sdk::ServiceConsent> CmpConsents;
    // While this is empty, the manager counts the CMP as not ready and offers no button for it.
    std::optional<sdk::ConsentReadyStatus> CmpReadyStatus;
    bool CmpInitializationError = false;

    sdk::IConsentPlatform& Platform() const { return _platform; }
    const std::string& Version() const { return _version; }

    bool GdprConsent() const;
    bool GdprEverAnswered() const;
    bool AttEverAnswered() const;
    bool CmpEverShown() const;
    void SetGdprConsent();
    void RemoveGdprConsent();
    void SetAttAnswered();
    void SetCmpAnswered();
    void ResetCmpAnswered();
    void SaveVersionOfUcmAsCurrent();

    bool IsAttShownThisTime() const { return _isAttShownThisTime; }
    bool IsGdprShownThisTime() const { return _isGdprShownThisTime; }
    bool IsCmpShownThisTime() const { return _isCmpShownThisTime; }
    void SetAttShownThisTime() { _isAttShownThisTime = true; }
    void SetGdprShownThisTime() { _isGdprShownThisTime = true; }
    void SetCmpShownThisTime() { _isCmpShownThisTime = true; }

private:
    engine::Prefs& Prefs() const;
    void Write(const char* key, int value);
    void Delete(const char* key);

    std::string _version;
    // Not owned: the platform must outlive this object, which the manager ensures by declaring its
    // own pointer before the context.
    sdk::IConsentPlatform& _platform;
    engine::Prefs* _prefs;
    // These flags only go from false to true; nothing here resets them.
    bool _isAttShownThisTime = false;
    bool _isGdprShownThisTime = false;
    bool _isCmpShownThisTime = false;
};

}  // namespace UCM
