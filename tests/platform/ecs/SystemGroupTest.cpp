/*
 * Checks the life of a system group: systems and services are added, Init builds the systems with
 * their declared arguments and then initialises them, Run calls them, and Destroy ends them. The
 * test systems write a line to a shared journal at each step, so the order of calls can be
 * compared as a list of strings. Failures are covered as well: wrong call order, missing services,
 * and systems that throw in Init or Destroy.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ecs/IDestroySystem.h"
#include "platform/ecs/IInitSystem.h"
#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"
#include "platform/ecs/SystemGroup.h"
#include "platform/ecs/World.h"
#include "TestAspect.h"

namespace {

using ecs_test::TestAspect;

// Shared by the fixture and the systems. Tests clear it between phases so that each comparison
// covers one phase.
struct Journal {
    std::vector<std::string> lines;
};

// Scene services of different concrete types behind one marker base.
class IInjectable {
public:
    // Makes the class polymorphic, so the real type of a service can be found through a pointer to
    // this base.
    virtual ~IInjectable() = default;
};
class Configs final : public IInjectable {
public:
    int damage = 7;
};
class Wallet final : public IInjectable {
public:
    int coins = 0;
};

// Each N gives a separate type, so one group can hold two recorders whose lines differ, such as
// "S1 run" and "S2 run".
template <int N>
class Recorder : public ecs::IInitSystem, public ecs::IRunSystem, public ecs::IDestroySystem {
public:
    using Inject = ecs::Inject<Journal&>;
    // Notes its own construction, which shows when the group builds its systems.
    explicit Recorder(Journal& journal) : _journal(journal) { Note("built"); }
    void Init() override { Note("init"); }
    void Run() override { Note("run"); }
    void Destroy() override { Note("destroy"); }

private:
    void Note(const char* what) { _journal.lines.push_back("S" + std::to_string(N) + " " + what); }
    // Not owned: the journal must outlive the system. The fixture's shared pointer keeps it alive.
    Journal& _journal;
};

// Has no Init or Destroy, so the group must pass over it in those phases and still keep its place
// in Run.
class RunOnly final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<Journal&>;
    explicit RunOnly(Journal& journal) : _journal(journal) {}
    void Run() override { _journal.lines.push_back("RunOnly run"); }

private:
    Journal& _journal;
};

class InitAndDestroy final : public ecs::IInitSystem, public ecs::IDestroySystem {
public:
    using Inject = ecs::Inject<Journal&>;
    explicit InitAndDestroy(Journal& journal) : _journal(journal) {}
    void Init() override { _journal.lines.push_back("InitAndDestroy init"); }
    void Destroy() override { _journal.lines.push_back("InitAndDestroy destroy"); }

private:
    Journal& _journal;
};

// The group comes after the world, so it is built with a finished world and destroyed before it.
struct Fixture {
    std::shared_ptr<TestAspect> aspect = std::make_shared<TestAspect>();
    ecs::World world{aspect};
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    ecs::SystemGroup group{world, "Update Systems"};
};

TEST(SystemGroup, InitRunAndDestroyFollowTheAddedOrder) {
    Fixture f;
    f.group.AddService(f.journal);
    // The mix of interfaces matters: each phase must pick the systems that take part in it and
    // keep the added order among them.
    f.group.Add<Recorder<1>>().Add<RunOnly>().Add<InitAndDestroy>().Add<Recorder<2>>();
    EXPECT_TRUE(f.journal->lines.empty()) << "nothing is built before Init";
    f.group.Init();
    // The two systems between the recorders are built too, but their constructors write nothing.
    // Both "built" lines stand before "S1 init", so an Init can rely on the other systems
    // existing.
    EXPECT_EQ(f.journal->lines,
              (std::vector<std::string>{"S1 built", "S2 built", "S1 init", "InitAndDestroy init", "S2 init"}))
        << "every system is built (injected) before the first Init";
    f.journal->lines.clear();
    f.group.Run();
    f.group.Run();
    EXPECT_EQ(f.journal->lines,
              (std::vector<std::string>{"S1 run", "RunOnly run", "S2 run", "S1 run", "RunOnly run", "S2 run"}));
    f.journal->lines.clear();
    f.group.Destroy();
    EXPECT_EQ(f.journal->lines, (std::vector<std::string>{"S1 destroy", "InitAndDestroy destroy", "S2 destroy"}));
    EXPECT_TRUE(f.group.IsDestroyed());
    f.group.Destroy();  // twice: nothing more happens
    EXPECT_EQ(f.journal->lines.size(), 3u);
}

// Takes every kind of argument; its Init checks that all of them arrived.
class TakesEverything final : public ecs::IInitSystem, public ecs::IRunSystem {
public:
    using Inject =
        ecs::Inject<TestAspect&, ecs::World&, ecs::SystemGroup&, Configs&, const Wallet&, std::shared_ptr<Journal>>;
    // The parameters follow the order of the Inject list, which covers references, a const
    // reference and a shared pointer. The iterator is made here, before any player exists.
    TakesEverything(TestAspect& aspect, ecs::World& world, ecs::SystemGroup& group, Configs& configs,
                    const Wallet& wallet, std::shared_ptr<Journal> journal)
        : _aspect(aspect), _world(world), _group(group), _configs(configs), _wallet(wallet),
          _journal(std::move(journal)), _players(world) {}

    void Init() override {
        // An init system creates what later systems read.
        for (int i = 0; i < _configs.damage; ++i) _aspect.Players.NewEntity();
        _journal->lines.push_back(_group.Name() + " init, coins " + std::to_string(_wallet.coins));
    }
    void Run() override {
        // Both numbers are 7: the iterator made in the constructor has followed the entities
        // created in Init, and the world holds nothing else.
        _journal->lines.push_back("players " + std::to_string(_players.Count()) + ", alive " +
                                  std::to_string(_world.AliveCount()));
    }

private:
    TestAspect& _aspect;
    ecs::World& _world;
    ecs::SystemGroup& _group;
    Configs& _configs;
    const Wallet& _wallet;
    std::shared_ptr<Journal> _journal;
    ecs::It<ecs::Inc<ecs_test::PlayerTag>> _players;
};

TEST(SystemGroup, SystemsReceiveTheAspectWorldGroupAndTheServicesTheyDeclare) {
    Fixture f;
    auto wallet = std::make_shared<Wallet>();
    wallet->coins = 3;
    // The vector keeps pointers to the base, so the static type no longer says which service each
    // one is.
    const std::vector<std::shared_ptr<IInjectable>> injectables = {std::make_shared<Configs>(), wallet};
    f.group.Add<TakesEverything>();
    // Services may arrive after the systems are added: injection happens at Init.
    f.group.AddService(f.journal);
    for (const auto& service : injectables) f.group.AddServiceAsDynamicType(service);
    // Found under the concrete type although it was added through a base pointer, and it is the
    // same object, not a copy.
    EXPECT_EQ(f.group.GetService<Wallet>(), wallet);
    EXPECT_EQ(f.group.GetService<IInjectable>(), nullptr) << "added under their own types only";
    f.group.Init();
    f.group.Run();
    EXPECT_EQ(f.journal->lines, (std::vector<std::string>{"Update Systems init, coins 3", "players 7, alive 7"}));
}

class NeedsWallet final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<Wallet&>;
    explicit NeedsWallet(Wallet&) {}
    void Run() override {}
};

class NeedsOtherAspect final : public ecs::IRunSystem {
public:
    // A different type from the aspect the fixture's world was made with, so it cannot be
    // supplied.
    struct OtherAspect : ecs::Aspect {};
    using Inject = ecs::Inject<OtherAspect&>;
    explicit NeedsOtherAspect(OtherAspect&) {}
    void Run() override {}
};

TEST(SystemGroup, MisuseIsReportedClearly) {
    struct Case {
        const char* name;
        std::function<void(ecs::SystemGroup&)> act;
        // Each of these parts must occur in the error text.
        std::vector<std::string> textHas;
    };
    const Case cases[] = {
        {"missing service",
         [](auto& g) { g.template Add<NeedsWallet>().Init(); },
         {"NeedsWallet", "Wallet", "Update Systems"}},
        {"missing aspect",
         [](auto& g) { g.template Add<NeedsOtherAspect>().Init(); },
         {"NeedsOtherAspect", "OtherAspect"}},
        {"service twice",
         [](auto& g) {
             g.AddService(std::make_shared<Wallet>());
             // A second object of the same type is refused, because services are looked up by
             // type.
             g.AddService(std::make_shared<Wallet>());
         },
         {"Wallet", "already"}},
        {"null service", [](auto& g) { g.AddService(std::shared_ptr<Wallet>()); }, {"Wallet"}},
        {"add after init",
         [](auto& g) {
             g.Init();
             // The word `template` is needed because `g` has a deduced type inside a generic
             // lambda, and without it the `<` would be read as less-than.
             g.template Add<RunOnly>();
         },
         {"before its Init"}},
        {"init twice",
         [](auto& g) {
             g.Init();
             g.Init();
         },
         {"twice"}},
        {"run before init", [](auto& g) { g.Run(); }, {"before its Init"}},
        {"run after destroy",
         [](auto& g) {
             g.Init();
             g.Destroy();
             g.Run();
         },
         {"destroyed"}},
    };
    for (const Case& c : cases) {
        // The fixture adds no services, so the missing-service case fails without further setup.
        Fixture f;
        try {
            c.act(f.group);
            ADD_FAILURE() << c.name << ": expected an error";
        } catch (const std::exception& error) {
            for (const std::string& part : c.textHas)
                EXPECT_NE(std::string(error.what()).find(part), std::string::npos) << c.name << ": " << error.what();
        }
    }
}

// Writes nothing when built or when Init throws, so its one possible line comes from Destroy.
class FailsInInit final : public ecs::IInitSystem, public ecs::IDestroySystem {
public:
    using Inject = ecs::Inject<Journal&>;
    explicit FailsInInit(Journal& journal) : _journal(journal) {}
    void Init() override { throw std::runtime_error("planet data missing"); }
    void Destroy() override { _journal.lines.push_back("FailsInInit destroy"); }

private:
    Journal& _journal;
};

TEST(SystemGroup, AFailedInitLeavesTheGroupStoppedButDestroyable) {
    Fixture f;
    f.group.AddService(f.journal);
    f.group.Add<Recorder<1>>().Add<FailsInInit>().Add<Recorder<2>>();
    EXPECT_THROW(f.group.Init(), std::runtime_error);
    EXPECT_FALSE(f.group.IsInitialized());
    // All systems are built first, then S1 is initialised and the second system throws, so "S2
    // init" is missing.
    EXPECT_EQ(f.journal->lines, (std::vector<std::string>{"S1 built", "S2 built", "S1 init"}))
        << "the systems after the failing one are not initialised";
    EXPECT_THROW(f.group.Run(), std::logic_error);
    f.journal->lines.clear();
    // Destroy also reaches the system whose Init threw and S2, whose Init never ran. A system's
    // Destroy must therefore not count on a finished Init.
    f.group.Destroy();
    EXPECT_EQ(f.journal->lines, (std::vector<std::string>{"S1 destroy", "FailsInInit destroy", "S2 destroy"}));
}

// Needs no injection, so it can be handed to the group as a finished object.
class FailsInDestroy final : public ecs::IDestroySystem {
public:
    void Destroy() override { throw std::runtime_error("view already gone"); }
};

TEST(SystemGroup, ReadyMadeSystemsAndAFailingDestroy) {
    Fixture f;
    f.group.AddService(f.journal);
    // Added first on purpose for the check below: S1 comes after it, so its line appears only if
    // the group goes on past the exception.
    f.group.Add(std::make_shared<FailsInDestroy>());
    f.group.Add<Recorder<1>>();
    f.group.Init();
    f.journal->lines.clear();
    // The error still reaches the caller, but after the remaining systems have been destroyed. The
    // group then counts as destroyed and holds no systems.
    EXPECT_THROW(f.group.Destroy(), std::runtime_error);
    EXPECT_EQ(f.journal->lines, (std::vector<std::string>{"S1 destroy"})) << "later systems are still destroyed";
    EXPECT_TRUE(f.group.IsDestroyed());
    EXPECT_EQ(f.group.SystemCount(), 0u);
    EXPECT_THROW(f.group.Add(nullptr), std::invalid_argument);
}

}  // namespace
