/*
 * Turns a safe area in pixels into anchors of the panel, as fractions of the screen. Refresh runs
 * on waking and once more on the first update, and applies the area only when it differs from the
 * last one.
 */
#include "UI/Components/SafeArea.h"

#include "platform/engine/Screen.h"

namespace UI::Components {

namespace {

engine::Rect Scaled(const engine::Rect& n, float width, float height) {
    return {n.x * width, n.y * height, n.width * width, n.height * height};
}

}  // namespace

void SafeArea::Awake() {
    _updateRefreshed = false;
    Refresh();
}

// One more refresh in the first frame: the screen may settle after the object exists.
void SafeArea::Update() {
    if (_updateRefreshed) return;
    Refresh();
    _updateRefreshed = true;
}

void SafeArea::Refresh() {
    const engine::Rect area = GetSafeArea();
    if (area != lastSafeArea) ApplySafeArea(area);
}

engine::Rect SafeArea::GetSafeArea() const {
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    // A screen taller than wide takes the portrait entry; a square one counts as landscape.
    if (Sim == SimDevice::iPhoneX) return Scaled(height > width ? NSA_iPhoneX[0] : NSA_iPhoneX[1], width, height);
    if (isRunInEditor) return Scaled(NSA_iPhoneX[0], width, height);
    return engine::Screen::SafeArea();
}

void SafeArea::ApplySafeArea(engine::Rect r) {
    lastSafeArea = r;
    if (!panel) return;
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    // An edge whose confirm flag is off goes to the screen's own border. For y 102 and height 2202
    // on a 2436 high screen, the anchors run from about 0.042 to 0.946.
    panel->SetAnchorMin({(confirmXmin ? r.x : 0.f) / width, (confirmYmin ? r.y : 0.f) / height});
    panel->SetAnchorMax(
        {(confirmXmax ? r.x + r.width : width) / width, (confirmYmax ? r.y + r.height : height) / height});
}

}  // namespace UI::Components
