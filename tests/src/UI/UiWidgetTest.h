/*
 * Gives widget tests a fresh scene and time that moves only when they ask: Step runs frames of the
 * loop, and Run ticks the tweens without stepping a frame. The tween runner is a member installed
 * as the global current one, so it has to be withdrawn before the fixture goes away. A derived
 * fixture that overrides SetUp must call this one before it creates any rectangle.
 */
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TestLoop.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Tests {

/// An empty world with a 1080x1920 screen, a canvas and a local tween runner that the
/// test advances by hand.
class UiWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        _loop = std::make_unique<engine::TestLoop>();
        engine::Screen::SetSize(1080, 1920);
        tween::TweenRunner::SetCurrent(&_tweens);
        auto* go = engine::GameObject::Create("Canvas");
        _canvas = go->AddComponent<engine::ui::Canvas>();
    }
    void TearDown() override {
        // Tweens are killed before the world ends, so none is left to act on a destroyed widget.
        // The global pointer is cleared last, before _tweens itself is destroyed.
        _tweens.KillAll();
        _loop.reset();
        tween::TweenRunner::SetCurrent(nullptr);
    }

    /// Advances tweens by `seconds` in 1/60 s ticks.
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest tick: 0.95 s gives 57 ticks and 0.15 s gives 9, even if
        // the product falls slightly short of a whole number.
        const int ticks = static_cast<int>(seconds * 60.f + 0.5f);
        for (int i = 0; i < ticks; ++i) _tweens.Tick(1.f / 60.f, 1.f / 60.f);
    }
    void Step(int frames = 1) { _loop->Step(frames); }

    engine::GameObject* MakeRect(const std::string& name, engine::Vector2 pos = {0, 0},
                                 engine::Vector2 size = {100, 100}, engine::GameObject* parent = nullptr) {
        auto* go = engine::GameObject::Create(name);
        // Without a parent the object goes under the canvas. False keeps its local placement
        // instead of preserving its world position.
        go->GetTransform()->SetParent((parent ? parent : _canvas->GetGameObject())->GetTransform(), false);
        auto* rt = engine::ui::RectTransform::Of(go);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return go;
    }

    engine::ui::Canvas* Canvas() const { return _canvas; }
    tween::TweenRunner& Tweens() { return _tweens; }

private:
    std::unique_ptr<engine::TestLoop> _loop;
    tween::TweenRunner _tweens;
    engine::ui::Canvas* _canvas = nullptr;
};

}  // namespace Tests
