/*
 * Runs the music loader against asset content built afresh for each test and checks who keeps a
 * loaded clip alive, when it is let go and what gets logged. A clip factory registered by the
 * fixture records a weak pointer to the clips it makes, so a test can tell a released clip from
 * one that was merely not returned. Tests load through the fixture, then look at the link
 * components on the owning object, the recorded log lines and those weak pointers. Clip release is
 * checked only after an owner was destroyed or a load came to nothing, and after some frames have
 * run.
 */
#include "assets/AddressableMusicLoader.h"

#include <gtest/gtest.h>

#include "AssetsTestSupport.h"
#include "assets/RepeatPolicy.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "services/audio/AddressablesMusicLink.h"
#include "services/audio/SoundTovikger.h"
#include "services/audio/SoundTovikgerPrefab.h"

namespace {

using namespace Wendax::Assets;
using Platform::AudioClip;
using Tovik::Audio::AddressablesMusicLink;
using Tovik::Audio::AudioClipHandle;

/// Every clip the asset store makes, so a test can tell whether all of them were let go.
std::vector<std::weak_ptr<AudioClip>>& MadeClips() {
    // One list lives for the whole process and is shared by the factory and the fixture, which is
    // why both SetUp and TearDown empty it.
    static std::vector<std::weak_ptr<AudioClip>> clips;
    return clips;
}

// The flag is captured by value, so it is fixed for that registration; switching recording on or
// off takes another call.
void RegisterClipKind(bool recording) {
    Platform::Assets::AssetTypes::Register(AudioClip::AssetTypeName, [recording](const std::string& key, std::vector<std::uint8_t> bytes) {
        auto clip = std::make_shared<AudioClip>(key, bytes);
        // The list must hold weak pointers: a strong one would itself keep the clip alive and
        // AllClipsLetGo could not become true.
        if (recording) MadeClips().push_back(clip);
        return clip;
    });
}

class AddressableMusicLoaderTest : public AssetsTests::AssetServiceTest {
protected:
    void SetUp() override {
        AssetServiceTest::SetUp();
        auto content = AssetTests::StandardContent();
        content.push_back({"Tracks", true,
                           {{"track_a", "AudioClip", R"({"Name": "a", "Length": 60})"},
                            {"track_b", "AudioClip", R"({"Length": 30})"},
                            {"track_broken", "AudioClip", R"([1, 2])"}}});
        Build(content);
        StartService([](AddressableServiceConfig& config) { config.DefaultPolicy = std::make_shared<RepeatPolicy>(1, 0.0f, false); });
        _logger = std::make_shared<TestSupport::RecordingLogger>();
        _loader = std::make_shared<AddressableMusicLoader>(true, std::make_shared<RepeatPolicy>(1, 0.0f, false),
                                                           Wendax::Loggers::LoggerList{_logger});
        RegisterClipKind(true);
        MadeClips().clear();
        _owner = &Platform::GameObject::Create("Screen").AddComponent<Platform::AudioSource>();
    }
    void TearDown() override {
        RegisterClipKind(false);
        MadeClips().clear();
        AssetServiceTest::TearDown();
    }

    // A faulted task is reported as a test failure and also gives null. A null without such a
    // report therefore means that the loader completed normally and answered none, which is what
    // the tests of failing paths rely on.
    std::shared_ptr<AudioClip> Load(const std::string& path, Platform::CancellationToken token = {}) {
        auto task = _loader->GetMusicAsync(_owner, path, token);
        Await(task);
        EXPECT_TRUE(task.IsCompletedSuccessfully()) << AssetsTests::MessageOf(task.Error());
        return task.IsCompletedSuccessfully() ? task.Result() : nullptr;
    }
    std::vector<AddressablesMusicLink*> Links() const { return _owner->GetGameObject().GetComponents<AddressablesMusicLink>(); }
    // Also true while nothing has been recorded, so on its own it does not prove that a clip was
    // ever made. Clips still referenced by a test's local variable count as not let go.
    static bool AllClipsLetGo() {
        for (const auto& clip : MadeClips())
            if (!clip.expired()) return false;
        return true;
    }

    std::shared_ptr<TestSupport::RecordingLogger> _logger;
    std::shared_ptr<AddressableMusicLoader> _loader;
    // Borrowed from the scene object made in SetUp; once a test destroys that object, neither this
    // pointer nor Links() may be used.
    Platform::Component* _owner = nullptr;
};

TEST_F(AddressableMusicLoaderTest, AClipIsKeptByOneLinkPerClipAndASecondLoadRebindsIt) {
    auto clip = Load("track_a");
    ASSERT_NE(nullptr, clip);
    EXPECT_EQ("a", clip->Name());
    EXPECT_EQ(60.0f, clip->Length());
    ASSERT_EQ(1u, Links().size());
    // Taken as a copy, so this handle can still be asked about its validity after the link has
    // been bound to another one.
    const AudioClipHandle first = Links()[0]->Handle();
    EXPECT_TRUE(first.IsValid()) << "the first binding handed over the new link's empty handle, which released nothing";

    EXPECT_EQ(clip, Load("track_a"));
    ASSERT_EQ(1u, Links().size()) << "the second handle joins the link of its clip";
    EXPECT_FALSE(first.IsValid()) << "rebinding released the first handle";
    EXPECT_TRUE(Links()[0]->Handle().IsValid());

    auto other = Load("track_b");
    ASSERT_NE(nullptr, other);
    EXPECT_EQ("track_b", other->Name()) << "named after the key without a name of its own";
    EXPECT_EQ(2u, Links().size());

    // The test's own references have to go first, otherwise the weak pointers would stay alive
    // whatever the links do.
    clip.reset();
    other.reset();
    Platform::Object::Destroy(&_owner->GetGameObject());
    RunFrames(1);
    EXPECT_TRUE(AllClipsLetGo()) << "destroying the owner hands back every link's handle";
    EXPECT_TRUE(_logger->lines.empty());
    EXPECT_TRUE(_loader->ShouldRetry());
}

// Each row ends in a task that succeeds with null. Only a broken or missing clip is logged;
// cancellation, a vanished owner and an empty path stay silent.
TEST_F(AddressableMusicLoaderTest, ALoadNobodyTakesGoesBackAndAnswersNone) {
    struct Case {
        const char* name;
        std::string path;
        bool cancel;
        bool destroyOwner;
        bool logged;
    };
    const Case cases[] = {
        {"cancelled while loading", "track_a", true, false, false},
        {"owner gone meanwhile", "track_a", false, true, false},
        {"a clip that does not read", "track_broken", false, false, true},
        {"a key nobody has", "track_missing", false, false, true},
        {"an empty path", "", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _logger->lines.clear();
        auto& owner = Platform::GameObject::Create("Owner").AddComponent<Platform::AudioSource>();
        Platform::CancellationTokenSource source;
        auto task = _loader->GetMusicAsync(&owner, c.path, source.Token());
        // Cancelling or destroying comes after the load was started and before it is awaited, so
        // the loader has to notice the change when the load ends.
        if (c.cancel) source.Cancel();
        if (c.destroyOwner) Platform::Object::Destroy(&owner.GetGameObject());
        Await(task);
        ASSERT_TRUE(task.IsCompletedSuccessfully()) << AssetsTests::MessageOf(task.Error());
        EXPECT_EQ(nullptr, task.Result());
        RunFrames(2);
        EXPECT_TRUE(AllClipsLetGo());
        // The loader is shared by all rows and does not log the same failing path twice running,
        // so the two logged rows need different paths.
        EXPECT_EQ(c.logged ? 1u : 0u, _logger->lines.size());
        if (!c.destroyOwner) Platform::Object::Destroy(&owner.GetGameObject());
    }
}

TEST_F(AddressableMusicLoaderTest, AFailingPathIsLoggedOnceUntilAnotherPathFails) {
    EXPECT_EQ(nullptr, Load("track_missing"));
    ASSERT_EQ(1u, _logger->lines.size());
    EXPECT_EQ(Wendax::Loggers::LogLevel::Error, _logger->lines[0].level);
    EXPECT_TRUE(_logger->lines[0].message.starts_with("Failed to load music.\n")) << _logger->lines[0].message;
    EXPECT_NE(std::string::npos, _logger->lines[0].message.find("track_missing")) << _logger->lines[0].message;
    EXPECT_EQ(nullptr, Load("track_missing"));
    EXPECT_NE(nullptr, Load("track_a"));
    EXPECT_EQ(nullptr, Load("track_missing"));
    EXPECT_EQ(1u, _logger->lines.size()) << "a success between two failures of one path does not log it again";
    EXPECT_EQ(nullptr, Load("track_broken"));
    EXPECT_EQ(nullptr, Load("track_missing"));
    EXPECT_EQ(3u, _logger->lines.size());
}

TEST_F(AddressableMusicLoaderTest, WithoutAnOwnerTheSoundManagersObjectKeepsTheClipAndLoadsDownloadFirst) {
    auto& manager = Tovik::Audio::SoundTovikgerPrefab::Instantiate({});
    // Checked before the load, so that the same question answered with true afterwards shows that
    // loading did the download.
    EXPECT_FALSE(Service().IsDownloaded("track_a"));
    auto task = _loader->GetMusicAsync(nullptr, "track_a", {});
    Await(task);
    ASSERT_NE(nullptr, task.Result());
    EXPECT_TRUE(Service().IsDownloaded("track_a"));
    EXPECT_EQ(1u, manager.GetGameObject().GetComponents<AddressablesMusicLink>().size());

    // A null policy is replaced by a RepeatPolicy with 3 attempts, while the retry flag is kept as
    // passed.
    const AddressableMusicLoader defaults(false, nullptr, {});
    auto policy = std::dynamic_pointer_cast<RepeatPolicy>(defaults.LoadingPolicy());
    ASSERT_NE(nullptr, policy);
    EXPECT_EQ(3, policy->Attempts());
    EXPECT_FALSE(defaults.ShouldRetry());
    AddressableMusicLoader::OnShouldReleaseHandler(AudioClipHandle());  // an empty handle: nothing to do
}

}  // namespace
