/*
 * Holds records in memory by identifier and writes them to a storage on request, on pause and on
 * closing. One static state owns the single manager and the storage chosen for the next one. The
 * manager creates a scene object whose handler component raises the pause and closing events it
 * subscribes to.
 */
#include "framework/records/GameDataManager.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "framework/records/EnginePreferencesGameDataStorage.h"
#include "platform/core/ProcessState.h"
#include "platform/scene/GameObject.h"

namespace Wendax {

namespace {

struct ManagerState {
    std::unique_ptr<GameDataManager> instance;
    std::shared_ptr<IGameDataStorage> storage;
};

ManagerState& State() {
    static ManagerState state;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Framework,
                                                          [] { GameDataManager::ResetForTests(); });
    return state;
}

}  // namespace

GameDataManager& GameDataManager::Instance() {
    auto& state = State();
    if (!state.instance) {
        auto storage = state.storage ? state.storage : std::make_shared<EnginePreferencesGameDataStorage>();
        // The constructor is private, so std::make_unique could not call it.
        state.instance.reset(new GameDataManager(std::move(storage)));
    }
    return *state.instance;
}

void GameDataManager::ResetForTests(std::shared_ptr<IGameDataStorage> storage) {
    auto& state = State();
    if (state.instance) {
        // Unsubscribing comes before the destruction because the handler's OnDestroy can raise
        // ApplicationClosing, which would save the records being dropped.
        state.instance->_pausedSubscription.Reset();
        state.instance->_closingSubscription.Reset();
        if (auto* handler = state.instance->_handler.Get()) Platform::Object::Destroy(&handler->GetGameObject());
    }
    state.instance.reset();
    state.storage = std::move(storage);
}

GameDataManager::GameDataManager(std::shared_ptr<IGameDataStorage> storage) : _storage(std::move(storage)) {
    auto& object = Platform::GameObject::Create("GameDataManagerEventsHandler");
    auto& handler = object.AddComponent<GameDataManagerEventsHandler>();
    Platform::Object::DontDestroyOnLoad(&object);
    _handler = &handler;
    _pausedSubscription = handler.ApplicationPaused().Subscribe([this] { SaveAll(); });
    _closingSubscription = handler.ApplicationClosing().Subscribe([this] { OnApplicationClosing(); });
}

// An empty identifier counts as blank, since all_of is true for an empty range.
bool GameDataManager::IsBlank(const std::string& identifier) {
    return std::all_of(identifier.begin(), identifier.end(), [](unsigned char c) { return std::isspace(c); });
}

IGameData* GameDataManager::GetData(const std::string& identifier) const {
    auto found = _data.find(identifier);
    return found == _data.end() ? nullptr : found->second.get();
}

bool GameDataManager::Save(const std::string& identifier) {
    auto* data = GetData(identifier);
    return data && Save(identifier, *data);
}

bool GameDataManager::Save(std::string identifier, IGameData& data) {
    try {
        data.OnBeforeSave();
        // The replacement name comes from the record's run-time type, matching the identifier
        // Load<T> derives from a blank one.
        if (IsBlank(identifier)) identifier = data.TypeFullName();
        _storage->Save(identifier, data);
        return true;
    } catch (...) {
        Platform::Console::LogException(std::current_exception());
        return false;
    }
}

void GameDataManager::SaveAll() {
    // Save catches what a record or the storage throws, so one failure does not stop the records
    // after it.
    for (auto& [identifier, data] : _data) Save(identifier, *data);
}

void GameDataManager::Remove(const std::string& identifier) {
    // A GameDataSingleton keeps its own pointer to the record, but its Save returns false from
    // here on because the manager no longer holds it.
    _data.erase(identifier);
    _storage->Remove(identifier);
}

void GameDataManager::OnApplicationClosing() {
    // Every record gets its closing hook before the first is saved, so changes made in the hooks
    // are stored too.
    for (auto& [identifier, data] : _data) data->OnApplicationClose();
    SaveAll();
}

}  // namespace Wendax
