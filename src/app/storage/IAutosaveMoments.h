#pragma once
// The moments of play at which the storage service autosaves, told by the layers that know them.
#include <functional>

#include "platform/core/Event.h"

namespace Vornis::Storage {

/// The game's moments worth keeping (a level's start and its completion); the composition root
/// installs the one that knows them (StorageService::SetAutosaveMoments).
class IAutosaveMoments {
public:
    virtual ~IAutosaveMoments() = default;
    /// Calls `moment` at each such moment, on the main thread, while the subscription lives.
    virtual Platform::Subscription Subscribe(std::function<void()> moment) = 0;
};

}  // namespace Vornis::Storage
