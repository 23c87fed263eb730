#pragma once

#include "UI/IconsConverter/Configs/IconsTextConfig.h"

#include "platform/di/Args.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/Sprite.h"

#include <map>
#include <memory>
#include <string>

namespace UI::IconsConverter::Providers {

/// Turns sprites into the inline tags that draw them inside a text, and tag indexes
/// back into sprites, from one configuration.
class IconTextProvider : public di::IInitializable {
public:
    using Interfaces = di::Interfaces<>;
    using Inject = di::Args<std::shared_ptr<Configs::IconsTextConfig>>;

    explicit IconTextProvider(std::shared_ptr<Configs::IconsTextConfig> config);

    /// Fills both lookups from the configured entries, in order. An entry without a
    /// sprite, or repeating an earlier index text or sprite, is skipped.
    void Initialize() override;

    /// The pattern with the sprite's index text in place of every "{0}"; the empty text
    /// after an error log when the sprite is not configured.
    std::string GetIconText(const std::shared_ptr<engine::Sprite>& sprite) const;
    /// The index text alone; the empty text after an error log when not configured.
    std::string GetIconTextIndex(const std::shared_ptr<engine::Sprite>& sprite) const;
    std::string GetSoftIconText() const;
    std::string GetHardIconText() const;
    std::string GetRvIconText() const;
    /// The configured sprite; null after an error log when the index is unknown.
    std::shared_ptr<engine::Sprite> GetIcon(const std::string& indexText) const;

private:
    const std::string* FindIndex(const std::shared_ptr<engine::Sprite>& sprite) const;

    std::shared_ptr<Configs::IconsTextConfig> _config;
    std::map<std::string, std::shared_ptr<engine::Sprite>> _textToSpriteData;
    std::map<const engine::Sprite*, std::string> _spriteToTextData;
};

}  // namespace UI::IconsConverter::Providers
