#pragma once

namespace Meta::Talents::Demo {

/// "--demo talents": the talents window over the authored tree and a profile kept in
/// memory, a few talents bought and one node selected, for a look at the window.
class TalentsDemo {
public:
    static constexpr const char* SceneName = "TalentsDemo";
    static void Register();
};

}  // namespace Meta::Talents::Demo
