#pragma once

#include <string>

namespace Analytics::Data {

/// Which kind of quest a quest or mission event is about; sent by its name.
enum class AnalyticsQuestType { Tutorial = 0, Const = 1, Temp = 2 };

inline std::string NameOf(AnalyticsQuestType type) {
    switch (type) {
        case AnalyticsQuestType::Tutorial:
            return "Tutorial";
        case AnalyticsQuestType::Const:
            return "Const";
        case AnalyticsQuestType::Temp:
            return "Temp";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace Analytics::Data
