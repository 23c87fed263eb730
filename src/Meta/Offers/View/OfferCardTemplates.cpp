/*
 * Builds the offer cards in code and registers one builder per resource path. A builder sizes and
 * paints the root, adds the view component, then hangs labels and a button under the root and
 * stores in the view the parts it needs later. The two bundle cards share a single layout and
 * differ just in color, name and gem count.
 */
#include "Meta/Offers/View/OfferCardTemplates.h"

#include "Meta/Offers/View/BundleView.h"
#include "Meta/Offers/View/NoAdsView.h"
#include "UI/Templates/TemplateParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Meta::Offers::View {
namespace {

using UI::Templates::TemplateParts;

const engine::Color kText = engine::Color::FromBytes(245, 240, 225);
const engine::Color kGold = engine::Color::FromBytes(250, 214, 90);
const engine::Color kBuy = engine::Color::FromBytes(86, 170, 96);

// Sizes the given root itself instead of adding a child, so the view component and the card's
// background end up on the same object.
engine::ui::RectTransform& Card(engine::GameObject& root, engine::Color color) {
    auto* rect = engine::ui::RectTransform::Of(&root);
    rect->SetSizeDelta({OfferCardTemplates::CardWidth, OfferCardTemplates::CardHeight});
    TemplateParts::Panel(*rect, color);
    return *rect;
}

engine::ui::Button* BuyButton(engine::GameObject& root, const char* label) {
    return TemplateParts::Button(root, "BuyButton", {0.5f, 0.5f}, {300.f, -70.f}, {240.f, 110.f}, kBuy, label, 40);
}

void Icon(engine::GameObject& root, const char* sprite, engine::Vector2 position) {
    auto* rect = TemplateParts::Child(root, "Icon", {0.5f, 0.5f}, position, {96.f, 96.f});
    auto* image = rect->GetGameObject()->AddComponent<engine::ui::Image>();
    image->SetSprite(engine::SpriteLibrary::Get(sprite));
    // The icon is decoration, so it must not catch taps meant for something else.
    image->SetRaycastTarget(false);
}

// The name and gems passed in are starting texts: the view keeps both labels, so SetBundleName and
// SetGemsCount can replace them.
void BuildBundle(engine::GameObject& root, engine::Color color, const char* name, const char* gems) {
    Card(root, color);
    auto* view = root.AddComponent<BundleView>();
    view->bundleName = TemplateParts::LabelAt(root, "BundleName", {-120.f, 95.f}, {600.f, 70.f}, 48, name, kGold);
    Icon(root, "ui/hard", {-360.f, -20.f});
    view->gemsCount = TemplateParts::LabelAt(root, "GemsCount", {-200.f, -20.f}, {220.f, 70.f}, 46, gems, kText);
    // Starts blank, so a card that is never sent a time shows none.
    view->timerText = TemplateParts::LabelAt(root, "TimerText", {300.f, 95.f}, {260.f, 60.f}, 36, "", kText);
    view->button = BuyButton(root, "GET");
}

}  // namespace

void OfferCardTemplates::Register() {
    // What gets registered is the builder function, not a finished card.
    engine::Resources::RegisterPrefab(NoAdsCardPath, &OfferCardTemplates::BuildNoAdsCard);
    engine::Resources::RegisterPrefab(BundleCardPath, &OfferCardTemplates::BuildBundleCard);
    engine::Resources::RegisterPrefab(MegaBundleCardPath, &OfferCardTemplates::BuildMegaBundleCard);
}

void OfferCardTemplates::BuildNoAdsCard(engine::GameObject& root) {
    Card(root, engine::Color::FromBytes(58, 44, 96));
    auto* view = root.AddComponent<NoAdsView>();
    // Neither this label nor the description is stored in the view, so the view has no handle for
    // changing their wording.
    TemplateParts::LabelAt(root, "Title", {-120.f, 70.f}, {600.f, 80.f}, 52, "NO ADS", kGold);
    TemplateParts::LabelAt(root, "Description", {-120.f, -30.f}, {600.f, 100.f}, 34, "Play without ads for good",
                           kText);
    view->button = BuyButton(root, "GET");
}

void OfferCardTemplates::BuildBundleCard(engine::GameObject& root) {
    BuildBundle(root, engine::Color::FromBytes(40, 72, 110), "STARTER BUNDLE", "500");
}

void OfferCardTemplates::BuildMegaBundleCard(engine::GameObject& root) {
    BuildBundle(root, engine::Color::FromBytes(110, 52, 72), "MEGA BUNDLE", "1500");
}

}  // namespace Meta::Offers::View
