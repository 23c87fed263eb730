#include "platform/ui/Canvas.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LiveComponents.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiGeneration.h"
#include "platform/ui/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace engine::ui {

namespace {

float Usable(float s) { return std::isfinite(s) && s > 1e-6f ? s : 1.f; }

// Sets the pose of a root only where it differs, so that an unchanged screen moves
// nothing and the drawing kept for it stays. Under a parent it is set as before.
void Place(Transform& t, Vector3 position, Quaternion rotation, Vector3 scale) {
    const bool root = t.Parent() == nullptr;
    UiGeneration::OwnMoves([&] {
        if (!root || t.LocalPosition() != position) t.SetPosition(position);
        if (!root || t.LocalRotation() != rotation.Normalized()) t.SetRotation(rotation);
        if (t.LocalScale() != scale) t.SetLocalScale(scale);
    });
}

}  // namespace

void Canvas::OnEnable() { UiRenderer::Install(); }

Canvas::Canvas() { LiveComponents<Canvas>::Add(this); }
Canvas::~Canvas() { LiveComponents<Canvas>::Remove(this); }

bool Canvas::IsRootCanvas() const {
    if (_overrideSorting) return true;
    Transform* t = GetTransform();
    for (Transform* p = t ? t->Parent() : nullptr; p; p = p->Parent())
        if (auto* c = p->GetGameObject()->GetComponent<Canvas>(); c && c->Enabled()) return false;
    return true;
}

const Canvas* Canvas::TopLevelCanvas() const {
    const Canvas* top = this;
    Transform* t = GetTransform();
    for (Transform* p = t ? t->Parent() : nullptr; p; p = p->Parent())
        if (auto* c = p->GetGameObject()->GetComponent<Canvas>(); c && c->Enabled()) top = c;
    return top;
}

bool Canvas::IsTopLevel() const { return TopLevelCanvas() == this; }

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    if (_overrideSorting) return root;
    for (Transform* p = GetTransform()->Parent(); p; p = p->Parent()) {
        if (auto* c = p->GetGameObject()->GetComponent<Canvas>(); c && c->Enabled()) {
            root = c;
            if (c->_overrideSorting) break;
        }
    }
    return root;
}

RenderMode Canvas::EffectiveMode() const {
    if (const Canvas* top = TopLevelCanvas(); top != this) return top->EffectiveMode();
    if (_mode == RenderMode::ScreenSpaceCamera && !_camera) return RenderMode::ScreenSpaceOverlay;
    return _mode;
}

Camera* Canvas::EventCamera() const {
    if (const Canvas* top = TopLevelCanvas(); top != this) return top->EventCamera();
    if (EffectiveMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (Camera* c = _camera.Get()) return c;
    return Camera::Main();
}

Rect Canvas::PixelRect() const {
    if (const Canvas* top = TopLevelCanvas(); top != this) return top->PixelRect();
    if (EffectiveMode() == RenderMode::ScreenSpaceCamera) return _camera->PixelRect();
    return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

float Canvas::ScaleFactor() const {
    if (const Canvas* top = TopLevelCanvas(); top != this) return top->ScaleFactor();
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->Enabled())
        return Usable(scaler->ComputeScaleFactor(PixelRect().Size()));
    return Usable(_scaleFactor);
}

Vector2 Canvas::WorldToScreenPoint(Vector3 world) const {
    if (Camera* cam = EventCamera()) {
        const Vector3 s = cam->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    return {world.x, world.y};
}

Vector3 Canvas::ScreenToWorldPoint(Vector2 screen) const {
    Transform* t = GetTransform();
    const Vector3 planePoint = t->Position();
    Camera* cam = EventCamera();
    if (!cam) return {screen.x, screen.y, planePoint.z};
    // Along the camera ray to the canvas plane; a plane seen edge-on gives the near point.
    const Vector3 a = cam->ScreenToWorldPoint({screen.x, screen.y, cam->NearClipPlane()});
    const Vector3 b = cam->ScreenToWorldPoint({screen.x, screen.y, cam->NearClipPlane() + 1.f});
    const Vector3 dir = b - a;
    const Vector3 normal = t->Forward();
    const float denom = Vector3::Dot(dir, normal);
    if (std::fabs(denom) < 1e-8f) return a;
    const float k = Vector3::Dot(planePoint - a, normal) / denom;
    return a + dir * k;
}

void Canvas::UpdateRoot() {
    if (!IsTopLevel()) return;  // a nested canvas is laid out by its parents
    auto* rt = RectTransform::Of(GetGameObject());
    Transform* t = GetTransform();
    const RenderMode mode = EffectiveMode();
    if (mode == RenderMode::WorldSpace) return;  // placed by whoever owns it
    const Rect px = PixelRect();
    const float s = ScaleFactor();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({px.width / s, px.height / s});
    if (mode == RenderMode::ScreenSpaceOverlay) {
        Place(*t, {px.x + px.width * 0.5f, px.y + px.height * 0.5f, 0.f}, Quaternion{}, {s, s, 1.f});
        return;
    }
    Camera* cam = _camera.Get();
    Transform* ct = cam->GetTransform();
    float unitsPerPixel = 1.f;
    if (px.height > 0) {
        unitsPerPixel = cam->Orthographic() ? 2.f * cam->OrthographicSize() / px.height
                                            : 2.f * _planeDistance *
                                                  std::tan(cam->FieldOfView() * 0.5f * 3.14159265f / 180.f) / px.height;
    }
    // The camera looks at its viewport's centre; a viewport off the screen centre shifts the canvas too.
    Place(*t, ct->Position() + ct->Forward() * _planeDistance, ct->Rotation(),
          {s * unitsPerPixel, s * unitsPerPixel, s * unitsPerPixel});
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* c : LiveComponents<Canvas>::Find())
        if (c->Enabled() && !c->IsDestroying() && c->IsRootCanvas()) roots.push_back(c);
    // Keyed once each, not per comparison: finding a canvas's camera is a lookup.
    std::vector<std::pair<std::tuple<int, float, int>, Canvas*>> keyed;
    keyed.reserve(roots.size());
    for (Canvas* c : roots) {
        // Overlays come after (over) everything drawn through cameras.
        const bool overlay = c->EffectiveMode() == RenderMode::ScreenSpaceOverlay;
        Camera* cam = overlay ? nullptr : c->EventCamera();
        keyed.emplace_back(std::make_tuple(overlay ? 1 : 0, cam ? cam->Depth() : 0.f, c->_sortingOrder), c);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) roots[i] = keyed[i].second;
    return roots;
}

void Canvas::UpdateAll() {
    const std::vector<Canvas*> roots = RootCanvasesInDrawOrder();
    // An overlay follows only the screen and its own settings, all in the key; a camera
    // canvas follows its camera, so it is placed every time.
    static bool placed = false;
    static UiGeneration::Key placedKey;
    const bool overlaysPlaced = placed && UiGeneration::Current().SameLayout(placedKey);
    for (Canvas* c : roots)
        if (!overlaysPlaced || c->EffectiveMode() != RenderMode::ScreenSpaceOverlay) c->UpdateRoot();
    placed = true;
    placedKey = UiGeneration::Current();
    // Layouts and rectangles are a function of what the key covers: when nothing changed
    // since a pass that itself changed nothing, another pass would change nothing either.
    static bool laidOut = false;
    static UiGeneration::Key laidOutKey;
    const UiGeneration::Key key = UiGeneration::Current();
    if (laidOut && key.SameLayout(laidOutKey)) return;
    for (Canvas* c : roots) {
        c->UpdateRoot();
        LayoutGroup::RunLayout(c->GetTransform());
        RectTransform::Of(c->GetGameObject())->ApplyTree();
    }
    laidOut = true;
    laidOutKey = key;
}

}  // namespace engine::ui
