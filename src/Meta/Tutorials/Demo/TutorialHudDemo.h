#pragma once

namespace Meta::Tutorials::Demo {

/// The tutorial kit over a few buttons: the shade with one button showing through, the
/// hand tapping it, a pulsing ring and a dialogue that types its phrases.
class TutorialHudDemo {
public:
    static constexpr const char* SceneName = "TutorialHudDemo";
    static void Register();
};

}  // namespace Meta::Tutorials::Demo
