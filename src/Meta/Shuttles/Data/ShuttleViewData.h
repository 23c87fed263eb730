/*
 * Carries a snapshot of a shuttle for display, with its own copy of the stars row, so it does not
 * depend on the config's table staying in place.
 */
#pragma once

#include "Meta/Shuttles/Configs/ShuttleInfoToStars.h"

#include <cstdint>
#include <string>

namespace Meta::Shuttles::Data {

/// One shuttle as the inventory shows it; built anew for each refresh, never saved.
class ShuttleViewData {
public:
    // The id given to the merge preview record. With the default prefix, ids from CreateShuttleId
    // start with "shuttle_" and cannot collide with it.
    static constexpr const char* MergeResultId = "merge_result";

    ShuttleViewData(std::string id, Configs::ShuttleInfoToStars info, int32_t stars, bool isEquipped)
        : _id(std::move(id)), _info(std::move(info)), _stars(stars), _isEquipped(isEquipped) {}

    const std::string& ID() const { return _id; }
    const Configs::ShuttleInfoToStars& Info() const { return _info; }
    int32_t StarsCount() const { return _stars; }
    bool IsEquipped() const { return _isEquipped; }
    // The one value that can change after construction; it starts as false in each newly built
    // object.
    bool IsSelectedForMerge = false;

private:
    std::string _id;
    Configs::ShuttleInfoToStars _info;
    int32_t _stars;
    bool _isEquipped;
};

}  // namespace Meta::Shuttles::Data
