/*
 * Carries the outcome of one opening, with contentType telling which of the other fields applies.
 */
#pragma once

#include "Meta/Chests/ContentType.h"
#include "Meta/Modules/Configs/RollWithLevelData.h"

#include <cstdint>
#include <string>

namespace Meta::Chests::Data {

/// What one opening gave.
struct DropResult {
    std::string ChestId;
    ContentType contentType = ContentType::Unknown;
    int32_t SoftCurrency = 0;
    int32_t HardCurrency = 0;
    // Its module pointer can be null, so test it before use.
    Modules::Configs::RollWithLevelData ModuleRollData;
    int32_t ShuttleStars = 0;
};

}  // namespace Meta::Chests::Data
