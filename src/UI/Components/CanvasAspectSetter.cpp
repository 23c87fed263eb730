/*
 * Picks the scaler's match value once, in Awake, from the canvas's pixel size; later size changes
 * are not followed.
 */
#include "UI/Components/CanvasAspectSetter.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

namespace UI::Components {

float CanvasAspectSetter::MatchFor(float width, float height, float aspect) {
    if (height <= 0.f) return 0.f;
    // With 0.5625, 1536x2048 gives 0.75 and returns 1; 1080x1920 is exactly equal and returns 0.
    return width / height > aspect ? 1.f : 0.f;
}

void CanvasAspectSetter::Awake() {
    auto* canvas = GetComponent<engine::ui::Canvas>();
    auto* scaler = GetComponent<engine::ui::CanvasScaler>();
    if (!canvas || !scaler) return;
    const engine::Rect rect = canvas->PixelRect();
    scaler->SetMatchWidthOrHeight(MatchFor(rect.width, rect.height, targetAspect));
}

}  // namespace UI::Components
