#pragma once

#include "Meta/Offers/OfferId.h"
#include "Meta/Trophies/Configs/TrophiesConfig.h"
#include "packages/windows/Common/BaseWindowModel.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace di {
class SignalBus;
}
namespace Meta::Offers::Services {
class OfferProvider;
}
namespace Meta::Shop::Services {
class TessarkContentProcessor;
}
namespace Meta::Trophies::Services {
class TrophyProvider;
class TrophyService;
}  // namespace Meta::Trophies::Services

namespace Meta::Trophies::Models {

/// The trophy track as the trophy window reads it, the track's events passed on while the
/// window lives, and every pack the player obtains.
class TrophyWindowModel : public Windows::Common::BaseWindowModel {
public:
    using Inject = di::Args<std::shared_ptr<Configs::TrophiesConfig>, std::shared_ptr<Services::TrophyProvider>,
                            std::shared_ptr<Services::TrophyService>, std::shared_ptr<Offers::Services::OfferProvider>,
                            std::shared_ptr<Shop::Services::TessarkContentProcessor>, std::shared_ptr<di::SignalBus>>;

    TrophyWindowModel(std::shared_ptr<Configs::TrophiesConfig> config,
                      std::shared_ptr<Services::TrophyProvider> provider,
                      std::shared_ptr<Services::TrophyService> service,
                      std::shared_ptr<Offers::Services::OfferProvider> offerProvider,
                      std::shared_ptr<Shop::Services::TessarkContentProcessor> packGrant,
                      std::shared_ptr<di::SignalBus> signalBus);

    int32_t TrophyWindowLimit() const { return _config->TrophiesInWindowLimit; }
    /// The experience gathered in the current level.
    int32_t Experience() const;
    const Configs::TrophiesConfig& GetConfig() const { return *_config; }

    const std::vector<std::string>& GetOpened() const;
    const std::vector<std::string>& GetCollected() const;
    bool IsAvailable(const std::string& trophyId) const;
    bool IsNotAvailable(const std::string& trophyId) const;
    bool IsTrophyContainsOffer(const std::string& trophyId) const;
    Offers::OfferId GetTrophyOfferId(const std::string& trophyId) const;
    /// True once that offer has been obtained.
    bool IsOfferObtained(Offers::OfferId offerId) const;

    const Configs::TrophyDescriptor& GetCurrentLevel() const;
    /// The empty descriptor, with the track's warning, at the last level.
    const Configs::TrophyDescriptor& GetNextLevel() const;

    /// How far the current level is done: its experience over its own threshold, the one
    /// the track moves on, within 0 and 1; 0 at the last level, where nothing is added.
    float GetExperienceProgress() const;
    /// The available trophies in the order of opening, those tied to an offer last, at
    /// most TrophyWindowLimit of them.
    std::vector<std::string> GetFiltered() const;

    core::Event<>& OnExperienceUpdate() { return _onExperienceUpdate; }
    core::Event<>& OnLevelUp() { return _onLevelUp; }
    core::Event<std::string>& OnTrophyCollect() { return _onTrophyCollect; }
    /// After each pack granted, an offer's or a shop pack, and again once an offer is booked
    /// as obtained (its pack is granted before that).
    core::Event<>& OnPackObtained() { return _onPackObtained; }

    void Dispose() override;

private:
    std::shared_ptr<Configs::TrophiesConfig> _config;
    std::shared_ptr<Services::TrophyProvider> _provider;
    std::shared_ptr<Services::TrophyService> _service;
    std::shared_ptr<Offers::Services::OfferProvider> _offerProvider;
    std::shared_ptr<Shop::Services::TessarkContentProcessor> _packGrant;
    core::Event<> _onExperienceUpdate;
    core::Event<> _onLevelUp;
    core::Event<std::string> _onTrophyCollect;
    core::Event<> _onPackObtained;
    std::vector<core::Subscription> _subscriptions;
};

}  // namespace Meta::Trophies::Models
