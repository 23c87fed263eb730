/*
 * Names the kinds of mission, so that a claim reaches the matching service.
 */
#pragma once

#include <cstdint>

namespace Meta::Missions::Data {

enum class MissionType : int32_t {
    Base = 0,
    Temporary = 1,
};

}  // namespace Meta::Missions::Data
