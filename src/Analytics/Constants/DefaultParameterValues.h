#pragma once

namespace Analytics::Constants {

/// Parameter values kept for the statistics dashboards; no event sends them today.
struct DefaultParameterValues {
    static constexpr const char* LevelWin = "win";
    static constexpr const char* LevelLose = "lose";
};

}  // namespace Analytics::Constants
