/*
 * Fixed strings that ad events carry as values, such as the ad format that a payload passes to its
 * base class.
 */
#pragma once

namespace Ads::Analytics {

/// Parameter values of the ad statistics events.
struct AdsAnalyticsInfo {
    static constexpr const char* Rewarded = "rewarded";
    static constexpr const char* Interstitial = "interstitial";
    static constexpr const char* Banner = "banner";
    static constexpr const char* Watched = "watched";
    static constexpr const char* Clicked = "clicked";
    static constexpr const char* Canceled = "canceled";
    static constexpr const char* Success = "success";
    static constexpr const char* NotAvailable = "not_available";
    static constexpr const char* Start = "start";
    // Not interchangeable with Canceled: this one is sent as "cancel", the other as "canceled".
    static constexpr const char* Cancel = "cancel";
    static constexpr const char* Fail = "fail";
};

}  // namespace Ads::Analytics
