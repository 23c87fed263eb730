/*
 * Drives the prefab copy helpers through a frame loop that the tests step by hand. The tests start
 * a task from a small prefab built in code, step the loop and then read the result. They cover
 * many copies, one placed copy, and cancellation, which ends the task successfully with an empty
 * result instead of a failure. The order of start, cancel and step is what is being tested, so
 * keep it when editing.
 */
#include "Extensions/InstantiateExtensions.h"
#include "tests/support/FrameLoop.h"

#include <gtest/gtest.h>

#include "platform/tasks/CancellationSource.h"

namespace {

using Extensions::InstantiateExtensions;

// A component type local to these tests, so a search for it finds just the copies made here.
class Marker : public engine::Component {};

std::shared_ptr<engine::Prefab> MarkerTemplate() {
    return std::make_shared<engine::Prefab>("fx/marker", [](engine::GameObject& root) { root.AddComponent<Marker>(); });
}

class InstantiateExtensionsTest : public ::testing::Test {
protected:
    Tests::FrameLoop loop;
};

TEST_F(InstantiateExtensionsTest, ManyCopiesArriveOnALaterFrameAsComponents) {
    auto task = InstantiateExtensions::Async<Marker>(MarkerTemplate(), 4, tasks::FramePhase::LateUpdate, {});
    EXPECT_FALSE(task.IsCompleted()) << "nothing is built inside the call";
    loop.Step(2);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    auto copies = task.GetResult();
    ASSERT_EQ(copies.size(), 4u);
    // The prefab path is "fx/marker", yet a copy is expected to be called "marker", the part after
    // the slash.
    for (const auto& copy : copies) EXPECT_TRUE(copy && copy->GetGameObject()->Name() == "marker");

    auto objects = InstantiateExtensions::Async<engine::GameObject>(MarkerTemplate(), 1, tasks::FramePhase::Update, {});
    loop.Step(2);
    ASSERT_TRUE(objects.IsCompletedSuccessfully());
    EXPECT_NE(objects.GetResult().at(0)->GetComponent<Marker>(), nullptr);
}

TEST_F(InstantiateExtensionsTest, CancellationEndsTheWaitWithWhatWasBuilt) {
    tasks::CancellationSource cts;
    auto task = InstantiateExtensions::Async<Marker>(MarkerTemplate(), 3, tasks::FramePhase::Update, cts.Token());
    cts.Cancel();
    ASSERT_TRUE(task.IsCompletedSuccessfully()) << "cancellation is not a failure here";
    // Stepping after the cancel gives leftover build work its chance to run; without it the two
    // checks below would prove little.
    loop.Step(3);
    EXPECT_TRUE(task.GetResult().empty());
    EXPECT_TRUE(engine::GameObject::FindObjectsOfType<Marker>(true).empty()) << "and nothing is built later";

    tasks::CancellationSource single;
    auto one = InstantiateExtensions::AsyncSingle<Marker>(MarkerTemplate(), {}, {}, single.Token());
    single.Cancel();
    ASSERT_TRUE(one.IsCompletedSuccessfully());
    EXPECT_FALSE(one.GetResult());
}

TEST_F(InstantiateExtensionsTest, SingleCopyIsPlacedAndTurned) {
    const engine::Quaternion turn = engine::Quaternion::Euler({0, 0, 90});
    auto task = InstantiateExtensions::AsyncSingle<Marker>(MarkerTemplate(), {3, -2, 1}, turn, {});
    loop.Step(2);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    auto marker = task.GetResult();
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->GetTransform()->Position(), (engine::Vector3{3, -2, 1}));
    EXPECT_NEAR(marker->GetTransform()->EulerAngles().z, 90.f, 1e-3f);
    EXPECT_THROW((void)InstantiateExtensions::AsyncSingle<Marker>(nullptr, {}, {}, {}), std::invalid_argument);
}

}  // namespace
