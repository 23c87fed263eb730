#pragma once

#include "packages/windows/Common/BasePresenter.h"
#include "packages/windows/Common/BaseWindowModel.h"
#include "packages/windows/Common/IPresenter.h"
#include "packages/windows/Common/PresentersFactory.h"
#include "packages/windows/WindowMode.h"
#include "platform/core/Event.h"
#include "platform/di/IDisposable.h"
#include "platform/tasks/Task.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>

namespace Windows {

/// The one entry that opens and closes windows and popups, by view type. Every Show
/// builds a new model, window and presenter; the presenter is learnt from the open events.
/// Operations run one at a time. One asked for from inside a window's construction,
/// deconstruction, transition or disposal runs after the current operation; if that step
/// awaits it, it fails at once with a text naming both windows instead of waiting forever.
class IWindowService : public di::IDisposable {
public:
    using PresenterPtr = std::shared_ptr<Common::IPresenter>;
    using PresenterBuilder = std::function<PresenterPtr(Common::PresentersFactory&)>;

    /// Opens TWindow with the plain presenter and a new BaseWindowModel.
    template <class TWindow>
    tasks::Task<void> Show(WindowMode mode) {
        using Plain = Common::BasePresenter<Common::BaseWindowModel, TWindow>;
        return Show<TWindow, Common::BaseWindowModel, Plain>(mode);
    }

    /// Opens TWindow with a new TPresenter bound to the given model.
    template <class TWindow, class TModel, class TPresenter>
    requires std::derived_from<TModel, Common::BaseWindowModel> && std::derived_from<TPresenter, Common::IPresenter>
        tasks::Task<void> Show(std::shared_ptr<TModel> model, WindowMode mode) {
        return ShowBuilt(
            [model = std::move(model)](Common::PresentersFactory& factory) -> PresenterPtr {
                return factory.Create<TPresenter, TWindow, TModel>(model);
            },
            mode);
    }

    /// Opens TWindow with a new TPresenter and a model made by the models factory.
    template <class TWindow, class TModel, class TPresenter>
    requires std::derived_from<TModel, Common::BaseWindowModel> && std::derived_from<TPresenter, Common::IPresenter>
        tasks::Task<void> Show(WindowMode mode) {
        return ShowBuilt(
            [](Common::PresentersFactory& factory) -> PresenterPtr {
                return factory.Create<TPresenter, TWindow, TModel>();
            },
            mode);
    }

    /// Closes the top stacked window and shows the one beneath again. Fails when none is open.
    virtual tasks::Task<void> HideStackedWindow() = 0;
    /// Closes the popup of `presenter`; nothing happens when it is not an open popup.
    virtual tasks::Task<void> HidePopupWindow(Common::IPresenter& presenter) = 0;
    virtual std::int32_t OpenedWindowsCount() const = 0;
    virtual std::int32_t OpenedPopupsCount() const = 0;

    /// Raised once a stacked window has opened (after its show transition).
    virtual core::Event<PresenterPtr>& OnWindowOpen() = 0;
    /// Raised once a popup has opened.
    virtual core::Event<PresenterPtr>& OnPopupOpen() = 0;
    /// Raised once a stacked window has closed; the counts are already updated.
    virtual core::Event<>& OnHideWindow() = 0;
    /// Raised once a popup has closed; the counts are already updated.
    virtual core::Event<>& OnHidePopup() = 0;

    /// The common path of the three Show forms: builds the presenter inside the task (so a
    /// failure faults the task) and opens it.
    virtual tasks::Task<void> ShowBuilt(PresenterBuilder build, WindowMode mode) = 0;
};

}  // namespace Windows
