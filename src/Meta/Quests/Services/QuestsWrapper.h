#pragma once

#include "Ecs/IEcsInjectable.h"
#include "Meta/Quests/Data/QuestArguments.h"
#include "Meta/Quests/QuestType.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}
namespace Meta::Data::Providers {
class PlayerCurrencyProvider;
}

namespace Meta::Quests::Services {

/// The quest hub: every feature reports progress here, and the missions, their launcher
/// and the tutorials listen. It also reports the coins the wallet gains and the session
/// starts the profile counts. Bound once for the application; run systems receive it too.
class QuestsWrapper final : public ::Ecs::IEcsInjectable, public di::IInitializable, public di::IDisposable {
public:
    using Interfaces = di::Interfaces<::Ecs::IEcsInjectable>;
    using Inject = di::Args<std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>,
                            std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider>>;
    using CheckProgressEvent = core::Event<QuestType, float, const Data::QuestArguments&>;

    /// A hub over no profile and no wallet: it passes reports on and nothing else.
    QuestsWrapper() = default;
    /// Clears a session-start value left in the profile from before, which no listener
    /// can have heard: listeners subscribe when they are initialised.
    QuestsWrapper(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                  std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet);
    ~QuestsWrapper() override;

    /// Raised by CheckProgress with the type, the amount and the arguments, to listeners in
    /// the order they subscribed. A listener may take the arguments as
    /// `std::optional<std::string>`: the first text argument.
    CheckProgressEvent& OnCheckProgress() { return _onCheckProgress; }

    /// One report, with no arguments. Reaches every listener before it returns, except
    /// when made by a listener during another report: it then follows that report, so
    /// every listener hears the reports one at a time and in the order they were made.
    void CheckProgress(QuestType type, float progress);
    /// The id in a one-element StringArrayArguments.
    void CheckProgress(QuestType type, float progress, const std::string& argument);
    void CheckProgress(QuestType type, float progress, const char* argument) {
        CheckProgress(type, progress, std::string(argument));
    }
    /// The number in a one-element IntArrayArguments (module categories).
    void CheckProgress(QuestType type, float progress, int32_t argument);

    /// Reports the profile's pending session starts as one StartSession, if there are
    /// any, and clears them.
    void CheckStartSessionProgress();

    /// Listens to the wallet's coins and the profile's session starts, then reports the
    /// session starts counted since the hub was made.
    void Initialize() override;
    /// Stops listening and clears the profile's pending session starts.
    void Dispose() override;

private:
    struct Report {
        QuestType type;
        float progress;
        Data::QuestArguments arguments;
    };

    void Raise(QuestType type, float progress, Data::QuestArguments arguments);
    void CheckAddCoinsProgress(double coins);
    void OnIncreaseSessionStartQuestsProgressValueListener();

    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> _wallet;
    CheckProgressEvent _onCheckProgress;
    // Reports made while another one is being delivered, in the order they were made.
    std::deque<Report> _waiting;
    bool _delivering = false;
    core::Subscription _coinsListener;
    core::Subscription _sessionStartListener;
};

}  // namespace Meta::Quests::Services
