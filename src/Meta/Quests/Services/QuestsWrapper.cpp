#include "Meta/Quests/Services/QuestsWrapper.h"

#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"

#include <utility>

namespace Meta::Quests::Services {

QuestsWrapper::QuestsWrapper(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                             std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet)
    : _profile(std::move(profile)), _wallet(std::move(wallet)) {
    CheckStartSessionProgress();
}

QuestsWrapper::~QuestsWrapper() = default;

void QuestsWrapper::CheckProgress(QuestType type, float progress) { Raise(type, progress, {}); }

void QuestsWrapper::CheckProgress(QuestType type, float progress, const std::string& argument) {
    Raise(type, progress, Data::StringArrayArguments{{argument}});
}

void QuestsWrapper::CheckProgress(QuestType type, float progress, int32_t argument) {
    Raise(type, progress, Data::IntArrayArguments{{argument}});
}

void QuestsWrapper::Raise(QuestType type, float progress, Data::QuestArguments arguments) {
    // A listener that reports while handling a report (a coin reward granted on SoftCurrency)
    // would otherwise run again inside itself, and the listeners after it would hear the
    // new report before the one they are still owed.
    if (_delivering) {
        _waiting.push_back({type, progress, std::move(arguments)});
        return;
    }
    struct Delivering {
        QuestsWrapper& hub;
        explicit Delivering(QuestsWrapper& h) : hub(h) { hub._delivering = true; }
        ~Delivering() {
            // A listener that threw leaves no report behind for an unrelated later one.
            hub._delivering = false;
            hub._waiting.clear();
        }
    } delivering(*this);
    _onCheckProgress.Raise(type, progress, arguments);
    while (!_waiting.empty()) {
        const Report next = std::move(_waiting.front());
        _waiting.pop_front();
        _onCheckProgress.Raise(next.type, next.progress, next.arguments);
    }
}

void QuestsWrapper::CheckStartSessionProgress() {
    if (!_profile) return;
    const int32_t pending = _profile->SessionStartQuestsProgressValue();
    if (pending <= 0) return;
    CheckProgress(QuestType::StartSession, static_cast<float>(pending));
    _profile->ResetSessionStartQuestsProgressValue();
}

void QuestsWrapper::Initialize() {
    if (_wallet)
        _coinsListener = _wallet->OnAddCoins().Subscribe([this](double coins) { CheckAddCoinsProgress(coins); });
    if (_profile)
        _sessionStartListener = _profile->OnIncreaseSessionStartQuestsProgressValue().Subscribe(
            [this] { OnIncreaseSessionStartQuestsProgressValueListener(); });
    // The start's own session was counted before the hub listened; the listeners bound
    // before the hub have subscribed by now.
    CheckStartSessionProgress();
}

void QuestsWrapper::Dispose() {
    _coinsListener.Reset();
    _sessionStartListener.Reset();
    if (_profile) _profile->ResetSessionStartQuestsProgressValue();
}

void QuestsWrapper::CheckAddCoinsProgress(double coins) {
    CheckProgress(QuestType::SoftCurrency, static_cast<float>(coins));
}

void QuestsWrapper::OnIncreaseSessionStartQuestsProgressValueListener() { CheckStartSessionProgress(); }

}  // namespace Meta::Quests::Services
