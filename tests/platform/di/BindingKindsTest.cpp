/*
 * Covers three ways to vary a plain binding: transient ones that build a new object per request,
 * conditional ones that answer just the classes they name, and decorators that wrap what another
 * binding provides. Small classes declare their constructor arguments in an Inject list, and the
 * container builds them from it. The tests then compare pointers to see which instance went where,
 * and call Validate where a set of bindings should be checked without resolving it.
 */
#include "platform/di/Container.h"
#include "platform/di/IInitializable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using ::testing::HasSubstr;

struct Counter {
    int value = 0;
};

// Two classes with the same need, so that each is a separate request for a Counter.
struct NeedsCounterA {
    using Inject = di::Args<std::shared_ptr<Counter>>;
    explicit NeedsCounterA(std::shared_ptr<Counter> c) : counter(std::move(c)) {}
    std::shared_ptr<Counter> counter;
};
struct NeedsCounterB {
    using Inject = di::Args<std::shared_ptr<Counter>>;
    explicit NeedsCounterB(std::shared_ptr<Counter> c) : counter(std::move(c)) {}
    std::shared_ptr<Counter> counter;
};

TEST(TransientBinding, EveryRequestGetsItsOwnInstance) {
    di::Container c;
    c.Bind<Counter>().AsTransient();
    c.Bind<NeedsCounterA>();
    c.Bind<NeedsCounterB>();
    auto a = c.Resolve<NeedsCounterA>();
    auto b = c.Resolve<NeedsCounterB>();
    // With a shared Counter these two pointers would be equal.
    EXPECT_NE(a->counter, b->counter);
    EXPECT_NE(c.Resolve<Counter>(), c.Resolve<Counter>());
    // A single dependent still keeps its one instance.
    EXPECT_EQ(c.Resolve<NeedsCounterA>()->counter, a->counter);
}

struct TransientInit final : di::IInitializable {
    using Interfaces = di::Interfaces<>;
    // Static, so the test sets it back to zero before it counts.
    static inline int made = 0;
    TransientInit() { ++made; }
    void Initialize() override {}
};

TEST(TransientBinding, IsNotCreatedByStart) {
    di::Container c;
    TransientInit::made = 0;
    // Bound through its lifecycle interface, which would make Start build it if it were not
    // transient.
    c.BindInterfacesAndSelfTo<TransientInit>().AsTransient();
    c.Start();
    EXPECT_EQ(TransientInit::made, 0) << "the container keeps no transient object to call";
}

class IName {
public:
    virtual ~IName() = default;
    virtual std::string Name() const = 0;
};
// Has no Interfaces list and needs none, since the tests bind it to IName by hand.
struct NameA final : IName {
    std::string Name() const override { return "a"; }
};
struct NameB final : IName {
    std::string Name() const override { return "b"; }
};
struct UserA {
    using Inject = di::Args<std::shared_ptr<IName>>;
    explicit UserA(std::shared_ptr<IName> n) : name(std::move(n)) {}
    std::shared_ptr<IName> name;
};
struct UserB {
    using Inject = di::Args<std::shared_ptr<IName>>;
    explicit UserB(std::shared_ptr<IName> n) : name(std::move(n)) {}
    std::shared_ptr<IName> name;
};
struct OtherA {
    using Inject = di::Args<std::shared_ptr<IName>>;
    explicit OtherA(std::shared_ptr<IName> n) : name(std::move(n)) {}
    std::shared_ptr<IName> name;
};

TEST(ConditionalBinding, AnswersOnlyTheClassesItNames) {
    di::Container c;
    // Two bindings of IName live side by side without being ambiguous, because the class under
    // construction picks one: UserA and OtherA get "a", UserB gets "b".
    c.Bind<IName>().To<NameA>().WhenInjectedInto<UserA, OtherA>();
    c.Bind<IName>().To<NameB>().WhenInjectedInto<UserB>();
    c.Bind<UserA>();
    c.Bind<UserB>();
    c.Bind<OtherA>();
    c.Validate();
    EXPECT_EQ(c.Resolve<UserA>()->name->Name(), "a");
    EXPECT_EQ(c.Resolve<UserB>()->name->Name(), "b");
    EXPECT_EQ(c.Resolve<OtherA>()->name, c.Resolve<UserA>()->name) << "one instance for every class it names";
    EXPECT_EQ(c.TryResolve<IName>(), nullptr) << "no class is being built at the top";
    // Instantiate builds its class under the same rule.
    EXPECT_EQ(c.Instantiate<UserB>()->name->Name(), "b");
}

TEST(ConditionalBinding, OtherClassesSeeNoBinding) {
    di::Container c;
    c.Bind<IName>().To<NameA>().WhenInjectedInto<UserA>();
    c.Bind<UserB>();
    // Validate reports the gap before anything is resolved; Resolve then fails as well.
    EXPECT_THAT([&] { c.Validate(); }, ::testing::ThrowsMessage<std::runtime_error>(HasSubstr("no binding for")));
    EXPECT_THROW(c.Resolve<UserB>(), std::runtime_error);
}

class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};
struct Plain final : IGreeter {
    using Interfaces = di::Interfaces<IGreeter>;
    std::string Greet() const override { return "hi"; }
};
// Implements the interface it also asks for. The container has to hand it the decorated object, as
// handing it the decorator would be a cycle.
struct Loud final : IGreeter {
    using Inject = di::Args<std::shared_ptr<IGreeter>>;
    explicit Loud(std::shared_ptr<IGreeter> inner) : inner(std::move(inner)) {}
    std::string Greet() const override { return inner->Greet() + "!"; }
    std::shared_ptr<IGreeter> inner;
};
// Asks for the interface both singly and as a list, so the test can see that the two routes agree.
struct Greeted {
    using Inject = di::Args<std::shared_ptr<IGreeter>, di::All<IGreeter>>;
    Greeted(std::shared_ptr<IGreeter> g, std::vector<std::shared_ptr<IGreeter>> all)
        : greeter(std::move(g)), all(std::move(all)) {}
    std::shared_ptr<IGreeter> greeter;
    std::vector<std::shared_ptr<IGreeter>> all;
};

TEST(Decorator, EveryUserGetsTheDecoratorAndItGetsTheDecorated) {
    di::Container app;
    app.BindInterfacesAndSelfTo<Plain>();
    app.Decorate<IGreeter>().With<Loud>();
    // The decorator is set up in the parent and used from a child container, so the wrapping has
    // to hold across that border.
    di::Container scene(&app);
    scene.Bind<Greeted>();
    scene.Validate();
    app.Validate();
    auto greeted = scene.Resolve<Greeted>();
    EXPECT_EQ(greeted->greeter->Greet(), "hi!");
    // One entry: the decorated Plain is not listed beside its decorator.
    ASSERT_EQ(greeted->all.size(), 1u);
    EXPECT_EQ(greeted->all[0], greeted->greeter);
    EXPECT_EQ(app.Resolve<IGreeter>(), greeted->greeter) << "single";
    auto* loud = dynamic_cast<Loud*>(greeted->greeter.get());
    ASSERT_NE(loud, nullptr);
    // Asking for Plain by its own class passes by the decorator and yields the very object that
    // Loud wraps.
    EXPECT_EQ(loud->inner, app.Resolve<Plain>()) << "the decorated binding's single instance";
}

}  // namespace
