/*
 * Pins the table that maps a view's class name to its resource path, and the lookup by view type
 * on top of it. The lookup is expected to match the exact class and to fail with a message naming
 * the view, without falling back to a base class.
 */
#include "packages/windows/Common/BaseWindow.h"
#include "packages/windows/Paths/WindowsPathProvider.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Stand-ins named like the views their features will own.
class SettingsWindowView : public Windows::Common::BaseWindow {};
class GameWindow : public Windows::Common::BaseWindow {};
// Its direct base is listed and it is not, so a lookup that climbed the hierarchy would return the
// settings path here.
class DerivedSettingsWindowView : public SettingsWindowView {};
// Derives from BaseWindow, which has an entry of its own, so falling back to the base would
// wrongly give the back_lobby_popup path.
class UnlistedView : public Windows::Common::BaseWindow {};

// Returns the text of a std::runtime_error, or "no failure" if the call returns normally. An
// exception of another type passes through and fails the test. The call captures the provider
// itself, so the parameter goes unused.
std::string FailureOf(const Windows::Paths::WindowsPathProvider& provider, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    (void)provider;
    return "no failure";
}

// Compares the order as well as the content, so adding, removing or moving an entry means changing
// this list too.
TEST(WindowsPathProvider, HoldsTheGamesTwentyOneWindowsInOrder) {
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"GameWindow", "windows/game_window"},
        {"LobbyWindowView", "windows/lobby_window"},
        {"ShopWindowView", "windows/shop_window"},
        {"TalentsWindowView", "windows/talents_window"},
        {"LobbyPlanetPopupView", "popups/lobby_planet_popup_view"},
        {"RecipeExecutionWindowView", "windows/recipe_execution_window"},
        {"InventoryWindowView", "windows/inventory_window"},
        {"ModulesWindowView", "windows/modules_window"},
        {"ShuttlesWindowView", "windows/shuttles_window"},
        {"ShuttleSlotsWindowView", "windows/shuttle_slots_window"},
        {"AsteroidWindowView", "windows/asteroid_window"},
        {"OfferWindowView", "popups/offer_offer_popup"},
        {"ChestWindowView", "windows/chest_window"},
        {"TrophyWindowView", "windows/trophy_window"},
        {"RateUsPopup", "popups/rate_us_popup"},
        {"MissionsPopupView", "popups/missions_popup"},
        {"ResultScreenWindowView", "windows/result_screen_window"},
        {"SettingsWindowView", "popups/settings_popup"},
        {"RewardClaimWindowView", "windows/reward_claim_window"},
        {"LockButtonPresentationWindowView", "popups/lock_button_presentation_popup"},
        {"BaseWindow", "popups/back_lobby_popup"},
    };
    const Windows::Paths::WindowsPathProvider provider;
    // Stops the test on a size mismatch, since the loop below would otherwise index past the end
    // of a shorter table.
    ASSERT_EQ(provider.Entries().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(provider.Entries()[i].viewType, expected[i].first) << "entry " << i + 1;
        EXPECT_EQ(provider.Entries()[i].path, expected[i].second) << "entry " << i + 1;
    }
}

TEST(WindowsPathProvider, LooksUpByTheExactViewType) {
    const Windows::Paths::WindowsPathProvider provider;
    EXPECT_EQ(provider.Get<SettingsWindowView>(), "popups/settings_popup");
    EXPECT_EQ(provider.Get<GameWindow>(), "windows/game_window");
    EXPECT_EQ(provider.Get<Windows::Common::BaseWindow>(), "popups/back_lobby_popup");

    // A derived view is not its base, even though the base is listed.
    EXPECT_EQ(FailureOf(provider, [&] { (void)provider.Get<DerivedSettingsWindowView>(); }),
              "Not found path for window : DerivedSettingsWindowView");
    EXPECT_EQ(FailureOf(provider, [&] { (void)provider.Get<UnlistedView>(); }),
              "Not found path for window : UnlistedView");
}

}  // namespace
