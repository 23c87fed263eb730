#pragma once

namespace engine {
class GameObject;
}

namespace Meta::Tutorials::Hud::View {

/// The templates of the tutorials' HUD pieces: the shade, the canvas above it, the hand,
/// the in-game text and the raycast hole.
class TutorialHudTemplates {
public:
    static constexpr const char* ShadePath = "tutorials/tutorial_shade";
    static constexpr const char* ShadeIgnorePath = "tutorials/tutorial_shade_ignore";
    static constexpr const char* ClickAnimationPath = "tutorials/tutorial_click_animation";
    static constexpr const char* InGameTextPath = "tutorials/tutorial_in_game_text";
    static constexpr const char* RaycastHolePath = "tutorials/raycast_hole";
    /// A pulsing ring put behind a button (not a template of its own: part of the button's).
    static constexpr const char* PulsationSprite = "tutorials/pulsation_ring";

    static void Register();

    static void BuildShade(engine::GameObject& root);
    static void BuildShadeIgnore(engine::GameObject& root);
    static void BuildClickAnimation(engine::GameObject& root);
    static void BuildInGameText(engine::GameObject& root);
    static void BuildRaycastHole(engine::GameObject& root);
};

}  // namespace Meta::Tutorials::Hud::View
