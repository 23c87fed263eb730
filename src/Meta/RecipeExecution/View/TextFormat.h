#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace Meta::RecipeExecution::View {

/// Fills "{0}", "{1}" ... placeholders of an editor-set format.
class TextFormat {
public:
    static std::string Format(std::string format, const std::vector<std::string>& arguments) {
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            const std::string key = "{" + std::to_string(i) + "}";
            for (auto at = format.find(key); at != std::string::npos; at = format.find(key, at + arguments[i].size()))
                format.replace(at, key.size(), arguments[i]);
        }
        return format;
    }
    /// A whole count without a fraction; other values as the shortest decimal.
    static std::string Number(double value) {
        char text[64];
        if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
            std::snprintf(text, sizeof text, "%.0f", value);
        else
            std::snprintf(text, sizeof text, "%g", value);
        return text;
    }
};

}  // namespace Meta::RecipeExecution::View
