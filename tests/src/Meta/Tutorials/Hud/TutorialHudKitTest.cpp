/*
 * Checks the building blocks of tutorial hints on a bare canvas: the shade with its holes, the
 * canvas above it, the pulsing ring, the hand, the floating text and the raycast holes. The
 * fixture makes the shade service and the factory from one shipped database, and plain images
 * named by the test serve as targets. Touches are judged by the name of the front object under a
 * screen point, and animations by stepping frames, 60 to a second. Highlight and Ignore need a
 * shade, so the tests call FadeIn or Prewarm before relying on them.
 */
#include "Meta/Tutorials/Hud/Configs/TutorialHudDatabase.h"
#include "Meta/Tutorials/Hud/Factories/TutorialHudFactory.h"
#include "Meta/Tutorials/Hud/Services/TutorialShadeService.h"
#include "Meta/Tutorials/Hud/View/PulsationAnimation.h"
#include "Meta/Tutorials/Hud/View/TutorialClickAnchor.h"
#include "Meta/Tutorials/Hud/View/TutorialClickAnimation.h"
#include "Meta/Tutorials/Hud/View/TutorialInGameText.h"
#include "Meta/Tutorials/Hud/View/TutorialShade.h"
#include "Meta/Tutorials/Hud/View/TutorialShadeIgnore.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/HoleShade.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ShadeHighlight.h"
#include "platform/ui/Text.h"
#include "tests/support/FrameLoop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using namespace Meta::Tutorials::Hud;

namespace {

class TutorialHudKitTest : public ::testing::Test {
protected:
    // The fixed size puts the centre at (540, 960). A target at {100, -300} from the centre is
    // therefore hit at (640, 660).
    void SetUp() override { engine::Screen::SetSize(1080, 1920); }

    // Makes the shared canvas on the first call and puts later targets on the same one. Size and
    // position are set after parenting, and count from the canvas's centre.
    static engine::ui::Image* Button(const std::string& name, engine::Vector2 pos, engine::Vector2 size) {
        if (!_canvas) {
            auto* go = engine::GameObject::Create("Windows");
            _canvas = go->AddComponent<engine::ui::Canvas>();
        }
        auto* go = engine::GameObject::Create(name);
        go->GetTransform()->SetParent(_canvas->GetTransform(), false);
        auto* rect = engine::ui::RectTransform::Of(go);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(pos);
        return go->AddComponent<engine::ui::Image>();
    }

    // Hits come front first. An empty name means that nothing was hit, so a miss fails a
    // comparison instead of reading a missing object.
    static std::string HitFirst(engine::Vector2 p) {
        auto hits = engine::ui::EventSystem::RaycastAll(p);
        return hits.empty() ? std::string() : hits.front().gameObject->Name();
    }

    // Reads through the shade without a check, so it is called only after FadeIn.
    float Smoothness() const { return _service.Shade()->fade->Smoothness(); }

    Tests::FrameLoop _loop;
    // Members are initialised in the order of declaration, so the database has to stay above the
    // service and the factory that are built from it.
    std::shared_ptr<Configs::TutorialHudDatabase> _database = Configs::TutorialHudDatabase::Shipped();
    Services::TutorialShadeService _service{nullptr, _database};
    Factories::TutorialHudFactory _factory{_database};
    static inline engine::ui::Canvas* _canvas = nullptr;

    // The pointer is static and outlives the fixture. Without the reset, the next test would put
    // its targets on the previous test's canvas.
    void TearDown() override { _canvas = nullptr; }
};

TEST_F(TutorialHudKitTest, BeforeTheShadeExistsHighlightFadeOutAndIgnoreDoNothing) {
    auto* button = Button("Button", {0, 0}, {200, 100});
    _service.Highlight(button);
    _service.FadeOut();
    _service.Ignore(button);
    _loop.Step();
    EXPECT_EQ(_service.Shade(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("TUTORIAL_SHADE"), nullptr);
    // Shows that Highlight left nothing on the element, and the next line that Ignore did not move
    // it.
    EXPECT_EQ(button->GetGameObject()->GetComponent<engine::ui::ShadeHighlight>(), nullptr);
    EXPECT_EQ(button->GetTransform()->Parent(), _canvas->GetTransform());
}

TEST_F(TutorialHudKitTest, PrewarmMakesAHiddenShadeBelowItsIgnoreCanvas) {
    _service.Prewarm();
    // The second call must change nothing: the count below, which includes hidden objects, finds a
    // single shade.
    _service.Prewarm();
    ASSERT_NE(_service.Shade(), nullptr);
    ASSERT_NE(_service.ShadeIgnore(), nullptr);
    EXPECT_EQ(_service.Shade()->GetGameObject()->Name(), "TUTORIAL_SHADE");
    EXPECT_EQ(_service.ShadeIgnore()->GetGameObject()->Name(), "TUTORIAL_SHADE_IGNORE");
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<View::TutorialShade>(true).size(), 1u);
    EXPECT_FALSE(_service.Shade()->IsShown());
    // The ignore canvas sorts one above the shade, 102 over 101, and so ignored elements are drawn
    // and touched in front of it.
    EXPECT_EQ(_service.Shade()->canvas->SortingOrder(), 101);
    EXPECT_EQ(_service.ShadeIgnore()->canvas->SortingOrder(), 102);
    EXPECT_EQ(_service.Shade()->canvas->GetRenderMode(), engine::ui::RenderMode::ScreenSpaceCamera);
}

TEST_F(TutorialHudKitTest, AnElementMovedAboveANewShadeStaysWhereItIsOnScreen) {
    auto* button = Button("Button", {100, -300}, {200, 100});
    _loop.Step();
    const auto before = engine::ui::RectTransform::Of(button->GetGameObject())->ScreenRect();
    _service.FadeIn();  // the shade and its canvases are made in this very frame
    _service.Ignore(button);
    _loop.Step();
    const auto after = engine::ui::RectTransform::Of(button->GetGameObject())->ScreenRect();
    // Half a pixel of tolerance, since changing canvases recomputes the rectangle.
    EXPECT_NEAR(after.x, before.x, 0.5f);
    EXPECT_NEAR(after.y, before.y, 0.5f);
    EXPECT_NEAR(after.width, before.width, 0.5f);
    EXPECT_EQ(HitFirst({540 + 100, 960 - 300}), "Button");
}

TEST_F(TutorialHudKitTest, FadeInSharpensTheHolesFromOneToTheMinimumOverItsDuration) {
    _service.FadeIn(1.f);
    ASSERT_TRUE(_service.Shade()->IsShown());
    EXPECT_FLOAT_EQ(Smoothness(), 1.f);
    // Halfway through the 60 frames of the fade, so the value lies strictly between the two ends.
    _loop.Step(30);
    EXPECT_LT(Smoothness(), 1.f);
    EXPECT_GT(Smoothness(), 0.015f);
    // 70 frames in all, past the end of the tween, where the value rests at the minimum.
    _loop.Step(40);
    EXPECT_NEAR(Smoothness(), 0.015f, 1e-5f);

    // Fading out while the tween runs hides the shade and stops the tween.
    _service.FadeIn(1.f);
    _loop.Step(10);
    _service.FadeOut();
    // Taken right after the fade-out. If the tween were still running, the next 10 frames would
    // change it.
    const float left = Smoothness();
    _loop.Step(10);
    EXPECT_FALSE(_service.Shade()->IsShown());
    EXPECT_FLOAT_EQ(Smoothness(), left);
    // Without a duration the minimum is there at once, with no frame stepped in between.
    _service.FadeIn();
    EXPECT_TRUE(_service.Shade()->IsShown());
    EXPECT_FLOAT_EQ(Smoothness(), 0.015f);
}

TEST_F(TutorialHudKitTest, TouchesReachAHighlightedElementOnlyThroughItsHole) {
    auto* button = Button("Button", {0, 0}, {200, 100});
    Button("Other", {0, 400}, {200, 100});
    _service.FadeIn();
    _loop.Step();
    EXPECT_EQ(HitFirst({540, 960}), "Fade");
    _service.Highlight(button);
    // Read without stepping a frame: the hole works as soon as Highlight returns.
    EXPECT_EQ(HitFirst({540, 960}), "Button");
    // The button is 200 wide and spans 440 to 640, so x = 650 is 10 pixels outside its hole.
    EXPECT_EQ(HitFirst({540 + 110, 960}), "Fade");
    EXPECT_EQ(HitFirst({540, 960 + 400}), "Fade");

    // An ignored element is above the shade, where it was on screen.
    auto* other = engine::GameObject::Find("Other");
    _service.Ignore(other);
    EXPECT_EQ(other->GetTransform()->Parent(), _service.ShadeIgnore()->GetTransform());
    EXPECT_EQ(HitFirst({540, 960 + 400}), "Other");

    _service.NoHighlight(button);
    EXPECT_EQ(HitFirst({540, 960}), "Fade");
    // Highlighting again after a removal makes one hole, not a second beside an old one.
    _service.Highlight(button);
    EXPECT_EQ(_service.Shade()->fade->HoleCount(), 1u);
    // A destroyed element leaves no hole behind.
    engine::Object::Destroy(button->GetGameObject());
    // The destroyed object is gone after a frame, so the holes are counted only then.
    _loop.Step();
    EXPECT_EQ(_service.Shade()->fade->HoleCount(), 0u);
    EXPECT_EQ(HitFirst({540, 960}), "Fade");
}

TEST_F(TutorialHudKitTest, AHighlightThatWasOffIsOnWhileHighlightedOnly) {
    auto* light = Button("Light", {0, 0}, {200, 100});
    auto* lit = Button("AlwaysOn", {0, 300}, {200, 100});
    light->GetGameObject()->SetActive(false);
    _service.FadeIn();
    _service.Highlight(light);
    _service.Highlight(lit);
    EXPECT_TRUE(light->GetGameObject()->ActiveSelf());
    EXPECT_EQ(_service.Shade()->fade->HoleCount(), 2u);
    // NoHighlight brings back the state found by Highlight: the element that was off goes off
    // again, the other stays on.
    _service.NoHighlight(light);
    _service.NoHighlight(lit);
    EXPECT_FALSE(light->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(lit->GetGameObject()->ActiveSelf()) << "what was on stays on";
    EXPECT_EQ(_service.Shade()->fade->HoleCount(), 0u);
}

TEST_F(TutorialHudKitTest, PulsationStartsOnceAndPulsesAgainAfterAStop) {
    auto* ring = Button("Ring", {0, 0}, {100, 100});
    auto* pulsation = ring->GetGameObject()->AddComponent<View::PulsationAnimation>();
    pulsation->Pulsation = ring;
    ring->SetEnabled(false);
    // Tweens are compared with this baseline, so any others already running do not disturb the
    // count.
    const std::size_t before = _loop.Tweens().ActiveCount();
    pulsation->Play(true);
    pulsation->Play(true);
    // One more, not two: the second Play finds the pulsation running and adds nothing.
    EXPECT_EQ(_loop.Tweens().ActiveCount(), before + 1);
    EXPECT_TRUE(ring->Enabled());
    EXPECT_FLOAT_EQ(ring->GetTransform()->LocalScale().x, 0.8f);
    // Delay, then swell and fade together.
    _loop.Step(30);
    // After 30 frames the ring still has its starting scale because the delay is not over; after
    // 70 it has grown past 1 and begun to fade.
    EXPECT_FLOAT_EQ(ring->GetTransform()->LocalScale().x, 0.8f);
    _loop.Step(40);
    EXPECT_GT(ring->GetTransform()->LocalScale().x, 1.f);
    EXPECT_LT(ring->GetColor().a, 1.f);

    pulsation->Stop();
    EXPECT_FALSE(pulsation->IsRunning());
    EXPECT_FALSE(ring->Enabled());
    // Back to the baseline, so Stop removes the tween and does not just hide the ring.
    EXPECT_EQ(_loop.Tweens().ActiveCount(), before);
    pulsation->Play(true);
    EXPECT_TRUE(pulsation->IsRunning());
    EXPECT_TRUE(ring->Enabled());
    EXPECT_EQ(_loop.Tweens().ActiveCount(), before + 1);
}

TEST_F(TutorialHudKitTest, HandSitsOnItsAnchorTapsBetweenItsAnglesAndGoesOnDispose) {
    auto* button = Button("Button", {100, 200}, {200, 100});
    auto* anchor = View::TutorialClickAnchor::On(button->GetGameObject());
    // Asking again for the same object returns the anchor it already has.
    EXPECT_EQ(View::TutorialClickAnchor::On(button->GetGameObject()), anchor);
    auto* hand = _factory.CreateClickAnimation(anchor);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->GetTransform()->Parent(), button->GetTransform());
    EXPECT_EQ(hand->GetTransform()->LocalPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(hand->GetTransform()->LocalScale(), engine::Vector3(1, 1, 1));

    // Each call flips the sign of the horizontal scale, so two calls cancel out.
    hand->ReversePointer();
    EXPECT_FLOAT_EQ(hand->Pointer->GetTransform()->LocalScale().x, -1.f);
    hand->ReversePointer();
    EXPECT_FLOAT_EQ(hand->Pointer->GetTransform()->LocalScale().x, 1.f);

    hand->Duration = 0.5f;
    hand->EndAngle = 60;
    hand->Run();
    // Euler angles may read from 0 to 360, so values over 180 are turned negative: 359.5 becomes
    // -0.5, which passes as near 0.
    auto z = [&] {
        float a = hand->GetTransform()->LocalEulerAngles().z;
        return a > 180 ? a - 360 : a;
    };
    _loop.Step(60);  // 0.5 s to the start angle, then 0.5 s to the end one
    EXPECT_NEAR(z(), 60.f, 1.f);
    _loop.Step(30);
    EXPECT_NEAR(z(), 0.f, 1.f);
    // The readings at frames 60, 90 and 150 fit a cycle of 90 frames, with the last one 60 frames
    // into the second cycle.
    _loop.Step(60);  // it loops
    EXPECT_NEAR(z(), 60.f, 1.f);

    hand->FadeInFromZero(0.5f);
    EXPECT_FLOAT_EQ(hand->Pointer->GetColor().a, 0.f);
    hand->Draw(false);
    EXPECT_FALSE(hand->Pointer->Enabled());
    // The handle turns false once the object is destroyed, which a raw pointer could not show.
    engine::Handle<View::TutorialClickAnimation> alive = hand;
    const std::size_t running = _loop.Tweens().ActiveCount();
    hand->Dispose();
    EXPECT_FLOAT_EQ(alive->Pointer->GetColor().a, 1.f);  // the fade-in is completed
    // Two tweens end: the tapping loop and the fade-in. The object itself stays until the next
    // frame, so its pointer can still be read above.
    EXPECT_EQ(_loop.Tweens().ActiveCount(), running - 2);
    _loop.Step();
    EXPECT_FALSE(alive);
}

TEST_F(TutorialHudKitTest, ATapAtTheHandGoesToItsFingertipOnTheAnchorNotToThePointerHangingBelow) {
    auto* button = Button("Button", {100, 200}, {300, 100});
    auto* hand = _factory.CreateClickAnimation(View::TutorialClickAnchor::On(button->GetGameObject()));
    ASSERT_NE(hand, nullptr);
    _loop.Step();
    const engine::Vector2 centre = engine::ui::RectTransform::Of(button->GetGameObject())->ScreenRect().Center();
    const auto near = [&](engine::Vector2 p) {
        EXPECT_NEAR(p.x, centre.x, 0.5f);
        EXPECT_NEAR(p.y, centre.y, 0.5f);
    };
    near(hand->TapScreenPoint());
    EXPECT_EQ(HitFirst(hand->TapScreenPoint()), "Button");
    // The pointer's image hangs below the fingertip, so its middle misses a button only 100 high.
    // Tests therefore have to tap at TapScreenPoint().
    EXPECT_NE(HitFirst(engine::ui::RectTransform::Of(hand->Pointer->GetGameObject())->ScreenRect().Center()), "Button")
        << "the image's middle is off a button of this height";
    hand->ReversePointer();
    hand->EndAngle = -60;
    hand->Run();
    // Checked during the swing of a mirrored hand: neither the rotation nor the mirroring may move
    // the fingertip off the centre.
    _loop.Step(45);
    near(hand->TapScreenPoint());

    // A hand placed in the world has no canvas to give it a screen point, so it answers with zero.
    auto* loose = _factory.CreateClickAnimation(engine::Vector3{3, 4, 0});
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->TapScreenPoint(), engine::Vector2(0, 0)) << "on no canvas";
}

TEST_F(TutorialHudKitTest, FactoryPlacesWorldPiecesAndHoles) {
    auto* worldHand = _factory.CreateClickAnimation(engine::Vector3{3, 4, 0});
    ASSERT_NE(worldHand, nullptr);
    EXPECT_EQ(worldHand->GetTransform()->Position(), engine::Vector3(3, 4, 0));
    EXPECT_EQ(worldHand->GetTransform()->Parent(), nullptr);

    auto* text = _factory.CreateInGameText({1, 2, 0});
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetTransform()->Position(), engine::Vector3(1, 2, 0));
    text->Run();
    _loop.Step(15);  // half a period down to the lowest alpha
    EXPECT_NEAR(text->Message->GetColor().a, 0.5f, 0.02f);
    _loop.Step(15);
    EXPECT_NEAR(text->Message->GetColor().a, 1.f, 0.02f);
    text->Stop();
    EXPECT_FALSE(text->IsRunning());
    text->Fade(0.f, 0.25f);
    // The fade of 0.25 s takes 15 frames, so 20 carry it to exactly 0.
    _loop.Step(20);
    EXPECT_FLOAT_EQ(text->Message->GetColor().a, 0.f);

    auto* parent = Button("Parent", {0, 0}, {400, 400});
    // Gives the parent a first child, so that index 1 below shows the hole was added after it.
    Button("Child", {0, 0}, {10, 10})->GetTransform()->SetParent(parent->GetTransform(), false);
    auto* hole = _factory.CreateRaycastHole(parent->GetTransform(), {5, 6, 0}, {120, 80});
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(hole->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_EQ(hole->GetTransform()->GetSiblingIndex(), 1);
    EXPECT_NEAR(hole->GetTransform()->Position().x, 5.f, 1e-4f);
    EXPECT_NEAR(hole->GetTransform()->Position().y, 6.f, 1e-4f);
    EXPECT_EQ(hole->SizeDelta(), engine::Vector2(120, 80));
    // Without a parent nothing is created, and the caller gets null.
    EXPECT_EQ(_factory.CreateRaycastHole(nullptr, {}, {1, 1}), nullptr);
    // The cast picks the overload that takes a rectangle; a bare nullptr would fit the anchor
    // overload as well.
    EXPECT_EQ(_factory.CreateClickAnimation(static_cast<engine::ui::RectTransform*>(nullptr)), nullptr);
}

}  // namespace
