#include "Game/Hud/View/GameWindowTemplate.h"

#include "Game/Hud/View/GameWindow.h"
#include "UI/Templates/TemplateParts.h"
#include "packages/windows/WindowTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Button.h"

namespace Game::Hud::View {

namespace {

using UI::Templates::TemplateParts;

const engine::Color kButton = engine::Color::FromBytes(40, 62, 104);
const engine::Color kAccent = engine::Color::FromBytes(226, 150, 48);

}  // namespace

void GameWindowTemplate::Register() { engine::Resources::RegisterPrefab(Path, &GameWindowTemplate::Build); }

void GameWindowTemplate::Build(engine::GameObject& root) {
    auto* window = Windows::WindowTemplates::Dress<GameWindow>(root);
    // The container sizes the window to its root when it opens.
    // Its own canvas, so the HUD can be switched off without closing the window.
    window->canvas = root.AddComponent<engine::ui::Canvas>();

    window->pauseButton =
        TemplateParts::Button(root, "PauseButton", {1.f, 1.f}, {-110.f, -130.f}, {140.f, 140.f}, kButton, "II", 64);

    auto* pause = TemplateParts::Fill(root, "PauseContainer");
    // The dimmed backdrop takes every touch, so the paused run gets none.
    TemplateParts::Panel(*pause, engine::Color(0.f, 0.f, 0.f, 0.55f));
    auto* panel = TemplateParts::Child(*pause->GetGameObject(), "Panel", {0.5f, 0.5f}, {0.f, 0.f}, {760.f, 720.f});
    TemplateParts::Panel(*panel, engine::Color::FromBytes(22, 30, 56));
    auto& panelObject = *panel->GetGameObject();
    auto* title = TemplateParts::Label(panelObject, "Title", {700.f, 160.f}, 84, "Pause");
    engine::ui::RectTransform::Of(title->GetGameObject())->SetAnchoredPosition({0.f, 220.f});
    window->backButton =
        TemplateParts::Button(panelObject, "BackButton", {0.5f, 0.5f}, {0.f, 20.f}, {560.f, 150.f}, kAccent, "Resume", 60);
    window->goToLobbyButton = TemplateParts::Button(panelObject, "GoToLobbyButton", {0.5f, 0.5f}, {0.f, -190.f},
                                                    {560.f, 150.f}, kButton, "Lobby", 60);
    window->pauseContainer = pause->GetGameObject();
    pause->GetGameObject()->SetActive(false);
}

}  // namespace Game::Hud::View
