#pragma once

#include "packages/windows/Common/IPresenter.h"
#include "packages/windows/Common/IWindow.h"
#include "packages/windows/IWindowService.h"
#include "packages/windows/WindowsContainer.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/TypeName.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <vector>

namespace Windows::Keeper {

/// Tells code that did not open a window which presenter shows it now, by the
/// presenter's exact type. Learns presenters from the service's open events and forgets
/// those whose windows are gone at every close event.
///
/// Presenters of one type are remembered in opening order and the first one still open
/// is handed out; a disposed presenter is never handed out, even between close events
/// (windows torn down by Clear raise none).
class WindowsKeeper : public di::IInitializable, public di::IDisposable {
public:
    using Interfaces = di::Interfaces<>;
    using Inject = di::Args<std::shared_ptr<IWindowService>, std::shared_ptr<WindowsContainer>>;
    WindowsKeeper(std::shared_ptr<IWindowService> windowService, std::shared_ptr<WindowsContainer> container);

    void Initialize() override;
    void Dispose() override;

    /// Open stacked windows plus open popups.
    std::int32_t GetActivePresenterCount() const;

    template <class T>
    bool IsPresenterAvailable() const {
        return static_cast<bool>(Find(std::type_index(typeid(T))));
    }

    /// Throws std::runtime_error "[WindowKeeper] Presenter of type <T> not found".
    template <class TPresenter>
    std::shared_ptr<TPresenter> GetPresenter() const {
        std::shared_ptr<TPresenter> presenter;
        if (!TryGetPresenter(presenter))
            throw std::runtime_error("[WindowKeeper] Presenter of type " + di::TypeName<TPresenter>() + " not found");
        return presenter;
    }

    template <class TPresenter>
    bool TryGetPresenter(std::shared_ptr<TPresenter>& presenter) const {
        presenter = std::dynamic_pointer_cast<TPresenter>(Find(std::type_index(typeid(TPresenter))));
        return static_cast<bool>(presenter);
    }

    /// Whether an active TWindow is among the container's children (the container included).
    template <class TWindow>
    bool IsWindowExistsInHierarchy() const {
        const engine::GameObject* root = ContainerObject();
        return root && root->GetComponentInChildren<TWindow>(false) != nullptr;
    }

private:
    using Weak = std::weak_ptr<Common::IPresenter>;

    void WindowOpenListener(const std::shared_ptr<Common::IPresenter>& presenter);
    void WindowCloseListener();
    /// Still showing: not disposed, its window alive, and an active window of its window
    /// type under the container.
    bool IsShowing(const std::shared_ptr<Common::IPresenter>& presenter) const;
    std::shared_ptr<Common::IPresenter> Find(std::type_index presenterType) const;
    const engine::GameObject* ContainerObject() const;

    engine::Handle<WindowsContainer> _container;
    std::shared_ptr<WindowsContainer> _containerOwner;
    std::shared_ptr<IWindowService> _windowService;
    std::map<std::type_index, std::vector<Weak>> _presenters;
    std::vector<core::Subscription> _subscriptions;
};

}  // namespace Windows::Keeper
