/*
 * Keeps a table from layer name to draw value, seeded with four layers; registering a name again
 * replaces its value.
 */
#include "platform/engine/SortingLayers.h"

#include "platform/core/Log.h"

#include <map>
#include <set>

namespace engine {

namespace {
std::map<std::string, int>& Layers() {
    // Built on first use, so it is ready even for a Register call made during static
    // initialization.
    static std::map<std::string, int> m{{"Background", -100}, {"Default", 0}, {"Foreground", 100}, {"UI", 1000}};
    return m;
}
}  // namespace

void SortingLayers::Register(const std::string& name, int value) { Layers()[name] = value; }

int SortingLayers::ValueOf(const std::string& name) {
    auto it = Layers().find(name);
    if (it != Layers().end()) return it->second;
    static std::set<std::string> warned;
    if (warned.insert(name).second)
        core::Log(core::LogLevel::Warning, "render", "unknown sorting layer \"" + name + "\"");
    return 0;
}

}  // namespace engine
