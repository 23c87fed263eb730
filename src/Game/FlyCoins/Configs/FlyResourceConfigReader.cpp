/*
 * Reads the settings of the flying icons from a config node and checks them while reading, so that
 * a bad value stops the load at the node that holds it. Load parses the file and passes the root
 * node to Read, which starts from a default config and replaces the fields that are present. Only
 * the prefab has to be given.
 */
#include "Game/FlyCoins/Configs/FlyResourceConfigReader.h"

#include "platform/tween/Eases.h"

#include <vector>

namespace Game::FlyCoins::Configs {

using Infrastructure::Configs::ConfigNode;

namespace {

// Keys are kept in the order they are listed. A key such as [0.5, 1] leaves both tangents at the
// keyframe's defaults, and [0.5, 1, 0, 2] sets them to 0 and 2.
tween::AnimationCurve ReadCurve(const ConfigNode& node) {
    std::vector<tween::Keyframe> keys;
    for (const auto& key : node.Items()) {
        const auto v = key.Items();
        if (v.size() != 2 && v.size() != 4) key.Fail("expected a key [time, value] or [time, value, in, out]");
        tween::Keyframe k{v[0].Float(), v[1].Float()};
        if (v.size() == 4) {
            k.inTangent = v[2].Float();
            k.outTangent = v[3].Float();
        }
        keys.push_back(k);
    }
    return tween::AnimationCurve(std::move(keys));
}

// An absent key yields the fallback, which is 0 for the callers here, so only a written negative
// value fails.
float NotNegative(const ConfigNode& node, const char* key, float fallback) {
    const float value = node.Float(key, fallback);
    if (value < 0.f) node[key].Fail("must not be negative");
    return value;
}

}  // namespace

FlyResourceConfig FlyResourceConfigReader::Load(const std::string& path) { return Read(ConfigNode::Load(path)); }

FlyResourceConfig FlyResourceConfigReader::Read(const ConfigNode& node) {
    node.RejectUnknown({"prefab", "softIcon", "hardIcon", "prepareDuration", "pauseDuration", "flyDuration", "offset",
                        "minJumpPower", "maxJumpPower", "maxHeight", "prepareEase", "flyCurve", "pathCurve",
                        "prefabsCount"});
    FlyResourceConfig c;
    c.prefab = node["prefab"].String();
    if (c.prefab.empty()) node["prefab"].Fail("must name a view template");
    c.softIcon = node.String("softIcon", c.softIcon);
    c.hardIcon = node.String("hardIcon", c.hardIcon);
    c.prepareDuration = NotNegative(node, "prepareDuration", c.prepareDuration);
    c.pauseDuration = NotNegative(node, "pauseDuration", c.pauseDuration);
    c.flyDuration = NotNegative(node, "flyDuration", c.flyDuration);
    c.offset = NotNegative(node, "offset", c.offset);
    c.minJumpPower = node.Float("minJumpPower", c.minJumpPower);
    c.maxJumpPower = node.Float("maxJumpPower", c.maxJumpPower);
    // Compared after defaults are applied: giving only a minimum of 1 fails, because the maximum
    // is then still 0. Equal values pass and fix the jump power.
    if (c.minJumpPower > c.maxJumpPower) node["minJumpPower"].Fail("must not exceed maxJumpPower");
    c.maxHeight = node.Float("maxHeight", c.maxHeight);
    if (node.Has("prepareEase")) {
        const auto ease = tween::Eases::Parse(node["prepareEase"].String());
        // An unknown name gives no value and must be tested before the dereference. Custom is
        // refused even when it parses.
        if (!ease || *ease == tween::Ease::Custom) node["prepareEase"].Fail("must name an ease");
        c.prepareEase = *ease;
    }
    // A curve that is given replaces the default entirely; its keys are not merged with the
    // default ones.
    if (node.Has("flyCurve")) c.flyCurve = ReadCurve(node["flyCurve"]);
    if (node.Has("pathCurve")) c.pathCurve = ReadCurve(node["pathCurve"]);
    c.prefabsCount = node.Int("prefabsCount", c.prefabsCount);
    // A volley hands the remainder to its last icon, so it needs one.
    if (c.prefabsCount < 1) node["prefabsCount"].Fail("must be at least 1");
    return c;
}

}  // namespace Game::FlyCoins::Configs
