/*
 * Checks the shared layer order and the validator that holds neighbour records to it, using small
 * ring layouts made by Tests::RingLayout. With no order given, that helper numbers the records
 * through LayerSortOrder::Of, so the layouts expected to pass depend on the ordering checked by
 * the first test. FindProblem reports a bad record as text, with an empty string meaning none,
 * while Validate throws. The corruption test breaks one valid layout at a time and compares the
 * whole message.
 */
#include "Game/Planet/Data/LayerSortOrder.h"
#include "Game/Planet/Data/NeighborValidator.h"

#include "tests/src/Game/Planet/Data/RingLayouts.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Game::Planet::Data::LayerSortOrder;
using Game::Planet::Data::LevelLayout;
using Game::Planet::Data::NeighborValidator;
using Game::Planet::Data::SavedBlockTRS;

TEST(LayerSortOrder, MostBlocksFirstThenStoredIndex) {
    struct Case {
        std::vector<std::size_t> counts;
        std::vector<std::size_t> order;
    };
    // {5, 8, 5, 8} gives {1, 3, 0, 2}: the two 8s first, then the two 5s, each pair by rising
    // index. The row of twenty equal counts is long enough to expose an unstable sort, since
    // common std::sort implementations use insertion sort on short ranges and that keeps ties in
    // place.
    const std::vector<Case> cases{
        {{}, {}},
        {{5}, {0}},
        {{3, 8, 5}, {1, 2, 0}},
        {{5, 8, 5, 8}, {1, 3, 0, 2}},
        {{4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
        {{1, 9, 9, 2, 9}, {1, 2, 4, 3, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(LayerSortOrder::Of(c.counts), c.order);
}

TEST(NeighborValidator, AcceptsRecordsWrittenForTheSortedOrder) {
    for (const auto& counts : std::vector<std::vector<int>>{{12, 8, 5}, {6, 6, 4}, {5, 9, 9, 3}, {3}}) {
        auto layout = Tests::RingLayout(counts);
        EXPECT_EQ(NeighborValidator::FindProblem(layout), "") << counts.size();
    }
}

// Equal-count layers: records written for any other order than the shared one
// (here the order an unstable sort could give) are caught.
TEST(NeighborValidator, RejectsRecordsWrittenForAnotherOrderOfEqualLayers) {
    // The shared order would be {0, 1, 2}; here stored layers 0 and 1 swap numbers. Block 0 of
    // stored layer 0 gets left neighbour {1, 1}, whose right neighbour is {0, 0}, so the ring
    // links still agree with each other. The vertical links give the swap away: the same block's
    // lower neighbour becomes {0, 0}, which is itself.
    auto layout = Tests::RingLayout({6, 6, 4}, {1, 0, 2});
    std::string problem = NeighborValidator::FindProblem(layout);
    EXPECT_NE(problem, "");
    // rfind with position 0 can match at index 0 alone, so this is a prefix test.
    EXPECT_EQ(problem.rfind("Planet \"t\": ", 0), 0u) << problem;
    EXPECT_THROW(NeighborValidator::Validate(layout), std::runtime_error);
}

struct Corruption {
    const char* name;
    std::function<void(LevelLayout&)> apply;
    const char* problem;
};

// Takes a stored layer index, while the records inside a block name sorted ones. With 8, 6 and 4
// blocks the two numbers agree.
SavedBlockTRS& Block(LevelLayout& l, std::size_t stored, std::size_t index) {
    return l.layers[stored].blocksTRSData[index];
}

TEST(NeighborValidator, NamesThePlanetAndTheBadRecord) {
    // Stored layers of 8, 6 and 4 blocks: sorted order equals stored order. Blocks are
    // checked in sorted order, so each corruption sits where it is met first.
    const std::vector<Corruption> cases{
        {"layer out of range",
         [](LevelLayout& l) {
             Block(l, 1, 2).leftNeighbor = {3, 0};
         },
         "Planet \"t\": layer 1 (sorted layer 1 block 2): left neighbour names sorted layer 3 block 0, which does not "
         "exist"},
        {"negative layer",
         [](LevelLayout& l) {
             Block(l, 0, 0).rightNeighbor = {-1, 0};
         },
         "Planet \"t\": layer 0 (sorted layer 0 block 0): right neighbour names sorted layer -1 block 0, which does "
         "not exist"},
        {"block past the end",
         [](LevelLayout& l) {
             Block(l, 1, 0).rightNeighbor = {2, 4};
         },
         "Planet \"t\": layer 1 (sorted layer 1 block 0): right neighbour names sorted layer 2 block 4, which does not "
         "exist"},
        {"negative block",
         [](LevelLayout& l) {
             Block(l, 0, 1).lowerNeighbors[0] = {1, -1};
         },
         "Planet \"t\": layer 0 (sorted layer 0 block 1): lower neighbour names sorted layer 1 block -1, which does "
         "not exist"},
        {"itself",
         [](LevelLayout& l) {
             Block(l, 2, 0).leftNeighbor = {2, 0};
         },
         "Planet \"t\": layer 2 (sorted layer 2 block 0): left neighbour names the block itself"},
        {"one-sided left",
         [](LevelLayout& l) {
             // Block 0 was linked left to block 1. Block 5 exists, but its right neighbour is (5 +
             // 8 - 1) % 8 = 4, so the link is not returned.
             Block(l, 0, 0).leftNeighbor = {0, 5};
         },
         "Planet \"t\": layer 0 (sorted layer 0 block 0): left neighbour sorted layer 0 block 5 does not name it as "
         "its right"},
        {"one-sided upper", [](LevelLayout& l) { Block(l, 1, 0).lowerNeighbors.clear(); },
         "Planet \"t\": layer 2 (sorted layer 2 block 0): upper neighbour sorted layer 1 block 0 does not list it back "
         "as a lower neighbour"},
        {"one-sided lower",
         [](LevelLayout& l) {
             Block(l, 1, 5).lowerNeighbors.push_back({2, 3});
         },
         "Planet \"t\": layer 1 (sorted layer 1 block 5): lower neighbour sorted layer 2 block 3 does not list it back "
         "as an upper neighbour"},
        {"listed twice",
         [](LevelLayout& l) {
             Block(l, 1, 1).upperNeighbors.push_back({0, 1});
         },
         "Planet \"t\": layer 1 (sorted layer 1 block 1): upper neighbour sorted layer 0 block 1 is listed twice"},
    };
    for (const auto& c : cases) {
        auto layout = Tests::RingLayout({8, 6, 4});
        c.apply(layout);
        EXPECT_EQ(NeighborValidator::FindProblem(layout), c.problem) << c.name;
    }
}

}  // namespace
