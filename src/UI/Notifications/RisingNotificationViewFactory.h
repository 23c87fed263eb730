#pragma once

#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace UI::Notifications {

/// Rents notification views from their pool under a root and takes them back; warms the
/// pool up over frames.
template <class TView, class TPool>
class RisingNotificationViewFactory {
public:
    /// Starts the warm-up without waiting for it.
    void WarmUp() { _pool->PreloadAsync(_preloadCount, _preloadThreshold).Forget(); }
    /// Under `root` (the scene's top level for none), at its origin, unrotated and unscaled.
    TView* RentUnder(engine::Transform* root) {
        TView* view = _pool->Rent();
        if (!view) return nullptr;
        auto* transform = view->GetTransform();
        transform->SetParent(root, false);
        transform->SetLocalPosition(engine::Vector3());
        transform->SetLocalRotation(engine::Quaternion::Identity());
        transform->SetLocalScale({1.f, 1.f, 1.f});
        return view;
    }
    void Return(TView* view) {
        if (view) _pool->Return(view);
    }

protected:
    /// Throws std::invalid_argument, naming `owner`, without a pool.
    RisingNotificationViewFactory(std::shared_ptr<TPool> pool, int preloadCount, int preloadThreshold,
                                  const char* owner)
        : _pool(std::move(pool)), _preloadCount(preloadCount), _preloadThreshold(preloadThreshold) {
        if (!_pool) throw std::invalid_argument(std::string(owner) + " needs its pool");
    }
    ~RisingNotificationViewFactory() = default;

private:
    std::shared_ptr<TPool> _pool;
    int _preloadCount;
    int _preloadThreshold;
};

}  // namespace UI::Notifications
