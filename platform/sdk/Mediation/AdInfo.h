#pragma once

#include <string>

namespace sdk {

/// What the mediation tells about a loaded or shown ad.
struct AdInfo {
    std::string AdUnitIdentifier;
    std::string NetworkName;
    std::string Placement;
    double Revenue = 0.0;
};

}  // namespace sdk
