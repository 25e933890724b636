// The migration of a save of the older layout ("Game Saves", named by its save id) into a slot of
// the current one, against the in-process backend; and the older layout's keys.
#include "backend/cloudsave/Transform_SaveWithGuid_To_SaveInSlot.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>

#include "backend/GalvoraServicesClientModule.h"
#include "backend/client/BackendClientExtensions.h"
#include "backend/client/BackendClientTestSupport.h"
#include "backend/cloudsave/LegacySaveUtils.h"
#include "backend/cloudsave/QVXCloudSaveClient.h"
#include "platform/data/Base64.h"
#include "platform/data/Gzip.h"
#include "platform/data/JsonText.h"

namespace {

using namespace Galvora;
using BackendClientTests::BackendClientTest;
using Level = Wendax::Loggers::LogLevel;

// Both collection names are spelled out here, so the tests write and read the stored layout
// independently of the migration's own constants.
constexpr const char* OldCollection = "Game Saves";
constexpr const char* NewCollection = "game_saves";
const std::string SaveId = "3f2b8c1e-9d4a-4e7b-a1c6-70867728950e";
const std::string OtherSaveId = "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d";
/// A save text with escapes and characters outside ASCII.
const std::string SaveText = R"({"Name":"Sam \"the mover\"","City":"Zürich","Level":7})";

/// Cut into `count` pieces as equal as the length allows.
std::vector<std::string> Pieces(const std::string& text, std::size_t count) {
    // The piece size is rounded up, so the last piece may be shorter: 10 characters in 3 pieces
    // give 4, 4 and 2. A short text can yield fewer pieces than asked for, as 4 characters in 3
    // give 2 and 2. The count must not be zero.
    std::vector<std::string> pieces;
    const std::size_t size = (text.size() + count - 1) / count;
    for (std::size_t at = 0; at < text.size(); at += size) pieces.push_back(text.substr(at, size));
    return pieces;
}

/// The text as the older layout compressed it: a byte-order mark, gzip, one Base64 string.
std::string GzBase64(const std::string& text) {
    // The mark must be in front before compressing, as it is part of the gzip data. The view
    // passed to Compress points into this string, which therefore has to outlive the call.
    std::string marked = "\xEF\xBB\xBF" + text;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(marked.data());
    return Platform::Base64::Encode(Platform::Gzip::Compress({bytes, marked.size()}));
}

// Inserts the payload without escaping it, so callers pass Base64 or text that is already escaped.
std::string Block(const std::string& payload) { return R"({"r":")" + payload + R"("})"; }

// Plays both sides of a migration: it writes old objects straight to storage, runs the transform
// for slot 1 and reads the result through the current cloud-save client.
class LegacySaveMigrationTest : public BackendClientTest {
protected:
    void SetUp() override {
        auto config = std::make_shared<GalvoraServicesClientConfig>();
        // Copies the server settings into the base part only; the fields the derived config adds
        // keep their defaults until they are set, as AppKey is next.
        static_cast<BackendClientConfig&>(*config) = *ServerConfig(StartupConnectionMode::None);
        config->AppKey = "housemover";
        services = RunServicesClient(config);
        ASSERT_NE(nullptr, services);
        LogIn();
    }
    // Waits for the write to finish, so objects are stored in the order of the calls and under the
    // server time set before each.
    void Write(const std::string& collection, const std::string& key, const std::string& value) {
        auto writing = BackendClientExtensions::WriteStorageObjectAsync(*services, collection, key, value);
        Result(writing);
    }
    /// A legacy save: its header and the block values given.
    void WriteLegacySave(const std::string& id, const std::vector<std::string>& blocks, std::int32_t promised,
                         const std::string& compression) {
        // The promised count is independent of the number of blocks written, which lets a test
        // store a header that doesn't match its blocks.
        for (std::size_t i = 0; i < blocks.size(); ++i)
            Write(OldCollection, LegacySaveUtils::GetBlockStorageKey(id, static_cast<std::int32_t>(i)), blocks[i]);
        std::string header = R"({"Id":")" + id + R"(","BlocksCount":)" + std::to_string(promised) + R"(,"Metadata":{"Level":7}})";
        // Inserted before the closing brace, giving a header that ends in
        // ,"Compression":"gz.base64"}. With an empty argument the member is left out altogether,
        // which is how a plain save is marked.
        if (!compression.empty()) header.insert(header.size() - 1, R"(,"Compression":")" + compression + "\"");
        Write(OldCollection, id + "-header", header);
    }
    std::vector<std::string> Keys(const std::string& collection) {
        auto listing = services->ListStorageObjectsAsync(collection);
        std::vector<std::string> keys;
        for (const auto& object : Result(listing)->Objects) keys.push_back(object.Key);
        return keys;
    }
    // Hands back the unfinished task, so a test can also look at a migration that fails.
    Platform::Task<void> Migrate() { return migration.DoMigrationAsync(services, logger, {}); }
    /// Migrates and lets the background delete of the old objects finish.
    void MigrateAndSettle() {
        // The task's result comes first and the settling second: the old objects are deleted in
        // the background, so checking their keys right after the result could still find them.
        auto migrating = Migrate();
        Result(migrating);
        Settle();
    }
    std::string Slot1Text() {
        // Reading through the current client proves that the migrated blocks and header are valid
        // in the new layout, not merely present.
        QVXCloudSaveClient cloud(services, 1024, nullptr);
        auto downloading = cloud.DownloadCloudSaveAsync(1);
        return Result(downloading);
    }
    /// The server clock `ahead` past the device's.
    void ServerTimeAhead(std::chrono::seconds ahead) {
        // Based on the device's time in whole seconds, so a shift is exact only to the second.
        const auto now = Platform::DateTime::UtcNow().ToUnixTimeSeconds();
        LocalServer().Clock().Set(std::chrono::system_clock::time_point(std::chrono::seconds(now) + ahead));
    }

    std::shared_ptr<GalvoraServicesClient> services;
    // The argument is the slot the save moves into, the one Slot1Text reads.
    Transform_SaveWithGuid_To_SaveInSlot migration{1};
};

TEST(LegacySaveUtils, KeysAreASaveIdOf36CharactersANameAndAnIndex) {
    struct Case {
        std::string key;
        bool parsed;
        std::optional<std::string> id, name;
        std::int32_t index;
        bool header;
    };
    // Without a dash after 36 characters no part is reported. With a bad index the parse fails,
    // yet id and name are still filled in; an empty name is accepted.
    const Case cases[] = {
        {SaveId + "-header", true, SaveId, "header", -1, true},
        {SaveId + "-block-2", true, SaveId, "block", 2, false},
        {SaveId + "-block-x", false, SaveId, "block", -1, false},
        {SaveId + "-", true, SaveId, "", -1, false},
        {"abc-header", false, std::nullopt, std::nullopt, -1, false},
        {SaveId, false, std::nullopt, std::nullopt, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Stale values go in so that an output the parser leaves untouched shows up as a mismatch.
        std::optional<std::string> id = "stale", name = "stale";
        std::int32_t index = 99;
        EXPECT_EQ(c.parsed, LegacySaveUtils::ParseStorageKey(c.key, id, name, index));
        EXPECT_EQ(c.id, id);
        EXPECT_EQ(c.name, name);
        EXPECT_EQ(c.index, index);
        EXPECT_EQ(c.header, LegacySaveUtils::IsHeaderStorageKey(c.key));
    }
    EXPECT_EQ(SaveId + "-block-3", LegacySaveUtils::GetBlockStorageKey(SaveId, 3));
}

TEST_F(LegacySaveMigrationTest, ACompressedSaveInThreeBlocksMovesToTheSlotAsItsText) {
    std::vector<std::string> blocks;
    // The single Base64 string is cut after encoding, unlike the current layout, where each piece
    // is encoded by itself. The pieces must be joined in index order before decoding.
    for (const auto& piece : Pieces(GzBase64(SaveText), 3)) blocks.push_back(Block(piece));
    WriteLegacySave(SaveId, blocks, 3, "gz.base64");
    Write(OldCollection, "unrelated", R"({"x":1})");
    LocalServer().Social().ReverseNextRead();  // the blocks' read: their keys give the order
    MigrateAndSettle();

    EXPECT_EQ(SaveText, Slot1Text());
    QVXCloudSaveClient cloud(services, 1024, nullptr);
    auto reading = cloud.GetCloudSaveHeaderAsync<Platform::JsonValue>(1);
    auto header = Result(reading);
    ASSERT_NE(nullptr, header);
    // The metadata moves along with the text: this is the value WriteLegacySave puts in each
    // header.
    EXPECT_EQ(Platform::JsonText::Parse(R"({"Level":7})"), header->Metadata());
    EXPECT_TRUE(Logged(Level::Information, "Migrate legacy save '" + SaveId + "' to slot 1."));
    EXPECT_TRUE(Keys(OldCollection).empty()) << "every object of the older layout is deleted";
}

TEST_F(LegacySaveMigrationTest, APlainSaveInTwoBlocksMovesAsTheUnescapedText) {
    // A plain save is stored as the inside of a JSON string. Writing the text as a JSON value
    // escapes it, and the quotation marks at both ends come off because Block adds its own.
    auto escaped = Platform::JsonText::Write(Platform::JsonValue(SaveText));
    escaped = escaped.substr(1, escaped.size() - 2);
    // Cut where no escape is split, so each block is a valid JSON value.
    const auto cut = escaped.find("the");
    WriteLegacySave(SaveId, {Block(escaped.substr(0, cut)), Block(escaped.substr(cut))}, 2, "");
    MigrateAndSettle();
    EXPECT_EQ(SaveText, Slot1Text());
}

TEST_F(LegacySaveMigrationTest, OfTwoLegacySavesTheOneCreatedLaterMoves) {
    // The later one is listed second: its key sorts after the earlier one's.
    const std::string later = "f" + OtherSaveId.substr(1);
    // A plain save of one block may also be the save's JSON object itself, without the r member;
    // it arrives as that same text.
    WriteLegacySave(SaveId, {R"({"Which":"earlier"})"}, 1, "");
    // The two saves are written moments apart, so moving the clock by a minute is what gives their
    // creation times a definite order.
    ServerTimeAhead(std::chrono::seconds(60));
    WriteLegacySave(later, {R"({"Which":"later"})"}, 1, "");
    MigrateAndSettle();
    EXPECT_EQ(R"({"Which":"later"})", Slot1Text());
    EXPECT_TRUE(Keys(OldCollection).empty());
}

TEST_F(LegacySaveMigrationTest, WithASaveInTheCurrentLayoutNothingMovesAndTheOldObjectsGo) {
    WriteLegacySave(SaveId, {R"({"Which":"legacy"})"}, 1, "");
    // A header alone, in a slot other than the target, is enough to call the migration off. No
    // block is needed, and slot 1 stays empty.
    Write(NewCollection, "s2-header", R"({"BlocksCount":1})");
    MigrateAndSettle();
    EXPECT_EQ((std::vector<std::string>{"s2-header"}), Keys(NewCollection));
    EXPECT_TRUE(Keys(OldCollection).empty());
}

TEST_F(LegacySaveMigrationTest, ASaveMissingABlockOrOfAnUnknownCompressionIsSkippedAndDeleted) {
    struct Case {
        const char* name;
        std::int32_t promised;
        std::string compression;
    };
    // The first header promises a block that is absent, the second names an encoding nobody knows,
    // and the third promises none although two blocks are stored.
    const Case cases[] = {{"3 promised, 2 present", 3, "gz.base64"}, {"unknown compression", 2, "lz4"}, {"no block", 0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The three cases log the same message, so lines of an earlier case would satisfy the
        // check of a later one.
        logger->lines.clear();
        const auto pieces = Pieces(GzBase64(SaveText), 2);
        WriteLegacySave(SaveId, {Block(pieces[0]), Block(pieces[1])}, c.promised, c.compression);
        MigrateAndSettle();
        EXPECT_TRUE(Logged(Level::Error, "Save '" + SaveId + "' is missing or broken. Skip migration."));
        EXPECT_TRUE(Keys(NewCollection).empty()) << "nothing written";
        EXPECT_TRUE(Keys(OldCollection).empty()) << "the migration counts as done";
    }
}

TEST_F(LegacySaveMigrationTest, AFailedReadFailsTheMigrationAndKeepsTheOldObjects) {
    WriteLegacySave(SaveId, {R"({"Which":"legacy"})"}, 1, "");
    LocalServer().Social().FailNextStorage(Server::StorageOperation::Read);
    auto migrating = Migrate();
    // Only waits, so that the fault can be asserted instead of ending the test.
    Await(migrating);
    EXPECT_TRUE(migrating.IsFaulted());
    Settle();
    // The block and the header are both still there, so a later attempt can find the whole save.
    EXPECT_EQ(2u, Keys(OldCollection).size());
    EXPECT_TRUE(Keys(NewCollection).empty());
}

}  // namespace
