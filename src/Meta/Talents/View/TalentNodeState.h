#pragma once

#include <cstdint>

namespace Meta::Talents::View {

/// How a node of the talents board looks; the last three are the opened states.
enum class TalentNodeState : int32_t {
    Closed = 0,
    AvailableEnoughResources = 1,
    AvailableNotEnoughResources = 2,
    OpenedEnoughResources = 3,
    OpenedNotEnoughResources = 4,
    MaxLevel = 5,
};

constexpr bool IsOpenedState(TalentNodeState state) { return state >= TalentNodeState::OpenedEnoughResources; }

}  // namespace Meta::Talents::View
