#pragma once

#include "platform/engine/Bounds.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Plane.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Game::Blocks::View {
class BlockPart;
}

namespace Game::Camera::Data {

/// The parts of a glaring group by place, so a pass looks only at the parts in cells the
/// camera sees. Block parts keep their place on a built planet; a part that went away
/// (pooled far off) still sits in its old cell and fails the view test there.
class GlarePartGrid {
public:
    using Parts = std::vector<engine::Handle<Blocks::View::BlockPart>>;

    bool IsBuiltFor(const Parts& parts) const { return _built && _partCount == parts.size(); }
    void Build(const Parts& parts);
    /// Indices into the parts it was built from, ascending, of the cells that may be in view.
    void Candidates(const std::array<engine::Plane, 6>& planes, std::vector<std::size_t>& out) const;

    /// The box a pass tests for `part`: its sprite's world box at the part's depth.
    static engine::Bounds BoxOf(const Blocks::View::BlockPart& part);

private:
    struct Cell {
        float minX, minY, minZ, maxX, maxY, maxZ;
        std::vector<std::size_t> parts;
    };
    std::vector<Cell> _cells;
    std::vector<std::size_t> _loose;  // no finite place: looked at by every pass
    std::size_t _partCount = 0;
    bool _built = false;
};

}  // namespace Game::Camera::Data
