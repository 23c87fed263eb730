/*
 * Checks the search for planet blocks within a radius, sorted by distance. BlockField places
 * colliders in a physics world without gravity and links each to a block through its user id;
 * Nearest runs the search and resolves hits through that link. A collider and its block are
 * positioned separately, since the overlap finds colliders while the sorting measures to blocks.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Ecs/Utils/Layers.h"
#include "Ecs/Utils/RaycastBlocksUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TestLoop.h"

namespace {

using Ecs::Utils::Layers;
using Ecs::Utils::RaycastBlocksUtility;

class FakeBlock final : public engine::Component {};

// Blocks as scenery colliders, each naming its part through the collider's user id.
struct BlockField {
    engine::TestLoop loop;
    engine::Physics2D physics{{0.f, 0.f}};
    // Holds an entry for each added collider, with null where the collider has no block, so that
    // the lookup with at() does not throw for it.
    std::map<std::uint64_t, FakeBlock*> parts;
    engine::Transform* origin = engine::GameObject::Create("origin")->GetTransform();

    FakeBlock* Add(const std::string& name, engine::Vector3 partPosition, engine::Vector2 colliderAt,
                   int layer = Layers::Planet, bool withPart = true) {
        engine::Collider2DDef def = engine::Collider2DDef::Box({0.2f, 0.2f}, colliderAt);
        def.layer = layer;
        // One entry is stored per call, so size plus one gives unused ids: 1, 2, 3 and so on.
        def.userId = parts.size() + 1;
        physics.CreateSceneryCollider(def);
        FakeBlock* part = nullptr;
        if (withPart) {
            auto* go = engine::GameObject::Create(name);
            go->GetTransform()->SetPosition(partPosition);
            part = go->AddComponent<FakeBlock>();
        }
        parts[def.userId] = part;
        return part;
    }

    std::vector<FakeBlock*> Nearest(float radius) {
        return RaycastBlocksUtility::GetNearestBlocks<FakeBlock>(
            physics, *origin, radius, [this](const engine::Collider2D& c) { return parts.at(c.UserId()); });
    }
};

TEST(RaycastBlocksUtility, PlanetBlocksInReachComeNearestFirst) {
    BlockField f;
    f.origin->SetPosition({0.f, 0.f, 0.f});
    // Added before the nearer block, so insertion order cannot pass for sorted order. Distances
    // are 0.5 for near, about 1.118 for lifted (the root of 0.25 + 1) and 1.5 for far.
    FakeBlock* far = f.Add("far", {1.5f, 0.f, 0.f}, {1.5f, 0.f});
    FakeBlock* near = f.Add("near", {0.f, 0.5f, 0.f}, {0.f, 0.5f});
    // At 0.2 and 0.3 these two would lead the result if the layer or the missing block were
    // ignored.
    f.Add("glow layer", {0.2f, 0.f, 0.f}, {0.2f, 0.f}, Layers::GlowLayer);
    f.Add("no part", {0.3f, 0.f, 0.f}, {0.3f, 0.f}, Layers::Planet, false);
    f.Add("out of reach", {5.f, 0.f, 0.f}, {5.f, 0.f});
    // Same plane position as "near" but lifted: distances are three-dimensional.
    FakeBlock* lifted = f.Add("lifted", {0.f, -0.5f, 1.f}, {0.f, -0.5f});

    EXPECT_EQ(f.Nearest(2.f), (std::vector<FakeBlock*>{near, lifted, far}));
}

TEST(RaycastBlocksUtility, EqualDistancesKeepTheQueryOrder) {
    BlockField f;
    std::vector<FakeBlock*> ring;
    for (const engine::Vector2 at : {engine::Vector2{1.f, 0.f}, {-1.f, 0.f}, {0.f, 1.f}, {0.f, -1.f}})
        ring.push_back(f.Add("ring", {at.x, at.y, 0.f}, at));
    // The expected order comes from the overlap query itself, as its order is not something the
    // test can assume. All ring blocks are 1 away, so the sort must leave them as they came.
    std::vector<FakeBlock*> queryOrder;
    for (const engine::Collider2D& c : RaycastBlocksUtility::OverlapPlanet(f.physics, {0.f, 0.f, 0.f}, 1.5f))
        queryOrder.push_back(f.parts.at(c.UserId()));

    EXPECT_EQ(f.Nearest(1.5f), queryOrder);
    // Without this check two empty lists would also compare equal.
    EXPECT_EQ(queryOrder.size(), ring.size());
}

TEST(RaycastBlocksUtility, NothingInReachGivesAnEmptyList) {
    BlockField f;
    f.Add("far", {3.f, 0.f, 0.f}, {3.f, 0.f});
    EXPECT_TRUE(f.Nearest(1.f).empty());
    EXPECT_TRUE(f.Nearest(-1.f).empty()) << "a negative radius reaches nothing";
}

}  // namespace
