/*
 * Checks that one handler switches a group of child components on and off together.
 * CollectFromChildren has to run first, since it fills the list that SetComponentsEnabled walks.
 * Behaviours are switched by their enabled flag, particle systems by the active state of their
 * object.
 */
#include "UI/Components/BehavioursVisibilityHandler.h"

#include "tests/support/LogCapture.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TestLoop.h"
#include "platform/engine/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// An empty behaviour, there only to have an enabled flag that the handler can switch.
class Spinner : public engine::Component {};

engine::GameObject* ChildOf(engine::GameObject* parent, const char* name) {
    auto* go = engine::GameObject::Create(name);
    go->GetTransform()->SetParent(parent->GetTransform(), false);
    return go;
}

TEST(BehavioursVisibilityHandlerTest, SwitchesBehavioursAndEffectsOfDirectChildren) {
    engine::TestLoop loop;
    auto* root = engine::GameObject::Create("Asteroid");
    auto* handler = root->AddComponent<UI::Components::BehavioursVisibilityHandler>();
    auto* body = ChildOf(root, "Body");
    auto* spinner = body->AddComponent<Spinner>();
    auto* sprite = body->AddComponent<engine::SpriteRenderer>();
    auto* sparks = ChildOf(root, "Sparks");
    sparks->AddComponent<engine::ParticleSystem>();
    // Sits two levels below the root, so it must be neither collected nor disabled.
    auto* deep = ChildOf(body, "Deep")->AddComponent<Spinner>();

    handler->CollectFromChildren();
    ASSERT_EQ(handler->objects.size(), 2u) << "the behaviour and the particle system, not renderers or grandchildren";

    Tests::LogCapture log;
    handler->SetComponentsEnabled(false);
    EXPECT_FALSE(spinner->Enabled());
    EXPECT_TRUE(sprite->Enabled()) << "renderers are left alone";
    EXPECT_FALSE(sparks->ActiveSelf());
    EXPECT_TRUE(deep->Enabled());

    // The handler's list still refers to the destroyed spinner here, so the next switch has to
    // pass over it and still reach the sparks.
    engine::Object::Destroy(spinner);
    loop.Step();
    handler->SetComponentsEnabled(true);
    EXPECT_TRUE(sparks->ActiveSelf());
    const auto lines = std::count_if(log.Lines().begin(), log.Lines().end(), [](const std::string& l) {
        return l.find("Set components enabled: ") != std::string::npos;
    });
    // One line for each of the two switches; the capture started after collecting.
    EXPECT_EQ(lines, 2);
    EXPECT_NE(std::find(log.Lines().begin(), log.Lines().end(), "engine: Set components enabled: True"),
              log.Lines().end());
}

}  // namespace
