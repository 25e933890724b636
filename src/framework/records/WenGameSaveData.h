#pragma once
// The framework's base of the player's save record, and the class-wide binding of that record
// to its store: registration for autosave under "wx-gamesave", throttled saves, and deletion.
//
// The game's record derives from it and declares `using DataRecordBase = Wendax::WenGameSaveData;`
// so that its providers serve here; its Describe starts with `m.Base<WenGameSaveData>()`.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/storage/IAfterLoadedHandler.h"
#include "app/storage/IBeforeSaveHandler.h"
#include "app/storage/IDataProvider.h"
#include "platform/core/Event.h"
#include "platform/data/RecordCodec.h"

namespace Wendax {

/// Sound and haptic switches, currency balances by currency index, and whether this run
/// created the record.
class WenGameSaveData : public Vornis::Storage::Events::IAfterLoadedHandler,
                        public Vornis::Storage::Events::IBeforeSaveHandler {
public:
    using Provider = Vornis::Storage::IDataProvider<WenGameSaveData>;

    /// The storage service id of the player's save.
    static constexpr const char* StorageId = "wx-gamesave";
    /// Seconds of real time an unforced save waits after the previous one.
    static constexpr double IntervalBetweenSaves = 1.0;
    /// Currency indices go up to 51; a larger one (bad content) is refused rather than growing
    /// the list without bound.
    static constexpr std::int32_t MaxCurrencyIndex = 1023;

    /// Null until set.
    static const std::shared_ptr<Provider>& DataProvider();
    /// Unregisters the previous provider's "wx-gamesave"; loads the new one when it holds no
    /// record (LoadOrCreate) and registers it under "wx-gamesave" with autosave. Null leaves no
    /// provider. A save that cannot be opened (LoadOrCreate's IOException naming the file) and a
    /// failed registration (DuplicateKeyException) reach the caller and leave none, so no fresh
    /// record is started over it.
    static void SetDataProvider(std::shared_ptr<Provider> dataProvider);
    /// The provider's record, or null without a provider.
    static WenGameSaveData* Instance();
    /// Saves through the provider; false without one, and, unless ignoreLastTimestamp, within
    /// IntervalBetweenSaves of the previous attempt (which starts at 0, the application's start).
    /// The attempt counts before the save, so a save that fails also advances the throttle. The
    /// provider's error reaches the caller: thrown when found at once, else (the file work fails
    /// on the save worker) given to `failed` on the main thread in a later frame (empty: logged).
    static bool Save(bool ignoreLastTimestamp, const Vornis::Storage::SaveFailureHandler& failed = {});
    /// Unregisters every id of the provider (so autosave cannot write the record back),
    /// deletes its files and asks the application to quit. Nothing without a provider. When the
    /// deletion throws, the "wx-gamesave" registration is restored and the error rethrown.
    static void DeleteAndCloseApplication();
    /// Forgets the provider (unregistering it) and the last save time.
    static void ResetForTests();

    virtual ~WenGameSaveData() = default;

    /// True only for a record created fresh in this run.
    bool IsFirstLaunch() const { return _isFirstLaunch; }
    bool MuteMusic() const { return _muteMusic; }
    void SetMuteMusic(bool value) { _muteMusic = value; }
    bool MuteSfx() const { return _muteSfx; }
    void SetMuteSfx(bool value) { _muteSfx = value; }
    bool IsHapticEnabled() const { return _isHapticEnabled; }
    void SetHapticEnabled(bool value) { _isHapticEnabled = value; }

    /// 0 for an index outside the list.
    std::int32_t GetCurrency(std::int32_t index) const;
    /// Stores the balance (the list grows with zeros up to the index) and raises CurrencyChanged,
    /// also when nothing changed. False, with no change and no event, for a negative index or
    /// one beyond MaxCurrencyIndex.
    bool SetCurrency(std::int32_t index, std::int32_t value, const std::string& placement);
    /// Adds `amount` to the balance, saturating at the 32-bit limits, stores it through
    /// SetCurrency and returns it (also for a refused index, which stores nothing).
    std::int32_t ChangeCurrency(std::int32_t index, std::int32_t amount, const std::string& placement);
    /// Stored as "_currencies"; a document whose list is null or not a list does not read.
    const std::vector<std::int32_t>& Currencies() const { return _currencies; }

    /// (index, new balance, delta, placement); the delta saturates at the 32-bit limits.
    /// Its listeners stay with this record: copies of the record do not carry them.
    Platform::RecordEvent<std::int32_t, std::int32_t, std::int32_t, const std::string&> CurrencyChanged;

    /// Derived records call this first: a record read from the store is not a first launch.
    void OnAfterLoad() override;
    void OnBeforeSave() override {}

    static void Describe(Platform::Members<WenGameSaveData>& m);

protected:
    /// Whether SetCurrency may store a balance under the index; the game's record narrows it to
    /// its defined currencies.
    virtual bool IsCurrencyIndexAllowed(std::int32_t index) const { return index >= 0 && index <= MaxCurrencyIndex; }
    WenGameSaveData() = default;
    WenGameSaveData(const WenGameSaveData&) = default;
    WenGameSaveData& operator=(const WenGameSaveData&) = default;

private:
    bool _isFirstLaunch = true;
    bool _muteMusic = false;
    bool _muteSfx = false;
    bool _isHapticEnabled = true;
    std::vector<std::int32_t> _currencies;
};

}  // namespace Wendax

PLATFORM_EXTERN_RECORD_CODEC(Wendax::WenGameSaveData);
