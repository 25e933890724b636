/*
 * Keeps the registered data providers and saves them in passes. Run ties two events of a handler
 * object under the host to two kinds of pass: SaveAll, which saves whether or not a record changed
 * and then waits for the save worker, and SaveChanged, which does not wait. The installed autosave
 * moments also lead to SaveChanged. Both go through SavePass and do nothing until Run has set
 * _ready, while providers can be registered earlier.
 */
#include "app/storage/StorageService.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <unordered_set>
#include <vector>

#include "app/AppHost.h"
#include "app/AppHostSceneObjectExtensions.h"
#include "app/HostStateRegistration.h"
#include "app/storage/DeviceFault.h"
#include "app/storage/SaveWorker.h"
#include "platform/core/Application.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/storage/FileSystem.h"

namespace Vornis::Storage {
namespace {

void InvokeSafely(const std::function<void()>& callback, const char* message) {
    if (!callback) return;
    try {
        callback();
    } catch (...) {
        Platform::Console::LogError(std::string(message) + "\n" + Platform::FullText(std::current_exception()));
    }
}

// Below this a save of the player's record (a few hundred KiB at most) may not find room.
constexpr std::uintmax_t MinimumFreeBytes = std::uintmax_t{1} << 20;

/// The bytes free for files on the folder's device; none when that cannot be told.
std::optional<std::uintmax_t> FreeBytes(const std::string& folder) {
    // A full-device fault reported for the folder counts as 0 bytes free, so the file system is
    // not asked.
    if (DeviceFault::At(folder) == ENOSPC) return 0;
    std::error_code error;
    const auto space = std::filesystem::space(folder, error);
    if (error) return std::nullopt;
    return space.available;
}

// The saves of a data folder that cannot be written all fail, and so do those on a full device;
// one error at the start says why, and the game goes on with the record in memory.
void CheckDataFolder() {
    const std::string folder = Platform::Application::PersistentDataPath();
    std::string refusal = DeviceFault::At(folder) == EROFS ? std::strerror(EROFS) : Platform::FileSystem::WriteRefusal(folder);
    if (!refusal.empty()) {
        Platform::Console::LogError("The data folder '" + folder + "' cannot be written: " + refusal +
                                    ". The game goes on, but nothing it saves is kept.");
        return;
    }
    const auto free = FreeBytes(folder);
    // Free space that cannot be told logs nothing. The limit is 1048576 bytes: at 1048575 the
    // error is logged and says 1023 KiB, as the division drops the remainder.
    if (free && *free < MinimumFreeBytes)
        Platform::Console::LogError("The data folder '" + folder + "' is on a full device (" + std::to_string(*free / 1024) +
                                    " KiB free). The game goes on, but what it cannot save is kept in memory only.");
}

}  // namespace

StorageService& StorageService::Instance() {
    static StorageService service;
    static const HostStateRegistration reset([] { service.Reset(); });
    return service;
}

void StorageService::Reset() {
    // Each subscription is dropped before the reference to the object that raises its events, so a
    // handler that still exists starts no more passes here.
    _momentsSubscription.Reset();
    _moments.reset();
    _autosaveSubscription.Reset();
    _subscription.Reset();
    _handler.Reset();
    _ready = false;
    _providers.clear();
    AutoSaveStarted = nullptr;
    AutoSaveCompleted = nullptr;
}

void StorageService::AddDataProvider(const std::string& id, std::shared_ptr<IDataProvider<>> dataProvider,
                                     DataProviderOptions options) {
    if (!dataProvider) throw Platform::ArgumentNullException("dataProvider");
    _providers.Add(id, DataProviderEntity{std::move(dataProvider), options});
}

bool StorageService::RemoveDataProvider(const std::string& id) { return _providers.erase(id) > 0; }

bool StorageService::RemoveDataProvider(const IDataProvider<>* dataProvider) {
    // One provider may be registered under several ids. They are collected first because erasing
    // inside the loop would change the map being walked.
    std::vector<std::string> ids;
    for (const auto& [id, entity] : _providers)
        if (entity.DataProvider.get() == dataProvider) ids.push_back(id);
    for (const auto& id : ids) _providers.erase(id);
    return !ids.empty();
}

const DataProviderEntity* StorageService::FindDataProvider(const std::string& id) const {
    return _providers.TryGetValue(id);
}

void StorageService::SaveAll() {
    if (!_ready) return;
    SavePass(false);
    // Also waits for saves queued by earlier SaveChanged calls, even when this pass had nothing to
    // save.
    SaveWorker::Instance().Flush();
}

void StorageService::SaveChanged() {
    if (_ready) SavePass(true);
}

void StorageService::SavePass(bool changedOnly) {
    // Taken before the callbacks run, so they cannot change what this pass saves.
    std::vector<std::shared_ptr<IDataProvider<>>> providers;
    // Filled only by registrations with autosave: a provider under "a" without it and "b" with it
    // is still saved, and one under two autosave ids is saved once, at the first one's place.
    std::unordered_set<const IDataProvider<>*> seen;
    for (const auto& [id, entity] : _providers)
        if (entity.AutosaveEnabled() && seen.insert(entity.DataProvider.get()).second)
            providers.push_back(entity.DataProvider);

    InvokeSafely(AutoSaveStarted, "An error occurred while processing event AutoSaveStarted");
    for (const auto& provider : providers) {
        if (!provider->HasData()) continue;
        try {
            if (changedOnly) provider->SaveIfChanged({});
            else provider->Save();
        } catch (...) {
            Platform::Console::LogException(std::current_exception());
        }
    }
    // Runs even if providers failed, and in SaveAll before Flush, so it marks the end of the pass
    // and not of the file work.
    InvokeSafely(AutoSaveCompleted, "An error occurred while processing event AutoSaveCompleted");
}

void StorageService::SetAutosaveMoments(std::shared_ptr<IAutosaveMoments> moments) {
    _momentsSubscription.Reset();
    _moments = std::move(moments);
    if (_moments) _momentsSubscription = _moments->Subscribe([this] { SaveChanged(); });
}

void StorageService::Run(StorageServiceConfig&) {
    // _ready stays true when the handler object is destroyed, so the handler is checked too: Run
    // then makes a new one and replaces both subscriptions.
    if (_ready && _handler.IsAlive()) return;
    auto* host = AppHost::Instance();
    if (!host) throw Platform::InvalidOperationException("No application host is attached.");
    auto& handler = AppHostSceneObjectExtensions::CreateChild<StorageServiceEventsHandler>(
        host->SceneObject(), SceneObjectOptions::None);
    _handler = &handler;
    _subscription = handler.SaveAll().Subscribe([this] { SaveAll(); });
    _autosaveSubscription = handler.Autosave().Subscribe([this] { SaveChanged(); });
    _ready = true;
    CheckDataFolder();
}

}  // namespace Vornis::Storage
