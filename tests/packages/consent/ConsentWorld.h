#pragma once

#include "packages/consent/GdprWindowTemplate.h"
#include "packages/consent/Steps/AttStep.h"
#include "packages/consent/Steps/CmpStep.h"
#include "packages/consent/Steps/GdprStep.h"
#include "packages/consent/Steps/InitStep.h"
#include "packages/consent/Steps/PrewarmedAttStep.h"
#include "packages/consent/Steps/SettingsCmpStep.h"
#include "packages/consent/UserConsentManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefs.h"
#include "platform/sdk/Consent/StandInConsentPlatform.h"
#include "platform/sdk/Device/DeviceInfo.h"
#include "platform/ui/Button.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/TempDir.h"

#include <memory>
#include <string>

namespace Tests {

inline UCM::UserConsentLanguage Language(const std::string& iso, const std::string& header = "Header") {
    return {iso, "Made by <companyname>.", "Accept", header, "Terms", "Privacy"};
}

/// A consent manager over the stand-in platform, a preference store of its own and the
/// package's window, with the steps the game ships.
struct ConsentWorld {
    FrameLoop loop;
    TempDir dir;
    // Its path comes from dir, so dir has to be declared first.
    engine::Prefs prefs{(dir.Path() / "prefs.json").string()};
    std::shared_ptr<sdk::StandInConsentPlatform> platform = std::make_shared<sdk::StandInConsentPlatform>();
    std::shared_ptr<UCM::UserConsentSettings> settings = DefaultSettings();
    std::shared_ptr<UCM::UserConsentLocalization> localization = EnglishOnly();
    std::unique_ptr<UCM::UserConsentManager> manager;
    // Counts calls of the completion callback, so that a test can tell a flow that never finished
    // from one that finished twice.
    int finished = 0;

    ConsentWorld() {
        sdk::DeviceInfo::SetLocale("en", "US");
        // A static flag, which would otherwise carry over from an earlier test in the same
        // process.
        UCM::Steps::SettingsCmpStep::isShowing = false;
    }
    ~ConsentWorld() {
        // The manager goes first, while the device information and the preferences it was given by
        // raw pointer are still in place.
        manager.reset();
        sdk::DeviceInfo::Reset();
    }

    static std::shared_ptr<UCM::UserConsentSettings> DefaultSettings() {
        auto settings = std::make_shared<UCM::UserConsentSettings>();
        settings->cmpRulesetId = "ruleset";
        settings->termsLink = "https://example.test/terms";
        settings->privacyLink = "https://example.test/privacy";
        settings->companyName = "Ostrel Games";
        settings->popupTemplate = &UCM::GdprWindowTemplate::Create;
        settings->initStep = std::make_shared<UCM::Steps::InitStep>();
        settings->prewarmedAttUcmStep = std::make_shared<UCM::Steps::PrewarmedAttStep>();
        settings->settingsCmpStep = std::make_shared<UCM::Steps::SettingsCmpStep>();
        settings->steps = {std::make_shared<UCM::Steps::GdprStep>(), std::make_shared<UCM::Steps::CmpStep>(),
                           std::make_shared<UCM::Steps::AttStep>()};
        return settings;
    }
    static std::shared_ptr<UCM::UserConsentLocalization> EnglishOnly() {
        auto localization = std::make_shared<UCM::UserConsentLocalization>();
        localization->localizations = {Language("en-US")};
        // Called by hand, and only after the list has been filled.
        localization->OnEnable();
        return localization;
    }

    UCM::UserConsentManager& Manager() {
        if (!manager) manager = std::make_unique<UCM::UserConsentManager>(settings, localization, platform, &prefs);
        return *manager;
    }
    void Start() {
        // The callback captures this world, which therefore has to outlive the flow.
        Manager().StartFlow([this] { ++finished; });
    }
    static engine::ui::Button* AcceptButton() {
        engine::GameObject* go = engine::GameObject::Find(UCM::GdprWindowTemplate::AcceptButtonName);
        // Null while no such button exists, so callers test the pointer or first make sure that
        // the window is shown.
        return go ? go->GetComponent<engine::ui::Button>() : nullptr;
    }
    static bool WindowShown() { return engine::GameObject::Find("GDPRWindow") != nullptr; }
};

}  // namespace Tests
