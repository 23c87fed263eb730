#pragma once

#include "Game/FX/Configs/VfxTemplateData.h"
#include "platform/engine/Prefab.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
}

namespace Game::FX::View {

/// Dresses effect templates from their authored data: the first particle system on the
/// root with the PoolableFx, the others on children.
class VfxTemplateBuilder {
public:
    static std::shared_ptr<engine::Prefab> MakePrefab(std::string path, Configs::VfxTemplateData data);
    static void Build(const Configs::VfxTemplateData& data, engine::GameObject& root);
};

}  // namespace Game::FX::View
