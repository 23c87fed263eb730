#include "Game/Input/Configs/InputConfigsReader.h"

namespace Game::Input::Configs {

using Infrastructure::Configs::ConfigNode;

namespace {
float NonNegative(const ConfigNode& node, std::string_view key, float fallback) {
    const float v = node.Float(key, fallback);
    if (v < 0.f) node[key].Fail("must not be negative");
    return v;
}
// Divided by for the joystick's strength.
float Positive(const ConfigNode& node, std::string_view key, float fallback) {
    const float v = node.Float(key, fallback);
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
InputSettingsData InputConfigsReader::LoadInputSettingsData(const std::string& path) {
    return ReadInputSettingsData(ConfigNode::Load(path));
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
    if (c.joystickView.empty()) node["joystickView"].Fail("must name a view template");
    return c;
}

InputSettingsData InputConfigsReader::ReadInputSettingsData(const ConfigNode& node) {
    node.RejectUnknown({"playerMaxSpeedInsidePlanet", "playerMaxSpeedOutsidePlanet", "lerpSpeed",
                        "playerRotationSpeed", "gravityData"});
    InputSettingsData c;
    c.playerMaxSpeedInsidePlanet = NonNegative(node, "playerMaxSpeedInsidePlanet", c.playerMaxSpeedInsidePlanet);
    c.playerMaxSpeedOutsidePlanet = NonNegative(node, "playerMaxSpeedOutsidePlanet", c.playerMaxSpeedOutsidePlanet);
    c.lerpSpeed = NonNegative(node, "lerpSpeed", c.lerpSpeed);
    c.playerRotationSpeed = NonNegative(node, "playerRotationSpeed", c.playerRotationSpeed);
    if (node.Has("gravityData")) {
        const ConfigNode g = node["gravityData"];
        g.RejectUnknown({"maxTime", "maxGravity", "minGravity"});
        c.gravityData.maxTime = NonNegative(g, "maxTime", 0.f);
        c.gravityData.maxGravity = NonNegative(g, "maxGravity", 0.f);
        c.gravityData.minGravity = NonNegative(g, "minGravity", 0.f);
        if (c.gravityData.minGravity > c.gravityData.maxGravity) g["minGravity"].Fail("must not exceed maxGravity");
    }
    return c;
}

}  // namespace Game::Input::Configs
