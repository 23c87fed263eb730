#pragma once

namespace Meta::GlobalMap::View {
class GlobalMapAsteroidClickTarget;
}

namespace Meta::GlobalMap::Input {

/// What a tap on an asteroid of the map opens (the asteroid window binds one); must not wait.
class IAsteroidClickAction {
public:
    virtual ~IAsteroidClickAction() = default;
    virtual void OnAsteroidClick(View::GlobalMapAsteroidClickTarget& asteroid) = 0;
};

}  // namespace Meta::GlobalMap::Input
