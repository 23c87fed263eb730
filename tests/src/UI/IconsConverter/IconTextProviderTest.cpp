/*
 * Checks the two-way lookup between icon sprites and the text tags that draw them inline. A
 * provider is built from a config, filled by Initialize, then asked for a tag or index by sprite,
 * or for a sprite by index; unknown ones give an empty string or null and a log line. Further
 * tests cover the tag pattern, repeated entries and the container binding. The last one runs the
 * shipped configuration against the item database and the default sprite set.
 */
#include "UI/IconsConverter/Installers/IconsTextInstaller.h"
#include "UI/IconsConverter/Providers/IconTextProvider.h"

#include "Game/Items/Configs/ItemsDatabaseReader.h"
#include "tests/support/LogCapture.h"

#include "platform/di/Container.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/ui/TextSpriteSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using UI::IconsConverter::Configs::IconsTextConfig;
using UI::IconsConverter::Providers::IconTextProvider;

// The sprites have equal content but are separate objects, so the tests can tell coin from gem by
// identity alone.
std::shared_ptr<engine::Sprite> NewSprite() {
    return std::make_shared<engine::Sprite>(nullptr, engine::Rect{0, 0, 8, 8});
}

// Counts log lines that contain the text; two matches within one line count once.
int Count(const Tests::LogCapture& log, const std::string& text) {
    return static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(),
                                          [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

class IconTextProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        _config->softIcon = _coin;
        _config->hardIcon = _gem;
        _config->rvIcon = NewSprite();  // configured nowhere
        _config->datas = {{"0", _coin}, {"7", _gem}};
    }
    // Reads _config as it stands at the call, so a test changes the config first and then makes
    // the provider. Initialize has to run before any lookup.
    IconTextProvider Make() {
        IconTextProvider provider(_config);
        provider.Initialize();
        return provider;
    }

    std::shared_ptr<engine::Sprite> _coin = NewSprite();
    std::shared_ptr<engine::Sprite> _gem = NewSprite();
    std::shared_ptr<IconsTextConfig> _config = std::make_shared<IconsTextConfig>();
};

TEST_F(IconTextProviderTest, ConfiguredIconsBothWays) {
    IconTextProvider provider = Make();
    EXPECT_EQ(provider.GetIconText(_coin), "<sprite=0>");
    EXPECT_EQ(provider.GetIconTextIndex(_coin), "0");
    EXPECT_EQ(provider.GetIcon("0"), _coin);
    EXPECT_EQ(provider.GetSoftIconText(), "<sprite=0>");
    EXPECT_EQ(provider.GetHardIconText(), "<sprite=7>");
    EXPECT_EQ(provider.GetIcon("7"), _gem);
}

TEST_F(IconTextProviderTest, UnknownIconsLogAndGiveNothing) {
    IconTextProvider provider = Make();
    Tests::LogCapture log;
    EXPECT_EQ(provider.GetRvIconText(), "");
    EXPECT_EQ(provider.GetIconTextIndex(NewSprite()), "");
    EXPECT_EQ(provider.GetIconText(nullptr), "");
    // One line for each failed lookup above: the unlisted configured icon, a foreign sprite and
    // null.
    EXPECT_EQ(Count(log, "Not find icon to convert into text!"), 3);
    // The reverse direction has its own message, which names the index, and returns null.
    EXPECT_EQ(provider.GetIcon("3"), nullptr);
    EXPECT_EQ(Count(log, "Not find icon with indexText 3!"), 1);
}

TEST_F(IconTextProviderTest, PatternIsReplacedLiterallyNeverFormatted) {
    struct Case {
        const char* pattern;
        const char* expected;
    };
    // The hard icon has index 7. In "{{0}}" just the inner "{0}" is replaced, which leaves "{7}",
    // and "{0}+{0}" shows that every occurrence is replaced, not the first alone.
    const Case cases[] = {
        {"<size=120%><sprite={0}></size>", "<size=120%><sprite=7></size>"},
        {"%s%n %d {1} {{0}}", "%s%n %d {1} {7}"},  // printf and other placeholders stay as written
        {"{0}+{0}", "7+7"},
        {"no placeholder", "no placeholder"},
    };
    for (const Case& c : cases) {
        _config->baseSpritePattern = c.pattern;
        EXPECT_EQ(Make().GetHardIconText(), c.expected) << c.pattern;
    }
}

TEST_F(IconTextProviderTest, RepeatedEntriesKeepTheFirst) {
    // The second entry repeats the icon and the third the index, so each is dropped whole. Filling
    // the two directions independently would instead map "2" to the coin and the gem to "1".
    _config->datas = {{"1", _coin}, {"2", _coin}, {"1", _gem}};
    IconTextProvider provider = Make();
    EXPECT_EQ(provider.GetIconTextIndex(_coin), "1");
    EXPECT_EQ(provider.GetIcon("1"), _coin);
    Tests::LogCapture log;
    // Both later entries repeat something, so neither direction knows them.
    EXPECT_EQ(provider.GetIcon("2"), nullptr);
    EXPECT_EQ(provider.GetIconTextIndex(_gem), "");
}

TEST_F(IconTextProviderTest, InstallerBindsOneInitialisedProvider) {
    di::Container container;
    UI::IconsConverter::Installers::IconsTextInstaller installer(_config);
    container.Install(installer);
    container.Start();
    auto provider = container.Resolve<IconTextProvider>();
    // Two resolves must give the same object, so the lookup tables are shared.
    EXPECT_EQ(provider, container.Resolve<IconTextProvider>());
    EXPECT_EQ(container.Resolve<IconsTextConfig>(), _config);
    // The test does not call Initialize itself, so a proper tag here shows that the container did.
    EXPECT_EQ(provider->GetSoftIconText(), "<sprite=0>");
}

}  // namespace

namespace {

// Prices name every resource with its icon tag and the wallet's currencies: the shipped
// configuration must know all of them, and texts must be able to draw what it writes.
TEST(IconsTextAsset, EveryItemAndCurrencyHasADrawableTag) {
    auto config = std::make_shared<IconsTextConfig>(IconsTextConfig::Load());
    IconTextProvider provider(config);
    // Capturing starts before Initialize, so complaints made while the tables are filled count
    // too.
    Tests::LogCapture log;
    provider.Initialize();
    std::vector<std::string> tags{provider.GetSoftIconText(), provider.GetHardIconText()};
    for (const auto& item : Game::Items::Configs::ItemsDatabaseReader::Load().items)
        tags.push_back(provider.GetIconText(engine::SpriteLibrary::Get(item->icon)));
    // This shorter text is the common start of both lookup messages, so it catches a failure in
    // either direction.
    EXPECT_EQ(Count(log, "Not find icon"), 0);
    for (const auto& tag : tags) {
        // An assertion that stops the test, because the substr below relies on the tag having this
        // prefix.
        ASSERT_EQ(tag.rfind("<sprite=", 0), 0u) << tag;
        // The prefix "<sprite=" takes 8 characters and the closing ">" one more, hence size - 9:
        // "<sprite=12>" has 11 characters and gives the 2 characters "12".
        const std::string index = tag.substr(8, tag.size() - 9);
        EXPECT_NE(engine::ui::TextSpriteSet::Default()->Find(index), nullptr) << tag;
    }
}

}  // namespace
