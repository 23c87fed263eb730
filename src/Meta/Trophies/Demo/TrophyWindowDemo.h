#pragma once

namespace Meta::Trophies::Demo {

/// A scene with the trophy window over a sample track and the shipped levels, to look at.
class TrophyWindowDemo {
public:
    static constexpr const char* SceneName = "TrophyWindowDemo";
    static void Register();
};

}  // namespace Meta::Trophies::Demo
