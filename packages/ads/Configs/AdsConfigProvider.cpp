#include "packages/ads/Configs/AdsConfigProvider.h"

#include "platform/core/BuildInfo.h"
#include "platform/core/Log.h"

#include <stdexcept>
#include <utility>

namespace Ads::Configs {

AdsConfigProvider::AdsConfigProvider(std::shared_ptr<AdsModuleConfig> config) : _config(std::move(config)) {
    if (!_config) throw std::invalid_argument("AdsConfigProvider needs the ads config");
    _testMode = _config->testMode && core::BuildInfo::IsDevelopmentBuild();
    // A shipped build must never hand out rewards without a video.
    if (_config->testMode && !_testMode)
        core::Log(core::LogLevel::Warning, "ads", "Test mode is for development builds only; ignored");
}

}  // namespace Ads::Configs
