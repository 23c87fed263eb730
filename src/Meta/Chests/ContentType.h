#pragma once

#include "Utils/EnumTable.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Meta::Chests {

// Unknown grants nothing; it is what an unset content reads as.
enum class ContentType : int32_t { Unknown = 0, Soft = 1, Hard = 2, Module = 3, Shuttle = 4 };

constexpr std::array<Utils::EnumEntry<ContentType>, 5> EnumEntries(ContentType) {
    return {{{ContentType::Unknown, "Unknown"},
             {ContentType::Soft, "Soft"},
             {ContentType::Hard, "Hard"},
             {ContentType::Module, "Module"},
             {ContentType::Shuttle, "Shuttle"}}};
}

constexpr std::string_view SaveTypeName(ContentType) { return "Meta.Chests.ContentType"; }

}  // namespace Meta::Chests
