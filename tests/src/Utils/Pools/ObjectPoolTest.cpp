/*
 * Covers the basic pool cycle through RecordingPool, whose hooks log their calls so that order can
 * be checked as well as results. Idle views wait in a queue: Return deactivates a view and puts it
 * at the back, and Rent takes from the front or creates one when none is left. Further cases deal
 * with double returns, destroyed views, clearing, disposal and views that return themselves.
 * Destroyed objects are freed by a frame step, so tests step the loop before checking that they
 * are gone.
 */
#include "PoolTestViews.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/LogCapture.h"
#include "Utils/Pools/PoolExtensions.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using TestSupport::PooledView;
using TestSupport::RecordingPool;
using Utils::Pools::ObjectDisposedError;
using Strings = std::vector<std::string>;

class ObjectPoolTest : public ::testing::Test {
protected:
    Tests::FrameLoop loop;
};

TEST_F(ObjectPoolTest, RentCreatesActivatesAndHandsBackIdleInstancesOldestFirst) {
    RecordingPool pool;
    EXPECT_EQ(pool.Count(), 0);
    PooledView* a = pool.Rent();
    PooledView* b = pool.Rent();
    PooledView* c = pool.Rent();
    EXPECT_TRUE(a->GetGameObject()->ActiveSelf());
    EXPECT_EQ(pool.calls,
              (Strings{"create:view1", "rent:view1", "create:view2", "rent:view2", "create:view3", "rent:view3"}));

    // Returned in a different order from their creation, so the rents below can tell "longest idle
    // first" from "first created first".
    pool.Return(b);
    pool.Return(a);
    pool.Return(c);
    EXPECT_EQ(pool.Count(), 3);
    EXPECT_FALSE(a->GetGameObject()->ActiveSelf()) << "idle instances are inactive";

    // Drops the "return:" entries that the three returns recorded.
    pool.calls.clear();
    EXPECT_EQ(pool.Rent(), b);
    EXPECT_EQ(pool.Rent(), a);
    EXPECT_EQ(pool.Rent(), c);
    EXPECT_EQ(pool.Rent()->GetGameObject()->Name(), "view4") << "an empty pool creates again";
    EXPECT_TRUE(b->GetGameObject()->ActiveSelf());
    EXPECT_EQ(pool.calls, (Strings{"rent:view2", "rent:view1", "rent:view3", "create:view4", "rent:view4"}));
}

TEST_F(ObjectPoolTest, ReturningAnInstanceThatIsAlreadyIdleIsRefusedAndLogged) {
    Tests::LogCapture log("Pools");
    RecordingPool pool;
    PooledView* a = pool.Rent();
    pool.Return(a);
    pool.Return(a);
    EXPECT_EQ(pool.Count(), 1);
    ASSERT_EQ(log.LevelledLines().size(), 1u);
    EXPECT_EQ(log.LevelledLines()[0], "W Pools: ObjectPool: \"view1\" is already in the pool; return refused");

    // Had the second return been accepted, the queue would hold the view twice and both of these
    // rents would yield it.
    EXPECT_EQ(pool.Rent(), a);
    EXPECT_NE(pool.Rent(), a) << "never handed to a second renter";
    // Renting lifts the mark that made the earlier return a duplicate.
    pool.Return(a);
    EXPECT_EQ(pool.Count(), 1) << "once rented again it may come back";
}

TEST_F(ObjectPoolTest, ReturnRefusesMissingAndDestroyedInstances) {
    RecordingPool pool;
    PooledView* destroyed = pool.Rent();
    // No frame step follows, so the object is merely marked as destroyed when it is returned, and
    // that is already enough for a refusal.
    engine::Object::Destroy(destroyed->GetGameObject());
    // The cast gives both list elements one type; a bare nullptr beside a PooledView* would not
    // deduce.
    for (PooledView* instance : {static_cast<PooledView*>(nullptr), destroyed}) {
        try {
            pool.Return(instance);
            ADD_FAILURE() << "expected an argument failure";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("'instance'"), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(pool.Count(), 0);
}

TEST_F(ObjectPoolTest, IdleInstanceDestroyedElsewhereIsSkipped) {
    RecordingPool pool;
    PooledView* a = pool.Rent();
    PooledView* b = pool.Rent();
    pool.Return(a);
    pool.Return(b);
    engine::Object::Destroy(a->GetGameObject());
    // Count leaves the destroyed view out at once, and the step that frees it must not change the
    // answer or disturb the queue.
    EXPECT_EQ(pool.Count(), 1);
    loop.Step();  // frees it
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_EQ(pool.Rent(), b);
    // Two views exist so far and b is out, so the pool skips the dead entry and creates the third.
    EXPECT_EQ(pool.Rent()->GetGameObject()->Name(), "view3");
}

TEST_F(ObjectPoolTest, ClearTakesIdleInstancesInOrderAndDestroysThem) {
    for (bool withRentHook : {false, true}) {
        SCOPED_TRACE(withRentHook);
        RecordingPool pool;
        // Array initialisers run left to right, so the views are view1, view2 and view3 in queue
        // order.
        PooledView* views[] = {pool.Rent(), pool.Rent(), pool.Rent()};
        for (PooledView* v : views) pool.Return(v);
        // A handle can still be asked about its object after the step has freed it; a raw pointer
        // could not.
        engine::Handle<PooledView> first = views[0];
        pool.calls.clear();

        pool.Clear(withRentHook);
        EXPECT_EQ(pool.Count(), 0);
        const Strings expected = withRentHook ? Strings{"rent:view1",  "clear:view1", "rent:view2",
                                                        "clear:view2", "rent:view3",  "clear:view3"}
                                              : Strings{"clear:view1", "clear:view2", "clear:view3"};
        // With the flag set, each view gets its rent hook directly before its own clear hook,
        // rather than all rents first.
        EXPECT_EQ(pool.calls, expected);
        loop.Step();
        EXPECT_TRUE(first.IsDestroyed());
        EXPECT_EQ(engine::GameObject::Find("view2"), nullptr);
    }
    RecordingPool fresh;
    EXPECT_NO_THROW(fresh.Clear(true));
    EXPECT_TRUE(fresh.calls.empty());
}

TEST_F(ObjectPoolTest, DisposedPoolClearsOnceAndRefusesRentAndReturn) {
    RecordingPool pool;
    PooledView* idle = pool.Rent();
    PooledView* rented = pool.Rent();
    pool.Return(idle);
    engine::Handle<PooledView> idleHandle = idle;
    pool.Dispose();
    pool.Dispose();
    // The idle view is view1, and its clear entry being last and unique shows that the second
    // Dispose ran no hooks.
    EXPECT_EQ(pool.calls.back(), "clear:view1");
    EXPECT_EQ(std::count(pool.calls.begin(), pool.calls.end(), "clear:view1"), 1);
    loop.Step();
    EXPECT_TRUE(idleHandle.IsDestroyed());
    EXPECT_TRUE(rented->GetGameObject()->ActiveSelf()) << "rented instances are left alone";

    const auto expectDisposed = [](auto&& call) {
        try {
            call();
            ADD_FAILURE() << "expected a disposed failure";
        } catch (const ObjectDisposedError& e) {
            EXPECT_STREQ(e.what(), "ObjectPool was already disposed.");
        }
    };
    expectDisposed([&] { pool.Rent(); });
    expectDisposed([&] { pool.Return(rented); });
    // A null instance normally raises invalid_argument, so this pins the order of the checks:
    // disposal is tested before the argument.
    expectDisposed([&] { pool.Return(nullptr); });
}

TEST_F(ObjectPoolTest, SelfReturnableGoesBackToItsPoolWhileThePoolExists) {
    using View = TestSupport::SelfReturningView;
    // Shared ownership is needed because the view refers to its pool through a weak_ptr.
    auto pool = std::make_shared<TestSupport::ViewPool<View>>();
    View* view = pool->Rent();
    EXPECT_NO_THROW(view->ReturnToPool()) << "no pool: nothing happens";
    EXPECT_EQ(pool->Count(), 0);
    EXPECT_TRUE(view->GetGameObject()->ActiveSelf());

    view->pool = pool;
    Utils::Pools::PoolExtensions::ReturnToPoolDefault<View>(*view);
    EXPECT_EQ(pool->Count(), 1);
    EXPECT_FALSE(view->GetGameObject()->ActiveSelf());

    // The view is rented again first, so it is out of the pool when the pool goes away. Its
    // weak_ptr then yields null and the return does nothing.
    EXPECT_EQ(pool->Rent(), view);
    pool.reset();
    EXPECT_NO_THROW(view->ReturnToPool()) << "the pool is gone";
}

}  // namespace
