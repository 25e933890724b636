/*
 * Checks the provider that keeps a record as JSON text under one key of the player preferences. A
 * test writes through one provider and reads through a newly made one, which stands for a restart
 * because it begins without a record. Broken values are put under the key directly, to show when a
 * load fails and when a fresh record takes its place.
 */
#include "app/storage/EnginePreferencesProvider.h"

#include <gtest/gtest.h>

#include "StorageTestSupport.h"
#include "app/storage/TextJsonSerializer.h"
#include "platform/core/Console.h"
#include "platform/storage/PlayerPrefs.h"

using namespace Vornis::Storage;
using Platform::PlayerPrefs;
using StorageTests::PlayerRecord;

namespace {

// The expected messages below spell this key out, so both have to change together.
constexpr const char* Key = "WX_PayerPredictionServiceData";

class EnginePreferencesProviderTest : public StorageTests::StorageTest {
protected:
    static EnginePreferencesProvider<PlayerRecord> Make() {
        return EnginePreferencesProvider<PlayerRecord>(Key, std::make_shared<TextJsonSerializer>());
    }
};

TEST_F(EnginePreferencesProviderTest, ARecordSurvivesARestartAsJsonTextUnderItsKey) {
    {
        auto provider = Make();
        EXPECT_FALSE(provider.Exists());
        provider.LoadOrCreate();
        provider.Data()->level = 6;
        provider.Data()->currencies = {1, 2};
        provider.Save();
        EXPECT_EQ(provider.Data()->beforeSaveCalls, 1);
    }
    PlayerPrefs::Reload();
    // The exact text pins the member names and their order; the hook counters are not part of it.
    EXPECT_EQ(PlayerPrefs::GetString(Key), "{\"Level\":6,\"Name\":\"new player\",\"_currencies\":[1,2],\"Ratio\":0.0}");
    auto provider = Make();
    provider.LoadOrCreate();
    EXPECT_EQ(provider.Data()->level, 6);
    // The after-load hook runs for a record that was read, once.
    EXPECT_EQ(provider.Data()->afterLoadCalls, 1);
}

// The values are a wrong type, cut-off text, a JSON null and an empty string. In all four cases
// the record is a new one with level 1, and the after-load hook is not called.
TEST_F(EnginePreferencesProviderTest, AnUnreadableValueGivesAFreshRecordThatTheNextSaveWritesOver) {
    const char* values[] = {"{\"Level\": \"x\"}", "{", "null", ""};
    for (const char* value : values) {
        SCOPED_TRACE(value);
        PlayerPrefs::SetString(Key, value);
        Platform::ConsoleCapture capture;
        auto provider = Make();
        provider.LoadOrCreate();
        EXPECT_EQ(provider.Data()->level, 1);
        EXPECT_EQ(provider.Data()->afterLoadCalls, 0);
        EXPECT_EQ(capture.Count("Failed to load data from key 'WX_PayerPredictionServiceData'. Create new instead."), 1u);
        provider.Save();
        auto reader = Make();
        // Load throws on invalid data where LoadOrCreate would replace it, so getting through here
        // proves the bad value was overwritten.
        reader.Load();
        EXPECT_EQ(reader.Data()->level, 1);
    }
}

TEST_F(EnginePreferencesProviderTest, LoadFailsForNullOrAMissingKey) {
    auto provider = Make();
    try {
        provider.Load();
        FAIL() << "no error";
    } catch (const Platform::InvalidDataException& error) {
        EXPECT_STREQ(error.what(), "Key 'WX_PayerPredictionServiceData' has invalid data.");
    }
    EXPECT_FALSE(provider.HasData());
}

// Delete touches the stored key, not the record in memory, which could still be saved again.
TEST_F(EnginePreferencesProviderTest, DeleteRemovesTheStoredKeyAndKeepsTheRecord) {
    auto provider = Make();
    provider.Create();
    provider.Save();
    provider.Delete();
    EXPECT_TRUE(provider.HasData());
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey(Key));
    // A missing serializer is refused on construction, before any load or save could need it.
    EXPECT_THROW(EnginePreferencesProvider<PlayerRecord>(Key, nullptr), Platform::ArgumentNullException);
}

}  // namespace
