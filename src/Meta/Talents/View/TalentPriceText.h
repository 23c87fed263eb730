#pragma once

#include "platform/math/Color.h"

#include <functional>
#include <string>

namespace Meta::Talents::Configs {
struct TalentNodeLevelData;
}

namespace Meta::Talents::View {

/// The price line of the info panel: the coins part, then each resource with its icon,
/// coloured by whether it is owned; the core resource as "owned/price". Every colour
/// tag is closed.
class TalentPriceText {
public:
    struct Colors {
        engine::Color normal{1, 1, 1, 1};
        engine::Color notEnoughCoins{1, 0.3f, 0.3f, 1};
        engine::Color locked{0.5f, 0.5f, 0.5f, 1};
    };
    struct Context {
        double walletCoins = 0;
        bool available = false;
        std::string softIconText;
        std::string coreResourceId;
        std::function<double(const std::string&)> owned;
        std::function<std::string(const std::string&)> iconText;
        Colors colors;
    };
    struct Result {
        std::string text;
        /// The level asks for the core resource: the buy button takes its core look.
        bool forCore = false;
    };

    static Result Build(const Configs::TalentNodeLevelData& level, const Context& context);
};

}  // namespace Meta::Talents::View
