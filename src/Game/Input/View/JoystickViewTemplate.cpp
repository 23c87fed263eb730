/*
 * Builds the on-screen joystick in code: a canvas on the root, a ring under it and a knob under
 * the ring. Register ties Build to Path, and Build creates the objects from the outside in, then
 * wires the ring's group and both rectangles into the JoystickView.
 */
#include "Game/Input/View/JoystickViewTemplate.h"

#include "Game/Input/View/JoystickView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"

namespace Game::Input::View {

namespace {

// Half of this is 128, the same as JoystickView's default knobOffsetRadius, so weigh the two
// together when resizing the ring.
constexpr float kRingSize = 256.f;
constexpr float kKnobSize = 112.f;

// Both anchors get the same point, so the rectangle is pinned there instead of stretching with its
// parent, and size is its full width and height.
engine::ui::RectTransform* Rect(engine::GameObject& parent, const char* name, float size, engine::Vector2 anchor) {
    auto* go = engine::GameObject::Create(name);
    go->GetTransform()->SetParent(parent.GetTransform(), false);
    auto* rect = engine::ui::RectTransform::Of(go);
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetSizeDelta({size, size});
    return rect;
}

}  // namespace

void JoystickViewTemplate::Register() { engine::Resources::RegisterPrefab(Path, &JoystickViewTemplate::Build); }

void JoystickViewTemplate::Build(engine::GameObject& root) {
    auto* canvas = root.AddComponent<engine::ui::Canvas>();
    canvas->SetSortingOrder(-10);  // under the HUD
    // Placed in canvas units from the bottom-left corner, where screen positions start.
    auto* ring = Rect(root, "Joystick", kRingSize, {0.f, 0.f});
    // Anchored to the ring's middle, so a zero offset means the knob is centred.
    auto* knob = Rect(*ring->GetGameObject(), "Knob", kKnobSize, {0.5f, 0.5f});
    auto* ringImage = ring->GetGameObject()->AddComponent<engine::ui::Image>();
    ringImage->SetSprite(engine::SpriteLibrary::Get("joystick/ring"));
    ringImage->SetColor(engine::Color{1.f, 1.f, 1.f, 0.8f});
    auto* knobImage = knob->GetGameObject()->AddComponent<engine::ui::Image>();
    knobImage->SetSprite(engine::SpriteLibrary::Get("joystick/knob"));
    knobImage->SetColor(engine::Color{1.f, 1.f, 1.f, 0.8f});

    auto& area = *ring->GetGameObject();
    auto* group = area.AddComponent<engine::ui::CanvasGroup>();
    group->SetBlocksRaycasts(false);
    // The view sits on the ring's object, beside the group, while the canvas is one level up on
    // the root.
    auto* view = area.AddComponent<JoystickView>();
    view->canvasGroup = group;
    view->joystickTransform = ring;
    view->knobTransform = knob;
}

}  // namespace Game::Input::View
