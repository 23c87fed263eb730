/*
 * Defines the saved record of a shuttle, whose id has no setter while its star count can be
 * changed in place.
 */
#pragma once

#include "packages/savesystem/Serializable.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Meta::Shuttles::Data {

/// One owned shuttle and its stars.
class ShuttleSaveData : public SaveSystem::Serializable<ShuttleSaveData> {
public:
    // A literal, not derived from the C++ type, so renaming or moving the class leaves it
    // unchanged.
    static constexpr std::string_view SaveTypeName = "Meta.Shuttles.Data.ShuttleSaveData, drillship";
    static void DescribeMembers(SaveSystem::MemberTable<ShuttleSaveData>& m);

    // Leaves an empty id and 0 stars, a count for which the stars table has no row, until the
    // members are filled in.
    ShuttleSaveData() = default;
    ShuttleSaveData(std::string id, int32_t starsCount) : _id(std::move(id)), _starsCount(starsCount) {}

    const std::string& ID() const { return _id; }
    int32_t StarsCount() const { return _starsCount; }
    void SetStarsCount(int32_t starsCount) { _starsCount = starsCount; }

private:
    std::string _id;
    int32_t _starsCount = 0;
};

}  // namespace Meta::Shuttles::Data
