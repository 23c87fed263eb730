/*
 * Drives whole dialogues through the service and follows both the awaited result and the window's
 * way back to the pool. A show takes a window, plays its steps by timer or tap, and completes with
 * true when played out or false when cancelled or replaced. The pool's count is the main witness:
 * 0 while the single window is in use, 1 once it has been returned. The last tests cover a
 * dialogue dropped during play and a cancel with nothing to cancel.
 */
#include "DialogueFixture.h"

#include "Meta/Dialogues/Core/AutoDialogue.h"
#include "Meta/Dialogues/View/DialogueTextViewController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace DialogueTests {
namespace {

using DialogueServiceTest = DialogueFixture;
using Core::AutoDialogue;

// Presses the button as a player would, after checking that it accepts input. A failed ASSERT
// leaves only this helper, and the calling test runs on.
void Tap(View::DialogueWindow* window) {
    auto* button = window->Dialogue()->skipDialogueStepButton.Get();
    ASSERT_TRUE(button->IsInteractable());
    button->OnClick().Invoke();
}

TEST_F(DialogueServiceTest, AStepMovesOnAfterItsTimeOrAtOnceOnATap) {
    auto timed = Step("Wait for me");
    timed.AutoComplete = true;
    timed.AutoCompleteDuration = 1.f;
    auto tapped = Step("Tap me");
    tapped.AutoComplete = true;
    // Thirty seconds is far longer than the frames stepped before the tap, so the timer cannot be
    // what moves this step on.
    tapped.AutoCompleteDuration = 30.f;
    auto last = Step("The end");
    auto task = service->Show<AutoDialogue>(Dialogue({timed, tapped, last}));
    auto* window = service->GetWindow();
    ASSERT_NE(window, nullptr);
    auto* text = window->Dialogue()->textViewController->dialogueText.Get();

    // The limit of 362 frames has to cover the first step's appearance and typing as well as its
    // one second of waiting. The check after it tells whether the text or the limit ended the
    // loop.
    loop.StepUntil([&] { return text->GetText() == "Tap me"; }, Frames(6.f));
    EXPECT_EQ(text->GetText(), "Tap me") << "the timed step went on by itself";
    loop.Step(Frames(1.f));
    Tap(window);
    loop.Step(2);
    EXPECT_EQ(text->GetText(), "The end") << "a tap does not wait for the step's time";

    // Ten seconds pass with no tap, and a step without AutoComplete must still be waiting.
    loop.Step(Frames(10.f));
    EXPECT_FALSE(task.IsCompleted()) << "a step without its own time waits for a tap";
    Tap(window);
    loop.StepUntil([&] { return task.IsCompleted(); }, Frames(2.f));
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(task.GetResult());
    EXPECT_EQ(service->GetWindow(), nullptr);
    EXPECT_EQ(pool->Count(), 1);
    EXPECT_FALSE(window->GetGameObject()->ActiveSelf());
}

TEST_F(DialogueServiceTest, ACancelledShowReturnsOnlyItsOwnWindowOnceEvenWithANewShowInTheSameFrame) {
    auto first = service->Show<AutoDialogue>(Dialogue({Step("First")}));
    loop.Step(Frames(1.f));
    // A handle turns empty if its object is destroyed, so comparing the two later also shows that
    // the window was reused and not rebuilt.
    engine::Handle<View::DialogueWindow> firstWindow = service->GetWindow();
    // Leaves a mark on the window that must be gone when the pool hands it out again.
    firstWindow->AddRaycastHole(engine::ui::RectTransform::Of(engine::GameObject::Create("Target")));

    // No frame runs between Cancel and the new Show, so whatever the first show finishes later
    // happens while the second already holds the same window. Returning it a second time would
    // hide it and raise the pool count to 1.
    service->Cancel();
    auto second = service->Show<AutoDialogue>(Dialogue({Step("Second")}));
    engine::Handle<View::DialogueWindow> secondWindow = service->GetWindow();
    ASSERT_TRUE(secondWindow);
    // The pool hands the returned window out again: it comes without the old holes.
    EXPECT_EQ(secondWindow.Get(), firstWindow.Get());
    EXPECT_TRUE(secondWindow->Dialogue()->hole->Holes.empty());

    loop.Step(Frames(1.f));
    ASSERT_TRUE(first.IsCompletedSuccessfully()) << "cancelling ends the await without an error";
    EXPECT_FALSE(first.GetResult());
    // The first show's end left the second one's window alone.
    EXPECT_EQ(service->GetWindow(), secondWindow.Get());
    EXPECT_TRUE(secondWindow->GetGameObject()->ActiveSelf());
    EXPECT_EQ(pool->Count(), 0);

    Tap(secondWindow.Get());
    loop.StepUntil([&] { return second.IsCompleted(); }, Frames(2.f));
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_TRUE(second.GetResult());
    EXPECT_EQ(pool->Count(), 1);
}

TEST_F(DialogueServiceTest, AShowReplacesTheOneStillPlayingWhichReturnsItsWindowOnce) {
    auto first = service->Show<AutoDialogue>(Dialogue({Step("First")}));
    loop.Step(Frames(0.5f));
    // There is no Cancel here: Show itself has to end the dialogue still playing, whose result
    // becomes false.
    auto second = service->Show<AutoDialogue>(Dialogue({Step("Second")}));
    engine::Handle<View::DialogueWindow> secondWindow = service->GetWindow();
    loop.Step(Frames(1.f));
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_FALSE(first.GetResult());
    EXPECT_FALSE(second.IsCompleted());
    EXPECT_EQ(service->GetWindow(), secondWindow.Get());
    EXPECT_TRUE(secondWindow->GetGameObject()->ActiveSelf());
    EXPECT_EQ(pool->Count(), 0);

    service->Cancel();
    service->Cancel();  // nothing plays: nothing happens
    loop.Step(2);
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_FALSE(second.GetResult());
    // Still 1 after two cancels, so the window went back once.
    EXPECT_EQ(pool->Count(), 1);
    EXPECT_EQ(service->GetWindow(), nullptr);
}

TEST_F(DialogueServiceTest, ADialogueLetGoWhilePlayingEndsSafelyWhenItsWindowGoes) {
    auto* window = windows->CreateWindow();
    // Built without the service, so this test alone decides how long the dialogue object lives.
    auto dialogue = Factories::DialogueFactory(container).CreateDialogue<AutoDialogue>(Dialogue({Step("Still here?")}),
                                                                                       *window->Dialogue());
    dialogue->Initialize();
    auto play = dialogue->Play();
    loop.Step(Frames(0.5f));
    // Gives up the test's reference while the play is still unfinished. Destroying the window next
    // is what ends the play, and the task must complete without an exception.
    dialogue.reset();
    engine::Object::Destroy(window->GetGameObject());
    loop.Step(2);
    EXPECT_TRUE(play.IsCompletedSuccessfully()) << "the play ends as cancelled, without touching a freed dialogue";
}

TEST_F(DialogueServiceTest, CancelBeforeAnyShowDoesNothing) {
    service->Cancel();
    loop.Step();
    EXPECT_EQ(service->GetWindow(), nullptr);
    // The pool starts empty, and cancelling must not create a window just to return it.
    EXPECT_EQ(pool->Count(), 0);
}

}  // namespace
}  // namespace DialogueTests
