/*
 * Keeps the missions handlers and passes calls from the rest of the game on to them. Most queries
 * look up the map missions handler at the moment of the call and give null, zero, false or an
 * empty result when there is none, so callers may ask between builds of the game layer. Goal
 * progress goes to the whole list instead. In the other direction, handler events are raised again
 * through the manager's own events, so a listener subscribes once and stays subscribed while
 * handlers come and go. AddGlobalMissionsHandler has to be paired with Deinit or RemoveHandler
 * before it is called again.
 */
#include "narrative/missions/MissionsManager.h"

#include <algorithm>

#include "economy/CharactersLibrary.h"
#include "economy/MissionsViewLibrary.h"
#include "narrative/missions/MissionDescriptionsLibrary.h"
#include "platform/core/Errors.h"

namespace Game {

MissionsManager::MissionsManager(GlobalMissionsHandler::MapSource map) : _map(std::move(map)) {}

MissionsManager::~MissionsManager() { Deinit(); }

// The cast gives null both when no link is installed and when the installed one is of another
// class.
MissionsManager* MissionsManager::Current() { return dynamic_cast<MissionsManager*>(GameFlowLinks::Missions()); }

void MissionsManager::AddHandler(std::unique_ptr<MissionsHandler> handler) {
    if (!handler) throw Platform::ArgumentNullException("handler");
    const auto type = handler->HandlerType();
    // The kind is checked before anything is subscribed or stored, so a refused handler leaves the
    // registry as it was and is destroyed with the argument. The exception's key is the kind's
    // number, "1" for the map handler.
    for (const auto& entry : _handlers)
        if (entry.handler->HandlerType() == type) throw Platform::DuplicateKeyException(std::to_string(static_cast<int>(type)));
    Entry entry{std::move(handler), {}, {}};
    // The callbacks capture the manager and not the entry, because the entry is moved into the
    // vector below and moves again when the vector grows. The handler stays at its own heap
    // address throughout.
    entry.added = entry.handler->MissionAdded().Subscribe([this](MissionsHandler&, const Mission& mission) { _missionAdded.Raise(mission); });
    // The mission is dropped here: manager-level listeners learn that a completion happened, not
    // which mission it was.
    entry.completed = entry.handler->MissionCompleted().Subscribe([this](MissionsHandler&, const Mission&) { _missionCompleted.Raise(); });
    _handlers.push_back(std::move(entry));
}

void MissionsManager::RemoveHandler(const MissionsHandler& handler) {
    // The kind is read up front and captured by value, since `handler` may be the very object that
    // the erase destroys.
    const auto type = handler.HandlerType();
    std::erase_if(_handlers, [type](const Entry& entry) { return entry.handler->HandlerType() == type; });
}

// The strict lookup behind GetHandler: a kind that is not registered throws, while
// GetGlobalMissionsHandler answers null for the same situation.
MissionsHandler& MissionsManager::Registered(MissionsHandlerType handlerType) const {
    for (const auto& entry : _handlers)
        if (entry.handler->HandlerType() == handlerType) return *entry.handler;
    throw Platform::KeyNotFoundException::ForKey(std::to_string(static_cast<int>(handlerType)));
}

Game::GlobalMissionsHandler* MissionsManager::GetGlobalMissionsHandler() const {
    for (const auto& entry : _handlers)
        if (entry.handler->HandlerType() == MissionsHandlerType::GlobalMissionsHandler)
            return dynamic_cast<Game::GlobalMissionsHandler*>(entry.handler.get());
    return nullptr;
}

void MissionsManager::AddGlobalMissionsHandler(MissionsData& data, const MissionsSettings& settings) {
    (void)CharactersLibrary::Instance();
    (void)MissionsViewLibrary::Instance();
    (void)MissionDescriptionsLibrary::Instance();
    // `_map` is passed without a move because the manager outlives this handler and needs the
    // source again for the next one. The handler is constructed before AddHandler tests for a
    // duplicate, so a second call without a removal in between throws only after that
    // construction.
    AddHandler(std::make_unique<Game::GlobalMissionsHandler>(data, settings, _map));
}

std::int32_t MissionsManager::CompletedMissionsCount() const {
    const auto* global = GetGlobalMissionsHandler();
    return global ? global->CompletedMissionsCount() : 0;
}

const Mission* MissionsManager::GetDefaultMapObjectActiveMission() const {
    const auto* global = GetGlobalMissionsHandler();
    return global ? global->GetDefaultMapObjectActiveMission() : nullptr;
}

const Mission* MissionsManager::GetMapObjectActiveMission(const std::string& mapObjectId) const {
    const auto* global = GetGlobalMissionsHandler();
    return global ? global->GetMapObjectActiveMission(mapObjectId) : nullptr;
}

std::vector<const Mission*> MissionsManager::GetMapActiveMissions() const {
    const auto* global = GetGlobalMissionsHandler();
    if (!global) return {};
    const auto missions = global->GetMapActiveMissions();
    // Copies the pointers into a new list, not the missions. They still point into the record, so
    // a pointer is good only until its mission is completed and leaves it.
    return {missions.begin(), missions.end()};
}

const Mission* MissionsManager::GetMapFirstActiveMission() const {
    const auto* global = GetGlobalMissionsHandler();
    return global ? global->GetMapFirstActiveMission() : nullptr;
}

const MapObjectMissionConfig* MissionsManager::GetMapObjectMissionConfig(const Mission& mission) const {
    // Needs no registered handler: the lookup is a static function of the handler class, as are
    // those for the icon and the short description.
    return Game::GlobalMissionsHandler::GetMapObjectMissionConfig(mission);
}

std::int32_t MissionsManager::GetMapObjectMissionsCount(const std::string& mapObjectId) const {
    const auto* global = GetGlobalMissionsHandler();
    return global ? global->GetMapObjectMissionsCount(mapObjectId) : 0;
}

std::int32_t MissionsManager::GetMapObjectCompletedMissionsCount(const std::string& mapObjectId) const {
    const auto* global = GetGlobalMissionsHandler();
    return global ? global->GetMapObjectCompletedMissionsCount(mapObjectId) : 0;
}

bool MissionsManager::IsPredefinedMissionsCompleted() const {
    const auto* global = GetGlobalMissionsHandler();
    // With no handler the answer is false, so "not loaded yet" is never taken for "all done".
    return global && global->IsPredefinedMissionsCompleted();
}

std::int32_t MissionsManager::GetNewMissionsCount() const {
    const auto* global = GetGlobalMissionsHandler();
    return global ? global->GetNewMissionsCount() : 0;
}

void MissionsManager::SyncUnlockedMissions() {
    if (auto* global = GetGlobalMissionsHandler()) global->SyncUnlockedMissions();
}

void MissionsManager::ViewMission(const Mission& mission) {
    if (auto* global = GetGlobalMissionsHandler()) global->ViewMission(mission);
}

std::string MissionsManager::GetMissionIcon(const Mission& mission) const { return Game::GlobalMissionsHandler::GetMissionIcon(mission); }

std::string MissionsManager::GetMissionShortDescription(const Mission& mission) const {
    return Game::GlobalMissionsHandler::GetMissionShortDescription(mission);
}

// Completions raise events synchronously inside this loop. The size is read again on every pass,
// so a handler that a listener registers meanwhile also receives this progress.
void MissionsManager::CompleteMissionGoal(MissionType type, const std::string& source, std::int32_t value) {
    // A handler a completion removes is not walked into.
    for (std::size_t i = 0; i < _handlers.size(); ++i) _handlers[i].handler->CompleteMissionGoal(type, source, value);
}

bool MissionsManager::IsMapObjectCompleted(const std::string& mapObjectId) const {
    const auto* global = GetGlobalMissionsHandler();
    return global && global->IsMapObjectCompleted(mapObjectId);
}

// Destroying an entry releases its two subscriptions before its handler, because members are
// destroyed in reverse order of declaration. Keep `handler` first in Entry, so that the
// subscriptions end while the events they belong to still exist.
void MissionsManager::Deinit() { _handlers.clear(); }

}  // namespace Game
