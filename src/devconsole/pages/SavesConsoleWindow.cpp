/*
 * Works on the game's save in two ways. Loading a test save decodes it, marks it as a manual
 * change, writes it through a new provider and closes the application. The simulated reload keeps
 * the application running: it tears the game down, writes and rereads the save, puts the reread
 * record into the registered provider and initialises the game again behind a splash. Both need a
 * provider that accepts a whole record, so each casts to the mutable interface and fails if that
 * is not offered.
 */
#include "devconsole/pages/SavesConsoleWindow.h"

#include <exception>
#include <memory>
#include <span>
#include <utility>

#include "app/EngineCancellationTokenSource.h"
#include "app/TaskExtensions.h"
#include "app/storage/IDataProviderMutable.h"
#include "app/storage/StorageService.h"
#include "app/storage/TextJsonSerializer.h"
#include "backend/CloudSaveService.h"
#include "devconsole/host/ConsoleUtils.h"
#include "devconsole/ui/ConsoleButton.h"
#include "framework/records/WenGameSaveData.h"
#include "game/GameHudManager.h"
#include "game/GameManager.h"
#include "game/SplashTransition.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/data/RecordSerializer.h"
#include "platform/runtime/Awaitables.h"
#include "platform/storage/Resources.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/GameSaveData.h"

namespace Wendax {

namespace {

using Mutable = Vornis::Storage::IDataProviderMutable<Game::GameSaveData>;

// Throws instead of returning null, so callers can use the result unchecked.
std::shared_ptr<Mutable> MutableProvider(const std::shared_ptr<Vornis::Storage::IDataProvider<Game::GameSaveData>>& provider) {
    auto writable = std::dynamic_pointer_cast<Mutable>(provider);
    if (!writable) throw Platform::InvalidOperationException("The save's provider cannot take a record.");
    return writable;
}

// Looked up afresh at each use and null when there is no HUD; callers then go on without a splash.
Game::SplashTransition* LoadingSplash() {
    auto* hud = Game::GameHudManager::Instance();
    return hud ? hud->LoadingSplash() : nullptr;
}

}  // namespace

SavesConsoleWindow::SavesConsoleWindow(std::function<void()> closeAction) : _closeAction(std::move(closeAction)) {
    Vornis::DevConsole::UI::AddButton(*this, "Simulate reloading cloud save").AddClickHandler([this](Vornis::DevConsole::UI::ConsoleButton&) {
        // The close action is optional and runs before the reload starts.
        if (_closeAction) _closeAction();
        Vornis::Threading::TaskExtensions::Forget(ReloadSaveAsync());
    });
}

void SavesConsoleWindow::LoadSave(const std::string& resourcePath) {
    const auto bytes = Platform::Resources::LoadBytes(resourcePath);
    if (!bytes) return;
    try {
        auto record = Vornis::Storage::TextJsonSerializer().Decode<Game::GameSaveData>(*bytes);
        // Text that decodes to no record is treated like a broken save: the throw lands in the
        // catch below, before anything has been switched off or written.
        if (!record) throw Platform::InvalidDataException("The test save '" + resourcePath + "' holds no record.");
        record->IsCloudSaveActivated = false;
        record->IsCloudSaveFirstSyncRequired = false;
        record->IsCloudSaveChangedManually = true;

        // Comes before the write, so an exception here leaves the save file as it was.
        Galvora::CloudSaveService::Instance().SetEnabled(false);
        Analytics::AnalyticsHelper::TrackCloudSaveServiceState(AnalyticsStage, std::nullopt);

        auto provider = MutableProvider(Game::GameSaveData::CreateDataProvider());
        // The record is moved into the provider and must not be touched after this line; `Save`
        // then writes what the provider holds.
        provider->SetData(std::move(record));
        provider->Save();
    } catch (const std::exception& error) {
        Platform::Console::LogError("The test save '" + resourcePath + "' is not loaded: " + error.what());
        // Returning here keeps the application open and the running game's provider registered, so
        // a failed load does not cost the player the current game.
        return;
    }
    // The running game's record must not be written over the new file at pause or quit.
    if (const auto& current = WenGameSaveData::DataProvider()) Vornis::Storage::StorageService::Instance().RemoveDataProvider(current.get());
    Platform::Console::Log("The test save '" + resourcePath + "' is written; it plays at the next start.");
    CloseApplication();
}

void SavesConsoleWindow::CopySaveToClipboard() {
    auto* record = Game::GameSaveData::Instance();
    if (!record) {
        Platform::Console::LogWarning("There is no save to copy.");
        return;
    }
    Vornis::DevConsole::ConsoleUtils::SetClipboard(Platform::RecordSerializer::ToJson(*record));
}

Platform::Task<void> SavesConsoleWindow::ReloadSaveAsync(std::optional<Platform::CancellationToken> cancellationToken) {
    // Without a token from the caller, the reload follows the engine's global one.
    const auto token = cancellationToken ? *cancellationToken : Vornis::Threading::EngineCancellationTokenSource::GlobalToken();
    // C++ does not allow `co_await` inside a catch handler, so the exception is kept here and the
    // splash is hidden after the block.
    std::exception_ptr failure;
    try {
        if (auto* splash = LoadingSplash()) co_await splash->ShowAsync(Game::SplashTransition::ViewStyle::Auto, 0, SplashPostDelay, token);
        auto* manager = Game::GameManager::Instance();
        if (!manager) throw Platform::InvalidOperationException("There is no game to reload.");
        // The game is taken down before its record is replaced below, and the same manager builds
        // it again at the end.
        co_await manager->DeinitAsync(token);

        auto current = std::dynamic_pointer_cast<Mutable>(WenGameSaveData::DataProvider());
        if (!current) throw Platform::InvalidOperationException("The save has no provider that takes a record.");
        // Writes the running record first, so the file read back below holds the latest state and
        // not that of an earlier save.
        current->Save();
        auto fresh = Game::GameSaveData::CreateDataProvider();
        fresh->LoadOrCreate();
        if (!fresh->Data()) throw Platform::InvalidDataException("The save file holds no record.");
        // The record read back, as its own object for the registered provider to hold.
        const auto text = Platform::RecordSerializer::ToJson(*fresh->Data());
        auto record = Vornis::Storage::TextJsonSerializer().Decode<Game::GameSaveData>(
            std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
        if (!record) throw Platform::InvalidDataException("The save file holds no record.");
        // Cleared on the new record so that the game does not start with a first cloud sync still
        // pending.
        record->IsCloudSaveFirstSyncRequired = false;
        // Replaces the record inside the provider that is already registered, so whoever asks
        // `WenGameSaveData` for its provider keeps getting the same object.
        current->SetData(std::move(record));
        current->Save();

        co_await Platform::DelayRealtime(Platform::TimeSpan::FromMilliseconds(ReloadPauseMilliseconds), token);
        // Reached only if every step above succeeded; after a failure the game layer is not built
        // again here.
        co_await manager->InitAsync(Game::GameReinitSource::CloudSaveApplying, token);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) Platform::Console::LogError("The simulated cloud save reload failed: " + Platform::FullText(failure));
    // The HUD's splash of now (the game layer's rebuild may have made a new one), hidden after a
    // failure too, so no splash stays over a torn-down game.
    if (auto* splash = LoadingSplash(); splash && splash->Visible()) co_await splash->HideAsync(0, SplashPostDelay, token);
    // Passed on last, so the caller still learns of the failure once the splash is gone.
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Wendax
