#pragma once

#include "UI/IconsConverter/Data/IconTextData.h"

#include <memory>
#include <string>
#include <vector>

namespace UI::IconsConverter::Configs {

/// Which sprites have inline tags, and the tag's pattern ("{0}" stands for the index).
struct IconsTextConfig {
    static constexpr const char* AssetPath = "configs/ui/IconsTextConfig";

    std::string baseSpritePattern = "<sprite={0}>";
    std::shared_ptr<engine::Sprite> hardIcon;
    std::shared_ptr<engine::Sprite> softIcon;
    std::shared_ptr<engine::Sprite> rvIcon;
    std::vector<Data::IconTextData> datas;

    /// Reads the asset; sprites are named by their generated-sprite names. Throws
    /// engine::DataAssetError naming the file and the bad value.
    static IconsTextConfig Load(const std::string& path = AssetPath);
};

}  // namespace UI::IconsConverter::Configs
