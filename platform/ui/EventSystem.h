#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"

#include <map>
#include <vector>

namespace engine::ui {

/// Turns touches into pointer events on UI elements. Each frame it raycasts every
/// finger through the root canvases, front to back, and sends enter/exit, down/up,
/// click and drag events. A press becomes a drag once the finger has moved
/// `dragThreshold` pixels; a drag never ends in a click.
class EventSystem final : public Component {
public:
    /// The enabled event system (the first one enabled); null when there is none.
    static EventSystem* Current();

    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float px) { _dragThreshold = px < 0 ? 0 : px; }

    /// Every UI element under a screen point, front to back: later canvases in draw order
    /// first, and inside a canvas later-drawn graphics first. Honours raycast targets,
    /// canvas groups, masks and raycast filters.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    static void RaycastAll(const PointerEventData& pointer, std::vector<RaycastResult>& results);
    /// Whether the pointer (-1: the mouse or the last finger) is over a UI element.
    bool IsPointerOverUI(int fingerId = -1) const;

    /// Handles one frame of touches; Update feeds it Input's touches.
    void Process(const std::vector<Touch>& touches);

    /// Sends to every enabled handler of H on `go`; false when there was none.
    template <class H, class F>
    static bool Execute(GameObject* go, F&& f);
    /// Sends to the nearest object from `go` upwards that has a handler of H; returns it.
    template <class H, class F>
    static GameObject* ExecuteHierarchy(GameObject* go, F&& f);
    /// The object ExecuteHierarchy would reach.
    template <class H>
    static GameObject* GetEventHandler(GameObject* go);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Press(PointerEventData& p);
    void Drag(PointerEventData& p);
    void Release(PointerEventData& p, bool canceled);
    static void EnterExit(PointerEventData& p, GameObject* newEnter);

    float _dragThreshold = 10.f;
    std::map<int, PointerEventData> _pointers;
};

template <class H>
std::vector<H*> HandlersOn(GameObject* go) {
    std::vector<H*> out;
    if (!go || go->IsDestroying() || !go->ActiveInHierarchy()) return out;
    for (const auto& c : go->Components())
        if (auto* h = dynamic_cast<H*>(c.get()); h && c->Enabled() && !c->IsDestroying()) out.push_back(h);
    return out;
}

template <class H, class F>
bool EventSystem::Execute(GameObject* go, F&& f) {
    auto handlers = HandlersOn<H>(go);
    for (H* h : handlers) f(*h);
    return !handlers.empty();
}

template <class H>
GameObject* EventSystem::GetEventHandler(GameObject* go) {
    for (Transform* t = go ? go->GetTransform() : nullptr; t; t = t->Parent())
        if (!HandlersOn<H>(t->GetGameObject()).empty()) return t->GetGameObject();
    return nullptr;
}

template <class H, class F>
GameObject* EventSystem::ExecuteHierarchy(GameObject* go, F&& f) {
    GameObject* target = GetEventHandler<H>(go);
    if (target) Execute<H>(target, f);
    return target;
}

}  // namespace engine::ui
