#pragma once

#include <string_view>

namespace userprofile {

/// Log channel of the profile package (switched on with `--log UserProfile`).
inline constexpr std::string_view LogChannel = "UserProfile";

}  // namespace userprofile
