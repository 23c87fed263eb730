/*
 * Creates boosters stamped with the current time, puts them on a list owned elsewhere and logs the
 * changes. Initialize has to come first: it supplies both the list and the clock, and the
 * accessors BoostersData and Now throw without them. Both ways of adding meet in Add.
 */
#include "Meta/MultiplierBoosters/Services/MultiplierBoostersService.h"

#include "GameLogs/GameDebug.h"
#include "GameTime/Services/TimeService.h"
#include "Meta/MultiplierBoosters/Logs/MultiplierBoostersLogData.h"

#include <stdexcept>
#include <utility>

namespace Meta::MultiplierBoosters::Services {

using Log = Logs::MultiplierBoostersLogData;

void MultiplierBoostersService::Initialize(Data::MultiplierBoostersData& data,
                                           std::shared_ptr<GameTime::Services::TimeService> time) {
    // Checked before anything is stored, so a failed call leaves the earlier list and clock in
    // place.
    if (!time) throw std::invalid_argument("A boosters service needs the time service");
    // A plain pointer without ownership: the list must outlive its use here, or Initialize must be
    // called again with the new one.
    _data = &data;
    _time = std::move(time);
}

void MultiplierBoostersService::AddBoosterFromTalents(const std::string& id, float multiplier) {
    // The false marks it as no base booster, so HasBaseBoosters ignores it.
    Add(Data::MultiplierBooster::Create(id, multiplier, Data::MultiplierBooster::ValueToInfinityTimer, false, Now()));
}

void MultiplierBoostersService::AddBooster(const std::string& id, float multiplier, float duration) {
    // The base flag is set whatever the duration, even for -1.
    Add(Data::MultiplierBooster::Create(id, multiplier, duration, true, Now()));
}

void MultiplierBoostersService::RemoveBooster(const std::string& id) {
    GameLogs::GameDebug::Log<Log>("Removed Multiplier Booster of id = " + id);
    BoostersData().RemoveTimerBooster(id);
}

// Const, yet it returns a list that can be changed, because the service only points to it. Pruning
// from const methods relies on this.
Data::MultiplierBoostersData& MultiplierBoostersService::BoostersData() const {
    if (!_data) throw std::logic_error("The boosters service is used before Initialize");
    return *_data;
}

double MultiplierBoostersService::Now() const {
    if (!_time) throw std::logic_error("The boosters service is used before Initialize");
    return _time->GetUtcNowTimeInSeconds();
}

void MultiplierBoostersService::Add(const Data::MultiplierBooster& booster) {
    GameLogs::GameDebug::Log<Log>("Added " + booster.ToString());
    BoostersData().AddTimerBooster(booster);
    // Logs the whole list after sorting, so the new booster's place in it is visible.
    GameLogs::GameDebug::Log<Log>(BoostersData().ToString());
}

}  // namespace Meta::MultiplierBoosters::Services
