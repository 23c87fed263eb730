/*
 * Turns the current level of a talent or module into the list of component data that applies to
 * it, gathering every level up to and including the current one rather than the current one alone.
 */
#include "Ecs/LeveledEcsComponents.h"

#include <cstddef>

#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"

namespace Ecs {

// The result is a new vector that shares ownership of the data with Levels, so it stays valid if
// this object goes away first. Because null levels are skipped, an index in the result is not a
// level number: with Level 2 and Levels {a, null, c} the result is {a, c}, and c sits at index 1.
std::vector<std::shared_ptr<const BaseEcsComponentsData>> LeveledEcsComponents::OpenedLevels() const {
    std::vector<std::shared_ptr<const BaseEcsComponentsData>> opened;
    // A negative level means nothing is opened, and no error is logged. The test has to come
    // before the cast below: -2 would wrap to the largest size_t minus 1, and adding 1 would make
    // nearly every index wanted, so all defined levels would be returned.
    if (Level < 0) return opened;
    // Level is an index, so the number of levels to read is one more: Level 0 still reads one
    // entry. The cast comes before the addition so that the largest int does not overflow.
    const auto wanted = static_cast<std::size_t>(Level) + 1;
    // The error is logged but does not stop the method, so the run goes on with the levels that
    // exist. With Level 4 and three entries, wanted is 5, the message names level 4 and 3 defined
    // levels, and levels 0 to 2 are returned. An empty Levels is reported too, even for Level 0,
    // since 1 is greater than 0.
    if (wanted > Levels.size())
        GameLogs::GameDebug::LogError<GameLogs::CoreLogs>(Id + ": level " + std::to_string(Level) +
                                                          " has no data, only " + std::to_string(Levels.size()) +
                                                          " levels are defined");
    // The second bound keeps the index inside Levels when more levels are wanted than are defined.
    // The order is ascending, so data of a lower level comes before that of a higher one.
    for (std::size_t level = 0; level < wanted && level < Levels.size(); ++level)
        if (Levels[level]) opened.push_back(Levels[level]);
    return opened;
}

}  // namespace Ecs
