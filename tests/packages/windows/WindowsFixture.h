#pragma once

#include "packages/windows/Common/BasePresenter.h"
#include "packages/windows/Common/BaseWindow.h"
#include "packages/windows/IPathWindowProvider.h"
#include "packages/windows/IWindowService.h"
#include "packages/windows/Keeper/WindowsKeeper.h"
#include "packages/windows/WindowTemplates.h"
#include "packages/windows/WindowsContainer.h"
#include "packages/windows/WindowsServiceInstaller.h"
#include "platform/di/Container.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TestLoop.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/TweenRunner.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace windows_test {

/// What the recording models, windows and presenters did, in order.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}
inline int Count(const std::string& entry) {
    int n = 0;
    for (const auto& e : Journal()) n += e == entry;
    return n;
}

class RecordingModel : public Windows::Common::BaseWindowModel {
public:
    RecordingModel() { Journal().push_back("model"); }
    void Dispose() override { Journal().push_back("model disposed"); }
};

/// A window view that writes its disposal; `Name` tells the kinds apart.
template <int Kind>
class RecordingView : public Windows::Common::BaseWindow {
public:
    static std::string Name() { return "view" + std::to_string(Kind); }
    void Dispose() override {
        Journal().push_back(Name() + " disposed");
        BaseWindow::Dispose();
    }
};

using AView = RecordingView<1>;
using BView = RecordingView<2>;
using PopupView = RecordingView<3>;
using OtherPopupView = RecordingView<4>;
using MissingView = RecordingView<5>;  // no path
using UnbuiltView = RecordingView<6>;  // a path, no template

template <class TWindow>
class RecordingPresenter : public Windows::Common::BasePresenter<RecordingModel, TWindow> {
    using Base = Windows::Common::BasePresenter<RecordingModel, TWindow>;

public:
    RecordingPresenter(std::shared_ptr<RecordingModel> model, TWindow* window, Windows::IWindowService& service)
        : Base(std::move(model), window, service) {
        Journal().push_back("presenter " + TWindow::Name());
    }
    tasks::Task<Windows::Common::IPresenter*> ConstructWindow() override {
        Journal().push_back("construct " + TWindow::Name());
        return Base::ConstructWindow();
    }
    tasks::Task<void> DeconstructWindow() override {
        Journal().push_back("deconstruct " + TWindow::Name());
        return Base::DeconstructWindow();
    }
    void Dispose() override {
        Journal().push_back("presenter disposed " + TWindow::Name());
        Base::Dispose();
    }
    Windows::Common::BaseWindowModel* GetModel() const { return this->Model.get(); }
};

/// The test windows' paths, exact type lookups like the game's table.
class TestPathProvider : public Windows::IPathWindowProvider {
public:
    std::string GetPath(std::type_index viewType) const override {
        static const std::map<std::type_index, std::string> paths = {
            {typeid(AView), "windows/test_a"},
            {typeid(BView), "windows/test_b"},
            {typeid(PopupView), "popups/test_popup"},
            {typeid(OtherPopupView), "popups/test_other_popup"},
            {typeid(UnbuiltView), "popups/test_unbuilt"},
        };
        auto it = paths.find(viewType);
        if (it == paths.end()) throw std::runtime_error("Not found path for window : test view");
        return it->second;
    }
};

class TestInstaller : public Windows::WindowsServiceInstaller {
public:
    using WindowsServiceInstaller::WindowsServiceInstaller;

protected:
    void BindPathProvider(di::Container& c) override { c.Bind<Windows::IPathWindowProvider>().To<TestPathProvider>(); }
};

std::shared_ptr<Windows::Transitions::TransitionSetting> Setting(Windows::Transitions::TransitionType type,
                                                                 float duration = 0.3f);
std::shared_ptr<Windows::Transitions::TransitionContainer> Pair(
    std::shared_ptr<Windows::Transitions::TransitionSetting> open,
    std::shared_ptr<Windows::Transitions::TransitionSetting> hide);

/// A headless world with the task scheduler and a tween runner on the frame, the test
/// window templates and a composed window system whose container has started.
class WindowsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Composes the window system; `startFrames` frames let the container start.
    void Compose(int startFrames = 1);
    void Step(int frames = 1) { _loop->Step(frames); }
    /// Ends the task scheduler first, as the program does when it stops.
    void StopScheduler() {
        _hooks.clear();
        _scheduler.reset();
    }
    /// Steps until the task completes (at most `limit` frames).
    template <class T>
    void Finish(const tasks::Task<T>& task, int limit = 600) {
        for (int i = 0; i < limit && !task.IsCompleted(); ++i) Step();
        ASSERT_TRUE(task.IsCompleted()) << "the window operation did not finish";
    }

    template <class TWindow>
    tasks::Task<void> ShowRecorded(Windows::WindowMode mode) {
        return Service().Show<TWindow, RecordingModel, RecordingPresenter<TWindow>>(mode);
    }

    Windows::IWindowService& Service() { return *_di->Resolve<Windows::IWindowService>(); }
    Windows::WindowsContainer& Container() { return *_di->Resolve<Windows::WindowsContainer>(); }
    Windows::Keeper::WindowsKeeper& Keeper() { return *_di->Resolve<Windows::Keeper::WindowsKeeper>(); }

    /// Every open event and close event, in order ("open window", "open popup", ...).
    std::vector<std::string> events;
    /// The default transitions of the container (None unless a test changes them first).
    std::shared_ptr<Windows::Transitions::TransitionContainer> defaults;

private:
    std::unique_ptr<engine::TestLoop> _loop;
    std::unique_ptr<tween::TweenRunner> _runner;
    std::unique_ptr<tasks::Scheduler> _scheduler;
    std::vector<core::Subscription> _hooks;
    std::unique_ptr<di::Container> _di;
};

}  // namespace windows_test
