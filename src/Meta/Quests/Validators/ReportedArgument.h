#pragma once

#include "Meta/Quests/Data/QuestArguments.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Meta::Quests::Validators {

/// The value a report about one thing carries. A report without one logs the
/// validator's error and counts for no quest, concrete or not.
class ReportedArgument {
public:
    /// The first text argument, or null after logging `error`.
    static const std::string* Id(const Data::QuestArguments& arguments, std::string_view error);
    /// The first whole-number argument, or nothing after logging `error`.
    static std::optional<int32_t> Int(const Data::QuestArguments& arguments, std::string_view error);
};

}  // namespace Meta::Quests::Validators
