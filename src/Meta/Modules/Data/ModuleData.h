#pragma once

#include "packages/savesystem/Serializable.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Meta::Modules::Data {

/// One owned module. Records are told apart by identity (they are held by pointer),
/// never by value: two modules of one type and level are two records.
class ModuleData : public SaveSystem::Serializable<ModuleData> {
public:
    static constexpr std::string_view SaveTypeName = "Meta.Modules.Data.ModuleData, drillship";
    static void DescribeMembers(SaveSystem::MemberTable<ModuleData>& m);

    ModuleData() = default;
    ModuleData(std::string id, int32_t level, int32_t category) : ID(std::move(id)), level(level), category(category) {}

    std::string ID;
    int32_t level = 0;
    // A ModuleCategory value, kept as its number as the saved files have it.
    int32_t category = 0;
    bool selectedForMerge = false;
    int32_t playtime = 0;
    int32_t sessions = 0;
};

}  // namespace Meta::Modules::Data
