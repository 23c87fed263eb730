#pragma once

#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Interfaces.h"

#include <exception>
#include <memory>
#include <set>
#include <string>

namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}
namespace Analytics::Services {
class IGameAnalytics;
}
namespace Meta::Tutorials::Configs {
struct TutorialDatabase;
}
namespace Meta::Tutorials::Factories {
class TutorialFactory;
}
namespace Meta::Tutorials::Base {
class ITutorial;
}

namespace Meta::Tutorials::Services {

class TutorialLaunchValidator;

/// The scene's tutorial runner: launches the first qualifying tutorial of the database,
/// ticks it, records its completion in the profile and reports every step.
class TutorialService final : public di::IInitializable, public di::ITickable, public di::IDisposable {
public:
    using Interfaces = di::Interfaces<>;
    using Inject =
        di::Args<std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>,
                 std::shared_ptr<Configs::TutorialDatabase>, std::shared_ptr<Factories::TutorialFactory>,
                 std::shared_ptr<TutorialLaunchValidator>, std::shared_ptr<Analytics::Services::IGameAnalytics>>;
    TutorialService(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                    std::shared_ptr<Configs::TutorialDatabase> database,
                    std::shared_ptr<Factories::TutorialFactory> factory,
                    std::shared_ptr<TutorialLaunchValidator> validator,
                    std::shared_ptr<Analytics::Services::IGameAnalytics> analytics);
    ~TutorialService() override;

    void Initialize() override;
    void Tick() override;
    /// Disposes the running tutorial; the saved record keeps it for its next launch.
    void Dispose() override;

    /// After a tutorial was dropped unfinished (a step threw, or the scene ended), with its
    /// id, once its current step was disposed.
    core::Event<const std::string&>& OnDropped() { return _onDropped; }

    /// True while the running tutorial has that id.
    bool InProgress(const std::string& tutorialId) const;
    bool IsCompleted(const std::string& tutorialId) const;

private:
    bool TryRunNewTutorial();
    void Complete();
    // A tutorial that threw is dropped for the rest of the scene, so the game goes on.
    void Abandon(const std::string& id, const std::exception& error);

    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    std::shared_ptr<Configs::TutorialDatabase> _database;
    std::shared_ptr<Factories::TutorialFactory> _factory;
    std::shared_ptr<TutorialLaunchValidator> _validator;
    std::shared_ptr<Analytics::Services::IGameAnalytics> _analytics;
    std::shared_ptr<Base::ITutorial> _active;
    core::Subscription _stepListener;
    std::set<std::string> _abandoned;
    core::Event<const std::string&> _onDropped;
};

}  // namespace Meta::Tutorials::Services
