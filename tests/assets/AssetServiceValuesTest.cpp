// The small values of the asset service: the sink writes, the downloaded-keys cache, the
// not-available error's text.
#include <gtest/gtest.h>

#include "AssetsTestSupport.h"
#include "assets/AssetNotAvailableException.h"
#include "assets/AsyncOperationStateExtensions.h"
#include "assets/DownloadedAssetsCache.h"
#include "platform/assets/AssetReference.h"

namespace {

using namespace Wendax::Assets;
namespace State = AsyncOperationStateExtensions;

// RecordingProgress journals every write, even one that repeats the stored value. An empty journal
// therefore proves that the extension functions compare with the sink before they write.
TEST(AsyncOperationStateExtensions, OnlyRealChangesReachTheSink) {
    AssetsTests::RecordingProgress sink;
    State::SetProgress(sink, 0);
    State::SetTotalSize(sink, 0);
    EXPECT_TRUE(sink.Take().empty()) << "equal values write nothing";

    State::SetTotalSize(sink, 100);
    State::SetDownloadedSize(sink, 40);
    State::SetProgress(sink, 0.4f);
    State::SetProgress(sink, 0.4f);
    EXPECT_EQ((std::vector<std::string>{"TotalSize=100", "DownloadedSize=40", "Progress=0.4"}), sink.Take());

    // The cases share one sink and must run in this order, since each list holds only what differs
    // from the state left before it. Start loading writes Progress=0 because 0.4 was left, and no
    // Exception because none was set. Start downloading writes Exception=none because the failed
    // load left "lost", but no Progress, which is already 0.
    struct Case {
        const char* name;
        std::function<void()> step;
        std::vector<std::string> writes;
    };
    auto error = std::make_exception_ptr(Platform::IOException("lost"));
    const Case cases[] = {
        {"start loading keeps the sizes", [&] { State::StartLoading(sink); },
         {"Progress=0", "Stage=Loading", "Status=Running"}},
        {"complete loading", [&] { State::CompleteLoading(sink, OperationStatus::Failed, error); },
         {"Exception=lost", "Status=Failed"}},
        {"start downloading clears all", [&] { State::StartDownloading(sink); },
         {"DownloadedSize=0", "TotalSize=0", "Exception=none", "Stage=Downloading", "Status=Running"}},
        {"complete downloading", [&] { State::CompleteDownloading(sink, OperationStatus::Succeeded, nullptr); },
         {"Status=Succeeded"}},
        {"start unloading", [&] { State::StartUnloading(sink); }, {"Stage=Unloading", "Status=Running"}},
        {"complete unloading", [&] { State::CompleteUnloading(sink, OperationStatus::Succeeded, nullptr); },
         {"Status=Succeeded"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.step();
        EXPECT_EQ(c.writes, sink.Take());
    }
}

// With room for three, a, b and c fill the cache. Asking for a does not renew it, and adding b
// again takes no new place, so d pushes out a alone. If the second b had counted as a new entry,
// it would have pushed out a and d would then have pushed out the first b.
TEST(DownloadedAssetsCache, TheOldestEntryLeavesFirstHoweverOftenItIsAskedFor) {
    DownloadedAssetsCache cache(3);
    for (const auto* key : {"a", "b", "c"}) cache.Add(AssetKey(key));
    EXPECT_TRUE(cache.Contains(AssetKey("a")));
    cache.Add(AssetKey("b"));
    cache.Add(AssetKey("d"));
    EXPECT_FALSE(cache.Contains(AssetKey("a"))) << "asked for, still the oldest";
    EXPECT_TRUE(cache.Contains(AssetKey("b")));
    EXPECT_TRUE(cache.Contains(AssetKey("d")));

    auto keys = MakeKeys({"x"});
    cache.Add(AssetKey(keys));
    EXPECT_TRUE(cache.Contains(AssetKey(keys)));
    EXPECT_FALSE(cache.Contains(AssetKey(MakeKeys({"x"})))) << "collections compare by identity";
    // References follow the same rule as collections: a second one made from the same "g" is
    // another key.
    auto reference = std::make_shared<Platform::Assets::AssetReference>("g");
    cache.Add(AssetKey(reference));
    EXPECT_TRUE(cache.Contains(AssetKey(reference)));
    EXPECT_FALSE(cache.Contains(AssetKey(std::make_shared<Platform::Assets::AssetReference>("g"))));
}

// An empty message is replaced by "Asset not available.", and the key follows on its own line. A
// collection changes the label to "Keys:" and is joined with commas, a reference shows the text it
// was made from, and an empty key leaves nothing after the label.
TEST(AssetNotAvailableException, TheMessageNamesTheKeyOrKeys) {
    struct Case {
        const char* name;
        std::string message;
        AssetKey key;
        std::string text;
    };
    const Case cases[] = {
        {"no message, a string", "", AssetKey("foo"), "Asset not available.\nKey: foo"},
        {"a message, no key", "Asset not downloaded.", AssetKey(), "Asset not downloaded.\nKey: "},
        {"a list", "", AssetKey(MakeKeys({"a", "b"})), "Asset not available.\nKeys: a, b"},
        {"a reference", "Scene not downloaded.", AssetKey(std::make_shared<Platform::Assets::AssetReference>("0af3")),
         "Scene not downloaded.\nKey: 0af3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text, AssetNotAvailableException::GetMessage(c.message, c.key));
    }
    EXPECT_EQ("Asset not available.\nKey: foo", std::string(AssetNotAvailableException(AssetKey("foo")).what()));
}

}  // namespace
