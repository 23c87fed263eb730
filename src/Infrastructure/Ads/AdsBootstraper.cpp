/*
 * Stops the ads service at most once: the pointer is emptied before Dispose runs.
 */
#include "Infrastructure/Ads/AdsBootstraper.h"

#include <utility>

namespace Infrastructure::Ads {

void AdsBootstraper::OnDestroy() {
    if (auto service = std::exchange(_adsService, nullptr)) service->Dispose();
}

}  // namespace Infrastructure::Ads
