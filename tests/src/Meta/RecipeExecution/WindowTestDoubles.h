/*
 * Answers for the window, command, haptics and ads services with test doubles that finish at once
 * and keep a public record of what they were asked. The code under test calls the interface, then
 * the test reads the counter or list. The ads double alone waits: its result reaches the caller
 * when the test calls Answer.
 */
#pragma once

#include "Infrastructure/Commands/ICommandsService.h"
#include "packages/vibration/IVibrationController.h"
#include "tests/support/AdsServiceDoubles.h"
#include "packages/windows/IWindowService.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace WindowTests {

/// Counts the popups hidden; opens nothing.
class StubWindowService final : public Windows::IWindowService {
public:
    tasks::Task<void> HideStackedWindow() override { return tasks::Task<void>::Completed(); }
    tasks::Task<void> HidePopupWindow(Windows::Common::IPresenter&) override {
        ++hiddenPopups;
        return tasks::Task<void>::Completed();
    }
    std::int32_t OpenedWindowsCount() const override { return 0; }
    std::int32_t OpenedPopupsCount() const override { return 0; }
    // Window and popup openings share one event, as the two hide events below do, so a raise
    // reaches subscribers of both kinds.
    core::Event<PresenterPtr>& OnWindowOpen() override { return _open; }
    core::Event<PresenterPtr>& OnPopupOpen() override { return _open; }
    core::Event<>& OnHideWindow() override { return _hide; }
    core::Event<>& OnHidePopup() override { return _hide; }
    tasks::Task<void> ShowBuilt(PresenterBuilder, Windows::WindowMode) override {
        return tasks::Task<void>::Completed();
    }
    void Dispose() override {}

    int hiddenPopups = 0;

private:
    core::Event<PresenterPtr> _open;
    core::Event<> _hide;
};

/// Writes down which commands were asked for and hands out none.
class RecordingCommands final : public Infrastructure::Commands::ICommandsService {
public:
    using ICommandsService::GetAsyncCommand;
    using ICommandsService::GetCommand;
    std::shared_ptr<Infrastructure::Commands::ICommand> GetCommand(
        const Infrastructure::Commands::CommandType<Infrastructure::Commands::ICommand>& type) override {
        // The type is noted before null goes back, so a request counts although there is no
        // command to run. Repeats are kept, which lets a test count them.
        asked.push_back(type.type);
        return nullptr;
    }
    std::shared_ptr<Infrastructure::Commands::IAsyncCommand> GetAsyncCommand(
        const Infrastructure::Commands::CommandType<Infrastructure::Commands::IAsyncCommand>& type) override {
        asked.push_back(type.type);
        return nullptr;
    }
    template <class T>
    bool WasAskedFor() const {
        for (const auto& t : asked)
            if (t == std::type_index(typeid(T))) return true;
        return false;
    }
    std::vector<std::type_index> asked;
};

// Keeps the presets in playing order, repeats included, and reports vibration as on so that
// callers who check first still play.
class RecordingHaptics final : public Vibration::IVibrationController {
public:
    void Initialize() override {}
    void Haptic(sdk::HapticPreset preset) override { presets.push_back(preset); }
    void SetVibrationState(bool) override {}
    bool IsVibrationEnabled() const override { return true; }
    void ContinuousHaptic(float, float, float) override {}
    std::vector<sdk::HapticPreset> presets;
};

/// Holds the rewarded callback until the test answers it.
class HeldAds final : public Tests::AdsServiceBase {
public:
    void ShowRewarded(const std::string& placement, std::function<void(bool)> onResult) override {
        placements.push_back(placement);
        // A second request before Answer replaces the first callback, which then goes uncalled.
        pending = std::move(onResult);
    }
    void Answer(bool watched) {
        // The callback is taken out before it runs, so a rewarded request made from inside it is
        // stored for the next Answer instead of being wiped. Answering twice runs it once.
        auto callback = std::move(pending);
        pending = nullptr;
        if (callback) callback(watched);
    }
    std::vector<std::string> placements;
    std::function<void(bool)> pending;
};

}  // namespace WindowTests
