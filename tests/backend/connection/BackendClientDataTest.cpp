#include "backend/connection/BackendClientData.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/storage/JsonFileProvider.h"
#include "platform/core/Console.h"
#include "platform/storage/FileSystem.h"
#include "support/FileModes.h"
#include "support/FrameLoopFixture.h"
#include "support/TempDataFolder.h"

namespace {

using namespace Galvora;
using Vornis::Storage::JsonFileProvider;
using Vornis::Storage::RuntimeMode;
using Platform::FilePermissions;
using Platform::FileSystem;

constexpr const char* File = "qvcloud-service.json";
const std::string Token = "eyJhbGciOiJIUzI1NiJ9.eyJ1aWQiOiJ1MSJ9.c2lnbmF0dXJl";

class BackendClientDataTest : public TestSupport::FrameLoopTest {
protected:
    /// The record of an owner-only provider on the file, loaded or made as the client does.
    std::shared_ptr<JsonFileProvider<GalvoraServicesClientData>> Load(
        FilePermissions permissions = FilePermissions::OwnerOnly) {
        auto provider = std::make_shared<JsonFileProvider<GalvoraServicesClientData>>(File, RuntimeMode::Disabled,
                                                                                     RuntimeMode::Disabled, permissions);
        provider->LoadOrCreate();
        provider->Data()->SetDataProvider(provider.get());
        return provider;
    }
    std::string PathOf(const std::string& name) const { return _data.PathOf(name); }
    void Write(const std::string& text) const {
        FileSystem::WriteAllBytes(PathOf(File), std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    nlohmann::json Stored() const {
        auto bytes = FileSystem::ReadAllBytes(PathOf(File));
        return nlohmann::json::parse(bytes.begin(), bytes.end());
    }
    /// Saves the record and waits for its file work.
    static void SaveAndWait(JsonFileProvider<GalvoraServicesClientData>& provider, bool force) {
        provider.Data()->Save(force);
        provider.WaitForSaves();
    }
    /// Saves of the file: each ends with a rename over the stable file.
    int Writes() const { return _writes; }

    TestSupport::TempDataFolder _data;
    int _writes = 0;
    void SetUp() override {
        FileSystem::SetObserver([this](FileSystem::Step step, const std::string& path) {
            if (step == FileSystem::Step::Rename && path == PathOf(File)) ++_writes;
        });
    }
};

// A setter that changes nothing leaves the record clean, so the connection's Save(false) after
// every session store writes only when the tokens really changed.
TEST_F(BackendClientDataTest, OnlyARealChangeMakesTheRecordDirtyAndSaveWriteIt) {
    struct Case {
        const char* name;
        std::function<void(BackendClientData&)> change;
        bool dirty;
    };
    const Case cases[] = {
        {"absent token set absent", [](BackendClientData& d) { d.SetRefreshToken(std::nullopt); }, false},
        {"same auth token", [](BackendClientData& d) { d.SetAuthToken("a1"); }, false},
        {"same custom value", [](BackendClientData& d) { d.SetString("customId", "c1"); }, false},
        {"an empty token is not absent", [](BackendClientData& d) { d.SetRefreshToken(""); }, true},
        {"new auth token", [](BackendClientData& d) { d.SetAuthToken("a2"); }, true},
        {"cleared auth token", [](BackendClientData& d) { d.SetAuthToken(std::nullopt); }, true},
        {"changed custom value", [](BackendClientData& d) { d.SetString("customId", "c2"); }, true},
        {"new custom key", [](BackendClientData& d) { d.SetString("deviceId", "d1"); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FileSystem::DeleteFile(PathOf(File));
        auto provider = Load();
        auto& record = *provider->Data();
        record.SetAuthToken("a1");
        record.SetString("customId", "c1");
        SaveAndWait(*provider, false);
        ASSERT_FALSE(record.IsDirty());
        const int before = Writes();

        c.change(record);
        EXPECT_EQ(c.dirty, record.IsDirty());
        SaveAndWait(*provider, false);
        EXPECT_EQ(c.dirty ? before + 1 : before, Writes()) << "Save(false) writes only a change";
        EXPECT_FALSE(record.IsDirty());
        SaveAndWait(*provider, true);
        EXPECT_EQ((c.dirty ? before + 1 : before) + 1, Writes()) << "a forced save writes a clean record too";
    }
}

TEST_F(BackendClientDataTest, TheFileHoldsExactlyTheTokensAndTheCustomValues) {
    {
        auto provider = Load();
        provider->Data()->SetAuthToken(Token);
        provider->Data()->SetString("deviceId", "3f2b8c1e-9d4a-4e7b-a1c6-70867728950e");
        SaveAndWait(*provider, false);
    }
    auto stored = Stored();
    EXPECT_EQ(nlohmann::json(Token), stored["AuthToken"]);
    EXPECT_TRUE(stored.contains("RefreshToken") && stored["RefreshToken"].is_null());
    EXPECT_EQ((nlohmann::json{{"deviceId", "3f2b8c1e-9d4a-4e7b-a1c6-70867728950e"}}), stored["CustomData"]);
    EXPECT_EQ(3u, stored.size()) << stored.dump();

    auto again = Load();
    EXPECT_EQ(Token, again->Data()->AuthToken());
    EXPECT_EQ(std::nullopt, again->Data()->RefreshToken());
    EXPECT_EQ("3f2b8c1e-9d4a-4e7b-a1c6-70867728950e", again->Data()->GetString("deviceId"));
    EXPECT_FALSE(again->Data()->IsDirty());
}

TEST_F(BackendClientDataTest, AFileWithoutCustomValuesLoadsAndTheFirstValueMakesTheMap) {
    for (const char* text : {R"({"AuthToken":"a","RefreshToken":"r"})",
                                   R"({"AuthToken":"a","RefreshToken":"r","CustomData":null})"}) {
        SCOPED_TRACE(text);
        Write(text);
        auto provider = Load();
        auto& record = *provider->Data();
        EXPECT_EQ("a", record.AuthToken());
        EXPECT_EQ(std::nullopt, record.GetString("customId"));
        EXPECT_EQ("fallback", record.GetString("customId", "fallback"));
        record.SetString("customId", "c1");
        EXPECT_TRUE(record.IsDirty());
        SaveAndWait(*provider, false);
        EXPECT_EQ((nlohmann::json{{"customId", "c1"}}), Stored()["CustomData"]);
    }
}

// The session files keep their plain JSON but no other user of the device can read them: not
// the stable file, not its backup, not the temporary file, whatever the umask; a file an older
// build wrote 0644 is tightened before it becomes the backup.
TEST_F(BackendClientDataTest, SessionFilesAreOwnerOnlyAndAnOlderOpenFileIsTightened) {
    using TestSupport::PermissionsOf;
    TestSupport::ScopedUmask umask(022);
    {
        auto older = Load(FilePermissions::Default);
        older->Data()->SetAuthToken("old-token");
        SaveAndWait(*older, false);
    }
    ASSERT_EQ(0644, PermissionsOf(PathOf(File)));

    std::vector<int> tempModes;
    FileSystem::SetObserver([&](FileSystem::Step step, const std::string& path) {
        if (step == FileSystem::Step::SyncFile && path == PathOf("qvcloud-service.tmp.json"))
            tempModes.push_back(PermissionsOf(path));
    });
    auto provider = Load();
    provider->Data()->SetAuthToken(Token);
    SaveAndWait(*provider, false);
    EXPECT_EQ(std::vector<int>{0600}, tempModes);
    EXPECT_EQ(0600, PermissionsOf(PathOf(File)));
    EXPECT_EQ(0600, PermissionsOf(PathOf("qvcloud-service.bak.json")));
    auto backup = FileSystem::ReadAllBytes(PathOf("qvcloud-service.bak.json"));
    EXPECT_NE(std::string::npos, std::string(backup.begin(), backup.end()).find("old-token"));
}

// A write that fails must not count as done: the next Save(false) writes the new tokens, and the
// logged failure names the file, never a token.
TEST_F(BackendClientDataTest, AFailedWriteKeepsTheRecordDirtyAndLogsNoToken) {
    auto provider = Load();
    auto& record = *provider->Data();
    FileSystem::CreateFolders(PathOf("qvcloud-service.tmp.json"));  // where the temporary file must go
    Platform::ConsoleCapture console;
    record.SetAuthToken(Token);
    record.SetRefreshToken("refresh-" + Token);
    SaveAndWait(*provider, false);
    RunFrames(1);  // the file work's failure is reported in the next frame
    EXPECT_TRUE(record.IsDirty());
    EXPECT_FALSE(FileSystem::FileExists(PathOf(File)));
    EXPECT_EQ(1u, console.Count("Failed to save the backend session record."));
    for (const auto& message : console.Messages()) EXPECT_EQ(std::string::npos, message.find(Token)) << message;

    FileSystem::DeleteTree(PathOf("qvcloud-service.tmp.json"));
    SaveAndWait(*provider, false);
    EXPECT_FALSE(record.IsDirty());
    EXPECT_EQ(nlohmann::json(Token), Stored()["AuthToken"]);
}

TEST_F(BackendClientDataTest, WithoutAProviderSaveDoesNothingAndTheMarkStays) {
    GalvoraServicesClientData record;
    EXPECT_FALSE(record.IsDirty());
    EXPECT_EQ(nullptr, record.DataProvider());
    record.SetAuthToken("a");
    record.Save(true);
    EXPECT_TRUE(record.IsDirty());
    EXPECT_EQ(0, Writes());
    EXPECT_FALSE(FileSystem::FileExists(PathOf(File)));
}

TEST(ConnectionDataStub, KeepsTokensAndValuesForTheRunOnly) {
    ConnectionDataStub stub;
    stub.SetAuthToken("a");
    stub.SetRefreshToken("r");
    stub.SetString("customId", "c");
    stub.Save(true);
    EXPECT_EQ("a", stub.AuthToken());
    EXPECT_EQ("r", stub.RefreshToken());
    EXPECT_EQ("c", stub.GetString("customId"));
    EXPECT_EQ("d", stub.GetString("deviceId", "d"));
    EXPECT_EQ(1u, stub.Values.size());
}

}  // namespace
