#pragma once

#include "Meta/Quests/Data/IntArrayArguments.h"
#include "Meta/Quests/Data/StringArrayArguments.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace Meta::Quests::Data {

/// What a progress report is about: nothing, text arguments or whole-number arguments.
/// The goals that accept a report compare these with their own.
class QuestArguments {
public:
    QuestArguments() = default;
    QuestArguments(StringArrayArguments arguments) : _value(std::move(arguments)) {}
    QuestArguments(IntArrayArguments arguments) : _value(std::move(arguments)) {}

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(_value); }
    const StringArrayArguments* Strings() const { return std::get_if<StringArrayArguments>(&_value); }
    const IntArrayArguments* Ints() const { return std::get_if<IntArrayArguments>(&_value); }

    /// The first text argument: the id a report is about, for listeners that need no more.
    std::optional<std::string> FirstString() const {
        const auto* strings = Strings();
        if (!strings || strings->Values.empty()) return std::nullopt;
        return strings->Values.front();
    }
    operator std::optional<std::string>() const { return FirstString(); }

private:
    std::variant<std::monostate, StringArrayArguments, IntArrayArguments> _value;
};

}  // namespace Meta::Quests::Data
