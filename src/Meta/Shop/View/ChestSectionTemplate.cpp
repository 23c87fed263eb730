/*
 * Creates the objects of the chest section and of the roll information panel and wires them into
 * the components that drive them. Build lays the cards out in a centred row and then has the
 * section collect them; BuildRollInfoPanel makes the rows and buttons and leaves the panel hidden.
 * Labels whose text depends on the game's state start empty and are filled later through the
 * components' own update methods.
 */
#include "Meta/Shop/View/ChestSectionTemplate.h"

#include "Meta/Modules/View/RollInfoView.h"
#include "Meta/Shop/View/ChestCard.h"
#include "Meta/Shop/View/ChestRollInfoPanel.h"
#include "Meta/Shop/View/ChestSection.h"
#include "packages/uieventsystem/UiElement.h"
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
const engine::Color kPanel = engine::Color::FromBytes(22, 30, 56);
const engine::Color kTitle = engine::Color::FromBytes(250, 214, 90);
const engine::Color kOpen = engine::Color::FromBytes(70, 170, 96);
const engine::Color kHard = engine::Color::FromBytes(200, 70, 150);
const engine::Color kButton = engine::Color::FromBytes(70, 84, 130);

constexpr float kCardWidth = 300.f;
constexpr float kCardHeight = 520.f;
// Measured from centre to centre: with cards 300 wide, it leaves a gap of 15.
constexpr float kCardStep = 315.f;
// The number of rows in the roll panel. A row's index is also the rarity index that
// ChestRollInfoPanel::Show passes on, so the icon list below needs one entry per row.
constexpr int kRarities = 4;

// Makes one face of the open button and returns its object to be stored as a state root. The faces
// fill the same parent and overlap, so ChestOpenButton::UpdateView has to choose the one that
// shows.
engine::GameObject& Face(engine::GameObject& parent, const char* name, const char* text) {
    auto& face = *TemplateParts::Fill(parent, name)->GetGameObject();
    TemplateParts::Label(face, "Label", {280.f, 90.f}, 34, text);
    return face;
}

// Builds one card centred `x` away from the middle of the section. Each part is stored in the
// card's fields as it is made, since the card reaches its labels and buttons only through them.
void BuildCard(engine::GameObject& sectionObject, const ChestSectionTemplate::Card& entry, float x) {
    auto* rect =
        TemplateParts::Child(sectionObject, entry.id.c_str(), {0.5f, 0.5f}, {x, 0.f}, {kCardWidth, kCardHeight});
    TemplateParts::Panel(*rect, kCard);
    auto& object = *rect->GetGameObject();
    auto* card = object.AddComponent<ChestCard>();
    card->id = entry.id;
    card->countToBuyWithHard = entry.countToBuyWithHard;
    // Empty until ChestCard::SetTier writes it.
    card->tier = TemplateParts::LabelAt(object, "Tier", {-25.f, 215.f}, {240.f, 60.f}, 26, "", kTitle);
    auto* icon = TemplateParts::Child(object, "Icon", {0.5f, 0.5f}, {0.f, 100.f}, {150.f, 150.f});
    TemplateParts::Panel(*icon, engine::Color::White())->SetSprite(engine::SpriteLibrary::Get("ui/chest_closed"));
    // Two rows 40 apart, at heights -5 and -45. The count labels are added rare first, then epic,
    // so UpdateGuaranteeCount needs its counts in that order.
    for (int i = 0; i < 2; ++i) {
        TemplateParts::LabelAt(object, "GuaranteeTitle", {-70.f, -5.f - 40.f * i}, {160.f, 40.f}, 22,
                               i == 0 ? "RARE IN" : "EPIC IN");
        card->guaranteeCountTexts.emplace_back(
            TemplateParts::LabelAt(object, "GuaranteeCount", {80.f, -5.f - 40.f * i}, {100.f, 40.f}, 26));
    }
    card->infoButton =
        TemplateParts::Button(object, "InfoButton", {1.f, 1.f}, {-30.f, -30.f}, {50.f, 50.f}, kButton, "?", 30);

    // The button has no text of its own; the words come from the faces placed inside it.
    auto* open = TemplateParts::Button(object, "OpenButton", {0.5f, 0.5f}, {0.f, -120.f}, {280.f, 90.f}, kOpen, "", 30);
    auto* openButton = open->GetGameObject()->AddComponent<ChestOpenButton>();
    openButton->button = open;
    auto& openObject = *open->GetGameObject();
    openButton->openFreeRoot = &Face(openObject, "OpenFree", "OPEN");
    openButton->openRvRoot = &Face(openObject, "OpenRv", "FREE (VIDEO)");
    // The cooldown and hard faces are built by hand because their labels must be kept: UpdateView
    // writes the time left or the price into them.
    auto& cooldown = *TemplateParts::Fill(openObject, "RvCooldown")->GetGameObject();
    openButton->rVCooldownRoot = &cooldown;
    openButton->rVCooldownLabel = TemplateParts::Label(cooldown, "Label", {280.f, 90.f}, 34, "");
    auto& hard = *TemplateParts::Fill(openObject, "OpenHard")->GetGameObject();
    openButton->openHardRoot = &hard;
    openButton->hardLabel = TemplateParts::Label(hard, "Label", {280.f, 90.f}, 34, "");
    card->openButton = openButton;
    // The hand taps what opens the chest.
    card->tutorialClick = engine::ui::RectTransform::Of(&openObject);

    auto* bundle =
        TemplateParts::Button(object, "BuyWithHardButton", {0.5f, 0.5f}, {0.f, -220.f}, {280.f, 80.f}, kHard, "", 28);
    // The amount is fixed when the card is built, as in x10, while the price label beside it stays
    // empty until UpdateBuyForHardButtonView.
    TemplateParts::LabelAt(*bundle->GetGameObject(), "Count", {-70.f, 0.f}, {120.f, 70.f}, 28,
                           "x" + std::to_string(entry.countToBuyWithHard));
    auto* buyWithHard = bundle->GetGameObject()->AddComponent<ChestBuyWithHardButton>();
    buyWithHard->button = bundle;
    buyWithHard->hardLabel = TemplateParts::LabelAt(*bundle->GetGameObject(), "Price", {60.f, 0.f}, {150.f, 70.f}, 28);
    card->buyWithHardButton = buyWithHard;
}

}  // namespace

const std::vector<ChestSectionTemplate::Card>& ChestSectionTemplate::Cards() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Build also uses it as its default list.
    static const std::vector<Card> cards{{"chest_1", 10}, {"chest_2", 10}, {"chest_3", 10}};
    return cards;
}

ChestSection* ChestSectionTemplate::Build(engine::GameObject& parent, const std::vector<Card>& cards) {
    auto& object = *TemplateParts::Fill(parent, "ChestSection")->GetGameObject();
    // The dispatcher first, so the cards find it as the element above them.
    auto* section = object.AddComponent<ChestSection>();
    section->EventDispatcher = object.AddComponent<com::ostrelgames::uieventsystem::Runtime::UiElement>();
    // Centres the row: three cards start at -315 * 2 / 2 = -315 and stand at -315, 0 and 315,
    // while a single card stands at 0. The empty case is split off because size() - 1 is unsigned
    // and would wrap to a huge number.
    const float first = -kCardStep * static_cast<float>(cards.empty() ? 0 : cards.size() - 1) / 2;
    for (size_t i = 0; i < cards.size(); ++i) BuildCard(object, cards[i], first + kCardStep * static_cast<float>(i));
    // Has to follow the loop, since it collects the cards already placed under the section.
    section->FindChests();
    return section;
}

ChestRollInfoPanel* ChestSectionTemplate::BuildRollInfoPanel(engine::GameObject& parent) {
    auto& object = *TemplateParts::Fill(parent, "ChestRollInfoPanel")->GetGameObject();
    auto* panel = object.AddComponent<ChestRollInfoPanel>();
    // The visible part is a child of the panel's object, so hiding it leaves the object that holds
    // the component active.
    auto* rootRect = TemplateParts::Fill(object, "Root");
    // A see-through black layer that fills the panel behind the box.
    TemplateParts::Panel(*rootRect, engine::Color(0.f, 0.f, 0.f, 0.7f));
    auto& root = *rootRect->GetGameObject();
    panel->root = &root;
    auto* box = TemplateParts::Child(root, "Box", {0.5f, 0.5f}, {0.f, 0.f}, {800.f, 700.f});
    TemplateParts::Panel(*box, kPanel);
    auto& boxObject = *box->GetGameObject();
    TemplateParts::LabelAt(boxObject, "Title", {0.f, 280.f}, {700.f, 70.f}, 48, "DROP CHANCES", kTitle);
    // Loaded once and shared by all the rows, from common to legendary.
    std::vector<std::shared_ptr<engine::Sprite>> icons;
    for (const char* name :
         {"modules/rarity_common", "modules/rarity_rare", "modules/rarity_epic", "modules/rarity_legendary"})
        icons.push_back(engine::SpriteLibrary::Get(name));
    for (int i = 0; i < kRarities; ++i) {
        // Rows go down in steps of 95, at heights 170, 75, -20 and -115.
        auto* row = TemplateParts::Child(boxObject, "RollInfoView", {0.5f, 0.5f},
                                         {0.f, 170.f - 95.f * static_cast<float>(i)}, {600.f, 80.f});
        auto& rowObject = *row->GetGameObject();
        auto* info = rowObject.AddComponent<Modules::View::RollInfoView>();
        auto* icon = TemplateParts::Child(rowObject, "Icon", {0.5f, 0.5f}, {-240.f, 0.f}, {64.f, 64.f});
        info->rarityImage = TemplateParts::Panel(*icon, engine::Color::White());
        info->rarityIcons = icons;
        info->rarityText = TemplateParts::LabelAt(rowObject, "Rarity", {-30.f, 0.f}, {300.f, 60.f}, 32);
        info->rarityPercentText =
            TemplateParts::LabelAt(rowObject, "Percent", {220.f, 0.f}, {140.f, 60.f}, 34, "", kTitle);
        // Added from top to bottom; Show matches the groups to the rows in this order.
        panel->rollViews.emplace_back(info);
    }
    // Both buttons raise the same close event once the panel listens to them.
    panel->okButton =
        TemplateParts::Button(boxObject, "OkButton", {0.5f, 0.5f}, {0.f, -270.f}, {340.f, 100.f}, kOpen, "OK", 44);
    panel->closeButton =
        TemplateParts::Button(boxObject, "CloseButton", {1.f, 1.f}, {-50.f, -50.f}, {80.f, 80.f}, kButton, "X", 40);
    // Starts hidden, until Show switches the root on.
    root.SetActive(false);
    return panel;
}

}  // namespace Meta::Shop::View
