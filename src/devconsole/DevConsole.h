#pragma once
// The developer console, headless: named pages of windows, open and close, the triggers that open
// it and the engine console's lines since start-up. The game's console derives from it.
#include <memory>
#include <string>
#include <vector>

#include "devconsole/ConsolePage.h"
#include "devconsole/ConsoleRecordCache.h"
#include "devconsole/DevConsoleConfig.h"
#include "devconsole/IDevConsole.h"

namespace Vornis::DevConsole {

/// Created by the service container and initialised once by the console module's run step.
/// Main thread only.
class DevConsole : public IDevConsole, public std::enable_shared_from_this<DevConsole> {
public:
    DevConsole() = default;
    ~DevConsole() override = default;
    DevConsole(const DevConsole&) = delete;
    DevConsole& operator=(const DevConsole&) = delete;

    /// Takes the triggers, starts the console's log after `startupRecords` (the lines cached
    /// since start-up) and calls OnInitialize. When an application host is attached and the
    /// console is owned by a shared pointer, the host object polls the triggers every frame.
    /// Throws InvalidOperationException "The console is already initialized." on a second call.
    void Init(const DevConsoleConfig& config, std::vector<Platform::ConsoleEntry> startupRecords = {});
    bool IsInitialized() const { return _inited; }

    bool IsOpen() const override { return _isOpen; }
    /// Tells the console (OnConsoleOpening), then every window, page by page.
    void Open() override;
    /// Tells every window, then the console (OnConsoleClosed).
    void Close() override;

    /// The page of that name, created (after the others) on first use.
    ConsolePage& Page(const std::string& name);
    /// Null when no page has that name.
    ConsolePage* FindPage(const std::string& name) const;
    const std::vector<std::unique_ptr<ConsolePage>>& Pages() const { return _pages; }

    /// Engine console lines from start-up on, oldest first (bounded).
    std::vector<Platform::ConsoleEntry> Records() const { return _log.Entries(); }

    /// Polls every trigger once and opens the console when one fired.
    void Update();

protected:
    virtual void OnInitialize() {}
    virtual void OnConsoleOpening() {}
    virtual void OnConsoleClosed() {}

private:
    void StartPolling();

    std::vector<std::shared_ptr<IDevConsoleTrigger>> _triggers;
    std::vector<std::unique_ptr<ConsolePage>> _pages;
    ConsoleRecordCache _log;
    bool _inited = false;
    bool _isOpen = false;
};

}  // namespace Vornis::DevConsole
