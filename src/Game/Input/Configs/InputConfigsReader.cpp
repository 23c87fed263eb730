/*
 * Turns the input config files into config structs in two steps: the Load functions parse a file
 * into a ConfigNode, and the Read functions check that node and copy its values. Unknown keys are
 * rejected before a value is read, so a misspelled key is reported instead of quietly leaving the
 * default in place.
 */
#include "Game/Input/Configs/InputConfigsReader.h"

namespace Game::Input::Configs {

using Infrastructure::Configs::ConfigNode;

namespace {
// Divided by for the joystick's strength.
float Positive(const ConfigNode& node, std::string_view key, float fallback) {
    const float v = node.Float(key, fallback);
    // The negated comparison also refuses NaN, which a plain v <= 0 test would let through.
    if (!(v > 0.f)) node[key].Fail("must be positive");
    return v;
}
}  // namespace

InputConfig InputConfigsReader::LoadInputConfig(const std::string& path) {
    return ReadInputConfig(ConfigNode::Load(path));
}
CreateJoystickConfig InputConfigsReader::LoadCreateJoystickConfig(const std::string& path) {
    return ReadCreateJoystickConfig(ConfigNode::Load(path));
}

InputConfig InputConfigsReader::ReadInputConfig(const ConfigNode& node) {
    node.RejectUnknown({"inputThresholdMagnitudeEditor", "inputThresholdMagnitudeMobile"});
    InputConfig c;
    c.inputThresholdMagnitudeEditor = Positive(node, "inputThresholdMagnitudeEditor", c.inputThresholdMagnitudeEditor);
    c.inputThresholdMagnitudeMobile = Positive(node, "inputThresholdMagnitudeMobile", c.inputThresholdMagnitudeMobile);
    return c;
}

CreateJoystickConfig InputConfigsReader::ReadCreateJoystickConfig(const ConfigNode& node) {
    node.RejectUnknown({"joystickView"});
    CreateJoystickConfig c;
    c.joystickView = node["joystickView"].String();
    // The struct's own default is an empty path, so unlike the drag lengths this value has no
    // usable fallback.
    if (c.joystickView.empty()) node["joystickView"].Fail("must name a view template");
    return c;
}

}  // namespace Game::Input::Configs
