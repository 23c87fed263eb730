#pragma once

#include "GameLogs/GameDebug.h"
#include "Meta/Tutorials/Base/ITutorialStep.h"
#include "Meta/Tutorials/Logs/TutorialLog.h"
#include "platform/core/Event.h"
#include "platform/di/TypeName.h"
#include "platform/tasks/CancellationSource.h"
#include "platform/tasks/CancellationToken.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace Meta::Tutorials::Base {

/// The base of every step, generic over its tutorial's config kind (`TutorialConfig` for
/// steps shared by all tutorials). Subscriptions handed to Keep and the token of
/// StepToken end with the step's End or Dispose, so nothing calls into a step that is no
/// longer current.
template <class TConfig>
class TutorialStepBase : public ITutorialStep {
public:
    using ConfigType = TConfig;

    explicit TutorialStepBase(std::shared_ptr<TConfig> config) : _config(std::move(config)) {
        if (!_config) throw std::invalid_argument("a tutorial step needs its tutorial's config");
    }
    ~TutorialStepBase() override {
        // A continuation that fails on its cancel has its own task; nothing may leave here.
        try {
            CancelSequences();
        } catch (...) {}
    }

    int32_t Id() const final { return _id; }
    bool Completed() const final { return _completed; }
    void SetId(int32_t id) final { _id = id; }

    /// Overrides call the base first.
    void Run() override { Log("Run"); }
    void Tick() override {}
    /// Overrides call the base and undo what Run set up.
    void End() override {
        Log("End");
        _subscriptions.clear();
        CancelSequences();
    }

    void Dispose() final {
        Log("Dispose");
        if (_completed)
            OnDisposeCompleted();
        else
            OnDisposeNotCompleted();
        OnDispose();
        _subscriptions.clear();
        CancelSequences();
    }

protected:
    const TConfig& Config() const { return *_config; }
    const std::shared_ptr<TConfig>& ConfigPtr() const { return _config; }
    void SetCompleted(bool completed = true) { _completed = completed; }
    /// Held until the step ends or is disposed.
    void Keep(core::Subscription subscription) { _subscriptions.push_back(std::move(subscription)); }
    /// For the waits a step starts: cancelled when the step ends, is disposed or goes away.
    /// A wait resumes inside the cancel and ends there, so its continuation never runs.
    tasks::CancellationToken StepToken() {
        if (!_sequences) _sequences.emplace();
        return _sequences->Token();
    }

    virtual void OnDispose() {}
    virtual void OnDisposeCompleted() {}
    virtual void OnDisposeNotCompleted() {}

    void Log(std::string_view message) const {
        GameLogs::GameDebug::Log<Logs::TutorialLog>("Id: " + _config->Id + ", Step: " + StepName() +
                                                    ", Message: " + std::string(message));
    }
    [[noreturn]] void Error(std::string_view message) const {
        throw GameLogs::GameDebug::ThrowException<Logs::TutorialLog>("Id: " + _config->Id + ", Step: " + StepName() +
                                                                     ", ERROR: " + std::string(message));
    }

private:
    void CancelSequences() {
        if (!_sequences) return;
        auto sequences = std::move(*_sequences);
        _sequences.reset();
        sequences.Cancel();
        sequences.Dispose();
    }

    std::string StepName() const {
        std::string name = di::TypeName(std::type_index(typeid(*this)));
        const auto colon = name.rfind("::");
        return colon == std::string::npos ? name : name.substr(colon + 2);
    }

    std::shared_ptr<TConfig> _config;
    int32_t _id = 0;
    bool _completed = false;
    std::vector<core::Subscription> _subscriptions;
    std::optional<tasks::CancellationSource> _sequences;
};

}  // namespace Meta::Tutorials::Base
