/*
 * Gives the trophy window one place to read the track and to hear its changes. Queries go straight
 * to the service and the provider and are not cached here. The constructor subscribes to the
 * service, the pack grant and the signal bus and raises the model's own events in turn, until
 * Dispose drops the subscriptions. GetFiltered picks the trophies to show.
 */
#include "Meta/Trophies/Models/TrophyWindowModel.h"

#include "Meta/Offers/Services/OfferProvider.h"
#include "Meta/Offers/Signals/OfferObtainedSignal.h"
#include "Meta/Shop/Services/TessarkContentProcessor.h"
#include "Meta/Trophies/Services/TrophyProvider.h"
#include "Meta/Trophies/Services/TrophyService.h"
#include "platform/di/SignalBus.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Meta::Trophies::Models {

TrophyWindowModel::TrophyWindowModel(std::shared_ptr<Configs::TrophiesConfig> config,
                                     std::shared_ptr<Services::TrophyProvider> provider,
                                     std::shared_ptr<Services::TrophyService> service,
                                     std::shared_ptr<Offers::Services::OfferProvider> offerProvider,
                                     std::shared_ptr<Shop::Services::TessarkContentProcessor> packGrant,
                                     std::shared_ptr<di::SignalBus> signalBus)
    : _config(std::move(config)), _provider(std::move(provider)), _service(std::move(service)),
      _offerProvider(std::move(offerProvider)), _packGrant(std::move(packGrant)) {
    // Tests the members because the parameters were moved from; signalBus is still a parameter,
    // used only in this constructor and not kept.
    if (!_config || !_provider || !_service || !_offerProvider || !_packGrant || !signalBus)
        throw std::invalid_argument("TrophyWindowModel needs the trophy track, the offers and the pack grant");
    // The handlers capture this, so the subscriptions must not outlive the model.
    _subscriptions.push_back(_service->OnExperienceUpdate().Subscribe([this] { _onExperienceUpdate.Raise(); }));
    _subscriptions.push_back(
        _service->OnTrophyCollect().Subscribe([this](const std::string& id) { _onTrophyCollect.Raise(id); }));
    _subscriptions.push_back(_service->OnLevelUp().Subscribe([this] { _onLevelUp.Raise(); }));
    _subscriptions.push_back(
        _packGrant->OnPackGranted().Subscribe([this](const std::string&) { _onPackObtained.Raise(); }));
    // An offer's pack is granted before the offer is booked: its trophy can be collected from then.
    _subscriptions.push_back(signalBus->Subscribe<Offers::Signals::OfferObtainedSignal>(
        [this](const Offers::Signals::OfferObtainedSignal&) { _onPackObtained.Raise(); }));
}

bool TrophyWindowModel::IsOfferObtained(Offers::OfferId offerId) const {
    return _offerProvider->IsOfferObtained(offerId);
}

void TrophyWindowModel::Dispose() { _subscriptions.clear(); }

int32_t TrophyWindowModel::Experience() const { return _service->GetExperience(); }

const std::vector<std::string>& TrophyWindowModel::GetOpened() const { return _provider->GetOpened(); }
const std::vector<std::string>& TrophyWindowModel::GetCollected() const { return _provider->GetCollected(); }
bool TrophyWindowModel::IsAvailable(const std::string& trophyId) const { return _provider->IsAvailable(trophyId); }
bool TrophyWindowModel::IsNotAvailable(const std::string& trophyId) const {
    return _provider->IsNotAvailable(trophyId);
}
bool TrophyWindowModel::IsTrophyContainsOffer(const std::string& trophyId) const {
    return _provider->IsContainsOffer(trophyId);
}
// A trophy without an offer gives OfferId::Unknown, so ask IsTrophyContainsOffer first.
Offers::OfferId TrophyWindowModel::GetTrophyOfferId(const std::string& trophyId) const {
    return _provider->GetDescriptor(trophyId).Content.OfferId;
}

const Configs::TrophyDescriptor& TrophyWindowModel::GetCurrentLevel() const { return _service->GetCurrentLevel(); }
const Configs::TrophyDescriptor& TrophyWindowModel::GetNextLevel() const { return _service->GetNextLevel(); }

float TrophyWindowModel::GetExperienceProgress() const {
    if (_provider->IsMaxLevel()) return 0.f;
    const int32_t threshold = GetCurrentLevel().Experience;
    // Guards the division: the empty descriptor has a threshold of 0.
    if (threshold <= 0) return 0.f;
    const float progress = static_cast<float>(Experience()) / static_cast<float>(threshold);
    // 300 of 900 gives about 0.33; 1000 of 900 would give 1.11 and is cut to 1.
    return std::clamp(progress, 0.f, 1.f);
}

// Example with a limit of 3: opened a, b, c, d, all available and b tied to an offer, become a, c,
// d, b and are cut to a, c, d.
std::vector<std::string> TrophyWindowModel::GetFiltered() const {
    std::vector<std::string> available;
    for (const auto& id : GetOpened())
        if (IsAvailable(id)) available.push_back(id);
    // Runs before the cut, so offer trophies are the first to be dropped; the stable form keeps
    // the opening order within both groups.
    std::stable_partition(available.begin(), available.end(),
                          [this](const std::string& id) { return !IsTrophyContainsOffer(id); });
    // A negative limit cast to size_t would become huge and cut nothing; here it becomes 0 and
    // gives an empty list.
    const auto limit = static_cast<size_t>(std::max(TrophyWindowLimit(), 0));
    if (available.size() > limit) available.resize(limit);
    return available;
}

}  // namespace Meta::Trophies::Models
