/*
 * Builds planet layers for the glow and glare tests from a resource name, two switches and a block
 * count. Config makes the settings, Block instantiates the registered template, and Layer joins
 * them with a material. The helpers keep no state between calls, so a test can make several
 * independent layers.
 */
#pragma once

#include "Game/Blocks/Configs/BlockConfig.h"
#include "Game/Blocks/Configs/BlockEffectConfig.h"
#include "Game/Blocks/View/BlockPart.h"
#include "Game/Planet/View/PlanetCreator.h"
#include "Game/Planet/View/PlanetViewTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/engine/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace Tests {

/// Planet layers for the glow and glare tests: a configuration per layer, and blocks
/// made from the real block template.
struct BlockEffectsTestWorld {
    // Colour and intensity are fixed, so results differ only in resource id and switches. Tests
    // that need other timings copy the effect, change the copy and assign it to effectConfig.
    static std::shared_ptr<Game::Blocks::Configs::BlockConfig> Config(const std::string& resource, bool glow,
                                                                      bool glare = false) {
        auto effect = std::make_shared<Game::Blocks::Configs::BlockEffectConfig>();
        effect->glowLayer = glow;
        effect->enableGlare = glare;
        effect->glowColor = engine::Color{1.f, 0.5f, 0.f, 1.f};
        effect->glowIntensity = 2.f;
        auto config = std::make_shared<Game::Blocks::Configs::BlockConfig>();
        config->resourceId = resource;
        config->effectConfig = effect;
        return config;
    }

    static Game::Blocks::View::BlockPart* Block(engine::Vector3 at) {
        // Registered on each call, before the lookup, so that callers need no set-up of their own
        // for the template.
        Game::Planet::View::PlanetViewTemplates::Register();
        auto prefab = engine::Resources::FindPrefab(Game::Planet::View::PlanetViewTemplates::BlockPath);
        auto* part = engine::Object::Instantiate(*prefab)->GetComponent<Game::Blocks::View::BlockPart>();
        part->GetTransform()->SetPosition(at);
        part->DamageView()->MainSprite()->SetSprite(engine::SpriteLibrary::Get("block"));
        return part;
    }

    /// A layer of `config` with `blocks` blocks in a row at height `y`.
    static Game::Planet::View::LayerData Layer(std::shared_ptr<Game::Blocks::Configs::BlockConfig> config,
                                               int blocks = 0, float y = 0.f) {
        Game::Planet::View::LayerData layer;
        layer.config = std::move(config);
        // Each layer gets a new material, so a property written to one does not show up in
        // another.
        layer.layerMaterial = engine::Material::Create("Custom/NewMaskShader");
        // Blocks stand one unit apart from x = 0: three of them are at 0, 1 and 2. With the
        // default count of 0 the layer has no parts.
        for (int i = 0; i < blocks; ++i) layer.Parts.emplace_back(Block({static_cast<float>(i), y, 0.f}));
        return layer;
    }
};

}  // namespace Tests
