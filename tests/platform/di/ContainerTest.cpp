/*
 * Exercises the container from binding to disposal: injection by reference, shared pointer and
 * list, parent and child containers, error messages, installers and injection into objects built
 * elsewhere. Test classes declare what they need in Inject or ConstructArgs, and the tests resolve
 * them and compare addresses, counts or text. Bindings keep one instance unless stated otherwise,
 * so many checks ask twice and expect the same object. The error tests also resolve again after a
 * failure, to show that it left nothing behind.
 */
#include "platform/di/Container.h"
#include "platform/di/IDisposable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using ::testing::HasSubstr;

class IA {
public:
    virtual ~IA() = default;
    virtual std::string A() const = 0;
};
class IB {
public:
    virtual ~IB() = default;
    virtual std::string B() const = 0;
};

// Two bases, so the IB subobject sits at another address than the object.
class Both : public IA, public IB {
public:
    using Interfaces = di::Interfaces<IA, IB>;
    std::string A() const override { return "a"; }
    std::string B() const override { return "b"; }
};

struct Config {
    int value = 0;
};

// Takes one Config by two kinds of reference. The references do not own it, so the Config has to
// outlive the Service.
struct Service {
    using Inject = di::Args<Config&, std::shared_ptr<IA>, di::All<IB>, const Config&>;
    Service(Config& c, std::shared_ptr<IA> a, std::vector<std::shared_ptr<IB>> bs, const Config& same)
        : config(c), a(std::move(a)), bs(std::move(bs)), same(same) {}
    Config& config;
    std::shared_ptr<IA> a;
    std::vector<std::shared_ptr<IB>> bs;
    const Config& same;
};

TEST(Container, InjectsReferencesSharedPointersAndAll) {
    di::Container c;
    auto config = std::make_shared<Config>(Config{42});
    c.Bind<Config>().FromInstance(config);
    // Binds Both under IA and IB but not under its own name, which the last check of this test
    // relies on.
    c.BindInterfacesTo<Both>();
    c.Bind<Service>();
    auto s = c.Resolve<Service>();
    EXPECT_EQ(&s->config, config.get());
    EXPECT_EQ(&s->same, config.get());
    EXPECT_EQ(s->a->A(), "a");
    ASSERT_EQ(s->bs.size(), 1u);
    EXPECT_EQ(s->bs[0]->B(), "b");
    // The IA and IB pointers hold different addresses even for one object, so both are cast back
    // to Both before comparing.
    EXPECT_EQ(dynamic_cast<Both*>(s->a.get()), dynamic_cast<Both*>(s->bs[0].get())) << "one shared instance";
    EXPECT_EQ(c.TryResolve<Both>(), nullptr) << "\"interfaces\" does not bind the class itself";
}

TEST(Container, InterfacesAndSelfShareOneInstance) {
    di::Container c;
    c.BindInterfacesAndSelfTo<Both>();
    auto self = c.Resolve<Both>();
    // The cast moves the pointer to the right base subobject; a container that stored a raw
    // address without adjusting it would fail on IB.
    EXPECT_EQ(c.Resolve<IA>().get(), static_cast<IA*>(self.get()));
    EXPECT_EQ(c.Resolve<IB>().get(), static_cast<IB*>(self.get()));
    EXPECT_EQ(c.Resolve<IB>()->B(), "b");
}

// Implements IB without listing it: bound as it is, it would never reach di::All<IB>.
struct Unlisted : IB {
    std::string B() const override { return "unlisted"; }
};
// Lists that it has no interfaces besides the lifecycle ones.
struct NoneBesidesLifecycle : di::IDisposable {
    using Interfaces = di::Interfaces<>;
    using Inject = di::Args<>;
    void Dispose() override {}
};

TEST(Container, InterfacesAndSelfRefusesAClassThatListsNoInterfacesByItsName) {
    di::Container c;
    try {
        c.BindInterfacesAndSelfTo<Unlisted>();
        ADD_FAILURE() << "bound without its interfaces";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr("'(anonymous namespace)::Unlisted'"));
        EXPECT_THAT(e.what(), HasSubstr("declares no `Interfaces`"));
    }
    // The refusal has to come before any binding is recorded, otherwise the class would still
    // resolve here.
    EXPECT_EQ(c.TryResolve<Unlisted>(), nullptr) << "nothing was bound";
    EXPECT_TRUE(c.ResolveAll<IB>().empty());

    c.BindInterfacesAndSelfTo<NoneBesidesLifecycle>();
    EXPECT_NE(c.Resolve<NoneBesidesLifecycle>(), nullptr) << "an empty list is a list";
}

// Has neither an Inject list nor a default constructor, so the container cannot build it; the
// tests supply it by instance or factory, and one error case relies on this.
struct Letter : IB {
    explicit Letter(std::string s) : s(std::move(s)) {}
    std::string B() const override { return s; }
    std::string s;
};

std::vector<std::string> Letters(const std::vector<std::shared_ptr<IB>>& all) {
    std::vector<std::string> out;
    for (auto& b : all) out.push_back(b->B());
    return out;
}

// A list starts with the container's own bindings in the order they were made, followed by the
// parent's: "x", "y", then "app". The parent's list does not include the child's. Having no
// binding gives an empty list, not an error.
TEST(Container, AllIsEveryBindingInOrderOrNone) {
    di::Container app;
    EXPECT_TRUE(app.ResolveAll<IB>().empty());
    app.Bind<IB>().FromInstance(std::make_shared<Letter>("app"));
    di::Container scene(&app);
    scene.Bind<IB>().FromFactory([] { return std::make_shared<Letter>("x"); });
    scene.Bind<IB>().To<Letter>().FromInstance(std::make_shared<Letter>("y"));
    EXPECT_EQ(Letters(scene.ResolveAll<IB>()), (std::vector<std::string>{"x", "y", "app"}));
    EXPECT_EQ(Letters(app.ResolveAll<IB>()), (std::vector<std::string>{"app"}));
}

struct Template {
    int hits = 0;
};

TEST(Container, FactoryRunsOnceAndCanCopyATemplate) {
    di::Container c;
    Template prototype{5};
    int calls = 0;
    c.Bind<Template>().FromFactory([&](di::Container&) {
        ++calls;
        // Copies the prototype, so changes to the resolved object do not reach it.
        return std::make_shared<Template>(prototype);
    });
    auto first = c.Resolve<Template>();
    first->hits++;
    // The copy starts at 5 and was raised to 6 above; seeing 6 here shows that the second resolve
    // returned the same object.
    EXPECT_EQ(c.Resolve<Template>()->hits, 6);
    EXPECT_EQ(prototype.hits, 5);
    EXPECT_EQ(calls, 1);
}

class Tracked : public di::IDisposable {
public:
    using Interfaces = di::Interfaces<>;
    using Inject = di::Args<std::vector<std::string>&>;
    explicit Tracked(std::vector<std::string>& log) : _log(log) {}
    void Dispose() override { _log.push_back("scene object disposed"); }

private:
    std::vector<std::string>& _log;
};

// Needs Config from the application and Tracked from the scene, so building it crosses both
// containers.
struct SceneUser {
    using Inject = di::Args<Config&, Tracked&>;
    SceneUser(Config& c, Tracked&) : config(c) {}
    Config& config;
};

TEST(Container, SceneSeesTheApplicationAndDisposesOnlyItsOwn) {
    // Declared before the containers, so it outlives them and can be read after the scene has
    // disposed its objects.
    auto log = std::make_shared<std::vector<std::string>>();
    di::Container app;
    app.Bind<std::vector<std::string>>().FromInstance(log);
    app.Bind<Config>().FromInstance(std::make_shared<Config>(Config{3}));
    app.Start();
    // Weak, so the test does not itself keep the scene's object alive; it has to expire with the
    // scene.
    std::weak_ptr<SceneUser> user;
    {
        di::Container scene(&app);
        scene.BindInterfacesAndSelfTo<Tracked>();
        scene.Bind<SceneUser>();
        scene.Start();
        user = scene.Resolve<SceneUser>();
        EXPECT_EQ(user.lock()->config.value, 3);
        EXPECT_EQ(app.TryResolve<Tracked>(), nullptr) << "the parent does not see the scene";
    }
    EXPECT_TRUE(user.expired());
    EXPECT_EQ(*log, (std::vector<std::string>{"scene object disposed"}));
    EXPECT_EQ(app.Resolve<Config>()->value, 3);
}

// A single request stops at the nearest container that has a binding, so a binding in both is not
// "bound 2 times". ResolveAll, in contrast, joins the two.
TEST(Container, SceneBindingHidesTheParentOne) {
    di::Container app;
    app.Bind<IB>().FromInstance(std::make_shared<Letter>("app"));
    di::Container scene(&app);
    scene.Bind<IB>().FromInstance(std::make_shared<Letter>("scene"));
    EXPECT_EQ(scene.Resolve<IB>()->B(), "scene");
}

// Error cases.
struct Missing {};
// Counts its constructions, which lets a test tell a failed attempt that reached the constructor
// from one that did not.
struct NeedsMissing {
    using Inject = di::Args<Missing&>;
    explicit NeedsMissing(Missing&) { ++made; }
    static inline int made = 0;
};
// Declared ahead because the two classes name each other in their Inject lists.
struct CycleB;
struct CycleA {
    using Inject = di::Args<CycleB&>;
    explicit CycleA(CycleB&) {}
};
struct CycleB {
    using Inject = di::Args<std::shared_ptr<CycleA>>;
    explicit CycleB(std::shared_ptr<CycleA>) {}
};

// Each case has one step that binds, one that must throw, and the pieces of text the message has
// to contain. Binding on its own succeeds in each of these cases; the error comes with the
// resolve.
TEST(Container, ErrorsNameTheTypes) {
    struct Case {
        const char* name;
        std::function<void(di::Container&)> bind;
        std::function<void(di::Container&)> resolve;
        std::vector<std::string> inMessage;
    };
    const std::vector<Case> cases = {
        {"unbound",
         [](di::Container& c) { c.Bind<NeedsMissing>(); },
         [](di::Container& c) { c.Resolve<NeedsMissing>(); },
         {"no binding for '(anonymous namespace)::Missing'", "required by '(anonymous namespace)::NeedsMissing'"}},
        {"bound twice",
         [](di::Container& c) {
             c.Bind<IB>().FromInstance(std::make_shared<Letter>("1"));
             c.Bind<IB>().FromInstance(std::make_shared<Letter>("2"));
         },
         [](di::Container& c) { c.Resolve<IB>(); },
         {"'(anonymous namespace)::IB' is bound 2 times"}},
        {"cycle",
         [](di::Container& c) {
             c.Bind<CycleA>();
             c.Bind<CycleB>();
         },
         [](di::Container& c) { c.Resolve<CycleA>(); },
         {"dependency cycle: '(anonymous namespace)::CycleA' -> '(anonymous namespace)::CycleB' -> "
          "'(anonymous namespace)::CycleA'"}},
        {"abstract without a class",
         [](di::Container& c) { c.Bind<IA>(); },
         [](di::Container& c) { c.Resolve<IA>(); },
         {"'(anonymous namespace)::IA' is abstract"}},
        {"no Inject list",
         [](di::Container& c) { c.Bind<Letter>(); },
         [](di::Container& c) { c.Resolve<Letter>(); },
         {"'(anonymous namespace)::Letter' has no `Inject` list"}},
        {"several contracts without a class",
         [](di::Container& c) { c.Bind<IA, IB>(); },
         [](di::Container& c) { c.Resolve<IB>(); },
         {"bind it To a class"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // A new container for each case, so one set of bindings cannot disturb the next.
        di::Container c;
        k.bind(c);
        try {
            k.resolve(c);
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            for (const auto& part : k.inMessage) EXPECT_THAT(e.what(), HasSubstr(part));
        }
        // The same error again: nothing half-built was kept.
        EXPECT_THROW(k.resolve(c), std::runtime_error);
    }
}

TEST(Container, ResolveAfterAFailedResolveWorks) {
    NeedsMissing::made = 0;
    di::Container c;
    c.Bind<NeedsMissing>();
    EXPECT_THROW(c.Resolve<NeedsMissing>(), std::runtime_error);
    // Added after the failure; the earlier miss must not have been remembered.
    c.Bind<Missing>();
    auto first = c.Resolve<NeedsMissing>();
    EXPECT_EQ(first, c.Resolve<NeedsMissing>());
    // The failed attempt stopped at the missing argument, before the constructor, so the count is
    // 1 and not 2.
    EXPECT_EQ(NeedsMissing::made, 1);
}

struct ThrowsOnce {
    static inline int attempts = 0;
    ThrowsOnce() {
        // The counter goes up before the throw: the first attempt sees 0 and fails, the second
        // sees 1 and succeeds, which leaves attempts at 2.
        if (attempts++ == 0) throw std::runtime_error("not yet");
    }
};

TEST(Container, AFailingConstructorCachesNothing) {
    ThrowsOnce::attempts = 0;
    di::Container c;
    c.Bind<ThrowsOnce>().NonLazy();
    EXPECT_THROW(c.Resolve<ThrowsOnce>(), std::runtime_error);
    EXPECT_NE(c.Resolve<ThrowsOnce>(), nullptr);
    EXPECT_EQ(ThrowsOnce::attempts, 2);
}

TEST(Container, DisposedContainerRefusesWork) {
    di::Container c;
    c.Bind<Config>();
    c.Dispose();
    EXPECT_THROW(c.Resolve<Config>(), std::runtime_error);
    EXPECT_THROW(c.Bind<Missing>(), std::runtime_error);
    // A second Dispose has to be harmless, as the destructor runs after it as well.
    c.Dispose();
}

// Instantiate fills the arguments from the bindings but does not record the result: two calls give
// two objects, and the class itself stays unbound.
TEST(Container, InstantiateBuildsAFreshUnboundObject) {
    di::Container c;
    c.Bind<Missing>();
    auto a = c.Instantiate<NeedsMissing>();
    auto b = c.Instantiate<NeedsMissing>();
    EXPECT_NE(a, b);
    EXPECT_EQ(c.TryResolve<NeedsMissing>(), nullptr);
}

// Installers add their bindings where they are installed, sub-installers included.
struct Order {
    std::vector<std::string> steps;
};
struct Step {
    std::string name;
};
class InnerInstaller : public di::Installer {
public:
    void InstallBindings(di::Container& c) override {
        c.Bind<Step>().FromInstance(std::make_shared<Step>(Step{"inner"}));
    }
};
// Binds one step before and one after the inner installer, so the final order shows where the
// inner bindings landed.
class OuterInstaller : public di::Installer {
public:
    explicit OuterInstaller(std::string first) : _first(std::move(first)) {}
    void InstallBindings(di::Container& c) override {
        c.Bind<Step>().FromInstance(std::make_shared<Step>(Step{_first}));
        c.Install<InnerInstaller>();
        c.Bind<Step>().FromInstance(std::make_shared<Step>(Step{"last"}));
    }

private:
    std::string _first;
};

TEST(Container, SubInstallersBindAtTheirPlace) {
    di::Container c;
    // The argument is passed on to the installer's constructor.
    c.Install<OuterInstaller>("first");
    std::vector<std::string> names;
    for (auto& s : c.ResolveAll<Step>()) names.push_back(s->name);
    // If sub-installers were put off until the outer one had finished, "inner" would come last.
    EXPECT_EQ(names, (std::vector<std::string>{"first", "inner", "last"}));
}

}  // namespace

namespace {

// Objects the container does not construct (scene objects, assets) get their
// collaborators through Construct.
struct View {
    using ConstructArgs = di::Args<Config&, di::All<IB>>;
    // Counts its calls, because an instance must be injected once however often it is resolved.
    void Construct(Config& c, std::vector<std::shared_ptr<IB>> bs) {
        config = &c;
        count = bs.size();
        ++calls;
    }
    Config* config = nullptr;
    std::size_t count = 0;
    int calls = 0;
};

// Inherits Construct and its argument list from View, so it is injected twice over: through its
// own constructor, then through the base's method.
struct BuiltView : View {
    using Inject = di::Args<Config&>;
    explicit BuiltView(Config& c) : fromCtor(&c) {}
    Config* fromCtor;
};

TEST(Container, ConstructMethodInjection) {
    di::Container c;
    auto config = std::make_shared<Config>();
    c.Bind<Config>().FromInstance(config);
    auto instance = std::make_shared<View>();
    c.Bind<View>().FromInstance(instance);
    c.Bind<BuiltView>();
    EXPECT_EQ(instance->calls, 0) << "injected when first resolved, once bindings are complete";
    // Bound after the View instance, yet View's list still has it, since injection waits until the
    // bindings are in place.
    c.Bind<IB>().FromInstance(std::make_shared<Letter>("x"));
    c.Start();
    EXPECT_EQ(c.Resolve<View>()->config, config.get());
    EXPECT_EQ(c.Resolve<View>()->count, 1u);
    // Still 1 after Start and two resolves.
    EXPECT_EQ(instance->calls, 1);
    auto built = c.Resolve<BuiltView>();
    EXPECT_EQ(built->fromCtor, config.get());
    EXPECT_EQ(built->config, config.get());

    // Lives on the stack and is unknown to the container; Inject fills it from the bindings
    // without taking it over.
    View loose;
    c.Inject(loose);
    EXPECT_EQ(loose.config, config.get());
}

}  // namespace
