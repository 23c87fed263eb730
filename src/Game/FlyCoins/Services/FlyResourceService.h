#pragma once

#include "Game/FlyCoins/Data/FlyResourceType.h"
#include "platform/di/Args.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector2.h"
#include "platform/tasks/CancellationSource.h"
#include "platform/tasks/Task.h"

#include <memory>
#include <optional>

namespace engine {
struct Sprite;
class Transform;
}  // namespace engine
namespace Meta::Data::Providers {
class PlayerCurrencyProvider;
}
namespace Game::FlyCoins::Configs {
struct FlyResourceConfig;
}
namespace Game::FlyCoins::Factories {
class FlyResourceFactory;
}
namespace Game::FlyCoins::Providers {
class CurrenciesTransformProvider;
}
namespace Game::FlyCoins::View {
class FlyResourceView;
}

namespace Game::FlyCoins::Services {

/// Volleys of currency icons that jump out of where they were earned and fly one by
/// one into the screen's counter. The wallet already holds the amount: the caller lowers
/// the display offset by it first (RemoveFakeCoins), and each landing icon raises the
/// offset by its share, so the counter climbs icon by icon. Every volley flies exactly
/// prefabsCount icons whose shares add up to the count.
///
/// Volleys still flying when the service is disposed (the scene ends) stop where they
/// are, and their shares not yet landed go back to the offsets at once, so the next
/// screen's counters show the whole balance. A volley whose target was never set (or is
/// gone) fails when it reads it, and the shares it had not launched go back at once.
class FlyResourceService final : public di::IInitializable, public di::IDisposable {
public:
    using Interfaces = di::Interfaces<di::IInitializable, di::IDisposable>;
    using Inject = di::Args<std::shared_ptr<Factories::FlyResourceFactory>, std::shared_ptr<Configs::FlyResourceConfig>,
                            std::shared_ptr<Providers::CurrenciesTransformProvider>,
                            std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider>>;
    FlyResourceService(std::shared_ptr<Factories::FlyResourceFactory> factory,
                       std::shared_ptr<const Configs::FlyResourceConfig> config,
                       std::shared_ptr<Providers::CurrenciesTransformProvider> currenciesTransformProvider,
                       std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> playerCurrencyProvider);

    void Initialize() override;
    /// Restores what running volleys had not landed yet, then cancels them.
    void Dispose() override;

    /// Coins to the soft target; with the flag set, landings raise the coin offset.
    void GenerateCoins(double count, engine::Vector2 start, bool updateFakeCoins);
    void GenerateHard(double count, engine::Vector2 start, bool updateFakeHard);
    /// Resource icons to the resources target; no offset is touched.
    void GenerateBase(double count, engine::Vector2 start, std::shared_ptr<engine::Sprite> icon);

    void RemoveFakeCoins(double count);
    void RemoveFakeHard(double count);

    /// The shares of running flagged volleys that have not landed yet.
    double PendingShares(Data::FlyResourceType type) const;

    struct Shares {
        double share = 0;
        double remainder = 0;
    };
    /// floor(count / icons) per icon, and count modulo icons added to the last one.
    static Shares SplitShares(double count, int icons);

private:
    void Generate(double count, engine::Vector2 start, engine::Transform* target, std::shared_ptr<engine::Sprite> icon,
                  Data::FlyResourceType type, bool updateFake);
    tasks::Task<void> Execute(double count, engine::Vector2 start, engine::Handle<engine::Transform> target,
                              bool targetSet, std::shared_ptr<engine::Sprite> icon, Data::FlyResourceType type,
                              bool updateFake);
    tasks::Task<void> MoveToTarget(engine::Handle<View::FlyResourceView> view, engine::Vector2 start,
                                   engine::Vector2 end, double reward, Data::FlyResourceType type, bool updateFake);
    void Land(double reward, Data::FlyResourceType type, bool updateFake);
    double& Pending(Data::FlyResourceType type);

    std::shared_ptr<Factories::FlyResourceFactory> _factory;
    std::shared_ptr<const Configs::FlyResourceConfig> _config;
    std::shared_ptr<Providers::CurrenciesTransformProvider> _currenciesTransformProvider;
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> _playerCurrencyProvider;
    std::optional<tasks::CancellationSource> _cts;
    double _pendingSoft = 0;
    double _pendingHard = 0;
    double _pendingBase = 0;
};

}  // namespace Game::FlyCoins::Services
