#pragma once

#include "platform/di/Args.h"
#include "platform/engine/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class Camera;
class Component;
class GameObject;
}  // namespace engine
namespace Windows {
class WindowsContainer;
}
namespace Meta::Tutorials::Hud::Configs {
struct TutorialHudDatabase;
}
namespace Meta::Tutorials::Hud::View {
class TutorialShade;
class TutorialShadeIgnore;
}  // namespace Meta::Tutorials::Hud::View

namespace Meta::Tutorials::Hud::Services {

/// The one shade of the scene and the canvas above it, made on first use under the
/// windows' camera. Highlighted elements show through the shade; ignored ones are moved
/// above it and stay touchable.
class TutorialShadeService {
public:
    using Inject = di::Args<std::shared_ptr<Windows::WindowsContainer>, std::shared_ptr<Configs::TutorialHudDatabase>>;
    TutorialShadeService(std::shared_ptr<Windows::WindowsContainer> windowsContainer,
                         std::shared_ptr<Configs::TutorialHudDatabase> database);

    void Prewarm() { CreateInstanceIfNeeded(); }
    /// At once, with sharp holes.
    void FadeIn();
    /// The holes' edges sharpen over `duration`.
    void FadeIn(float duration);
    /// Does nothing before the shade exists.
    void FadeOut();
    /// Shows the element through the shade while it lives; does nothing before the shade
    /// exists. An element that was switched off (a button's light) is switched on until
    /// NoHighlight. Objects of the world are seen through `camera` (null: the main camera).
    void Highlight(engine::GameObject* element, engine::Camera* camera = nullptr);
    void Highlight(engine::Component* element, engine::Camera* camera = nullptr);
    void NoHighlight(engine::GameObject* element);
    void NoHighlight(engine::Component* element);
    /// Moves the element above the shade; does nothing before the shade exists.
    void Ignore(engine::GameObject* element);
    void Ignore(engine::Component* element);

    View::TutorialShade* Shade() const { return _shade.Get(); }
    View::TutorialShadeIgnore* ShadeIgnore() const { return _ignore.Get(); }

private:
    void CreateInstanceIfNeeded();

    std::shared_ptr<Windows::WindowsContainer> _windowsContainer;
    std::shared_ptr<Configs::TutorialHudDatabase> _database;
    engine::Handle<View::TutorialShade> _shade;
    engine::Handle<View::TutorialShadeIgnore> _ignore;
    /// Elements Highlight switched on, to switch off again.
    std::vector<engine::Handle<engine::GameObject>> _shown;
};

}  // namespace Meta::Tutorials::Hud::Services
