#pragma once

#include "Meta/MultiplierBoosters/Data/MultiplierBoostersData.h"

#include <memory>
#include <string>

namespace GameTime::Services {
class TimeService;
}

namespace Meta::MultiplierBoosters::Services {

/// Adds and removes the speed boosters of one execution type on the list it was
/// handed. The list lives in the player's save; the service only works on it.
class MultiplierBoostersService {
public:
    virtual ~MultiplierBoostersService() = default;

    /// Takes the list to work on (the profile's, of the service's type) and the clock.
    void Initialize(Data::MultiplierBoostersData& data, std::shared_ptr<GameTime::Services::TimeService> time);

    /// A permanent booster of a talent level; not a base booster.
    void AddBoosterFromTalents(const std::string& id, float multiplier);
    /// A timed base booster from now on; -1 is permanent, other negatives last no time.
    void AddBooster(const std::string& id, float multiplier, float duration);
    /// Removes every booster with that id.
    void RemoveBooster(const std::string& id);

    /// The list worked on. Throws std::logic_error before Initialize.
    Data::MultiplierBoostersData& BoostersData() const;

protected:
    double Now() const;

private:
    void Add(const Data::MultiplierBooster& booster);

    Data::MultiplierBoostersData* _data = nullptr;
    std::shared_ptr<GameTime::Services::TimeService> _time;
};

}  // namespace Meta::MultiplierBoosters::Services
