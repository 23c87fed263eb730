/*
 * Reads the offers asset into typed configs. FromAsset goes through the offers in order, picks the
 * config type by the "kind" text and lets ReadBase fill the fields shared by both types. Bad
 * required values are reported through Fail on the node they came from, while optional ones fall
 * back to defaults.
 */
#include "Meta/Offers/Configs/OfferConfigsReader.h"

#include "Meta/Offers/Configs/BundleConfig.h"
#include "Meta/Offers/Configs/NoAdsConfig.h"
#include "Utils/EnumTable.h"
#include "platform/engine/DataAsset.h"

namespace Meta::Offers::Configs {
namespace {

// Fills the shared part of a config, so a field added to OfferBaseConfig is read here once for
// both kinds.
void ReadBase(const engine::DataNode& node, OfferBaseConfig& config) {
    const auto& ids = Utils::EnumTable<OfferId>::Get().byName;
    const std::string idName = node["offerId"].String();
    const auto id = ids.find(idName);
    // The lookup goes by the enum's text name. The next line reads through the iterator, so this
    // relies on Fail not returning.
    if (id == ids.end()) node["offerId"].Fail("unknown offer id \"" + idName + "\"");
    config.offerId = id->second;
    config.packKey = node["packKey"].String();
    // The pack key also identifies the offer's countdown and its obtained entry, so an empty one
    // is refused.
    if (config.packKey.empty()) node["packKey"].Fail("expected the key of a catalogue pack");
    config.hasDurationTime = node.Bool("hasDurationTime", false);
    config.durationTimeInSeconds = node.Int("durationTimeInSeconds", 0);
    // Zero passes, also when hasDurationTime is true; the two values are not checked against each
    // other.
    if (config.durationTimeInSeconds < 0) node["durationTimeInSeconds"].Fail("expected 0 or more seconds");
}

}  // namespace

OfferConfigs OfferConfigsReader::FromAsset(const engine::DataAsset& asset) {
    const auto root = asset.Root();
    OfferConfigs configs;
    configs.showPopupCooldownInSeconds = root.Int("showPopupCooldownInSeconds", 0);
    // Asset order is kept in the list, and it matters: lookup by id takes the first match.
    // Repeated ids are not rejected here.
    for (const auto& node : root["offers"].Items()) {
        const std::string kind = node["kind"].String();
        if (kind == "Bundle") {
            auto bundle = std::make_shared<BundleConfig>();
            // Runs before the bundle joins the list, so a config that fails its checks is not
            // added.
            ReadBase(node, *bundle);
            // The card path and the fields below are optional: an absent path reads as empty text,
            // without an error at load time.
            bundle->bundleViewReference = node.String("bundleViewReference", "");
            bundle->bundleName = node.String("bundleName", "");
            bundle->hasOpenTalentCondition = node.Bool("hasOpenTalentCondition", false);
            bundle->openTalentId = node.String("openTalentId", "");
            bundle->openTalentCount = node.Int("openTalentCount", 0);
            bundle->gameSessionCount = node.Int("gameSessionCount", 0);
            bundle->outOfFuelCount = node.Int("outOfFuelCount", 0);
            configs.offerBaseConfigs.push_back(std::move(bundle));
        } else if (kind == "NoAds") {
            auto noAds = std::make_shared<NoAdsConfig>();
            ReadBase(node, *noAds);
            noAds->noAdsViewReference = node.String("noAdsViewReference", "");
            configs.offerBaseConfigs.push_back(std::move(noAds));
        } else {
            // Kinds are compared exactly, including case, so "bundle" ends up here. A new kind of
            // offer needs its own branch above.
            node["kind"].Fail("expected \"Bundle\" or \"NoAds\"");
        }
    }
    return configs;
}

// Nothing is cached: each call reads the asset again and returns a separate set of configs.
OfferConfigs OfferConfigsReader::Load(const std::string& path) { return FromAsset(engine::DataAsset::Read(path)); }

}  // namespace Meta::Offers::Configs
