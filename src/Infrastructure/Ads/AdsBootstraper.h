#pragma once

#include "packages/ads/IAdsService.h"
#include "platform/engine/Component.h"

#include <memory>

namespace Infrastructure::Ads {

/// Lives on an object of its own across scenes and stops the ads when it is destroyed,
/// which happens as the application ends.
class AdsBootstraper final : public engine::Component {
public:
    void Construct(std::shared_ptr<::Ads::IAdsService> adsService) { _adsService = std::move(adsService); }
    void OnDestroy() override;

private:
    std::shared_ptr<::Ads::IAdsService> _adsService;
};

}  // namespace Infrastructure::Ads
