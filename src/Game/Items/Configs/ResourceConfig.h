#pragma once

#include <string>

namespace Game::Items::Configs {

/// One resource or item the player can hold, by string id.
struct ResourceConfig {
    std::string notes;
    std::string id;
    std::string name;   // shown to the player
    double cost = 0.0;  // sale price per unit
    std::string icon;   // sprite resource name

    const std::string& Id() const { return id; }
    const std::string& Name() const { return name; }
    const std::string& Icon() const { return icon; }
    double Cost() const { return cost; }
    /// "ID: <id>. Name: <name>", the resource's label in editor choices.
    std::string DropdownLabel() const { return "ID: " + id + ". Name: " + name; }
};

}  // namespace Game::Items::Configs
