#pragma once

#include <memory>

#include "Ecs/IEcsInjectable.h"
#include "platform/di/IInitializable.h"

namespace Game::Weapons::Factories {

/// Hands out a weapon's views from its pool and takes them back. The members are
/// defined in PooledViewFactory.inl and instantiated once per weapon in its factory's
/// source, so users of a factory need not see the pool.
template <class TView, class TPool>
class PooledViewFactory : public ::Ecs::IEcsInjectable, public di::IInitializable {
public:
    TView* Create();
    /// A pool already gone (the scene is ending) leaves the view switched off instead.
    void Return(TView* view);

    void Initialize() override { WarmUp(); }
    /// Preloads a few views over frames, not awaited.
    void WarmUp();

protected:
    /// `name` and `channel` say whose factory speaks in errors and logs.
    PooledViewFactory(std::shared_ptr<TPool> pool, const char* name, const char* channel, int warmUpCount,
                      int warmUpPerFrame);

private:
    std::shared_ptr<TPool> _pool;
    const char* _name;
    const char* _channel;
    int _warmUpCount;
    int _warmUpPerFrame;
};

}  // namespace Game::Weapons::Factories
