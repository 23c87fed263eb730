/*
 * Follows a window from creation to disposal: the model, window and presenter are built in that
 * order, placed under the windows root, and taken down again when the window is hidden. Recording
 * types write each step to a journal, which is cleared between phases so that one phase can be
 * compared as a whole. The remaining tests use the plain presenter or look at placement and at
 * which window Close removes.
 */
#include "WindowsFixture.h"

#include "platform/engine/GameObject.h"

namespace windows_test {
namespace {

using Windows::WindowMode;
using Strings = std::vector<std::string>;

TEST_F(WindowsTest, BuildsModelThenWindowThenPresenterAndDisposesModelBeforeWindow) {
    Compose();
    auto show = ShowRecorded<AView>(WindowMode::Stacked);
    Finish(show);
    EXPECT_TRUE(show.IsCompletedSuccessfully());
    EXPECT_EQ(Journal(), (Strings{"model", "window view1", "presenter view1", "construct view1"}));

    Journal().clear();
    auto hide = Service().HideStackedWindow();
    Finish(hide);
    // The presenter goes first because it uses both the model and the window; the window itself is
    // the last to be disposed.
    EXPECT_EQ(Journal(),
              (Strings{"deconstruct view1", "presenter disposed view1", "model disposed", "view1 disposed"}));
    Step();  // the destroyed window is freed at the end of the frame
    EXPECT_TRUE(engine::GameObject::FindObjectsOfType<AView>(true).empty());
}

TEST_F(WindowsTest, AGivenModelIsUsedAndNoNewOneIsMade) {
    Compose();
    Journal().clear();
    auto model = std::make_shared<RecordingModel>();
    // Creating the model above wrote "model" to the journal. Clearing again means that such an
    // entry in the list below could only come from a second model.
    Journal().clear();
    std::shared_ptr<Windows::Common::IPresenter> opened;
    auto sub = Service().OnPopupOpen().Subscribe([&](auto p) { opened = p; });
    auto show = Service().Show<PopupView, RecordingModel, RecordingPresenter<PopupView>>(model, WindowMode::Popup);
    Finish(show);
    EXPECT_EQ(Journal(), (Strings{"window view3", "presenter view3", "construct view3"}));
    auto* presenter = dynamic_cast<RecordingPresenter<PopupView>*>(opened.get());
    ASSERT_NE(presenter, nullptr);
    // Compares addresses, so a copy of the given model would fail.
    EXPECT_EQ(presenter->GetModel(), model.get());
}

TEST_F(WindowsTest, ThePlainPresenterOnlyActivatesAndDestroys) {
    Compose();
    auto show = Service().Show<AView>(WindowMode::Stacked);
    Finish(show);
    auto views = engine::GameObject::FindObjectsOfType<AView>();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_TRUE(views[0]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(views[0]->GetTransform()->Parent(), Container().WindowsRoot()->GetTransform());

    auto presenter = Container().OpenedWindows().back();
    // The returned operation is dropped, and the state is checked on the very next line: the plain
    // presenter has to do its work at once, without waiting for a frame.
    presenter->DeconstructWindow().Forget();
    EXPECT_FALSE(views[0]->GetGameObject()->ActiveSelf());
    presenter->ConstructWindow().Forget();
    EXPECT_TRUE(views[0]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<AView>(true).size(), 1u) << "constructing again creates nothing";

    Finish(Service().HideStackedWindow());
    Step();
    EXPECT_TRUE(engine::GameObject::FindObjectsOfType<AView>(true).empty());
}

TEST_F(WindowsTest, PlacedWindowsFillTheRootAndDrawLast) {
    Compose();
    Finish(ShowRecorded<AView>(WindowMode::Stacked));
    Finish(ShowRecorded<PopupView>(WindowMode::Popup));
    auto* root = Container().WindowsRoot();
    auto* popup = engine::GameObject::FindObjectOfType<PopupView>();
    ASSERT_NE(popup, nullptr);
    // The popup takes the full size of the root, with a centred pivot and a scale of 1, whatever
    // the prefab had.
    EXPECT_EQ(popup->Rect()->SizeDelta(), root->Size());
    EXPECT_EQ(popup->Rect()->Pivot(), (engine::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(popup->GetTransform()->LocalScale(), (engine::Vector3{1.f, 1.f, 1.f}));
    // Later siblings are drawn over earlier ones, so the last index puts the popup above the
    // stacked window.
    EXPECT_EQ(popup->GetTransform()->GetSiblingIndex(), root->GetTransform()->ChildCount() - 1);
}

TEST_F(WindowsTest, WindowCloseClosesTheTopStackedWindowWhicheverThatIs) {
    Compose();
    Finish(ShowRecorded<AView>(WindowMode::Stacked));
    Finish(ShowRecorded<BView>(WindowMode::Stacked));
    // A lies under B and may be inactive, so the search has to include inactive objects.
    auto* a = engine::GameObject::FindObjectOfType<AView>(true);
    // Called on A, but B is on top and is the one that goes; A then becomes active again. Close
    // hands the test no operation to finish, hence the fixed number of frames after it.
    a->Close();
    Step(3);
    EXPECT_EQ(Container().OpenedWindowsCount(), 1);
    EXPECT_EQ(Count("presenter disposed view2"), 1);
    EXPECT_TRUE(a->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace windows_test
