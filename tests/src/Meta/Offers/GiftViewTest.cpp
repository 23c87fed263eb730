/*
 * Runs a gift through hiding, showing and hiding again on a stepped frame loop, checking its
 * scale, glow, stars and taps at each stage. The view is assembled by hand, with the glow and the
 * stars as children of the gift.
 */
#include "Meta/Offers/View/GiftView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/PointerEventData.h"
#include "tests/support/FrameLoop.h"

#include <gtest/gtest.h>

namespace {

using Meta::Offers::View::GiftView;

TEST(GiftView, PopsInThenTwinklesTurnsItsGlowAndHidesAtOnce) {
    Tests::FrameLoop loop;
    auto* object = engine::GameObject::Create("Gift");
    auto* gift = object->AddComponent<GiftView>();
    gift->root = engine::ui::RectTransform::Of(object);
    auto* glow = engine::GameObject::Create("Glow");
    glow->GetTransform()->SetParent(object->GetTransform(), false);
    gift->glowImage = glow->AddComponent<engine::ui::Image>();
    auto* stars = engine::GameObject::Create("Stars");
    stars->GetTransform()->SetParent(object->GetTransform(), false);
    gift->starsImage = stars->AddComponent<engine::ui::Image>();
    int taps = 0;
    gift->GiftClick().AddListener([&] { ++taps; });
    engine::ui::PointerEventData tap;

    // Hiding a gift that was never shown must be harmless, and it gives the tap below a known
    // hidden state.
    gift->Hide();
    gift->OnPointerClick(tap);
    EXPECT_EQ(taps, 0) << "a hidden gift takes no taps";

    gift->Show();
    EXPECT_TRUE(gift->IsShown());
    // Checked before any frame runs: the pop-in starts from scale 0.
    EXPECT_FLOAT_EQ(object->GetTransform()->LocalScale().x, 0.f);
    loop.Step(24);  // 0.4 s: popped in, the stars fading in
    EXPECT_FLOAT_EQ(object->GetTransform()->LocalScale().x, 1.f);
    EXPECT_GT(gift->starsImage->GetColor().a, 0.f);
    EXPECT_FALSE(glow->GetTransform()->LocalRotation() == engine::Quaternion::Identity()) << "the glow turns";
    gift->OnPointerClick(tap);
    EXPECT_EQ(taps, 1);

    gift->Hide();
    // Six frames are 0.1 s at the same rate. A star loop still running would bring the alpha back
    // above 0 here.
    loop.Step(6);
    EXPECT_FALSE(gift->IsShown());
    EXPECT_FLOAT_EQ(gift->starsImage->GetColor().a, 0.f) << "the star loop ends with the gift";
    EXPECT_FLOAT_EQ(object->GetTransform()->LocalScale().x, 0.f);
    engine::Object::DestroyImmediate(object);
}

}  // namespace
