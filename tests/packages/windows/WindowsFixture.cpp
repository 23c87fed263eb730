/*
 * Builds and takes down the headless world the window tests run in. SetUp creates the loop, the
 * tween runner and the task scheduler, ties the last two to the frame through player loop hooks,
 * and registers the test prefabs. A test may then swap the default transitions before Compose
 * installs and starts the container. Frame hooks and event subscriptions share one list, so
 * clearing it detaches both kinds at once.
 */
#include "WindowsFixture.h"

namespace windows_test {

using namespace Windows;

std::shared_ptr<Transitions::TransitionSetting> Setting(Transitions::TransitionType type, float duration) {
    auto s = std::make_shared<Transitions::TransitionSetting>();
    s->Type = type;
    s->Duration = duration;
    return s;
}

std::shared_ptr<Transitions::TransitionContainer> Pair(std::shared_ptr<Transitions::TransitionSetting> open,
                                                       std::shared_ptr<Transitions::TransitionSetting> hide) {
    auto pair = std::make_shared<Transitions::TransitionContainer>();
    pair->openTransition = std::move(open);
    pair->hideTransition = std::move(hide);
    return pair;
}

namespace {

template <class T>
void RegisterWindow(const std::string& path) {
    engine::Resources::RegisterPrefab(path, [](engine::GameObject& root) {
        WindowTemplates::Dress<T>(root);
        // Written after Dress returns, so the entry marks a root whose dressing is complete.
        Journal().push_back("window " + T::Name());
    });
}

}  // namespace

void WindowsTest::SetUp() {
    // The journal is one static list for the whole process; entries of an earlier test would
    // otherwise be counted in this one.
    Journal().clear();
    _loop = std::make_unique<engine::TestLoop>();
    engine::Screen::SetSize(1080, 1920);
    _runner = std::make_unique<tween::TweenRunner>();
    tween::TweenRunner::SetCurrent(_runner.get());
    _scheduler = std::make_unique<tasks::Scheduler>();
    using engine::LoopPhase;
    using engine::PlayerLoop;
    // The hooks read _scheduler through this at each tick, so they have to be dropped before the
    // scheduler is reset.
    auto tick = [this](tasks::FramePhase phase) {
        return [this, phase] { _scheduler->Tick(phase, engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime()); };
    };
    _hooks.push_back(PlayerLoop::Add(LoopPhase::Update, PlayerLoop::Tasks, "Tasks", tick(tasks::FramePhase::Update)));
    _hooks.push_back(
        PlayerLoop::Add(LoopPhase::LateUpdate, PlayerLoop::Tasks, "Tasks", tick(tasks::FramePhase::LateUpdate)));
    _hooks.push_back(
        PlayerLoop::Add(LoopPhase::PostRender, PlayerLoop::Tasks, "Tasks", tick(tasks::FramePhase::EndOfFrame)));
    _hooks.push_back(PlayerLoop::Add(LoopPhase::Update, PlayerLoop::Tweens, "Tweens", [this] {
        _runner->Tick(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
    }));

    RegisterWindow<AView>("windows/test_a");
    RegisterWindow<BView>("windows/test_b");
    RegisterWindow<PopupView>("popups/test_popup");
    RegisterWindow<OtherPopupView>("popups/test_other_popup");
    // Set here but first used in Compose, which leaves a test room to replace it in between.
    defaults = Pair(Setting(Transitions::TransitionType::None), Setting(Transitions::TransitionType::None));
}

void WindowsTest::Compose(int startFrames) {
    // Has to come before the FindPrefab call below, which looks the container up by its path.
    WindowTemplates::RegisterContainer(defaults);
    _di = std::make_unique<di::Container>();
    _di->Install<TestInstaller>(engine::Resources::FindPrefab(WindowTemplates::ContainerPath));
    _di->Start();
    auto& service = Service();
    // Subscribed after Start, so anything raised while the container starts is not in events.
    _hooks.push_back(service.OnWindowOpen().Subscribe([this](auto) { events.push_back("open window"); }));
    _hooks.push_back(service.OnPopupOpen().Subscribe([this](auto) { events.push_back("open popup"); }));
    _hooks.push_back(service.OnHideWindow().Subscribe([this] { events.push_back("hide window"); }));
    _hooks.push_back(service.OnHidePopup().Subscribe([this] { events.push_back("hide popup"); }));
    if (startFrames > 0) Step(startFrames);
}

void WindowsTest::TearDown() {
    // A test that did not call Compose has no container. Where there is one, it is disposed first,
    // while the scheduler, the runner and the loop still exist.
    if (_di) _di->Dispose();
    _di.reset();
    _hooks.clear();
    _scheduler.reset();
    // The current runner is a raw pointer, so it is cleared before the runner it points to is
    // destroyed.
    tween::TweenRunner::SetCurrent(nullptr);
    _runner.reset();
    _loop.reset();
}

}  // namespace windows_test
