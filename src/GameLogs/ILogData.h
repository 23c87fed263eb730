#pragma once

#include <string_view>

namespace Meta::RecipeExecution::Logs {

/// A log channel of GameDebug: the tag put before its lines and its on/off flag.
/// A channel may also declare `static constexpr std::string_view Channel`, the name
/// that `--log` switches on; without it the name is the tag without brackets.
class ILogData {
public:
    virtual ~ILogData() = default;
    virtual std::string_view Tag() const = 0;
    virtual bool IsEnabled() const = 0;
};

}  // namespace Meta::RecipeExecution::Logs
