/*
 * Checks that a property block reaches a value by name or by id alike, keeps floats and colors
 * apart, and lists its floats sorted by name whatever the order of insertion.
 */
#include "platform/engine/MaterialPropertyBlock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::MaterialPropertyBlock;
using engine::PropertyId;

TEST(MaterialPropertyBlock, ANameAndItsIdReachTheSameValue) {
    EXPECT_EQ(PropertyId("_Amount"), PropertyId(std::string("_Amount")));
    EXPECT_FALSE(PropertyId("_Amount") == PropertyId("_Amounts"));
    EXPECT_EQ(PropertyId("_Amount").Name(), "_Amount");
    EXPECT_EQ(PropertyId().Name(), "");
    EXPECT_EQ(PropertyId(""), PropertyId());

    MaterialPropertyBlock block;
    block.SetFloat("_Amount", 0.25f);
    block.SetFloat(PropertyId("_Amount"), 0.5f);
    EXPECT_EQ(block.GetFloat("_Amount"), 0.5f) << "set by id over the value set by name";
    // Still one entry: setting through the id replaced the value set by name and added no second
    // one.
    EXPECT_EQ(block.Floats().size(), 1u);
    EXPECT_TRUE(block.HasFloat("_Amount"));
    EXPECT_FALSE(block.HasColor("_Amount")) << "each kind keeps its own values";
    EXPECT_EQ(block.GetFloat("_Missing", -1.f), -1.f);
    block.SetColor("_Amount", engine::Color::Black());
    EXPECT_TRUE(block.HasProperty("_Amount"));
    EXPECT_EQ(block.GetFloat("_Amount"), 0.5f);
}

TEST(MaterialPropertyBlock, WalksItsValuesInNameOrderWhateverOrderTheyCameIn) {
    // The third order sets "_a" twice, which must still give a single entry.
    const std::vector<std::string> orders[] = {{"_b", "_a", "_c"}, {"_c", "_b", "_a"}, {"_a", "_c", "_b", "_a"}};
    for (const auto& order : orders) {
        MaterialPropertyBlock block;
        // The value is the character code of the name's second character, so "_b" stores 98 and a
        // value paired with the wrong name shows up in the walk.
        for (const std::string& name : order) block.SetFloat(name, static_cast<float>(name[1]));
        std::vector<std::string> walked;
        for (const auto& [id, value] : block.Floats()) {
            walked.push_back(id.Name());
            EXPECT_EQ(value, static_cast<float>(id.Name()[1]));
        }
        EXPECT_EQ(walked, (std::vector<std::string>{"_a", "_b", "_c"}));
    }
}

}  // namespace
