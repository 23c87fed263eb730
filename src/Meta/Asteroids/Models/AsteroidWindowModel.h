#pragma once

#include "Meta/Asteroids/Services/AsteroidService.h"

#include <functional>
#include <memory>
#include <string>

namespace Ads {
class IAdsService;
}

namespace Meta::Asteroids::Models {

/// The asteroid window's rules: what it shows and the three ways to claim.
class AsteroidWindowModel final {
public:
    AsteroidWindowModel(std::shared_ptr<Services::AsteroidService> service, std::shared_ptr<Ads::IAdsService> ads);

    const Services::AsteroidService::Load& Resources() const { return _service->Resources(); }
    /// "x1.5", "x2".
    std::string RvMultiplierText() const;
    std::string HardMultiplierText() const;
    /// The abbreviated price.
    std::string HardCostText() const;

    /// The window closes after it.
    void Claim() { _service->ClaimAsteroid(); }
    /// Watched: the multiplied claim; not watched: the plain claim. `onDone` runs after
    /// either, when the video's result arrives.
    void ClaimForRv(std::function<void()> onDone);
    /// False (nothing claimed, the window stays) when the player cannot afford it.
    bool ClaimForHard() { return _service->TryClaimAsteroidForHard(); }

private:
    std::shared_ptr<Services::AsteroidService> _service;
    std::shared_ptr<Ads::IAdsService> _ads;
};

}  // namespace Meta::Asteroids::Models
