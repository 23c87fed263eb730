/*
 * Builds the store page address once and opens it on request.
 */
#include "RateUs/Services/AndroidRateUsReviewLauncher.h"

#include "platform/engine/Application.h"
#include "platform/sdk/Url/UrlOpener.h"

namespace RateUs::Services {

// The first part is made a std::string because two character pointers cannot be joined with +.
AndroidRateUsReviewLauncher::AndroidRateUsReviewLauncher()
    : _storePageAddress(std::string(StoreAddress) + StorePagePath + engine::Application::Identifier()) {}

tasks::Task<> AndroidRateUsReviewLauncher::LaunchReview() {
    sdk::UrlOpener::Open(_storePageAddress);
    return tasks::Task<>::Completed();
}

}  // namespace RateUs::Services
