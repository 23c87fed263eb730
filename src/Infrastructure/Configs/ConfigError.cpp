/*
 * Joins a file path, an optional pointer and a reason into one exception text.
 */
#include "Infrastructure/Configs/ConfigError.h"

namespace Infrastructure::Configs {

namespace {
std::string Compose(const std::string& path, const std::string& pointer, const std::string& what) {
    if (pointer.empty()) return path + ": " + what;
    return path + ": " + pointer + ": " + what;
}
}  // namespace

// The base is built before the members, so Compose reads both strings before they are moved away.
ConfigError::ConfigError(std::string path, std::string pointer, const std::string& what)
    : std::runtime_error(Compose(path, pointer, what)), _path(std::move(path)), _pointer(std::move(pointer)) {}

}  // namespace Infrastructure::Configs
