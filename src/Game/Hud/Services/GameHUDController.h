#pragma once

#include "Ecs/IEcsInjectable.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/Handle.h"

#include <memory>

namespace Windows {
class WindowsContainer;
}

namespace Game::Hud::View {
class GameWindow;
}

namespace Game::Hud::Services {

/// Shows, hides and fades the run's HUD window without holding it: every call finds
/// the window under the windows container and does nothing when it is not there.
class GameHUDController final : public ::Ecs::IEcsInjectable {
public:
    using Interfaces = di::Interfaces<::Ecs::IEcsInjectable>;
    using Inject = di::Args<std::shared_ptr<Windows::WindowsContainer>>;
    explicit GameHUDController(std::shared_ptr<Windows::WindowsContainer> windowsContainer)
        : _windowsContainer(std::move(windowsContainer)) {}

    /// The HUD window under the windows container, inactive ones included.
    bool TryGetWindow(View::GameWindow*& window) const;
    void Draw(bool state);
    void FadeWindowFromZero(float alpha, float duration);
    void DrawPauseButton(bool state);
    /// Told of the window as soon as it is built: the container only places it at the
    /// end of its first frame, and the departure hides the HUD before that.
    void OnWindowBuilt(View::GameWindow& window);

private:
    engine::Handle<View::GameWindow> _builtWindow;
    std::shared_ptr<Windows::WindowsContainer> _windowsContainer;
};

}  // namespace Game::Hud::Services
