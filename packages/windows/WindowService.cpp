/*
 * Joins presenters, the windows container and the events. Each operation passes the container a
 * callback that raises the matching event, and the container runs it while the operation still
 * holds its turn. Opening and closing throw once the container is gone, whereas the counts and
 * Dispose accept that state.
 */
#include "packages/windows/WindowService.h"

#include <stdexcept>
#include <utility>

namespace Windows {

WindowService::WindowService(std::shared_ptr<Common::PresentersFactory> presentersFactory,
                             std::shared_ptr<WindowsContainer> windowsContainer)
    : _presentersFactory(std::move(presentersFactory)), _windowsContainerOwner(std::move(windowsContainer)),
      _windowsContainer(_windowsContainerOwner.get()) {}

// Goes through the handle rather than the owning pointer, because shared ownership alone does not
// tell whether the engine object has been destroyed.
WindowsContainer& WindowService::Container() const {
    WindowsContainer* container = _windowsContainer.Get();
    if (!container || container->IsDestroying()) throw std::runtime_error("The windows container has been destroyed");
    return *container;
}

tasks::Task<void> WindowService::ShowBuilt(PresenterBuilder build, WindowMode mode) {
    auto self = weak_from_this().lock();  // the service outlives the operation it runs
    WindowsContainer& container = Container();
    // Built only after Container() has succeeded, so a destroyed container leaves no presenter
    // behind. It is built at the time of the request, before the operation waits for its turn.
    PresenterPtr presenter = build(*_presentersFactory);
    // Named, not written in the awaiting statement: g++ 12 destroys the captures of a
    // lambda made there twice (scripts/check-awaits.sh rejects it).
    WindowsContainer::Announce announce = [this, presenter, mode] {
        // Exactly one event is raised: ShowWindow rejects other modes before it gets to the
        // announcement.
        if (mode == WindowMode::Stacked) _onWindowOpen.Raise(presenter);
        if (mode == WindowMode::Popup) _onPopupOpen.Raise(presenter);
    };
    co_await container.ShowWindow(presenter, mode, std::move(announce));
}

tasks::Task<void> WindowService::HideStackedWindow() {
    auto self = weak_from_this().lock();
    WindowsContainer::Announce announce = [this] { _onHideWindow.Raise(); };
    auto hiding = Container().HideTopStackedWindow(std::move(announce));
    co_await hiding;
}

tasks::Task<void> WindowService::HidePopupWindow(Common::IPresenter& presenter) {
    auto self = weak_from_this().lock();
    // `self` keeps the captured `this` valid until the close ends. Closing a popup that is not
    // open completes normally without the event.
    WindowsContainer::Announce announce = [this] { _onHidePopup.Raise(); };
    auto hiding = Container().HidePopupWindow(presenter, std::move(announce));
    co_await hiding;
}

std::int32_t WindowService::OpenedWindowsCount() const {
    const WindowsContainer* container = _windowsContainer.Get();
    return container ? container->OpenedWindowsCount() : 0;
}

std::int32_t WindowService::OpenedPopupsCount() const {
    const WindowsContainer* container = _windowsContainer.Get();
    return container ? container->OpenedPopupsCount() : 0;
}

void WindowService::Dispose() {
    if (WindowsContainer* container = _windowsContainer.Get()) container->Clear();
}

}  // namespace Windows
