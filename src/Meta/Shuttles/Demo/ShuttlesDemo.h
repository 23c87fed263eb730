#pragma once

namespace Meta::Shuttles::Demo {

/// "--demo shuttles" and "--demo shuttle_slots": the hangar and the shuttle slots window
/// over a profile kept in memory, with shuttles of several stars, three slots (one of them
/// mining a planet) and two completed planets, for a look at the windows.
class ShuttlesDemo {
public:
    static constexpr const char* SceneName = "ShuttlesDemo";
    static constexpr const char* SlotsSceneName = "ShuttleSlotsDemo";
    static void Register();
};

}  // namespace Meta::Shuttles::Demo
