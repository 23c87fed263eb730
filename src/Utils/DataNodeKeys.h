#pragma once

#include "platform/engine/DataNode.h"

#include <string>
#include <vector>

namespace Utils {

// A misspelt key in an authored file would silently drop a setting, so readers refuse every
// key they do not know ("notes" is free for the author).
inline void RejectUnknownKeys(const engine::DataNode& node, const std::vector<std::string>& known) {
    for (const auto& [key, value] : node.Members()) {
        bool listed = key == "notes";
        for (const auto& name : known) listed = listed || name == key;
        if (!listed) value.Fail("unknown key \"" + key + "\"");
    }
}

}  // namespace Utils
