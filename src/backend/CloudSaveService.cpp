/*
 * Decides when the game's sync and upload functions run, and keeps the two from overlapping. Run
 * stores the configuration, builds the cloud-save client and subscribes to its connection state;
 * UpdateState then turns connection, switches and upload permission into two background cycles.
 * The cycles use the same public operations as manual callers, so the one _inProgress flag
 * serialises them all. A sync's outcome sets _uploadAllowed and _firstSyncComplete, which feed
 * back into UpdateState. These flags are plain fields without a lock, so the code depends on
 * staying on the main thread.
 */
#include "backend/CloudSaveService.h"

#include <typeinfo>
#include <utility>

#include "app/TaskExtensions.h"
#include "app/storage/EnginePreferencesProvider.h"
#include "app/storage/TextJsonSerializer.h"
#include "backend/GalvoraServicesClient.h"
#include "backend/cloudsave/QVXCloudSaveClient.h"
#include "framework/LoggerUtils.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Type.h"
#include "platform/runtime/Awaitables.h"
#include "platform/runtime/FrameLoop.h"

namespace Galvora {

namespace {

using Level = Wendax::Loggers::LogLevel;
using Platform::InvalidOperationException;

constexpr double CyclePollSeconds = 1.0;
constexpr std::int64_t FirstRetryDelayMs = 1000;
constexpr std::int64_t MaxRetryDelayMs = 600000;

// Returns the pointer by reference, so Instance can fill the slot and ResetForTests can empty it.
CloudSaveService*& InstanceSlot() {
    static CloudSaveService* instance = nullptr;
    return instance;
}

double RealtimeNow() { return Platform::FrameLoop::Instance().RealtimeSinceStartup(); }

std::string WithError(const std::string& message, const std::exception_ptr& error) {
    return message + "\n" + Platform::FullText(error);
}

}  // namespace

CloudSaveService& CloudSaveService::Instance() {
    // Being a function-local static, the reset callback is registered once, on the first call, and
    // not again after a reset.
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Backend, [] { ResetForTests(); });
    auto*& instance = InstanceSlot();
    // Made on first use and kept for the life of the process, like the engine's static class.
    if (!instance) instance = new CloudSaveService();
    return *instance;
}

// The exchange empties the slot before the destructor runs; with no instance yet, it deletes null,
// which does nothing.
void CloudSaveService::ResetForTests() { delete std::exchange(InstanceSlot(), nullptr); }

CloudSaveService::CloudSaveService() : _autouploadPeriod(Platform::TimeSpan::FromMinutes(MinAutouploadPeriodMinutes)) {}

// The subscription goes first because its callback holds a bare this; cancelling the sources then
// tells both cycles to end.
CloudSaveService::~CloudSaveService() {
    _connectionSubscription.Reset();
    if (_autouploadCts) _autouploadCts->Cancel();
    if (_autosyncCts) _autosyncCts->Cancel();
}

// Messages are dropped while there is no logger, as is the case before Run assigns one.
void CloudSaveService::Log(Level level, const std::string& message) const {
    if (_logger) _logger->Log(level, message);
}

// Swallowing the handler's exception matters in SyncGameSaveAsync: it raises an event while
// _inProgress is still set, and an escaping exception would leave the service busy for good.
template <class Event, class... Args>
void CloudSaveService::RaiseLogged(const Event& event, Args&&... args) const {
    try {
        event.Raise(std::forward<Args>(args)...);
    } catch (...) {
        Log(Level::Error, Platform::FullText(std::current_exception()));
    }
}

// The null checks come before any field is written. The client's type is checked later, so a
// rejected client leaves the settings stored but _isReady false, and the operations keep refusing.
void CloudSaveService::Run(std::shared_ptr<IGalvoraServicesClient> client, const CloudSaveServiceConfig& config) {
    if (!client) throw Platform::ArgumentNullException("client");
    if (!config.UploadGameSaveFunc) throw Platform::ArgumentNullException("UploadGameSaveFunc");
    if (!config.SyncGameSaveFunc) throw Platform::ArgumentNullException("SyncGameSaveFunc");
    _uploadGameSaveFunc = config.UploadGameSaveFunc;
    _syncGameSaveFunc = config.SyncGameSaveFunc;
    _enabled = config.Enabled;
    _autouploadEnabled = config.AutouploadEnabled;
    _autosyncEnabled = config.AutosyncEnabled;
    _autouploadAfterSync = config.AutouploadAfterSync;
    _storageMigrations = config.StorageMigrations;

    _dataProvider = std::make_unique<Vornis::Storage::EnginePreferencesProvider<CloudSaveServiceData>>(
        CloudSaveServiceData::PreferenceKey, std::make_shared<Vornis::Storage::TextJsonSerializer>());
    _dataProvider->LoadOrCreate();
    // The logger must exist before the period check below, or its warning would be lost.
    _logger = Wendax::Loggers::LoggerUtils::GetLoggerWrapper(config.Loggers, false);

    const auto shortest = Platform::TimeSpan::FromMinutes(MinAutouploadPeriodMinutes);
    _autouploadPeriod = config.AutouploadPeriod;
    // A period of 1 minute becomes 3, while the default of 10 minutes is kept.
    if (_autouploadPeriod < shortest) {
        Log(Level::Warning, "Autoupload period is too short. Using 3 minutes instead.");
        _autouploadPeriod = shortest;
    }

    // The cloud-save client needs the publisher client's own storage layer, not just its interface.
    const IGalvoraServicesClient& given = *client;
    // typeid on a reference to a polymorphic object gives its dynamic type, so a class derived
    // from GalvoraServicesClient is refused too.
    const auto& type = typeid(given);
    if (type != typeid(GalvoraServicesClient))
        throw Platform::NotSupportedException("Client of type '" + Platform::DottedName(type) + "' not supported.");
    _qvxClient = std::move(client);
    _client = std::make_shared<QVXCloudSaveClient>(_qvxClient, config.BlockSize, _logger);
    _connectionSubscription =
        _client->ConnectionStatusChanged().Subscribe([this](bool connected) { OnConnectionStatusChanged(connected); });

    // Ready before the first state update: a sync cycle it starts syncs at once.
    _isReady = true;
    // The client may already be connected, in which case no status change would arrive to start
    // the cycles.
    UpdateState();
}

// The cycles are adjusted before the event is raised, so handlers see the service already in its
// new state.
void CloudSaveService::OnConnectionStatusChanged(bool connected) {
    UpdateState();
    try {
        _connectionStatusChanged.Raise(connected);
    } catch (...) {
        Platform::Console::LogException(std::current_exception());
    }
}

bool CloudSaveService::Connected() const { return _client && _client->Connected(); }

bool CloudSaveService::CanSync() const { return _enabled && Connected() && !_inProgress; }

bool CloudSaveService::CanUpload() const { return _enabled && Connected() && _uploadAllowed && !_inProgress; }

void CloudSaveService::RequireReady() const {
    if (!_isReady) throw InvalidOperationException("Service is not ready.");
}

// The order decides which error a caller sees: before Run it is always "not ready", even though
// the connection is missing as well.
void CloudSaveService::CheckCanOperate() const {
    RequireReady();
    if (!_enabled) throw InvalidOperationException("Service is disabled.");
    if (!Connected()) throw InvalidOperationException("Service not connected.");
}

// Also called by DoStorageMigrationsAsync when a migration fails. An unchanged value returns early
// and leaves the cycles alone.
void CloudSaveService::SetEnabled(bool enabled) {
    RequireReady();
    if (_enabled == enabled) return;
    _enabled = enabled;
    UpdateState();
}

void CloudSaveService::SetAutouploadEnabled(bool enabled) {
    RequireReady();
    if (_autouploadEnabled == enabled) return;
    _autouploadEnabled = enabled;
    UpdateState();
}

// Switching this off and on again while connected and enabled starts a fresh cycle, and so another
// sync.
void CloudSaveService::SetAutosyncEnabled(bool enabled) {
    RequireReady();
    if (_autosyncEnabled == enabled) return;
    _autosyncEnabled = enabled;
    UpdateState();
}

// Acts only on changes: _canAutoupload and _canAutosync remember the last decision, so repeated
// calls neither restart a running cycle nor revive an autosync that has finished. Each flag is
// stored before its start or stop, so a nested call finds it up to date.
void CloudSaveService::UpdateState() {
    const bool connected = Connected();
    // Losing the connection makes the next sync a first one again, which goes through the
    // migrations once more.
    if (!connected) _firstSyncComplete = false;
    const bool autoupload = connected && _enabled && _uploadAllowed && _autouploadEnabled;
    if (autoupload != _canAutoupload) {
        _canAutoupload = autoupload;
        autoupload ? StartAutoupload() : StopAutoupload();
    }
    const bool autosync = connected && _enabled && _autosyncEnabled;
    if (autosync != _canAutosync) {
        _canAutosync = autosync;
        autosync ? StartAutosync() : StopAutosync();
    }
}

void CloudSaveService::SetNextUploadTime() { _nextUploadTimestamp = RealtimeNow() + _autouploadPeriod.TotalSeconds(); }

void CloudSaveService::StartAutoupload() {
    if (_autouploadCts) _autouploadCts->Cancel();
    _autouploadCts.emplace();
    // The due time is set before the cycle is created, since the cycle compares against it; the
    // first automatic upload therefore comes a full period after the start.
    SetNextUploadTime();
    auto cycle = AutouploadCycleAsync(_autouploadCts->Token());
    (void)Vornis::Threading::TaskExtensions::ApplyEngineExceptionLogger(cycle);
}

void CloudSaveService::StopAutoupload() {
    // Moving from an optional leaves it engaged, hence the explicit reset. The member is empty
    // before Cancel runs, so code resumed by the cancellation does not find the old source there.
    auto source = std::move(_autouploadCts);
    _autouploadCts.reset();
    if (source) source->Cancel();
}

void CloudSaveService::StartAutosync() {
    if (_autosyncCts) _autosyncCts->Cancel();
    _autosyncCts.emplace();
    auto cycle = AutosyncCycleAsync(_autosyncCts->Token());
    Vornis::Threading::TaskExtensions::Forget(cycle);
}

void CloudSaveService::StopAutosync() {
    auto source = std::move(_autosyncCts);
    _autosyncCts.reset();
    if (source) source->Cancel();
}

Platform::Task<void> CloudSaveService::AutouploadCycleAsync(Platform::CancellationToken token) {
    for (;;) {
        // Polls once a second instead of sleeping until the due time, because a sync can move that
        // time. With a 600 s period, a start at 50 s makes the upload due at 650 s; a sync ending
        // at 200 s moves it to 800 s.
        while (_inProgress || RealtimeNow() < _nextUploadTimestamp) {
            auto poll = Platform::DelayRealtime(Platform::TimeSpan::FromSeconds(CyclePollSeconds), token);
            co_await poll;
        }
        // The loop can end without a delay that would notice cancellation, so the token is checked
        // again before uploading.
        token.ThrowIfCancellationRequested();
        auto uploading = UploadGameSaveAsync(token);
        // The upload logs its own failure; the cycle tries again a full period later.
        auto failure = co_await Vornis::Threading::NoThrow(uploading);
        (void)failure;
        // The due time is shared with any cycle started since, so a cancelled cycle leaves without
        // moving it.
        if (token.IsCancellationRequested()) co_return;
        SetNextUploadTime();
    }
}

// Repeats the sync until it gives a result other than Failed, InvalidData included, then ends. A
// thrown error and a returned Failed are both retried.
Platform::Task<void> CloudSaveService::AutosyncCycleAsync(Platform::CancellationToken token) {
    std::int64_t delayMs = FirstRetryDelayMs;
    for (;;) {
        auto syncing = SyncGameSaveAsync(token);
        auto failure = co_await Vornis::Threading::NoThrow(syncing);
        if (!failure && syncing.Result() != SyncGameSaveResult::Failed) break;
        if (failure) {
            // The token decides, not the kind of exception: a cancellation raised inside the sync
            // while this token is still live counts as a failure and is retried.
            if (token.IsCancellationRequested()) {
                Log(Level::Warning, WithError("Autosync cancelled.", failure));
                break;
            }
            Log(Level::Warning, WithError("Autosync failed.", failure));
        }
        Log(Level::Information, "Retry autoasync in " + std::to_string(delayMs / 1000) + " s.");
        auto wait = Platform::DelayRealtime(Platform::TimeSpan::FromMilliseconds(delayMs), token);
        co_await wait;
        // The waits run 1, 2, 4 s and so on up to 512 s; the next doubling, 1024 s, is capped at
        // 600 s.
        delayMs = std::min(2 * delayMs, MaxRetryDelayMs);
    }
    // The cycle is over for this connection. Only its own source goes: a cycle started while
    // this one finished its last sync keeps running.
    if (_autosyncCts && _autosyncCts->Token() == token) StopAutosync();
}

Platform::Task<SyncGameSaveResult> CloudSaveService::SyncGameSaveAsync(Platform::CancellationToken cancellationToken) {
    CheckCanOperate();
    // Nothing is awaited between this check and setting the flag, so two calls on the main thread
    // cannot both pass.
    if (_inProgress) throw InvalidOperationException("Service is busy with another operation.");
    _inProgress = true;
    // Starting from Failed means a sync function that throws still reports Failed to both events.
    auto result = SyncGameSaveResult::Failed;
    bool uploadPending = false;
    std::exception_ptr error;

    // Runs with _inProgress set, so other operations are refused meanwhile. A migration error
    // leaves before any sync event is raised and has to clear the flag itself.
    if (!_firstSyncComplete) {
        auto migrating = DoStorageMigrationsAsync(cancellationToken);
        auto migrationError = co_await std::move(migrating);
        if (migrationError) {
            _inProgress = false;
            std::rethrow_exception(migrationError);
        }
    }

    Log(Level::Information, "Start game save sync.");
    try {
        auto syncing = _syncGameSaveFunc(*_client, cancellationToken);
        result = co_await std::move(syncing);
        // A Failed sync decides nothing: uploads stay as the connection's earlier syncs left them,
        // so a cloud save the player chose but could not apply is never written over.
        if (result == SyncGameSaveResult::Failed) {
            _uploadAllowed = _firstSyncComplete;
        } else {
            _uploadAllowed = result != SyncGameSaveResult::InvalidData;
            _firstSyncComplete = true;
        }
        uploadPending = result == SyncGameSaveResult::NoData || result == SyncGameSaveResult::ApplyLocalSave;
    } catch (...) {
        // The exception is kept rather than rethrown here, so the events, the new due time and the
        // release of _inProgress still happen first.
        error = std::current_exception();
        if (Platform::IsCancellation(error))
            Log(Level::Warning, WithError("Game save sync canceled.", error));
        else
            Log(Level::Error, WithError("Failed to sync game save.", error));
    }

    RaiseLogged(_beforeUploadAfterSync, result);

    // Read after the event: a handler that switched the service off prevents the upload.
    if (uploadPending && _enabled && _autouploadAfterSync) {
        Log(Level::Information, "Trying to upload game save after sync.");
        // Calls the helper directly because UploadGameSaveAsync would refuse as busy. A failure
        // here is only logged, and the sync keeps its result.
        auto uploading = CallUploadFunctionAsync(cancellationToken);
        const auto uploadError = co_await std::move(uploading);
        if (!uploadError)
            Log(Level::Information, "Game save successfully uploaded after sync.");
        else if (Platform::IsCancellation(uploadError))
            Log(Level::Warning, WithError("Uploading game save after sync canceled.", uploadError));
        else
            Log(Level::Warning, WithError("Failed to upload game save after sync.", uploadError));
    }

    SetNextUploadTime();
    if (!error) Log(Level::Information, "Game save sync completed with result '" + ToString(result) + "'.");
    _inProgress = false;
    // Upload permission may have changed, so this can start or stop the periodic upload. It
    // precedes the completion event, whose handlers may already begin another operation.
    UpdateState();
    RaiseLogged(_syncGameSaveCompleted, result);
    if (error) std::rethrow_exception(error);
    co_return result;
}

Platform::Task<SyncGameSaveResult> CloudSaveService::TrySyncGameSaveAsync(Platform::CancellationToken cancellationToken) {
    auto syncing = SyncGameSaveAsync(cancellationToken);
    auto failure = co_await Vornis::Threading::NoThrow(syncing);
    // Failed checks land here too, since the coroutine delivers its exceptions through the task;
    // Result is read only without a failure.
    co_return failure ? SyncGameSaveResult::Failed : syncing.Result();
}

Platform::Task<void> CloudSaveService::UploadGameSaveAsync(Platform::CancellationToken cancellationToken) {
    CheckCanOperate();
    if (!_uploadAllowed) throw InvalidOperationException("First sync required.");
    if (_inProgress) throw InvalidOperationException("Service is busy with another operation.");
    _inProgress = true;
    Log(Level::Information, "Start uploading game save.");
    auto uploading = CallUploadFunctionAsync(cancellationToken);
    const auto error = co_await std::move(uploading);
    // Cleared before the completion event, so a handler can start the next operation.
    _inProgress = false;
    if (!error) {
        Log(Level::Information, "Game save successfully uploaded.");
        RaiseLogged(_uploadGameSaveCompleted, true, std::exception_ptr());
        co_return;
    }
    if (Platform::IsCancellation(error))
        Log(Level::Warning, WithError("Uploading game save canceled.", error));
    else
        Log(Level::Error, WithError("Failed to upload game save.", error));
    RaiseLogged(_uploadGameSaveCompleted, false, error);
    std::rethrow_exception(error);
}

// Returns the failure as a value because C++ forbids co_await inside a catch handler, and callers
// can then clean up in straight-line code. The call itself is inside the try, so a function that
// throws before returning a task is covered too.
Platform::Task<std::exception_ptr> CloudSaveService::CallUploadFunctionAsync(Platform::CancellationToken token) {
    std::exception_ptr error;
    try {
        auto uploading = _uploadGameSaveFunc(*_client, token);
        co_await std::move(uploading);
    } catch (...) {
        error = std::current_exception();
    }
    co_return error;
}

Platform::Task<bool> CloudSaveService::TryUploadGameSaveAsync(Platform::CancellationToken cancellationToken) {
    auto uploading = UploadGameSaveAsync(cancellationToken);
    auto failure = co_await Vornis::Threading::NoThrow(uploading);
    co_return !failure;
}

Platform::Task<void> CloudSaveService::DeleteAllCloudSavesAsync(Platform::CancellationToken cancellationToken) {
    // This is not a coroutine, so the error is wrapped in a task to reach the caller on await, as
    // with the other operations.
    if (!_isReady) return Platform::Task<void>::FromException(
        std::make_exception_ptr(InvalidOperationException("Service is not ready.")));
    return _client->DeleteAllCloudSavesAsync(cancellationToken);
}

// Runs the migrations in order and stops at the first error, so later ones never run ahead of a
// failed one. Null entries and ids with a nonzero state are skipped.
Platform::Task<std::exception_ptr> CloudSaveService::DoStorageMigrationsAsync(Platform::CancellationToken token) {
    if (!_storageMigrations) co_return nullptr;
    auto& data = *_dataProvider->Data();
    if (!data.StorageMigrationStates) data.StorageMigrationStates.emplace();
    bool succeeded = false;
    std::exception_ptr error;
    // A copy is iterated, so the list stays the same across the awaits in the loop.
    const auto migrations = *_storageMigrations;
    for (const auto& migration : migrations) {
        if (!migration) continue;
        const std::string id = migration->Id();
        auto& states = *data.StorageMigrationStates;
        if (auto state = states.find(id); state != states.end() && state->second != 0) continue;
        RaiseLogged(_storageMigrationStarting, id);
        try {
            auto migrating = migration->DoMigrationAsync(_qvxClient, _logger, token);
            co_await std::move(migrating);
        } catch (...) {
            error = std::current_exception();
        }
        if (!error) {
            (*data.StorageMigrationStates)[id] = 1;
            succeeded = true;
            RaiseLogged(_storageMigrationCompleted, true, id, std::exception_ptr());
            continue;
        }
        // Cancellation leaves the service enabled, so a later sync tries again. Any other error
        // disables it, which through UpdateState cancels a running autosync cycle instead of
        // letting it retry.
        if (Platform::IsCancellation(error)) {
            Log(Level::Information, "Storage migration cancelled.");
        } else {
            Log(Level::Error, WithError("Failed to do storage migration with id " + id, error));
            SetEnabled(false);
        }
        RaiseLogged(_storageMigrationCompleted, false, id, error);
        break;
    }
    // Saves progress even when a later migration failed: if the first succeeds and the second
    // fails, the first is stored as 1 and the next attempt begins with the second.
    if (succeeded) _dataProvider->Save();
    co_return error;
}

}  // namespace Galvora
