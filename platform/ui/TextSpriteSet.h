#pragma once

#include "platform/engine/Sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::ui {

/// The sprites a text can show inline with `<sprite=NAME>`. NAME is a sprite's name or
/// its index in the set, written as a number ("<sprite=3>").
class TextSpriteSet {
public:
    void Add(std::string name, std::shared_ptr<Sprite> sprite);
    /// Null when neither a name nor an index matches.
    std::shared_ptr<Sprite> Find(std::string_view nameOrIndex) const;
    size_t Count() const { return _entries.size(); }

    /// The set texts use when they have none of their own.
    static const std::shared_ptr<TextSpriteSet>& Default();

private:
    std::vector<std::pair<std::string, std::shared_ptr<Sprite>>> _entries;
};

}  // namespace engine::ui
