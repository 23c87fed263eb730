#pragma once

#include "packages/windows/Common/IPresenter.h"
#include "packages/windows/Transitions/TransitionContainer.h"
#include "packages/windows/Transitions/WindowsTransitionController.h"
#include "packages/windows/WindowMode.h"
#include "packages/windows/WindowOperationQueue.h"
#include "platform/di/Args.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/tasks/CancellationSource.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskRef.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Windows {

/// Owns the canvas every window lives on and what is open: a stack of stacked windows,
/// of which only the top one is shown, and the popups over them.
///
/// Operations run one at a time in the order they are asked for: an operation asked for
/// while another runs waits for it. A Clear, or the container's destruction, ends every
/// operation still running or waiting (OperationCanceled) and disposes what it had built.
/// An operation asked for from inside a window's construction, deconstruction or
/// transition runs after the current operation; when that step awaits it, so that
/// neither could go on, it fails at once instead (std::runtime_error naming both
/// windows). Showing on a container whose object is inactive, so that it cannot start,
/// fails at once too.
class WindowsContainer final : public engine::Component {
public:
    using Presenter = std::shared_ptr<Common::IPresenter>;
    /// Run inside an operation once it has succeeded, before the next operation starts.
    using Announce = std::function<void()>;

    WindowsContainer();

    using ConstructArgs = di::Args<std::shared_ptr<Transitions::WindowsTransitionController>>;
    /// Injection of the transition controller.
    void Construct(std::shared_ptr<Transitions::WindowsTransitionController> transitionController);

    std::int32_t OpenedWindowsCount() const { return static_cast<std::int32_t>(_openedWindows.size()); }
    std::int32_t OpenedPopupsCount() const { return static_cast<std::int32_t>(_openedPopupWindows.size()); }
    /// The stacked windows, bottom first, and the popups in opening order.
    const std::vector<Presenter>& OpenedWindows() const { return _openedWindows; }
    const std::vector<Presenter>& OpenedPopups() const { return _openedPopupWindows; }
    bool IsInitialized() const { return _initialized; }

    /// Makes the camera the canvas's world camera (once per scene).
    void SetUiCamera(engine::Camera* camera);

    /// Places the presenter's window under the root and opens it in `mode`: a stacked
    /// window first hides the one beneath; then the window is constructed and plays its
    /// show transition. Waits for the container's first frame.
    tasks::Task<void> ShowWindow(Presenter windowPresenter, WindowMode mode, Announce announce = {});
    /// Closes the top stacked window (hide, deconstruct, dispose), then constructs and shows
    /// the one beneath. Fails when no stacked window is open.
    tasks::Task<void> HideTopStackedWindow(Announce announce = {});
    /// Closes the presenter's popup. Does nothing (and announces nothing) when that popup
    /// is not open.
    tasks::Task<void> HidePopupWindow(Common::IPresenter& presenter, Announce announce = {});
    /// Deconstructs and disposes every window and popup at once, without transitions.
    /// Never fails.
    void Clear();

    // Template set-up (editor data).
    /// Defaults: the canvas and scaler of this object, a camera canvas scaled with the
    /// screen against 1080 x 1920, the height deciding.
    void Reset();
    void SetTargetCanvas(engine::ui::Canvas* canvas) { _targetCanvas = canvas; }
    void SetCanvasScaler(engine::ui::CanvasScaler* scaler) { _canvasScaler = scaler; }
    void SetWindowsRoot(engine::ui::RectTransform* root) { _windowsRoot = root; }
    void SetDefaultTransitions(std::shared_ptr<const Transitions::TransitionContainer> transitions) {
        _defaultTransitions = std::move(transitions);
    }
    engine::ui::Canvas* TargetCanvas() const { return _targetCanvas.Get(); }
    engine::ui::RectTransform* WindowsRoot() const { return _windowsRoot.Get(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    class Guard;
    /// The step the running operation awaits: a presenter's or a transition's task.
    struct Step {
        tasks::TaskRef task;
        std::string text;
    };

    tasks::Task<void> OpenStackedWindow(Presenter presenter, const Guard& guard);
    tasks::Task<void> CheckTopStackedWindow(const Guard& guard);
    tasks::Task<void> OpenPopupWindow(Presenter presenter, const Guard& guard);
    tasks::Task<void> ApplyTransition(bool show, Common::IWindow* window);
    const Transitions::TransitionContainer* GetTransition(Common::IWindow& window) const;
    void SetWindowRoot(Common::IWindow& window, engine::ui::RectTransform& root);
    static void DisposeOnce(Common::IPresenter& presenter);
    bool Tracks(const Common::IPresenter& presenter) const;
    /// Records `task` as the step awaited now and refuses the operations it waits for.
    template <class T>
    void Watch(const tasks::Task<T>& task, std::string text) {
        _step = {tasks::TaskRef(task), std::move(text)};
        RefuseNestedWaits();
    }
    void RefuseNestedWaits();
    /// Throws when the container cannot start (its object is inactive) before `what`.
    void CheckCanStart(const std::string& what) const;

    engine::Handle<engine::ui::Canvas> _targetCanvas;
    engine::Handle<engine::ui::CanvasScaler> _canvasScaler;
    engine::Handle<engine::ui::RectTransform> _windowsRoot;
    std::shared_ptr<const Transitions::TransitionContainer> _defaultTransitions;
    std::shared_ptr<Transitions::WindowsTransitionController> _transitionController;
    std::vector<Presenter> _openedWindows;       // a stack: the top is the back
    std::vector<Presenter> _openedPopupWindows;  // opening order
    bool _initialized = false;

    WindowOperationQueue _queue;
    Step _step;
    tasks::CancellationSource _lifetime;
    std::uint64_t _epoch = 0;  // moves on at every Clear
};

}  // namespace Windows
