#pragma once

#include "platform/di/Args.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

#include <memory>

namespace Windows {
class WindowsContainer;
}

namespace Game::FlyCoins::Pools {
class FlyResourcePool;
}

namespace Game::FlyCoins::View {
class FlyResourceView;
}

namespace Game::FlyCoins::Factories {

/// Hands out flying icons over the open windows.
class FlyResourceFactory final : public di::IInitializable {
public:
    static constexpr int WarmUpCount = 2;

    using Interfaces = di::Interfaces<di::IInitializable>;
    using Inject = di::Args<std::shared_ptr<Pools::FlyResourcePool>, std::shared_ptr<Windows::WindowsContainer>>;
    FlyResourceFactory(std::shared_ptr<Pools::FlyResourcePool> pool,
                       std::shared_ptr<Windows::WindowsContainer> windowsContainer);

    /// Warms the pool with WarmUpCount views, one a frame, without waiting.
    void Initialize() override;
    /// A view under the first child of the windows container (the container itself
    /// when it has none).
    View::FlyResourceView* Create();
    void Return(View::FlyResourceView* view);

private:
    std::shared_ptr<Pools::FlyResourcePool> _pool;
    std::shared_ptr<Windows::WindowsContainer> _windowsContainer;
};

}  // namespace Game::FlyCoins::Factories
