/*
 * Component data that names two effects, with Fields tying each text key to its member.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::FX {
// The int base lets the struct hold VfxId by value without the full definition, which must use the
// same base.
enum class VfxId : int;
}  // namespace Game::FX

namespace Game::Looks::Ecs::Components {

struct ReplaceBlocksVfx {
    Game::FX::VfxId damageVfx{};
    Game::FX::VfxId destroyVfx{};

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("damageVfx", &ReplaceBlocksVfx::damageVfx),
                                              ::Ecs::Authoring::Field("destroyVfx", &ReplaceBlocksVfx::destroyVfx)};
};

}  // namespace Game::Looks::Ecs::Components
