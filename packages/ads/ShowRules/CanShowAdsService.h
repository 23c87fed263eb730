#pragma once

#include "packages/ads/ShowRules/ICanShowAdsProvider.h"
#include "packages/ads/ShowRules/ICanShowAdsService.h"
#include "platform/di/All.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

#include <map>
#include <memory>
#include <vector>

namespace Ads::ShowRules {

/// Asks the one provider of the format; a format without one is refused.
class CanShowAdsService final : public ICanShowAdsService {
public:
    using Interfaces = di::Interfaces<ICanShowAdsService>;
    using Inject = di::Args<di::All<ICanShowAdsProvider>>;
    /// Throws std::invalid_argument for two providers of one format.
    explicit CanShowAdsService(std::vector<std::shared_ptr<ICanShowAdsProvider>> providers);

    /// Logs "Can't find provider for ads type: <type>" and answers false without one.
    bool CanShowAds(Enums::AdsType type, const std::string& placement) override;
    void Dispose() override;

private:
    std::map<Enums::AdsType, std::shared_ptr<ICanShowAdsProvider>> _providersMap;
};

}  // namespace Ads::ShowRules
