/*
 * Carries the way a level ended to the system that finishes it.
 */
#pragma once

#include <cstdint>

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::LevelCompletion {
// Must match the underlying type in the enum's definition, which is not needed here.
enum class LevelResult : std::int32_t;
}  // namespace Game::LevelCompletion

namespace Game::LevelCompletion::Ecs::Components {

struct CompleteLevelRequest {
    Game::LevelCompletion::LevelResult result{};

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("result", &CompleteLevelRequest::result)};
};

}  // namespace Game::LevelCompletion::Ecs::Components
