/*
 * Parses a talent asset into one entry per level and reports malformed values through Fail on the
 * offending node, so the error points at its place in the asset.
 */
#include "Game/Talents/Configs/TalentEcsConfigReader.h"

#include <memory>

#include "Ecs/BaseEcsComponentsData.h"
#include "platform/ecs/ComponentRegistry.h"
#include "platform/engine/DataAsset.h"

namespace Game::Talents::Configs {

::Ecs::LeveledEcsComponents TalentEcsConfigReader::Read(const std::string& path) {
    const engine::DataAsset asset = engine::DataAsset::Read(path);
    ::Ecs::LeveledEcsComponents talent;
    talent.Id = asset["id"].String();
    if (talent.Id.empty()) asset["id"].Fail("a talent needs an id");
    for (const engine::DataNode& level : asset["levels"].Items()) {
        if (!level.IsObject()) level.Fail("a talent level is an object");
        if (!level.Has("EcsComponents") || level["EcsComponents"].IsNull()) {
            // The null keeps indexes aligned with the asset: if only the second level has
            // components, they stay at Levels[1].
            talent.Levels.push_back(nullptr);
            continue;
        }
        const engine::DataNode components = level["EcsComponents"];
        try {
            talent.Levels.push_back(std::make_shared<const ::Ecs::BaseEcsComponentsData>(
                ::Ecs::BaseEcsComponentsData::FromJson(components.Raw())));
        } catch (const ecs::AuthoringError& error) {
            // Turns the component parser's error into an asset error located at this level's
            // components.
            components.Fail(error.what());
        }
    }
    return talent;
}

}  // namespace Game::Talents::Configs
