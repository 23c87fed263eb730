#include "Game/LaserRay/Factories/LaserRayFactory.h"

#include <stdexcept>
#include <utility>

#include "Game/LaserRay/Pools/LaserRayPool.h"
#include "Utils/Pools/ObjectDisposedError.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"

namespace Game::LaserRay::Factories {

LaserRayFactory::LaserRayFactory(std::shared_ptr<Pools::LaserRayPool> pool) : _pool(std::move(pool)) {
    if (!_pool) throw std::invalid_argument("LaserRayFactory: no pool");
}

View::LaserRayView* LaserRayFactory::Create() { return _pool->Rent(); }

void LaserRayFactory::Return(View::LaserRayView* view) {
    if (!view) return;
    try {
        _pool->Return(view);
    } catch (const Utils::Pools::ObjectDisposedError&) {
        if (engine::GameObject* object = view->GetGameObject()) object->SetActive(false);
    } catch (const std::invalid_argument&) {
        // A view being destroyed with its scene has nowhere to go.
    }
}

void LaserRayFactory::WarmUp() {
    try {
        _pool->PreloadAsync(WarmUpCount, WarmUpPerFrame).Forget();
    } catch (const std::logic_error& error) {
        // Without the scene's cancellation source the shots are simply made on demand.
        core::Log(core::LogLevel::Warning, "LaserRay", std::string("LaserRayFactory.WarmUp: ") + error.what());
    }
}

}  // namespace Game::LaserRay::Factories
