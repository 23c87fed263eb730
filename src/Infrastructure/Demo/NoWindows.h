#pragma once

#include "packages/windows/IWindowService.h"

#include <cstdint>

namespace Infrastructure::Demo {

/// The window is placed by the demo itself; opening and closing others do nothing here.
class NoWindows final : public Windows::IWindowService {
public:
    /// A demo whose window reads as an open popup says so with `openedPopups`.
    explicit NoWindows(std::int32_t openedPopups = 0);

    tasks::Task<void> ShowBuilt(PresenterBuilder, Windows::WindowMode) override;
    tasks::Task<void> HideStackedWindow() override;
    tasks::Task<void> HidePopupWindow(Windows::Common::IPresenter&) override;
    std::int32_t OpenedWindowsCount() const override;
    std::int32_t OpenedPopupsCount() const override;
    core::Event<PresenterPtr>& OnWindowOpen() override { return _open; }
    core::Event<PresenterPtr>& OnPopupOpen() override { return _popup; }
    core::Event<>& OnHideWindow() override { return _hide; }
    core::Event<>& OnHidePopup() override { return _hidePopup; }
    void Dispose() override {}

private:
    std::int32_t _openedPopups;
    core::Event<PresenterPtr> _open;
    core::Event<PresenterPtr> _popup;
    core::Event<> _hide;
    core::Event<> _hidePopup;
};

}  // namespace Infrastructure::Demo
