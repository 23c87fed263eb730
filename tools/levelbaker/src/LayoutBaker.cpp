/*
 * Computes a planet's full block layout from its authoring in passes that depend on each other.
 * Bake first stacks ring radii outwards from the core, then gives each ring its block count, step
 * and start angle, then places the blocks with their side neighbours, and last links blocks of
 * adjacent rings. Rings are indexed by k from the core outwards, stored layers run the other way,
 * and neighbour links use a third, sorted numbering; storedOf and ref convert between them. The
 * finished layout passes through NeighborValidator before it is returned.
 */
#include "LayoutBaker.h"

#include "Game/Planet/Data/LayerSortOrder.h"
#include "Game/Planet/Data/NeighborValidator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace LevelBaker {

using namespace Game::Planet::Data;

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Spans that merely touch at an edge can seem to overlap by a rounding error; overlaps up to this
// many radians are not linked.
constexpr double kOverlapEpsilon = 1e-9;

struct Ring {
    int32_t config = 0;
    std::string sprite;
    double radius = 0.0;  // ring centre line
    int count = 0;
    double step = 0.0;   // radians per block
    double start = 0.0;  // angle of block 0
};

std::string Text(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// Linear interpolation between keyframes, held flat beyond both ends; no keyframes give 0. With
// keys (0, 0) and (1, 0.5), t = 0.25 gives 0.125. Times must rise strictly, or span could be 0.
double EvaluateCurve(const std::vector<std::pair<float, float>>& keys, double t) {
    if (keys.empty()) return 0.0;
    if (t <= keys.front().first) return keys.front().second;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].first) {
            double span = keys[i].first - keys[i - 1].first;
            double u = (t - keys[i - 1].first) / span;
            return keys[i - 1].second + (keys[i].second - keys[i - 1].second) * u;
        }
    }
    return keys.back().second;
}

// Angle difference wrapped to [-pi, pi).
double Wrap(double a) {
    // fmod keeps the sign of its first argument, hence the correction on the next line. For 1.5 pi
    // the sum 2.5 pi leaves 0.5 pi, and the result is -0.5 pi.
    a = std::fmod(a + std::numbers::pi, kTwoPi);
    if (a < 0) a += kTwoPi;
    return a - std::numbers::pi;
}

}  // namespace

LevelLayout LayoutBaker::Bake(const PlanetAuthoring& a) {
    auto fail = [&](const std::string& what) { throw std::runtime_error("Planet \"" + a.id + "\": " + what); };
    const double size = a.blockDesiredSize;
    // Written as a negated comparison so that NaN is refused too; size <= 0.0 would let it
    // through.
    if (!(size > 0.0)) fail("blockDesiredSize must be positive");
    if (!(a.textureSize > 0.f)) fail("textureSize must be positive");
    if (!(a.coreSize > 0.f)) fail("coreSize must be positive");
    if (a.offsetFromCore < 0.f) fail("offsetFromCore must not be negative");
    // Below 1 the sprites leave gaps along the ring; above 2 one sprite reaches past its neighbour.
    if (!(a.desiredSizeCoef >= 1.f && a.desiredSizeCoef <= 2.f))
        fail("desiredSizeCoef " + Text(a.desiredSizeCoef) + " must lie in [1, 2] for blocks to tile the ring");

    // Rings from the core outwards; bands are authored outermost first.
    std::vector<Ring> rings;
    // Half a block is added because radius is the ring's centre line. With the default authoring
    // values this is 0.75 + 1 + 0.17 = 1.92, and the next ring of the same band lies at 1.92 +
    // 0.34 + 0.1 = 2.36.
    double radius = a.coreSize * 0.5 + a.offsetFromCore + size * 0.5;
    for (auto band = a.creationData.rbegin(); band != a.creationData.rend(); ++band) {
        radius += band->offsetBeforeLayer;
        for (int i = 0; i < band->layersCount; ++i) {
            Ring ring;
            ring.config = band->config;
            ring.sprite = band->layerSprites[static_cast<std::size_t>(i) % band->layerSprites.size()];
            ring.radius = radius;
            rings.push_back(ring);
            radius += size + a.rOffset;
        }
    }

    const double coreRadius = a.coreSize * 0.5;
    for (std::size_t k = 0; k < rings.size(); ++k) {
        Ring& ring = rings[k];
        double centre = ring.radius + a.blockPosOffset;
        // Only ring 0 is tested against the core, since the spacing test below keeps later rings
        // further out. That test can ignore blockPosOffset, which shifts all rings equally.
        if (k == 0 && centre - size * 0.5 < coreRadius)
            fail("the innermost ring (radius " + Text(centre) + ") overlaps the core (radius " + Text(coreRadius) +
                 ")");
        if (k > 0 && ring.radius - rings[k - 1].radius < size)
            fail("rings " + std::to_string(k - 1) + " and " + std::to_string(k) + " (from the core) overlap");
        // Whole blocks no narrower than the collider, so colliders along the ring never overlap.
        ring.count = static_cast<int>(std::floor(kTwoPi * centre / size));
        if (ring.count < 3) fail("ring " + std::to_string(k) + " is too small to hold 3 blocks");
        // Spreading the whole number of blocks over the full circle closes the ring without a
        // seam. At radius 1.92 and size 0.34, 35.48 is floored to 35 blocks, each covering about
        // 0.1795 radians.
        ring.step = kTwoPi / ring.count;
        // A lone ring gets depth 0, which avoids dividing 0 by 0.
        double depth = rings.size() > 1 ? static_cast<double>(k) / static_cast<double>(rings.size() - 1) : 0.0;
        // Block 0 starts at the top of the planet, then turns by a fraction of its own step: a
        // curve value of 0.5 with amplitude 1 shifts the ring by half a block.
        ring.start = std::numbers::pi * 0.5 + a.curveAmplitude * EvaluateCurve(a.curve, depth) * ring.step;
    }

    // Stored layers are outermost first, like the authoring bands.
    const std::size_t layerCount = rings.size();
    auto storedOf = [&](std::size_t k) { return layerCount - 1 - k; };
    std::vector<std::size_t> counts(layerCount);
    for (std::size_t k = 0; k < layerCount; ++k) counts[storedOf(k)] = static_cast<std::size_t>(rings[k].count);
    std::vector<std::size_t> sorted = LayerSortOrder::Of(counts);
    std::vector<int32_t> sortedOfStored(layerCount);
    // Inverts the permutation: sorted maps a sorted position to a stored layer, while links need
    // the reverse. For example, sorted {2, 0, 1} gives sortedOfStored {1, 2, 0}.
    for (std::size_t s = 0; s < layerCount; ++s) sortedOfStored[sorted[s]] = static_cast<int32_t>(s);
    auto ref = [&](std::size_t k, int block) { return NeighborData{sortedOfStored[storedOf(k)], block}; };

    LevelLayout layout;
    layout.planetId = a.id;
    layout.textureSize = a.textureSize;
    layout.blockDesiredSize = a.blockDesiredSize;
    layout.blockAddRotation = a.blockAddRotation;
    layout.coreSize = a.coreSize;
    layout.coreConfig = a.coreConfig;
    layout.layers.resize(layerCount);

    double maxY = -1e30, outer = 0.0;
    for (std::size_t k = 0; k < layerCount; ++k) {
        const Ring& ring = rings[k];
        SavedLayerData& layer = layout.layers[storedOf(k)];
        layer.config = ring.config;
        layer.layerTexture = ring.sprite;
        layer.radius = static_cast<float>(ring.radius);
        double centre = ring.radius + a.blockPosOffset;
        // The arc one block covers, widened by the coefficient. For 35 blocks at radius 1.92 and
        // coefficient 1.5, this is about 0.3447 * 1.5 = 0.517, and a textureSize of 32 then gives
        // a scale of about 2.07.
        double side = ring.step * centre * a.desiredSizeCoef;  // sprite side
        float scale = static_cast<float>(side * 128.0 / a.textureSize);
        // Half the diagonal is the furthest a square sprite's corner can reach from its centre, so
        // this bounds the ring's extent at any rotation.
        outer = std::max(outer, centre + side * std::numbers::sqrt2 * 0.5);
        for (int j = 0; j < ring.count; ++j) {
            double angle = ring.start + j * ring.step;
            SavedBlockTRS block;
            block.pos = {static_cast<float>(centre * std::cos(angle)), static_cast<float>(centre * std::sin(angle)),
                         0.f};
            // The block's up faces away from the core.
            block.rot = engine::Quaternion::AngleAxis(
                static_cast<float>((angle - std::numbers::pi * 0.5) * 180.0 / std::numbers::pi),
                engine::Vector3::Forward());
            block.scale = scale;
            // Angles rise counter-clockwise: seen from outside, the next block is on the left.
            block.leftNeighbor = ref(k, (j + 1) % ring.count);
            // Adding count - 1 instead of subtracting 1 keeps the dividend from going negative:
            // block 0 of 35 gets 34.
            block.rightNeighbor = ref(k, (j + ring.count - 1) % ring.count);
            maxY = std::max(maxY, static_cast<double>(block.pos.y));
            layer.blocksTRSData.push_back(std::move(block));
        }
    }

    // Upper/lower links: blocks of neighbouring rings whose angular spans overlap.
    for (std::size_t k = 0; k + 1 < layerCount; ++k) {
        const Ring& inner = rings[k];
        const Ring& upper = rings[k + 1];
        auto& innerBlocks = layout.layers[storedOf(k)].blocksTRSData;
        auto& upperBlocks = layout.layers[storedOf(k + 1)].blocksTRSData;
        // Two spans overlap when their centres are closer than the sum of their half widths.
        const double reach = (inner.step + upper.step) * 0.5;
        for (int i = 0; i < inner.count; ++i) {
            double angle = inner.start + i * inner.step;
            int nearest = static_cast<int>(std::lround((angle - upper.start) / upper.step));
            // Bounds the candidates on each side of the nearest block, with one to spare. For
            // steps of 0.18 and 0.15, reach / step is 1.1, so span is 3 and seven candidates are
            // tried.
            const int span = static_cast<int>(std::ceil(reach / upper.step)) + 1;
            std::vector<int> seen;
            for (int d = -span; d <= span; ++d) {
                // The doubled modulo folds negative indices back into the ring; with 40 blocks, -2
                // becomes 38.
                int j = ((nearest + d) % upper.count + upper.count) % upper.count;
                // On a ring with few blocks the candidates wrap onto each other: span is at least
                // 2, so five tries on 3 blocks repeat some. Without this check a pair would be
                // linked twice.
                if (std::find(seen.begin(), seen.end(), j) != seen.end()) continue;
                seen.push_back(j);
                double gap = std::fabs(Wrap(angle - (upper.start + j * upper.step)));
                if (reach - gap <= kOverlapEpsilon) continue;
                // Both directions are recorded from the same test, so each upper link has its
                // matching lower link.
                innerBlocks[static_cast<std::size_t>(i)].upperNeighbors.push_back(ref(k + 1, j));
                upperBlocks[static_cast<std::size_t>(j)].lowerNeighbors.push_back(ref(k, i));
            }
        }
    }

    layout.maxY = static_cast<float>(maxY);
    layout.outerRadius = static_cast<float>(outer);
    // maxY is taken from block centres while outerRadius includes sprite corners, so the two
    // differ. With the current constants, the outer radius may exceed maxY by at most 1.9.
    if (layout.outerRadius + kShipRoom > layout.maxY + kBorderAboveMaxY)
        fail("the outer radius " + Text(layout.outerRadius) +
             " leaves no room for the ship below the level border at " + Text(layout.maxY + kBorderAboveMaxY));
    NeighborValidator::Validate(layout);
    return layout;
}

}  // namespace LevelBaker
