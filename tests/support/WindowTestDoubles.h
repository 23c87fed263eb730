/*
 * Test doubles that record calls in public members and hand back tasks made by Completed(), so a
 * test can read afterwards what was asked for. Neither one builds a presenter, raises an event or
 * runs a command.
 */
#pragma once

#include "Infrastructure/Commands/IAsyncCommand.h"
#include "Infrastructure/SceneTransition/ISceneTransition.h"
#include "packages/windows/IWindowService.h"

#include <memory>
#include <vector>

namespace Tests {

/// Notes every opening it is asked for and opens nothing.
class RecordingWindowService final : public Windows::IWindowService {
public:
    std::vector<Windows::WindowMode> shown;
    int popupsHidden = 0;

    // Only the mode is kept. The builder is dropped without being called, so a test that relies on
    // the presenter being built needs another double.
    tasks::Task<void> ShowBuilt(PresenterBuilder, Windows::WindowMode mode) override {
        shown.push_back(mode);
        return tasks::Task<void>::Completed();
    }
    tasks::Task<void> HideStackedWindow() override { return tasks::Task<void>::Completed(); }
    tasks::Task<void> HidePopupWindow(Windows::Common::IPresenter&) override {
        ++popupsHidden;
        return tasks::Task<void>::Completed();
    }
    // Both counts stay 0 however many openings are in shown, so code that branches on them sees no
    // open window.
    std::int32_t OpenedWindowsCount() const override { return 0; }
    std::int32_t OpenedPopupsCount() const override { return 0; }
    core::Event<PresenterPtr>& OnWindowOpen() override { return _open; }
    core::Event<PresenterPtr>& OnPopupOpen() override { return _popup; }
    core::Event<>& OnHideWindow() override { return _hide; }
    core::Event<>& OnHidePopup() override { return _hidePopup; }
    void Dispose() override {}

private:
    core::Event<PresenterPtr> _open;
    core::Event<PresenterPtr> _popup;
    core::Event<> _hide;
    core::Event<> _hidePopup;
};

/// Notes the commands it is asked to run behind the overlay; runs none of them.
class RecordingSceneTransition final : public Infrastructure::SceneTransition::ISceneTransition {
public:
    std::vector<std::shared_ptr<Infrastructure::Commands::IAsyncCommand>> loads;
    // The list shares ownership of the command, so a test can still inspect it, or run it itself,
    // after the caller has let go.
    tasks::Task<> LoadScene(std::shared_ptr<Infrastructure::Commands::IAsyncCommand> command) override {
        loads.push_back(std::move(command));
        return tasks::Task<>::Completed();
    }
};

}  // namespace Tests
