/*
 * Supplies the asteroid window's texts from the config and forwards its claims to the asteroid
 * service, which does the paying out.
 */
#include "Meta/Asteroids/Models/AsteroidWindowModel.h"

#include "Utils/AbbreviationUtility.h"
#include "packages/ads/IAdsService.h"

#include <sstream>
#include <stdexcept>

namespace Meta::Asteroids::Models {
namespace {

// Default stream formatting drops trailing zeros: 1.5f gives "x1.5" and 2.f gives "x2".
std::string Times(float multiplier) {
    std::ostringstream text;
    text << "x" << multiplier;
    return text.str();
}

}  // namespace

AsteroidWindowModel::AsteroidWindowModel(std::shared_ptr<Services::AsteroidService> service,
                                         std::shared_ptr<Ads::IAdsService> ads,
                                         std::shared_ptr<Game::Items::Configs::ItemsDatabase> items)
    : _service(std::move(service)), _ads(std::move(ads)), _items(std::move(items)) {
    // Only the service is required. Without ads, a video claim becomes a plain one.
    if (!_service) throw std::invalid_argument("AsteroidWindowModel needs the asteroid service");
}

std::string AsteroidWindowModel::RvMultiplierText() const { return Times(_service->Config().rvMultiplier); }
std::string AsteroidWindowModel::HardMultiplierText() const { return Times(_service->Config().hardMultiplier); }
std::string AsteroidWindowModel::HardCostText() const {
    return Utils::AbbreviationUtility::AbbreviateNumber(_service->Config().hardCostToMultiply.value);
}

void AsteroidWindowModel::ClaimForRv(std::function<void()> onDone) {
    // Captures the service and not the model, so a late video answer can still claim after the
    // model is gone. The claim comes before onDone.
    auto finish = [service = _service, onDone = std::move(onDone)](bool watched) {
        if (watched)
            service->ClaimAsteroidForRv();
        else
            service->ClaimAsteroid();
        if (onDone) onDone();
    };
    // On this path the claim and onDone both run before ClaimForRv returns.
    if (!_ads) {
        finish(false);
        return;
    }
    _ads->ShowRewarded(_service->Config().rvPlacementForClaim, std::move(finish));
}

}  // namespace Meta::Asteroids::Models
