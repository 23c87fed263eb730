#pragma once

#include "Meta/Asteroids/Services/AsteroidService.h"
#include "packages/windows/Common/BaseWindowModel.h"
#include "platform/di/Args.h"

#include <functional>
#include <memory>
#include <string>

namespace Ads {
class IAdsService;
}
namespace Game::Items::Configs {
class ItemsDatabase;
}

namespace Meta::Asteroids::Models {

/// The asteroid window's rules: what it shows and the three ways to claim.
class AsteroidWindowModel final : public Windows::Common::BaseWindowModel {
public:
    using Inject = di::Args<std::shared_ptr<Services::AsteroidService>, std::shared_ptr<Ads::IAdsService>,
                            std::shared_ptr<Game::Items::Configs::ItemsDatabase>>;
    AsteroidWindowModel(std::shared_ptr<Services::AsteroidService> service, std::shared_ptr<Ads::IAdsService> ads,
                        std::shared_ptr<Game::Items::Configs::ItemsDatabase> items = nullptr);

    const Services::AsteroidService::Load& Resources() const { return _service->Resources(); }
    const std::shared_ptr<Game::Items::Configs::ItemsDatabase>& Items() const { return _items; }
    /// "x1.5", "x2".
    std::string RvMultiplierText() const;
    std::string HardMultiplierText() const;
    /// The abbreviated price.
    std::string HardCostText() const;

    void Claim() { _service->ClaimAsteroid(); }
    /// Watched: the multiplied claim; not watched: the plain claim. `onDone` runs after
    /// either, when the video's result arrives.
    void ClaimForRv(std::function<void()> onDone);
    /// Paid: the multiplied claim; refused (too little hard currency): the plain claim.
    void ClaimForHard() {
        if (!_service->TryClaimAsteroidForHard()) _service->ClaimAsteroid();
    }

private:
    std::shared_ptr<Services::AsteroidService> _service;
    std::shared_ptr<Ads::IAdsService> _ads;
    std::shared_ptr<Game::Items::Configs::ItemsDatabase> _items;
};

}  // namespace Meta::Asteroids::Models
