#pragma once

#include "platform/di/Args.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

#include <memory>
#include <string>

namespace Meta::Trophies::Configs {
struct TrophiesConfig;
}
namespace Meta::Trophies::Pools {
class TrophyCardPool;
}
namespace Meta::Trophies::View {
class TrophyCard;
}

namespace Meta::Trophies::Factories {

/// The trophy window's cards, rented from their pool and filled from the trophy's level.
class TrophyFactory final : public di::IInitializable {
public:
    static constexpr int PreloadPerFrame = 1;

    using Interfaces = di::Interfaces<di::IInitializable>;
    using Inject = di::Args<std::shared_ptr<Configs::TrophiesConfig>, std::shared_ptr<Pools::TrophyCardPool>>;
    TrophyFactory(std::shared_ptr<Configs::TrophiesConfig> config, std::shared_ptr<Pools::TrophyCardPool> pool);

    /// Warms the pool up to the window's card limit, a card a frame, without waiting.
    void Initialize() override;
    /// A card of the trophy, named "trophy_" and its id; an unknown id gives a card of the
    /// empty level (no icon, no reward text).
    View::TrophyCard* CreateCard(const std::string& trophyId);

private:
    std::shared_ptr<Configs::TrophiesConfig> _config;
    std::shared_ptr<Pools::TrophyCardPool> _pool;
};

}  // namespace Meta::Trophies::Factories
