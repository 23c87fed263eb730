#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "Game/Weapons/Factories/PooledViewFactory.h"
#include "Utils/Pools/ObjectDisposedError.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"

namespace Game::Weapons::Factories {

template <class TView, class TPool>
PooledViewFactory<TView, TPool>::PooledViewFactory(std::shared_ptr<TPool> pool, const char* name, const char* channel,
                                                   int warmUpCount, int warmUpPerFrame)
    : _pool(std::move(pool)), _name(name), _channel(channel), _warmUpCount(warmUpCount),
      _warmUpPerFrame(warmUpPerFrame) {
    if (!_pool) throw std::invalid_argument(std::string(_name) + ": no pool");
}

template <class TView, class TPool>
TView* PooledViewFactory<TView, TPool>::Create() {
    return _pool->Rent();
}

template <class TView, class TPool>
void PooledViewFactory<TView, TPool>::Return(TView* view) {
    if (!view) return;
    try {
        _pool->Return(view);
    } catch (const Utils::Pools::ObjectDisposedError&) {
        if (engine::GameObject* object = view->GetGameObject()) object->SetActive(false);
    } catch (const std::invalid_argument&) {
        // A view being destroyed with its scene has nowhere to go.
    }
}

template <class TView, class TPool>
void PooledViewFactory<TView, TPool>::WarmUp() {
    try {
        _pool->PreloadAsync(_warmUpCount, _warmUpPerFrame).Forget();
    } catch (const std::logic_error& error) {
        // Without the scene's cancellation source the views are simply made on demand.
        core::Log(core::LogLevel::Warning, _channel, std::string(_name) + ".WarmUp: " + error.what());
    }
}

}  // namespace Game::Weapons::Factories
