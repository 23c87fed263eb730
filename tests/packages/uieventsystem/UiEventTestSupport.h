#pragma once

#include "packages/uieventsystem/UiElement.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace UiEventTests {

namespace Ui = com::ostrelgames::uieventsystem::Runtime;

struct ClickEvent : Ui::UIEventBase {
    explicit ClickEvent(std::string from = "") : source(std::move(from)) {}
    std::string source;
};
struct SpecialClickEvent : ClickEvent {};
struct OtherEvent : Ui::UIEventBase {};
/// An event a listener may mark as handled, to stop it where it is.
struct StoppableEvent : Ui::UIEventBase {
    void Stop() { SetHandled(); }
};

/// Each test starts from an empty world.
class UiEventTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }

    /// An element on a new object under `parent` (null: top level).
    template <class E = Ui::UiElement>
    E* Element(const std::string& name, Ui::UiElement* parent = nullptr) {
        auto* object = engine::GameObject::Create(name);
        if (parent) object->GetTransform()->SetParent(parent->GetTransform(), false);
        return object->AddComponent<E>();
    }

    /// A listener that records "<tag>:<event source>".
    Ui::EventDispatcher::Callback<ClickEvent> Record(std::string tag) {
        return [this, tag](ClickEvent& e) { calls.push_back(tag + ":" + e.source); };
    }

    std::vector<std::string> calls;
};

}  // namespace UiEventTests
