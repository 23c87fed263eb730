/*
 * Checks how a pair of transition settings is read from JSON: the values given, the defaults for
 * fields left out, and the place named in the error when a value is bad. Each test parses a small
 * asset in memory and hands one of its nodes to the reader.
 */
#include "packages/windows/Transitions/TransitionContainerReader.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/DataAssetError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Windows::Transitions;

TEST(TransitionContainerReader, ReadsBothSettingsWithDefaultsForWhatIsLeftOut) {
    const auto asset = engine::DataAsset::Parse("windows/test", R"({"pair": {
        "open": {"type": "Scale", "duration": 0.5, "position": [3, 4], "ease": "OutBack", "direction": "Top"},
        "hide": {"type": "Move", "customEase": true,
                 "curveX": [{"time": 0, "value": 0}, {"time": 1, "value": 1, "inTangent": 2}],
                 "curveY": [{"time": 0, "value": 0}]}
    }})");
    const auto pair = TransitionContainerReader::Read(asset["pair"]);
    // True selects the "open" setting and false the "hide" one.
    const TransitionSetting& open = *pair->GetTransition(true);
    EXPECT_EQ(open.Type, TransitionType::Scale);
    EXPECT_FLOAT_EQ(open.Duration, 0.5f);
    EXPECT_EQ(open.TransitionPosition, (engine::Vector2{3, 4}));
    EXPECT_EQ(open.EaseType, tween::Ease::OutBack);
    EXPECT_EQ(open.Direction, TransitionDirection::Top);
    EXPECT_FALSE(open.CustomEase);

    const TransitionSetting& hide = *pair->GetTransition(false);
    EXPECT_EQ(hide.Type, TransitionType::Move);
    // The hide block gives no duration, ease or direction, so this line and the next two check the
    // defaults: 0.3, Linear and Left.
    EXPECT_FLOAT_EQ(hide.Duration, 0.3f);
    EXPECT_EQ(hide.EaseType, tween::Ease::Linear);
    EXPECT_EQ(hide.Direction, TransitionDirection::Left);
    // Both curves are needed before the lines below can dereference one, so a missing curve ends
    // the test here.
    ASSERT_TRUE(hide.CustomEaseX && hide.CustomEaseY);
    EXPECT_EQ(hide.CustomEaseX->Keys().size(), 2u);
    EXPECT_FLOAT_EQ(hide.CustomEaseX->Keys()[1].inTangent, 2.f);
}

TEST(TransitionContainerReader, BadValuesNameTheirPlace) {
    struct Case {
        const char* json;
        const char* pointer;
    };
    // Each pointer leads to the offending value. A missing "hide" is reported at the place where
    // it was expected, and an empty curve is refused as well as a wrong name or a negative
    // duration.
    const std::vector<Case> cases = {
        {R"({"open": {"type": "Slide"}, "hide": {}})", "/open/type"},
        {R"({"open": {}, "hide": {"direction": "Up"}})", "/hide/direction"},
        {R"({"open": {"duration": -1}, "hide": {}})", "/open/duration"},
        {R"({"open": {"ease": "Wobbly"}, "hide": {}})", "/open/ease"},
        {R"({"open": {"curveX": []}, "hide": {}})", "/open/curveX"},
        {R"({"open": {}})", "/hide"},
        {R"({"open": 3, "hide": {}})", "/open"},
    };
    for (const auto& c : cases) {
        const auto asset = engine::DataAsset::Parse("windows/bad", c.json);
        try {
            TransitionContainerReader::Read(asset.Root());
            // Reached only if the reader accepted the bad value.
            ADD_FAILURE() << c.json << ": no failure";
        } catch (const engine::DataAssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.pointer), std::string::npos) << c.json << ": " << e.what();
        }
    }
}

}  // namespace
