/*
 * Sets up a container with the window system and plays an endless round of windows and popups
 * through IWindowService. Start reads the popup list, starts the container and launches Play,
 * which runs unawaited until the director dies or its token is cancelled. Each await in Play is
 * followed by a test of alive() before the director is used again, and a new step must keep to
 * that.
 */
#include "packages/windows/Demo/WindowsDemoDirector.h"

#include "packages/windows/Demo/DemoInstaller.h"
#include "packages/windows/Demo/DemoPopupPresenter.h"
#include "packages/windows/Demo/DemoWindowPresenter.h"
#include "packages/windows/IWindowService.h"
#include "packages/windows/Transitions/TransitionContainerReader.h"
#include "packages/windows/WindowTemplates.h"
#include "packages/windows/WindowsContainer.h"
#include "platform/core/Log.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Resources.h"
#include "platform/tasks/OperationCanceled.h"
#include "platform/tasks/Waits.h"

namespace Windows::Demo {

namespace {

// Left empty, the transitions make DemoPopupPresenter keep whatever the view already has.
std::shared_ptr<DemoWindowModel> Model(std::string title,
                                       std::shared_ptr<const Transitions::TransitionContainer> transitions = {}) {
    auto model = std::make_shared<DemoWindowModel>();
    model->title = std::move(title);
    model->transitions = std::move(transitions);
    return model;
}

}  // namespace

void WindowsDemoDirector::Start() {
    const auto asset = engine::DataAsset::Read("windows/transitions");
    for (const auto& item : asset["demo_popups"].Items())
        _popups.push_back({item["name"].String(), Transitions::TransitionContainerReader::Read(item)});

    _container = std::make_unique<di::Container>();
    _container->Install<DemoInstaller>(engine::Resources::FindPrefab(WindowTemplates::ContainerPath));
    _container->Start();
    // Last, because Play copies _popups and resolves its services from the started container.
    Play().Forget();
}

void WindowsDemoDirector::OnDestroy() {
    // Cancelled before the container is disposed, so a Play resumed by the disposal finds alive()
    // false and returns. The container is null if Start never ran.
    _lifetime.Cancel();
    if (_container) _container->Dispose();
}

void WindowsDemoDirector::Say(const std::string& text) {
    if (auto* status = _status.Get()) status->SetText(text);
    core::Log(core::LogLevel::Info, "windows", text);
}

tasks::Task<void> WindowsDemoDirector::Play() {
    // Nothing of the director is touched after an await unless it still lives: a world
    // reset frees it without OnDestroy.
    const auto token = _lifetime.Token();
    const auto life = LifeToken();
    // Reads only locals of the coroutine, so it can be called even after the director has been
    // freed.
    auto alive = [&] { return life->alive && !token.IsCancellationRequested(); };
    auto service = _container->Resolve<IWindowService>();
    auto windows = _container->Resolve<WindowsContainer>();
    // A copy, because the loop below keeps its place in the list across awaits and must not read a
    // member of a freed director.
    const auto popups = _popups;
    // The token ends a wait early. Each popup costs 0.4 + 0.9 = 1.3 seconds of pauses, so three
    // popups and the two one-second holds take 5.9 seconds per round, transitions aside.
    auto pause = [&](double seconds) { return tasks::Delay(seconds, tasks::TimeKind::Scaled, token); };
    using Mode = WindowMode;

    while (alive()) {
        Say("Stacked window A");
        auto showA =
            service->Show<DemoWindowView, DemoWindowModel, DemoWindowPresenter>(Model("Window A"), Mode::Stacked);
        co_await showA;
        if (!alive()) co_return;
        for (const auto& popup : popups) {
            Say("Popup: " + popup.name);
            auto wait = pause(0.4);
            co_await wait;
            if (!alive()) co_return;
            auto show = service->Show<DemoPopupView, DemoWindowModel, DemoPopupPresenter>(
                Model(popup.name, popup.transitions), Mode::Popup);
            // One failing popup does not end the round: its text is kept and shown only after the
            // alive() test, since Say uses the director.
            std::string failure;
            try {
                co_await show;
            } catch (const tasks::OperationCanceled&) {
                // This handler must stand before the general one, or a cancellation derived from
                // std::exception would be reported as a failed popup.
                throw;
            } catch (const std::exception& e) {
                failure = e.what();
            }
            if (!alive()) co_return;
            if (!failure.empty()) Say(popup.name + ": " + failure);
            auto hold = pause(0.9);
            co_await hold;
            if (!alive()) co_return;
            // A popup whose show failed was never announced; take it from the container.
            if (windows->OpenedPopupsCount() == 0) continue;
            auto hide = service->HidePopupWindow(*windows->OpenedPopups().back());
            co_await hide;
            if (!alive()) co_return;
        }
        Say("Stacked window B over A");
        auto showB =
            service->Show<DemoWindowView, DemoWindowModel, DemoWindowPresenter>(Model("Window B"), Mode::Stacked);
        co_await showB;
        if (!alive()) co_return;
        auto holdB = pause(1.0);
        co_await holdB;
        if (!alive()) co_return;
        Say("Closing B uncovers A");
        auto closeB = service->HideStackedWindow();
        co_await closeB;
        if (!alive()) co_return;
        auto holdA = pause(1.0);
        co_await holdA;
        if (!alive()) co_return;
        // Pairs with the first Show of the round, so no stacked window is carried over into the
        // next one.
        auto closeA = service->HideStackedWindow();
        co_await closeA;
        if (!alive()) co_return;
        ++_rounds;
    }
}

}  // namespace Windows::Demo
