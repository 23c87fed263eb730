#pragma once

#include "Meta/Ranks/Configs/RankDatabase.h"
#include "Meta/Ranks/RankId.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

#include <memory>

namespace Meta::Trophies::Services {
class TrophyService;
}

namespace Meta::Ranks::Services {

/// The player's rank, which follows the trophy level, and each rank's title and icon.
class RankService {
public:
    using Interfaces = di::Interfaces<>;
    using Inject = di::Args<std::shared_ptr<Trophies::Services::TrophyService>, std::shared_ptr<Configs::RankDatabase>>;

    RankService(std::shared_ptr<Trophies::Services::TrophyService> trophies,
                std::shared_ptr<const Configs::RankDatabase> database);

    /// The rank of the trophy level the player stands in.
    RankId GetRank() const;
    /// The first entry of the rank; throws std::runtime_error, naming the rank, when the
    /// database has none.
    const Configs::RankDescriptor& GetDescriptor(RankId id) const;

private:
    std::shared_ptr<Trophies::Services::TrophyService> _trophies;
    std::shared_ptr<const Configs::RankDatabase> _database;
};

}  // namespace Meta::Ranks::Services
