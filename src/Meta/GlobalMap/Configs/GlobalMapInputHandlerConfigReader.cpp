/*
 * Turns a config node into the map input settings: unknown keys are rejected first, then fields
 * are read with the struct's own defaults as fallback, and the zoom range is checked last.
 */
#include "Meta/GlobalMap/Configs/GlobalMapInputHandlerConfigReader.h"

namespace Meta::GlobalMap::Configs {

using Infrastructure::Configs::ConfigNode;

GlobalMapInputHandlerConfig GlobalMapInputHandlerConfigReader::Load(const std::string& path) {
    return Read(ConfigNode::Load(path));
}

GlobalMapInputHandlerConfig GlobalMapInputHandlerConfigReader::Read(const ConfigNode& node) {
    node.RejectUnknown({"moveSpeed", "maximumZoom", "startZoom", "minimumZoom", "scrollSpeed", "tapMoveThreshold"});
    GlobalMapInputHandlerConfig c;
    c.moveSpeed = node.Float("moveSpeed", c.moveSpeed);
    c.maximumZoom = node.Float("maximumZoom", c.maximumZoom);
    c.startZoom = node.Float("startZoom", c.startZoom);
    c.minimumZoom = node.Float("minimumZoom", c.minimumZoom);
    c.scrollSpeed = node.Float("scrollSpeed", c.scrollSpeed);
    c.tapMoveThreshold = node.Float("tapMoveThreshold", c.tapMoveThreshold);
    // Compares the final values, defaults included: a file that gives only minimumZoom 25 fails
    // against the default maximum of 22. Equal limits pass.
    if (c.minimumZoom > c.maximumZoom) node.Fail("must not be above maximumZoom");
    return c;
}

}  // namespace Meta::GlobalMap::Configs
