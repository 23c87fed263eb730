/*
 * Keeps named sprites in insertion order and finds them by linear search.
 */
#include "platform/ui/TextSpriteSet.h"

#include "platform/ui/UiGeneration.h"

#include <charconv>

namespace engine::ui {

void TextSpriteSet::Add(std::string name, std::shared_ptr<Sprite> sprite) {
    UiGeneration::Touch();
    for (auto& e : _entries)
        if (e.first == name) {
            // Replacing in place keeps the indices of all entries unchanged.
            e.second = std::move(sprite);
            return;
        }
    _entries.emplace_back(std::move(name), std::move(sprite));
}

std::shared_ptr<Sprite> TextSpriteSet::Find(std::string_view key) const {
    for (const auto& e : _entries)
        if (e.first == key) return e.second;
    // Names win over indices, so a sprite named "0" hides index 0. The whole key must be a number:
    // "3x" finds nothing.
    size_t index = 0;
    const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
    if (ec == std::errc() && end == key.data() + key.size() && index < _entries.size()) return _entries[index].second;
    return nullptr;
}

const std::shared_ptr<TextSpriteSet>& TextSpriteSet::Default() {
    static const std::shared_ptr<TextSpriteSet> set = std::make_shared<TextSpriteSet>();
    return set;
}

}  // namespace engine::ui
