#pragma once

#include "Meta/Lobby/Presenters/BackLobbyWindowPresenter.h"
#include "packages/windows/Common/BaseWindowModel.h"
#include "packages/windows/IWindowService.h"
#include "platform/tasks/CompletionSource.h"

#include <memory>
#include <vector>

namespace LobbyTests {

/// A window service that opens nothing: every show is noted and answered by the popup
/// open event of a back-to-lobby presenter without a view (the lobby's only own popup);
/// hides are noted and, with `holdHides`, wait until the test releases them.
class LobbyTestWindowService final : public Windows::IWindowService {
public:
    std::vector<Windows::WindowMode> shown;
    std::vector<const Windows::Common::IPresenter*> hidden;
    bool answerShowsWithBackLobby = true;
    bool holdHides = false;
    std::vector<tasks::CompletionSource<>> heldHides;

    tasks::Task<void> ShowBuilt(PresenterBuilder, Windows::WindowMode mode) override {
        shown.push_back(mode);
        if (answerShowsWithBackLobby) {
            auto presenter = std::make_shared<Meta::Lobby::Presenters::BackLobbyWindowPresenter>(
                std::make_shared<Windows::Common::BaseWindowModel>(), nullptr, *this);
            _presenters.push_back(presenter);
            _popup.Raise(presenter);
        }
        return tasks::Task<void>::Completed();
    }
    /// What a feature window's show does: its presenter opens as a popup.
    void OpenPopup(std::shared_ptr<Windows::Common::IPresenter> presenter) {
        _presenters.push_back(presenter);
        _popup.Raise(presenter);
    }
    tasks::Task<void> HideStackedWindow() override { return tasks::Task<void>::Completed(); }
    tasks::Task<void> HidePopupWindow(Windows::Common::IPresenter& presenter) override {
        hidden.push_back(&presenter);
        if (!holdHides) return tasks::Task<void>::Completed();
        heldHides.emplace_back();
        return heldHides.back().Task();
    }
    int BackLobbyShows() const {
        int count = 0;
        for (auto mode : shown) count += mode == Windows::WindowMode::Popup ? 1 : 0;
        return count;
    }
    std::int32_t OpenedWindowsCount() const override { return 0; }
    std::int32_t OpenedPopupsCount() const override { return 0; }
    core::Event<PresenterPtr>& OnWindowOpen() override { return _open; }
    core::Event<PresenterPtr>& OnPopupOpen() override { return _popup; }
    core::Event<>& OnHideWindow() override { return _hide; }
    core::Event<>& OnHidePopup() override { return _hidePopup; }
    /// Lets go of the presenters it opened (some hold the lobby, which holds this).
    void Dispose() override { _presenters.clear(); }

private:
    std::vector<std::shared_ptr<Windows::Common::IPresenter>> _presenters;
    core::Event<PresenterPtr> _open;
    core::Event<PresenterPtr> _popup;
    core::Event<> _hide;
    core::Event<> _hidePopup;
};

/// A feature window's presenter: only its type matters to the lobby service.
template <int N>
class FeaturePresenter final
    : public Windows::Common::BasePresenter<Windows::Common::BaseWindowModel, Windows::Common::BaseWindow> {
public:
    explicit FeaturePresenter(Windows::IWindowService& windows)
        : BasePresenter(std::make_shared<Windows::Common::BaseWindowModel>(), nullptr, windows) {}
};

}  // namespace LobbyTests
