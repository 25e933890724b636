/*
 * Loads, unloads and searches scenes through SceneManager. A scene's content comes from a builder
 * registered under its name, which a load calls with the new scene. Unloading takes effect at once
 * for queries, while the objects' teardown hooks and release wait for the end of the frame. The
 * persistent scene stands apart: it survives single loads, is missing from the list of loaded
 * scenes, and can be neither activated nor unloaded. Resetting the loop clears scenes, builders
 * and pending loads together.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"

namespace SceneTests {
namespace {

using Platform::GameObject;
using Platform::LoadSceneMode;
using Platform::Object;
using Platform::ObjectRef;
using Platform::Scene;
using Platform::SceneManager;
using Strings = std::vector<std::string>;

class SceneManagement : public SceneTest {
protected:
    /// Registers a scene whose builder makes one object with a Recorder tagged with the scene name.
    void RegisterRecorded(const std::string& name) {
        // The name is captured by value because the builder runs later, at the load. The object is
        // created in the scene passed in, since another scene may be the active one during an
        // additive load.
        SceneManager::RegisterSceneBuilder(name, [this, name](Scene& scene) {
            GameObject::Create(name + "Root", scene).AddComponent<Recorder>(name, journal);
        });
    }
};

TEST_F(SceneManagement, SingleLoadUnloadsOtherScenesButNotThePersistentOne) {
    RegisterRecorded("Map");
    RegisterRecorded("Level");
    // Held as an ObjectRef because the scene is released later in the test; the reference then
    // yields null instead of dangling.
    ObjectRef<Scene> map = SceneManager::LoadScene("Map");
    GameObject& keeper = GameObject::Create("Keeper");
    keeper.AddComponent<Recorder>("keeper", journal);
    // Moves the object out of the active scene Map, which the next load is about to unload.
    Object::DontDestroyOnLoad(&keeper);
    EXPECT_TRUE(keeper.GetScene().IsPersistent());
    // Lets both recorders start now, so the list below has a Start for Level alone.
    RunFrames(1);
    Take();

    Scene& level = SceneManager::LoadScene("Level");
    // Map counts as unloaded straight away and gets no further updates, but its OnDisable and
    // OnDestroy come last in the coming frame.
    EXPECT_FALSE(map->IsLoaded());
    EXPECT_EQ(&level, SceneManager::GetActiveScene());
    EXPECT_EQ((std::vector<Scene*>{&level}), SceneManager::GetLoadedScenes());
    RunFrames(1);
    // The persistent scene is walked after the loaded ones.
    EXPECT_EQ((Strings{"Level.Awake", "Level.OnEnable", "Level.Start", "Level.Update", "keeper.Update",
                       "Level.LateUpdate", "keeper.LateUpdate", "Map.OnDisable", "Map.OnDestroy"}),
              Take());
    EXPECT_EQ(nullptr, map.Get());
    EXPECT_TRUE(ObjectRef<GameObject>(keeper).IsAlive());
}

TEST_F(SceneManagement, AdditiveLoadKeepsScenesAndTheActiveOne) {
    RegisterRecorded("Map");
    RegisterRecorded("Popup");
    Scene& map = SceneManager::LoadScene("Map");
    Scene& popup = SceneManager::LoadScene("Popup", LoadSceneMode::Additive);
    // An additive load leaves the active scene alone, so objects created without naming a scene
    // still go to Map.
    EXPECT_EQ(&map, SceneManager::GetActiveScene());
    EXPECT_EQ((std::vector<Scene*>{&map, &popup}), SceneManager::GetLoadedScenes());
    EXPECT_EQ(&popup, SceneManager::GetSceneByName("Popup"));

    EXPECT_TRUE(SceneManager::UnloadScene("Popup"));
    // The first call already removed the name from the loaded scenes, so the second finds nothing
    // and says so with false instead of throwing.
    EXPECT_FALSE(SceneManager::UnloadScene("Popup"));
    EXPECT_EQ(nullptr, SceneManager::GetSceneByName("Popup"));
}

TEST_F(SceneManagement, UnloadingTheActiveSceneMovesActivityAndRefusesNewObjects) {
    Scene& first = SceneManager::CreateScene("First");
    Scene& second = SceneManager::CreateScene("Second");
    // The first scene created becomes active since there was none; creating the second doesn't
    // change that.
    EXPECT_EQ(&first, SceneManager::GetActiveScene());
    SceneManager::UnloadScene(first);
    EXPECT_EQ(&second, SceneManager::GetActiveScene());
    EXPECT_FALSE(SceneManager::SetActiveScene(first));
    EXPECT_FALSE(SceneManager::SetActiveScene(SceneManager::PersistentScene()));
    // No frame has run, so first still exists as an object, but it no longer accepts content.
    EXPECT_THROW(GameObject::Create("Late", first), Platform::InvalidOperationException);
    EXPECT_THROW(SceneManager::UnloadScene(SceneManager::PersistentScene()), Platform::InvalidOperationException);

    SceneManager::UnloadScene(second);
    EXPECT_EQ(nullptr, SceneManager::GetActiveScene());
    // Creating an object while no scene is active brings up a scene called Untitled to hold it.
    EXPECT_EQ("Untitled", GameObject::Create("Fallback").GetScene().Name());
}

TEST_F(SceneManagement, UnknownOrDuplicateSceneNamesAreRejected) {
    try {
        SceneManager::LoadScene("Nowhere");
        FAIL() << "expected a refusal";
    } catch (const Platform::ArgumentException& error) {
        EXPECT_EQ("sceneName", error.ParamName());
        EXPECT_NE(std::string::npos, error.Message().find("'Nowhere'")) << error.Message();
    }
    // The same mistake that throws in the direct call is reported through the task here, and
    // already before a frame runs.
    auto task = SceneManager::LoadSceneAsync("Nowhere");
    EXPECT_TRUE(task.IsFaulted());

    RegisterRecorded("Map");
    EXPECT_THROW(RegisterRecorded("Map"), Platform::DuplicateKeyException);
    EXPECT_THROW(SceneManager::RegisterSceneBuilder("Empty", {}), Platform::ArgumentNullException);
}

TEST_F(SceneManagement, FailingBuilderLeavesNoHalfBuiltScene) {
    SceneManager::RegisterSceneBuilder("Broken", [](Scene& scene) {
        // Made before the throw, so the failed load has something to clean up.
        GameObject::Create("Partial", scene).AddComponent<Counted>();
        throw Platform::InvalidOperationException("missing content");
    });
    EXPECT_THROW(SceneManager::LoadScene("Broken", LoadSceneMode::Additive), Platform::InvalidOperationException);
    // The scene is gone as soon as the exception arrives; the object it held is released by the
    // frame that follows.
    EXPECT_TRUE(SceneManager::GetLoadedScenes().empty());
    RunFrames(1);
    EXPECT_EQ(1, Counted::Destroyed);
}

TEST_F(SceneManagement, AsyncLoadCompletesInTheNextFrame) {
    RegisterRecorded("Level");
    auto task = SceneManager::LoadSceneAsync("Level");
    EXPECT_FALSE(task.IsCompleted());
    // Nothing is created when the load is requested; the scene appears when the next frame runs.
    EXPECT_EQ(nullptr, SceneManager::GetSceneByName("Level"));
    RunFrames(1);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(SceneManager::GetSceneByName("Level"), task.Result().Get());
    // Loaded at the start of the Update step, so its objects already started this frame.
    EXPECT_EQ((Strings{"Level.Awake", "Level.OnEnable", "Level.Start", "Level.Update", "Level.LateUpdate"}), Take());
}

TEST_F(SceneManagement, FindFirstObjectByTypeSkipsInactiveAndDestroyedObjects) {
    EXPECT_EQ(nullptr, SceneManager::FindFirstObjectByType<Marker>());
    GameObject& hidden = GameObject::Create("Hidden");
    hidden.AddComponent<Marker>(1);
    hidden.SetActive(false);
    EXPECT_EQ(nullptr, SceneManager::FindFirstObjectByType<Marker>());
    EXPECT_EQ(1, SceneManager::FindFirstObjectByType<Marker>(true)->Id);

    auto& shown = GameObject::Create("Shown").AddComponent<Marker>(2);
    shown.SetEnabled(false);
    EXPECT_EQ(&shown, SceneManager::FindFirstObjectByType<Marker>()) << "disabled components count";

    Object::Destroy(&shown.GetGameObject());
    EXPECT_EQ(nullptr, SceneManager::FindFirstObjectByType<Marker>()) << "a pending destroy is already gone";

    GameObject& kept = GameObject::Create("Kept");
    kept.CreateChild("Deep").AddComponent<Marker>(3);
    Object::DontDestroyOnLoad(&kept);
    // Marker 1 is inactive and marker 2 is marked for destruction, which leaves the one on the
    // child in the persistent scene.
    EXPECT_EQ(3, SceneManager::FindFirstObjectByType<Marker>()->Id) << "the persistent scene is searched too";
    // Including inactive objects adds marker 1 to marker 3. Marker 2 stays out, because a pending
    // destroy isn't a form of inactivity.
    EXPECT_EQ(2u, SceneManager::FindObjectsByType<Marker>(true).size());
    EXPECT_NE(nullptr, SceneManager::FindFirstObjectByType<Platform::Component>());

    GameObject::Create("Other").AddComponent<Marker>(4);
    // Builds a filter for a given Id; the inner function keeps its own copy of the number.
    const auto withId = [](int id) { return [id](const Marker& marker) { return marker.Id == id; }; };
    EXPECT_EQ(3, SceneManager::FindFirstObjectByType<Marker>(false, withId(3))->Id) << "the ones refused are passed over";
    EXPECT_EQ(nullptr, SceneManager::FindFirstObjectByType<Marker>(false, withId(1))) << "an inactive one is not offered";
    EXPECT_EQ(1, SceneManager::FindFirstObjectByType<Marker>(true, withId(1))->Id);
    // No marker with Id 5 was ever added, so a filter that refuses each candidate ends in null.
    EXPECT_EQ(nullptr, SceneManager::FindFirstObjectByType<Marker>(true, withId(5)));
}

TEST_F(SceneManagement, DontDestroyOnLoadOfAChildWarnsAndKeepsItInPlace) {
    Platform::ConsoleCapture console;
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = parent.CreateChild("Child");
    Object::DontDestroyOnLoad(&child);
    // For a child this call warns and changes nothing, while MoveGameObjectToScene below throws
    // for the same request. Moving a child alone would tear it from its parent.
    EXPECT_EQ(1u, console.Count("only works for root GameObjects"));
    EXPECT_EQ(&parent, child.Parent());
    EXPECT_FALSE(child.GetScene().IsPersistent());
    EXPECT_THROW(Object::DontDestroyOnLoad(nullptr), Platform::ArgumentNullException);
    EXPECT_THROW(SceneManager::MoveGameObjectToScene(child, SceneManager::PersistentScene()),
                 Platform::InvalidOperationException);
}

TEST_F(SceneManagement, LoopResetDestroysEveryObjectAndForgetsBuilders) {
    RegisterRecorded("Map");
    SceneManager::LoadScene("Map");
    GameObject& keeper = GameObject::Create("Keeper");
    keeper.AddComponent<Recorder>("keeper", journal);
    Object::DontDestroyOnLoad(&keeper);
    // Queued but not yet run; the reset has to drop it together with the builder it would need.
    auto pending = SceneManager::LoadSceneAsync("Map", LoadSceneMode::Additive);
    Take();

    Platform::FrameLoop::Reset();
    // The hooks run inside the reset, without a frame, and the loaded scene is torn down before
    // the persistent one.
    EXPECT_EQ((Strings{"Map.OnDisable", "Map.OnDestroy", "keeper.OnDisable", "keeper.OnDestroy"}), Take());
    EXPECT_TRUE(SceneManager::GetLoadedScenes().empty());
    EXPECT_EQ(nullptr, SceneManager::GetActiveScene());
    EXPECT_FALSE(SceneManager::HasSceneBuilder("Map"));
    // The persistent scene itself can still be asked for after the reset, but it is empty.
    EXPECT_EQ(0u, SceneManager::PersistentScene().RootCount());
    RunFrames(1);
    EXPECT_FALSE(pending.IsCompleted()) << "an abandoned load never completes";
}

}  // namespace
}  // namespace SceneTests
