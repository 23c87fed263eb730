/*
 * Turns touches into pointer events for UI objects. Each frame the current event system raycasts
 * every touch against the root canvases, front to back, and the first hit drives Press, Drag,
 * Release and EnterExit, which keep their state in one PointerEventData per finger between frames.
 * Raycasts run over candidate lists that are shared by all callers and rebuilt only when the UI
 * generation key shows a layout change.
 */
#include "platform/ui/EventSystem.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasTraversal.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiGeneration.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace engine::ui {

namespace {

Handle<EventSystem>& CurrentHandle() {
    static Handle<EventSystem> current;
    return current;
}

// A graphic the event system can hit, with what its test needs worked out once.
struct HitCandidate {
    Graphic* graphic = nullptr;
    GameObject* gameObject = nullptr;
    Matrix4x4 localToWorld, worldToLocal;
    Rect rect;
    std::vector<Mask*> masks;
    // Raycast filters from the graphic's object up to the canvas, nearest first.
    std::vector<std::pair<Component*, IRaycastFilter*>> filters;
    int depth = 0;
};

struct CanvasHits {
    Canvas* canvas = nullptr;
    std::shared_ptr<std::vector<HitCandidate>> candidates;  // front to back
};

// Hit lists of the root canvases, kept while nothing they were built from changed; when
// only places changed, each graphic's inverse is worked out again if its matrix moved.
struct KeptHits {
    bool valid = false;
    UiGeneration::Key key;
    std::vector<CanvasHits> canvases;
};

// Walks the draw order backwards, so the frontmost graphic comes first. Graphics that can never be
// hit (not a raycast target, in a group that lets raycasts through, or with an empty rectangle)
// are dropped here instead of at every raycast.
std::vector<HitCandidate> BuildCandidates(Canvas& canvas) {
    std::vector<HitCandidate> out;
    auto entries = CanvasTraversal::Collect(canvas);
    for (auto e = entries.rbegin(); e != entries.rend(); ++e) {
        Graphic* g = e->graphic;
        GameObject* go = g->GetGameObject();
        if (!g->RaycastTarget() || !CanvasGroup::AllowsRaycasts(go)) continue;
        HitCandidate h;
        h.graphic = g;
        h.gameObject = go;
        h.localToWorld = g->GetTransform()->LocalToWorldMatrix();
        h.worldToLocal = h.localToWorld.Inverse();
        h.rect = g->GetRectTransform()->GetRect();
        if (h.rect.width <= 0 || h.rect.height <= 0) continue;
        h.masks = e->masks;
        // The canvas object's own filters are included, as the loop ends only after visiting it.
        // The component is kept beside its filter because the enabled state is read at hit time.
        for (Transform* t = go->GetTransform(); t; t = t->Parent()) {
            for (const auto& c : t->GetGameObject()->Components())
                if (auto* filter = dynamic_cast<IRaycastFilter*>(c.get())) h.filters.emplace_back(c.get(), filter);
            if (t == canvas.GetTransform()) break;
        }
        h.depth = e->depth;
        out.push_back(std::move(h));
    }
    return out;
}

// Shared, so a filter that changes the UI while a list is walked cannot free it.
std::shared_ptr<const std::vector<HitCandidate>> CandidatesOf(Canvas& canvas) {
    static KeptHits kept;
    const UiGeneration::Key key = UiGeneration::Current();
    // A layout change drops the lists of all canvases; each is built again when next asked for. A
    // change of moves alone keeps the lists and refreshes the matrices in place.
    if (!kept.valid || !kept.key.SameLayout(key)) {
        kept.canvases.clear();
    } else if (kept.key.moves != key.moves) {
        for (CanvasHits& c : kept.canvases)
            for (HitCandidate& h : *c.candidates) {
                const Matrix4x4 m = h.graphic->GetTransform()->LocalToWorldMatrix();
                // Bitwise equal matrices skip the inverse, the costly part of the refresh.
                if (std::memcmp(m.m.data(), h.localToWorld.m.data(), sizeof(float) * 16) == 0) continue;
                h.localToWorld = m;
                h.worldToLocal = m.Inverse();
            }
    }
    kept.valid = true;
    kept.key = key;
    for (const CanvasHits& c : kept.canvases)
        if (c.canvas == &canvas) return c.candidates;
    kept.canvases.push_back({&canvas, std::make_shared<std::vector<HitCandidate>>(BuildCandidates(canvas))});
    return kept.canvases.back().candidates;
}

bool PassesFilters(const HitCandidate& h, Vector2 screen, const Camera* cam) {
    for (const auto& [component, filter] : h.filters)
        if (component->Enabled() && !filter->IsRaycastLocationValid(screen, cam)) return false;
    return true;
}

// The object and its parents, nearest first; empty for null.
std::vector<GameObject*> Chain(GameObject* go) {
    std::vector<GameObject*> out;
    for (Transform* t = go ? go->GetTransform() : nullptr; t; t = t->Parent()) out.push_back(t->GetGameObject());
    return out;
}

}  // namespace

EventSystem* EventSystem::Current() { return CurrentHandle().Get(); }

void EventSystem::OnEnable() {
    // The first one enabled stays current; while it is, Update on any other returns at once.
    if (!CurrentHandle()) CurrentHandle() = this;
}

void EventSystem::OnDisable() {
    if (CurrentHandle() == this) CurrentHandle().Reset();
    // Released as canceled, so handlers get their up, end-drag and exit events but no click.
    for (auto& [id, p] : _pointers) Release(p, true);
    _pointers.clear();
}

void EventSystem::Update() {
    if (Current() != this) return;
    Process(Input::Touches());
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) {
    // Rectangles and matrices must be up to date before anything is tested against them.
    Canvas::UpdateAll();
    std::vector<RaycastResult> out;
    auto canvases = Canvas::RootCanvasesInDrawOrder();
    // Backwards through the draw order, so the first result is the topmost graphic and index 0.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas& canvas = **it;
        if (!canvas.PixelRect().Contains(screen)) continue;
        const Camera* cam = canvas.EventCamera();
        const Vector3 world = canvas.ScreenToWorldPoint(screen);
        const auto candidates = CandidatesOf(canvas);
        for (const HitCandidate& h : *candidates) {
            // The point is taken into the graphic's own space, so rotated and scaled rectangles
            // are tested exactly. This cheap test comes before the masks, filters and the
            // graphic's own check.
            const Vector3 local = h.worldToLocal.MultiplyPoint(world);
            if (!h.rect.Contains({local.x, local.y})) continue;
            const bool inMasks = std::all_of(h.masks.begin(), h.masks.end(),
                                             [&](Mask* m) { return m->ContainsScreenPoint(screen, canvas); });
            if (!inMasks || !PassesFilters(h, screen, cam) || !h.graphic->Raycast(screen, cam)) continue;
            Graphic* g = h.graphic;
            GameObject* go = h.gameObject;
            RaycastResult r;
            r.gameObject = go;
            r.graphic = g;
            r.canvas = &canvas;
            r.screenPosition = screen;
            r.worldPosition = world;
            r.sortingOrder = canvas.SortingOrder();
            r.depth = h.depth;
            r.index = static_cast<int>(out.size());
            out.push_back(r);
        }
    }
    return out;
}

void EventSystem::RaycastAll(const PointerEventData& pointer, std::vector<RaycastResult>& results) {
    auto hits = RaycastAll(pointer.position);
    // Appends: results already in the list stay, and each new index counts from 0 within this
    // cast.
    results.insert(results.end(), hits.begin(), hits.end());
}

bool EventSystem::IsPointerOverUI(int fingerId) const {
    // A negative id stands for the mouse. An unknown finger is over nothing.
    if (fingerId < 0) return !RaycastAll(Input::MousePosition()).empty();
    for (const Touch& t : Input::Touches())
        if (t.fingerId == fingerId) return !RaycastAll(t.position).empty();
    return false;
}

void EventSystem::Process(const std::vector<Touch>& touches) {
    for (const Touch& t : touches) {
        auto it = _pointers.find(t.fingerId);
        // A finger not seen before counts as a press even without a Began phase.
        const bool pressed = t.phase == TouchPhase::Began || it == _pointers.end();
        if (it == _pointers.end()) it = _pointers.emplace(t.fingerId, PointerEventData{}).first;
        PointerEventData& p = it->second;
        p.pointerId = t.fingerId;
        // Must be read before the position is overwritten. A press has no earlier position to
        // measure from, so its delta is zero.
        p.delta = pressed ? Vector2{} : t.position - p.position;
        p.position = t.position;
        auto hits = RaycastAll(t.position);
        p.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
        if (pressed)
            Press(p);
        else
            EnterExit(p, p.pointerCurrentRaycast.gameObject.Get());
        // Runs before the release, so movement in the final frame can still start a drag and
        // cancel the click.
        Drag(p);
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            Release(p, t.phase == TouchPhase::Canceled);
            _pointers.erase(it);
        }
    }
}

void EventSystem::Press(PointerEventData& p) {
    p.eligibleForClick = true;
    p.dragging = false;
    p.useDragThreshold = true;
    p.pressPosition = p.position;
    p.pointerPressRaycast = p.pointerCurrentRaycast;
    GameObject* hit = p.pointerCurrentRaycast.gameObject.Get();
    EnterExit(p, hit);
    GameObject* press = ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
    // With no down handler the nearest click handler becomes the pressed object, so an object that
    // handles only clicks can still be clicked.
    if (!press) press = GetEventHandler<IPointerClickHandler>(hit);
    p.pointerPress = press;
    p.rawPointerPress = hit;
    p.clickTime = Time::UnscaledTime();
    p.pointerDrag = GetEventHandler<IDragHandler>(hit);
    // Sent before any drag test, so a handler can clear useDragThreshold and have the drag begin
    // in this same frame.
    Execute<IInitializePotentialDragHandler>(
        p.pointerDrag.Get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p); });
}

void EventSystem::Drag(PointerEventData& p) {
    GameObject* drag = p.pointerDrag.Get();
    if (!drag) return;
    bool began = false;
    if (!p.dragging) {
        const float moved = (p.position - p.pressPosition).SqrMagnitude();
        // Measured from the press position, not per frame, and compared as squares. With a
        // threshold of 10, a move of (6, 8) gives 100, which is not below 100, so the drag begins.
        if (p.useDragThreshold && moved < _dragThreshold * _dragThreshold) return;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
        p.dragging = true;
        began = true;
        // A press that turned into a drag is no click.
        p.eligibleForClick = false;
        // Another object that held the press gets its up event now and is forgotten, so Release
        // won't send it a second one. If the dragged object is also the pressed one, its up event
        // waits for Release.
        if (GameObject* press = p.pointerPress.Get(); press && press != drag) {
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
            p.pointerPress.Reset();
            p.rawPointerPress.Reset();
        }
    }
    // The first drag event goes out even with a zero delta; after that a resting finger sends
    // none.
    if (p.dragging && (began || p.delta.SqrMagnitude() > 0)) {
        // Read again, as a begin-drag handler may have changed it.
        if (GameObject* d = p.pointerDrag.Get()) Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(p); });
    }
}

// Events go out in a fixed order: up, click, end drag, exit. The state is cleared after the first
// three, so their handlers can still read it.
void EventSystem::Release(PointerEventData& p, bool canceled) {
    GameObject* press = p.pointerPress.Get();
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
    GameObject* clickTarget = GetEventHandler<IPointerClickHandler>(p.pointerCurrentRaycast.gameObject.Get());
    // A click needs the press and the release to lead to the same object, so sliding off a button
    // before lifting the finger gives none.
    if (!canceled && press && press == clickTarget && p.eligibleForClick) {
        ++p.clickCount;
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
    }
    if (GameObject* drag = p.pointerDrag.Get(); drag && p.dragging)
        Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(p); });
    p.eligibleForClick = false;
    p.dragging = false;
    p.pointerPress.Reset();
    p.rawPointerPress.Reset();
    p.pointerDrag.Reset();
    EnterExit(p, nullptr);
}

// Both chains run from the object up to the top and are cut at the first shared one. Moving from
// an icon in a button in a panel to a label in that panel sends exit to the icon and button, then
// enter to the label; the panel gets neither.
void EventSystem::EnterExit(PointerEventData& p, GameObject* newEnter) {
    GameObject* old = p.pointerEnter.Get();
    if (old == newEnter) return;
    const auto oldChain = Chain(old);
    const auto newChain = Chain(newEnter);
    // Objects above both keep the pointer: they get neither exit nor enter.
    auto inNew = [&](GameObject* g) { return std::find(newChain.begin(), newChain.end(), g) != newChain.end(); };
    auto inOld = [&](GameObject* g) { return std::find(oldChain.begin(), oldChain.end(), g) != oldChain.end(); };
    for (GameObject* g : oldChain) {
        if (inNew(g)) break;
        Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(p); });
    }
    // Set between the two loops: exit handlers still see the old object, enter handlers the new
    // one.
    p.pointerEnter = newEnter;
    for (GameObject* g : newChain) {
        if (inOld(g)) break;
        Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p); });
    }
}

}  // namespace engine::ui
