/*
 * Checks when scene objects stop, when they are freed and which hooks run on the way. Recorder
 * components write hook calls to a shared journal, and Take returns the entries and empties it, so
 * tests call it once to drop the setup noise and again to compare. Destroy marks an object at once
 * and frees it at the end of the frame; DestroyImmediate frees it on the spot but is refused while
 * the tree is being walked. Tests look at freed objects through ObjectRef, which yields null once
 * its target is gone.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "platform/core/Errors.h"

namespace SceneTests {
namespace {

using Platform::GameObject;
using Platform::Object;
using Platform::ObjectRef;
using Strings = std::vector<std::string>;

class Destruction : public SceneTest {};

TEST_F(Destruction, DestroyDuringUpdateStopsTheVictimAndFreesItAtFrameEnd) {
    auto& a = GameObject::Create("A").AddComponent<Recorder>("a", journal);
    GameObject& victimObject = GameObject::Create("B");
    victimObject.AddComponent<Recorder>("b", journal);
    ObjectRef<GameObject> victimRef = victimObject;
    RunFrames(1);
    Take();

    bool aliveAfterDestroy = true;
    a.On("Update", [&] {
        // The walk reaches A before B, so B is marked before its own turn and gets no Update in
        // this frame. The handle stops being alive here, although OnDisable and OnDestroy wait
        // until after LateUpdate.
        Object::Destroy(&victimObject);
        aliveAfterDestroy = victimRef.IsAlive();
        // Replaces the action so that the destruction is requested in one frame only.
        a.On("Update", [] {});
    });
    RunFrames(1);
    EXPECT_FALSE(aliveAfterDestroy);
    EXPECT_EQ((Strings{"a.Update", "a.LateUpdate", "b.OnDisable", "b.OnDestroy"}), Take());
    EXPECT_EQ(nullptr, victimRef.Get());
}

TEST_F(Destruction, ReparentingDuringUpdateDoesNotDisturbTheWalk) {
    GameObject& first = GameObject::Create("First");
    GameObject& second = GameObject::Create("Second");
    GameObject& third = second.CreateChild("Third");
    auto& a = first.AddComponent<Recorder>("a", journal);
    second.AddComponent<Recorder>("b", journal);
    third.AddComponent<Recorder>("c", journal);
    RunFrames(1);
    Take();

    a.On("Update", [&] {
        // Moves the rest of the tree around while it is being walked.
        third.SetParent(&first);
        second.SetParent(&third);
        a.On("Update", [] {});
    });
    RunFrames(1);
    auto entries = Take();
    for (const char* name : {"a.Update", "b.Update", "c.Update"}) {
        SCOPED_TRACE(name);
        // Moving objects ahead of the walk must neither skip one nor visit it twice.
        EXPECT_EQ(1, std::count(entries.begin(), entries.end(), name));
    }
    EXPECT_EQ(&first, third.Parent());
    EXPECT_EQ(&third, second.Parent());
}

TEST_F(Destruction, DestroyImmediateIsRefusedDuringAWalkAndNamesTheDeferredWay) {
    GameObject& object = GameObject::Create("A");
    auto& a = object.AddComponent<Recorder>("a", journal);
    GameObject& other = GameObject::Create("B");
    std::string refusal;
    a.On("Update", [&] {
        try {
            // The refusal is caught inside the hook, so the test can read its message after the
            // frame. The other object stays alive.
            Object::DestroyImmediate(&other);
        } catch (const Platform::InvalidOperationException& error) {
            refusal = error.Message();
        }
        a.On("Update", [] {});
    });
    RunFrames(1);
    EXPECT_NE(std::string::npos, refusal.find("use Object::Destroy")) << refusal;
    EXPECT_NE(nullptr, ObjectRef<GameObject>(other).Get());

    // Between frames it frees at once, hooks included.
    Take();
    ObjectRef<GameObject> ref = object;
    Object::DestroyImmediate(&object);
    EXPECT_EQ((Strings{"a.OnDisable", "a.OnDestroy"}), Take());
    EXPECT_EQ(nullptr, ref.Get());
}

TEST_F(Destruction, ObjectBeingDestroyedRefusesChanges) {
    GameObject& object = GameObject::Create("Dying");
    GameObject& bystander = GameObject::Create("Bystander");
    auto& a = object.AddComponent<Recorder>("a", journal);
    std::vector<std::string> refusals;
    // Stores a message for each refused change. A change that went through would leave the count
    // below 4.
    auto attempt = [&](const std::function<void()>& change) {
        try {
            change();
        } catch (const Platform::InvalidOperationException& error) {
            refusals.push_back(error.Message());
        }
    };
    // Runs while the object is being torn down. The four attempts cover adding a component, adding
    // a child, moving the object and moving another object under it.
    a.On("OnDestroy", [&] {
        attempt([&] { object.AddComponent<Marker>(); });
        attempt([&] { object.CreateChild("Late"); });
        attempt([&] { object.SetParent(&bystander); });
        attempt([&] { bystander.SetParent(&object); });
    });
    Object::Destroy(&object);
    RunFrames(1);
    EXPECT_EQ(4u, refusals.size());
    EXPECT_EQ(nullptr, bystander.Parent());
    // The bystander stayed a root, and with the dying object gone it is the only one.
    EXPECT_EQ(1u, bystander.GetScene().RootCount());
}

TEST_F(Destruction, HandlesOfFreedObjectsNeverResolveToANewTenant) {
    ObjectRef<GameObject> old = GameObject::Create("Old");
    Object::DestroyImmediate(old.Get());
    ObjectRef<GameObject> fresh = GameObject::Create("Fresh");
    // Both handles carry the same index and still compare unequal, so an index alone does not
    // identify an object.
    EXPECT_EQ(old.Index(), fresh.Index()) << "the slot is reused";
    EXPECT_EQ(nullptr, old.Get());
    EXPECT_FALSE(old);
    EXPECT_THROW(old->Name(), Platform::NullReferenceException);
    EXPECT_EQ("Fresh", fresh->Name());
    EXPECT_FALSE(old == fresh);
}

TEST_F(Destruction, ChildMovedOutOfADoomedParentSurvives) {
    GameObject& parent = GameObject::Create("Parent");
    ObjectRef<GameObject> doomed = parent.CreateChild("Doomed");
    ObjectRef<GameObject> saved = parent.CreateChild("Saved");
    // The mark spreads to the children, so both are pending before either is moved.
    Object::Destroy(&parent);
    EXPECT_TRUE(doomed->IsDestroyPending());
    // Moving to the root takes the child out of the doomed tree and clears its mark, as long as
    // this happens before the frame ends.
    saved->SetParent(nullptr);
    EXPECT_FALSE(saved->IsDestroyPending());
    RunFrames(1);
    EXPECT_EQ(nullptr, doomed.Get());
    ASSERT_NE(nullptr, saved.Get());
    EXPECT_EQ(1u, saved->GetScene().RootCount());
}

TEST_F(Destruction, DestroyingTwiceRunsTheHooksOnce) {
    GameObject& object = GameObject::Create("A");
    auto& a = object.AddComponent<Recorder>("a", journal);
    Take();
    Object::Destroy(&a);
    Object::Destroy(&a);
    // The owner's destruction covers the component too, so this is a third request for the same
    // hooks. The null call after it does nothing.
    Object::Destroy(&object);
    Object::Destroy(nullptr);
    RunFrames(1);
    EXPECT_EQ((Strings{"a.OnDisable", "a.OnDestroy"}), Take());
}

TEST_F(Destruction, DestroyRequestedFromOnDestroyIsFreedTheSameFrame) {
    GameObject& first = GameObject::Create("First");
    ObjectRef<GameObject> second = GameObject::Create("Second");
    second->AddComponent<Recorder>("b", journal);
    // Asks for the second destruction while the first is being carried out; the same pass must
    // pick it up.
    first.AddComponent<Recorder>("a", journal).On("OnDestroy", [&] { Object::Destroy(second.Get()); });
    Take();
    Object::Destroy(&first);
    RunFrames(1);
    // Second was still live for the whole frame and so ran its normal hooks. First was marked
    // before the frame began, so it shows just its two closing hooks.
    EXPECT_EQ((Strings{"b.Start", "b.Update", "b.LateUpdate", "a.OnDisable", "a.OnDestroy", "b.OnDisable",
                       "b.OnDestroy"}),
              Take());
    EXPECT_EQ(nullptr, second.Get());
}

TEST_F(Destruction, EveryCountedComponentIsFreedExactlyOnce) {
    // The builder runs on each load of the scene and adds two counted components each time.
    Platform::SceneManager::RegisterSceneBuilder("Level", [](Platform::Scene& scene) {
        GameObject& root = GameObject::Create("Root", scene);
        root.AddComponent<Counted>();
        root.CreateChild("Child").AddComponent<Counted>();
    });
    GameObject& keeper = GameObject::Create("Keeper");
    keeper.AddComponent<Counted>();
    Object::DontDestroyOnLoad(&keeper);
    GameObject& tree = GameObject::Create("Tree");
    auto& single = tree.AddComponent<Counted>();
    GameObject& branch = tree.CreateChild("Branch");
    branch.AddComponent<Counted>();
    branch.CreateChild("Leaf").AddComponent<Counted>();
    GameObject& immediate = GameObject::Create("Immediate");
    immediate.AddComponent<Counted>();

    Platform::SceneManager::LoadScene("Level", Platform::LoadSceneMode::Additive);
    // Removes just the component; the Tree object stays in the scene.
    Object::Destroy(&single);
    Object::Destroy(&branch);
    Object::DestroyImmediate(&immediate);
    RunFrames(1);
    // Keeper 1, tree 3, immediate 1 and the additive level 2 make 7. Freed so far are the single
    // component, the branch with its leaf, and the immediate one: 4.
    EXPECT_EQ(7, Counted::Constructed);
    EXPECT_EQ(4, Counted::Destroyed);

    Platform::SceneManager::LoadScene("Level");  // single: unloads the first two scenes
    RunFrames(1);
    // The new level brings the constructed count to 9, and unloading the additive one frees 2
    // more, so 6 are destroyed and 3 remain.
    EXPECT_EQ(6, Counted::Destroyed);
    EXPECT_EQ(3, Counted::Alive());  // the keeper and the new level

    // A reset also frees the keeper, which had survived the scene change.
    Platform::FrameLoop::Reset();
    EXPECT_EQ(Counted::Constructed, Counted::Destroyed);
    EXPECT_EQ(0, Counted::Alive());
    EXPECT_EQ(0, Counted::DoubleDestroyed);
}

}  // namespace
}  // namespace SceneTests
