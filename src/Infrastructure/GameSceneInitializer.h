#pragma once

#include "platform/di/IInitializable.h"

namespace Infrastructure {

/// Starts the planet run once every binding of the "Game" container exists.
/// The ECS world, the UI camera and the game window join here as their classes land.
class GameSceneInitializer : public di::IInitializable {
public:
    static constexpr int TargetFrameRate = 60;

    void Initialize() override;

private:
    void InitializeProjectSettings();
};

}  // namespace Infrastructure
