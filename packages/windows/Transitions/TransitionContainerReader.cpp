/*
 * Turns data nodes into transition settings, checking values as it goes. Load picks a named node
 * from an asset, Read builds the open and hide pair from it, and ReadSetting fills each half
 * through the parsers for types, directions and curves. Members that are absent keep the defaults
 * of TransitionSetting.
 */
#include "packages/windows/Transitions/TransitionContainerReader.h"

#include "platform/engine/DataAsset.h"
#include "platform/tween/Eases.h"

namespace Windows::Transitions {

namespace {

TransitionType ParseType(const engine::DataNode& node) {
    const std::string name = node.String();
    // Names are compared with ToString, so matching is case-sensitive and "move" is refused. A new
    // enumerator must be added to this list as well as to ToString before assets can use it.
    for (auto t : {TransitionType::None, TransitionType::Move, TransitionType::Fade, TransitionType::Scale,
                   TransitionType::MoveToPoint, TransitionType::Block})
        if (ToString(t) == name) return t;
    node.Fail("unknown transition type \"" + name + "\"");
}

TransitionDirection ParseDirection(const engine::DataNode& node) {
    const std::string name = node.String();
    for (auto d : {TransitionDirection::Left, TransitionDirection::Top, TransitionDirection::Right,
                   TransitionDirection::Bottom, TransitionDirection::Center})
        if (ToString(d) == name) return d;
    node.Fail("unknown transition direction \"" + name + "\"");
}

// Each key must give its time and value, while the tangents default to 0. Keys are passed on in
// the order of the asset.
tween::AnimationCurve ParseCurve(const engine::DataNode& node) {
    std::vector<tween::Keyframe> keys;
    for (const auto& key : node.Items()) {
        keys.push_back(
            {key["time"].Float(), key["value"].Float(), key.Float("inTangent", 0.f), key.Float("outTangent", 0.f)});
    }
    if (keys.empty()) node.Fail("a curve needs at least one key");
    return tween::AnimationCurve(std::move(keys));
}

}  // namespace

TransitionSetting TransitionContainerReader::ReadSetting(const engine::DataNode& node) {
    if (!node.IsObject()) node.Fail("a transition setting is an object");
    TransitionSetting s;
    if (node.Has("type")) s.Type = ParseType(node["type"]);
    s.Duration = node.Float("duration", s.Duration);
    // The default duration is positive, so a negative one can only come from the asset and the
    // "duration" node exists to report on.
    if (s.Duration < 0.f) node["duration"].Fail("a duration cannot be negative");
    if (node.Has("position")) s.TransitionPosition = node["position"].Vec2();
    if (node.Has("ease")) {
        const auto ease = tween::Eases::Parse(node["ease"].String());
        // Custom is refused by name because easing by curves is switched on through "customEase"
        // instead.
        if (!ease || *ease == tween::Ease::Custom) node["ease"].Fail("unknown ease");
        s.EaseType = *ease;
    }
    // The flag and the curves are read independently: curves without the flag are stored but not
    // used, and a flag without its curves is reported only when a transition calls RequireCurves.
    s.CustomEase = node.Bool("customEase", false);
    if (node.Has("curveX")) s.CustomEaseX = ParseCurve(node["curveX"]);
    if (node.Has("curveY")) s.CustomEaseY = ParseCurve(node["curveY"]);
    if (node.Has("direction")) s.Direction = ParseDirection(node["direction"]);
    return s;
}

std::shared_ptr<TransitionContainer> TransitionContainerReader::Read(const engine::DataNode& node) {
    auto pair = std::make_shared<TransitionContainer>();
    pair->openTransition = std::make_shared<TransitionSetting>(ReadSetting(node["open"]));
    pair->hideTransition = std::make_shared<TransitionSetting>(ReadSetting(node["hide"]));
    return pair;
}

std::shared_ptr<TransitionContainer> TransitionContainerReader::Load(const std::string& path, const std::string& name) {
    return Read(engine::DataAsset::Read(path)[name]);
}

}  // namespace Windows::Transitions
