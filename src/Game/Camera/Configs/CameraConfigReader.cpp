/*
 * Builds a CameraConfig from a node or a path, checking values as it reads. Both templates must be
 * named, while offset and orthoSize keep the struct's defaults when absent.
 */
#include "Game/Camera/Configs/CameraConfigReader.h"

namespace Game::Camera::Configs {

using Infrastructure::Configs::ConfigNode;

namespace {

std::string Template(const ConfigNode& node, const char* key) {
    std::string path = node[key].String();
    if (path.empty()) node[key].Fail("must name a camera template");
    return path;
}

engine::Vector3 ReadVector(const ConfigNode& node, const char* key, engine::Vector3 fallback) {
    if (!node.Has(key)) return fallback;
    const auto items = node[key].Items();
    // A partial vector is not filled up from the fallback. Fail must not return here, as three
    // items are read next.
    if (items.size() != 3) node[key].Fail("must be three numbers");
    return {items[0].Float(), items[1].Float(), items[2].Float()};
}

}  // namespace

CameraConfig CameraConfigReader::Load(const std::string& path) { return Read(ConfigNode::Load(path)); }

CameraConfig CameraConfigReader::Read(const ConfigNode& node) {
    // A new setting has to be added to this list as well as read below.
    node.RejectUnknown({"gameCameraView", "uiCameraView", "offset", "orthoSize"});
    CameraConfig c;
    c.gameCameraView = Template(node, "gameCameraView");
    c.uiCameraView = Template(node, "uiCameraView");
    c.offset = ReadVector(node, "offset", c.offset);
    c.orthoSize = node.Float("orthoSize", c.orthoSize);
    // The negated comparison catches NaN along with zero and negative sizes.
    if (!(c.orthoSize > 0.f)) node["orthoSize"].Fail("must be positive");
    return c;
}

}  // namespace Game::Camera::Configs
