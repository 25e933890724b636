/*
 * Binds the player's save record to its provider for the whole process and keeps the record's
 * currency balances. SetDataProvider has to run first: Instance, Save and
 * DeleteAndCloseApplication all work through the provider it holds, and do nothing useful without
 * one. Balance changes go through SetCurrency, which alters the record in memory and raises the
 * event; writing to the store is left to Save or to the storage service's autosave.
 */
#include "framework/records/WenGameSaveData.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

#include "app/storage/StorageService.h"
#include "platform/core/Clock.h"
#include "platform/core/ProcessState.h"
#include "platform/data/Members.h"
#include "platform/device/QuitRequest.h"

namespace Wendax {

namespace {

struct SaveState {
    std::shared_ptr<WenGameSaveData::Provider> provider;
    double lastSaveTime = 0.0;
};

// Both statics are set up on the first call, so the reset is registered once, when the state first
// comes into use.
SaveState& State() {
    static SaveState state;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Framework,
                                                          [] { WenGameSaveData::ResetForTests(); });
    return state;
}

Vornis::Storage::StorageService& Storage() { return Vornis::Storage::StorageService::Instance(); }

void Register(const std::shared_ptr<WenGameSaveData::Provider>& provider) {
    Storage().AddDataProvider(WenGameSaveData::StorageId, provider, Vornis::Storage::DataProviderOptions::Autosave);
}

// A balance list that is null or not a list means a damaged save, not an empty purse: read as
// no balances, the next save would copy zero gems over the good backup.
struct CurrencyListConverter {
    using List = std::vector<std::int32_t>;
    void Write(const List& list, Platform::ValueWriter& writer) const { Platform::ValueCodec<List>::Write(list, writer); }
    void Read(Platform::ValueReader& reader, List& list, Platform::ReadContext& ctx) const {
        if (reader.Kind() != Platform::ValueKind::Array) ctx.Expected("an array", reader.Kind());
        Platform::ValueCodec<List>::Read(reader, list, ctx);
    }
};

// Callers compute in 64 bits, where the sum or difference of two 32-bit values cannot overflow,
// and clamp here: 2147483647 + 1 gives 2147483647.
std::int32_t Saturated(std::int64_t value) {
    using Limits = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

}  // namespace

const std::shared_ptr<WenGameSaveData::Provider>& WenGameSaveData::DataProvider() { return State().provider; }

void WenGameSaveData::SetDataProvider(std::shared_ptr<Provider> dataProvider) {
    auto& state = State();
    if (state.provider) Storage().RemoveDataProvider(StorageId);
    // Cleared before the new provider is loaded, so an exception from LoadOrCreate or Register
    // leaves no provider rather than the one just unregistered.
    state.provider = nullptr;
    if (dataProvider) {
        // A provider that already holds a record is not loaded again, which keeps the record it
        // has in memory.
        if (!dataProvider->HasData()) dataProvider->LoadOrCreate();
        Register(dataProvider);
    }
    state.provider = std::move(dataProvider);
}

WenGameSaveData* WenGameSaveData::Instance() {
    const auto& provider = State().provider;
    return provider ? provider->Data() : nullptr;
}

bool WenGameSaveData::Save(bool ignoreLastTimestamp, const Vornis::Storage::SaveFailureHandler& failed) {
    auto& state = State();
    if (!state.provider) return false;
    double now = Platform::Clock::RealtimeSinceStartup();
    // A refused call leaves lastSaveTime alone: after an attempt at 10.0, one at 10.6 is refused
    // and one at 11.0 goes through.
    if (!ignoreLastTimestamp && now - state.lastSaveTime < IntervalBetweenSaves) return false;
    state.lastSaveTime = now;
    state.provider->Save(failed);
    return true;
}

void WenGameSaveData::DeleteAndCloseApplication() {
    // The copy shares ownership, so the provider outlives this call even if the held one is
    // replaced meanwhile.
    auto provider = State().provider;
    if (!provider) return;
    Storage().RemoveDataProvider(provider.get());
    try {
        provider->Delete();
    } catch (...) {
        // Still playing: autosave must keep the record safe.
        if (!Storage().FindDataProvider(StorageId)) Register(provider);
        throw;
    }
    Platform::QuitRequest::Quit();
}

void WenGameSaveData::ResetForTests() {
    SetDataProvider(nullptr);
    State().lastSaveTime = 0.0;
}

std::int32_t WenGameSaveData::GetCurrency(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _currencies.size()) return 0;
    return _currencies[static_cast<std::size_t>(index)];
}

bool WenGameSaveData::SetCurrency(std::int32_t index, std::int32_t value, const std::string& placement) {
    if (!IsCurrencyIndexAllowed(index)) return false;
    auto slot = static_cast<std::size_t>(index);
    // Storing index 3 in an empty list makes four entries, the first three of them zero.
    if (slot >= _currencies.size()) _currencies.resize(slot + 1, 0);
    // Taken before the old balance is overwritten: going from 30 to 50 gives 20.
    std::int32_t delta = Saturated(std::int64_t{value} - _currencies[slot]);
    _currencies[slot] = value;
    // Raised after the store, so a listener that calls GetCurrency already sees the new balance.
    CurrencyChanged.Raise(index, value, delta, placement);
    return true;
}

std::int32_t WenGameSaveData::ChangeCurrency(std::int32_t index, std::int32_t amount, const std::string& placement) {
    std::int32_t balance = Saturated(std::int64_t{GetCurrency(index)} + amount);
    // The result is ignored on purpose of the contract: a refused index past the list with amount
    // 5 still returns 5.
    SetCurrency(index, balance, placement);
    return balance;
}

// The flag starts true and is not a described member, so it is not stored with the record; a
// loaded record has to clear it here.
void WenGameSaveData::OnAfterLoad() { _isFirstLaunch = false; }

void WenGameSaveData::Describe(Platform::Members<WenGameSaveData>& m) {
    m.Field("MuteMusic", &WenGameSaveData::_muteMusic)
        .Field("MuteSfx", &WenGameSaveData::_muteSfx)
        .Field("IsHapticEnabled", &WenGameSaveData::_isHapticEnabled)
        .Field("_currencies", &WenGameSaveData::_currencies, CurrencyListConverter());
}

}  // namespace Wendax

PLATFORM_RECORD_CODEC(Wendax::WenGameSaveData);
