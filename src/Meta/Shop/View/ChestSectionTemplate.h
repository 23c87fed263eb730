#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace Meta::Shop::View {

class ChestRollInfoPanel;
class ChestSection;

/// Builds the shop's chest cards and the chest roll information panel in code.
class ChestSectionTemplate {
public:
    struct Card {
        std::string id;
        int32_t countToBuyWithHard = 10;
    };
    /// One card per chest kind, in shop order.
    static const std::vector<Card>& Cards();

    /// A section of `cards` side by side, filling `parent`.
    static ChestSection* Build(engine::GameObject& parent, const std::vector<Card>& cards = Cards());
    /// The panel over `parent`, hidden; a row for each of the four rarities.
    static ChestRollInfoPanel* BuildRollInfoPanel(engine::GameObject& parent);
};

}  // namespace Meta::Shop::View
