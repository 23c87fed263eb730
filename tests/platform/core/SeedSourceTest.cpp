/*
 * Checks that one run seed reproduces the same seeds per named stream, and that each change of the
 * run seed moves a generation counter.
 */
#include "platform/core/SeedSource.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

namespace {

using core::SeedSource;

class SeedSourceTest : public ::testing::Test {
protected:
    // The run seed is static, so it is cleared to keep it out of later tests.
    void TearDown() override { SeedSource::SetRunSeed(std::nullopt); }
};

std::vector<uint32_t> Draw() {
    std::vector<uint32_t> seeds;
    // "chests" is drawn three times with other streams in between, so both repeated and
    // interleaved draws are covered.
    for (const char* stream : {"chests", "modules", "chests", "asteroids", "chests"})
        seeds.push_back(SeedSource::Next(stream));
    return seeds;
}

TEST_F(SeedSourceTest, ARunSeedGivesEveryStreamTheSameSeedsAgainAndAnotherSeedOthers) {
    SeedSource::SetRunSeed(7);
    const auto first = Draw();
    SeedSource::SetRunSeed(7);
    EXPECT_EQ(Draw(), first) << "setting the seed again starts every stream again";

    EXPECT_EQ(std::set<uint32_t>(first.begin(), first.end()).size(), first.size())
        << "streams, and the draws of one stream, differ";

    SeedSource::SetRunSeed(8);
    EXPECT_NE(Draw(), first);
    // Both halves of a 64-bit seed count.
    SeedSource::SetRunSeed(7 + (uint64_t{1} << 40));
    EXPECT_NE(Draw(), first);
}

TEST_F(SeedSourceTest, EachSettingMovesTheGenerationSoKeptEnginesReseed) {
    // Compared relative to this value, because earlier tests have already moved the counter.
    const uint64_t start = SeedSource::Generation();
    SeedSource::SetRunSeed(1);
    EXPECT_EQ(SeedSource::Generation(), start + 1);
    EXPECT_EQ(SeedSource::RunSeed(), 1u);
    // Clearing the seed counts as a setting too, hence start + 2.
    SeedSource::SetRunSeed(std::nullopt);
    EXPECT_EQ(SeedSource::Generation(), start + 2);
    EXPECT_FALSE(SeedSource::RunSeed());
}

}  // namespace
