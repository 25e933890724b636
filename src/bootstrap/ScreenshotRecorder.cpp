#include "bootstrap/ScreenshotRecorder.h"

#include <cstdio>
#include <exception>

#include "game/GameHudManager.h"
#include "game/GameManager.h"
#include "game/ILevelScene.h"
#include "map/RenovationMapScreen.h"
#include "platform/core/Console.h"
#include "platform/core/Type.h"
#include "platform/device/Screen.h"
#include "platform/frame/GameWindow.h"
#include "platform/frame/ScreenFrame.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/storage/FileSystem.h"
#include "platform/ui/Text.h"
#include "services/localization/LocalizationService.h"
#include "ui/screens/UIScreenLayout.h"

namespace Game {

namespace {

/// Letters, digits, '-' and '_' as they are; anything else (path separators included) as '_'.
std::string FileNamePart(const std::string& text) {
    std::string part;
    for (const char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        part.push_back(plain ? c : '_');
    }
    return part;
}

}  // namespace

ScreenshotRecorder::ScreenshotRecorder(std::string folder) : _folder(std::move(folder)) {}

void ScreenshotRecorder::Awake() {
    try {
        Platform::FileSystem::CreateFolders(_folder);
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
    _screens = Wendax::UIScreenLayout::ScreenLoaded().Subscribe(
        [this](const Platform::Type& type) { _pending.push_back("screen-" + FileNamePart(type.Name())); });
}

void ScreenshotRecorder::Update() {
    if (_failed) return;
    auto* game = GameManager::Instance();
    if (game != _game) {
        _game = game;
        _levelStarted = {};
        _levelCompleted = {};
        if (game) {
            _levelStarted = game->LevelStarted.Subscribe([this] {
                _level = FileNamePart(_game->CurrentLevel().Id());
                _levelStartWaiting = true;
            });
            // The controller has let go of the level by then: the one that started is named.
            _levelCompleted = game->LevelCompleted.Subscribe([this] {
                if (_levelStartWaiting) _pending.push_back("level-start-" + _level);
                _levelStartWaiting = false;
                _pending.push_back("level-complete-" + _level);
            });
        }
    }
    if (_levelStartWaiting && _game && !_game->IsLevelTransitionBusy() && ILevelScene::Current()) {
        const auto* hud = GameHudManager::Instance();
        if (!hud || !hud->TransitionSplashVisible()) {
            _pending.push_back("level-start-" + _level);
            _levelStartWaiting = false;
        }
    }
    const bool mapShown = RenovationMapScreen::Current() != nullptr;
    if (mapShown && !_mapShown) _pending.push_back("map");
    _mapShown = mapShown;
}

void ScreenshotRecorder::LateUpdate() {
    if (_failed || _pending.empty()) return;
    const auto moments = std::move(_pending);
    _pending.clear();
    const auto picture = Platform::ScreenFrame::Capture(Platform::Screen::Width(), Platform::Screen::Height());
    const auto file = picture->EncodeToPNG();
    char frame[32];
    std::snprintf(frame, sizeof frame, "%06lld", static_cast<long long>(Platform::FrameLoop::Instance().FrameCount()));
    for (const auto& what : moments) {
        const std::string path = _folder + "/" + frame + "-" + what + ".png";
        try {
            Platform::FileSystem::WriteAllBytesAtomic(path, file);
        } catch (const std::exception& error) {
            return Fail(error.what());
        }
        _written.push_back(path);
    }
    // A text that reads as a key was never looked up, or its key has no text ("…_key", the keys'
    // naming): either way the player reads a key.
    auto& localization = Wendax::Localization::LocalizationService::Instance();
    for (const auto* text : Platform::ScreenFrame::DrawnTexts()) {
        const auto& shown = text->GetText();
        if (shown.ends_with("_key") || (localization.IsReady() && localization.HasLocalizedString(shown)))
            Platform::Console::LogError("Screenshots: " + _written.back() + " shows the key '" + shown + "' where its text belongs");
    }
    // In a window, what the window shows is read back and held against the frame drawn headless.
    if (auto* window = Platform::GameWindow::Current()) {
        window->Present();
        const bool same = window->ReadBack()->Pixels() == Platform::ScreenFrame::Capture(window->Width(), window->Height())->Pixels();
        const std::string line = "Screenshots: the window " + std::string(same ? "shows" : "differs from") + " the frame of " + _written.back();
        if (same) Platform::Console::Log(line);
        else Platform::Console::LogError(line);
    }
}

void ScreenshotRecorder::Fail(const std::string& why) {
    _failed = true;
    _screens = {};
    _levelStarted = {};
    _levelCompleted = {};
    Platform::Console::LogError("Screenshots: cannot write to '" + _folder + "' (" + why + "); going on without screenshots");
}

}  // namespace Game
