/*
 * Fills a knockback config from a data asset by walking the members the asset holds and matching
 * each against a table of names and member pointers. Members the asset leaves out are never
 * visited, which is how they keep their defaults.
 */
#include "Game/Knockback/Configs/KnockBackPlayerConfig.h"

#include <cmath>
#include <utility>

#include "platform/engine/DataAsset.h"

namespace Game::Knockback::Configs {

namespace {

// Maps each key to the float it fills. A new float setting needs a row here, or FromAsset rejects
// assets that name it.
const std::pair<const char*, float KnockBackPlayerConfig::*> FloatMembers[] = {
    {"minKnockBack", &KnockBackPlayerConfig::minKnockBack},
    {"minKnockBackDuration", &KnockBackPlayerConfig::minKnockBackDuration},
    {"normalKnockBackBase", &KnockBackPlayerConfig::normalKnockBackBase},
    {"normalKnockBackDuration", &KnockBackPlayerConfig::normalKnockBackDuration},
    {"highKnockBackBase", &KnockBackPlayerConfig::highKnockBackBase},
    {"highKnockBackPow", &KnockBackPlayerConfig::highKnockBackPow},
    {"highKnockBackDuration", &KnockBackPlayerConfig::highKnockBackDuration},
    {"knockBackMultiplyTime", &KnockBackPlayerConfig::knockBackMultiplyTime},
    {"knockBackMultiplyFactor", &KnockBackPlayerConfig::knockBackMultiplyFactor},
};

}  // namespace

KnockBackPlayerConfig KnockBackPlayerConfig::FromAsset(const engine::DataAsset& asset) {
    const engine::DataNode root = asset.Root();
    KnockBackPlayerConfig config;
    for (const auto& [key, node] : root.Members()) {
        // Handled apart from the table, which can only point at float members; the continue keeps
        // this key from reaching the unknown-member check.
        if (key == "minFramesBeforeBoost") {
            config.minFramesBeforeBoost = node.Int();
            if (config.minFramesBeforeBoost < 0) node.Fail("must not be negative");
            continue;
        }
        bool known = false;
        for (const auto& [name, member] : FloatMembers) {
            // Skips to the next table row, not to the next asset member.
            if (key != name) continue;
            config.*member = node.Float();
            // Checked after the store, which does no harm: a failure throws and the half-filled
            // config is dropped.
            if (!std::isfinite(config.*member)) node.Fail("must be a finite number");
            known = true;
        }
        if (!known) node.Fail("unknown member");
    }
    return config;
}

KnockBackPlayerConfig KnockBackPlayerConfig::Load(const std::string& path) {
    return FromAsset(engine::DataAsset::Read(path));
}

}  // namespace Game::Knockback::Configs
