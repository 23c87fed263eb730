/*
 * Verifies that Validate finds missing or ambiguous dependencies from the declared parameter lists
 * without constructing anything. Each table case fills a parent and a child container, validates
 * the child, and compares the error text with an expected fragment. A global counter raised by the
 * dependent classes shows whether anything was built.
 */
#include "platform/di/Container.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Named, so error texts carry readable type names.
namespace vt {

class IPort {
public:
    virtual ~IPort() = default;
};
class Port : public IPort {
public:
    using Interfaces = di::Interfaces<IPort>;
};
struct Settings {};

int g_built = 0;

// Lists itself through di::All, and cases with this binding still validate, so asking for a
// collection of its own class is not reported as an error.
struct Needy {
    using Inject = di::Args<Settings&, std::shared_ptr<IPort>, di::All<Needy>>;
    Needy(Settings&, std::shared_ptr<IPort>, std::vector<std::shared_ptr<Needy>>) { ++g_built; }
};
// Its one dependency arrives through Construct, so an instance that already exists can still have
// something left to validate.
struct LateNeedy {
    using ConstructArgs = di::Args<const Settings&>;
    void Construct(const Settings&) { ++g_built; }
};

}  // namespace vt

namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using namespace vt;

struct ValidateCase {
    const char* name;
    std::function<void(di::Container& app, di::Container& scene)> bind;
    std::string error;  // empty: valid
};

TEST(Validate, NamesTheMissingOrAmbiguousTypeAndBuildsNothing) {
    const std::vector<ValidateCase> cases = {
        {"all bound in the scene",
         [](di::Container&, di::Container& s) {
             s.Bind<Settings>();
             s.BindInterfacesTo<Port>();
             s.Bind<Needy>();
         },
         ""},
        {"dependencies in the parent",
         [](di::Container& a, di::Container& s) {
             a.Bind<Settings>();
             a.Bind<IPort>().To<Port>();
             s.Bind<Needy>();
         },
         ""},
        {"missing reference",
         [](di::Container&, di::Container& s) {
             s.BindInterfacesTo<Port>();
             s.Bind<Needy>();
         },
         "no binding for 'vt::Settings' (required by 'vt::Needy')"},
        {"missing shared pointer",
         [](di::Container& a, di::Container& s) {
             a.Bind<Settings>();
             s.Bind<Needy>();
         },
         "no binding for 'vt::IPort' (required by 'vt::Needy')"},
        {"ambiguous",
         [](di::Container&, di::Container& s) {
             s.Bind<Settings>();
             s.BindInterfacesTo<Port>();
             // The line above already binds IPort, since Port lists it in Interfaces. This second
             // binding makes the count 2, and a single IPort parameter can no longer be settled.
             s.Bind<IPort>().To<Port>();
             s.Bind<Needy>();
         },
         "'vt::IPort' is bound 2 times"},
        {"Construct list of an instance",
         [](di::Container&, di::Container& s) { s.Bind<LateNeedy>().FromInstance(std::make_shared<LateNeedy>()); },
         "no binding for 'vt::Settings' (required by 'vt::LateNeedy')"},
        {"factories are not looked into",
         [](di::Container&, di::Container& s) {
             // Settings has no binding here, so the case is valid just because Validate neither
             // runs the factory nor reads Needy's parameter list for it.
             s.Bind<Needy>().FromFactory([](di::Container& c) {
                 return std::make_shared<Needy>(*c.Resolve<Settings>(), nullptr, std::vector<std::shared_ptr<Needy>>{});
             });
         },
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_built = 0;
        di::Container app;
        // Built on a pointer to app, which is declared first and so outlives it.
        di::Container scene(&app);
        c.bind(app, scene);
        if (c.error.empty()) {
            EXPECT_NO_THROW(scene.Validate());
        } else {
            try {
                scene.Validate();
                ADD_FAILURE() << "no error";
            } catch (const std::runtime_error& e) {
                EXPECT_THAT(e.what(), AllOf(HasSubstr("di: "), HasSubstr(c.error)));
            }
        }
        // Checked after success and failure alike, as neither outcome may construct a dependent
        // object.
        EXPECT_EQ(g_built, 0);
    }
}

TEST(Validate, ChecksOnlyItsOwnBindings) {
    // A scene does not answer for a parent's broken binding, which the parent checks itself.
    di::Container app;
    // Needy has neither its Settings nor its IPort in app, so app fails, while the scene's single
    // binding needs nothing and passes.
    app.Bind<Needy>();
    di::Container scene(&app);
    scene.Bind<Settings>();
    EXPECT_NO_THROW(scene.Validate());
    EXPECT_THROW(app.Validate(), std::runtime_error);
}

}  // namespace
