/*
 * Runs at most one tutorial at a time and moves it from launch to completion or abandonment.
 * Initialize makes the first launch attempt; after that Tick either drives the active tutorial or
 * looks for the next one. Both ways out empty _active and drop the step listener before the
 * tutorial is disposed, so nothing still sees it as running. Completion is written to the profile,
 * while a failure is remembered only in this object.
 */
#include "Meta/Tutorials/Services/TutorialService.h"

#include "Analytics/Services/IGameAnalytics.h"
#include "GameLogs/GameDebug.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Tutorials/Base/ITutorial.h"
#include "Meta/Tutorials/Configs/TutorialDatabase.h"
#include "Meta/Tutorials/Factories/TutorialFactory.h"
#include "Meta/Tutorials/Logs/TutorialLog.h"
#include "Meta/Tutorials/Services/TutorialLaunchValidator.h"

#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Services {

using GameLogs::GameDebug;
using Logs::TutorialLog;

TutorialService::TutorialService(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                                 std::shared_ptr<Configs::TutorialDatabase> database,
                                 std::shared_ptr<Factories::TutorialFactory> factory,
                                 std::shared_ptr<TutorialLaunchValidator> validator,
                                 std::shared_ptr<Analytics::Services::IGameAnalytics> analytics)
    : _profile(std::move(profile)), _database(std::move(database)), _factory(std::move(factory)),
      _validator(std::move(validator)), _analytics(std::move(analytics)) {
    // These two are needed even with an empty database: IsCompleted reads the profile, and each
    // launch attempt walks the database.
    if (!_profile || !_database) throw std::invalid_argument("TutorialService needs the profile and the database");
    // Only a database with tutorials launches any (a window's demo passes an empty one).
    if (!_database->Tutorials.empty() && (!_factory || !_validator || !_analytics))
        throw std::invalid_argument("TutorialService needs the factory, the launch rules and the statistics");
}

TutorialService::~TutorialService() = default;

void TutorialService::Initialize() {
    if (!TryRunNewTutorial()) GameDebug::Log<TutorialLog>("Нет активных туториалов");
}

// When a tutorial completes, the next one is looked for in the same call, so the two can follow
// without an idle frame. After a failure the method returns, and the search waits for the next
// Tick.
void TutorialService::Tick() {
    if (_active) {
        // Copied before the step runs, so the handler can name the tutorial without asking the
        // object that just threw.
        const std::string id = _active->Id();
        try {
            _active->Tick();
        } catch (const std::exception& error) {
            Abandon(id, error);
            return;
        }
        if (!_active->Completed()) return;
        Complete();
    }
    TryRunNewTutorial();
}

void TutorialService::Dispose() {
    // Goes first, so a step that completes while being disposed sends no analytics event.
    _stepListener.Reset();
    if (auto active = std::exchange(_active, nullptr)) {
        active->Dispose();
        _onDropped.Raise(active->Id());
    }
}

bool TutorialService::InProgress(const std::string& tutorialId) const { return _active && _active->Id() == tutorialId; }

bool TutorialService::IsCompleted(const std::string& tutorialId) const {
    return _profile->TutorialsData().IsCompleted(tutorialId);
}

// True means an attempt was made, not that a tutorial is running. If A throws in Run it is
// abandoned and the result is still true; the next Tick skips A and may start B.
bool TutorialService::TryRunNewTutorial() {
    if (_active) return false;
    auto& data = _profile->TutorialsData();
    for (const auto& config : _database->Tutorials) {
        if (_abandoned.contains(config->Id) || !_validator->CanLaunch(*config)) continue;
        const std::string id = config->Id;
        GameDebug::Log<TutorialLog>("Туториал [" + id + "] запущен!");
        data.Tutorial = id;
        try {
            _active = _factory->CreateTutorial(config);
            // Subscribed before Run, because a step such as AddRequiredResourceStep completes
            // inside it and would otherwise go unreported. The listener outlives this call, so it
            // captures its own copy of id.
            _stepListener = _active->OnStepComplete().Subscribe(
                [this, id](int32_t step) { _analytics->SendTutorialEvent(id, step); });
            // Starts from the saved step, which Complete sets back to 0 for the tutorial that
            // follows.
            _active->Run(data.Step);
        } catch (const std::exception& error) {
            Abandon(id, error);
        }
        return true;
    }
    return false;
}

void TutorialService::Complete() {
    auto done = std::exchange(_active, nullptr);
    _stepListener.Reset();
    const std::string id = done->Id();
    auto& data = _profile->TutorialsData();
    // The record is written before Dispose, so an exception there is only logged and cannot cost
    // the player the completion.
    data.MarkAsCompleted(id);
    data.LastCompleted = id;
    data.Step = 0;
    data.Tutorial.clear();
    // A last step that completed inside its own Run never ended: disposing ends what it
    // set up, so nothing calls into it once the tutorial is gone.
    try {
        done->Dispose();
    } catch (const std::exception& error) {
        GameDebug::LogError<TutorialLog>("Туториал [" + id + "]: " + error.what());
    }
    GameDebug::Log<TutorialLog>("Туториал [" + id + "] завершен!");
}

// Also called when the factory itself threw. Then _active is still null, so there is nothing to
// dispose and OnDropped is not raised.
void TutorialService::Abandon(const std::string& id, const std::exception& error) {
    GameDebug::LogError<TutorialLog>("Туториал [" + id + "] остановлен: " + error.what());
    _abandoned.insert(id);
    _stepListener.Reset();
    if (auto active = std::exchange(_active, nullptr)) {
        // A second failure is logged here, so the listeners of OnDropped still hear of the drop
        // and the game loop does not get the exception.
        try {
            active->Dispose();
        } catch (const std::exception& disposeError) {
            GameDebug::LogError<TutorialLog>("Туториал [" + id + "]: " + disposeError.what());
        }
        _onDropped.Raise(id);
    }
}

}  // namespace Meta::Tutorials::Services
