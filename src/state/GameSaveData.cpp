/*
 * Keeps the player's save: it writes it, reports failed writes, brings old data up to the current
 * version and gives access to level, house, product and currency records. After a load,
 * OnAfterLoad runs the migrations, so other code sees data in the current form. Writes go through
 * SaveSafely, at once or after a delay, or through SaveMoment, and their failures meet in
 * ReportSaveFailure, which calls one process-wide handler. Many accessors return pointers or
 * references into the save's own containers, so what callers change there is changed in the save.
 */
#include "state/GameSaveData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <utility>

#include "app/EngineCancellationTokenSource.h"
#include "app/TaskExtensions.h"
#include "app/storage/JsonFileProvider.h"
#include "framework/NumericExtensions.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/runtime/Awaitables.h"
#include "platform/runtime/Task.h"
#include "state/GameSettings.h"
#include "state/MissionsHelper.h"
#include "state/RecyclingHelper.h"
#include "state/RenovationMapHelper.h"
#include "state/StoreMigrationHelper.h"

namespace Game {

namespace {

// Holds the single handler as a function-local static, created on first use. The registration next
// to it empties the handler when the process state is reset, so a handler from an earlier run is
// not called in the next one. An empty handler means that nothing is reported.
GameSaveData::SaveFailedHandler& SaveFailed() {
    static GameSaveData::SaveFailedHandler handler;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::State,
                                                          [] { SaveFailed() = nullptr; });
    return handler;
}

std::string NewGuid() {
    static std::mt19937_64 generator{std::random_device{}()};
    std::uint64_t high = generator();
    std::uint64_t low = generator();
    // Version 4, RFC 4122 variant.
    high = (high & ~0xF000ull) | 0x4000ull;
    // Sets the top two bits to 10, so the fourth group starts with 8, 9, a or b: 0x7abc becomes
    // 0xbabc. The line before does the same for the version digit, where 0x1234 becomes 0x4234.
    low = (low & ~(0xC000ull << 48)) | (0x8000ull << 48);
    // 32 hex digits, 4 hyphens and the terminating zero make 37.
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(high >> 32),
                  static_cast<unsigned>((high >> 16) & 0xFFFF), static_cast<unsigned>(high & 0xFFFF),
                  static_cast<unsigned>(low >> 48), static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFull));
    return text;
}

// Waits, then calls SaveSafely, so nothing is captured when the save is requested. If the global
// token is cancelled during the wait, the pending save is dropped without a report.
Platform::Task<void> SaveAfter(Platform::TimeSpan delay, bool ignoreLastTimestamp) {
    auto token = Vornis::Threading::EngineCancellationTokenSource::GlobalToken();
    try {
        co_await Platform::DelayRealtime(delay, token);
    } catch (const Platform::OperationCanceledException&) {
        co_return;
    }
    GameSaveData::SaveSafely(ignoreLastTimestamp);
}

// A case-sensitive search anywhere in the key: "office_2" and "my_office" match, "Office" does
// not. It keeps offices out of both the unfinished list and the completed count.
bool IsOffice(const std::string& houseKey) { return houseKey.find("office") != std::string::npos; }

}  // namespace

// Access and storage.

GameSaveData* GameSaveData::Instance() { return dynamic_cast<GameSaveData*>(WenGameSaveData::Instance()); }

std::shared_ptr<Vornis::Storage::IDataProvider<GameSaveData>> GameSaveData::CreateDataProvider() {
    using Vornis::Storage::RuntimeMode;
    return std::make_shared<Vornis::Storage::JsonFileProvider<GameSaveData>>(FileName, RuntimeMode::Disabled, RuntimeMode::Player);
}

// A failure can arrive in two ways: thrown here, which gives false, or later through the callback
// passed to Save. The return value cannot tell of the second, so true does not prove that the data
// was written.
bool GameSaveData::SaveSafely(bool ignoreLastTimestamp) {
    Platform::Console::LogDebug("GameSaveData.SaveSafely");
    try {
        return Save(ignoreLastTimestamp, &ReportSaveFailure);
    } catch (const std::exception&) {
        ReportSaveFailure(std::current_exception());
        Platform::Console::LogException(std::current_exception());
        return false;
    }
}

// The same report whether the save failed at once or on the save worker (which logs its failures).
void GameSaveData::ReportSaveFailure(std::exception_ptr failure) {
    // With no handler set, the failure is not even unpacked. Otherwise `failure` must not be null,
    // because std::rethrow_exception requires an exception to throw.
    if (const auto& report = SaveFailed()) {
        try {
            // An exception_ptr cannot be inspected directly, so it is thrown again to reach its
            // message. Exceptions not derived from std::exception end in the last catch and are
            // not reported.
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            // The handler needs its own try: the outer catch (...) belongs to the same try as this
            // catch block and does not cover what is thrown inside it. An exception from the
            // handler is logged and goes no further.
            try {
                report(error.what(), Platform::FullText(error));
            } catch (...) {
                Platform::Console::LogException(std::current_exception());
            }
        } catch (...) {
        }
    }
}

// Asks the provider directly to save if something changed, without going through Save. It does
// nothing before a provider exists or while it has no data.
void GameSaveData::SaveMoment() {
    const auto& provider = DataProvider();
    if (!provider || !provider->HasData()) return;
    try {
        provider->SaveIfChanged(&ReportSaveFailure);
    } catch (const std::exception&) {
        ReportSaveFailure(std::current_exception());
        Platform::Console::LogException(std::current_exception());
    }
}

void GameSaveData::DeferredSaveSafely(float delay, bool ignoreLastTimestamp) {
    // Written as a negation so that NaN, which fails every comparison, also saves at once, like
    // zero and negative delays.
    if (!(delay > 0.0f)) {
        SaveSafely(ignoreLastTimestamp);
        return;
    }
    // The product in single precision, as the delay is given: 0.7 s waits 700 ms, not 699.
    const float product = delay * 1000.0f;
    // Fractions of a millisecond are cut off: 1.2345 s waits 1234 ms, and 0.0004 s waits 0 ms but
    // still goes through SaveAfter. The product must fit into 64 bits, so the delay has to be
    // finite.
    auto milliseconds = static_cast<std::int64_t>(std::trunc(product));
    auto task = SaveAfter(Platform::TimeSpan::FromMilliseconds(static_cast<double>(milliseconds)), ignoreLastTimestamp);
    (void)Vornis::Threading::TaskExtensions::ApplyEngineExceptionLogger(task, false);
}

void GameSaveData::SetSaveFailedHandler(SaveFailedHandler handler) { SaveFailed() = std::move(handler); }

void GameSaveData::OnAfterLoad() {
    WenGameSaveData::OnAfterLoad();
    // Runs after the base class has finished its own work on the loaded data.
    DoMigrations();
}

const std::string& GameSaveData::CloudSaveInstanceId() {
    // An empty stored id counts as missing. The new id is only set in memory here, so it lasts
    // beyond this run only once the save is written.
    if (!_cloudSaveInstanceId || _cloudSaveInstanceId->empty()) _cloudSaveInstanceId = NewGuid();
    return *_cloudSaveInstanceId;
}

// Level and house records.

LevelData& GameSaveData::GetLevelSave(Game::LevelType) { return _level; }

// The level type is ignored, as in GetLevelSave: there is one record, and clearing it for one type
// clears it for all.
void GameSaveData::ClearLevelSave(Game::LevelType) { _level.Clear(); }

// An unknown slot gets a new default record. GetLiveOpsLevelSave returns null instead and is the
// one to use for a mere check.
LevelData& GameSaveData::GetOrCreateLiveOpsLevelSave(const std::string& slotID) { return _liveopsLevels[slotID]; }

LevelData* GameSaveData::GetLiveOpsLevelSave(const std::string& slotID) { return _liveopsLevels.TryGetValue(slotID); }

void GameSaveData::RemoveLiveOpsLevelSave(const std::string& slotID) { _liveopsLevels.erase(slotID); }

void GameSaveData::ClearLiveOpsLevels() { _liveopsLevels.clear(); }

HouseData& GameSaveData::GetOrCreateHouseData(const std::string& houseName) {
    auto [it, added] = _houseLevels.try_emplace(houseName);
    // The name is set only on creation, so an existing record keeps the name it has.
    if (added) it->second.Name = houseName;
    return it->second;
}

HouseData* GameSaveData::GetHouseData(const std::string& houseName) { return _houseLevels.TryGetValue(houseName); }

const HouseData* GameSaveData::GetHouseData(const std::string& houseName) const { return _houseLevels.TryGetValue(houseName); }

void GameSaveData::RemoveHomeSave(const std::string& homeSceneName) { _houseLevels.erase(homeSceneName); }

HouseData& GameSaveData::GetHouseDataOrEmptyData(const std::string& houseName) {
    if (auto* house = GetHouseData(houseName)) return *house;
    // This record is one shared member outside _houseLevels. The next call for another missing
    // house renames it, so the reference should not be kept, and anything written to it does not
    // create a house.
    _emptyHouseData.Name = houseName;
    return _emptyHouseData;
}

// The returned vector is a reused member, refilled by each call, and its pointers lead into
// _houseLevels. Take the list afresh after another call or after houses were added or removed.
const std::vector<HouseData*>& GameSaveData::GetUnfinishedHousesData() {
    _unfinishedHouses.clear();
    for (auto& [key, house] : _houseLevels)
        if (!house.IsCompleted && !IsOffice(key)) _unfinishedHouses.push_back(&house);
    return _unfinishedHouses;
}

std::int32_t GameSaveData::GetCompletedHousesCount() const {
    return static_cast<std::int32_t>(std::count_if(_houseLevels.begin(), _houseLevels.end(),
                                                   [](const auto& entry) { return entry.second.IsCompleted && !IsOffice(entry.first); }));
}

// Counters and sets.

void GameSaveData::SaveCompletedLevel(const std::string&, Game::LevelType) {
    // Only the number is kept, not the level or its type, so finishing the same level twice counts
    // twice.
    CompletedLevelsCount = Tovik::NumericExtensions::SafePlus(CompletedLevelsCount, 1);
}

// The latest result replaces the earlier one even if it is lower; a caller that wants the best
// must compare first.
void GameSaveData::SaveLevelStars(const std::string& id, std::int32_t stars) { _levelsStars.insert_or_assign(id, stars); }

std::int32_t GameSaveData::GetLevelStars(const std::string& id) const {
    const auto* stars = _levelsStars.TryGetValue(id);
    return stars ? *stars : 0;
}

void GameSaveData::AddLevelRewardObjects(Game::LevelType levelType, std::vector<std::string> objects) {
    // try_emplace keeps a list that is already there. New objects for the same level type are
    // taken only after RemoveLevelRewardObjects.
    _levelRewardObjects.try_emplace(levelType, std::move(objects));
}

const std::vector<std::string>* GameSaveData::GetLevelRewardObjects(Game::LevelType levelType) const {
    return _levelRewardObjects.TryGetValue(levelType);
}

void GameSaveData::RemoveLevelRewardObjects(Game::LevelType levelType) { _levelRewardObjects.erase(levelType); }

void GameSaveData::SaveCustomizeRewardedWasShown(const std::string& key) { _customizeRewardedWasShown.Add(key); }

bool GameSaveData::IsCustomizeRewardedWasShown(const std::string& key) const { return _customizeRewardedWasShown.Contains(key); }

bool GameSaveData::ShouldGiveMoneyForPacking(const std::string& levelName) const {
    return !_alreadyGotMoneyForPacking.Contains(levelName);
}

// The set holds the levels already paid for, so allowing means removing the name and forbidding
// means adding it.
void GameSaveData::AllowMoneyForPacking(const std::string& levelName, bool allow) {
    if (allow) {
        _alreadyGotMoneyForPacking.Remove(levelName);
    } else {
        _alreadyGotMoneyForPacking.Add(levelName);
    }
}

// Store products.

IAPStoreProductData& GameSaveData::CreateIAPProductData(const std::string& productId) {
    _iapProductsData.Add(productId, IAPStoreProductData{});
    return _iapProductsData.at(productId);
}

IAPStoreProductData* GameSaveData::GetIAPProductData(const std::string& productId) { return _iapProductsData.TryGetValue(productId); }

bool GameSaveData::IsProductLocked(const std::string& productId) const {
    const auto* product = _iapProductsData.TryGetValue(productId);
    // A lock runs out by itself: isLocked may still be true, but from the moment lockDateTime is
    // reached the product counts as unlocked. An unknown product is not locked.
    return product && product->isLocked && product->lockDateTime > Platform::DateTime::UtcNow();
}

// Tutorials.

TutorialsData& GameSaveData::Tutorials() {
    // Created on first request, so even a caller that only reads adds the record to the save.
    if (!_tutorials) _tutorials.emplace();
    return *_tutorials;
}

// Currencies.

bool GameSaveData::IsCurrencyIndexAllowed(std::int32_t index) const {
    // Negative indexes are refused silently, while undefined ones from 0 up are refused with a
    // warning.
    if (index < 0) return false;
    if (CurrencyInfo::IsDefined(index)) return true;
    Platform::Console::LogWarning("Currency index " + std::to_string(index) +
                                  " is not a currency; its balance is not set.");
    return false;
}

// First launch.

bool GameSaveData::GrantStartingCurrencies(const GameSettings& settings) {
    if (!IsFirstLaunch() || _startingCurrenciesGranted) return false;
    // Set before the grants, so a second call gives nothing even if one of the grants below
    // throws.
    _startingCurrenciesGranted = true;
    SetGems(settings.StartingGems(), "starting_gems");
    SetBucks(settings.StartingBucks(), "starting_bucks");
    ChangeCurrency(Currency::SkipBooster, settings.FreeSkipsCount(), "starting_skip_boosters");
    ChangeCurrency(Currency::HintBooster, settings.FreeHintsCount(), "starting_hint_boosters");
    return true;
}

void GameSaveData::ApplySSAODefault(const GameSettings& settings) {
    // Until the user has chosen, each call applies the configured default again; afterwards the
    // user's value stays.
    if (!IsUserChooseSSAO) IsSSAOEnabled = settings.SSAOEnabledByDefault();
}

// Migrations. Each step tests the version read at its start; the helpers leave it alone.

void GameSaveData::DoMigrations() {
    // Stands before the version test, so it applies to up-to-date saves too. At LevelNumber 8 with
    // a count of 0 the count becomes 7; after that the condition is false and later loads leave it
    // alone.
    if (CompletedLevelsCount < 1 && LevelNumber > 1) CompletedLevelsCount = LevelNumber - 1;
    if (DataVersion == CurrentDataVersion) return;
    // The steps run in ascending order, each building on the one before. A version 3 save skips
    // the first two blocks, then gets the map step from V3, the boosters and the V5 steps. The
    // three level fields below are reset together, which drops a level in progress.
    if (DataVersion < 2) {
        MissionsHelper::MigrateFromDataV1(MissionsData);
        RenovationMapHelper::MigrateFromDataV1(MapData);
        _level = LevelData{};
        LevelName.reset();
        LevelRewardAmount = 0;
    }
    if (DataVersion < 3) {
        MissionsHelper::MigrateFromDataV2(MissionsData);
        RecyclingHelper::MigrateFromDataV2(RecyclingData);
    }
    if (DataVersion < 4) RenovationMapHelper::MigrateFromDataV3(*this, MapData);
    if (DataVersion < 5) MigrateBoosters(*this);
    // Includes version 5 itself, unlike the tests above, which name the first version that no
    // longer needs the step.
    if (DataVersion <= 5) {
        StoreMigrationHelper::MigrateFromDataV5(_iapProductsData);
        RecyclingHelper::MigrateFromDataV5(RecyclingData);
    }
    CompleteOutfittedHouses();
    // Stamped last because the tests above read the old number; set any earlier, it would skip the
    // steps still to come.
    DataVersion = CurrentDataVersion;
}

// Earlier versions counted free booster uses; what was left of them becomes boosters.
void GameSaveData::MigrateBoosters(GameSaveData& save) {
    // Without settings both free amounts are 0, so no boosters are left over.
    const auto* settings = GameSettings::Instance();
    std::int32_t freeSkips = settings ? settings->FreeSkipsCount() : 0;
    std::int32_t freeHints = settings ? settings->FreeHintsCount() : 0;
    // Subtracts in 64 bits so that extreme counters cannot overflow, then stops at 0: 5 free with
    // 2 used leaves 3, 5 free with 9 used leaves 0.
    auto left = [](std::int32_t free, std::int32_t used) { return static_cast<std::int32_t>(std::max<std::int64_t>(0, std::int64_t{free} - used)); };
    save.ChangeCurrency(Currency::SkipBooster, left(freeSkips, save.FreeSkipsUsed), "migration");
    save.ChangeCurrency(Currency::HintBooster, left(freeHints, save.FreeHintsUsed), "migration");
}

// A chosen outfit marks the house as completed, which moves it from GetUnfinishedHousesData to
// GetCompletedHousesCount. The flag is only ever set here, so houses completed without an outfit
// keep it.
void GameSaveData::CompleteOutfittedHouses() {
    for (auto& [key, house] : _houseLevels)
        if (house.OutfitVariant > 0) house.IsCompleted = true;
}

}  // namespace Game
