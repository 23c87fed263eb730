#pragma once

#include "Game/LevelCompletion/LevelResult.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Game/ResultScreen/Configs/ResultScreenData.h"
#include "packages/windows/Common/BaseWindowModel.h"
#include "platform/di/Args.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
struct Sprite;
class Transform;
}  // namespace engine
namespace Game::Items::Configs {
class ItemsDatabase;
struct ResourceConfig;
}  // namespace Game::Items::Configs
namespace Game::Planet::Configs {
class PlanetsDataBase;
}
namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}
namespace Meta::Data::Providers {
class PlayerCurrencyProvider;
}
namespace Meta::Tutorials::Services {
class TutorialService;
}
namespace Game::ResultScreen::Configs {
struct ResultScreenConfig;
}
namespace Game::ResultScreen::Factories {
class ResultScreenResourceViewFactory;
class ResultScreenRewardViewFactory;
}  // namespace Game::ResultScreen::Factories
namespace Game::ResultScreen::View {
class ResultScreenResourceView;
class ResultScreenRewardView;
}  // namespace Game::ResultScreen::View

namespace Game::ResultScreen::Models {

/// What the result screen shows and its rules: the run's totals (the caching buffers),
/// the planet, the way the run ended, and whether Restart is offered.
class ResultScreenWindowModel : public Windows::Common::BaseWindowModel {
public:
    using ResourceBuffer = Resources::Providers::PlayerResourcesProvider::ResourceBuffer;
    using Inject =
        di::Args<std::shared_ptr<Configs::ResultScreenConfig>,
                 std::shared_ptr<Resources::Providers::PlayerResourcesProvider>,
                 std::shared_ptr<Items::Configs::ItemsDatabase>, std::shared_ptr<Planet::Configs::PlanetsDataBase>,
                 std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider>,
                 std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>,
                 std::shared_ptr<Factories::ResultScreenResourceViewFactory>,
                 std::shared_ptr<Factories::ResultScreenRewardViewFactory>,
                 std::shared_ptr<Meta::Tutorials::Services::TutorialService>>;

    ResultScreenWindowModel(std::shared_ptr<const Configs::ResultScreenConfig> config,
                            std::shared_ptr<Resources::Providers::PlayerResourcesProvider> resourcesProvider,
                            std::shared_ptr<const Items::Configs::ItemsDatabase> itemsDatabase,
                            std::shared_ptr<const Planet::Configs::PlanetsDataBase> planetsDataBase,
                            std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> playerCurrencyProvider,
                            std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> userProfile,
                            std::shared_ptr<Factories::ResultScreenResourceViewFactory> resourceViewFactory,
                            std::shared_ptr<Factories::ResultScreenRewardViewFactory> rewardViewFactory,
                            std::shared_ptr<Meta::Tutorials::Services::TutorialService> tutorialService);

    float ResourceMultiplyForRv() const;
    float WaitBeforeClose() const;
    float IncreaseAnimationDuration() const;
    Meta::Data::Providers::PlayerCurrencyProvider& PlayerCurrencyProvider() const { return *_playerCurrencyProvider; }

    /// Fills the result data by result, the first entry of a result counting.
    void Construct();
    void Deconstruct();

    bool IsCoreResource(const std::string& resourceId) const;
    /// Null (logged by the database) for an unknown id.
    std::shared_ptr<const Items::Configs::ResourceConfig> GetItem(const std::string& resourceId) const;
    View::ResultScreenResourceView* GetResourceView(engine::Transform* container) const;
    View::ResultScreenRewardView* GetRewardView(engine::Transform* container) const;
    void RemoveView(View::ResultScreenResourceView* view) const;
    void RemoveView(View::ResultScreenRewardView* view) const;
    /// The run's totals by resource id, in the order they were gathered.
    std::shared_ptr<const ResourceBuffer> GetCachingResourcesFromBuffer() const;
    std::string GetPlanetName() const;
    std::string GetPlanetId() const;
    /// The picture and title of the last run's result; null (logged) when the config
    /// has none for it.
    const Configs::ResultScreenData* GetResultData() const;
    /// False after a core destruction or on a completed planet; otherwise whether the
    /// core gameplay tutorial is completed.
    bool NeedShowRestart(const std::string& planetId) const;
    bool IsPlanetCompleted(const std::string& planetId) const;
    bool IsCoreGameplayTutorialNotCompleted() const;
    std::shared_ptr<engine::Sprite> GetCoinsIcon() const;
    /// The wallet plus the display offset.
    double GetCoinsAmount() const;
    double GetHardAmount() const;

private:
    LevelCompletion::LevelResult LastResult() const;

    std::shared_ptr<const Configs::ResultScreenConfig> _config;
    std::shared_ptr<Resources::Providers::PlayerResourcesProvider> _resourcesProvider;
    std::shared_ptr<const Items::Configs::ItemsDatabase> _itemsDatabase;
    std::shared_ptr<const Planet::Configs::PlanetsDataBase> _planetsDataBase;
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> _playerCurrencyProvider;
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _userProfile;
    std::shared_ptr<Factories::ResultScreenResourceViewFactory> _resourceViewFactory;
    std::shared_ptr<Factories::ResultScreenRewardViewFactory> _rewardViewFactory;
    std::shared_ptr<Meta::Tutorials::Services::TutorialService> _tutorialService;
    std::map<LevelCompletion::LevelResult, Configs::ResultScreenData> _resultIconByType;
};

}  // namespace Game::ResultScreen::Models
