/*
 * Writes a bundle card's three texts; each setter skips a label that is not set, so a card without
 * a countdown still works.
 */
#include "Meta/Offers/View/BundleView.h"

#include "Utils/Utils.h"

namespace Meta::Offers::View {

void BundleView::UpdateTimeView(int32_t timeLeftInSeconds) {
    if (timerText) timerText->SetText(Utils::ToHourMinutesSeconds(timeLeftInSeconds));
}

void BundleView::SetGemsCount(int32_t count) {
    if (gemsCount) gemsCount->SetText(std::to_string(count));
}

void BundleView::SetBundleName(const std::string& name) {
    if (bundleName) bundleName->SetText(name);
}

}  // namespace Meta::Offers::View
