/*
 * Reads the result screen's tuning into a ResultScreenConfig, rejecting unknown keys and
 * out-of-range values. Load opens the path and hands the root node to Read, which fills the fields
 * one by one.
 */
#include "Game/ResultScreen/Configs/ResultScreenConfigReader.h"

#include <utility>

namespace Game::ResultScreen::Configs {

using Infrastructure::Configs::ConfigNode;
using LevelCompletion::LevelResult;

namespace {

// The name must match an enum entry exactly, including case. Fail has to leave by throwing, since
// no value is returned after it.
LevelResult ReadResult(const ConfigNode& node) {
    const std::string name = node.String();
    for (const auto& entry : EnumEntries(LevelResult{}))
        if (entry.name == name) return entry.value;
    node.Fail("must name a LevelResult");
}

}  // namespace

ResultScreenConfig ResultScreenConfigReader::Load(const std::string& path) { return Read(ConfigNode::Load(path)); }

ResultScreenConfig ResultScreenConfigReader::Read(const ConfigNode& node) {
    // Without this check a misspelt optional key would quietly fall back to its default.
    node.RejectUnknown({"resourceMultiplyForRV", "increaseAnimationDuration", "waitBeforeClose", "resultIconInfos",
                        "resultScreenResourceView", "resultScreenRewardView", "icon", "coreGameplayTutorialConfig"});
    ResultScreenConfig c;
    c.resourceMultiplyForRV = node["resourceMultiplyForRV"].Float();
    // The negated comparison also refuses NaN, which a plain "less than 1" test would let through.
    // Exactly 1 passes.
    if (!(c.resourceMultiplyForRV >= 1.f)) node["resourceMultiplyForRV"].Fail("must be at least 1");
    // Optional keys pass the struct's own default as the fallback, so defaults are kept in one
    // place.
    c.increaseAnimationDuration = node.Float("increaseAnimationDuration", c.increaseAnimationDuration);
    c.waitBeforeClose = node.Float("waitBeforeClose", c.waitBeforeClose);
    if (!(c.waitBeforeClose >= 0.f)) node["waitBeforeClose"].Fail("must not be negative");
    // Entries keep the file's order, and a result listed twice is stored twice.
    for (const auto& item : node["resultIconInfos"].Items()) {
        item.RejectUnknown({"levelResult", "droneSprite", "resultTitle"});
        ResultIconInfo info;
        info.levelResult = ReadResult(item["levelResult"]);
        info.data.droneSprite = item.String("droneSprite", "");
        info.data.resultTitle = item.String("resultTitle", "");
        c.resultIconInfos.push_back(std::move(info));
    }
    c.resultScreenResourceView = node["resultScreenResourceView"].String();
    c.resultScreenRewardView = node["resultScreenRewardView"].String();
    c.icon = node.String("icon", "");
    c.coreGameplayTutorialConfig = node.String("coreGameplayTutorialConfig", "");
    return c;
}

}  // namespace Game::ResultScreen::Configs
