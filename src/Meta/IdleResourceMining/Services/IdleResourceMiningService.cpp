/*
 * Turns the time since each planet's last update into whole trips and credits what they bring.
 * Tick reads the clock and passes every planet with a shuttle slot to AccruePlanet, which lets
 * AdvanceTrip count the trips and AddTripsResources pay for them. Progress lives in the profile's
 * records, not in this service, so the same step covers one frame or a long absence. TryStart and
 * TryStop change those records, and subscribers may do so even during a Tick.
 */
#include "Meta/IdleResourceMining/Services/IdleResourceMiningService.h"

#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "GameLogs/GameDebug.h"
#include "GameTime/Services/TimeService.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/IdleResourceMining/Configs/IdleResourceMiningDatabase.h"
#include "Meta/IdleResourceMining/Data/PlanetIdleResourceMiningSaveData.h"
#include "Meta/IdleResourceMining/Extensions/IdleResourceMiningExtensions.h"
#include "Meta/IdleResourceMining/Logs/IdleResourceMiningLogData.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "Meta/Shuttles/Configs/ShuttlesConfig.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Meta::IdleResourceMining::Services {

IdleResourceMiningService::IdleResourceMiningService(
    std::shared_ptr<Configs::IdleResourceMiningDatabase> database,
    std::shared_ptr<GameTime::Services::TimeService> time,
    std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources,
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
    std::shared_ptr<Shuttles::Configs::ShuttlesConfig> shuttlesConfig,
    std::shared_ptr<Quests::Services::QuestsWrapper> quests)
    : _database(std::move(database)), _time(std::move(time)), _resources(std::move(resources)),
      _profile(std::move(profile)), _shuttlesConfig(std::move(shuttlesConfig)), _quests(std::move(quests)) {
    if (!_database || !_time || !_resources || !_profile || !_shuttlesConfig || !_quests)
        throw std::invalid_argument("IdleResourceMiningService is missing a dependency");
    // Captures its own shared pointer to the time service rather than this, so a copy of the clock
    // does not depend on this object.
    _clock = [time = _time] { return time->GetUtcNowTimeInSeconds(); };
}

void IdleResourceMiningService::SetClock(Clock clock) {
    // An empty function is ignored, because Tick and TryStart call the clock without a check.
    if (clock) _clock = std::move(clock);
}

bool IdleResourceMiningService::TryStart(const std::string& planetId, const std::string& slotId) {
    std::optional<std::string> oldSlot;
    // Any earlier binding is cleared first. Its slot id is not needed here, and it does not matter
    // whether there was one.
    TryStop(planetId, oldSlot);
    // A new record stamped with the current time, so time before the start earns nothing.
    _profile->GetPlanetMiningData(planetId)->SetStartMiningProgressData(
        std::make_shared<Data::MiningProgressSaveData>(slotId, _clock()));
    _quests->CheckProgress(Quests::QuestType::StartIdleResourceMining, 1.f, planetId);
    return true;
}

bool IdleResourceMiningService::TryStop(const std::string& planetId, std::optional<std::string>& removedSlotId) {
    // Cleared before the early return, so a caller who gets false is not left with a slot id from
    // an earlier call.
    removedSlotId.reset();
    auto planet = _profile->GetPlanetMiningData(planetId);
    if (!planet->HasShuttleSlot()) return false;
    std::string slotId;
    planet->ResetShuttleSlotId(slotId);
    removedSlotId = std::move(slotId);
    return true;
}

double IdleResourceMiningService::AdvanceTrip(Data::MiningProgressSaveData& progress, double now, double miningDuration,
                                              double cap) {
    // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when
    // its bounds are reversed.
    const double elapsed = std::clamp(now - progress.LastProgressUpdateTimeInSeconds(), 0.0, std::max(0.0, cap));
    // The duration must be above 0, which AccruePlanet ensures. With 250 seconds elapsed, a
    // duration of 100 and 0.25 stored, trips is 2.75: 2 are returned and 0.75 is kept for the next
    // step.
    const double trips = elapsed / miningDuration + static_cast<double>(progress.LastFlightProgress());
    const double done = std::trunc(trips);
    const auto rest = static_cast<float>(trips - done);
    // The update gets now even when the gap was capped or negative, so the time beyond the cap is
    // given up, not paid later. Narrowing to float can round a rest just below 1 up to 1, which
    // the next step then counts as a trip.
    progress.UpdateProgress(now, std::clamp(rest, 0.f, 1.f));
    return done;
}

void IdleResourceMiningService::Tick() {
    const double now = _clock();
    // A copy: listeners of the added resources may start or stop planets meanwhile.
    const std::vector<std::shared_ptr<Data::PlanetIdleResourceMiningSaveData>> planets = _profile->PlanetMiningDatas();
    // The slot is tested when the planet's turn comes, so one that a listener stopped earlier in
    // this Tick is skipped.
    for (const auto& planet : planets)
        if (planet && planet->HasShuttleSlot()) AccruePlanet(*planet, now);
}

void IdleResourceMiningService::AccruePlanet(Data::PlanetIdleResourceMiningSaveData& planet, double now) {
    const auto* data = _database->GetPlanetData(planet.PlanetId());
    // Without data there is no trip length: the planet waits, its trip untouched.
    if (!data || !(data->miningDuration > 0)) return;
    // Held: a listener may stop the planet and drop the record while it is credited.
    const auto progress = planet.MiningProgressData();
    const double done = AdvanceTrip(*progress, now, data->miningDuration, _database->SecondsOfWorkOutOfGame());
    // Progress is already stored at this point, so a listener that looks at the planet sees these
    // trips as spent.
    if (done > 0) AddTripsResources(planet, *data, done);
}

// Follows slot, shuttle id, shuttle and star count to the multiplier row. A break in the chain
// gives nullopt, which the caller can tell apart from a real multiplier of 0.
std::optional<float> IdleResourceMiningService::ShuttleMultiplier(const std::string& slotId) const {
    const auto slot = _profile->GetShuttleSlot(slotId);
    if (!slot) return std::nullopt;
    if (!slot->HasShuttleId()) {
        GameLogs::GameDebug::LogError<Logs::IdleResourceMiningLogData>("Shuttle slot " + slotId +
                                                                       " mines a planet without a shuttle");
        return std::nullopt;
    }
    const auto shuttle = _profile->GetShuttle(*slot->ShuttleId());
    if (!shuttle) return std::nullopt;
    const auto* info = _shuttlesConfig->GetShuttleInfoToStars(shuttle->StarsCount());
    if (!info) return std::nullopt;
    return info->Multiplier;
}

void IdleResourceMiningService::AddTripsResources(const Data::PlanetIdleResourceMiningSaveData& planet,
                                                  const Configs::IdlePlanetMiningData& data, double trips) {
    double nextLevelCost = 0;
    // The next level's cost comes with the call but plays no part in the credit.
    const auto level = data.GetLevelInfo(planet.MiningLevel(), nextLevelCost);
    const auto multiplier = ShuttleMultiplier(planet.MiningProgressData()->ShuttleSlotId());
    // A broken binding credits nothing; the trips are spent so the error is not repeated every frame.
    if (!multiplier) return;
    // Rounded up once for the whole batch: 5 per trip, 2 trips and a multiplier of 1.25 give 12.5,
    // so 13, while two single trips would give 7 each.
    const double amount = std::ceil(level.resourcesPerTime * trips * static_cast<double>(*multiplier));
    // Copied before the loop, so nothing a listener does to the planet changes the id in later
    // events.
    const std::string planetId = planet.PlanetId();
    for (const auto& [itemId, count] : Extensions::IdleResourceMiningExtensions::ItemsCountData(data, amount)) {
        // The player is credited before quests and subscribers hear of it, so both can already
        // count on the new amount.
        _resources->AddResource(itemId, count);
        _quests->CheckProgress(Quests::QuestType::IdleResourceMining, static_cast<float>(count), itemId);
        _onAddResources.Raise(Info{planetId, itemId, count});
    }
}

}  // namespace Meta::IdleResourceMining::Services
