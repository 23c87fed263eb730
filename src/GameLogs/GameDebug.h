#pragma once

#include "GameLogs/ILogData.h"

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>

namespace GameLogs {

template <class T>
concept LogChannel = std::derived_from<T, Meta::RecipeExecution::Logs::ILogData> && std::default_initializable<T>;

/// The game's log facade. Lines reach core::Log only when the channel's IsEnabled is
/// true and the channel is switched on (`--log CHANNELS`, `--log all`); otherwise
/// nothing is written. A line reads tag + message.
class GameDebug {
public:
    template <LogChannel T>
    static void Log(std::string_view message) {
        Write<T>(Level::Info, message);
    }
    template <LogChannel T>
    static void LogWarning(std::string_view message) {
        Write<T>(Level::Warning, message);
    }
    template <LogChannel T>
    static void LogError(std::string_view message) {
        Write<T>(Level::Error, message);
    }

    static void Log(std::string_view tag, std::string_view message, bool isEnabled);
    static void LogWarning(std::string_view tag, std::string_view message, bool isEnabled);
    static void LogError(std::string_view tag, std::string_view message, bool isEnabled);

    /// Builds (does not throw) the exception a caller throws: tag + ": " + message.
    static std::runtime_error ThrowException(std::string_view tag, std::string_view message);
    template <LogChannel T>
    static std::runtime_error ThrowException(std::string_view message) {
        return ThrowException(T{}.Tag(), message);
    }

    /// The `--log` name of an explicit tag: the tag without brackets, colons and outer spaces.
    static std::string ChannelOfTag(std::string_view tag);

private:
    enum class Level { Info, Warning, Error };

    template <LogChannel T>
    static void Write(Level level, std::string_view message) {
        const T channel{};
        if constexpr (requires { std::string_view{T::Channel}; })
            Write(level, T::Channel, channel.Tag(), message, channel.IsEnabled());
        else
            Write(level, ChannelOfTag(channel.Tag()), channel.Tag(), message, channel.IsEnabled());
    }

    static void Write(Level level, std::string_view channel, std::string_view tag, std::string_view message,
                      bool isEnabled);
};

}  // namespace GameLogs
