#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TestLoop.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

/// A fresh world with a 1080x1920 screen; helpers build canvases and rectangles.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        _loop = std::make_unique<engine::TestLoop>();
        engine::Screen::SetSize(1080, 1920);
    }
    void TearDown() override { _loop.reset(); }

    engine::ui::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto* go = engine::GameObject::Create(name);
        auto* canvas = go->AddComponent<engine::ui::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        return canvas;
    }

    /// A rectangle of `size` centred at `pos` in its parent (anchors and pivot at the centre).
    static engine::GameObject* MakeRect(const std::string& name, engine::GameObject* parent, engine::Vector2 pos,
                                        engine::Vector2 size) {
        auto* go = engine::GameObject::Create(name);
        go->GetTransform()->SetParent(parent->GetTransform(), false);
        auto* rt = engine::ui::RectTransform::Of(go);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return go;
    }

    /// An image rectangle; positions are from the canvas centre.
    static engine::ui::Image* MakeImage(const std::string& name, engine::GameObject* parent, engine::Vector2 pos,
                                        engine::Vector2 size) {
        return MakeRect(name, parent, pos, size)->AddComponent<engine::ui::Image>();
    }

    void Step(int frames = 1) { _loop->Step(frames); }
    engine::TestLoop& Loop() { return *_loop; }

private:
    std::unique_ptr<engine::TestLoop> _loop;
};
