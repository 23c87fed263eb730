/*
 * Forwards HUD calls to whichever game window can be found at that moment. Each call looks the
 * window up again through TryGetWindow, so no caller depends on when the window is built, placed
 * or destroyed.
 */
#include "Game/Hud/Services/GameHUDController.h"

#include "Game/Hud/View/GameWindow.h"
#include "packages/windows/WindowsContainer.h"
#include "platform/engine/GameObject.h"

namespace Game::Hud::Services {

bool GameHUDController::TryGetWindow(View::GameWindow*& window) const {
    window = nullptr;
    // Without a container the answer is false, even if a built window has been reported.
    if (!_windowsContainer) return false;
    // A root that is being destroyed is not searched; the lookup then falls back to the built
    // window.
    if (engine::GameObject* root = _windowsContainer->GetGameObject(); root && !root->IsDestroying())
        window = root->GetComponentInChildren<View::GameWindow>(true);
    // Built but not placed yet.
    if (!window) window = _builtWindow.Get();
    // On false the out parameter is null, so callers must test the result before using it.
    return window != nullptr;
}

void GameHUDController::Draw(bool state) {
    if (View::GameWindow* window = nullptr; TryGetWindow(window)) window->Draw(state);
}

void GameHUDController::FadeWindowFromZero(float alpha, float duration) {
    if (View::GameWindow* window = nullptr; TryGetWindow(window)) window->FadeFromZero(alpha, duration);
}

void GameHUDController::DrawPauseButton(bool state) {
    if (View::GameWindow* window = nullptr; TryGetWindow(window)) window->DrawPauseButton(state);
}

void GameHUDController::OnWindowBuilt(View::GameWindow& window) { _builtWindow = &window; }

}  // namespace Game::Hud::Services
