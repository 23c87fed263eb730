/*
 * Picks the core's stage for a health value by one pass over the stages, in which list order
 * decides between overlapping ones.
 */
#include "Game/Blocks/Configs/CoreStagesConfig.h"

#include <algorithm>
#include <cmath>

namespace Game::Blocks::Configs {

int32_t CoreStagesConfig::GetStageIndex(float health, float maxHealth) const {
    // With stages covering 0.7 to 1 and 0 to 0.5, a ratio of 0.65 lies in neither; it is 0.05 from
    // the first and 0.15 from the second, so index 0 is returned.
    const float ratio = health / maxHealth;
    int32_t nearest = -1;
    float nearestDistance = 0.f;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        const CoreStage& stage = stages[i];
        if (stage.Covers(ratio)) return static_cast<int32_t>(i);
        const float distance =
            std::min(std::fabs(ratio - stage.MinHealthFraction()), std::fabs(ratio - stage.MaxHealthFraction()));
        // "<=" lets the later stage win a tie.
        if (nearest < 0 || distance <= nearestDistance) {
            nearest = static_cast<int32_t>(i);
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace Game::Blocks::Configs
