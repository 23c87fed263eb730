/*
 * Turns the shop's configuration asset into a ShopConfig. Load reads the asset and hands it to
 * FromAsset, which starts from a default-constructed config and overwrites it field by field, so
 * the defaults are kept in ShopConfig alone. The type of the fallback argument picks the int or
 * the float overload of NotNegative.
 */
#include "Meta/Shop/Configs/ShopConfigReader.h"

#include "platform/engine/DataAsset.h"

namespace Meta::Shop::Configs {
namespace {

int32_t NotNegative(const engine::DataNode& node, const char* key, int32_t fallback) {
    const int value = node.Int(key, fallback);
    if (value < 0) node[key].Fail("expected 0 or more");
    return value;
}

float NotNegative(const engine::DataNode& node, const char* key, float fallback) {
    const float value = node.Float(key, fallback);
    // Written as a negated comparison so that NaN fails too; `value < 0` is false for NaN and
    // would let it through.
    if (!(value >= 0)) node[key].Fail("expected 0 or more");
    return value;
}

}  // namespace

ShopConfig ShopConfigReader::FromAsset(const engine::DataAsset& asset) {
    const auto root = asset.Root();
    ShopConfig config;
    config.CurrencyCountForRV = NotNegative(root, "CurrencyCountForRV", config.CurrencyCountForRV);
    config.CurrencyForRVCooldown = NotNegative(root, "CurrencyForRVCooldown", config.CurrencyForRVCooldown);
    config.CurrencyExchangeCourse = NotNegative(root, "CurrencyExchangeCourse", config.CurrencyExchangeCourse);
    // Both lists are optional: without the key, the vector stays empty.
    if (root.Has("Conversion"))
        for (const auto& node : root["Conversion"].Items())
            config.Conversion.push_back({node["Size"].Int(), NotNegative(node, "Amount", 0)});
    if (root.Has("CurrencyPackageProfitInfos"))
        for (const auto& node : root["CurrencyPackageProfitInfos"].Items())
            config.CurrencyPackageProfitInfos.push_back({node["packageId"].String(), node["profitValue"].Int()});
    return config;
}

ShopConfig ShopConfigReader::Load(const std::string& path) { return FromAsset(engine::DataAsset::Read(path)); }

}  // namespace Meta::Shop::Configs
