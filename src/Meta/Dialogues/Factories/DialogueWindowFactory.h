#pragma once

#include "platform/di/Args.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

#include <memory>

namespace Windows {
class WindowsContainer;
}
namespace Meta::Dialogues::Pools {
class DialogueWindowPool;
}
namespace Meta::Dialogues::View {
class DialogueWindow;
}

namespace Meta::Dialogues::Factories {

/// Rents dialogue windows over the windows and takes them back. A window comes and goes
/// without raycast holes: holes of one dialogue never let touches through another.
class DialogueWindowFactory : public di::IInitializable {
public:
    using Interfaces = di::Interfaces<di::IInitializable>;
    using Inject = di::Args<std::shared_ptr<Pools::DialogueWindowPool>, std::shared_ptr<Windows::WindowsContainer>>;
    DialogueWindowFactory(std::shared_ptr<Pools::DialogueWindowPool> pool,
                          std::shared_ptr<Windows::WindowsContainer> windowsContainer);

    /// Warms the pool up with 3 windows over the next frames.
    void Initialize() override;
    /// Under the windows container's first child, stretched over it.
    View::DialogueWindow* CreateWindow();
    /// Ignores null.
    void ReturnWindowToPool(View::DialogueWindow* window);

private:
    std::shared_ptr<Pools::DialogueWindowPool> _pool;
    std::shared_ptr<Windows::WindowsContainer> _windowsContainer;
};

}  // namespace Meta::Dialogues::Factories
