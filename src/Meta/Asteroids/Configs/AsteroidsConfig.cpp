/*
 * Turns a data asset into a checked AsteroidsConfig. Load reads the asset and FromAsset copies its
 * members over the struct's defaults, checking ranges as it goes. A failed check throws, so
 * callers never receive a half-filled config.
 */
#include "Meta/Asteroids/Configs/AsteroidsConfig.h"

#include "platform/engine/DataAsset.h"
#include "Utils/EnumTable.h"

namespace Meta::Asteroids::Configs {
namespace {

// A missing key yields the fallback; zero passes.
int32_t NotNegative(const engine::DataNode& root, const char* key, int32_t fallback) {
    const int value = root.Int(key, fallback);
    if (value < 0) root[key].Fail("expected 0 or more");
    return value;
}

float Multiplier(const engine::DataNode& root, const char* key, float fallback) {
    const float value = root.Float(key, fallback);
    // Negating the comparison also rejects NaN, which a plain "value < 1" would let through.
    // Exactly 1 passes and leaves the load unchanged; 0.9 fails.
    if (!(value >= 1)) root[key].Fail("expected 1 or more");
    return value;
}

}  // namespace

AsteroidsConfig AsteroidsConfig::FromAsset(const engine::DataAsset& asset) {
    const auto root = asset.Root();
    if (!root.IsObject()) root.Fail("expected an object");
    AsteroidsConfig config;
    config.spawnPeriod = NotNegative(root, "spawnPeriod", config.spawnPeriod);
    config.startDelay = NotNegative(root, "startDelay", config.startDelay);
    // The price is optional as a whole, but once the object is present both of its members are
    // read without a fallback.
    if (root.Has("hardCostToMultiply")) {
        const auto cost = root["hardCostToMultiply"];
        const auto& table = Utils::EnumTable<Currency::Data::GameResourceType>::Get();
        const auto type = cost["resourceType"].String();
        // The resource type is matched by its name in the enum table, so an unknown name fails
        // here and not at the first payment.
        const auto found = table.byName.find(type);
        if (found == table.byName.end()) cost["resourceType"].Fail("unknown value \"" + type + "\"");
        config.hardCostToMultiply.resourceType = found->second;
        config.hardCostToMultiply.value = cost["value"].Double();
        if (!(config.hardCostToMultiply.value >= 0)) cost["value"].Fail("a price is not negative");
    }
    config.rvPlacementForClaim = root.String("rvPlacementForClaim", config.rvPlacementForClaim);
    config.rvMultiplier = Multiplier(root, "rvMultiplier", config.rvMultiplier);
    config.hardMultiplier = Multiplier(root, "hardMultiplier", config.hardMultiplier);
    // Zero is accepted and makes every computed load amount zero.
    if (root.Has("baseResourceCoefficient")) {
        config.baseResourceCoefficient = root["baseResourceCoefficient"].Double();
        if (!(config.baseResourceCoefficient >= 0)) root["baseResourceCoefficient"].Fail("expected 0 or more");
    }
    config.experienceForClaim = NotNegative(root, "experienceForClaim", config.experienceForClaim);
    return config;
}

AsteroidsConfig AsteroidsConfig::Load(const std::string& path) { return FromAsset(engine::DataAsset::Read(path)); }

}  // namespace Meta::Asteroids::Configs
