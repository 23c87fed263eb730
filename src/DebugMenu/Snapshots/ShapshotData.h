#pragma once

#include "DebugMenu/Snapshots/ParametersData.h"

#include <vector>

namespace DebugMenu::Snapshots {

/// A group of parameter presets.
struct ShapshotData {
    std::vector<ParametersData> parameters;
};

}  // namespace DebugMenu::Snapshots
