#pragma once

#include "RateUs/Services/IRateUsReviewLauncher.h"
#include "platform/di/Args.h"

#include <string>

namespace RateUs::Services {

/// Opens the application's page in the store, where the player leaves the review.
class AndroidRateUsReviewLauncher final : public IRateUsReviewLauncher {
public:
    using Inject = di::Args<>;
    static constexpr const char* StoreAddress = "https://play.google.com/";
    static constexpr const char* StorePagePath = "store/apps/details?id=";

    /// The page's address is fixed now, from the application's identifier.
    AndroidRateUsReviewLauncher();

    const std::string& StorePageAddress() const { return _storePageAddress; }
    /// Opens the page and completes at once.
    tasks::Task<> LaunchReview() override;

private:
    std::string _storePageAddress;
};

}  // namespace RateUs::Services
