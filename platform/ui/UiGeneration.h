#pragma once

#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

#include <cstdint>

namespace engine::ui {

/// Counts changes to what canvases draw or hit: every UI setter that changes a value
/// touches it. Together with the hierarchy, enabled states, moves of UI transforms and the
/// screen size it forms the key that layouts, meshes and hit lists are kept under.
/// Changes that only alter how one graphic looks (its colour, fill, sprite) touch the look
/// instead, and alpha changes of canvas groups the alpha: neither lays anything out again.
class UiGeneration {
public:
    static uint64_t Value() { return s_value; }
    static void Touch() { ++s_value; }
    static void TouchLook() { ++s_look; }
    static void TouchAlpha() { ++s_alpha; }
    /// Runs `move`, which places UI transforms the way their rectangles ask: such moves
    /// change world matrices but need no layout pass to take them in.
    template <class F>
    static void OwnMoves(F&& move) {
        const uint64_t before = Transform::CountedMoves();
        move();
        s_ownMoves += Transform::CountedMoves() - before;
    }
    /// Assigns and touches when the value differs.
    template <class T, class U>
    static void Set(T& field, U&& value) {
        if (field == value) return;
        field = static_cast<U&&>(value);
        Touch();
    }

    struct Key {
        uint64_t ui = 0, hierarchy = 0, enabled = 0, foreignMoves = 0;
        int screenWidth = 0, screenHeight = 0;
        uint64_t moves = 0, look = 0, alpha = 0;
        bool operator==(const Key&) const = default;
        /// Equal but for looks, alphas and moves the rectangles made themselves: layouts,
        /// rectangles and the graphics' draw order still hold.
        bool SameLayout(const Key& o) const {
            return ui == o.ui && hierarchy == o.hierarchy && enabled == o.enabled && foreignMoves == o.foreignMoves &&
                   screenWidth == o.screenWidth && screenHeight == o.screenHeight;
        }
    };
    static Key Current() {
        const uint64_t moves = Transform::CountedMoves();
        return {s_value,
                World::HierarchyGeneration(),
                World::EnabledGeneration(),
                moves - s_ownMoves,
                Screen::Width(),
                Screen::Height(),
                moves,
                s_look,
                s_alpha};
    }

private:
    inline static uint64_t s_value = 0;
    inline static uint64_t s_look = 0;
    inline static uint64_t s_alpha = 0;
    inline static uint64_t s_ownMoves = 0;
};

}  // namespace engine::ui
