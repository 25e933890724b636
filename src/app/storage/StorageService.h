#pragma once
// The process-wide registry of persisted records, with autosave on pause and quit.
#include <functional>
#include <memory>
#include <string>

#include "app/storage/DataProviderEntity.h"
#include "app/storage/IAutosaveMoments.h"
#include "app/storage/StorageServiceConfig.h"
#include "app/storage/StorageServiceEventsHandler.h"
#include "platform/core/Event.h"
#include "platform/data/OrderedMap.h"
#include "platform/scene/ObjectRef.h"

namespace Vornis::Storage {

/// Records are registered under string ids by their owners, who load them; the service only
/// saves. Once Run, every provider registered with Autosave that holds a record is saved when the
/// application pauses or the host object is destroyed, at most once per frame, and those saves
/// are on disk before the pause or quit goes on. Between them, the same providers are saved every
/// 30 s of play and at each moment the installed IAutosaveMoments tells of, when their record
/// differs from the one they last wrote (a save costs the main thread its encoding: the file work
/// is the save worker's). Main thread.
class StorageService {
public:
    /// The one instance, created on first use. AppHost::ResetForTests resets it.
    static StorageService& Instance();

    /// Called before and after each save-all pass; errors they throw are logged.
    std::function<void()> AutoSaveStarted;
    std::function<void()> AutoSaveCompleted;

    /// DuplicateKeyException for an id already registered (the first registration stays);
    /// ArgumentNullException("dataProvider") for a null provider. Neither loads nor saves.
    void AddDataProvider(const std::string& id, std::shared_ptr<IDataProvider<>> dataProvider,
                         DataProviderOptions options = DataProviderOptions::None);
    bool RemoveDataProvider(const std::string& id);
    /// Removes every id registered with this very provider object; false when there was none.
    bool RemoveDataProvider(const IDataProvider<>* dataProvider);
    /// The registration under an id, or null.
    const DataProviderEntity* FindDataProvider(const std::string& id) const;

    /// Saves each distinct autosave provider holding a record once, in registration order, and
    /// waits until every queued save is on disk; a provider's error is logged and the others are
    /// still saved. Nothing before Run.
    void SaveAll();
    /// The same pass without the wait, saving only the providers whose record changed since they
    /// last wrote it.
    void SaveChanged();
    /// The moments of play that also autosave (SaveChanged); null: none.
    void SetAutosaveMoments(std::shared_ptr<IAutosaveMoments> moments);
    /// Arms autosave: an events handler object under the attached host's scene object. Throws
    /// InvalidOperationException without an attached host. Running again while armed does nothing.
    void Run(StorageServiceConfig& config);
    bool IsReady() const { return _ready; }

private:
    StorageService() = default;
    void Reset();
    /// One autosave pass: the callbacks around it, each provider's error logged.
    void SavePass(bool changedOnly);

    bool _ready = false;
    Platform::OrderedMap<std::string, DataProviderEntity> _providers;
    Platform::ObjectRef<StorageServiceEventsHandler> _handler;
    Platform::Subscription _subscription;
    Platform::Subscription _autosaveSubscription;
    std::shared_ptr<IAutosaveMoments> _moments;
    Platform::Subscription _momentsSubscription;
};

}  // namespace Vornis::Storage
