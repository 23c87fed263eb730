#pragma once

#include <string>

namespace engine {

/// Named sorting layers; a larger value draws later (on top). "Default" is 0.
class SortingLayers {
public:
    static void Register(const std::string& name, int value);
    /// 0 (and logged once) for an unknown name.
    static int ValueOf(const std::string& name);
};

}  // namespace engine
