/*
 * Runs opening and closing as coroutines that first take a turn from the queue, then move a
 * presenter through construction, transition, deconstruction and disposal. Each operation takes a
 * Guard before its first wait and checks it after its awaits, because Clear or destruction may
 * have emptied the lists meanwhile. Steps are recorded through Watch, so that a queued operation
 * on which the current step depends can be refused instead of blocking both. Start must have run
 * before a window is shown, as it gives the transition controller its measures.
 */
#include "packages/windows/WindowsContainer.h"

#include "packages/windows/Common/IWindow.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tasks/OperationCanceled.h"
#include "platform/tasks/Waits.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>

namespace Windows {

namespace {

// Room reserved up front, not a limit: the vectors still grow past it.
constexpr std::size_t kInitialCapacity = 10;

// An exception_ptr can only be examined by rethrowing it, so `failure` must not be null.
bool IsCancellation(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const tasks::OperationCanceled&) {
        return true;
    } catch (...) {
        return false;
    }
}

void WriteFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        std::fprintf(stdout, "%s\n", e.what());
    } catch (...) {
        std::fprintf(stdout, "unknown failure while closing a window\n");
    }
    std::fflush(stdout);
}

std::string NameOf(const Common::IWindow* window) {
    const engine::GameObject* go = window ? window->Go() : nullptr;
    return go ? "'" + go->Name() + "'" : std::string("a destroyed window");
}

std::string NameOf(const Common::IPresenter& presenter) { return NameOf(presenter.Window()); }

}  // namespace

/// Taken when an operation starts: after every await the operation goes on only while
/// the container lives and no Clear has happened since.
class WindowsContainer::Guard {
public:
    // Remembers the epoch at the start: a guard taken at epoch 3 throws from its next Check once a
    // Clear has moved the container to 4.
    explicit Guard(WindowsContainer& container)
        : _container(&container), _life(container.LifeToken()), _epoch(container._epoch) {}

    // The shared life token is read first, so the container pointer is followed only while its
    // object still exists.
    bool Alive() const { return _life && _life->alive && !_container->IsDestroying(); }
    void Check() const {
        if (!Alive() || _container->_epoch != _epoch) throw tasks::OperationCanceled();
    }

private:
    WindowsContainer* _container;
    std::shared_ptr<engine::detail::Life> _life;
    std::uint64_t _epoch;
};

WindowsContainer::WindowsContainer() {
    _openedWindows.reserve(kInitialCapacity);
    _openedPopupWindows.reserve(kInitialCapacity);
}

void WindowsContainer::Construct(std::shared_ptr<Transitions::WindowsTransitionController> transitionController) {
    _transitionController = std::move(transitionController);
}

void WindowsContainer::Start() {
    // Fallback for a container without a scaler; it equals the resolution that Reset sets.
    engine::Vector2 reference{1080.f, 1920.f};
    if (auto* scaler = _canvasScaler.Get()) reference = scaler->ReferenceResolution();
    if (auto* canvas = _targetCanvas.Get(); canvas && canvas->IsRootCanvas()) canvas->UpdateRoot();
    if (_transitionController) {
        _transitionController->Initialize({reference.x, reference.y, _windowsRoot.Get()});
    }
    // Set last, because a ShowWindow waiting for the first frame goes on as soon as it sees this
    // flag, and it needs the controller's measures.
    _initialized = true;
}

void WindowsContainer::Update() {
    // A step may come to await a waiting operation frames after it began.
    RefuseNestedWaits();
}

void WindowsContainer::RefuseNestedWaits() {
    // `_step` is not cleared when a step ends, so its task is checked for being alive before
    // anything is refused on its account.
    if (!_queue.HasWaiting() || !_step.task.IsAlive()) return;
    // Copied because a refusal resumes code that may begin another step and overwrite `_step`
    // while the lambda is still in use.
    const std::string step = _step.text;
    _queue.RefuseWaitsOf(_step.task, [&step](const std::string& what) {
        return what + " was asked for from inside " + step +
               ", which waits for it; refused, as neither could ever go on";
    });
}

void WindowsContainer::CheckCanStart(const std::string& what) const {
    // An active container that has not started yet passes, since its Start is still to come.
    if (_initialized || IsActiveAndEnabled()) return;
    const engine::GameObject* go = GetGameObject();
    throw std::runtime_error(what + " was asked for on a windows container that has not started and cannot: '" +
                             (go ? go->Name() : std::string("?")) + "' is inactive");
}

void WindowsContainer::OnDestroy() {
    // Models are disposed even when the scene goes first; waiting operations end.
    Clear();
    _queue.CancelWaiting();
    _lifetime.Cancel();
}

void WindowsContainer::SetUiCamera(engine::Camera* camera) {
    if (auto* canvas = _targetCanvas.Get()) canvas->SetWorldCamera(camera);
}

void WindowsContainer::Reset() {
    _targetCanvas = GetComponent<engine::ui::Canvas>();
    _canvasScaler = GetComponent<engine::ui::CanvasScaler>();
    if (auto* canvas = _targetCanvas.Get()) canvas->SetRenderMode(engine::ui::RenderMode::ScreenSpaceCamera);
    if (auto* scaler = _canvasScaler.Get()) {
        scaler->SetUiScaleMode(engine::ui::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1080.f, 1920.f});
        scaler->SetReferencePixelsPerUnit(1.f);
        scaler->SetMatchMode(engine::ui::ScreenMatchMode::MatchWidthOrHeight);
        // 1 lets the height alone decide: on a 1440 x 2400 screen the scale is 2400 / 1920 = 1.25,
        // whatever the width.
        scaler->SetMatchWidthOrHeight(1.f);
    }
}

tasks::Task<void> WindowsContainer::ShowWindow(Presenter windowPresenter, WindowMode mode, Announce announce) {
    if (!windowPresenter) throw std::invalid_argument("WindowsContainer: no presenter to show");
    // Taken before queueing, so a Clear that happens while this operation waits for its turn ends
    // it as well.
    const Guard guard(*this);
    try {
        if (mode != WindowMode::Stacked && mode != WindowMode::Popup) {
            throw std::invalid_argument("WindowsContainer: unknown window mode " +
                                        std::to_string(static_cast<std::int32_t>(mode)));
        }
        // The text is made now, while the window can still be named; it also serves as the queue
        // entry's description.
        const std::string what =
            std::string(mode == WindowMode::Stacked ? "Showing stacked window " : "Showing popup ") +
            NameOf(*windowPresenter);
        CheckCanStart(what);
        auto acquiring = _queue.Acquire(what);
        auto turn = co_await acquiring;
        guard.Check();
        // The turn is held while waiting for Start, so later operations stay in line. The check is
        // repeated each frame because the object may be deactivated in the meantime.
        while (!_initialized) {
            CheckCanStart(what);
            auto frame = tasks::NextFrame(tasks::FramePhase::EndOfFrame, _lifetime.Token());
            co_await frame;
            guard.Check();
        }
        Common::IWindow* window = windowPresenter->Window();
        if (!window) throw std::runtime_error("The presenter's window has been destroyed");
        engine::ui::RectTransform* root = _windowsRoot.Get();
        if (!root) throw std::runtime_error("The windows container has no windows root");
        SetWindowRoot(*window, *root);
        // Not one co_await of a ?: of the two: g++ 12 destroys the chosen task twice.
        if (mode == WindowMode::Stacked)
            co_await OpenStackedWindow(windowPresenter, guard);
        else
            co_await OpenPopupWindow(windowPresenter, guard);
        if (announce) announce();
    } catch (...) {
        // A presenter that never got counted has nobody else to dispose it; counted ones
        // stay counted and go with the next Clear.
        if (!guard.Alive() || !Tracks(*windowPresenter)) DisposeOnce(*windowPresenter);
        throw;
    }
}

tasks::Task<void> WindowsContainer::OpenStackedWindow(Presenter presenter, const Guard& guard) {
    auto coverTop = CheckTopStackedWindow(guard);
    co_await coverTop;
    guard.Check();
    // Counted only once the old top is hidden: if that fails, ShowWindow disposes the newcomer. It
    // is counted before construction so that a Clear during that step finds it.
    _openedWindows.push_back(presenter);
    auto constructing = presenter->ConstructWindow();
    // Watched between the start and the await, so an operation the step already waits for is
    // refused at once; Update catches those that come later.
    Watch(constructing, "the construction of " + NameOf(*presenter));
    co_await constructing;
    guard.Check();
    auto showing = ApplyTransition(true, presenter->Window());
    co_await showing;
    guard.Check();
}

tasks::Task<void> WindowsContainer::CheckTopStackedWindow(const Guard& guard) {
    if (_openedWindows.empty()) co_return;
    // A shared copy keeps the presenter alive over the awaits even if Clear empties the stack. The
    // covered presenter is not disposed and stays on the stack, to be constructed again when it is
    // uncovered.
    Presenter top = _openedWindows.back();
    auto hiding = ApplyTransition(false, top->Window());
    co_await hiding;
    guard.Check();
    auto deconstructing = top->DeconstructWindow();
    Watch(deconstructing, "the deconstruction of " + NameOf(*top));
    co_await deconstructing;
    guard.Check();
}

tasks::Task<void> WindowsContainer::OpenPopupWindow(Presenter presenter, const Guard& guard) {
    // Unlike a stacked window, a popup leaves the window beneath as it is.
    _openedPopupWindows.push_back(presenter);
    auto constructing = presenter->ConstructWindow();
    Watch(constructing, "the construction of " + NameOf(*presenter));
    co_await constructing;
    guard.Check();
    auto showing = ApplyTransition(true, presenter->Window());
    co_await showing;
    guard.Check();
}

tasks::Task<void> WindowsContainer::HideTopStackedWindow(Announce announce) {
    const Guard guard(*this);
    std::string what = "Closing the top stacked window";
    // For messages only: the window to close is picked again once the turn comes. With A and B
    // open, two closes asked for in a row both name B, yet the second closes A.
    if (!_openedWindows.empty()) what += " " + NameOf(*_openedWindows.back());
    auto acquiring = _queue.Acquire(std::move(what));
    auto turn = co_await acquiring;
    guard.Check();
    if (_openedWindows.empty()) throw std::runtime_error("No stacked window is open");
    Presenter presenter = _openedWindows.back();
    // From here on Clear no longer sees this presenter, so this operation alone must dispose it.
    // The count drops before the hide transition starts.
    _openedWindows.pop_back();

    // Once popped, the presenter is disposed whatever happens, so none is left half closed.
    std::exception_ptr failure;
    try {
        auto hiding = ApplyTransition(false, presenter->Window());
        co_await hiding;
        // A failed check lands in the handler below like any other failure, so disposal still
        // follows.
        guard.Check();
        auto deconstructing = presenter->DeconstructWindow();
        Watch(deconstructing, "the deconstruction of " + NameOf(*presenter));
        co_await deconstructing;
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        DisposeOnce(*presenter);
    } catch (...) {
        // The first failure is the one reported; one from disposal counts only when the closing
        // itself went well.
        if (!failure) failure = std::current_exception();
    }
    if (failure) {
        // Cancellation is the normal end after a Clear, so it is passed on without being printed.
        if (!IsCancellation(failure)) WriteFailure(failure);
        std::rethrow_exception(failure);
    }
    guard.Check();

    if (!_openedWindows.empty()) {
        Presenter top = _openedWindows.back();
        auto constructing = top->ConstructWindow();
        Watch(constructing, "the construction of " + NameOf(*top));
        co_await constructing;
        guard.Check();
        auto showing = ApplyTransition(true, top->Window());
        co_await showing;
        guard.Check();
    }
    if (announce) announce();
}

tasks::Task<void> WindowsContainer::HidePopupWindow(Common::IPresenter& presenter, Announce announce) {
    const Common::IPresenter* target = &presenter;  // compared only: it may be gone by our turn
    const Guard guard(*this);
    auto acquiring = _queue.Acquire("Closing popup " + NameOf(presenter));
    auto turn = co_await acquiring;
    guard.Check();
    auto it = std::find_if(_openedPopupWindows.begin(), _openedPopupWindows.end(),
                           [target](const Presenter& p) { return p.get() == target; });
    // This is where a second request to close the same popup ends: the first one has already
    // erased it.
    if (it == _openedPopupWindows.end()) co_return;
    Presenter popup = *it;

    auto hiding = ApplyTransition(false, popup->Window());
    co_await hiding;
    guard.Check();
    auto deconstructing = popup->DeconstructWindow();
    Watch(deconstructing, "the deconstruction of " + NameOf(*popup));
    co_await deconstructing;
    guard.Check();
    // Erased by value, so the iterator found before the awaits is not used again. Until here the
    // popup stays counted, and a Clear during its closing would still dispose it.
    std::erase(_openedPopupWindows, popup);
    DisposeOnce(*popup);
    if (announce) announce();
}

void WindowsContainer::Clear() {
    // Moves first, so an operation resumed by the teardown below already fails its next Check.
    ++_epoch;
    // The lists are taken out before teardown, so presenter code that calls back sees no open
    // windows and cannot disturb the loops. The exchange leaves vectors without the reserved room,
    // hence the new reserve calls.
    auto windows = std::exchange(_openedWindows, {});
    auto popups = std::exchange(_openedPopupWindows, {});
    _openedWindows.reserve(kInitialCapacity);
    _openedPopupWindows.reserve(kInitialCapacity);
    auto tearDown = [](Common::IPresenter& presenter) {
        try {
            // Deconstruction is started but not awaited; disposal follows straight after, even if
            // the task is still running.
            presenter.DeconstructWindow().Forget();
            DisposeOnce(presenter);
        } catch (const std::exception& e) {
            core::Log(core::LogLevel::Error, "windows", e.what());
        } catch (...) {
            core::Log(core::LogLevel::Error, "windows", "unknown failure while clearing the windows");
        }
    };
    // One failing window does not keep the others open.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) tearDown(**it);
    for (auto& popup : popups) tearDown(*popup);
}

// Not a coroutine: its own checks throw straight from the call, and the task returned is the very
// one Watch recorded.
tasks::Task<void> WindowsContainer::ApplyTransition(bool show, Common::IWindow* window) {
    // A window destroyed from outside cannot be shown, but closing it must still succeed,
    // or its presenter would stay counted for good.
    if (!window && !show) return tasks::Task<void>::Completed();
    if (!window) throw std::runtime_error("The window to transition has been destroyed");
    if (!_transitionController) throw std::runtime_error("The windows container has no transition controller");
    auto transition = _transitionController->Apply(show, *window, GetTransition(*window));
    Watch(transition, std::string(show ? "the show transition of " : "the hide transition of ") + NameOf(window));
    return transition;
}

const Transitions::TransitionContainer* WindowsContainer::GetTransition(Common::IWindow& window) const {
    if (const auto* own = window.Transitions()) return own;
    // May be null when the window has no transitions and no defaults were set; Apply then fails.
    return _defaultTransitions.get();
}

void WindowsContainer::SetWindowRoot(Common::IWindow& window, engine::ui::RectTransform& root) {
    engine::Transform* transform = window.Transform();
    engine::ui::RectTransform* rect = window.Rect();
    if (!transform || !rect) throw std::runtime_error("The window has no rectangle to place");
    transform->SetParent(root.GetTransform(), true);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(root.Size());
    // Set after the change of parent, so the window ends at scale 1 whatever the move did to it.
    transform->SetLocalScale({1.f, 1.f, 1.f});
    // Last among its siblings, the newest window lies over those opened earlier.
    transform->SetAsLastSibling();
}

void WindowsContainer::DisposeOnce(Common::IPresenter& presenter) {
    // Clear and the operation it interrupts may both reach the same presenter; the second call
    // does nothing.
    if (!presenter.IsDisposed()) presenter.Dispose();
}

bool WindowsContainer::Tracks(const Common::IPresenter& presenter) const {
    // Compares identity, not content: two presenters of the same kind are told apart by address.
    auto same = [&presenter](const Presenter& p) { return p.get() == &presenter; };
    return std::any_of(_openedWindows.begin(), _openedWindows.end(), same) ||
           std::any_of(_openedPopupWindows.begin(), _openedPopupWindows.end(), same);
}

}  // namespace Windows
