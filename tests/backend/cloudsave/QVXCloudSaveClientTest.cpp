// The cloud-save client against the in-process backend: what it writes, how it reads it back,
// and what the server's faults make of it.
#include "backend/cloudsave/QVXCloudSaveClient.h"

#include <gtest/gtest.h>

#include <random>

#include "backend/client/BackendClientExtensions.h"
#include "backend/cloudsave/CloudSaveServiceUtils.h"
#include "backend/cloudsave/DataConsistencyException.h"
#include "backend/connection/StorageObjectNotFoundException.h"
#include "backend/GalvoraServicesClient.h"
#include "backend/GalvoraServicesClientModule.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "app/storage/StorageService.h"
#include "backend/client/BackendClientTestSupport.h"
#include "platform/data/DateTime.h"

namespace {

using namespace Galvora;
using BackendClientTests::BackendClientTest;
using Level = Wendax::Loggers::LogLevel;
using std::chrono::minutes;
using std::chrono::seconds;

// Requests are counted by this route, which keeps sign-in and other traffic out of the numbers.
constexpr const char* StorageRoute = "/backend/v2/storage";
constexpr const char* Collection = "game_saves";

/// A save text of about `length` bytes that hardly compresses, so it spans blocks of 1024.
std::string SaveText(std::size_t length, unsigned seed = 11) {
    // Letters drawn from 26 carry under five bits each, so gzip still shrinks them to roughly 60
    // percent. A length of 3500 comes to a little over 2000 bytes, three pieces of at most 760,
    // and 1500 comes to two.
    std::mt19937 random(seed);
    std::string text = "{\"Data\":\"";
    while (text.size() < length) text += static_cast<char>('A' + random() % 26);
    return text + "\"}";
}

// Drives one client through its public calls and checks the outcome in two ways: by downloading
// again, and by reading the stored objects past the cloud client. Faults and clock changes are set
// on the in-process server before the call they are meant for.
class QVXCloudSaveClientTest : public BackendClientTest {
protected:
    // Builds a new config on each call, so the second device of the last test shares no config
    // object with the first.
    std::shared_ptr<GalvoraServicesClientConfig> Config() {
        auto config = std::make_shared<GalvoraServicesClientConfig>();
        static_cast<BackendClientConfig&>(*config) = *ServerConfig(StartupConnectionMode::None);
        config->AppKey = "housemover";
        return config;
    }
    /// The publisher services client run and signed in, and a cloud-save client of 1024-byte blocks over it.
    void SignIn() {
        // The order matters: the services client must run before it can log in. The ASSERT leaves
        // only this helper, not the test that called it.
        services = RunServicesClient(Config());
        ASSERT_NE(nullptr, services);
        LogIn();
        cloud = std::make_shared<QVXCloudSaveClient>(services, 1024, logger);
    }
    // Gives an empty text when the task succeeded, so comparing with "" tells whether it failed at
    // all. The task is taken by reference and can be examined again afterwards.
    template <class T>
    std::string FailureOf(Platform::Task<T>& task) {
        Await(task);
        return task.Error() ? Platform::ErrorMessage(task.Error()) : std::string();
    }
    // Returns only when the upload is finished, so the next line of a test sees its objects and
    // may move the clock or arm a fault.
    void Upload(QVXCloudSaveClient& client, std::int32_t slot, CloudSaveValue save, CloudSaveValue metadata = {}) {
        auto uploading = client.UploadCloudSaveAsync(slot, std::move(save), std::move(metadata));
        Result(uploading);
    }
    std::string Download(QVXCloudSaveClient& client, std::int32_t slot) {
        auto downloading = client.DownloadCloudSaveAsync(slot);
        return Result(downloading);
    }
    /// The keys of the collection the server keeps for the user, in key order.
    std::vector<std::string> StoredKeys() {
        auto listing = services->ListStorageObjectsAsync(Collection);
        std::vector<std::string> keys;
        for (const auto& object : Result(listing)->Objects) keys.push_back(object.Key);
        return keys;
    }
    // Reads the raw object, for checks on the stored JSON and permissions that a download would
    // hide.
    StorageObjectPtr Stored(const std::string& key) {
        auto reading = services->ReadStorageObjectAsync(Collection, key);
        return Result(reading);
    }
    // Stores an object without the cloud client, to make headers it would not write itself, such
    // as one promising no block.
    void Write(const std::string& key, const std::string& value) {
        auto writing = BackendClientExtensions::WriteStorageObjectAsync(*services, Collection, key, value);
        Result(writing);
    }
    std::size_t Sent(const std::string& method) { return Requests(method, StorageRoute); }
    Server::SocialEndpoint& Social() { return LocalServer().Social(); }
    /// The server clock `ago` before the device's (the time the client judges blocks by).
    void ServerTimeAgo(std::chrono::seconds ago) {
        // Objects written after this carry the older time. Tests that judge age must put the
        // server clock back before the next upload.
        const auto ticks = Platform::DateTime::UtcNow().ToUnixTimeSeconds();
        LocalServer().Clock().Set(std::chrono::system_clock::time_point(std::chrono::seconds(ticks) - ago));
    }

    // Both stay null until SignIn, or until a test that needs an earlier state fills them itself.
    std::shared_ptr<GalvoraServicesClient> services;
    std::shared_ptr<QVXCloudSaveClient> cloud;
};

TEST_F(QVXCloudSaveClientTest, ABlockSizeBelow1024IsReplacedByTheDefault) {
    // Has not been run: the constructor's check of the block size needs no connection.
    auto idle = std::make_shared<GalvoraServicesClient>();
    for (std::int32_t size : {0, 1000, 1024, 2048}) {
        SCOPED_TRACE(size);
        // The warning must come from this size alone, so lines of the sizes before it are dropped.
        logger->lines.clear();
        QVXCloudSaveClient client(idle, size, logger);
        // The limit itself is allowed: 0 and 1000 give the default of 524288, while 1024 and 2048
        // are kept.
        const bool replaced = size < 1024;
        EXPECT_EQ(replaced ? 524288 : size, client.BlockSize());
        EXPECT_EQ(replaced, Logged(Level::Warning, "Block size cannot be less than 1024 bytes."));
    }
}

TEST_F(QVXCloudSaveClientTest, EveryOperationNeedsAnOpenConnectionAndSendsNothingWithout) {
    auto idle = std::make_shared<GalvoraServicesClient>();
    QVXCloudSaveClient client(idle, 1024, logger);
    // Each entry holds its task in a local, because FailureOf takes a reference to one. An upload
    // without a save fails like the others, so the connection is checked before the empty save is
    // passed over.
    std::vector<std::pair<const char*, std::function<std::string()>>> operations = {
        {"list", [&] { auto t = client.ListCloudSaveHeadersAsync(); return FailureOf(t); }},
        {"list typed", [&] { auto t = client.ListCloudSaveHeadersAsync<int>(); return FailureOf(t); }},
        {"header", [&] { auto t = client.GetCloudSaveHeaderAsync<int>(1); return FailureOf(t); }},
        {"last header", [&] { auto t = client.GetLastCloudSaveHeaderAsync<int>(); return FailureOf(t); }},
        {"upload", [&] { auto t = client.UploadCloudSaveAsync(1, "save", {}); return FailureOf(t); }},
        {"upload none", [&] { auto t = client.UploadCloudSaveAsync(1, {}, {}); return FailureOf(t); }},
        {"download", [&] { auto t = client.DownloadCloudSaveAsync(1); return FailureOf(t); }},
        {"download typed", [&] { auto t = client.DownloadCloudSaveAsync<int>(1); return FailureOf(t); }},
        {"delete", [&] { auto t = client.DeleteCloudSaveAsync(1); return FailureOf(t); }},
        {"delete all", [&] { auto t = client.DeleteAllCloudSavesAsync(); return FailureOf(t); }},
    };
    for (auto& [name, run] : operations) EXPECT_EQ("Connection closed.", run()) << name;
    // The refusal is made on the client's side: not a single request reached the server.
    EXPECT_TRUE(LocalServer().Journal().Entries().empty());
}

TEST_F(QVXCloudSaveClientTest, TheConnectionFollowsTheSignedInAccount) {
    services = RunServicesClient(Config());
    ASSERT_NE(nullptr, services);
    cloud = std::make_shared<QVXCloudSaveClient>(services, 1024, logger);
    std::vector<bool> changes;
    // The subscription is kept in a local for the length of the test. Exactly two values are
    // expected at the end, so subscribing must not report the current state by itself.
    auto subscription = cloud->ConnectionStatusChanged().Subscribe([&](bool connected) { changes.push_back(connected); });
    EXPECT_FALSE(cloud->Connected());
    LogIn();
    EXPECT_TRUE(cloud->Connected());
    EXPECT_TRUE(Logged(Level::Information, "Connected to account with Backend User ID = '" + *services->Account()->UserId() + "'"));
    auto logout = services->LogoutAsync();
    Result(logout);
    // Pumps on after the logout task is done, as the cloud client may hear of the change in a
    // later frame.
    ASSERT_TRUE(PumpUntil([&] { return !cloud->Connected(); }));
    EXPECT_TRUE(Logged(Level::Information, "Disconnected from Backend account"));
    EXPECT_EQ((std::vector<bool>{true, false}), changes);
}

TEST_F(QVXCloudSaveClientTest, AnUploadWritesItsBlocksAndHeaderInOneRequest) {
    SignIn();
    Upload(*cloud, 1, "{\"LevelNumber\":3}", CloudSaveValue::Of(std::int32_t{7}));
    // Block and header travel in one request, so a failing write can't leave a header beside
    // blocks of another save.
    EXPECT_EQ(1u, Sent("PUT"));
    EXPECT_EQ((std::vector<std::string>{"s1-block0", "s1-header"}), StoredKeys());
    auto header = Platform::JsonText::Parse(Stored("s1-header")->Value);
    EXPECT_EQ(1, header["BlocksCount"].get<int>());
    EXPECT_EQ("gz.base64", header["Encoder"].get<std::string>());
    EXPECT_EQ(7, header["Metadata"].get<int>());
    EXPECT_TRUE(Stored("s1-block0")->Value.starts_with("{\"r\":\"H4sI"));
    EXPECT_EQ(1, Stored("s1-block0")->PermissionRead);
    EXPECT_EQ(1, Stored("s1-block0")->PermissionWrite);
    EXPECT_EQ("{\"LevelNumber\":3}", Download(*cloud, 1)) << "a text is stored as it is";

    // A value that isn't text is stored as its JSON, here [1,2], while metadata given as text
    // becomes a JSON string in the header.
    Upload(*cloud, 2, CloudSaveValue::Of(std::vector<std::int32_t>{1, 2}), "a note");
    EXPECT_EQ("[1,2]", Download(*cloud, 2)) << "any other value as its JSON";
    auto typed = cloud->DownloadCloudSaveAsync<std::vector<std::int32_t>>(2);
    Rethrow(typed);
    EXPECT_EQ((std::vector<std::int32_t>{1, 2}), *typed.Result());
    EXPECT_EQ("a note", Platform::JsonText::Parse(Stored("s2-header")->Value)["Metadata"].get<std::string>());

    // Taken before the two calls, so the comparison shows that an absent save and an empty text
    // both complete without a write.
    const auto writes = Sent("PUT");
    Upload(*cloud, 3, {});
    Upload(*cloud, 3, "");
    EXPECT_EQ(writes, Sent("PUT")) << "no save, nothing written";
}

TEST_F(QVXCloudSaveClientTest, BlocksOfALongerSaveGoOnceUnchangedForMoreThanFiveMinutes) {
    SignIn();
    struct Case {
        const char* name;
        std::chrono::seconds age;
        bool stay;
    };
    // The limit is strict: leftover blocks go only when older than five minutes, so exactly five
    // keeps them and one second more removes them.
    const Case cases[] = {
        {"10 minutes", minutes(10), false},
        {"2 minutes", minutes(2), true},
        {"exactly 5 minutes", minutes(5), true},
        {"5 minutes 1 second", minutes(5) + seconds(1), false},
    };
    // Read before the loop moves the clock, since each case has to return to it.
    const auto now = LocalServer().Clock().Now();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Blocks that stayed in one case would otherwise be counted in the next.
        auto clearing = cloud->DeleteAllCloudSavesAsync();
        Result(clearing);
        ServerTimeAgo(c.age);
        Upload(*cloud, 1, SaveText(3500));
        ASSERT_EQ((std::vector<std::string>{"s1-block0", "s1-block1", "s1-block2", "s1-header"}), StoredKeys());
        // Back to the present before the short save, so that only the leftover blocks are old. The
        // new save overwrites block 0 and the header; blocks 1 and 2 are what the cleanup has to
        // judge.
        LocalServer().Clock().Set(now);
        Upload(*cloud, 1, "{\"short\":true}");
        const std::vector<std::string> kept = c.stay ? std::vector<std::string>{"s1-block0", "s1-block1", "s1-block2", "s1-header"}
                                                     : std::vector<std::string>{"s1-block0", "s1-header"};
        EXPECT_EQ(kept, StoredKeys());
        // Blocks that stay do no harm, since the header now promises one block and the download
        // goes by that count.
        EXPECT_EQ("{\"short\":true}", Download(*cloud, 1));
    }
}

TEST_F(QVXCloudSaveClientTest, AFailingCleanupLeavesTheUploadSucceeded) {
    SignIn();
    const auto now = LocalServer().Clock().Now();
    // The old blocks must be past the five minutes, or the cleanup would send no delete and the
    // fault armed below would hit nothing.
    ServerTimeAgo(minutes(10));
    Upload(*cloud, 1, SaveText(3500));
    LocalServer().Clock().Set(now);
    Social().FailNextStorage(Server::StorageOperation::Delete);
    Upload(*cloud, 1, "{\"short\":true}");
    // Three blocks and the header: nothing was removed, and the upload still counts as done.
    EXPECT_EQ(4u, StoredKeys().size());
    EXPECT_EQ("{\"short\":true}", Download(*cloud, 1));

    Social().FailNextStorage(Server::StorageOperation::Write);
    auto failing = cloud->UploadCloudSaveAsync(1, "{\"lost\":true}", {});
    EXPECT_NE("", FailureOf(failing)) << "a failed write fails the upload";
    // The failed write changed neither block nor header, so the earlier save is still whole.
    EXPECT_EQ("{\"short\":true}", Download(*cloud, 1));
}

TEST_F(QVXCloudSaveClientTest, ASaveMissingABlockOrPromisingNoneIsBroken) {
    SignIn();
    Upload(*cloud, 1, SaveText(1500));
    ASSERT_EQ(3u, StoredKeys().size());
    // Removed past the cloud client, so the header goes on promising two blocks while one is left.
    auto deleting = services->DeleteStorageObjectAsync(Collection, "s1-block1");
    Result(deleting);
    auto broken = cloud->DownloadCloudSaveAsync(1);
    EXPECT_EQ("Save in slot '1' is missing or broken.", FailureOf(broken));
    EXPECT_THROW(Rethrow(broken), DataConsistencyException);

    Write("s2-header", R"({"BlocksCount":0,"Encoder":"gz.base64","Metadata":null})");
    auto empty = cloud->DownloadCloudSaveAsync(2);
    EXPECT_EQ("Save in slot '2' is missing or broken.", FailureOf(empty)) << "no block is no save";

    // No block is stored for this slot either. The message names the encoding, so that is judged
    // before the missing block is.
    Write("s3-header", R"({"BlocksCount":1,"Encoder":"lz4","Metadata":null})");
    auto unknown = cloud->DownloadCloudSaveAsync(3);
    EXPECT_EQ("Compression 'lz4' not supported.", FailureOf(unknown));
}

TEST_F(QVXCloudSaveClientTest, AnEmptySlotHasNoHeaderAndNoSave) {
    SignIn();
    // Asking for a header treats an empty slot as a normal answer, a null or an empty list. Only
    // the download treats it as an error.
    auto header = cloud->GetCloudSaveHeaderAsync<int>(1);
    EXPECT_EQ(nullptr, Result(header));
    auto last = cloud->GetLastCloudSaveHeaderAsync<int>();
    EXPECT_EQ(nullptr, Result(last));
    auto list = cloud->ListCloudSaveHeadersAsync();
    EXPECT_TRUE(Result(list).empty());
    auto download = cloud->DownloadCloudSaveAsync(1);
    EXPECT_THROW(Rethrow(download), StorageObjectNotFoundException);
}

TEST_F(QVXCloudSaveClientTest, HeadersTellSlotsTheirTimesAndMetadata) {
    SignIn();
    const auto now = LocalServer().Clock().Now();
    // Slots 1 and 3 are written at minus 30 minutes and slot 2 at minus 20, so slot 2 is the
    // latest although it is neither first nor last by key.
    ServerTimeAgo(minutes(30));
    Upload(*cloud, 1, "{\"slot\":1}");
    Upload(*cloud, 3, "{\"slot\":3}", CloudSaveValue::Of(std::int32_t{3}));
    ServerTimeAgo(minutes(20));
    Upload(*cloud, 2, "{\"slot\":2}", CloudSaveValue::Of(std::int32_t{2}));
    auto last = cloud->GetLastCloudSaveHeaderAsync<std::int32_t>();
    EXPECT_EQ(2, Result(last)->Metadata().value_or(0)) << "the one written last";

    // One clock setting serves both uploads, so slots 1 and 3 tie at minus 10 minutes, ahead of
    // slot 2.
    ServerTimeAgo(minutes(10));
    Upload(*cloud, 1, "{\"slot\":1}", CloudSaveValue::Of(std::int32_t{1}));
    Upload(*cloud, 3, "{\"slot\":3}", CloudSaveValue::Of(std::int32_t{3}));
    LocalServer().Clock().Set(now);
    auto tie = cloud->GetLastCloudSaveHeaderAsync<std::int32_t>();
    EXPECT_EQ(1, Result(tie)->Metadata().value_or(0)) << "the first listed of equal times";

    auto untyped = cloud->ListCloudSaveHeadersAsync();
    auto headers = Result(untyped);
    ASSERT_EQ(3u, headers.size());
    // The untyped list returns a base type, so the metadata is reached through a cast to the
    // header with default arguments. Index 1 is slot 2, as the list follows the slots.
    EXPECT_TRUE(dynamic_cast<const CloudSaveHeader<>&>(*headers[1]).Metadata() == 2);
    auto typed = cloud->ListCloudSaveHeadersAsync<std::int32_t>();
    auto typedHeaders = Result(typed);
    ASSERT_EQ(3u, typedHeaders.size());
    // The two lists take this time from different moments: the untyped one from the first write,
    // at minus 30, the typed one from the last, at minus 10. The difference is -10 - (-30) = 20
    // minutes.
    EXPECT_EQ(20.0, (typedHeaders[0]->CreateTime() - headers[0]->CreateTime()).TotalMinutes())
        << "slot 1: first written 30 minutes ago, last 10";
    auto none = cloud->GetCloudSaveHeaderAsync<std::int32_t>(2);
    auto slot2 = Result(none);
    ASSERT_NE(nullptr, slot2);
    EXPECT_EQ(1, slot2->BlocksCount());

    // Metadata of null must read back as no value rather than as a number that happens to be 0.
    Upload(*cloud, 4, "{}", nullptr);
    auto nullMetadata = cloud->GetCloudSaveHeaderAsync<std::int32_t>(4);
    EXPECT_FALSE(Result(nullMetadata)->Metadata().has_value());
}

TEST_F(QVXCloudSaveClientTest, DeletesTakeTheirSlotOrTheWholeCollection) {
    SignIn();
    Upload(*cloud, 1, "{\"slot\":1}");
    Upload(*cloud, 2, SaveText(1500));
    Write("not-a-save", "{}");
    // The result tells whether something was deleted, so the second call on the same slot gives
    // false without failing.
    auto first = cloud->DeleteCloudSaveAsync(2);
    EXPECT_TRUE(Result(first));
    auto again = cloud->DeleteCloudSaveAsync(2);
    EXPECT_FALSE(Result(again));
    EXPECT_EQ((std::vector<std::string>{"not-a-save", "s1-block0", "s1-header"}), StoredKeys());

    auto all = cloud->DeleteAllCloudSavesAsync();
    Result(all);
    EXPECT_TRUE(StoredKeys().empty()) << "other keys of the collection go too";
}

TEST_F(QVXCloudSaveClientTest, DeletesLeaveTheKeysOfARunningUpload) {
    SignIn();
    Upload(*cloud, 1, "{\"old\":true}");
    Write("other", "{}");
    // Counted before the upload starts, so the wait below ends on the upload's own request and not
    // on one of the earlier writes.
    const auto arrivals = LocalServer().Journal().Arrivals(StorageRoute);
    Social().HoldNextStorage(Server::StorageOperation::Write);
    auto uploading = cloud->UploadCloudSaveAsync(1, "{\"new\":true}", {});
    // The deletes must meet an upload that is under way: without this wait they could run before
    // its request reached the server.
    ASSERT_TRUE(PumpUntil([&] { return LocalServer().Journal().Arrivals(StorageRoute) > arrivals; }));
    auto slot = cloud->DeleteCloudSaveAsync(1);
    EXPECT_FALSE(Result(slot)) << "every key of the slot is the upload's";
    // The other key has no upload behind it and is deleted, which the final list of keys confirms.
    auto all = cloud->DeleteAllCloudSavesAsync();
    Result(all);
    // The held write has to be let go before its result is awaited, or the upload could not
    // finish.
    Social().ReleaseStorage();
    Result(uploading);
    EXPECT_EQ((std::vector<std::string>{"s1-block0", "s1-header"}), StoredKeys());
    EXPECT_EQ("{\"new\":true}", Download(*cloud, 1));
}

TEST_F(QVXCloudSaveClientTest, AnotherClientOfTheUserDownloadsTheSameTextInWhateverOrderTheServerAnswers) {
    SignIn();
    // Characters of two and three UTF-8 bytes at the end, so the comparison also covers text
    // outside ASCII.
    const std::string save = SaveText(3000) + " \xC3\xA4\xE2\x82\xAC";
    Upload(*cloud, 1, save);
    const auto user = *services->Account()->UserId();

    // A second device: its own client, session and sign-in.
    Vornis::Storage::StorageService::Instance().RemoveDataProvider(BackendBaseClient::StorageId);
    // Both clients share one process and one data folder, so the first one's stored data is
    // removed before the second starts. The user id is compared below to make sure that it is
    // still the same account.
    std::filesystem::remove(_data.PathOf(GalvoraServicesClient::DataFileName));
    auto other = std::make_shared<GalvoraServicesClient>();
    auto running = other->RunAsync(Config(), {});
    Result(running);
    // With retries on, a failure injected for one request could be repaired by the next attempt
    // and the test would not see it.
    other->LibraryClient()->SetGlobalRetryConfiguration(Platform::GameBackend::RetryConfiguration::None());
    auto login = other->LoginAsync();
    Result(login);
    ASSERT_TRUE(PumpUntil([&] { return other->HasAccount(); }));
    ASSERT_EQ(user, *other->Account()->UserId());
    // The block size differs from the uploader's 1024 on purpose: reading goes by the header and
    // the stored blocks, not by the reader's own size.
    QVXCloudSaveClient second(other, 524288, logger);

    EXPECT_EQ(save, Download(second, 1));
    Social().ReverseNextRead();
    EXPECT_EQ(save, Download(second, 1)) << "blocks returned last first";
    // The block is still stored and is only left out of one answer; the client must report a
    // broken save instead of returning a shortened text.
    Social().DropFromNextRead("s1-block1");
    auto dropped = second.DownloadCloudSaveAsync(1);
    EXPECT_EQ("Save in slot '1' is missing or broken.", FailureOf(dropped));
    Social().FailNextStorage(Server::StorageOperation::Read);
    auto failed = second.DownloadCloudSaveAsync(1);
    EXPECT_NE("", FailureOf(failed));
    // Neither fault leaves a trace in the client: the next download gives the whole text again.
    EXPECT_EQ(save, Download(second, 1));
}

}  // namespace
