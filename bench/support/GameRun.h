#pragma once
// The game as the executable starts it, without a server and on a manual clock, for benchmarks
// of the running game; and its quit path.
#include <string>

#include "app/AppHost.h"
#include "bootstrap/BootstrapScene.h"
#include "platform/core/Application.h"
#include "platform/core/Console.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/storage/FileSystem.h"

namespace BenchSupport {

/// Starts the game in a new temporary data folder, its log unprinted.
inline void StartGame(const std::string& folderPrefix) {
    Platform::Application::SetPersistentDataPath(Platform::FileSystem::CreateTemporaryFolder(folderPrefix));
    Platform::Console::SetPrinting(false);
    Platform::FrameLoop::Reset(true);
    Game::BootstrapScene::StartGame();
}

/// The quit path (pause, quit, the last frame), then the process state and the data folder go.
inline void StopGame() {
    auto& loop = Platform::FrameLoop::Instance();
    const std::string folder = Platform::Application::PersistentDataPath();
    loop.SetApplicationPaused(true);
    loop.Quit();
    loop.RunFrame();
    Platform::FrameLoop::Reset(true);
    Vornis::AppHost::ResetForTests();
    Platform::FileSystem::DeleteTree(folder);
}

}  // namespace BenchSupport
