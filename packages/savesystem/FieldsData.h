#pragma once

#include "packages/savesystem/PrefsFieldInfo.h"

#include <string>
#include <vector>

namespace SaveSystem {

/// The marked fields of one class and their keys, in the same order.
struct FieldsData {
    std::vector<const PrefsFieldInfo*> Fields;
    std::vector<std::string> Names;
};

}  // namespace SaveSystem
