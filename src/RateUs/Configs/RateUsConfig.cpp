/*
 * Turns a JSON node into a checked config. Load only finds the node; Read does the work, starting
 * from the struct's defaults and replacing them member by member.
 */
#include "RateUs/Configs/RateUsConfig.h"

#include "Infrastructure/Configs/ConfigNode.h"

namespace RateUs::Configs {

using Infrastructure::Configs::ConfigNode;

RateUsConfig RateUsConfig::Load(const std::string& path) { return Read(ConfigNode::Load(path)); }

RateUsConfig RateUsConfig::Read(const ConfigNode& node) {
    // Each name read below must also be listed here, or a config that sets it is rejected.
    node.RejectUnknown(
        {"minimalUserReviewMark", "reshowAmount", "reshowCooldownInSeconds", "gameSession", "playTimeInSeconds"});
    RateUsConfig config;
    // The current value doubles as the fallback, so the defaults live only in the struct.
    config.minimalUserReviewMark = node.Int("minimalUserReviewMark", config.minimalUserReviewMark);
    config.reshowAmount = node.Int("reshowAmount", config.reshowAmount);
    // The count is compared after it is raised, so 1 already ends the feature at the first
    // closing.
    if (config.reshowAmount < 1) node["reshowAmount"].Fail("must be at least 1");
    config.reshowCooldownInSeconds = node.Double("reshowCooldownInSeconds", config.reshowCooldownInSeconds);
    if (config.reshowCooldownInSeconds < 0) node["reshowCooldownInSeconds"].Fail("must not be negative");
    config.gameSession = node.Int("gameSession", config.gameSession);
    config.playTimeInSeconds = node.Double("playTimeInSeconds", config.playTimeInSeconds);
    if (config.playTimeInSeconds < 0) node["playTimeInSeconds"].Fail("must not be negative");
    return config;
}

}  // namespace RateUs::Configs
