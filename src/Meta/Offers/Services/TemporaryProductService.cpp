/*
 * Runs the countdowns of products sold for a limited time. AddTemporaryProduct takes the end time
 * from the profile, or fixes and saves it on first sight, and Tick pushes the seconds left to the
 * views until that time is reached. The running countdowns lie in three parallel vectors where one
 * index means one entry, so they must change together. A separate map gives a product one extra
 * view, updated alongside. Views are bare pointers, so they have to be removed before they are
 * destroyed.
 */
#include "Meta/Offers/Services/TemporaryProductService.h"

#include "GameTime/Services/TimeService.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Offers/View/ITemporaryProductView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace Meta::Offers::Services {

TemporaryProductService::TemporaryProductService(
    std::shared_ptr<GameTime::Services::TimeService> timeService,
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> userProfile)
    : _timeService(std::move(timeService)), _userProfile(std::move(userProfile)) {
    if (!_timeService || !_userProfile)
        throw std::invalid_argument("TemporaryProductService needs the clock and profile");
}

double TemporaryProductService::Now() const { return _clock ? _clock() : _timeService->GetUtcNowTimeInSeconds(); }

int32_t TemporaryProductService::SecondsLeft(double timeEnd, double now) {
    // Cuts toward zero: 10.9 seconds show as 10, and 0.4 shows as 0 while the product still has
    // time.
    const double left = std::trunc(timeEnd - now);
    // A saved end time far off (or not a number) must not make the conversion undefined.
    if (std::isnan(left)) return 0;
    // Both limits fit a double exactly; 1e12 seconds left come out as 2147483647.
    constexpr double low = std::numeric_limits<int32_t>::min();
    constexpr double high = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(left, low, high));
}

void TemporaryProductService::AddTemporaryProduct(View::ITemporaryProductView* view, const std::string& productId,
                                                  int32_t durationTime) {
    const double now = Now();
    double timeEnd = 0;
    // A saved end time wins over durationTime. Added at 1000 with 3600 seconds, a product ends at
    // 4600; added again at 2000, it still ends at 4600 and shows 2600.
    if (!_userProfile->TryGetTemporaryOfferTimeEnd(productId, timeEnd)) {
        timeEnd = now + durationTime;
        _userProfile->UpdateTemporaryOffer(productId, timeEnd);
    }
    // The end time is saved by now even without a view; a product whose time is up or a view
    // already counting gets no entry.
    if (!view || now >= timeEnd || IsRegistered(view)) return;
    _productIds.push_back(productId);
    _views.push_back(view);
    _timeEnds.push_back(timeEnd);
    // Shows the time at once instead of waiting for the next Tick.
    view->UpdateTimeView(SecondsLeft(timeEnd, now));
}

void TemporaryProductService::RemoveTemporaryProduct(View::ITemporaryProductView* view) {
    const auto it = std::find(_views.begin(), _views.end(), view);
    if (it == _views.end()) return;
    // Taken before the erase, which invalidates the iterator; the other two vectors need the same
    // position.
    const auto index = it - _views.begin();
    _views.erase(it);
    _productIds.erase(_productIds.begin() + index);
    _timeEnds.erase(_timeEnds.begin() + index);
}

bool TemporaryProductService::HasTime(const std::string& productId) const {
    double timeEnd = 0;
    // No saved end time means the countdown has not begun, which counts as having time.
    if (!_userProfile->TryGetTemporaryOfferTimeEnd(productId, timeEnd)) return true;
    return Now() < timeEnd;
}

void TemporaryProductService::RegisterView(const std::string& productId, View::ITemporaryProductView* view) {
    // A later view for the same product replaces the earlier one.
    _productViews[productId] = view;
}

void TemporaryProductService::UnregisterView(const std::string& productId) { _productViews.erase(productId); }

bool TemporaryProductService::IsRegistered(const View::ITemporaryProductView* view) const {
    return std::find(_views.begin(), _views.end(), view) != _views.end();
}

void TemporaryProductService::Tick() {
    if (_views.empty()) return;
    const double now = Now();
    for (size_t i = 0; i < _views.size() && i < _productIds.size() && i < _timeEnds.size(); ++i) {
        const int32_t left = SecondsLeft(_timeEnds[i], now);
        _views[i]->UpdateTimeView(left);
        if (!_productViews.empty()) {
            const auto extra = _productViews.find(_productIds[i]);
            if (extra != _productViews.end() && extra->second) extra->second->UpdateTimeView(left);
        }
        if (now >= _timeEnds[i]) {
            // Copied because the removal erases the string it comes from.
            const std::string key = _productIds[i];
            RemoveTemporaryProduct(_views[i]);
            // Raised after the removal, so a handler finds the view no longer registered.
            _onProductTimeEnd.Raise(key);
            // The removal has shifted the entries and a handler may have changed them, so the loop
            // stops here. The entries behind this one, expired or not, are served on the next
            // Tick.
            return;
        }
    }
}

}  // namespace Meta::Offers::Services
