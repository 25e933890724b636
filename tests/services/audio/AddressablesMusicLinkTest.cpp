/*
 * Tests who owns a loaded music handle and when it goes back to the asset layer. The loader asks
 * FakeClipAssets for a clip and keeps the handle in an AddressablesMusicLink on the owner's game
 * object. Rebinding the link or destroying its object passes the handle to the release handlers,
 * and the loader then releases it. The fake records loads and releases in order, so the tests can
 * compare the two lists.
 */
#include "services/audio/AddressablesMusicLink.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "SoundTestSupport.h"
#include "platform/scene/GameObject.h"
#include "services/audio/AddressablesMusicLoader.h"

using namespace Tovik::Audio;
using SoundTestSupport::Clip;
using SoundTestSupport::ClipPtr;

namespace {

/// Asset layer double: known keys load their one clip, others fail; loads finish at once unless
/// held, and every release is recorded.
class FakeClipAssets : public IAudioClipAssets {
public:
    std::map<std::string, ClipPtr> clips;
    // While set, loads stay pending until FinishAll is called, so a test can act in the middle of
    // a load.
    bool hold = false;
    std::vector<AudioClipHandle> loaded;
    std::vector<AudioClipHandle> released;

    Platform::Task<AudioClipHandle> LoadAssetAsync(std::string key) override {
        auto handle = AudioClipHandle::Create();
        loaded.push_back(handle);
        auto found = clips.find(key);
        // An unknown key is stored with a null clip, which is how the fake reports a failed load.
        _pending.push_back({handle, found == clips.end() ? nullptr : found->second, {}});
        // The task must be taken before FinishAll, which empties _pending and would leave back()
        // with no element to refer to.
        auto task = _pending.back().completion.GetTask();
        if (!hold) FinishAll();
        return task;
    }
    void Release(const AudioClipHandle& handle) override {
        released.push_back(handle);
        // The parameter is const, so Invalidate is called on a copy.
        AudioClipHandle copy = handle;
        copy.Invalidate();
    }
    void FinishAll() {
        // The list is moved out first because completing a load can run code that starts another
        // one. That would push into _pending, and growing a vector while looping over it breaks
        // the loop.
        auto pending = std::move(_pending);
        _pending.clear();
        for (auto& load : pending) {
            load.handle.Complete(load.clip);
            load.completion.TrySetResult(load.handle);
        }
    }
    bool WasReleased(const AudioClipHandle& handle) const {
        return std::find(released.begin(), released.end(), handle) != released.end();
    }

private:
    struct Pending {
        AudioClipHandle handle;
        ClipPtr clip;
        Platform::TaskCompletionSource<AudioClipHandle> completion;
    };
    std::vector<Pending> _pending;
};

class AddressablesMusicLinkTest : public SoundTestSupport::SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        _assets = std::make_shared<FakeClipAssets>();
        _assets->clips = {{"music/a", Clip("a", 60)}, {"music/b", Clip("b", 60)}};
        _loader = std::make_shared<AddressablesMusicLoader>(_assets);
        // The scene owns this component, so the pointer is no longer usable once its game object
        // has been destroyed.
        _owner = &Platform::GameObject::Create("Screen").AddComponent<Platform::AudioSource>();
    }

    // Runs at most 10 frames. Null is returned for a load that failed as well as for one that has
    // not finished by then.
    ClipPtr Load(const std::string& path, Platform::CancellationToken token = {}) {
        auto task = _loader->GetMusicAsync(_owner, path, token);
        RunUntil([&] { return task.IsCompleted(); }, 10);
        return task.IsCompletedSuccessfully() ? task.Result() : nullptr;
    }
    std::vector<AddressablesMusicLink*> Links() const {
        return _owner->GetGameObject().GetComponents<AddressablesMusicLink>();
    }

    std::shared_ptr<FakeClipAssets> _assets;
    std::shared_ptr<AddressablesMusicLoader> _loader;
    Platform::Component* _owner = nullptr;
};

}  // namespace

TEST_F(AddressablesMusicLinkTest, BindingHandsThePreviousHandleToTheReleaseHandlers) {
    auto& link = Platform::GameObject::Create("Owner").AddComponent<AddressablesMusicLink>();
    // Shared: the link calls it again when the scene goes at the end of the test.
    auto handedOver = std::make_shared<std::vector<AudioClipHandle>>();
    // The handler notes the handle and then forwards it to the loader, so the test sees both what
    // the link hands over and what is really released.
    link.AddShouldReleaseHandler([this, handedOver](const AudioClipHandle& handle) {
        handedOver->push_back(handle);
        _loader->OnShouldReleaseHandler(handle);
    });
    auto first = AudioClipHandle::Create();
    first.Complete(Clip("a", 1));
    link.Bind(first);
    ASSERT_EQ(1u, handedOver->size());
    EXPECT_FALSE((*handedOver)[0].IsValid()) << "a fresh link hands over its empty handle";
    EXPECT_TRUE(_assets->released.empty()) << "which is not released";
    EXPECT_EQ("a", link.Clip()->Name());

    // The new handle has not been completed, yet binding it must already give up the first one.
    link.Bind(AudioClipHandle::Create());
    ASSERT_EQ(2u, handedOver->size());
    EXPECT_EQ(first, (*handedOver)[1]);
    EXPECT_TRUE(_assets->WasReleased(first));
    EXPECT_EQ(nullptr, link.Clip()) << "a load that has not finished has no clip yet";
}

// The second load gives the same clip but a new handle. The existing link takes the new handle and
// the old one is released once, so repeated loads do not pile up links or handles.
TEST_F(AddressablesMusicLinkTest, LoadingOneClipTwiceKeepsOneLinkWithTheNewerHandle) {
    auto clip = Load("music/a");
    ASSERT_NE(nullptr, clip);
    EXPECT_EQ(clip, Load("music/a"));
    ASSERT_EQ(1u, Links().size());
    ASSERT_EQ(2u, _assets->loaded.size());
    EXPECT_EQ(_assets->loaded[1], Links()[0]->Handle());
    EXPECT_EQ((std::vector<AudioClipHandle>{_assets->loaded[0]}), _assets->released);

    Load("music/b");
    EXPECT_EQ(2u, Links().size()) << "each distinct clip keeps its own link";
}

TEST_F(AddressablesMusicLinkTest, DestroyingTheOwnerReleasesTheHandleOfEveryLink) {
    Load("music/a");
    Load("music/b");
    ASSERT_EQ(2u, Links().size());
    EXPECT_TRUE(_assets->released.empty());
    // A frame is run before checking so that the destruction has been carried out. Afterwards
    // _owner dangles and must not be used.
    Platform::Object::Destroy(&_owner->GetGameObject());
    RunFrames(1);
    EXPECT_EQ(2u, _assets->released.size());
    EXPECT_TRUE(_assets->WasReleased(_assets->loaded[0]));
    EXPECT_TRUE(_assets->WasReleased(_assets->loaded[1]));
}

TEST_F(AddressablesMusicLinkTest, ALinkThatNeverWokeStillReleasesItsHandle) {
    auto& object = Platform::GameObject::Create("Sleeping");
    // Deactivated before the link is added, so the link's wake-up does not run. Release must
    // therefore not depend on it.
    object.SetActive(false);
    auto& link = object.AddComponent<AddressablesMusicLink>();
    link.AddShouldReleaseHandler([this](const AudioClipHandle& handle) { _loader->OnShouldReleaseHandler(handle); });
    auto handle = AudioClipHandle::Create();
    link.Bind(handle);
    Platform::Object::Destroy(&object);
    RunFrames(1);
    EXPECT_TRUE(_assets->WasReleased(handle));
}

// Covers loads that end with no one to receive the clip. In each case the task must still
// complete, with null and not an exception, and the handle must be released exactly once.
TEST_F(AddressablesMusicLinkTest, ALoadNobodyTakesReleasesItsHandle) {
    struct Case {
        const char* name;
        std::string path;
        bool cancelWhileLoading;
        bool destroyOwner;
    };
    const Case cases[] = {
        {"failed load", "music/missing", false, false},
        {"cancelled while loading", "music/a", true, false},
        {"owner gone meanwhile", "music/a", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both records are emptied for each row, so loaded[0] is the handle of the current row.
        _assets->released.clear();
        _assets->loaded.clear();
        // Holding the load makes the cancellation or the destruction happen before the clip
        // arrives; FinishAll then delivers it too late.
        _assets->hold = true;
        auto& owner = Platform::GameObject::Create("Owner").AddComponent<Platform::AudioSource>();
        Platform::CancellationTokenSource source;
        auto task = _loader->GetMusicAsync(&owner, c.path, source.Token());
        RunFrames(1);
        if (c.cancelWhileLoading) source.Cancel();
        if (c.destroyOwner) Platform::Object::Destroy(&owner.GetGameObject());
        RunFrames(2);
        _assets->FinishAll();
        RunFrames(2);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(nullptr, task.Result());
        ASSERT_EQ(1u, _assets->loaded.size());
        EXPECT_EQ((std::vector<AudioClipHandle>{_assets->loaded[0]}), _assets->released);
    }
    EXPECT_EQ(nullptr, Load(""));
}

TEST_F(AddressablesMusicLinkTest, WithoutAnOwnerTheSoundManagerKeepsTheClip) {
    // The manager has to exist before the load, because with a null owner the link is placed on
    // its game object.
    auto& manager = CreateManager();
    auto task = _loader->GetMusicAsync(nullptr, "music/a", {});
    RunUntil([&] { return task.IsCompleted(); }, 10);
    ASSERT_NE(nullptr, task.Result());
    EXPECT_EQ(1u, manager.GetGameObject().GetComponents<AddressablesMusicLink>().size());
    EXPECT_TRUE(_loader->ShouldRetry());
}
