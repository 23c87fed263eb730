/*
 * Builds a map from ad format to show rule and answers each question by looking up the format and
 * asking its rule.
 */
#include "packages/ads/ShowRules/CanShowAdsService.h"

#include "platform/core/Log.h"

#include <stdexcept>
#include <string>

namespace Ads::ShowRules {

CanShowAdsService::CanShowAdsService(std::vector<std::shared_ptr<ICanShowAdsProvider>> providers) {
    for (auto& provider : providers) {
        if (!provider) throw std::invalid_argument("CanShowAdsService got a null provider");
        // Read before the pointer is moved into the map, and needed again for the error text when
        // the format is already taken.
        const auto type = provider->AdsType();
        if (!_providersMap.emplace(type, std::move(provider)).second)
            throw std::invalid_argument(std::string("An item with the same key has already been added. Key: ") +
                                        Enums::ToString(type));
    }
}

bool CanShowAdsService::CanShowAds(Enums::AdsType type, const std::string& placement) {
    const auto it = _providersMap.find(type);
    if (it == _providersMap.end()) {
        core::Log(core::LogLevel::Error, "ads",
                  std::string("Can't find provider for ads type: ") + Enums::ToString(type));
        return false;
    }
    return it->second->CanShow(placement);
}

void CanShowAdsService::Dispose() {
    for (auto& [type, provider] : _providersMap) provider->Dispose();
    // After this each format counts as having no provider, so CanShowAds logs an error and answers
    // false.
    _providersMap.clear();
}

}  // namespace Ads::ShowRules
