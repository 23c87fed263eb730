/*
 * Keeps a record of opened presenters by their exact type, fed by the window service's events.
 * Open events add a weak reference, close events sweep out entries that no longer show, and Find
 * serves the typed lookups of the header. The references are weak, so being recorded here does not
 * keep a presenter alive.
 */
#include "packages/windows/Keeper/WindowsKeeper.h"

#include <algorithm>
#include <utility>

namespace Windows::Keeper {

WindowsKeeper::WindowsKeeper(std::shared_ptr<IWindowService> windowService, std::shared_ptr<WindowsContainer> container)
    : _container(container.get()), _containerOwner(std::move(container)), _windowService(std::move(windowService)) {}

void WindowsKeeper::Initialize() {
    // Makes a repeated Initialize replace the subscriptions; otherwise each opened presenter would
    // be recorded twice.
    _subscriptions.clear();
    auto open = [this](std::shared_ptr<Common::IPresenter> presenter) { WindowOpenListener(presenter); };
    _subscriptions.push_back(_windowService->OnWindowOpen().Subscribe(open));
    _subscriptions.push_back(_windowService->OnPopupOpen().Subscribe(open));
    _subscriptions.push_back(_windowService->OnHideWindow().Subscribe([this] { WindowCloseListener(); }));
    _subscriptions.push_back(_windowService->OnHidePopup().Subscribe([this] { WindowCloseListener(); }));
}

void WindowsKeeper::Dispose() { _subscriptions.clear(); }

std::int32_t WindowsKeeper::GetActivePresenterCount() const {
    // Asks the service rather than counting _presenters, which can still hold entries for windows
    // that closed without an event.
    return _windowService->OpenedWindowsCount() + _windowService->OpenedPopupsCount();
}

void WindowsKeeper::WindowOpenListener(const std::shared_ptr<Common::IPresenter>& presenter) {
    if (!presenter) return;
    const Common::IPresenter& p = *presenter;
    // typeid on the reference gives the dynamic type, so a DemoPopupPresenter is filed under that
    // type and a lookup by a base class does not find it.
    _presenters[std::type_index(typeid(p))].push_back(presenter);
}

void WindowsKeeper::WindowCloseListener() {
    // Close events do not say which presenter went, so every entry is tested. An expired reference
    // locks to null and goes too, and a type left with no entries loses its key.
    for (auto it = _presenters.begin(); it != _presenters.end();) {
        std::erase_if(it->second, [this](const Weak& weak) { return !IsShowing(weak.lock()); });
        it = it->second.empty() ? _presenters.erase(it) : std::next(it);
    }
}

const engine::GameObject* WindowsKeeper::ContainerObject() const {
    const WindowsContainer* container = _container.Get();
    return container ? container->GetGameObject() : nullptr;
}

bool WindowsKeeper::IsShowing(const std::shared_ptr<Common::IPresenter>& presenter) const {
    if (!presenter || presenter->IsDisposed()) return false;
    const Common::IWindow* window = presenter->Window();
    if (!window) return false;
    const engine::GameObject* root = ContainerObject();
    if (!root) return false;
    // By window type, not instance: a covered stacked window (inactive) counts as gone.
    const std::type_index windowType(typeid(*window));
    for (const Common::IWindow* active : root->GetComponentsInChildren<Common::IWindow>(false))
        if (std::type_index(typeid(*active)) == windowType) return true;
    return false;
}

std::shared_ptr<Common::IPresenter> WindowsKeeper::Find(std::type_index presenterType) const {
    auto it = _presenters.find(presenterType);
    if (it == _presenters.end()) return nullptr;
    for (const Weak& weak : it->second) {
        auto presenter = weak.lock();
        // Tests less than IsShowing does: the hierarchy is not searched, so a presenter whose
        // window is inactive is still found until a close event drops it.
        if (presenter && !presenter->IsDisposed() && presenter->Window()) return presenter;
    }
    return nullptr;
}

}  // namespace Windows::Keeper
