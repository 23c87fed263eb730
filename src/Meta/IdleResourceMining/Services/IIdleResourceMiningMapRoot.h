#pragma once

namespace engine {
class Transform;
}

namespace Meta::IdleResourceMining::Services {

/// Where the global map parents its mining notifications. The map implements it once it
/// is built; null while there is no map.
class IIdleResourceMiningMapRoot {
public:
    virtual ~IIdleResourceMiningMapRoot() = default;
    virtual engine::Transform* GetGlobalMapRoot() = 0;
};

/// The scene has no global map.
class NoIdleResourceMiningMapRoot final : public IIdleResourceMiningMapRoot {
public:
    engine::Transform* GetGlobalMapRoot() override { return nullptr; }
};

}  // namespace Meta::IdleResourceMining::Services
