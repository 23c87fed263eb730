/*
 * Builds the consent settings from a JSON asset. Load copies the plain texts, sets the window
 * template and the fixed steps itself, and turns each listed type name into a step through
 * MakeStep.
 */
#include "packages/consent/UserConsentSettings.h"

#include "packages/consent/GdprWindowTemplate.h"
#include "packages/consent/Steps/AttStep.h"
#include "packages/consent/Steps/CmpStep.h"
#include "packages/consent/Steps/GdprStep.h"
#include "packages/consent/Steps/InitStep.h"
#include "packages/consent/Steps/PrewarmedAttStep.h"
#include "packages/consent/Steps/SettingsCmpStep.h"
#include "platform/engine/DataAsset.h"

namespace UCM {

// Names must match exactly, case included, and each call makes a new object.
std::shared_ptr<Steps::BaseStep> UserConsentSettings::MakeStep(const std::string& typeName) {
    if (typeName == "GdprStep") return std::make_shared<Steps::GdprStep>();
    if (typeName == "CmpStep") return std::make_shared<Steps::CmpStep>();
    if (typeName == "AttStep") return std::make_shared<Steps::AttStep>();
    if (typeName == "PrewarmedAttStep") return std::make_shared<Steps::PrewarmedAttStep>();
    if (typeName == "InitStep") return std::make_shared<Steps::InitStep>();
    if (typeName == "SettingsCmpStep") return std::make_shared<Steps::SettingsCmpStep>();
    return nullptr;
}

UserConsentSettings UserConsentSettings::Load(const std::string& path) {
    const auto asset = engine::DataAsset::Read(path);
    const auto root = asset.Root();
    UserConsentSettings settings;
    // A text missing from the asset becomes empty instead of stopping the load.
    settings.cmpRulesetId = root.String("cmpRulesetId", "");
    settings.termsLink = root.String("termsLink", "");
    settings.privacyLink = root.String("privacyLink", "");
    settings.termsLinkIos = root.String("termsLinkIos", "");
    settings.privacyLinkIos = root.String("privacyLinkIos", "");
    settings.companyName = root.String("companyName", "");
    settings.companyLogo = root.String("companyLogo", "");
    settings.secondLogo = root.String("secondLogo", "");
    settings.popupTemplate = &GdprWindowTemplate::Create;
    // These three do not come from the asset's list. A "PrewarmedAttStep" listed there is a
    // second, separate object.
    settings.initStep = std::make_shared<Steps::InitStep>();
    settings.prewarmedAttUcmStep = std::make_shared<Steps::PrewarmedAttStep>();
    settings.settingsCmpStep = std::make_shared<Steps::SettingsCmpStep>();
    // The order in the asset is the order in which the flow runs the steps.
    for (const auto& node : root["steps"].Items()) {
        auto step = MakeStep(node.String());
        // The flow calls every entry without a null check, so an unknown name is reported here.
        if (!step) node.Fail("unknown consent step");
        settings.steps.push_back(std::move(step));
    }
    return settings;
}

}  // namespace UCM
