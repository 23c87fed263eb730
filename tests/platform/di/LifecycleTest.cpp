/*
 * Pins down when a container creates its objects, which lifecycle calls they get and in what
 * order. Small classes write each event to a shared journal, and the tests compare that journal
 * with an exact list. Disposal happens when the container is destroyed, so several tests put it in
 * an inner block and read the journal afterwards. Later tests cover parent and child containers
 * and objects created in the middle of a frame.
 */
#include "platform/di/Container.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IFixedTickable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ILateDisposable.h"
#include "platform/di/ILateTickable.h"
#include "platform/di/ITickable.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

class IService {
public:
    virtual ~IService() = default;
    virtual int Id() const = 0;
};

// Implements every lifecycle interface and writes each call it receives.
class Probe : public IService,
              public di::IInitializable,
              public di::ITickable,
              public di::ILateTickable,
              public di::IFixedTickable,
              public di::IDisposable,
              public di::ILateDisposable {
public:
    using Interfaces = di::Interfaces<IService>;
    using Inject = di::Args<Journal&>;
    explicit Probe(Journal& journal) : _journal(journal) { _journal.push_back("ctor"); }
    // A fixed value lets the test confirm that a call through either the class or IService reaches
    // a real Probe.
    int Id() const override { return 7; }
    void Initialize() override { _journal.push_back("Initialize"); }
    void Tick() override { _journal.push_back("Tick"); }
    void LateTick() override { _journal.push_back("LateTick"); }
    void FixedTick() override { _journal.push_back("FixedTick"); }
    void Dispose() override { _journal.push_back("Dispose"); }
    void LateDispose() override { _journal.push_back("LateDispose"); }

private:
    Journal& _journal;
};

struct KindCase {
    const char* name;
    std::function<void(di::Container&)> bind;
    // The complete journal in order, constructor entry included, so an extra or repeated call
    // fails the case just as a missing one does.
    Journal expected;
};

TEST(Lifecycle, CallsReachOnlyObjectsBoundUnderTheMatchingInterface) {
    // The order follows the test body: Start, Tick, LateTick, FixedTick, then the container's
    // destruction. LateTick stands before FixedTick because the test calls them that way round.
    const Journal all = {"ctor", "Initialize", "Tick", "LateTick", "FixedTick", "Dispose", "LateDispose"};
    const std::vector<KindCase> cases = {
        {"itself", [](di::Container& c) { c.Bind<Probe>(); }, {"ctor"}},
        {"interfaces", [](di::Container& c) { c.BindInterfacesTo<Probe>(); }, all},
        {"interfaces and itself", [](di::Container& c) { c.BindInterfacesAndSelfTo<Probe>(); }, all},
        {"IService to class", [](di::Container& c) { c.Bind<IService>().To<Probe>(); }, {"ctor"}},
        {"ITickable to class", [](di::Container& c) { c.Bind<di::ITickable>().To<Probe>(); }, {"ctor", "Tick"}},
        {"IDisposable and ILateTickable to class",
         [](di::Container& c) { c.Bind<di::IDisposable, di::ILateTickable>().To<Probe>(); },
         {"ctor", "LateTick", "Dispose"}},
        {"interfaces of an instance",
         [](di::Container& c) {
             // Probe takes a plain reference, so the factory dereferences the resolved pointer.
             // The journal stays alive because the test holds its own pointer to it.
             c.BindInterfacesTo<Probe>().FromFactory(
                 [](di::Container& k) { return std::make_shared<Probe>(*k.Resolve<Journal>()); });
         },
         all},
    };
    for (const auto& kind : cases) {
        SCOPED_TRACE(kind.name);
        // Owned outside the inner block, because Dispose and LateDispose write to it while the
        // container is being destroyed.
        auto journal = std::make_shared<Journal>();
        {
            di::Container c;
            c.Bind<Journal>().FromInstance(journal);
            kind.bind(c);
            c.Start();
            // Makes lazily bound objects exist, so a missing call is not a missing object.
            for (auto& any : c.ResolveAll<Probe>()) EXPECT_EQ(any->Id(), 7);
            for (auto& any : c.ResolveAll<IService>()) EXPECT_EQ(any->Id(), 7);
            // Resolve<Probe> is reserved for the kind bound as Probe alone. With "ITickable to
            // class" the first lookup is already non-null, so the call is skipped; there Probe has
            // no binding under its own class. With "itself" all three lookups give null, and
            // Resolve returns the existing object, so "ctor" still appears once.
            if (c.TryResolve<di::ITickable>() == nullptr && c.TryResolve<di::IDisposable>() == nullptr &&
                c.TryResolve<IService>() == nullptr)
                c.Resolve<Probe>();
            c.Tick();
            c.LateTick();
            c.FixedTick();
        }
        EXPECT_EQ(*journal, kind.expected);
    }
}

class Named : public di::IInitializable, public di::IDisposable, public di::ILateDisposable {
public:
    using Interfaces = di::Interfaces<>;
    // The entry is written during construction, which makes creation order visible apart from the
    // order of Initialize.
    Named(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {
        _journal.push_back("new " + _name);
    }
    void Initialize() override { _journal.push_back("init " + _name); }
    void Dispose() override { _journal.push_back("dispose " + _name); }
    void LateDispose() override { _journal.push_back("late " + _name); }

protected:
    Journal& _journal;
    std::string _name;
};

struct C : Named {
    using Inject = di::Args<Journal&>;
    explicit C(Journal& j) : Named(j, "C") {}
};
struct B : Named {
    using Inject = di::Args<Journal&>;
    explicit B(Journal& j) : Named(j, "B") {}
};
// Asking for a shared B forces B to exist before A, whatever the order of their bindings. The
// stored pointer also keeps B alive for as long as A.
struct A : Named {
    using Inject = di::Args<Journal&, std::shared_ptr<B>>;
    A(Journal& j, std::shared_ptr<B> b) : Named(j, "A"), _b(std::move(b)) {}
    std::shared_ptr<B> _b;
};

TEST(Lifecycle, InitialiseInBindingOrderDisposeInReverseCreationOrder) {
    auto journal = std::make_shared<Journal>();
    {
        di::Container c;
        c.Bind<Journal>().FromInstance(journal);
        c.BindInterfacesTo<C>();
        c.BindInterfacesAndSelfTo<A>();  // builds B first: it is its dependency
        c.BindInterfacesAndSelfTo<B>();
        c.Start();
        journal->push_back("started");
    }
    // Start walks the bindings C, A, B, but A pulls in B first, so creation runs C, B, A while
    // Initialize still follows C, A, B. Both disposal passes reverse creation and run A, B, C, and
    // every Dispose comes before the first LateDispose.
    EXPECT_EQ(*journal, (Journal{"new C", "new B", "new A", "init C", "init A", "init B", "started", "dispose A",
                                 "dispose B", "dispose C", "late A", "late B", "late C"}));
}

TEST(Lifecycle, InitialiseOnceAndStartTwiceThrows) {
    auto journal = std::make_shared<Journal>();
    di::Container c;
    c.Bind<Journal>().FromInstance(journal);
    c.BindInterfacesTo<C>();
    c.Start();
    EXPECT_THROW(c.Start(), std::runtime_error);
    // A count of one shows that the refused second Start did not initialise the object again
    // before throwing.
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "init C"), 1);
}

struct Counted {
    // Static, so it carries over between containers and has to be set back to zero before each
    // case.
    static inline int made = 0;
    Counted() { ++made; }
};

TEST(Lifecycle, AtStartVersusLazy) {
    struct Case {
        const char* name;
        std::function<void(di::Container&)> bind;
        int madeAfterStart;
    };
    const std::vector<Case> cases = {
        {"lazy", [](di::Container& c) { c.Bind<Counted>(); }, 0},
        {"at start", [](di::Container& c) { c.Bind<Counted>().AsSingle().NonLazy(); }, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Counted::made = 0;
        di::Container c;
        k.bind(c);
        c.Start();
        EXPECT_EQ(Counted::made, k.madeAfterStart);
        auto first = c.Resolve<Counted>();
        EXPECT_EQ(first, c.Resolve<Counted>()) << "single: one shared instance";
        // One holds for both cases by different routes: the lazy binding goes from 0 to 1 at the
        // first Resolve, while the other was at 1 after Start and Resolve adds nothing.
        EXPECT_EQ(Counted::made, 1);
    }
}

class Failing : public di::IDisposable {
public:
    void Dispose() override { throw std::runtime_error("boom"); }
};

TEST(Lifecycle, AFailingDisposeDoesNotStopTheOthers) {
    auto journal = std::make_shared<Journal>();
    {
        di::Container c;
        c.Bind<Journal>().FromInstance(journal);
        c.BindInterfacesTo<C>();
        // Bound after C, so it is created later and disposed earlier. The exception is therefore
        // thrown before C has its turn; with the bindings swapped, C would be done already and the
        // test would prove nothing.
        c.BindInterfacesTo<Failing>();
        c.Start();
    }
    // The last entry comes from the LateDispose pass, so that pass still ran after the exception
    // from the Dispose pass.
    EXPECT_EQ(journal->back(), "late C");
    EXPECT_NE(std::find(journal->begin(), journal->end(), "dispose C"), journal->end());
}

}  // namespace

namespace {

// Has no Inject list, so the tests supply its journal and name through factories.
struct Ticker : di::IInitializable, di::ITickable {
    using Interfaces = di::Interfaces<>;
    Ticker(Journal& j, std::string n) : journal(j), name(std::move(n)) {}
    void Initialize() override { journal.push_back("init " + name); }
    void Tick() override { journal.push_back("tick " + name); }
    Journal& journal;
    std::string name;
};

TEST(Lifecycle, EachContainerCallsOnlyItsOwnObjects) {
    // Declared ahead of both containers so that it is destroyed after them; their objects hold
    // references to it.
    Journal journal;
    di::Container app;
    app.BindInterfacesTo<Ticker>().FromFactory([&] { return std::make_shared<Ticker>(journal, "app"); });
    app.Start();
    di::Container scene(&app);
    scene.BindInterfacesTo<Ticker>().FromFactory([&] { return std::make_shared<Ticker>(journal, "scene 1"); });
    // A second binding of the same class adds to the first instead of replacing it, and both
    // objects are initialised and ticked.
    scene.BindInterfacesTo<Ticker>().FromFactory([&] { return std::make_shared<Ticker>(journal, "scene 2"); });
    scene.Start();
    app.Tick();
    scene.Tick();
    // Each object appears once per phase: starting or ticking scene does not repeat the calls for
    // its parent's object.
    EXPECT_EQ(journal,
              (Journal{"init app", "init scene 1", "init scene 2", "tick app", "tick scene 1", "tick scene 2"}));
}

// A frame reaches the objects in binding order, also one made during that frame's calls,
// whose binding comes later; one bound earlier but made meanwhile waits for the next frame.
struct Spawner : di::ITickable {
    using Interfaces = di::Interfaces<>;
    Spawner(Journal& j, di::Container& c) : journal(j), container(c) {}
    void Tick() override {
        journal.push_back("tick spawner");
        if (made) return;
        made = true;
        // Creates the Ticker while the container is in the middle of its own Tick pass, which is
        // the situation under test.
        container.Resolve<Ticker>();
    }
    Journal& journal;
    di::Container& container;
    bool made = false;
};

TEST(Lifecycle, ObjectsMadeDuringAFrameAreReachedInBindingOrder) {
    for (const bool tickerFirst : {false, true}) {
        SCOPED_TRACE(tickerFirst ? "ticker bound before the spawner" : "ticker bound after the spawner");
        Journal journal;
        di::Container c;
        // Started while still empty, so nothing bound below is created by Start and the Ticker
        // waits until the spawner resolves it.
        c.Start();
        const auto bindTicker = [&] {
            c.BindInterfacesAndSelfTo<Ticker>().FromFactory([&] { return std::make_shared<Ticker>(journal, "late"); });
        };
        if (tickerFirst) bindTicker();
        auto spawner = std::make_shared<Spawner>(journal, c);
        c.BindInterfacesAndSelfTo<Spawner>().FromInstance(spawner);
        c.Resolve<Spawner>();
        if (!tickerFirst) bindTicker();
        c.Tick();
        c.Tick();
        // With the ticker bound first, frame one has passed its place when it is made, so it gets
        // one tick, in frame two ahead of the spawner. Bound second, it is reached in both frames.
        // Neither list holds "init late": an object made after Start is ticked here without
        // Initialize being called.
        const Journal expected = tickerFirst ? Journal{"tick spawner", "tick late", "tick spawner"}
                                             : Journal{"tick spawner", "tick late", "tick spawner", "tick late"};
        EXPECT_EQ(journal, expected);
    }
}

}  // namespace
