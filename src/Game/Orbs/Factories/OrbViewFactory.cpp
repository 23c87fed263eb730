#include "Game/Orbs/Factories/OrbViewFactory.h"

#include <stdexcept>
#include <utility>

#include "Game/Orbs/Pools/OrbViewPool.h"
#include "Utils/Pools/ObjectDisposedError.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"

namespace Game::Orbs::Factories {

OrbViewFactory::OrbViewFactory(std::shared_ptr<Pools::OrbViewPool> pool) : _pool(std::move(pool)) {
    if (!_pool) throw std::invalid_argument("OrbViewFactory: no pool");
}

View::OrbView* OrbViewFactory::Create() { return _pool->Rent(); }

void OrbViewFactory::Return(View::OrbView* view) {
    if (!view) return;
    try {
        _pool->Return(view);
    } catch (const Utils::Pools::ObjectDisposedError&) {
        if (engine::GameObject* object = view->GetGameObject()) object->SetActive(false);
    } catch (const std::invalid_argument&) {
        // A view being destroyed with its scene has nowhere to go.
    }
}

void OrbViewFactory::WarmUp() {
    try {
        _pool->PreloadAsync(WarmUpCount, WarmUpPerFrame).Forget();
    } catch (const std::logic_error& error) {
        // Without the scene's cancellation source the views are simply made on demand.
        core::Log(core::LogLevel::Warning, "Orbs", std::string("OrbViewFactory.WarmUp: ") + error.what());
    }
}

}  // namespace Game::Orbs::Factories
