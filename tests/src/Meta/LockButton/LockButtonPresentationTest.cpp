/*
 * Covers unlocking lobby features, from the saved list and the lookup of a button's place up to
 * the whole popup that presents an unlock. In the popup tests ShowPresentation returns a task for
 * the caller, and Open then builds the popup by hand in place of the window service. Stepping
 * frames lets the popup run to its end, which completes the task, raises the finished event and
 * records the unlock in the profile. The configs are read both from small JSON texts and from the
 * authored assets.
 */
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Lobby/View/FeatureLobbyButton.h"
#include "Infrastructure/Configs/ConfigError.h"
#include "Meta/LockButton/Configs/LockButtonConfigsReader.h"
#include "Meta/LockButton/Data/LockButtonSaveData.h"
#include "Meta/LockButton/Models/LockButtonPresentationWindowModel.h"
#include "Meta/LockButton/Presenters/LockButtonPresentationWindowPresenter.h"
#include "Meta/LockButton/Providers/LockButtonPresentationProvider.h"
#include "Meta/LockButton/Services/LockButtonPresentationService.h"
#include "Meta/LockButton/View/LockButtonPresentationWindowTemplate.h"
#include "Meta/LockButton/View/LockButtonPresentationWindowView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "tests/src/Infrastructure/UserProfile/ProfileWorld.h"
#include "tests/src/Meta/Lobby/LobbyTestWindowService.h"
#include "tests/support/FrameLoop.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Meta::LockButton::FeatureType;

// A lobby feature button standing at a place of its own.
struct PlacedButton : Meta::LockButton::Providers::IFeatureButtonViewInfo {
    // Created in the constructor and not destroyed by this struct. The provider is given the
    // button by reference, so a PlacedButton should live as long as the provider may use it.
    engine::GameObject* object;
    FeatureType type;
    PlacedButton(FeatureType t, const char* name) : object(engine::GameObject::Create(name)), type(t) {}
    FeatureType GetFeatureType() const override { return type; }
    engine::Transform* GetTransform() const override { return object->GetTransform(); }
};

// Comparing the whole vector checks the count as well as the content: a second entry would give
// {Modules, Modules} and fail.
TEST(LockButtons, UnlockingAFeatureTwiceKeepsOneEntry) {
    Meta::LockButton::Data::LockButtonSaveData data;
    data.SetUnlockButtonFeature(FeatureType::Modules);
    data.SetUnlockButtonFeature(FeatureType::Modules);
    EXPECT_EQ(data.UnlockButtonFeatures(), std::vector<FeatureType>{FeatureType::Modules});
    EXPECT_TRUE(data.IsUnlockButtonFeature(FeatureType::Modules));
    EXPECT_FALSE(data.IsUnlockButtonFeature(FeatureType::Talents));
}

// Melting has no button of its own here and is led to the Craft one. The second Craft button does
// not displace the first, and Talents, never registered, gives null rather than some default
// place.
TEST(LockButtons, MeltingFliesToTheCraftButtonAndTheFirstRegisteredButtonStays) {
    Tests::FrameLoop loop;
    Meta::LockButton::Providers::LockButtonPresentationProvider provider;
    PlacedButton craft(FeatureType::Craft, "craft"), secondCraft(FeatureType::Craft, "craft2");
    provider.RegisteringViews(craft);
    provider.RegisteringViews(secondCraft);
    EXPECT_EQ(provider.GetTargetTransform(FeatureType::Melting), craft.GetTransform());
    EXPECT_EQ(provider.GetTargetTransform(FeatureType::Craft), craft.GetTransform());
    EXPECT_EQ(provider.GetTargetTransform(FeatureType::Talents), nullptr);
}

// Everything one popup needs, wired to a single window service and a single profile. The member
// order matters, as the service and the lobby are built from `windows`, and the subscription at
// the end needs the service.
struct Presentation {
    Tests::FrameLoop loop;
    ProfileTests::ProfileWorld profileWorld;
    std::shared_ptr<LobbyTests::LobbyTestWindowService> windows =
        std::make_shared<LobbyTests::LobbyTestWindowService>();
    std::shared_ptr<Meta::LockButton::Services::LockButtonPresentationService> service =
        std::make_shared<Meta::LockButton::Services::LockButtonPresentationService>(windows);
    std::shared_ptr<Meta::LockButton::Providers::LockButtonPresentationProvider> provider =
        std::make_shared<Meta::LockButton::Providers::LockButtonPresentationProvider>();
    std::shared_ptr<Meta::Lobby::Services::LobbyService> lobby =
        std::make_shared<Meta::Lobby::Services::LobbyService>(windows);
    std::shared_ptr<Meta::LockButton::Configs::LockButtonPresentationConfig> config =
        std::make_shared<Meta::LockButton::Configs::LockButtonPresentationConfig>();
    int finished = 0;
    // Captures `this`, so the struct must stay where it was built. Being declared last it is also
    // destroyed first, and so cannot count into a dead `finished`.
    core::Subscription onFinished = service->OnLockButtonPresentationFinished().Subscribe([this] { ++finished; });

    // Switched off in the constructor so that it already holds when a test makes its first
    // ShowPresentation call.
    Presentation() { windows->answerShowsWithBackLobby = false; }

    // What the window service does with the shown popup.
    std::shared_ptr<Meta::LockButton::Presenters::LockButtonPresentationWindowPresenter> Open() {
        Meta::LockButton::View::LockButtonPresentationWindowTemplate::Register();
        auto* object = engine::Object::Instantiate(*engine::Resources::Load<engine::Prefab>(
            Meta::LockButton::View::LockButtonPresentationWindowTemplate::Path));
        auto* view = object->GetComponent<Meta::LockButton::View::LockButtonPresentationWindowView>();
        // Shares the service, provider and config with the fixture. A test therefore has to
        // register buttons, fill the config and call ShowPresentation before Open.
        auto model =
            std::make_shared<Meta::LockButton::Models::LockButtonPresentationWindowModel>(service, provider, config);
        auto presenter = std::make_shared<Meta::LockButton::Presenters::LockButtonPresentationWindowPresenter>(
            model, view, *windows, service, profileWorld.profile, lobby);
        auto opening = presenter->ConstructWindow();
        // Waits for the construction only, not for the flight, so the caller's task can still be
        // running when Open returns.
        loop.StepUntil([&] { return opening.IsCompleted(); }, 60);
        return presenter;
    }
};

// The full path with a button to fly to. Only Craft is registered, so a Melting presentation
// landing there also proves that the redirected target is used by the popup and not just by the
// provider.
TEST(LockButtons, APresentationFliesToItsButtonThenRecordsTheUnlockOnce) {
    Presentation p;
    PlacedButton craft(FeatureType::Craft, "craft");
    // Well away from the origin on both axes, so an icon that never moved would not pass for one
    // that landed.
    craft.GetTransform()->SetPosition({300.f, -500.f, 0.f});
    p.provider->RegisteringViews(craft);
    auto waiting = p.service->ShowPresentation(FeatureType::Melting);
    auto presenter = p.Open();
    EXPECT_FALSE(waiting.IsCompleted());

    p.loop.StepUntil([&] { return waiting.IsCompleted(); }, 600);
    ASSERT_TRUE(waiting.IsCompleted());
    EXPECT_TRUE(p.profileWorld.profile->IsUnlockButtonFeature(FeatureType::Melting));
    EXPECT_EQ(p.finished, 1);
    // Window() gives a more general type, so the cast is needed to reach viewTransform. The check
    // after it stops the test before a null view is used.
    auto* view = dynamic_cast<Meta::LockButton::View::LockButtonPresentationWindowView*>(presenter->Window());
    ASSERT_NE(view, nullptr);
    const auto landed = view->viewTransform->Position();
    EXPECT_NEAR(landed.x, 300.f, 0.5f) << "the icon flew to the craft button";
    EXPECT_NEAR(landed.y, -500.f, 0.5f);
    // Exactly one hide, and for this presenter: the popup asks to be closed itself when its
    // presentation ends.
    ASSERT_EQ(p.windows->hidden.size(), 1u);
    EXPECT_EQ(p.windows->hidden[0], presenter.get());

    // Taking the popup down afterwards does not end it a second time.
    auto closing = presenter->DeconstructWindow();
    p.loop.Step(30);
    EXPECT_EQ(p.finished, 1);
    EXPECT_EQ(p.windows->hidden.size(), 1u);
}

// Each popup is opened right after its own ShowPresentation, while the first is still under way.
// Neither caller may be left waiting, and both unlocks have to be saved, not just the later one.
// No button is registered, so this also runs without a flight target.
TEST(LockButtons, ASecondPresentationWhileOneRunsCompletesBothCallers) {
    Presentation p;
    auto first = p.service->ShowPresentation(FeatureType::Talents);
    auto firstPopup = p.Open();
    auto second = p.service->ShowPresentation(FeatureType::Modules);
    auto secondPopup = p.Open();

    p.loop.StepUntil([&] { return first.IsCompleted() && second.IsCompleted(); }, 600);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_TRUE(p.profileWorld.profile->IsUnlockButtonFeature(FeatureType::Talents));
    EXPECT_TRUE(p.profileWorld.profile->IsUnlockButtonFeature(FeatureType::Modules));
    EXPECT_TRUE(firstPopup->IsEnded());
    EXPECT_TRUE(secondPopup->IsEnded());
}

TEST(LockButtons, APopupTakenDownOrDisposedEarlyStillEndsItsPresentationOnce) {
    // Runs both ways of going away, DeconstructWindow and Dispose, each with a fresh fixture so
    // that `finished` starts from 0.
    for (bool dispose : {false, true}) {
        Presentation p;
        auto waiting = p.service->ShowPresentation(FeatureType::Shop);
        auto presenter = p.Open();
        if (dispose) {
            presenter->Dispose();
        } else {
            auto closing = presenter->DeconstructWindow();
        }
        // Two frames are all the ending gets, far fewer than the 600 allowed for a full run
        // elsewhere.
        p.loop.Step(2);
        EXPECT_TRUE(waiting.IsCompleted()) << dispose;
        EXPECT_TRUE(p.profileWorld.profile->IsUnlockButtonFeature(FeatureType::Shop)) << dispose;
        // Long enough for any leftover animation to play out. If it still reported its end,
        // `finished` would be 2.
        p.loop.Step(600);
        EXPECT_EQ(p.finished, 1) << dispose;
    }
}

// Modules has two infos, and the title must be Drones from the first, not Second. Shop has none in
// the config, so its title falls back to the feature's own name.
TEST(LockButtons, ThePopupNamesItsFeatureFromTheFirstInfoAndShowsNothingWithoutOne) {
    struct Case {
        FeatureType type;
        const char* icon;
        const char* title;
        const char* description;
    };
    // The colour tag comes from descriptionColor: 1.0 becomes FF, 0.5 becomes 80 (127.5 rounded up
    // to 128) and 0.0 becomes 00, with alpha left out. The coloured name then replaces {0} in the
    // format.
    const Case cases[] = {
        {FeatureType::Modules, "ui/coin", "Drones", "Now <color=#FF8000>Drones</color>!"},
        {FeatureType::Shop, "", "Shop", ""},
    };
    for (const auto& c : cases) {
        // The config is assigned through the shared pointer, before Open hands that pointer to the
        // model.
        Presentation p;
        *p.config = Meta::LockButton::Configs::LockButtonConfigsReader::ReadPresentation(
            Infrastructure::Configs::ConfigNode::Parse("test.json", R"({
              "descriptionFormat": "Now {0}!",
              "descriptionColor": [1.0, 0.5, 0.0, 1.0],
              "lockButtonPresentationInfos": [
                {"featureType": "Modules", "icon": "ui/coin", "featureName": "Drones"},
                {"featureType": "Modules", "icon": "ui/hard", "featureName": "Second"}
              ]})"));
        auto waiting = p.service->ShowPresentation(c.type);
        auto presenter = p.Open();
        auto* view = dynamic_cast<Meta::LockButton::View::LockButtonPresentationWindowView*>(presenter->Window());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->titleText->GetText(), c.title);
        EXPECT_EQ(view->descriptionText->GetText(), c.description);
        EXPECT_EQ(view->icon->GetGameObject()->ActiveSelf(), *c.icon != '\0');
        // Without a button to fly to it still ends and records the unlock.
        p.loop.StepUntil([&] { return waiting.IsCompleted(); }, 600);
        EXPECT_TRUE(waiting.IsCompleted());
        EXPECT_TRUE(p.profileWorld.profile->IsUnlockButtonFeature(c.type));
    }
}

TEST(LockButtons, TheAuthoredAssetsReadAndAnUnknownFeatureIsRejected) {
    const auto presentation = Meta::LockButton::Configs::LockButtonConfigsReader::LoadPresentation();
    EXPECT_FALSE(presentation.lockButtonPresentationInfos.empty());
    // The five types below must each have a text in the authored file. Craft and Melting are not
    // asked for, and a failure prints the type as a number.
    const auto notes = Meta::LockButton::Configs::LockButtonConfigsReader::LoadNotification();
    for (auto type :
         {FeatureType::Talents, FeatureType::Modules, FeatureType::Shop, FeatureType::Shuttles, FeatureType::Boosters})
        EXPECT_FALSE(notes.GetDescription(type).empty()) << static_cast<int>(type);
    // A feature name that matches no type has to stop the reading with a ConfigError. Skipping the
    // entry, or throwing something else, fails the test.
    EXPECT_THROW(
        Meta::LockButton::Configs::LockButtonConfigsReader::ReadNotification(Infrastructure::Configs::ConfigNode::Parse(
            "bad.json", R"({"lockButtonNotificationInfos": [{"featureType": "Rockets"}]})")),
        Infrastructure::Configs::ConfigError);
}

}  // namespace
