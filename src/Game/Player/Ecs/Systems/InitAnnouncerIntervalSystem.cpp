/*
 * Settles the announcer interval once, at Init. The ship must exist by then, because the total is
 * written only to the ships found at that moment.
 */
#include "Game/Player/Ecs/Systems/InitAnnouncerIntervalSystem.h"

#include "Ecs/ConfigsContainerForEcs.h"
#include "Ecs/MainAspect.h"
#include "Ecs/RequestSum.h"
#include "Game/Player/Ecs/Components/AddAnnouncerIntervalRequest.h"
#include "Game/Player/Ecs/Components/AnnouncerInterval.h"

namespace Game::Player::Ecs::Systems {

void InitAnnouncerIntervalSystem::Init() {
    // The configured interval is the starting value of the sum: 1 with requests of 0.5 and 2 gives
    // 3.5, and without requests it stays 1.
    const float total = ::Ecs::SumAndRemoveRequests(
        _aspect.PlayerAddAnnouncerRequestIt, _aspect.AddAnnouncerIntervalRequest,
        _configs.PlayerCreationConfig().AnnouncementInterval(), [](const auto& request) { return request.Value; });
    ::Ecs::SetOnEach(_aspect.PlayerIt, _aspect.AnnouncerInterval, [total](auto& target) { target.Interval = total; });
}

}  // namespace Game::Player::Ecs::Systems
