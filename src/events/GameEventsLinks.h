#pragma once
// What the game events reach of the screens they open: the start, complete and pass screens
// (opened by their scene names) and the event store, the packs screen of the store. The
// composition root installs the game's; a link that is not installed is logged, and a screen that
// cannot open reports itself closed at once so that the action that asked for it completes.
#include <cstdint>
#include <functional>
#include <string>

#include "economy/IStoreScreens.h"

namespace Platform {
class Scene;
}

namespace Game {

struct IAPItemsPacksSettings;

enum class GameEventScreenKind : std::int32_t { Start = 0, Complete = 1, Pass = 2 };

/// One of an event's screens to open; `Closed` is called once it has closed.
struct GameEventScreenRequest {
    GameEventScreenKind Kind = GameEventScreenKind::Start;
    std::string SceneName;
    std::string EventId;
    /// The scene the pass screen was opened from; null for none.
    Platform::Scene* SourceScene = nullptr;
    std::function<void()> Closed;
};

/// The event store: the packs screen over the event's packs.
struct GameEventStoreInput {
    /// The packs screen's items group: decoration (1).
    std::int32_t ItemsGroup = 1;
    /// The event's packs; owned by the settings hub, which outlives the screen.
    const IAPItemsPacksSettings* PacksSettings = nullptr;
    std::string ActionSource;
    ActionInitiator Initiator = ActionInitiator::Undefined;
};

struct GameEventsLinks {
    std::function<void(GameEventScreenRequest request)> OpenScreen;
    std::function<void(const std::string& sceneName, GameEventStoreInput input)> OpenEventStore;

    /// The installed links (empty functions until installed). Main thread.
    static const GameEventsLinks& Current();
    static void Install(GameEventsLinks links);
};

}  // namespace Game
