#pragma once

#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

/// Every engine test starts from an empty world.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }
    static void Frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) engine::Engine::RunFrame(dt);
    }
};
