#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A shader value name turned into a number once, so a value set on every frame is found
/// by comparing numbers instead of strings. Equal names give equal ids.
class PropertyId {
public:
    PropertyId();
    explicit PropertyId(std::string_view name);

    const std::string& Name() const { return *_name; }
    int Index() const { return _index; }
    bool operator==(const PropertyId& other) const { return _index == other._index; }

private:
    int _index = 0;            // 0 is the empty name
    const std::string* _name;  // kept by the table for the whole program
};

}  // namespace engine
