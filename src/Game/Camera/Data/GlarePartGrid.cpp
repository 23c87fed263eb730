/*
 * Sorts a group's parts into square cells once, then answers view queries by testing cell boxes
 * instead of single parts. Build derives the cell size from the average part size and grows a
 * padded box around the parts of each cell; Candidates tests those boxes and returns part indices.
 * The indices refer to the vector given to Build, so the caller must look them up in that vector,
 * in the same order. The answer is coarse: the caller still has to test the parts themselves.
 */
#include "Game/Camera/Data/GlarePartGrid.h"

#include "Game/Blocks/View/BlockPart.h"
#include "platform/engine/GeometryUtility.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace Game::Camera::Data {

namespace {

constexpr std::size_t PartsPerCell = 32;

}  // namespace

// The box is flat in depth: a 2 by 1 sprite at (3, 4) gives centre (4, 4.5) and extents (1, 0.5).
engine::Bounds GlarePartGrid::BoxOf(const Blocks::View::BlockPart& part) {
    const engine::Rect r = part.GetBounds();
    const float z = part.PartTransform()->Position().z;
    return {{r.x + r.width * 0.5f, r.y + r.height * 0.5f, z}, {r.width * 0.5f, r.height * 0.5f, 0.f}};
}

void GlarePartGrid::Build(const Parts& parts) {
    _cells.clear();
    _loose.clear();
    _partCount = parts.size();
    _built = true;
    std::vector<engine::Bounds> boxes(parts.size());
    std::vector<bool> live(parts.size(), false);
    float sizes = 0.f, largest = 0.f;
    std::size_t sized = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Blocks::View::BlockPart* part = parts[i].Get();
        if (!part) continue;  // a destroyed part never comes back
        boxes[i] = BoxOf(*part);
        live[i] = true;
        const float extent = std::max(boxes[i].extents.x, boxes[i].extents.y);
        largest = std::max(largest, extent);
        // Empty or non-finite sizes would spoil the average; such parts still get a cell if their
        // centre is finite.
        if (extent > 0.f && std::isfinite(extent)) {
            sizes += 2.f * extent;
            ++sized;
        }
    }
    // About PartsPerCell blocks of the usual size to a cell, wherever the parts lie.
    const float partSize = sized ? sizes / static_cast<float>(sized) : 1.f;
    // Blocks 1 unit wide give cells about 5.66 units wide, an area of 32 blocks.
    const float size = partSize * std::sqrt(static_cast<float>(PartsPerCell));
    // A shaking sprite leaves its box by a fraction of its size: cells are tested widened.
    const float pad = std::max(largest, 0.5f);
    std::unordered_map<std::int64_t, std::size_t> cellOf;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!live[i]) continue;
        const engine::Bounds& b = boxes[i];
        if (!std::isfinite(b.center.x) || !std::isfinite(b.center.y)) {
            _loose.push_back(i);
            continue;
        }
        const auto cx = static_cast<std::int64_t>(std::floor(b.center.x / size));
        const auto cy = static_cast<std::int64_t>(std::floor(b.center.y / size));
        // Column in the high half, row in the low half; the mask keeps a negative row's sign bits
        // out of the column.
        const std::int64_t key = (cx << 32) ^ (cy & 0xffffffff);
        auto [it, fresh] = cellOf.try_emplace(key, _cells.size());
        // The inverted infinite box lets the first part set all six limits.
        if (fresh) _cells.push_back({INFINITY, INFINITY, INFINITY, -INFINITY, -INFINITY, -INFINITY, {}});
        Cell& cell = _cells[it->second];
        cell.minX = std::min(cell.minX, b.center.x - b.extents.x - pad);
        cell.maxX = std::max(cell.maxX, b.center.x + b.extents.x + pad);
        cell.minY = std::min(cell.minY, b.center.y - b.extents.y - pad);
        cell.maxY = std::max(cell.maxY, b.center.y + b.extents.y + pad);
        cell.minZ = std::min(cell.minZ, b.center.z - pad);
        cell.maxZ = std::max(cell.maxZ, b.center.z + pad);
        cell.parts.push_back(i);
    }
}

void GlarePartGrid::Candidates(const std::array<engine::Plane, 6>& planes, std::vector<std::size_t>& out) const {
    out.assign(_loose.begin(), _loose.end());
    for (const Cell& cell : _cells) {
        const engine::Bounds box{
            {(cell.minX + cell.maxX) * 0.5f, (cell.minY + cell.maxY) * 0.5f, (cell.minZ + cell.maxZ) * 0.5f},
            {(cell.maxX - cell.minX) * 0.5f, (cell.maxY - cell.minY) * 0.5f, (cell.maxZ - cell.minZ) * 0.5f}};
        if (engine::GeometryUtility::TestPlanesAABB(planes, box))
            out.insert(out.end(), cell.parts.begin(), cell.parts.end());
    }
    // Cells come in order of first use, so sorting restores the parts' own order.
    std::sort(out.begin(), out.end());
}

}  // namespace Game::Camera::Data
