#include "UI/IconsConverter/Providers/IconTextProvider.h"

#include "GameLogs/BaseLogs.h"
#include "GameLogs/GameDebug.h"
#include "platform/ui/TextSpriteSet.h"

#include <stdexcept>

namespace UI::IconsConverter::Providers {

namespace {

// A literal replacement: the pattern comes from data and must never be read as a
// format string, so braces other than "{0}" stay as they are.
std::string ReplacePlaceholder(const std::string& pattern, const std::string& value) {
    static const std::string placeholder = "{0}";
    std::string out;
    size_t from = 0;
    for (size_t at = pattern.find(placeholder); at != std::string::npos; at = pattern.find(placeholder, from)) {
        out.append(pattern, from, at - from);
        out += value;
        from = at + placeholder.size();
    }
    out.append(pattern, from, std::string::npos);
    return out;
}

}  // namespace

IconTextProvider::IconTextProvider(std::shared_ptr<Configs::IconsTextConfig> config) : _config(std::move(config)) {
    if (!_config) throw std::invalid_argument("IconTextProvider: config is null");
}

void IconTextProvider::Initialize() {
    for (const Data::IconTextData& data : _config->datas) {
        // An entry that repeats an index or a sprite is skipped whole, so both
        // lookups always describe the same pairs.
        if (!data.icon || _textToSpriteData.contains(data.indexText) || _spriteToTextData.contains(data.icon.get()))
            continue;
        _textToSpriteData.emplace(data.indexText, data.icon);
        _spriteToTextData.emplace(data.icon.get(), data.indexText);
        // Texts draw a tag from the default set: the tag this provider writes must be there.
        engine::ui::TextSpriteSet::Default()->Add(data.indexText, data.icon);
    }
}

const std::string* IconTextProvider::FindIndex(const std::shared_ptr<engine::Sprite>& sprite) const {
    if (sprite) {
        auto it = _spriteToTextData.find(sprite.get());
        if (it != _spriteToTextData.end()) return &it->second;
    }
    GameLogs::GameDebug::LogError<GameLogs::BaseLogs>("Not find icon to convert into text!");
    return nullptr;
}

std::string IconTextProvider::GetIconText(const std::shared_ptr<engine::Sprite>& sprite) const {
    const std::string* index = FindIndex(sprite);
    return index ? ReplacePlaceholder(_config->baseSpritePattern, *index) : std::string();
}

std::string IconTextProvider::GetIconTextIndex(const std::shared_ptr<engine::Sprite>& sprite) const {
    const std::string* index = FindIndex(sprite);
    return index ? *index : std::string();
}

std::string IconTextProvider::GetSoftIconText() const { return GetIconText(_config->softIcon); }
std::string IconTextProvider::GetHardIconText() const { return GetIconText(_config->hardIcon); }
std::string IconTextProvider::GetRvIconText() const { return GetIconText(_config->rvIcon); }

std::shared_ptr<engine::Sprite> IconTextProvider::GetIcon(const std::string& indexText) const {
    auto it = _textToSpriteData.find(indexText);
    if (it != _textToSpriteData.end()) return it->second;
    GameLogs::GameDebug::LogError<GameLogs::BaseLogs>("Not find icon with indexText " + indexText + "!");
    return nullptr;
}

}  // namespace UI::IconsConverter::Providers
