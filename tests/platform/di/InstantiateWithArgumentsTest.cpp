/*
 * Checks that a container can build an unbound class from objects handed over by the caller
 * together with its own bindings. Built mixes pointer and reference parameters, while WithMethod
 * takes a second dependency through Construct. The tests pass extras to Instantiate, then compare
 * addresses and values to learn which source filled each parameter.
 */
#include "platform/di/Container.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Shared {
    std::string name = "bound";
};
struct Settings {
    int value = 0;
};
struct Label {
    std::string text;
};

// The extras sit between and after resolved parameters, by reference and by pointer.
struct Built {
    using Inject = di::Args<std::shared_ptr<Settings>, Shared&, const Label&>;
    Built(std::shared_ptr<Settings> s, Shared& shared, const Label& label)
        : settings(std::move(s)), shared(shared), label(label) {}
    std::shared_ptr<Settings> settings;
    // Reference members keep nothing alive, so the test's bound and label pointers must outlive
    // each Built that refers to them.
    Shared& shared;
    const Label& label;
};

struct WithMethod {
    using Inject = di::Args<std::shared_ptr<Settings>>;
    using ConstructArgs = di::Args<std::shared_ptr<Shared>>;
    explicit WithMethod(std::shared_ptr<Settings> s) : settings(std::move(s)) {}
    void Construct(std::shared_ptr<Shared> s) { shared = std::move(s); }
    std::shared_ptr<Settings> settings;
    std::shared_ptr<Shared> shared;
};

TEST(ContainerInstantiateWithArguments, ExtrasFillTheirParametersAndTheRestIsResolved) {
    di::Container c;
    auto bound = std::make_shared<Shared>();
    c.Bind<Shared>().FromInstance(bound);
    // A bound Settings is not used when an extra of that class is given.
    c.Bind<Settings>().FromInstance(std::make_shared<Settings>(Settings{1}));
    auto settings = std::make_shared<Settings>(Settings{7});
    auto label = std::make_shared<Label>(Label{"extra"});

    auto a = c.Instantiate<Built>(settings, label);
    EXPECT_EQ(a->settings, settings);
    // Shared was not among the extras, so it comes from the binding. Equal addresses show that the
    // reference points at the bound object itself, not at a copy.
    EXPECT_EQ(&a->shared, bound.get());
    EXPECT_EQ(&a->label, label.get());

    // Each call builds anew, with its own extras; nothing gets bound.
    auto b = c.Instantiate<Built>(std::make_shared<Settings>(Settings{8}), label);
    EXPECT_NE(a, b);
    EXPECT_EQ(b->settings->value, 8);
    EXPECT_EQ(c.TryResolve<Built>(), nullptr);
}

TEST(ContainerInstantiateWithArguments, RunsMethodInjectionAndReportsAMissingDependency) {
    di::Container c;
    c.Bind<Shared>();
    auto object = c.Instantiate<WithMethod>(std::make_shared<Settings>(Settings{3}));
    EXPECT_EQ(object->settings->value, 3);
    ASSERT_NE(object->shared, nullptr);
    // Resolving again yields the same object, so Construct received the container's shared
    // instance and not one made for this call.
    EXPECT_EQ(object->shared, c.Resolve<Shared>());

    di::Container empty;
    EXPECT_THROW(empty.Instantiate<Built>(std::make_shared<Settings>(), std::make_shared<Label>()), std::runtime_error)
        << "Shared is neither bound nor given";
}

}  // namespace
