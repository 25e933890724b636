/*
 * Runs the console's life cycle: Init sets it up once, Update polls the triggers, and Open and
 * Close pass the change on to the windows through their pages. A trigger can only open the
 * console; closing it takes a call to Close.
 */
#include "devconsole/DevConsole.h"

#include "app/AppHost.h"
#include "platform/core/Errors.h"

namespace Vornis::DevConsole {

void DevConsole::Init(const DevConsoleConfig& config, std::vector<Platform::ConsoleEntry> startupRecords) {
    if (_inited) throw Platform::InvalidOperationException("The console is already initialized.");
    // Set before the steps below, so a nested Init from OnInitialize throws as well.
    _inited = true;
    _triggers = config.consoleTriggers;
    _log.Start(std::move(startupRecords));
    OnInitialize();
    StartPolling();
}

void DevConsole::Open() {
    if (_isOpen) return;
    // Set before the notifications, so a handler that calls Open again returns at once instead of
    // recursing.
    _isOpen = true;
    OnConsoleOpening();
    for (const auto& page : _pages)
        for (const auto& window : page->Windows()) window->OnConsoleOpening();
}

void DevConsole::Close() {
    if (!_isOpen) return;
    _isOpen = false;
    for (const auto& page : _pages)
        for (const auto& window : page->Windows()) window->OnConsoleClosed();
    OnConsoleClosed();
}

ConsolePage& DevConsole::Page(const std::string& name) {
    if (auto* page = FindPage(name)) return *page;
    // Pages are held by pointer, so references handed out earlier survive growth of the vector.
    _pages.push_back(std::make_unique<ConsolePage>(*this, name));
    return *_pages.back();
}

ConsolePage* DevConsole::FindPage(const std::string& name) const {
    for (const auto& page : _pages)
        if (page->Name() == name) return page.get();
    return nullptr;
}

void DevConsole::Update() {
    bool fired = false;
    // Every trigger is polled each frame, even after one fired, so edge detectors stay current.
    for (const auto& trigger : _triggers)
        if (trigger && trigger->Poll()) fired = true;
    if (fired) Open();
}

void DevConsole::StartPolling() {
    auto* host = AppHost::Instance();
    // Already expired when no shared pointer owns the console; polling is then left to direct
    // Update calls.
    auto self = weak_from_this();
    if (!host || self.expired()) return;
    // Held weakly: the routine ends by itself once the container has let the console go.
    host->SceneObject().StartRoutine([self] {
        // The locked pointer keeps the console alive until this Update is done.
        auto console = self.lock();
        if (!console) return false;
        console->Update();
        return true;
    });
}

}  // namespace Vornis::DevConsole
