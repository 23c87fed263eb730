#pragma once

#include "packages/windows/Common/PresentersFactory.h"
#include "packages/windows/IWindowService.h"
#include "packages/windows/WindowsContainer.h"
#include "platform/di/Args.h"
#include "platform/engine/Handle.h"

#include <memory>

namespace Windows {

/// Opens and closes windows through the container and announces each opening and closing.
/// Operations are serialised by the container, and an event is raised before the next
/// operation starts, so listeners see openings and closings in order.
class WindowService final : public IWindowService, public std::enable_shared_from_this<WindowService> {
public:
    using Inject = di::Args<std::shared_ptr<Common::PresentersFactory>, std::shared_ptr<WindowsContainer>>;
    WindowService(std::shared_ptr<Common::PresentersFactory> presentersFactory,
                  std::shared_ptr<WindowsContainer> windowsContainer);

    tasks::Task<void> HideStackedWindow() override;
    tasks::Task<void> HidePopupWindow(Common::IPresenter& presenter) override;
    std::int32_t OpenedWindowsCount() const override;
    std::int32_t OpenedPopupsCount() const override;

    core::Event<PresenterPtr>& OnWindowOpen() override { return _onWindowOpen; }
    core::Event<PresenterPtr>& OnPopupOpen() override { return _onPopupOpen; }
    core::Event<>& OnHideWindow() override { return _onHideWindow; }
    core::Event<>& OnHidePopup() override { return _onHidePopup; }

    tasks::Task<void> ShowBuilt(PresenterBuilder build, WindowMode mode) override;

    /// Clears the container: every window goes at once, without transitions or events.
    void Dispose() override;

private:
    /// The container, or std::runtime_error once its object has been destroyed.
    WindowsContainer& Container() const;

    std::shared_ptr<Common::PresentersFactory> _presentersFactory;
    std::shared_ptr<WindowsContainer> _windowsContainerOwner;
    engine::Handle<WindowsContainer> _windowsContainer;
    core::Event<PresenterPtr> _onWindowOpen;
    core::Event<PresenterPtr> _onPopupOpen;
    core::Event<> _onHideWindow;
    core::Event<> _onHidePopup;
};

}  // namespace Windows
