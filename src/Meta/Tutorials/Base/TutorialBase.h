#pragma once

#include "GameLogs/GameDebug.h"
#include "Meta/Tutorials/Base/ITutorial.h"
#include "Meta/Tutorials/Base/ITutorialStep.h"
#include "Meta/Tutorials/Factories/TutorialFactory.h"
#include "Meta/Tutorials/Logs/TutorialLog.h"
#include "platform/di/Args.h"

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace Meta::Tutorials::Base {

/// The base of every scenario, generic over its config kind. A scenario's constructor
/// only enqueues its steps with AddStep.
template <class TConfig>
class TutorialBase : public ITutorial {
public:
    using Inject = di::Args<std::shared_ptr<TConfig>, std::shared_ptr<Factories::TutorialFactory>>;

    TutorialBase(std::shared_ptr<TConfig> config, std::shared_ptr<Factories::TutorialFactory> factory)
        : _config(std::move(config)), _factory(std::move(factory)) {
        if (!_config || !_factory) throw std::invalid_argument("a tutorial needs its config and the factory");
    }

    const std::string& Id() const override { return _config->Id; }
    int32_t Step() const override { return _current ? _current->Id() : -1; }
    bool Completed() const override { return _completed; }
    core::Event<int32_t>& OnStepComplete() override { return _onStepComplete; }
    core::Event<std::string>& OnComplete() override { return _onComplete; }

    /// Skips `step` steps unrun and runs the next one. An index the queue does not reach
    /// (an old or edited save) starts over from the first step.
    void Run(int32_t step) override {
        if (step < 0 || static_cast<size_t>(step) >= _steps.size()) {
            if (step != 0)
                GameLogs::GameDebug::LogWarning<Logs::TutorialLog>(
                    "Id: " + Id() + ", saved step " + std::to_string(step) + " is out of range, starting over");
            step = 0;
        }
        for (int32_t i = 0; i < step; ++i) _steps.pop_front();
        RunNext();
    }

    void Tick() override {
        if (_completed || _disposed || !_current) return;
        _current->Tick();
        if (!_current->Completed()) return;
        _current->End();
        _currentEnded = true;
        _onStepComplete.Raise(_current->Id());
        if (!_steps.empty()) RunNext();
        if (_steps.empty() && _current && _current->Completed()) {
            _completed = true;
            _onComplete.Raise(_config->Id);
        }
    }

    /// Disposes the current step unless it already ended. Idempotent.
    void Dispose() override {
        if (_disposed) return;
        _disposed = true;
        if (_current && !_currentEnded) _current->Dispose();
    }

protected:
    const TConfig& Config() const { return *_config; }

    /// Builds the step with this tutorial's config, enqueues it and returns it for set-up.
    template <class TStep>
    std::shared_ptr<TStep> AddStep(int32_t id) {
        auto step = _factory->template CreateStep<TStep>(id, _config);
        _steps.push_back(step);
        return step;
    }

private:
    void RunNext() {
        if (_steps.empty()) return;
        _current = std::move(_steps.front());
        _steps.pop_front();
        _currentEnded = false;
        _current->Run();
    }

    std::shared_ptr<TConfig> _config;
    std::shared_ptr<Factories::TutorialFactory> _factory;
    std::deque<std::shared_ptr<ITutorialStep>> _steps;
    std::shared_ptr<ITutorialStep> _current;
    bool _currentEnded = false;
    bool _completed = false;
    bool _disposed = false;
    core::Event<int32_t> _onStepComplete;
    core::Event<std::string> _onComplete;
};

}  // namespace Meta::Tutorials::Base
