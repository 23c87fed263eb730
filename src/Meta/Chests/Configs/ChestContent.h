#pragma once

#include "Meta/Chests/ContentType.h"
#include "Meta/Modules/Data/RollModuleType.h"

#include <cstdint>

namespace Meta::Chests::Configs {

/// One thing a chest can hold; only the field of its type is read.
struct ChestContent {
    ContentType contentType = ContentType::Unknown;
    int32_t SoftCurrencyAmount = 0;
    int32_t HardCurrencyAmount = 0;
    Modules::Data::RollModuleType ModuleType = Modules::Data::RollModuleType::BaseRoll;
    int32_t ShuttleStars = 0;

    bool IsSoftCurrency() const { return contentType == ContentType::Soft; }
    bool IsHardCurrency() const { return contentType == ContentType::Hard; }
    bool IsModule() const { return contentType == ContentType::Module; }
    bool IsShuttle() const { return contentType == ContentType::Shuttle; }
};

}  // namespace Meta::Chests::Configs
