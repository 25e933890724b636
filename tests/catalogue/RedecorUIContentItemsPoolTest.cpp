// The preview content pool: loads wait a moment so that content scrolled past never loads,
// unloads wait less so that an unload followed by a load keeps the content, idle content is
// reused per object and trimmed to the newest views, and a failed load tries again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CatalogueTestSupport.h"
#include "catalogue/ContentLoaderQueue.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace {

using Game::ContentItemView;
using State = Game::ContentItemView::State;

// No members are added here: pool, Object, Loaded, Advance, RunUntil and RunFrames are inherited
// from CatalogueTest.
class RedecorUIContentItemsPoolTest : public CatalogueTests::CatalogueTest {};

TEST_F(RedecorUIContentItemsPoolTest, ALoadStartsAfterItsDelayAndParksTheModelWithoutColliders) {
    auto view = pool->LoadContent(Object("sofa"));
    std::vector<State> states;
    // Subscribing after LoadContent means the WaitForLoading already entered is not recorded, so
    // the expected list below begins with Loading.
    auto recording = view->OnStateChanged().Subscribe([&](State state) { states.push_back(state); });
    EXPECT_EQ(view->CurrentState(), State::WaitForLoading);
    EXPECT_TRUE(view->IsVisible());
    // Advance counts in milliseconds: 150 stays short of the 0.2 s load delay, and the further 50
    // reaches it exactly.
    Advance(150);
    EXPECT_EQ(view->CurrentState(), State::WaitForLoading) << "0.15 s: still waiting";
    Advance(50);
    EXPECT_EQ(view->CurrentState(), State::Loading) << "0.2 s: loading";
    RunUntil([&] { return view->CurrentState() == State::Loaded; });
    EXPECT_EQ(states, (std::vector<State>{State::Loading, State::Loaded}));
    auto* model = view->ContentSceneObject();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetTransform().Parent(), &pool->_itemsRoot->GetTransform());
    EXPECT_FALSE(model->ActiveSelf());
    for (auto* collider : model->GetComponentsInChildren<Platform::Collider>(true)) EXPECT_FALSE(collider->Enabled());
}

TEST_F(RedecorUIContentItemsPoolTest, AViewReturnedBeforeItsDelayNeverLoadsAndLeavesThePool) {
    auto view = pool->LoadContent(Object("sofa"));
    Advance(100);
    pool->ReturnContentToPool(view);
    EXPECT_EQ(view->CurrentState(), State::Unloaded);
    EXPECT_TRUE(pool->Items().empty());
    // Another 300 ms bring the total to 400 ms, twice the load delay, so a timer left running
    // after the return would have started a load by now.
    for (int i = 0; i < 30; ++i) Advance(10);
    EXPECT_EQ(view->CurrentState(), State::Unloaded);
    EXPECT_FALSE(view->HasContent());
    EXPECT_EQ(pool->_itemsRoot->ChildCount(), 0u) << "nothing was instantiated";
}

TEST_F(RedecorUIContentItemsPoolTest, IdleContentIsHandedOutAgainAndAViewStillHeldIsNot) {
    auto first = Loaded("sofa");
    // With the first view still out, the pool makes a second one for the same object. That pair
    // explains the count of 2 at the end, since the third request gets the first view back.
    auto second = pool->LoadContent(Object("sofa"));
    EXPECT_NE(first, second) << "the first is still handed out";
    pool->ReturnContentToPool(first);
    EXPECT_EQ(first->CurrentState(), State::Loaded) << "a returned loaded view stays as the object's cache";
    auto third = pool->LoadContent(Object("sofa"));
    EXPECT_EQ(third, first);
    EXPECT_EQ(third->CurrentState(), State::Loaded) << "no new load";

    pool->ReturnContentToPool(nullptr);
    pool->ReturnContentToPool(std::make_shared<ContentItemView>(Object("sofa"), nullptr, nullptr));  // not the pool's: ignored
    EXPECT_EQ(pool->Items().size(), 2u);
}

TEST_F(RedecorUIContentItemsPoolTest, MarkingAllInvisibleLetsPreloadedContentBeTaken) {
    pool->PreloadContent(Object("sofa"));
    pool->PreloadContent(nullptr);
    ASSERT_EQ(pool->Items().size(), 1u);
    const auto preloaded = pool->Items().front();
    // This request also adds a view for the same object, yet after the marking below the next
    // request gets the preloaded one, which was at the front of the list.
    EXPECT_NE(pool->LoadContent(Object("sofa")), preloaded) << "preloaded content counts as held";
    pool->MarkAllItemsAsInvisible();
    EXPECT_EQ(pool->LoadContent(Object("sofa")), preloaded);
}

TEST_F(RedecorUIContentItemsPoolTest, AnUnloadFollowedAtOnceByALoadKeepsTheInstance) {
    auto view = Loaded("sofa");
    auto* model = view->ContentSceneObject();
    view->UnloadContent();
    EXPECT_EQ(view->CurrentState(), State::WaitForUnloading);
    view->LoadContent();
    EXPECT_EQ(view->CurrentState(), State::Loaded);
    // The state could look right while an unload was still pending, so 50 ms more pass before it
    // is checked again. The unchanged model pointer then shows that the content was kept and not
    // loaded a second time.
    for (int i = 0; i < 5; ++i) Advance(10);
    EXPECT_EQ(view->CurrentState(), State::Loaded);
    EXPECT_EQ(view->ContentSceneObject(), model);

    std::vector<State> states;
    auto recording = view->OnStateChanged().Subscribe([&](State state) { states.push_back(state); });
    view->UnloadContent();
    RunUntil([&] { return view->CurrentState() == State::Unloaded; });
    EXPECT_EQ(states, (std::vector<State>{State::WaitForUnloading, State::Unloading, State::Unloaded}));
    EXPECT_EQ(view->ContentSceneObject(), nullptr);
    // Unloaded is reported before the instance leaves the hierarchy, so one frame has to run
    // before the children are counted.
    RunFrames(1);
    EXPECT_EQ(pool->_itemsRoot->ChildCount(), 0u) << "the instance is destroyed";
}

TEST_F(RedecorUIContentItemsPoolTest, ContentNotOnTheDeviceEndsInErrorAndTheNextRequestTriesAgain) {
    // Loaded also returns when the load fails, as the Error state below shows, so a test that
    // needs content must check the state itself.
    auto view = Loaded("remote_sofa");
    EXPECT_EQ(view->CurrentState(), State::Error);
    EXPECT_FALSE(view->HasContent());
    EXPECT_EQ(view->ContentSceneObject(), nullptr);
    // Unlike a view returned before its load began, a failed view stays in the pool. The next
    // request therefore gets the same view, which goes from Error back to WaitForLoading.
    pool->ReturnContentToPool(view);
    auto again = pool->LoadContent(Object("remote_sofa"));
    EXPECT_EQ(again, view);
    EXPECT_EQ(again->CurrentState(), State::WaitForLoading) << "loads again after the delay";
    RunUntil([&] { return again->CurrentState() == State::Error; });
}

TEST_F(RedecorUIContentItemsPoolTest, AMaterialLoadsAsTheViewsContent) {
    auto view = Loaded("paint");
    ASSERT_EQ(view->CurrentState(), State::Loaded);
    ASSERT_NE(view->ContentMaterial(), nullptr);
    EXPECT_EQ(view->ContentMaterial()->Name(), "red");
    // A material fills ContentMaterial and leaves the scene object null, so code using a view must
    // check which of the two it holds.
    EXPECT_EQ(view->ContentSceneObject(), nullptr);
}

TEST_F(RedecorUIContentItemsPoolTest, AnUnloadWhileLoadingLeavesNoInstanceBehind) {
    auto view = pool->LoadContent(Object("sofa"));
    // At exactly 200 ms the load has begun but not finished, which is the moment this test needs
    // for its unload.
    Advance(200);
    ASSERT_EQ(view->CurrentState(), State::Loading);
    view->UnloadContent();
    RunUntil([&] { return view->CurrentState() == State::Unloaded; });
    // The view can be Unloaded before the load in flight delivers its instance, so three more
    // steps give a late one time to arrive and be destroyed. The search then covers the scene
    // roots, where an instance never placed under the pool would be left.
    for (int i = 0; i < 3; ++i) Advance(10);
    for (auto* root : Platform::SceneManager::GetActiveScene()->GetRootGameObjects())
        EXPECT_NE(root->Name(), "cube") << "the instance that arrived late was destroyed";
}

TEST_F(RedecorUIContentItemsPoolTest, PastItsSizeOnlyIdleViewsBeyondTheNewestAreUnloaded) {
    std::vector<std::shared_ptr<ContentItemView>> views;
    // These are 130 different objects, two more than the 128 views the pool keeps, but a held view
    // is not trimmed however old it is.
    for (int i = 0; i < 130; ++i) views.push_back(pool->LoadContent(Object("sofa_" + std::to_string(i))));
    RunUntil([&] { return views.back()->CurrentState() == State::Loaded && views.front()->CurrentState() == State::Loaded; });
    EXPECT_EQ(pool->Items().size(), 130u) << "everything is handed out: nothing goes";
    for (int i : {1, 2, 3}) pool->ReturnContentToPool(views[i]);

    // The 131st view: the 128 newest are 130 down to 3; 2 and 1 are idle and go, 0 is held.
    auto newest = pool->LoadContent(Object("sofa_130"));
    RunUntil([&] { return newest->CurrentState() == State::Loaded; });
    RunUntil([&] { return views[1]->CurrentState() == State::Unloaded && views[2]->CurrentState() == State::Unloaded; });
    EXPECT_EQ(views[0]->CurrentState(), State::Loaded);
    EXPECT_EQ(views[3]->CurrentState(), State::Loaded);
    // Of 131 views, two were unloaded and dropped, which leaves 129: still above 128 because view
    // 0 is held.
    EXPECT_EQ(pool->Items().size(), 129u);
    for (int i : {1, 2}) EXPECT_EQ(std::count(pool->Items().begin(), pool->Items().end(), views[i]), 0) << "dropped from the list";
}

TEST_F(RedecorUIContentItemsPoolTest, AModelThatDiedWithItsPreviewIsNoCache) {
    auto view = Loaded("sofa");
    auto& preview = Platform::GameObject::Create("Preview");
    auto* model = view->ContentSceneObject();
    // Moving the model under the preview ties its life to that object. Destroying the preview then
    // takes the model away while the view still counts as loaded, and the return has to notice
    // this.
    model->GetTransform().SetParent(&preview.GetTransform(), true);
    Platform::Object::Destroy(&preview);
    RunFrames(1);
    pool->ReturnContentToPool(view);
    EXPECT_EQ(view->CurrentState(), State::Unloaded);
    EXPECT_TRUE(pool->Items().empty());
    auto fresh = pool->LoadContent(Object("sofa"));
    EXPECT_EQ(fresh->CurrentState(), State::WaitForLoading) << "the object loads afresh";
}

TEST_F(RedecorUIContentItemsPoolTest, DestroyingThePoolReleasesItsContent) {
    // The test's own shared pointer keeps the view alive after the pool is gone, so its content
    // can still be asked about.
    auto view = Loaded("sofa");
    pool->ReturnContentToPool(view);
    Platform::Object::Destroy(&pool->GetGameObject());
    RunFrames(1);
    EXPECT_FALSE(view->HasContent());
}

}  // namespace
