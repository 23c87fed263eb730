/*
 * Walks the blocks of a layout layer by layer, in sorted order, and stops at the first neighbour
 * record that breaks a rule. Each record is resolved to the block it names, and that block must
 * name the current one back. FindProblem reports by text and Validate turns a non-empty text into
 * an exception, so both apply the same rules. The layout itself is not changed.
 */
#include "Game/Planet/Data/NeighborValidator.h"

#include "Game/Planet/Data/LayerSortOrder.h"

#include <algorithm>
#include <stdexcept>

namespace Game::Planet::Data {

namespace {

// Turns a neighbour record into the block it names, or null when either index is out of range.
// With sorted = {2, 0, 1}, the record {0, 5} reads layout.layers[2].blocksTRSData[5]. It holds the
// layout by reference, so it must not outlive it.
struct Resolver {
    const LevelLayout& layout;
    std::vector<std::size_t> sorted;  // sorted index -> stored index

    const SavedBlockTRS* Find(NeighborData n) const {
        if (n.layerIndex < 0 || static_cast<std::size_t>(n.layerIndex) >= sorted.size()) return nullptr;
        const auto& blocks = layout.layers[sorted[static_cast<std::size_t>(n.layerIndex)]].blocksTRSData;
        if (n.blockIndex < 0 || static_cast<std::size_t>(n.blockIndex) >= blocks.size()) return nullptr;
        return &blocks[static_cast<std::size_t>(n.blockIndex)];
    }
};

std::string Name(NeighborData n) {
    return "sorted layer " + std::to_string(n.layerIndex) + " block " + std::to_string(n.blockIndex);
}

bool Contains(const std::vector<NeighborData>& list, NeighborData n) {
    return std::find(list.begin(), list.end(), n) != list.end();
}

}  // namespace

std::string NeighborValidator::FindProblem(const LevelLayout& layout) {
    Resolver resolver{layout, LayerSortOrder::Of(layout)};
    const std::string planet = "Planet \"" + layout.planetId + "\": ";
    std::size_t stored = 0;
    // The lambda below captures stored and self by reference, so both must be set for the current
    // block before it is called.
    NeighborData self;
    // Built only for a problem: levels hold thousands of blocks.
    auto At = [&] { return planet + "layer " + std::to_string(stored) + " (" + Name(self) + "): "; };
    for (std::size_t s = 0; s < resolver.sorted.size(); ++s) {
        stored = resolver.sorted[s];
        const auto& blocks = layout.layers[stored].blocksTRSData;
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            const SavedBlockTRS& block = blocks[b];
            self = NeighborData{static_cast<int32_t>(s), static_cast<int32_t>(b)};

            std::string problem;
            // On failure this fills problem and returns null, so callers return problem at once.
            // Without the self test, a lone block naming itself on both sides would pass the left
            // and right checks.
            auto resolve = [&](NeighborData n, const char* role) -> const SavedBlockTRS* {
                if (n == self) {
                    problem = At() + role + " names the block itself";
                    return nullptr;
                }
                const SavedBlockTRS* other = resolver.Find(n);
                if (!other) problem = At() + role + " names " + Name(n) + ", which does not exist";
                return other;
            };
            const SavedBlockTRS* left = resolve(block.leftNeighbor, "left neighbour");
            if (!left) return problem;
            if (left->rightNeighbor != self)
                return At() + "left neighbour " + Name(block.leftNeighbor) + " does not name it as its right";
            const SavedBlockTRS* right = resolve(block.rightNeighbor, "right neighbour");
            if (!right) return problem;
            if (right->leftNeighbor != self)
                return At() + "right neighbour " + Name(block.rightNeighbor) + " does not name it as its left";
            for (int side = 0; side < 2; ++side) {
                const auto& list = side == 0 ? block.upperNeighbors : block.lowerNeighbors;
                const char* role = side == 0 ? "upper neighbour" : "lower neighbour";
                for (auto it = list.begin(); it != list.end(); ++it) {
                    NeighborData n = *it;
                    // Only entries before this one are searched, so in {a, b, a} the third is the
                    // one reported.
                    if (std::find(list.begin(), it, n) != it) return At() + role + " " + Name(n) + " is listed twice";
                    const SavedBlockTRS* other = resolve(n, role);
                    if (!other) return problem;
                    // An upper neighbour must hold this block among its lower ones, and the
                    // reverse. A block with empty lists passes.
                    const auto& back = side == 0 ? other->lowerNeighbors : other->upperNeighbors;
                    if (!Contains(back, self))
                        return At() + role + " " + Name(n) + " does not list it back as " +
                               (side == 0 ? "a lower neighbour" : "an upper neighbour");
                }
            }
        }
    }
    return {};
}

void NeighborValidator::Validate(const LevelLayout& layout) {
    std::string problem = FindProblem(layout);
    if (!problem.empty()) throw std::runtime_error(problem);
}

}  // namespace Game::Planet::Data
