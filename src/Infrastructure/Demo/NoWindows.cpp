/*
 * Stands in for the window service: requests return completed tasks without running the builder
 * they are given, and the popup count stays at the number passed to the constructor.
 */
#include "Infrastructure/Demo/NoWindows.h"

namespace Infrastructure::Demo {

NoWindows::NoWindows(std::int32_t openedPopups) : _openedPopups(openedPopups) {}

tasks::Task<void> NoWindows::ShowBuilt(PresenterBuilder, Windows::WindowMode) { return tasks::Task<void>::Completed(); }

tasks::Task<void> NoWindows::HideStackedWindow() { return tasks::Task<void>::Completed(); }

tasks::Task<void> NoWindows::HidePopupWindow(Windows::Common::IPresenter&) { return tasks::Task<void>::Completed(); }

std::int32_t NoWindows::OpenedWindowsCount() const { return 0; }

std::int32_t NoWindows::OpenedPopupsCount() const { return _openedPopups; }

}  // namespace Infrastructure::Demo
