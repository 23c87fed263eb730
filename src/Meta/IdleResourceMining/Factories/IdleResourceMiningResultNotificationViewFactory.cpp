/*
 * Takes notification views from the pool, places them under a given root and hands them back
 * afterwards.
 */
#include "Meta/IdleResourceMining/Factories/IdleResourceMiningResultNotificationViewFactory.h"

#include "platform/engine/Transform.h"

#include <stdexcept>
#include <utility>

namespace Meta::IdleResourceMining::Factories {

IdleResourceMiningResultNotificationViewFactory::IdleResourceMiningResultNotificationViewFactory(
    std::shared_ptr<Pools::IdleResourceMiningResultNotificationPool> pool)
    : _pool(std::move(pool)) {
    // Checked once here, so the other methods use the pool without testing it.
    if (!_pool) throw std::invalid_argument("IdleResourceMiningResultNotificationViewFactory needs its pool");
}

void IdleResourceMiningResultNotificationViewFactory::Initialize() {
    _pool->PreloadAsync(PreloadCount, PreloadThreshold).Forget();
}

View::IdleResourceMiningResultNotificationView*
IdleResourceMiningResultNotificationViewFactory::CreateShuttleProgressView(engine::Transform* root) {
    auto* view = _pool->Rent();
    // The pool may have no view to give; the null is passed on, and the caller has to check for
    // it.
    if (!view) return nullptr;
    view->GetTransform()->SetParent(root, false);
    // A reused view can still carry the position of its last showing, so it is put back to the
    // root's origin.
    view->GetTransform()->SetLocalPosition(engine::Vector3());
    return view;
}

void IdleResourceMiningResultNotificationViewFactory::ReturnViewToPool(
    View::IdleResourceMiningResultNotificationView* view) {
    if (view) _pool->Return(view);
}

}  // namespace Meta::IdleResourceMining::Factories
