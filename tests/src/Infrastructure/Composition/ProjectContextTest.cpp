/*
 * Checks the project context alone, with the test itself calling the frame methods where an engine
 * would. A context is given an application installer and scene definitions, Compose() validates
 * and starts the application, and scenes are then loaded, ticked and unloaded by name. Probes
 * write their construction and each lifecycle call to a shared journal, whose exact order is what
 * the tests compare. Besides the normal order the tests cover bindings that cannot be resolved,
 * scenes that throw at start or in a tick, and a scene that unloads itself during a tick.
 */
#include "Infrastructure/Composition/ProjectContext.h"
#include "platform/di/Container.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IFixedTickable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ILateDisposable.h"
#include "platform/di/ILateTickable.h"
#include "platform/di/ITickable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"

// Named, so error texts carry readable type names.
namespace composition_test {

using Journal = std::vector<std::string>;

// An interface without lifecycle calls. Binding a probe to it shows whether the context looks at
// the bound contract or at the class behind it.
class IProbe {
public:
    virtual ~IProbe() = default;
};

// Writes every call it receives as "<id>:<call>". N tells the bindings apart.
template <int N>
class Probe : public IProbe,
              public di::IInitializable,
              public di::ITickable,
              public di::ILateTickable,
              public di::IFixedTickable,
              public di::IDisposable,
              public di::ILateDisposable {
public:
    using Interfaces = di::Interfaces<IProbe>;
    using Inject = di::Args<Journal&>;
    // Writing from the constructor makes the moment of creation visible, which tells a binding
    // that was never built from one that was built but receives no calls.
    explicit Probe(Journal& journal) : _journal(journal) { Write("ctor"); }
    void Initialize() override { Write("Initialize"); }
    void Tick() override { Write("Tick"); }
    void LateTick() override { Write("LateTick"); }
    void FixedTick() override { Write("FixedTick"); }
    void Dispose() override { Write("Dispose"); }
    void LateDispose() override { Write("LateDispose"); }

private:
    // For example, Probe<2> writes "2:Tick" when ticked.
    void Write(const char* call) { _journal.push_back(std::to_string(N) + ":" + call); }
    Journal& _journal;
};

struct Wallet {};
// Depends on Wallet, which no test binds. Resolving a Shop must therefore fail, and the error can
// name both the missing type and the one that asked for it.
struct Shop {
    using Inject = di::Args<Wallet&>;
    explicit Shop(Wallet&) {}
};

class ThrowingStart : public di::IInitializable {
public:
    void Initialize() override { throw std::runtime_error("No ui camera found."); }
};

class ThrowingTick : public di::ITickable {
public:
    void Tick() override { throw std::runtime_error("tick broke"); }
};

}  // namespace composition_test

namespace {

using namespace composition_test;
using Infrastructure::Composition::ProjectContext;
using Infrastructure::Composition::SceneDefinition;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The returned function shares ownership of the journal, and the container is given the same
// object that the test reads.
std::function<void(di::Container&)> BindJournal(std::shared_ptr<Journal> journal) {
    return [journal](di::Container& c) { c.Bind<Journal>().FromInstance(journal); };
}

// Keeps the lines that begin with "E ", such as "E engine: Tick of scene ...". Searching backwards
// from position 0 can match only at the start, so the same letters later in a line do not count.
std::vector<std::string> Errors(const std::vector<std::string>& lines) {
    std::vector<std::string> errors;
    for (const auto& line : lines) {
        if (line.rfind("E ", 0) == 0) errors.push_back(line);
    }
    return errors;
}

// One frame in the order the context expects: fixed step, tick, late tick. The journals compared
// below depend on this order.
void RunFrame(ProjectContext& project) {
    project.FixedTick();
    project.Tick();
    project.LateTick();
}

struct KindCase {
    const char* kind;
    std::function<void(di::Container&)> bind;
    Journal expected;  // after load, one frame and unload
};

// Lifecycle calls follow the contract a binding names, not the interfaces its class happens to
// have. Probe<1> implements the whole set in each case, yet what it receives differs with the
// binding.
TEST(ProjectContext, LifecycleCallsPerBindingKindAsComposed) {
    const Journal all = {"1:ctor", "1:Initialize", "1:FixedTick", "1:Tick", "1:LateTick", "1:Dispose", "1:LateDispose"};
    // Bound as itself, the probe is built at start only with NonLazy() and then gets no calls.
    // Bound to ITickable alone it is built without NonLazy(), since the frame needs it, and
    // receives Tick but neither Initialize nor Dispose. Binding by interfaces gives the full list.
    const std::vector<KindCase> cases = {
        {"itself, lazy", [](di::Container& c) { c.Bind<Probe<1>>(); }, {}},
        {"itself, at start", [](di::Container& c) { c.Bind<Probe<1>>().NonLazy(); }, {"1:ctor"}},
        {"interfaces", [](di::Container& c) { c.BindInterfacesTo<Probe<1>>(); }, all},
        {"interfaces and itself, at start", [](di::Container& c) { c.BindInterfacesAndSelfTo<Probe<1>>().NonLazy(); },
         all},
        {"interface to class", [](di::Container& c) { c.Bind<IProbe>().To<Probe<1>>().NonLazy(); }, {"1:ctor"}},
        {"tickable to class", [](di::Container& c) { c.Bind<di::ITickable>().To<Probe<1>>(); }, {"1:ctor", "1:Tick"}},
    };
    for (const auto& kind : cases) {
        SCOPED_TRACE(kind.kind);
        // A new journal and project for each case, so that no entry of one binding kind shows up
        // in the next.
        auto journal = std::make_shared<Journal>();
        ProjectContext project(BindJournal(journal), {{"Game", 2, kind.bind}});
        project.Compose();
        ASSERT_TRUE(project.LoadScene("Game"));
        RunFrame(project);
        project.UnloadScene("Game");
        EXPECT_EQ(*journal, kind.expected);
        EXPECT_EQ(project.SceneContainer("Game"), nullptr);
    }
}

TEST(ProjectContext, ApplicationFirstThenScenesInLoadOrderDisposedWithTheirScene) {
    auto journal = std::make_shared<Journal>();
    auto app = [journal](di::Container& c) {
        c.Bind<Journal>().FromInstance(journal);
        c.BindInterfacesTo<Probe<0>>();
    };
    // "Lobby" is defined first but loaded second below, so the tick order can tell load order from
    // definition order.
    ProjectContext project(app, {{"Lobby", 1, [](di::Container& c) { c.BindInterfacesTo<Probe<1>>(); }},
                                 {"Game", 2, [](di::Container& c) { c.BindInterfacesTo<Probe<2>>(); }}});
    project.Compose();
    EXPECT_THAT(*journal, ElementsAre("0:ctor", "0:Initialize")) << "the application starts before any scene";
    journal->clear();
    project.LoadScene("Game");
    project.LoadScene("Lobby");
    journal->clear();
    project.Tick();
    // The application leads, then "Game" as the first scene loaded, then "Lobby".
    EXPECT_THAT(*journal, ElementsAre("0:Tick", "2:Tick", "1:Tick"));
    journal->clear();
    project.UnloadScene("Game");
    EXPECT_THAT(*journal, ElementsAre("2:Dispose", "2:LateDispose"));
    journal->clear();
    project.Dispose();
    // "Game" is already gone. The remaining scene ends before the application, so scene objects
    // can still use shared services while they are disposed.
    EXPECT_THAT(*journal, ElementsAre("1:Dispose", "1:LateDispose", "0:Dispose", "0:LateDispose"));
}

TEST(ProjectContext, ReloadingASceneReplacesItsContainer) {
    auto journal = std::make_shared<Journal>();
    ProjectContext project(BindJournal(journal),
                           {{"Game", 2, [](di::Container& c) { c.BindInterfacesTo<Probe<2>>(); }}});
    project.Compose();
    project.LoadScene("Game");
    journal->clear();
    project.LoadScene("Game");
    // The old container is fully disposed before the new probe is constructed, so two containers
    // of one scene do not overlap.
    EXPECT_THAT(*journal, ElementsAre("2:Dispose", "2:LateDispose", "2:ctor", "2:Initialize"));
    EXPECT_NE(project.SceneContainer("Game"), nullptr);
    // An unknown name is an error of the caller and throws, unlike a scene that fails to start,
    // for which LoadScene() returns false.
    EXPECT_THROW(project.LoadScene("Nowhere"), std::invalid_argument);
}

// The whole error text is compared, including the scene prefix that the second case carries and
// the application case does not.
struct BrokenCase {
    const char* name;
    std::function<void(di::Container&)> app;
    std::vector<SceneDefinition> scenes;
    std::string error;
};

// Compose() checks bindings before it builds anything, lazy ones and those of scenes not yet
// loaded included. A missing dependency thus shows at start rather than when a scene is first
// opened.
TEST(ProjectContext, AnUnresolvableBindingFailsAtCompositionNamingTheType) {
    auto journal = std::make_shared<Journal>();
    auto appWithProbe = [journal](di::Container& c) {
        c.Bind<Journal>().FromInstance(journal);
        c.BindInterfacesTo<Probe<0>>();
    };
    const std::vector<BrokenCase> cases = {
        {"application",
         [journal](di::Container& c) {
             c.Bind<Journal>().FromInstance(journal);
             c.BindInterfacesTo<Probe<0>>();
             c.Bind<Shop>();
         },
         {},
         "di: no binding for 'composition_test::Wallet' (required by 'composition_test::Shop')"},
        {"a lazy binding of a scene not loaded yet",
         appWithProbe,
         {{"Loading", 0, {}}, {"Lobby", 1, [](di::Container& c) { c.Bind<Shop>(); }}},
         "scene \"Lobby\": di: no binding for 'composition_test::Wallet' (required by 'composition_test::Shop')"},
    };
    for (const auto& broken : cases) {
        SCOPED_TRACE(broken.name);
        journal->clear();
        ProjectContext project(broken.app, broken.scenes);
        try {
            project.Compose();
            // Reached only when Compose() returns without throwing, which would otherwise let the
            // case pass unnoticed.
            ADD_FAILURE() << "composed";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), broken.error);
        }
        // Probe<0> could have been resolved, so its missing "0:ctor" shows that the check comes
        // before the first construction.
        EXPECT_FALSE(project.Application().IsStarted());
        EXPECT_TRUE(journal->empty()) << "nothing was built before the failure";
    }
}

TEST(ProjectContext, ASceneWhoseStartThrowsIsLoggedByNameAndTheOthersGoOn) {
    Tests::LogCapture log("engine");
    auto journal = std::make_shared<Journal>();
    ProjectContext project(BindJournal(journal),
                           {{"Lobby", 1, [](di::Container& c) { c.BindInterfacesTo<Probe<1>>(); }},
                            {"Game", 2, [](di::Container& c) {
                                 c.BindInterfacesTo<Probe<2>>();
                                 // Bound after the probe, so the probe is already initialised when
                                 // this one throws. That gives the context something to dispose.
                                 c.BindInterfacesTo<ThrowingStart>();
                             }}});
    project.Compose();
    ASSERT_TRUE(project.LoadScene("Lobby"));
    EXPECT_FALSE(project.LoadScene("Game"));
    EXPECT_THAT(Errors(log.LevelledLines()),
                ElementsAre("E engine: Scene \"Game\" failed to start: No ui camera found."));
    EXPECT_EQ(project.SceneContainer("Game"), nullptr);
    // The journal also holds the lobby's start and "2:ctor", hence a superset check.
    EXPECT_THAT(*journal, ::testing::IsSupersetOf({"2:Initialize", "2:Dispose", "2:LateDispose"}))
        << "what the failed start built is disposed";
    journal->clear();
    // A frame after the failure reaches the lobby alone; nothing of the failed scene stays in the
    // tick pass.
    RunFrame(project);
    EXPECT_THAT(*journal, ElementsAre("1:FixedTick", "1:Tick", "1:LateTick"));
}

TEST(ProjectContext, AThrowingTickIsLoggedAndTheNextSceneStillTicks) {
    Tests::LogCapture log("engine");
    auto journal = std::make_shared<Journal>();
    ProjectContext project(BindJournal(journal),
                           {{"Loading", 0, [](di::Container& c) { c.BindInterfacesTo<ThrowingTick>(); }},
                            {"Game", 2, [](di::Container& c) { c.BindInterfacesTo<Probe<2>>(); }}});
    project.Compose();
    // Loaded first, so its throwing tick comes before that of "Game" in the pass and would cut it
    // off if the error were let through.
    project.LoadScene("Loading");
    project.LoadScene("Game");
    journal->clear();
    project.Tick();
    project.Tick();
    EXPECT_THAT(*journal, ElementsAre("2:Tick", "2:Tick"));
    const std::string error = "E engine: Tick of scene \"Loading\" failed: tick broke";
    // Two passes give two equal errors: a scene whose tick throws stays loaded and is ticked
    // again.
    EXPECT_THAT(Errors(log.LevelledLines()), ElementsAre(error, error)) << "every frame again";
}

// Unloads its own scene from inside its tick, as a synchronous scene change would.
class SelfUnloading : public di::ITickable, public di::IDisposable {
public:
    using Inject = di::Args<ProjectContext&, Journal&>;
    SelfUnloading(ProjectContext& project, Journal& journal) : _project(project), _journal(journal) {}
    // The object uses its own member after asking for the unload, so its container must not be
    // destroyed within that call. An early disposal would put "disposed" before "still here" in
    // the journal.
    void Tick() override {
        _project.UnloadScene("Game");
        _journal.push_back("still here");
    }
    void Dispose() override { _journal.push_back("disposed"); }

private:
    ProjectContext& _project;
    Journal& _journal;
};

TEST(ProjectContext, ASceneUnloadedDuringATickIsDisposedWhenThePassEnds) {
    auto journal = std::make_shared<Journal>();
    // The project cannot be named before it exists, so the factory captures this pointer by
    // reference and reads it when the binding is resolved.
    ProjectContext* self = nullptr;
    auto app = [journal, &self](di::Container& c) {
        c.Bind<Journal>().FromInstance(journal);
        // The empty deleter keeps the shared pointer from deleting the project, which lives on the
        // test's stack.
        c.Bind<ProjectContext>().FromFactory([&self] { return std::shared_ptr<ProjectContext>(self, [](auto*) {}); });
    };
    ProjectContext project(app, {{"Game", 2, [](di::Container& c) { c.BindInterfacesTo<SelfUnloading>(); }}});
    // Has to be set before the scene loads, as building SelfUnloading resolves the project through
    // the factory.
    self = &project;
    project.Compose();
    project.LoadScene("Game");
    project.Tick();
    // The unload is requested inside Tick(), the tick runs to its end, and the disposal follows
    // before project.Tick() returns.
    EXPECT_THAT(*journal, ElementsAre("still here", "disposed"));
    EXPECT_EQ(project.SceneContainer("Game"), nullptr);
    journal->clear();
    // A second pass shows that the scene has left the list for good: it is neither ticked nor
    // disposed again.
    project.Tick();
    EXPECT_TRUE(journal->empty());
}

}  // namespace
