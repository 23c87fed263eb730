/*
 * Turns two roll tables into rows of rarity, name and chance, and opens or closes the panel around
 * them. Show sends each table through Fill, which gets the fractions from Shares, and activates
 * the root once the rows are ready. Both buttons lead to Hide. Wire connects them once, guarded by
 * _wired, and OnDestroy uses that flag and the stored listener ids to disconnect them.
 */
#include "Meta/Modules/View/RollInfoPanel.h"

#include "Meta/Modules/RollRarityNames.h"

namespace Meta::Modules::View {

// Sums weight per level and divides by the whole weight: weights 60, 30 and 10 at levels 0, 1 and
// 2 give 0.6, 0.3, 0.1 and 0.
std::array<float, RollInfoPanel::RarityCount> RollInfoPanel::Shares(const Configs::RollModuleConfig& table) {
    std::array<double, RarityCount> counters{};
    double total = 0;
    for (const auto& entry : table.rollData) {
        const int32_t level = entry.rollData.level;
        if (level >= 0 && level < RarityCount) counters[static_cast<size_t>(level)] += entry.weight;
        // Added outside the level check, so the shares may sum to less than 1: weight 90 at level
        // 0 and 10 at level 4 give 0.9 for level 0.
        total += entry.weight;
    }
    std::array<float, RarityCount> shares{};
    if (total <= 0) return shares;  // an empty table shows no row, not a division by zero
    for (size_t i = 0; i < shares.size(); ++i) shares[i] = static_cast<float>(counters[i] / total);
    return shares;
}

void RollInfoPanel::Fill(const std::vector<engine::Handle<RollInfoView>>& views,
                         const Configs::RollModuleConfig& table) {
    const auto shares = Shares(table);
    for (size_t i = 0; i < views.size(); ++i) {
        RollInfoView* view = views[i].Get();
        if (!view) continue;
        // A view's position in the list is its rarity level, so the order of the views matters.
        // Views past the fourth get 0 and are hidden.
        const float share = i < shares.size() ? shares[i] : 0.f;
        // Set on every fill, so a row hidden by one table comes back when a later one gives it
        // weight.
        view->GetGameObject()->SetActive(share > 0.f);
        if (share > 0.f)
            view->SetRarity(static_cast<int32_t>(i), RollRarityNames::ToRarityName(static_cast<int32_t>(i)), share);
    }
}

void RollInfoPanel::Show(const Configs::RollModuleConfig& single, const Configs::RollModuleConfig& ten) {
    Fill(rollX1Views, single);
    Fill(rollX10Views, ten);
    if (auto* r = root.Get()) r->SetActive(true);
}

void RollInfoPanel::Hide() {
    if (auto* r = root.Get()) r->SetActive(false);
}

void RollInfoPanel::MakeInteractive(bool state) {
    if (auto* b = closeButton.Get()) b->SetInteractable(state);
    if (auto* b = okButton.Get()) b->SetInteractable(state);
}

void RollInfoPanel::Wire() {
    if (_wired) return;
    _wired = true;
    if (auto* b = closeButton.Get()) _close = b->OnClick().AddListener([this] { Hide(); });
    if (auto* b = okButton.Get()) _ok = b->OnClick().AddListener([this] { Hide(); });
    // The first wiring ends hidden, so Wire has to come before Show, not after it.
    Hide();
}

void RollInfoPanel::Start() { Wire(); }

void RollInfoPanel::OnDestroy() {
    if (!_wired) return;
    if (auto* b = closeButton.Get()) b->OnClick().RemoveListener(_close);
    if (auto* b = okButton.Get()) b->OnClick().RemoveListener(_ok);
}

}  // namespace Meta::Modules::View
