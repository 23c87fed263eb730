#pragma once

namespace Meta::Missions::Demo {

/// A scene with the missions popup on its daily tab over sample missions, to look at.
class MissionsPopupDemo {
public:
    static constexpr const char* SceneName = "MissionsPopupDemo";
    static void Register();
};

}  // namespace Meta::Missions::Demo
