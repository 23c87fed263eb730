/*
 * Turns a data asset into an AdsModuleConfig. Load reads the asset from a path and FromAsset walks
 * the members of its root object, looking up each key in a table of readers that convert the value
 * and store it in the matching field. Keys absent from the asset keep the struct's defaults, while
 * an unknown key or a value refused by its check is reported through Fail on the node concerned.
 */
#include "packages/ads/Configs/AdsModuleConfig.h"

#include "platform/engine/DataAsset.h"

#include <array>
#include <functional>
#include <map>

namespace Ads::Configs {

namespace {

// The index of a name is the numeric value of its AdPositionId, so the order must match the enum:
// "BottomCenter" stands at index 7 and becomes BottomCenter = 7.
constexpr std::array<const char*, 9> PositionNames{"TopLeft",    "TopCenter",    "TopRight",
                                                   "Centered",   "CenterLeft",   "CenterRight",
                                                   "BottomLeft", "BottomCenter", "BottomRight"};

AdPositionId PositionOf(const engine::DataNode& node) {
    const auto name = node.String();
    for (size_t i = 0; i < PositionNames.size(); ++i)
        if (name == PositionNames[i]) return static_cast<AdPositionId>(i);
    // Reached when no name matches exactly; the comparison is case-sensitive, so "topleft" ends
    // here too.
    node.Fail("expected a banner position (TopLeft ... BottomRight)");
}

// Reads a duration and refuses negative values: 0 passes, -1 fails.
int32_t Seconds(const engine::DataNode& node) {
    const int value = node.Int();
    if (value < 0) node.Fail("expected 0 or more whole seconds");
    return value;
}

}  // namespace

AdsModuleConfig AdsModuleConfig::FromAsset(const engine::DataAsset& asset) {
    const auto root = asset.Root();
    if (!root.IsObject()) root.Fail("expected an object");
    AdsModuleConfig c;
    using Reader = std::function<void(const engine::DataNode&)>;
    // These helpers build a reader that writes to the given field by reference, so the readers
    // must not be used after the config they point into is gone.
    const auto text = [](std::string& field) { return Reader([&field](const auto& n) { field = n.String(); }); };
    const auto flag = [](bool& field) { return Reader([&field](const auto& n) { field = n.Bool(); }); };
    // One entry for each accepted key. A new setting needs an entry here, or an asset that
    // contains it is refused as having an unknown member.
    const std::map<std::string, Reader> readers{
        {"AdapterSdkKey", text(c.AdapterSdkKey)},
        {"InterstitialAdUnitId", text(c.InterstitialAdUnitId)},
        {"RewardedAdUnitId", text(c.RewardedAdUnitId)},
        {"BannerAdUnitId", text(c.BannerAdUnitId)},
        {"IosInterstitialAdUnitId", text(c.IosInterstitialAdUnitId)},
        {"IosRewardedAdUnitId", text(c.IosRewardedAdUnitId)},
        {"IosBannerAdUnitId", text(c.IosBannerAdUnitId)},
        {"VideoAvailableEventName", text(c.VideoAvailableEventName)},
        {"VideoStartedEventName", text(c.VideoStartedEventName)},
        {"VideoWatchEventName", text(c.VideoWatchEventName)},
        {"InterstitialAvailableEventName", text(c.InterstitialAvailableEventName)},
        {"InterstitialStartedEventName", text(c.InterstitialStartedEventName)},
        {"InterstitialWatchEventName", text(c.InterstitialWatchEventName)},
        {"BannerWatchEventName", text(c.BannerWatchEventName)},
        {"timeBeforeFirstInterstitial", [&c](const auto& n) { c.timeBeforeFirstInterstitial = Seconds(n); }},
        {"timeBetweenInterstitials", [&c](const auto& n) { c.timeBetweenInterstitials = Seconds(n); }},
        {"interstitialTimeAfterReset", [&c](const auto& n) { c.interstitialTimeAfterReset = Seconds(n); }},
        {"adsStartedLevel", [&c](const auto& n) { c.adsStartedLevel = n.Int(); }},
        {"bannerPosition", [&c](const auto& n) { c.bannerPosition = PositionOf(n); }},
        {"bannerBackgroundColor", [&c](const auto& n) { c.bannerBackgroundColor = n.Color(); }},
        {"bannerManualReload", flag(c.bannerManualReload)},
        {"interstitialModuleEnabled", flag(c.interstitialModuleEnabled)},
        {"rewardedModuleEnabled", flag(c.rewardedModuleEnabled)},
        {"bannerModuleEnabled", flag(c.bannerModuleEnabled)},
        {"testMode", flag(c.testMode)},
    };
    // Driven by the asset's members and not by the table, so a missing key is no error.
    for (const auto& [key, node] : root.Members()) {
        const auto it = readers.find(key);
        // A misspelt key would silently leave the default in place.
        if (it == readers.end()) node.Fail("unknown member");
        it->second(node);
    }
    // The readers have filled this object through their references by now, and they are not used
    // again.
    return c;
}

AdsModuleConfig AdsModuleConfig::Load(const std::string& path) { return FromAsset(engine::DataAsset::Read(path)); }

}  // namespace Ads::Configs
