/*
 * Defines the saved record of a slot, which refers to its shuttle by id alone, so the shuttle
 * itself has to be looked up elsewhere.
 */
#pragma once

#include "packages/savesystem/Serializable.h"

#include <optional>
#include <string>
#include <string_view>

namespace Meta::Shuttles::Data {

/// One opened shuttle slot and the shuttle in it (none: the slot is free).
class ShuttleSlotSaveData : public SaveSystem::Serializable<ShuttleSlotSaveData> {
public:
    static constexpr std::string_view SaveTypeName = "Meta.Shuttles.Data.ShuttleSlotSaveData, drillship";
    static void DescribeMembers(SaveSystem::MemberTable<ShuttleSlotSaveData>& m);

    ShuttleSlotSaveData() = default;
    /// A free slot.
    explicit ShuttleSlotSaveData(std::string id) : _id(std::move(id)) {}

    const std::string& ID() const { return _id; }
    // Check HasShuttleId before dereferencing the result: reading the value of an empty optional
    // is undefined.
    const std::optional<std::string>& ShuttleId() const { return _shuttleId; }
    bool HasShuttleId() const { return _shuttleId.has_value(); }
    void SetShuttle(std::string shuttleId) { _shuttleId = std::move(shuttleId); }
    // Freeing a slot means having no value. An empty string would still count as a shuttle in
    // HasShuttleId.
    void ClearShuttle() { _shuttleId.reset(); }

private:
    std::string _id;
    std::optional<std::string> _shuttleId;
};

}  // namespace Meta::Shuttles::Data
