/*
 * Builds a grid of currency cards without a layout component: Build works out each card's position
 * by arithmetic and BuildCard creates its parts there. The data comes from Card entries, which
 * Cards supplies by default. BuildCard copies each entry onto a CurrencyPackCard component and
 * stores in it the button, labels and roots it has built. The section looks up its cards only
 * after the whole grid exists.
 */
#include "Meta/Shop/View/CurrencySectionTemplate.h"

#include "Meta/Shop/View/CurrencySection.h"
#include "UI/Templates/TemplateParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Meta::Shop::View {

namespace {

using UI::Templates::TemplateParts;

const engine::Color kCard = engine::Color::FromBytes(34, 44, 78);
const engine::Color kGold = engine::Color::FromBytes(250, 214, 90);
const engine::Color kVideo = engine::Color::FromBytes(70, 170, 96);
const engine::Color kBuy = engine::Color::FromBytes(200, 70, 150);
const engine::Color kGrey = engine::Color::FromBytes(90, 96, 120);
const engine::Color kBadge = engine::Color::FromBytes(226, 60, 52);

constexpr float kCardWidth = 300.f;
constexpr float kCardHeight = 300.f;
// Steps are distances between neighbouring cards, so they must stay above the card size: 315 - 300
// leaves a gap of 15 across, 320 - 300 one of 20 down.
constexpr float kStepX = 315.f;
constexpr float kStepY = 320.f;
constexpr int kPerRow = 3;

engine::GameObject& Face(engine::GameObject& parent, const char* name) {
    return *TemplateParts::Fill(parent, name)->GetGameObject();
}

// `at` is the offset from the section's centre. An entry without a package id has nothing to be
// named after, so its object is called "VideoPack".
void BuildCard(engine::GameObject& sectionObject, const CurrencySectionTemplate::Card& entry, engine::Vector2 at) {
    auto* rect = TemplateParts::Child(sectionObject, entry.packageId.empty() ? "VideoPack" : entry.packageId.c_str(),
                                      {0.5f, 0.5f}, at, {kCardWidth, kCardHeight});
    TemplateParts::Panel(*rect, kCard);
    auto& object = *rect->GetGameObject();
    auto* card = object.AddComponent<CurrencyPackCard>();
    card->kind = entry.kind;
    card->packageId = entry.packageId;
    card->battlePassRequired = entry.battlePassRequired;
    auto* icon = TemplateParts::Child(object, "Icon", {0.5f, 0.5f}, {0.f, 70.f}, {110.f, 110.f});
    TemplateParts::Panel(*icon, engine::Color::White())->SetSprite(engine::SpriteLibrary::Get("ui/hard"));
    card->count = TemplateParts::LabelAt(object, "Count", {0.f, -20.f}, {260.f, 60.f}, 44, "", kGold);

    // The kind decides only the button's colour here; the faces below are built for either kind.
    const bool video = entry.kind == CurrencyPackCard::Kind::RewardedVideo;
    card->button = TemplateParts::Button(object, "Button", {0.5f, 0.5f}, {0.f, -100.f}, {250.f, 80.f},
                                         video ? kVideo : kBuy, "", 30);
    auto& buttonObject = *card->button->GetGameObject();
    // The three faces fill the same button and are all left active, so they overlap until the
    // roots stored in the card are toggled.
    auto& rv = Face(buttonObject, "GetWithRv");
    TemplateParts::Label(rv, "Label", {240.f, 70.f}, 30, "FREE (VIDEO)");
    card->getWithRvRoot = &rv;
    auto& cooldown = Face(buttonObject, "RvCooldown");
    TemplateParts::Panel(*engine::ui::RectTransform::Of(&cooldown), kGrey);
    card->rvCooldown = TemplateParts::Label(cooldown, "Label", {240.f, 70.f}, 30, "");
    card->rvCooldownRoot = &cooldown;
    auto& purchase = Face(buttonObject, "Purchase");
    TemplateParts::Label(purchase, "Label", {240.f, 70.f}, 30, "GET");
    card->purchaseRoot = &purchase;

    auto* badge = TemplateParts::Child(object, "Profit", {1.f, 1.f}, {-55.f, -35.f}, {100.f, 50.f});
    TemplateParts::Panel(*badge, kBadge);
    card->profitRoot = badge->GetGameObject();
    card->profit = TemplateParts::Label(*badge->GetGameObject(), "Label", {100.f, 50.f}, 28, "");
}

}  // namespace

const std::vector<CurrencySectionTemplate::Card>& CurrencySectionTemplate::Cards() {
    using Kind = CurrencyPackCard::Kind;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid, also as Build's default argument.
    static const std::vector<Card> cards{{Kind::RewardedVideo, "", false},
                                         {Kind::CatalogPack, "hard_pack_1", false},
                                         {Kind::CatalogPack, "hard_pack_2", false},
                                         {Kind::CatalogPack, "hard_pack_3", false},
                                         {Kind::CatalogPack, "hard_pack_4", false}};
    return cards;
}

CurrencySection* CurrencySectionTemplate::Build(engine::GameObject& parent, const std::vector<Card>& cards) {
    auto& object = *TemplateParts::Fill(parent, "CurrencySection")->GetGameObject();
    auto* section = object.AddComponent<CurrencySection>();
    // Rounds up so that a part-filled row counts: 5 cards give (5 + 2) / 3 = 2 rows.
    const size_t rows = (cards.size() + kPerRow - 1) / kPerRow;
    for (size_t i = 0; i < cards.size(); ++i) {
        // Both indexes are shifted to centre the grid on zero. With 5 cards, i = 4 has column 1 -
        // 1 = 0 and row 1 - 0.5 = 0.5, so it lands at (0, -160). A part-filled last row keeps the
        // columns of a full one.
        const float column = static_cast<float>(i % kPerRow) - (kPerRow - 1) / 2.f;
        const float row = static_cast<float>(i / kPerRow) - static_cast<float>(rows - 1) / 2.f;
        BuildCard(object, cards[i], {column * kStepX, -row * kStepY});
    }
    section->FindPacks();
    return section;
}

}  // namespace Meta::Shop::View
