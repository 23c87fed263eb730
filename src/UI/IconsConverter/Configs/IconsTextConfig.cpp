/*
 * Builds the icon configuration from a data asset, looking up each sprite by name in the sprite
 * library.
 */
#include "UI/IconsConverter/Configs/IconsTextConfig.h"

#include "platform/engine/DataAsset.h"
#include "platform/engine/SpriteLibrary.h"

namespace UI::IconsConverter::Configs {

IconsTextConfig IconsTextConfig::Load(const std::string& path) {
    const engine::DataAsset asset = engine::DataAsset::Read(path);
    const engine::DataNode root = asset.Root();
    IconsTextConfig config;
    // The struct's own pattern is passed as the fallback, so an asset without this key keeps the
    // default.
    config.baseSpritePattern = root.String("baseSpritePattern", config.baseSpritePattern);
    config.hardIcon = engine::SpriteLibrary::Get(root["hardIcon"].String());
    config.softIcon = engine::SpriteLibrary::Get(root["softIcon"].String());
    config.rvIcon = engine::SpriteLibrary::Get(root["rvIcon"].String());
    // Entries keep the asset's order, and a repeated index text is not merged.
    for (const engine::DataNode& item : root["datas"].Items())
        config.datas.push_back({item["indexText"].String(), engine::SpriteLibrary::Get(item["icon"].String())});
    return config;
}

}  // namespace UI::IconsConverter::Configs
