/*
 * Checks the provider that keeps one record in one file: the stored form, the fallback to the
 * backup, the folder, access through a base record type, and file permissions. The usual path is
 * to create or load the record, change it through Data(), call Save() and then WaitForSaves(). The
 * wait matters because the tests look at the files right afterwards. Tests that need a backup save
 * twice, since the second save turns the first file into the backup.
 */
#include "app/storage/JsonFileProvider.h"

#include <gtest/gtest.h>

#include "StorageTestSupport.h"
#include "platform/core/Application.h"
#include "platform/data/Gzip.h"
#include "platform/storage/FileSystem.h"
#include "support/FileModes.h"

using namespace Vornis::Storage;
using StorageTests::PlayerRecord;

namespace {

class JsonFileProviderTest : public StorageTests::StorageTest {};

// The stored form follows the switches for the current run mode, the built game here.
TEST_F(JsonFileProviderTest, WritesTextBsonOrGzipAsSwitchedAndReadsItBack) {
    struct Case {
        const char* name;
        // The two switches name the run modes in which a form is used; the two flags after them
        // say what the file must then look like.
        RuntimeMode useGzip;
        RuntimeMode useBson;
        bool gzip;
        bool bson;
    };
    // A switch set for the editor alone leaves plain text here, while Player | Editor takes effect
    // because it includes the current mode.
    const Case cases[] = {
        {"text", RuntimeMode::Disabled, RuntimeMode::Disabled, false, false},
        {"bson in the game", RuntimeMode::Disabled, RuntimeMode::Player, false, true},
        {"bson only in the editor", RuntimeMode::Disabled, RuntimeMode::Editor, false, false},
        {"gzipped text", RuntimeMode::Player, RuntimeMode::Disabled, true, false},
        {"gzipped bson", RuntimeMode::Player | RuntimeMode::Editor, RuntimeMode::Player, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            JsonFileProvider<PlayerRecord> provider("gamesave.json", c.useGzip, c.useBson);
            provider.Create();
            provider.Data()->level = 8;
            // The bytes C3 BC are one two-byte UTF-8 character, so the round trip covers text
            // beyond ASCII in each form.
            provider.Data()->name = "M\xC3\xBCller";
            provider.Save();
            provider.WaitForSaves();
        }
        auto bytes = ReadBytes("gamesave.json");
        // Stops the test here if the file is too short, since the checks below index the first
        // bytes.
        ASSERT_GE(bytes.size(), 4u);
        // A gzip stream starts with the bytes 1F 8B.
        EXPECT_EQ(bytes[0] == 0x1F && bytes[1] == 0x8B, c.gzip);
        if (c.gzip) bytes = Platform::Gzip::Decompress(bytes);
        EXPECT_EQ(bytes[0] != '{', c.bson);
        if (c.bson) {
            // A BSON document starts with its own total size as a little-endian 32-bit number,
            // these four bytes included. For example, 2C 01 00 00 gives 0x2C + (0x01 << 8) = 300
            // bytes.
            EXPECT_EQ(bytes.size(), std::size_t(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24));
        }

        JsonFileProvider<PlayerRecord> reader("gamesave.json", c.useGzip, c.useBson);
        reader.LoadOrCreate();
        EXPECT_EQ(reader.Data()->level, 8);
        EXPECT_EQ(reader.Data()->name, "M\xC3\xBCller");
        // Removes the file so that the next row does not start from this row's data.
        reader.Delete();
    }
}

TEST_F(JsonFileProviderTest, CorruptGzipFallsBackToTheBackup) {
    JsonFileProvider<PlayerRecord> provider("gamesave.json", RuntimeMode::Player);
    provider.Create();
    provider.Data()->level = 3;
    provider.Save();
    provider.WaitForSaves();
    // The second save makes the first file the backup, so an intact copy with level 3 exists
    // before the main file is damaged.
    provider.Save();
    provider.WaitForSaves();
    auto bytes = ReadBytes("gamesave.json");
    // A gzip stream ends with an eight-byte trailer holding a checksum and the length. Cutting six
    // bytes leaves the header recognisable but the trailer incomplete.
    bytes.resize(bytes.size() - 6);
    WriteBytes("gamesave.json", bytes);
    JsonFileProvider<PlayerRecord> reader("gamesave.json", RuntimeMode::Player);
    reader.Load();
    EXPECT_EQ(reader.Data()->level, 3);
}

TEST_F(JsonFileProviderTest, FilesLiveInThePersistentDataFolderAsItWasAtConstruction) {
    JsonFileProvider<PlayerRecord> provider("state/mail-service.json");
    // Changed after construction but before the first save, so the file's place shows which of the
    // two folders the provider uses.
    Platform::Application::SetPersistentDataPath(PathOf("elsewhere"));
    provider.Create();
    provider.Save();
    provider.WaitForSaves();
    EXPECT_TRUE(Platform::FileSystem::FileExists(PathOf("state/mail-service.json")));
}

// A record type naming its base record gets providers that also serve as the base's provider.
struct BaseSave {
    virtual ~BaseSave() = default;
    std::int32_t coins = 0;
};
struct GameSave : BaseSave {
    using DataRecordBase = BaseSave;
    std::int32_t level = 0;
    // Lists the inherited coins next to level, so this one description covers both parts of the
    // record.
    static void Describe(Platform::Members<GameSave>& m) {
        m.Field("coins", &GameSave::coins).Field("level", &GameSave::level);
    }
};

TEST_F(JsonFileProviderTest, AProviderOfADerivedRecordServesAsAProviderOfItsBase) {
    auto provider = std::make_shared<JsonFileProvider<GameSave>>("gamesave.json");
    // All three pointers share ownership of one provider and differ only in the type through which
    // they see it.
    std::shared_ptr<IDataProvider<BaseSave>> base = provider;
    std::shared_ptr<IDataProvider<>> untyped = provider;
    // No record exists until one is loaded or created, and the base view shows that as null.
    EXPECT_EQ(base->Data(), nullptr);
    untyped->LoadOrCreate();
    ASSERT_NE(base->Data(), nullptr);
    base->Data()->coins = 40;
    EXPECT_EQ(provider->Data()->coins, 40);
    // The cast yields the address of the base part inside the derived record, so equality proves
    // that both views reach one object, not a copy.
    EXPECT_EQ(static_cast<BaseSave*>(provider->Data()), base->Data());
}

}  // namespace

// A record that holds secrets never has a copy others can read: not while its temporary file is
// written, not as the backup made from an older world-readable file, not as a file kept aside.
TEST_F(JsonFileProviderTest, OwnerOnlyRecordFilesAreReadableByTheOwnerAloneWhateverTheUmask) {
    using Platform::FilePermissions;
    using TestSupport::PermissionsOf;
    // With this mask a file requested as 0666 comes out as 0644, readable by everyone, which gives
    // the test its world-readable starting point.
    TestSupport::ScopedUmask umask(022);
    {
        JsonFileProvider<PlayerRecord> older("session.json");
        older.Create();
        older.Save();
        older.WaitForSaves();
        // Saved twice so that both the main file and a backup exist with the wide mode.
        older.Save();
        older.WaitForSaves();
    }
    ASSERT_EQ(0644, PermissionsOf(PathOf("session.json")));
    ASSERT_EQ(0644, PermissionsOf(PathOf("session.bak.json")));

    std::vector<int> tempModes;
    // Reads the temporary file's mode in the middle of the save, at its sync step. The observer
    // refers to local variables, so it is removed again once the save has finished.
    Platform::FileSystem::SetObserver([&](Platform::FileSystem::Step step, const std::string& path) {
        if (step == Platform::FileSystem::Step::SyncFile && path == PathOf("session.tmp.json"))
            tempModes.push_back(PermissionsOf(path));
    });
    JsonFileProvider<PlayerRecord> provider("session.json", RuntimeMode::Disabled, RuntimeMode::Disabled,
                                            FilePermissions::OwnerOnly);
    provider.LoadOrCreate();
    provider.Data()->level = 2;
    provider.Save();
    provider.WaitForSaves();
    Platform::FileSystem::SetObserver({});
    EXPECT_EQ(std::vector<int>{0600}, tempModes) << "the temporary file, once written";
    EXPECT_EQ(0600, PermissionsOf(PathOf("session.json")));
    EXPECT_EQ(0600, PermissionsOf(PathOf("session.bak.json"))) << "the older stable file, tightened as it became the backup";

    WriteBytes("session.json", {'{', 'x'});
    // Widens the damaged file again, so that 0600 on the copy kept aside must come from the
    // provider and not from the earlier save.
    ASSERT_EQ(0, ::chmod(PathOf("session.json").c_str(), 0644));
    JsonFileProvider<PlayerRecord> reader("session.json", RuntimeMode::Disabled, RuntimeMode::Disabled,
                                          FilePermissions::OwnerOnly);
    reader.Load();
    // Level 2 was only in the file just overwritten; the backup still holds the record saved
    // before it, with level 1.
    EXPECT_EQ(1, reader.Data()->level) << "the older record, from the backup";
    reader.Save();
    reader.WaitForSaves();
    EXPECT_EQ(0600, PermissionsOf(PathOf("session.unreadable-1.json"))) << "the damaged file kept aside";
    EXPECT_EQ(0600, PermissionsOf(PathOf("session.json")));
}
