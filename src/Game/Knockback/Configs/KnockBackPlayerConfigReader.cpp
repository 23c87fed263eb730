/*
 * Reads the knockback config from a ConfigNode, field by field. Read first rejects unknown keys,
 * then takes each value with the fresh config's own default as the fallback, and refuses negative
 * numbers.
 */
#include "Game/Knockback/Configs/KnockBackPlayerConfigReader.h"

namespace Game::Knockback::Configs {

using Infrastructure::Configs::ConfigNode;

namespace {
// The node is indexed by key only to report a negative value. As the defaults passed in are all
// positive, a negative one must come from the file, so the error points at a key that is there.
float NonNegative(const ConfigNode& node, std::string_view key, float fallback) {
    const float v = node.Float(key, fallback);
    if (v < 0.f) node[key].Fail("must not be negative");
    return v;
}
}  // namespace

KnockBackPlayerConfig KnockBackPlayerConfigReader::Load(const std::string& path) {
    return Read(ConfigNode::Load(path));
}

KnockBackPlayerConfig KnockBackPlayerConfigReader::Read(const ConfigNode& node) {
    // This list must match the fields read below: a field read but not listed would make any file
    // that sets it fail.
    node.RejectUnknown({"minKnockBack", "minKnockBackDuration", "normalKnockBackBase", "normalKnockBackDuration",
                        "highKnockBackBase", "highKnockBackPow", "highKnockBackDuration", "knockBackMultiplyTime",
                        "knockBackMultiplyFactor", "minFramesBeforeBoost"});
    // Starts with a new asset's defaults, and each line below passes the field's current value as
    // its own fallback. A file with only "minKnockBack": 3 changes that one field and leaves
    // highKnockBackPow at 1.2.
    KnockBackPlayerConfig c;
    c.minKnockBack = NonNegative(node, "minKnockBack", c.minKnockBack);
    c.minKnockBackDuration = NonNegative(node, "minKnockBackDuration", c.minKnockBackDuration);
    c.normalKnockBackBase = NonNegative(node, "normalKnockBackBase", c.normalKnockBackBase);
    c.normalKnockBackDuration = NonNegative(node, "normalKnockBackDuration", c.normalKnockBackDuration);
    c.highKnockBackBase = NonNegative(node, "highKnockBackBase", c.highKnockBackBase);
    c.highKnockBackPow = NonNegative(node, "highKnockBackPow", c.highKnockBackPow);
    c.highKnockBackDuration = NonNegative(node, "highKnockBackDuration", c.highKnockBackDuration);
    c.knockBackMultiplyTime = NonNegative(node, "knockBackMultiplyTime", c.knockBackMultiplyTime);
    c.knockBackMultiplyFactor = NonNegative(node, "knockBackMultiplyFactor", c.knockBackMultiplyFactor);
    c.minFramesBeforeBoost = node.Int("minFramesBeforeBoost", c.minFramesBeforeBoost);
    if (c.minFramesBeforeBoost < 0) node["minFramesBeforeBoost"].Fail("must not be negative");
    return c;
}

}  // namespace Game::Knockback::Configs
