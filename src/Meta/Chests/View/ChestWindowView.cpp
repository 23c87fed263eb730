/*
 * Keeps the window's pictures, texts and counter in step with one ChestPlaceholder. ResetChest
 * makes a fresh placeholder, subscribes to it and shows the closed state; code that opens the
 * chest through Chest() then triggers ShowDrop by way of the event. Each handle is checked before
 * use, so a window that lacks some parts still updates the others.
 */
#include "Meta/Chests/View/ChestWindowView.h"

#include "Meta/Modules/Configs/ModuleDataConfig.h"
#include "platform/engine/SpriteLibrary.h"

#include <algorithm>
#include <string>

namespace Meta::Chests::View {

// Makes a chest on first use, with a total of 0 and so no counter. ResetChest puts a new object in
// its place, so a pointer copied before a reset is no longer the chest returned here.
const std::shared_ptr<ChestPlaceholder>& ChestWindowView::Chest() {
    if (!_chest) ResetChest(0);
    return _chest;
}

void ChestWindowView::ResetChest(int total) {
    _total = total;
    _chest = std::make_shared<ChestPlaceholder>();
    _onOpen = _chest->OnOpen().Subscribe([this](const Data::DropResult& drop) { ShowDrop(drop); });
    ShowClosed();
}

void ChestWindowView::ShowClosed() {
    if (auto* closed = closedChest.Get()) closed->SetActive(true);
    if (auto* opened = openedChest.Get()) opened->SetActive(false);
    if (auto* drop = dropRoot.Get()) drop->SetActive(false);
    if (auto* text = openingsText.Get()) text->SetText("");
}

void ChestWindowView::ShowDrop(const Data::DropResult& drop) {
    if (auto* closed = closedChest.Get()) closed->SetActive(false);
    if (auto* opened = openedChest.Get()) opened->SetActive(true);
    if (auto* root = dropRoot.Get()) root->SetActive(true);
    if (auto* text = dropText.Get()) text->SetText(DropDescription(drop));
    if (auto* icon = dropIcon.Get()) {
        const auto sprite = DropSprite(drop);
        icon->SetSprite(sprite.empty() ? nullptr : engine::SpriteLibrary::Get(sprite));
        // An empty sprite name hides the icon, so the picture of an earlier drop cannot linger; a
        // later drop with a sprite switches it on again.
        icon->GetGameObject()->SetActive(!sprite.empty());
    }
    // The placeholder counts the opening before it raises the event, so the first of five drops
    // already reads "1/5".
    if (auto* text = openingsText.Get())
        text->SetText(_total > 1 && _chest ? std::to_string(_chest->Openings()) + "/" + std::to_string(_total)
                                           : std::string());
}

std::string ChestWindowView::DropDescription(const Data::DropResult& drop) {
    switch (drop.contentType) {
        case ContentType::Soft:
            return "+" + std::to_string(drop.SoftCurrency);
        case ContentType::Hard:
            return "+" + std::to_string(drop.HardCurrency);
        case ContentType::Module:
            if (!drop.ModuleRollData.module) return "MODULE";
            // Levels are stored from 0, so a stored level of 1 reads "LEVEL 2".
            return drop.ModuleRollData.module->ModuleName + " LEVEL " + std::to_string(drop.ModuleRollData.level + 1);
        case ContentType::Shuttle:
            return "SHUTTLE " + std::to_string(drop.ShuttleStars) + "*";
        case ContentType::Unknown:
            break;
    }
    return "";
}

std::string ChestWindowView::DropSprite(const Data::DropResult& drop) {
    switch (drop.contentType) {
        case ContentType::Soft:
            return "ui/coin";
        case ContentType::Hard:
            return "ui/hard";
        case ContentType::Module:
            return drop.ModuleRollData.module ? drop.ModuleRollData.module->icon : std::string();
        case ContentType::Shuttle:
            // One picture per star count, five at most.
            return "shuttles/shuttle_" + std::to_string(std::clamp(drop.ShuttleStars, 1, 5));
        case ContentType::Unknown:
            break;
    }
    return "";
}

}  // namespace Meta::Chests::View
