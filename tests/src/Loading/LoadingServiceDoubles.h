#pragma once

#include "packages/vibration/IVibrationController.h"
#include "Loading/Services/IBlockPoolsInitializer.h"
#include "packages/consent/Gdpr/IGdprService.h"
#include "platform/di/Interfaces.h"

namespace LoadingTests {

using Loading::Services::IBlockPoolsInitializer;
using Vibration::IVibrationController;

/// A consent step that is over at once, counting its runs.
class ImmediateGdprService : public UCM::Gdpr::IGdprService {
public:
    using Interfaces = di::Interfaces<UCM::Gdpr::IGdprService>;
    // The task is already complete when returned, so consent adds no waiting time to a measured
    // timeline.
    tasks::Task<bool> RunWithGdpr() override {
        ++_runs;
        return tasks::Task<bool>::FromResult(true);
    }
    int Runs() const { return _runs; }

private:
    int _runs = 0;
};

/// Haptics that play nothing and count their start-ups.
class SilentVibrationController : public IVibrationController {
public:
    using Interfaces = di::Interfaces<IVibrationController>;

    void Initialize() override { ++_initializations; }
    void Haptic(sdk::HapticPreset) override {}
    void SetVibrationState(bool) override {}
    // Stays false whatever SetVibrationState was given, as no state is kept.
    bool IsVibrationEnabled() const override { return false; }
    void ContinuousHaptic(float, float, float) override {}
    int Initializations() const { return _initializations; }

private:
    int _initializations = 0;
};

/// The block pools' fill, counting its calls.
class PendingBlockPoolsInitializer : public IBlockPoolsInitializer {
public:
    using Interfaces = di::Interfaces<IBlockPoolsInitializer>;

    // Counts the call and fills nothing.
    void Initialize() override { ++_calls; }
    int Calls() const { return _calls; }

private:
    int _calls = 0;
};

}  // namespace LoadingTests
