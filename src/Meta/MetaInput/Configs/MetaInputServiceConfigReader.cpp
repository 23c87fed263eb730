/*
 * Turns a config file into pointer settings: Load opens it and passes the root node to Read, which
 * checks the keys before taking values.
 */
#include "Meta/MetaInput/Configs/MetaInputServiceConfigReader.h"

namespace Meta::MetaInput::Configs {

using Infrastructure::Configs::ConfigNode;

MetaInputServiceConfig MetaInputServiceConfigReader::Load(const std::string& path) {
    return Read(ConfigNode::Load(path));
}

MetaInputServiceConfig MetaInputServiceConfigReader::Read(const ConfigNode& node) {
    // A new field must be listed here as well as read below, or a config that sets it is turned
    // away.
    node.RejectUnknown({"swipeThreshold", "swipeTime", "doubleTapTime", "longTapTime", "dragTreshold", "scrollTreshold",
                        "scrollMultiplier"});
    // Its member initialisers serve as the fallbacks below.
    MetaInputServiceConfig c;
    c.swipeThreshold = node.Float("swipeThreshold", c.swipeThreshold);
    c.swipeTime = node.Float("swipeTime", c.swipeTime);
    c.doubleTapTime = node.Float("doubleTapTime", c.doubleTapTime);
    c.longTapTime = node.Float("longTapTime", c.longTapTime);
    c.dragTreshold = node.Float("dragTreshold", c.dragTreshold);
    c.scrollTreshold = node.Float("scrollTreshold", c.scrollTreshold);
    c.scrollMultiplier = node.Float("scrollMultiplier", c.scrollMultiplier);
    return c;
}

}  // namespace Meta::MetaInput::Configs
