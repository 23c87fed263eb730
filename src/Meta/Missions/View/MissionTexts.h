#pragma once

#include <string>

namespace Meta::Missions::View {

/// The texts of the mission cards.
class MissionTexts {
public:
    /// `format` ("{0}/{1}") with the abbreviated whole done amount and the abbreviated target.
    static std::string Progress(const std::string& format, float done, float target);
    /// `format` ("{0}") with the amount.
    static std::string Reward(const std::string& format, float amount);
};

}  // namespace Meta::Missions::View
