#pragma once

#include "platform/di/Args.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace Game::ResultScreen::Factories {

/// Rents the result screen's lines from their pool and places them in a container.
template <class TView, class TPool>
class ResultScreenFactory : public di::IInitializable {
public:
    static constexpr int WarmUpCount = 4;

    using Interfaces = di::Interfaces<di::IInitializable>;
    using Inject = di::Args<std::shared_ptr<TPool>>;
    explicit ResultScreenFactory(std::shared_ptr<TPool> pool) : _pool(std::move(pool)) {
        if (!_pool) throw std::invalid_argument("ResultScreenFactory needs its pool");
    }

    /// Starts WarmUp without waiting.
    void Initialize() override { WarmUp(); }
    /// Preloads WarmUpCount views, one a frame.
    void WarmUp() { _pool->PreloadAsync(WarmUpCount, 1).Forget(); }

    /// A view under `container`, at unit scale and zero local position.
    TView* CreateView(engine::Transform* container) {
        TView* view = _pool->Rent();
        engine::Transform* transform = view->GetTransform();
        transform->SetParent(container, false);
        transform->SetLocalScale({1.f, 1.f, 1.f});
        transform->SetLocalPosition({0.f, 0.f, 0.f});
        return view;
    }

    void ReturnView(TView* view) {
        if (view && !view->IsDestroying()) _pool->Return(view);
    }

private:
    std::shared_ptr<TPool> _pool;
};

}  // namespace Game::ResultScreen::Factories
