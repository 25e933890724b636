/*
 * Covers the player's save record from currency arithmetic to the file on disk. Balance tests work
 * on a TestSave alone and compare the change events it raises. The rest go through the static
 * provider: SetDataProvider loads or creates the record and registers it for autosave, Save writes
 * through it under a time limit, and DeleteAndCloseApplication removes it and quits. A
 * CountingProvider stands in where calls and failures matter, a JsonFileProvider where real files
 * do. The provider and the storage service are shared static state, so a test sets its own
 * provider first.
 */
#include "framework/records/WenGameSaveData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/storage/DataProviderBase.h"
#include "app/storage/JsonFileProvider.h"
#include "app/storage/StorageService.h"
#include "platform/core/Clock.h"
#include "platform/device/QuitRequest.h"
#include "support/FrameLoopFixture.h"
#include "support/TempDataFolder.h"

using Wendax::WenGameSaveData;
using Vornis::Storage::StorageService;

namespace {

constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();

/// The game's record as the framework sees it.
class TestSave : public WenGameSaveData {
public:
    using DataRecordBase = WenGameSaveData;
    std::int32_t LevelNumber = 1;

    static void Describe(Platform::Members<TestSave>& m) {
        // Brings in the members the framework stores, such as balances and mute flags; without it
        // the record would describe LevelNumber alone.
        m.Base<WenGameSaveData>();
        m.Field("LevelNumber", &TestSave::LevelNumber);
    }
};

/// Counts loads, writes and deletes; can be told to fail.
class CountingProvider : public Vornis::Storage::DataProviderBase<TestSave> {
public:
    // No stored record is ever reported and Load does nothing, so setting this provider has to go
    // through Create, which is counted.
    bool Exists() const override { return false; }
    void Load() override {}
    void Create() override {
        ++creates;
        // Makes the record that Data() returns; counting alone would leave the provider without
        // one.
        DataProviderBase::Create();
    }
    void Delete() override {
        if (failDelete) throw Platform::IOException("disk gone");
        ++deletes;
    }

    int creates = 0;
    int writes = 0;
    int deletes = 0;
    bool failWrite = false;
    bool failDelete = false;

protected:
    bool WriteRecord(const Vornis::Storage::SaveFailureHandler&, bool) override {
        // Counted before the possible throw, so failed attempts are included, unlike deletes,
        // which counts successes only.
        ++writes;
        if (failWrite) throw Platform::IOException("disk full");
        return true;
    }
    std::string LoadFailureMessage() const override { return "unused"; }
};

using FileProvider = Vornis::Storage::JsonFileProvider<TestSave>;

// Each call makes a separate provider on the same file name, so a test can save through one and
// load through another as if the game had been restarted.
std::shared_ptr<FileProvider> SaveFileProvider() {
    using Vornis::Storage::RuntimeMode;
    return std::make_shared<FileProvider>("gamesave.json", RuntimeMode::Disabled, RuntimeMode::Player);
}

class WenGameSaveDataTest : public TestSupport::FrameLoopTest {
protected:
    // Moves the platform clock by hand, which lets the throttle tests hit exact times without
    // sleeping.
    static void AdvanceSeconds(double seconds) { Platform::Clock::Advance(Platform::TimeSpan::FromSeconds(seconds)); }
    std::vector<std::uint8_t> FileBytes(const std::string& name) const {
        // Opened as binary so that the bytes come back unchanged. A file that can't be opened
        // gives an empty vector.
        std::ifstream file(_folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    bool FileExists(const std::string& name) const { return std::filesystem::exists(_folder / name); }

private:
    // Must stay declared before _folder, whose initializer reads its path: members are initialised
    // in declaration order.
    TestSupport::TempDataFolder _data;
    std::filesystem::path _folder{_data.Path()};
};

struct CurrencyEvent {
    std::int32_t index, value, delta;
    std::string placement;
    friend bool operator==(const CurrencyEvent&, const CurrencyEvent&) = default;
};

// Records changes from this call on, so balances set earlier leave no event. The handler keeps a
// reference to events, which must therefore live as long as save can still raise changes.
void Record(TestSave& save, std::vector<CurrencyEvent>& events) {
    save.CurrencyChanged.SubscribeForever([&events](std::int32_t index, std::int32_t value, std::int32_t delta, const std::string& placement) {
        events.push_back({index, value, delta, placement});
    });
}

TEST_F(WenGameSaveDataTest, AFreshRecordHasHapticsOnSoundOnAndNoBalances) {
    TestSave save;
    EXPECT_TRUE(save.IsFirstLaunch());
    EXPECT_TRUE(save.IsHapticEnabled());
    EXPECT_FALSE(save.MuteMusic());
    EXPECT_FALSE(save.MuteSfx());
    EXPECT_TRUE(save.Currencies().empty());
    // Reading an index that has no entry gives 0 and doesn't fail.
    EXPECT_EQ(save.GetCurrency(0), 0);
}

TEST_F(WenGameSaveDataTest, SettingABalanceBeyondTheListGrowsItWithZeros) {
    TestSave save;
    std::vector<CurrencyEvent> events;
    Record(save, events);
    // Index 3 in an empty list needs four entries. The three in front are filled with 0 and raise
    // nothing; only index 3 raises an event, with delta 50 - 0 = 50.
    EXPECT_TRUE(save.SetCurrency(3, 50, "shop"));
    EXPECT_EQ(save.Currencies(), (std::vector<std::int32_t>{0, 0, 0, 50}));
    EXPECT_EQ(events, (std::vector<CurrencyEvent>{{3, 50, 50, "shop"}}));
    EXPECT_EQ(save.GetCurrency(3), 50);
    EXPECT_EQ(save.GetCurrency(2), 0);
    EXPECT_EQ(save.GetCurrency(51), 0);
    EXPECT_EQ(save.GetCurrency(-1), 0);
}

TEST_F(WenGameSaveDataTest, BalancesChangeWithSaturationAndRaiseTheirDelta) {
    struct Case {
        const char* name;
        std::int32_t start;
        std::int32_t index;
        std::int32_t amount;
        std::int32_t result;
        std::int32_t stored;
        std::vector<CurrencyEvent> events;
    };
    // The event carries the change that really took place, not the amount asked for: adding 100 to
    // Max - 5 stops at Max and reports 5, and spending 7 from Min + 1 reports -1. For a refused
    // index the result is 0 + 7 = 7, while balance 0 stays at 10 and no event is raised.
    const Case cases[] = {
        {"plain add", 10, 0, 5, 15, 15, {{0, 15, 5, "p"}}},
        {"plain spend", 10, 0, -4, 6, 6, {{0, 6, -4, "p"}}},
        {"at the top an add keeps the top with delta 0", Max, 0, 1, Max, Max, {{0, Max, 0, "p"}}},
        {"an add past the top stops at the top", Max - 5, 0, 100, Max, Max, {{0, Max, 5, "p"}}},
        {"a spend past the bottom stops at the bottom", Min + 1, 0, -7, Min, Min, {{0, Min, -1, "p"}}},
        {"zero still raises", 8, 0, 0, 8, 8, {{0, 8, 0, "p"}}},
        {"a negative index stores nothing and returns the sum from 0", 10, -1, 7, 7, 10, {}},
        {"an index beyond the limit stores nothing", 10, WenGameSaveData::MaxCurrencyIndex + 1, 7, 7, 10, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestSave save;
        // Done before Record subscribes, so this change is not among the events compared below.
        save.SetCurrency(0, c.start, "setup");
        std::vector<CurrencyEvent> events;
        Record(save, events);
        EXPECT_EQ(save.ChangeCurrency(c.index, c.amount, "p"), c.result);
        EXPECT_EQ(save.GetCurrency(0), c.stored);
        EXPECT_EQ(events, c.events);
        // A refused index must not grow the list either.
        EXPECT_EQ(save.Currencies().size(), 1u);
    }
}

TEST_F(WenGameSaveDataTest, SetCurrencyRefusesBadIndicesAndSaturatesTheDelta) {
    TestSave save;
    std::vector<CurrencyEvent> events;
    Record(save, events);
    EXPECT_FALSE(save.SetCurrency(-1, 5, "p"));
    // Growing the list to this index would take 2^31 entries of 4 bytes, or 8 GiB, so it has to be
    // refused before any resize.
    EXPECT_FALSE(save.SetCurrency(std::numeric_limits<std::int32_t>::max(), 5, "p"));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(save.Currencies().empty());
    // The three deltas are -5 - 0 = -5, then Max + 5 held at Max, then Min - Max held at Min.
    // Plain 32-bit subtraction would overflow in the last two.
    save.SetCurrency(1, -5, "p");
    save.SetCurrency(1, Max, "p");
    save.SetCurrency(1, Min, "p");
    EXPECT_EQ(events, (std::vector<CurrencyEvent>{{1, -5, -5, "p"}, {1, Max, Max, "p"}, {1, Min, Min, "p"}}));
}

TEST_F(WenGameSaveDataTest, TheBinarySaveStoresBalancesAsAnArrayOfInt32) {
    auto provider = SaveFileProvider();
    WenGameSaveData::SetDataProvider(provider);
    provider->Data()->SetCurrency(3, 50, "p");
    ASSERT_TRUE(WenGameSaveData::Save(true));
    // Saves are queued, so the file is read only after this returns.
    provider->WaitForSaves();
    auto bytes = FileBytes("gamesave.json");
    const std::vector<std::uint8_t> element{0x04, 0x5F, 0x63, 0x75, 0x72, 0x72, 0x65, 0x6E, 0x63, 0x69, 0x65, 0x73,
                                            0x00, 0x21, 0x00, 0x00, 0x00, 0x10, 0x30, 0x00, 0x00, 0x00, 0x00, 0x00,
                                            0x10, 0x31, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x32, 0x00, 0x00, 0x00,
                                            0x00, 0x00, 0x10, 0x33, 0x00, 0x32, 0x00, 0x00, 0x00, 0x00};
    ASSERT_GE(bytes.size(), 4u);
    // The first four bytes give the length of the whole file, themselves included, lowest byte
    // first: 2C 01 00 00 would mean 300. The size check above keeps these reads in range.
    EXPECT_EQ(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24, static_cast<int>(bytes.size()));
    // Searched for at any position, so other members may be stored before or after it.
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), element.begin(), element.end()), bytes.end());
}

TEST_F(WenGameSaveDataTest, ARecordReadFromDiskIsNotAFirstLaunch) {
    auto first = SaveFileProvider();
    WenGameSaveData::SetDataProvider(first);
    auto* fresh = WenGameSaveData::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->IsFirstLaunch());
    fresh->SetMuteMusic(true);
    fresh->SetHapticEnabled(false);
    fresh->SetCurrency(5, 12, "p");
    // Goes through the typed provider because LevelNumber belongs to the derived record.
    first->Data()->LevelNumber = 9;
    WenGameSaveData::Save(true);

    auto second = SaveFileProvider();
    WenGameSaveData::SetDataProvider(second);
    auto* loaded = second->Data();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(WenGameSaveData::Instance(), loaded);
    EXPECT_FALSE(loaded->IsFirstLaunch());
    EXPECT_TRUE(loaded->MuteMusic());
    EXPECT_FALSE(loaded->MuteSfx());
    EXPECT_FALSE(loaded->IsHapticEnabled());
    EXPECT_EQ(loaded->GetCurrency(5), 12);
    EXPECT_EQ(loaded->LevelNumber, 9);
}

TEST_F(WenGameSaveDataTest, SettingAProviderLoadsItAndRegistersItForAutosave) {
    auto first = std::make_shared<CountingProvider>();
    WenGameSaveData::SetDataProvider(first);
    // The provider held no record and reported none stored, so setting it created one.
    EXPECT_EQ(first->creates, 1);
    const auto* entry = StorageService::Instance().FindDataProvider("wx-gamesave");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->DataProvider.get(), first.get());
    EXPECT_TRUE(entry->AutosaveEnabled());

    auto second = std::make_shared<CountingProvider>();
    second->Create();
    WenGameSaveData::SetDataProvider(second);
    EXPECT_EQ(second->creates, 1);  // it already held a record
    // The key now leads to the second provider: a new one takes the place of the old registration.
    EXPECT_EQ(StorageService::Instance().FindDataProvider("wx-gamesave")->DataProvider.get(), second.get());
    EXPECT_EQ(WenGameSaveData::Instance(), second->Data());

    // Null is a valid argument and takes the provider out of use: the registration, the instance
    // and the provider itself all go.
    WenGameSaveData::SetDataProvider(nullptr);
    EXPECT_EQ(StorageService::Instance().FindDataProvider("wx-gamesave"), nullptr);
    EXPECT_EQ(WenGameSaveData::Instance(), nullptr);
    EXPECT_EQ(WenGameSaveData::DataProvider(), nullptr);
}

TEST_F(WenGameSaveDataTest, UnforcedSavesAreThrottledToOnePerSecondOfRealTime) {
    EXPECT_FALSE(WenGameSaveData::Save(true));  // no provider
    auto provider = std::make_shared<CountingProvider>();
    WenGameSaveData::SetDataProvider(provider);

    AdvanceSeconds(0.5);
    EXPECT_FALSE(WenGameSaveData::Save(false));  // the first second after start
    AdvanceSeconds(0.5);
    EXPECT_TRUE(WenGameSaveData::Save(false));  // exactly 1 s
    AdvanceSeconds(0.5);
    EXPECT_FALSE(WenGameSaveData::Save(false));
    EXPECT_TRUE(WenGameSaveData::Save(true));
    EXPECT_TRUE(WenGameSaveData::Save(true));
    // One unforced save at 1 s and two forced ones at 1.5 s. The refused calls didn't get as far
    // as the provider.
    EXPECT_EQ(provider->writes, 3);
}

TEST_F(WenGameSaveDataTest, AFailingSaveAlsoAdvancesTheThrottle) {
    auto provider = std::make_shared<CountingProvider>();
    WenGameSaveData::SetDataProvider(provider);
    AdvanceSeconds(2);
    provider->failWrite = true;
    // The error reaches the caller, yet the attempt still starts a new one-second wait: 0.5 s
    // later a save is refused, and after another 0.5 s it passes. Otherwise a full disk would be
    // tried again on every call.
    EXPECT_THROW(WenGameSaveData::Save(false), Platform::IOException);
    provider->failWrite = false;
    AdvanceSeconds(0.5);
    EXPECT_FALSE(WenGameSaveData::Save(false));
    EXPECT_EQ(provider->writes, 1);
    AdvanceSeconds(0.5);
    EXPECT_TRUE(WenGameSaveData::Save(false));
}

TEST_F(WenGameSaveDataTest, DeleteAndCloseApplicationUnregistersDeletesAndQuits) {
    // Without a provider there is nothing to delete, and no quit is requested.
    WenGameSaveData::DeleteAndCloseApplication();
    EXPECT_FALSE(Platform::QuitRequest::IsQuitRequested());

    auto provider = SaveFileProvider();
    WenGameSaveData::SetDataProvider(provider);
    // The same provider under a second key. Deleting must drop this entry as well, since one left
    // behind could still save the record and bring the file back.
    StorageService::Instance().AddDataProvider("saves-page", provider);
    // Waited for one by one: a second save asked while the first is still queued would replace it.
    WenGameSaveData::Save(true);
    provider->WaitForSaves();
    WenGameSaveData::Save(true);
    provider->WaitForSaves();
    ASSERT_TRUE(FileExists("gamesave.json"));
    // Two finished saves are needed to have both a main file and a backup, so that the delete can
    // be seen to remove both.
    ASSERT_TRUE(FileExists("gamesave.bak.json"));

    WenGameSaveData::DeleteAndCloseApplication();
    EXPECT_EQ(StorageService::Instance().FindDataProvider("wx-gamesave"), nullptr);
    EXPECT_EQ(StorageService::Instance().FindDataProvider("saves-page"), nullptr);
    EXPECT_FALSE(FileExists("gamesave.json"));
    EXPECT_FALSE(FileExists("gamesave.bak.json"));
    EXPECT_TRUE(Platform::QuitRequest::IsQuitRequested());
}

TEST_F(WenGameSaveDataTest, AFailedDeleteKeepsTheSaveRegisteredAndDoesNotQuit) {
    auto provider = std::make_shared<CountingProvider>();
    provider->failDelete = true;
    WenGameSaveData::SetDataProvider(provider);
    EXPECT_THROW(WenGameSaveData::DeleteAndCloseApplication(), Platform::IOException);
    // After the throw the entry must be as it was, autosave included, so that the record is still
    // saved. Quitting here would close the game with the save not deleted.
    const auto* entry = StorageService::Instance().FindDataProvider("wx-gamesave");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->DataProvider.get(), provider.get());
    EXPECT_TRUE(entry->AutosaveEnabled());
    EXPECT_FALSE(Platform::QuitRequest::IsQuitRequested());
}

}  // namespace
