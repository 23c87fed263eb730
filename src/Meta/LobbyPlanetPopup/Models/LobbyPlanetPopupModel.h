#pragma once

#include "Meta/LobbyPlanetPopup/Data/LobbyPlanetViewWidgetViewData.h"
#include "Meta/LobbyPlanetPopup/Data/PlanetItemsWidgetViewData.h"
#include "Meta/Shuttles/Data/ShuttleSlotViewData.h"
#include "packages/windows/Common/BaseWindowModel.h"
#include "platform/di/Args.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Game::Planet::Configs {
class PlanetsDataBase;
class PlanetConfig;
}  // namespace Game::Planet::Configs
namespace Game::Items::Configs {
class ItemsDatabase;
}
namespace Game::Resources::Providers {
class PlayerResourcesProvider;
}
namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}
namespace Meta::Data::Providers {
class PlayerCurrencyProvider;
}
namespace Meta::IdleResourceMining::Configs {
class IdleResourceMiningDatabase;
class IdlePlanetMiningData;
}  // namespace Meta::IdleResourceMining::Configs
namespace Meta::PlanetDestruction::Configs {
class PlanetDestroyConfig;
struct PlanetDestroyData;
}  // namespace Meta::PlanetDestruction::Configs
namespace Meta::Talents::Services {
class EngineeringTalentsService;
}
namespace Meta::Shuttles::Configs {
class ShuttlesConfig;
}

namespace Meta::LobbyPlanetPopup::Models {

/// The planet the popup shows and the rules for it: its state, prices, resource shares,
/// stepping to the neighbouring planets, and whether and for what it can be destroyed.
class LobbyPlanetPopupModel : public Windows::Common::BaseWindowModel {
public:
    using Inject = di::Args<std::shared_ptr<Game::Planet::Configs::PlanetsDataBase>,
                            std::shared_ptr<IdleResourceMining::Configs::IdleResourceMiningDatabase>,
                            std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>,
                            std::shared_ptr<Game::Items::Configs::ItemsDatabase>,
                            std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider>,
                            std::shared_ptr<PlanetDestruction::Configs::PlanetDestroyConfig>,
                            std::shared_ptr<Talents::Services::EngineeringTalentsService>,
                            std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider>>;
    /// Picks an index below the count, for the split's remainder among equal largest shares.
    using Picker = std::function<size_t(size_t count)>;

    LobbyPlanetPopupModel(std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> planets,
                          std::shared_ptr<IdleResourceMining::Configs::IdleResourceMiningDatabase> mining,
                          std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                          std::shared_ptr<Game::Items::Configs::ItemsDatabase> items,
                          std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> currencies,
                          std::shared_ptr<PlanetDestruction::Configs::PlanetDestroyConfig> destroyConfig,
                          std::shared_ptr<Talents::Services::EngineeringTalentsService> engineering,
                          std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources,
                          std::shared_ptr<Shuttles::Configs::ShuttlesConfig> shuttles = nullptr);
    ~LobbyPlanetPopupModel() override;

    std::string PlanetId;

    bool IsPlanetLocked() const;
    bool IsPlanetCompleted() const;
    double GetCostToOpenPlanet() const;
    double GetHardCostToPlayCompletedPlanet() const;
    /// 0 for a planet without destruction data.
    double GetHardCostToDestroyPlanet() const;
    std::string PlanetName() const;
    std::shared_ptr<engine::Sprite> PlanetIcon() const;
    int32_t PlanetNumber() const;
    bool HasPlanetsToSwitch() const;
    Data::LobbyPlanetViewWidgetViewData GetPlanetViewData() const;

    /// The neighbouring locked, opened or completed planet in database order, wrapping.
    std::string GetNextAvailablePlanet() const;
    std::string GetPreviousAvailablePlanet() const;

    /// The planet's idle-mining shares in whole percent.
    Data::PlanetItemsWidgetViewData GetItemsData() const;
    /// The slot whose shuttle mines the planet, with that shuttle as a slot view shows it;
    /// none while no shuttle mines the planet (or without the shuttles' configuration).
    std::optional<Shuttles::Data::ShuttleSlotViewData> GetShuttlesPreviewData() const;

    /// The engineering talent's unlock of destruction.
    virtual bool IsDestroyButtonVisible() const;
    /// Every resource of the planet is also mined on another owned planet, and the planet
    /// has destruction data (without it there is no price and no core reward).
    bool IsDestroyButtonInteractable() const;
    bool HasPlanetDestroyData() const;
    /// The reward of destroying the planet now; the split's remainder goes to a random one of
    /// the largest shares.
    Data::PlanetItemsWidgetViewData GetDestroyRewardItemsData() const;
    Data::PlanetItemsWidgetViewData GetDestroyRewardItemsData(const Picker& pick) const;
    void AddPlanetDestroyReward(const Data::PlanetItemsWidgetViewData& reward);
    /// What multiplying adds on top of the base reward, items only.
    void AddPlanetMultiplierDestroyReward(const Data::PlanetItemsWidgetViewData& reward);
    float DestroyRewardMultiplier() const;
    const PlanetDestruction::Configs::PlanetDestroyConfig* DestroyConfig() const { return _destroyConfig.get(); }
    std::string GetDestroyRewardHeaderText() const;
    std::string GetDestroiedRewardHeaderText() const;

    /// The planet becomes the one to load; one more game session.
    void SetPlanetIdToLoad();
    bool TryRemoveCoins(double amount);
    bool TryRemoveHard(double amount);
    const IdleResourceMining::Configs::IdlePlanetMiningData* GetPlanetMiningDataFromConfig(
        const std::string& planetId) const;

private:
    std::shared_ptr<const Game::Planet::Configs::PlanetConfig> Config() const;
    const PlanetDestruction::Configs::PlanetDestroyData* DestroyData() const;
    bool IsSwitchable(const std::string& planetId) const;
    std::string Step(int direction) const;
    Data::PlanetItemViewData ItemView(const std::string& itemId) const;

    std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> _planets;
    std::shared_ptr<IdleResourceMining::Configs::IdleResourceMiningDatabase> _mining;
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    std::shared_ptr<Game::Items::Configs::ItemsDatabase> _items;
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> _currencies;
    std::shared_ptr<PlanetDestruction::Configs::PlanetDestroyConfig> _destroyConfig;
    std::shared_ptr<Talents::Services::EngineeringTalentsService> _engineering;
    std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> _resources;
    std::shared_ptr<Shuttles::Configs::ShuttlesConfig> _shuttles;
};

}  // namespace Meta::LobbyPlanetPopup::Models
