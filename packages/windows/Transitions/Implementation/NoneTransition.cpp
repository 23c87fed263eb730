/*
 * Applies the final state directly, without a tween, and returns a task that is already complete.
 */
#include "packages/windows/Transitions/Implementation/NoneTransition.h"

#include "packages/windows/Transitions/Implementation/WindowParts.h"
#include "platform/engine/Transform.h"

namespace Windows::Transitions::Implementation {

tasks::Task<void> NoneTransition::Execute(bool show, Common::IWindow& window, std::shared_ptr<const TransitionSetting>,
                                          TransitionData) {
    auto parts = WindowParts::Of(window);
    engine::Transform* t = parts.go->GetTransform();
    t->SetLocalPosition({0.f, 0.f, 0.f});
    // Needed because a hide by ScaleTransition can leave an axis at scale 0, which would keep the
    // window invisible when shown here.
    t->SetLocalScale({1.f, 1.f, 1.f});
    parts.go->SetActive(show);
    return tasks::Task<void>::Completed();
}

}  // namespace Windows::Transitions::Implementation
