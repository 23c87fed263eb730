/*
 * Writes the popup's own countdown label; the timers on its two cards are separate.
 */
#include "Meta/Offers/View/OfferWindowView.h"

#include "Utils/Utils.h"

namespace Meta::Offers::View {

void OfferWindowView::UpdateTimeView(int32_t timeLeftInSeconds) {
    if (auto* label = timerText.Get()) label->SetText(Utils::ToHourMinutesSeconds(timeLeftInSeconds));
}

}  // namespace Meta::Offers::View
