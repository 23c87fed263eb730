/*
 * Lends icon views from a pool and puts them under the windows' transform, so a view goes from
 * Rent to its new parent to the caller, who gives it back through Return.
 */
#include "Game/FlyCoins/Factories/FlyResourceFactory.h"

#include "Game/FlyCoins/Pools/FlyResourcePool.h"
#include "Game/FlyCoins/View/FlyResourceView.h"
#include "packages/windows/WindowsContainer.h"
#include "platform/engine/Transform.h"

#include <stdexcept>
#include <utility>

namespace Game::FlyCoins::Factories {

FlyResourceFactory::FlyResourceFactory(std::shared_ptr<Pools::FlyResourcePool> pool,
                                       std::shared_ptr<Windows::WindowsContainer> windowsContainer)
    : _pool(std::move(pool)), _windowsContainer(std::move(windowsContainer)) {
    // The pool is required, while the windows container may be null; Create then leaves the view
    // where the pool put it.
    if (!_pool) throw std::invalid_argument("FlyResourceFactory needs its pool");
}

void FlyResourceFactory::Initialize() { _pool->PreloadAsync(WarmUpCount, 1).Forget(); }

View::FlyResourceView* FlyResourceFactory::Create() {
    View::FlyResourceView* view = _pool->Rent();
    if (_windowsContainer) {
        engine::Transform* root = _windowsContainer->GetTransform();
        if (root->ChildCount() > 0) root = root->GetChild(0);
        // Passing false keeps the view's local placement, so it is laid out relative to its new
        // parent.
        view->GetTransform()->SetParent(root, false);
    }
    return view;
}

void FlyResourceFactory::Return(View::FlyResourceView* view) {
    if (view) _pool->Return(view);
}

}  // namespace Game::FlyCoins::Factories
