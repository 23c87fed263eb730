#pragma once

#include "packages/windows/Common/BaseWindowModel.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}
namespace GameTime::Services {
class TimeService;
}
namespace Meta::Shop::Configs {
class ShopConfig;
}
namespace Meta::Shop::Data {
class ShopSaveData;
}
namespace Meta::Shop::Services {
class CurrencyPackProvider;
class ShopTimeManager;
}  // namespace Meta::Shop::Services

namespace Meta::Shop::Models {

/// The currency pack cards: the video pack's amount and cooldowns, the catalogue packs' amounts and bonuses.
class CurrencySectionModel final : public Windows::Common::BaseWindowModel {
public:
    using Inject = di::Args<std::shared_ptr<Services::CurrencyPackProvider>,
                            std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>,
                            std::shared_ptr<GameTime::Services::TimeService>, std::shared_ptr<Configs::ShopConfig>,
                            std::shared_ptr<Services::ShopTimeManager>>;
    CurrencySectionModel(std::shared_ptr<Services::CurrencyPackProvider> packs,
                         std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                         std::shared_ptr<GameTime::Services::TimeService> time,
                         std::shared_ptr<const Configs::ShopConfig> config,
                         std::shared_ptr<Services::ShopTimeManager> timeManager);

    bool IsRVCooldownActive(const std::string& id) const;
    float GetRVCooldown(const std::string& id) const;
    /// Starts the id's cooldown now for the configured time.
    void AddRVCooldown(const std::string& id);
    int32_t GetHardCurrencyForRVCount() const;
    int32_t GetCountForPackage(const std::string& packageId) const;
    int32_t GetProfitForPackage(const std::string& packageId) const;

    void Dispose() override;

    core::Event<>& OnShopCooldownOver() { return _onShopCooldownOver; }

private:
    Data::ShopSaveData& ShopData() const;

    std::shared_ptr<Services::CurrencyPackProvider> _packs;
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    std::shared_ptr<GameTime::Services::TimeService> _time;
    std::shared_ptr<const Configs::ShopConfig> _config;
    core::Event<> _onShopCooldownOver;
    core::Subscription _cooldownOver;
};

}  // namespace Meta::Shop::Models
