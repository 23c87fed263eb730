/*
 * Plays single steps on the text and character controllers and watches the alpha, scale, position
 * and text they leave behind. PlayToEnd is the common tool: it starts a step's sequence, steps
 * frames until it stops, and keeps the alpha at the start, at its lowest and at the end. How a
 * step looks depends on the one before it, so tests often play a previous step first. The last
 * tests check the missing portrait error and the typing time.
 */
#include "DialogueFixture.h"

#include "Meta/Dialogues/View/CharacterView.h"
#include "Meta/Dialogues/View/DialogueCharacterViewController.h"
#include "Meta/Dialogues/View/DialogueTextViewController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace DialogueTests {
namespace {

using DialogueViewTest = DialogueFixture;

/// Plays one step's sequence to its end; the lowest alpha it passes through on the way.
struct Played {
    float startAlpha = 1;
    float lowestAlpha = 1;
    float finalAlpha = 1;
    // Tells a fade out and back from a plain fade in. From 1 down to 0 counts, as 0 < 0.5; a fade
    // in starting at 0 does not, as 0 is not below -0.5.
    bool Dipped() const { return lowestAlpha < startAlpha - 0.5f; }
};

// A template because the text and character controllers are passed in alike; PlayDialogueStep is
// all it needs from either.
template <class Controller>
Played PlayToEnd(Tests::FrameLoop& loop, Controller& controller, engine::ui::CanvasGroup* group,
                 const Configs::DialogueStep& step) {
    auto sequence = controller.PlayDialogueStep(step);
    Played played;
    // Read after the sequence is created but before any frame, so changes made at once by
    // PlayDialogueStep are already part of the start value.
    played.startAlpha = played.lowestAlpha = group->Alpha();
    // The limit of 400 frames turns a sequence that never ends into a failed check below instead
    // of an endless loop.
    for (int i = 0; i < 400 && sequence.IsActive(); ++i) {
        loop.Step();
        played.lowestAlpha = std::min(played.lowestAlpha, group->Alpha());
    }
    EXPECT_FALSE(sequence.IsActive()) << step.Phrase;
    played.finalAlpha = group->Alpha();
    return played;
}

TEST_F(DialogueViewTest, TheBoxComesGoesOrStaysByWhoSpeaksAndWhetherTheStepHasText) {
    auto invisible = [](Configs::DialogueStep s) {
        s.IsInvisibleText = true;
        return s;
    };
    struct Case {
        const char* name;
        std::optional<Configs::DialogueStep> previous;
        Configs::DialogueStep next;
        bool hidesOnTheWay;
        bool shownAtEnd;
        std::string textAtEnd;
    };
    // Only a new speaker or a step losing its text makes the box fade out on the way. With the
    // same speaker and text in both steps it stays up; after a step without text it starts hidden
    // and only fades in.
    const std::vector<Case> cases = {
        {"first step", std::nullopt, Step("Hello"), false, true, "Hello"},
        {"another speaker", Step("Hi"), Step("Who?", CharacterEmotion::Regular, CharacterId::Unknown), true, true,
         "Who?"},
        {"same speaker, no text now", Step("Hi"), invisible(Step("")), true, false, ""},
        {"same speaker, text before", Step("Hi"), Step("Again", CharacterEmotion::Joy), false, true, "Again"},
        {"same speaker, no text before", invisible(Step("")), Step("Back"), false, true, "Back"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The view must be prepared for whichever step plays first, which is the previous one when
        // the case has it.
        const auto first = c.previous ? *c.previous : c.next;
        auto& view = PreparedView(first);
        auto* text = view.textViewController.Get();
        auto* box = text->dialogueBackgroundCanvasGroup.Get();
        if (c.previous) PlayToEnd(loop, *text, box, *c.previous);
        const Played played = PlayToEnd(loop, *text, box, c.next);
        EXPECT_EQ(played.Dipped(), c.hidesOnTheWay);
        EXPECT_FLOAT_EQ(played.finalAlpha, c.shownAtEnd ? 1.f : 0.f);
        EXPECT_EQ(text->dialogueText->GetText(), c.textAtEnd);
        // The visible count is an upper limit and may exceed the phrase, so it is checked as at
        // least its length.
        if (!c.textAtEnd.empty())
            EXPECT_GE(text->dialogueText->MaxVisibleCharacters(), static_cast<int>(c.textAtEnd.size()));
        // Puts the window back before the next case asks the pool for one.
        windows->ReturnWindowToPool(lastWindow);
    }
}

TEST_F(DialogueViewTest, TheSameSpeakerSwapsPortraitsInPlaceAnotherOneLeavesAndComesBack) {
    auto first = Step("Hi");
    auto& view = PreparedView(first);
    auto* character = view.characterViewController.Get();
    auto* group = character->characterImageCanvasGroup.Get();
    const Played entering = PlayToEnd(loop, *character, group, first);
    EXPECT_NEAR(entering.startAlpha, 0.f, 1e-4f);  // faded in from nothing
    EXPECT_FLOAT_EQ(entering.finalAlpha, 1.f);
    // Held as a handle so that the portrait's destruction can be seen after the swap; a raw
    // pointer would dangle.
    engine::Handle<View::CharacterView> regular = character->Portrait();
    ASSERT_TRUE(regular);

    // Another emotion of the same robot: a new portrait at once, no fade.
    const Played swapped = PlayToEnd(loop, *character, group, Step("Yay", CharacterEmotion::Joy));
    EXPECT_FLOAT_EQ(swapped.lowestAlpha, 1.f);
    // Gives the replaced portrait one more frame to be destroyed before its handle is checked.
    loop.Step();
    EXPECT_FALSE(regular);
    ASSERT_NE(character->Portrait(), nullptr);
    EXPECT_EQ(character->Portrait()->portrait->GetSprite(), engine::SpriteLibrary::Get("dialogues/robot_neutral_joy"));

    // Someone else on the right: the robot fades out, the newcomer in, mirrored.
    auto stranger = Step("?", CharacterEmotion::Regular, CharacterId::Unknown);
    stranger.Position = CharacterPosition::Right;
    const Played replaced = PlayToEnd(loop, *character, group, stranger);
    // The lowest alpha near 0 proves the robot was fully gone before the newcomer faded in, unlike
    // the swap above, which stayed at 1.
    EXPECT_NEAR(replaced.lowestAlpha, 0.f, 1e-4f);
    EXPECT_FLOAT_EQ(replaced.finalAlpha, 1.f);
    EXPECT_FLOAT_EQ(character->characterAnchorRect->GetTransform()->LocalScale().x, -1.f);
    EXPECT_FLOAT_EQ(character->characterPortraitRect->GetTransform()->LocalScale().x, -1.f);

    // A slide comes in from the side and ends in place.
    auto slide = Step("Sliding");
    slide.CharacterEffect = DialogueEffect::SlideInOut;
    auto* anchor = character->characterAnchorRect.Get();
    auto sequence = character->PlayDialogueStep(slide);
    // The starting position counts too, in case the slide sets its offset before the first frame.
    float leftmost = anchor->AnchoredPosition().x;
    for (int i = 0; i < 200 && sequence.IsActive(); ++i) {
        loop.Step();
        leftmost = std::min(leftmost, anchor->AnchoredPosition().x);
    }
    EXPECT_LT(leftmost, -500.f);
    EXPECT_NEAR(anchor->AnchoredPosition().x, 0.f, 1e-3f);
    // This step keeps the default position, so the mirroring left by the stranger on the right
    // must be undone.
    EXPECT_FLOAT_EQ(anchor->GetTransform()->LocalScale().x, 1.f);
}

TEST_F(DialogueViewTest, AMissingPortraitNamesTheDescriptor) {
    // An empty database makes any lookup fail, so the outcome does not depend on the fixture's
    // portraits.
    Configs::CharacterDatabase database;
    try {
        database.GetCharacter({CharacterId::Robot, CharacterPose::Excited, CharacterEmotion::Anger});
        FAIL() << "no portrait, no error";
    } catch (const std::runtime_error& e) {
        // The whole message is compared, which also pins the names written for id, pose and
        // emotion.
        EXPECT_STREQ(e.what(),
                     "[DIALOGUE]: Не найден персонаж соответсвующий условиям Id: Robot Pose: Excited Emotion: Anger");
    }
}

TEST_F(DialogueViewTest, TypingTimeFollowsTheCurveUpToTheMostCharacters) {
    Configs::DialogueViewConfig config;  // 1 .. 4 s, 100 characters, a linear curve
    struct Case {
        int characters;
        float seconds;
    } cases[] = {{0, 0.f}, {50, 1.5f}, {100, 3.f}, {250, 3.f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(config.TypingDuration(c.characters), c.seconds) << c.characters;
    // This curve ends at 2, which would give 2 × 3 = 6 s; the result is held to the 4 s maximum.
    config.textAnimationDurationCurve = tween::AnimationCurve::Linear(0, 0, 1, 2);
    EXPECT_FLOAT_EQ(config.TypingDuration(250), 4.f);  // capped at the maximum

    // A long phrase shows at most the most characters, once typed.
    auto& view = PreparedView(Step("x"));
    auto* text = view.textViewController.Get();
    const std::string phrase(250, 'a');
    auto sequence = text->PlayDialogueStep(Step(phrase));
    // Typing is followed by the text's own animation time, so both are needed to know when the
    // sequence is over.
    const float seconds = view.viewConfig->TypingDuration(250) + view.viewConfig->textAnimationDuration;
    // Halfway through, the visible count must lie strictly between 0 and the maximum, which proves
    // the letters appear over time. The full duration is then stepped on top, leaving ample room
    // to finish.
    loop.Step(Frames(seconds * 0.5f));
    EXPECT_LT(text->dialogueText->MaxVisibleCharacters(), view.viewConfig->maxCharacterAmount);
    EXPECT_GT(text->dialogueText->MaxVisibleCharacters(), 0);
    loop.Step(Frames(seconds));
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(text->dialogueText->MaxVisibleCharacters(), view.viewConfig->maxCharacterAmount);
}

}  // namespace
}  // namespace DialogueTests
