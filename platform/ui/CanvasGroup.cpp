/*
 * Works out what a UI object inherits from the groups on itself and its parents. The three static
 * queries share one upward walk and differ in their callback: alpha multiplies every group it is
 * given, while the two switches end the walk at the first group that says no.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UiGeneration.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

// Visits the enabled groups from `go` upwards until one ignores its parents; `f` returns
// false to stop early.
template <class F>
void ForEachGroup(const GameObject* go, F&& f) {
    for (Transform* t = go ? go->GetTransform() : nullptr; t; t = t->Parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->GetGameObject()->GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            if (!f(*g)) return;
            // Acted on after the inner loop, so further groups on the same object still count.
            stop = stop || g->IgnoreParentGroups();
        }
        if (stop) return;
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float a) {
    // Rejecting NaN also matters for the test below, since NaN equals nothing.
    const float alpha = std::isfinite(a) ? std::clamp(a, 0.f, 1.f) : 1.f;
    if (alpha == _alpha) return;
    _alpha = alpha;
    UiGeneration::TouchAlpha();
}

float CanvasGroup::InheritedAlpha(const GameObject* go) {
    float alpha = 1.f;
    ForEachGroup(go, [&](const CanvasGroup& g) {
        alpha *= g.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    bool allowed = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { return allowed = g.Interactable(); });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* go) {
    bool allowed = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { return allowed = g.BlocksRaycasts(); });
    return allowed;
}

}  // namespace engine::ui
