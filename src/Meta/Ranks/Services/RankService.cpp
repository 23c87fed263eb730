/*
 * Answers which rank the player holds and how that rank is shown. GetRank takes the id from the
 * trophy track, and GetDescriptor finds its entry in the rank database.
 */
#include "Meta/Ranks/Services/RankService.h"

#include "GameLogs/GameDebug.h"
#include "Meta/Ranks/Logs/RankLog.h"
#include "Meta/Trophies/Services/TrophyService.h"
#include "Utils/ValueText.h"

#include <stdexcept>
#include <utility>

namespace Meta::Ranks::Services {

RankService::RankService(std::shared_ptr<Trophies::Services::TrophyService> trophies,
                         std::shared_ptr<const Configs::RankDatabase> database)
    : _trophies(std::move(trophies)), _database(std::move(database)) {
    if (!_trophies || !_database) throw std::invalid_argument("RankService needs the trophy track and the ranks");
}

// Nothing is cached, so each call reflects the trophy service's current level.
RankId RankService::GetRank() const { return _trophies->GetCurrentLevel().Rank; }

// The returned reference points into the database's vector, so adding ranks to it can invalidate
// the reference.
const Configs::RankDescriptor& RankService::GetDescriptor(RankId id) const {
    for (const auto& rank : _database->Ranks)
        if (rank.Id == id) return rank;
    throw GameLogs::GameDebug::ThrowException<Logs::RankLog>("В RankDatabase нет звания для айди: " +
                                                             Utils::ValueText::Of(id));
}

}  // namespace Meta::Ranks::Services
