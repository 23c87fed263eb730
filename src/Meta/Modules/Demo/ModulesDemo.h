#pragma once

namespace Meta::Modules::Demo {

/// "--demo modules": the modules window over the authored modules and a profile kept in
/// memory, with a few modules owned and two of them equipped, for a look at the window.
class ModulesDemo {
public:
    static constexpr const char* SceneName = "ModulesDemo";
    static void Register();
};

}  // namespace Meta::Modules::Demo
