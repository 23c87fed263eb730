/*
 * Pins down which hooks a component receives, in which order, and when a destroyed object is
 * really gone. Components made by the tests append hook names to one global list; a test changes
 * objects or runs frames, then compares the whole list, so a missing, extra or misplaced hook
 * fails it. Because that list is shared, it is emptied before each test and again wherever earlier
 * hooks don't matter. Destruction is also followed through handles and the world's object count.
 */
#include "EngineFixture.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::GameObject;
using engine::Object;

std::vector<std::string> calls;

class Probe : public engine::Component {
public:
    explicit Probe(std::string tag) : _tag(std::move(tag)) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool f) override { Note(f ? "Focus:1" : "Focus:0"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause:1" : "Pause:0"); }

private:
    // An empty tag leaves the bare hook name: Probe("") records "Awake", while Probe("p") records
    // "p.Awake", which tells several probes apart in one list.
    void Note(const std::string& what) { calls.push_back(_tag.empty() ? what : _tag + "." + what); }
    std::string _tag;
};

class LifecycleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The list is a global and outlives a test, so hooks left by the previous one would
        // otherwise lead the next one's sequence.
        calls.clear();
    }
};

TEST_F(LifecycleTest, CallsArriveInEngineOrder) {
    struct Case {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> expected;
    };
    // Filled in by the first case and used by later ones. The lambdas must capture it by
    // reference, since it is still null when the table is built. The cases form one story about
    // one object, so they can't be reordered or run alone.
    GameObject* go = nullptr;
    const std::vector<Case> cases = {
        {"add to active object",
         [&] {
             go = GameObject::Create("a");
             go->AddComponent<Probe>("");
         },
         {"Awake", "OnEnable"}},
        // 0.02 s frames: one fixed step each; Start only before the first update.
        {"first frame", [&] { Frames(1, 0.02f); }, {"Start", "FixedUpdate", "Update", "LateUpdate"}},
        {"second frame", [&] { Frames(1, 0.02f); }, {"FixedUpdate", "Update", "LateUpdate"}},
        {"short frame has no fixed step", [&] { Frames(1, 0.001f); }, {"Update", "LateUpdate"}},
        {"focus and pause",
         [&] {
             engine::Application::RaiseFocus(false);
             engine::Application::RaisePause(true);
             engine::Application::RaisePause(false);
             engine::Application::RaiseFocus(true);
         },
         {"Focus:0", "Pause:1", "Pause:0", "Focus:1"}},
        {"deactivate", [&] { go->SetActive(false); }, {"OnDisable"}},
        {"inactive gets nothing",
         [&] {
             // Long enough for a fixed step, so an empty list rules out FixedUpdate as well as the
             // per-frame hooks. The focus event must not get through either.
             Frames(1, 0.02f);
             engine::Application::RaiseFocus(true);
         },
         {}},
        {"reactivate: no second Awake or Start",
         [&] {
             go->SetActive(true);
             Frames(1, 0.001f);
         },
         {"OnEnable", "Update", "LateUpdate"}},
        {"destroy waits for the end of the frame", [&] { Object::Destroy(go); }, {}},
        {"end of frame", [&] { Frames(1, 0.001f); }, {"OnDisable", "OnDestroy"}},
    };
    for (const auto& c : cases) {
        // Emptied before the action, so the expected list holds what that step alone caused:
        // Destroy itself records nothing, and the frame after it records OnDisable and OnDestroy.
        calls.clear();
        c.act();
        EXPECT_EQ(calls, c.expected) << c.name;
    }
}

TEST_F(LifecycleTest, InactiveParentDefersAwakeAndChildrenFollowParent) {
    GameObject* parent = GameObject::Create("p");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("c");
    // The child stays active by its own flag; it is the inactive parent that holds it back.
    child->GetTransform()->SetParent(parent->GetTransform());
    child->AddComponent<Probe>("c");
    parent->AddComponent<Probe>("p");
    EXPECT_TRUE(calls.empty());
    parent->SetActive(true);
    // The parent's Awake and OnEnable both come before the child's, although the child's probe was
    // added first: the order follows the hierarchy, not the order of adding.
    EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
    calls.clear();
    // Once the child is off by its own flag, switching the parent off and on no longer reaches it,
    // so just the parent's two hooks follow c.OnDisable.
    child->SetActive(false);
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable", "p.OnDisable", "p.OnEnable"}));
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf() == false);
}

TEST_F(LifecycleTest, DisabledComponentIsAwakenedButNotUpdated) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    auto* p = go->AddComponent<Probe>("");
    // Disabled while its object is still inactive, so the first activation already meets a
    // switched-off component.
    p->SetEnabled(false);
    go->SetActive(true);
    Frames(1, 0.02f);
    // Awake needs just an active object; OnEnable, Start and the update hooks also need the
    // component enabled. The 0.02 s frame would otherwise have brought a FixedUpdate too.
    EXPECT_EQ(calls, (std::vector<std::string>{"Awake"}));
    calls.clear();
    p->SetEnabled(true);
    // Start is still outstanding and comes in the first frame after enabling, ahead of Update.
    Frames(1, 0.001f);
    EXPECT_EQ(calls, (std::vector<std::string>{"OnEnable", "Start", "Update", "LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredAndHandlesSeeIt) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c");
    child->GetTransform()->SetParent(parent->GetTransform());
    auto* probe = child->AddComponent<Probe>("c");
    // Taken while all three are alive. The frame below frees the targets, so the raw pointers must
    // not be followed after it and the later checks go through these handles.
    engine::Handle<GameObject> hp(parent), hc(child);
    engine::Handle<Probe> hprobe(probe);

    EXPECT_TRUE(Object::Destroy(parent));
    EXPECT_TRUE(hp && hc && hprobe) << "still alive until the end of the frame";
    EXPECT_TRUE(parent->IsDestroying());
    EXPECT_TRUE(child->IsDestroying());
    EXPECT_FALSE(Object::Destroy(parent)) << "second destroy is detected and ignored";
    // Drops the Awake and OnEnable recorded when the probe was added.
    calls.clear();
    Frames(1, 0.001f);
    // The child carries the only probe, so these two hooks show that destroying the parent reaches
    // down the hierarchy.
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"})) << "no Update once destroyed";
    EXPECT_FALSE(hp);
    EXPECT_TRUE(hp.IsDestroyed());
    EXPECT_TRUE(hc.IsDestroyed());
    EXPECT_EQ(hprobe.Get(), nullptr);
    // Get answers null for a destroyed target, whereas access through the arrow throws a
    // std::logic_error.
    EXPECT_THROW(hprobe->Enabled(), std::logic_error);
    EXPECT_FALSE(Object::Destroy(hp.Get())) << "destroying through a dead handle is a no-op";
    EXPECT_EQ(GameObject::Find("c"), nullptr);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    GameObject* go = GameObject::Create("a");
    auto* p = go->AddComponent<Probe>("");
    engine::Handle<Probe> h(p);
    calls.clear();
    // Given a component, Destroy takes that component alone and, as with an object, the hooks wait
    // for the end of the frame.
    Object::Destroy(p);
    EXPECT_FALSE(Object::Destroy(go->GetTransform())) << "a transform goes only with its object";
    Frames(1, 0.001f);
    EXPECT_EQ(calls, (std::vector<std::string>{"OnDisable", "OnDestroy"}));
    EXPECT_FALSE(h);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    EXPECT_NE(go->GetTransform(), nullptr);
}

TEST_F(LifecycleTest, ThrowingHookIsLoggedAndOthersStillRun) {
    struct Thrower : engine::Component {
        // This component's object is created before the probe's, so it throws ahead of the probe's
        // Update. The frame has to contain the exception, or the probe's Update and LateUpdate
        // would never be recorded.
        void Update() override { throw std::runtime_error("boom"); }
    };
    GameObject::Create("t")->AddComponent<Thrower>();
    GameObject::Create("p")->AddComponent<Probe>("");
    calls.clear();
    Frames(1, 0.001f);
    EXPECT_EQ(calls, (std::vector<std::string>{"Start", "Update", "LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : engine::Component {
        void Update() override {
            // The flag limits this to the first frame; a second spawn would put another late.Awake
            // into the list checked after the next one.
            if (!spawned) GameObject::Create("late")->AddComponent<Probe>("late");
            spawned = true;
        }
        bool spawned = false;
    };
    GameObject::Create("s")->AddComponent<Spawner>();
    Frames(1, 0.001f);
    // AddComponent on an active object runs Awake and OnEnable right there, inside the Update
    // pass. Neither Start nor LateUpdate follows in that frame, although the LateUpdate pass is
    // still to come.
    EXPECT_EQ(calls, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    calls.clear();
    Frames(1, 0.001f);
    EXPECT_EQ(calls, (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate"}));
}

}  // namespace

namespace {

TEST_F(LifecycleTest, ImmediateDestroyDuringUpdateSkipsTheFreedComponent) {
    struct Killer : engine::Component {
        void Update() override {
            // Once the victim is gone the handle tests false, so the Update of the second frame
            // does nothing.
            if (victim) engine::Object::DestroyImmediate(victim.Get());
        }
        engine::Handle<GameObject> victim;
    };
    // Created before the victim, so its Update runs first and frees the victim while the victim's
    // own Update is still due in the same pass.
    auto* killer = GameObject::Create("k")->AddComponent<Killer>();
    GameObject* victim = GameObject::Create("v");
    victim->AddComponent<Probe>("v");
    killer->victim = victim;
    Frames(1, 0.001f);  // Starts run before any Update, so the victim still starts
    // There is no v.Update: the pass must notice that the component it was about to visit has been
    // freed.
    EXPECT_EQ(calls, (std::vector<std::string>{"v.Awake", "v.OnEnable", "v.Start", "v.OnDisable", "v.OnDestroy"}));
    EXPECT_FALSE(killer->victim);
    // Runs the passes once more with the probe gone, so an entry left behind for it would be
    // visited here.
    Frames(1, 0.001f);
}

TEST_F(LifecycleTest, UnloadingABigSceneFreesEveryObject) {
    engine::SceneManager::RegisterScene("Big", 5, [](engine::Scene&) {
        for (int i = 0; i < 3000; ++i) {
            auto* g = GameObject::Create("block");
            // One root and one child a round, so 3000 rounds give the 6000 objects counted below.
            GameObject::Create("part")->GetTransform()->SetParent(g->GetTransform());
        }
    });
    engine::SceneManager::RegisterScene("Empty", 6, {});
    engine::SceneManager::LoadScene("Big");
    // All 3000 roots share this name; whichever is found serves as a witness for the unloading.
    engine::Handle<GameObject> first(GameObject::Find("block"));
    EXPECT_EQ(engine::World::Get().ObjectCount(), 6000u);
    engine::SceneManager::LoadScene("Empty");
    // Checked straight after LoadScene with no frame run, so unloading can't leave its objects for
    // the end of a frame.
    EXPECT_EQ(engine::World::Get().ObjectCount(), 0u);
    EXPECT_TRUE(first.IsDestroyed());
}

}  // namespace

namespace {

TEST_F(LifecycleTest, OnDisableAlreadySeesTheObjectInactive) {
    struct Watcher : engine::Component {
        // Both the object's state and the component's own must already read as inactive by the
        // time the hook runs.
        void OnDisable() override { activeThen = GetGameObject()->ActiveInHierarchy() || IsActiveAndEnabled(); }
        // Starts as true, so the test also fails if OnDisable never runs.
        bool activeThen = true;
    };
    GameObject* go = GameObject::Create("w");
    auto* w = go->AddComponent<Watcher>();
    go->SetActive(false);
    EXPECT_FALSE(w->activeThen);
}

}  // namespace

namespace {

// Passes skip components without the hook; those with it keep creation order, however
// they came to have it (inherited, activated late, enabled again).
TEST_F(LifecycleTest, OnlyComponentsWithAHookGetItAndInCreationOrder) {
    struct Updater : engine::Component {
        explicit Updater(std::string tag) : tag(std::move(tag)) {}
        void Update() override { calls.push_back(tag + ".Update"); }
        std::string tag;
    };
    // Has Update only through its base and must still be found by the update pass.
    struct Inheriting : Updater {
        using Updater::Updater;
    };
    struct LateOnly : engine::Component {
        void LateUpdate() override { calls.push_back("late.LateUpdate"); }
    };
    struct Silent : engine::Component {};

    GameObject::Create("a")->AddComponent<Updater>("a");
    GameObject::Create("quiet")->AddComponent<Silent>();
    GameObject* sleeper = GameObject::Create("b");
    sleeper->SetActive(false);
    sleeper->AddComponent<Updater>("b");
    GameObject::Create("late")->AddComponent<LateOnly>();
    auto* c = GameObject::Create("c")->AddComponent<Inheriting>("c");
    // "late" was created before "c" but comes last, since the LateUpdate pass begins after the
    // Updates are done.
    const std::vector<std::string> withoutB{"a.Update", "c.Update", "late.LateUpdate"};
    const std::vector<std::string> all{"a.Update", "b.Update", "c.Update", "late.LateUpdate"};

    for (int frame = 0; frame < 3; ++frame) {
        calls.clear();
        Frames(1, 0.02f);
        EXPECT_EQ(calls, withoutB) << "frame " << frame;
    }
    // Added while asleep, b now joins between a and c, its place by creation and not at the end.
    // In the same frame c drops out, and it returns to its old place once enabled again.
    sleeper->SetActive(true);
    c->SetEnabled(false);
    calls.clear();
    Frames(1, 0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Update", "b.Update", "late.LateUpdate"}));
    c->SetEnabled(true);
    for (int frame = 0; frame < 2; ++frame) {
        calls.clear();
        Frames(1, 0.02f);
        EXPECT_EQ(calls, all) << "frame " << frame;
    }
    // One destroyed between frames leaves the others in order.
    engine::Object::Destroy(sleeper);
    // This frame completes the destruction; the list is emptied after it and the following frame
    // is the one examined.
    Frames(1, 0.02f);
    calls.clear();
    Frames(1, 0.02f);
    EXPECT_EQ(calls, withoutB);
}

}  // namespace

namespace {

// A component switched on or off by another's hook during a pass is visited in that pass
// when it comes later in creation order, and from the next frame when it comes earlier.
TEST_F(LifecycleTest, SwitchedDuringAPassFollowsCreationOrder) {
    struct Actor : engine::Component {
        explicit Actor(std::string tag) : tag(std::move(tag)) {}
        void Start() override {
            calls.push_back(tag + ".Start");
            // std::exchange empties the member before the call, so a callback fires once and later
            // frames don't repeat its switching.
            if (onStart) std::exchange(onStart, nullptr)();
        }
        void Update() override {
            calls.push_back(tag + ".Update");
            if (onUpdate) std::exchange(onUpdate, nullptr)();
        }
        std::string tag;
        std::function<void()> onStart, onUpdate;
    };
    std::vector<GameObject*> objects;
    std::vector<Actor*> actors;
    // The actor m holds the callbacks and sits in the middle: s1 and e come before it, l and s2
    // after it, so one callback can test both sides.
    for (const char* tag : {"s1", "e", "m", "l", "s2"}) {
        objects.push_back(GameObject::Create(tag));
        // The first and fifth, s1 and s2, are put to sleep before they get their component, so
        // neither has started when m's Start activates them.
        if (objects.size() == 1 || objects.size() == 5) objects.back()->SetActive(false);
        actors.push_back(objects.back()->AddComponent<Actor>(tag));
    }
    GameObject *s1 = objects[0], *e = objects[1], *l = objects[3], *s2 = objects[4];
    Actor* m = actors[2];
    m->onStart = [&] {
        s1->SetActive(true);
        s2->SetActive(true);
    };
    struct Case {
        const char* name;
        std::function<void()> before;
        std::vector<std::string> expected;
    };
    // Each case runs one frame from the state the previous one left, so their order matters.
    const std::vector<Case> cases = {
        // The frame's second start pass, just before the updates, takes the earlier one.
        {"activated in a Start: the later one starts in the same pass",
         {},
         {"e.Start", "m.Start", "l.Start", "s2.Start", "s1.Start", "s1.Update", "e.Update", "m.Update", "l.Update",
          "s2.Update"}},
        {"activated in an Update: the later one is updated in the same pass",
         [&] {
             // Both are off when the frame begins. At m's turn the place of e has passed, so it
             // waits for the next frame; that of l is still ahead, so it is updated.
             e->SetActive(false);
             l->SetActive(false);
             m->onUpdate = [&] {
                 e->SetActive(true);
                 l->SetActive(true);
             };
         },
         {"s1.Update", "m.Update", "l.Update", "s2.Update"}},
        {"the earlier one from the next frame", {}, {"s1.Update", "e.Update", "m.Update", "l.Update", "s2.Update"}},
        {"switched off ahead of its turn, or off and on again",
         [&] {
             m->onUpdate = [&] {
                 // actors[1] is e, already updated, so toggling it changes nothing in this pass.
                 // actors[3] is l, switched off before its turn and left out. actors[4] is s2, off
                 // and on again before its turn, so it is still updated.
                 actors[1]->SetEnabled(false);
                 actors[1]->SetEnabled(true);
                 actors[3]->SetEnabled(false);
                 actors[4]->SetEnabled(false);
                 actors[4]->SetEnabled(true);
             };
         },
         {"s1.Update", "e.Update", "m.Update", "s2.Update"}},
        {"enabled again between frames",
         [&] { actors[3]->SetEnabled(true); },
         {"s1.Update", "e.Update", "m.Update", "l.Update", "s2.Update"}},
    };
    for (const auto& c : cases) {
        // Two cases have no preparation, and calling an empty std::function throws
        // std::bad_function_call.
        if (c.before) c.before();
        calls.clear();
        Frames(1, 0.001f);
        EXPECT_EQ(calls, c.expected) << c.name;
    }
}

}  // namespace
