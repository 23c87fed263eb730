#include "Game/Rockets/Factories/RocketsFactory.h"

#include <stdexcept>
#include <utility>

#include "Game/Rockets/Pools/RocketViewPool.h"
#include "Utils/Pools/ObjectDisposedError.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"

namespace Game::Rockets::Factories {

RocketsFactory::RocketsFactory(std::shared_ptr<Pools::RocketViewPool> pool) : _pool(std::move(pool)) {
    if (!_pool) throw std::invalid_argument("RocketsFactory: no pool");
}

View::RocketView* RocketsFactory::Create() { return _pool->Rent(); }

void RocketsFactory::Return(View::RocketView* view) {
    if (!view) return;
    try {
        _pool->Return(view);
    } catch (const Utils::Pools::ObjectDisposedError&) {
        if (engine::GameObject* object = view->GetGameObject()) object->SetActive(false);
    } catch (const std::invalid_argument&) {
        // A view being destroyed with its scene has nowhere to go.
    }
}

void RocketsFactory::WarmUp() {
    try {
        _pool->PreloadAsync(WarmUpCount, WarmUpPerFrame).Forget();
    } catch (const std::logic_error& error) {
        // Without the scene's cancellation source the views are simply made on demand.
        core::Log(core::LogLevel::Warning, "Rockets", std::string("RocketsFactory.WarmUp: ") + error.what());
    }
}

}  // namespace Game::Rockets::Factories
