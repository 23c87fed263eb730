/*
 * Builds a config from the data asset at the given path, replacing both defaults of true with the
 * values stored there.
 */
#include "packages/consent/Gdpr/GdprModuleConfig.h"

#include "platform/engine/DataAsset.h"

namespace UCM::Gdpr {

GdprModuleConfig GdprModuleConfig::Load(const std::string& path) {
    const auto asset = engine::DataAsset::Read(path);
    GdprModuleConfig config;
    config.gdprAndroidEnabled = asset["gdprAndroidEnabled"].Bool();
    config.gdprIosEnabled = asset["gdprIosEnabled"].Bool();
    return config;
}

}  // namespace UCM::Gdpr
