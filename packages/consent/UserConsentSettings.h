#pragma once

#include "packages/consent/Steps/BaseStep.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace UCM {

namespace Steps {
class InitStep;
class PrewarmedAttStep;
class SettingsCmpStep;
}  // namespace Steps

/// The consent manager's settings: the platform's ruleset, the window's links, company
/// and logos, and the steps of the flow.
class UserConsentSettings {
public:
    static constexpr const char* GdprSettingsFileName = "UserConsentSettings";
    static constexpr const char* GdprSettingsDefaultsFileName = "UserConsentDefaultSettings";

    /// Builds the consent window; its root carries a GDPRWindowController.
    using PopupTemplate = std::function<engine::GameObject*()>;

    std::string cmpRulesetId;
    std::string termsLink;
    std::string privacyLink;
    std::string termsLinkIos;
    std::string privacyLinkIos;
    std::string companyName;
    /// Sprite names; the second may be empty.
    std::string companyLogo;
    std::string secondLogo;
    PopupTemplate popupTemplate;
    std::shared_ptr<Steps::InitStep> initStep;
    std::shared_ptr<Steps::PrewarmedAttStep> prewarmedAttUcmStep;
    std::shared_ptr<Steps::SettingsCmpStep> settingsCmpStep;
    std::vector<std::shared_ptr<Steps::BaseStep>> steps;
    /// Development builds turn the platform's debug mode on.
    bool developmentBuild = false;

    /// Reads "configs/consent/UserConsentSettings.json": the steps are listed by type
    /// name ("GdprStep", "CmpStep", "AttStep", "PrewarmedAttStep"); the window is the
    /// package's own.
    static UserConsentSettings Load(const std::string& path = "configs/consent/UserConsentSettings.json");
    /// The step of a type name; null for an unknown one.
    static std::shared_ptr<Steps::BaseStep> MakeStep(const std::string& typeName);

    const std::string& CmpRulesetId() const { return cmpRulesetId; }
    const std::string& TermsLink() const { return termsLink; }
    const std::string& PrivacyLink() const { return privacyLink; }
    void SetTermsLink(std::string link) { termsLink = std::move(link); }
    void SetPrivacyLink(std::string link) { privacyLink = std::move(link); }
    const std::string& CompanyName() const { return companyName; }
    const std::string& CompanyLogo() const { return companyLogo; }
    const std::string& SecondLogo() const { return secondLogo; }
    const PopupTemplate& GetPopupTemplate() const { return popupTemplate; }
    const std::shared_ptr<Steps::InitStep>& InitUcmStep() const { return initStep; }
    const std::shared_ptr<Steps::PrewarmedAttStep>& PrewarmedAttUcmStep() const { return prewarmedAttUcmStep; }
    const std::shared_ptr<Steps::SettingsCmpStep>& SettingsCmpStep() const { return settingsCmpStep; }
    const std::vector<std::shared_ptr<Steps::BaseStep>>& Steps() const { return steps; }
    bool DevelopmentBuild() const { return developmentBuild; }
};

}  // namespace UCM
