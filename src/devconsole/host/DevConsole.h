#pragma once
// The developer console service: its view, the designer handed to pages and triggers while it
// initialises, and opening and closing. The game's console derives from it.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "devconsole/host/ConsoleView.h"
#include "devconsole/host/DevConsoleConfig.h"
#include "devconsole/host/IDevConsole.h"
#include "devconsole/host/IDevConsoleDesigner.h"
#include "platform/core/Event.h"
#include "platform/scene/ObjectRef.h"

namespace Vornis::DevConsole {

class DevConsole;

/// Queues late set-up steps and runs them in passes once every page exists.
class DevConsoleDesigner final : public IDevConsoleDesigner {
public:
    static constexpr int MaxPasses = 512;

    explicit DevConsoleDesigner(DevConsole& console) : _console(console) {}

    IConsoleDashboardDesigner& Dashboard() override;
    IConsoleOverlayDesigner& Overlay() override;
    void AddPage(IConsolePage& page) override;
    void AddInitializeAction(InitializeAction action) override;
    /// Each pass runs what was queued before it, in order; what those queue runs in the next.
    /// InvalidOperationException "Invokation cycle detected. {0}" when a 513th pass would run.
    void RunInitializePasses();
    bool HasPendingActions() const { return !_pending.empty(); }

private:
    DevConsole& _console;
    std::vector<InitializeAction> _pending;
};

/// Created by the container and initialised once by the console module's run step. The view
/// object is kept across scene loads; every call that goes through it does nothing once it is
/// gone. Main thread only.
class DevConsole : public IDevConsole {
public:
    DevConsole() = default;
    ~DevConsole() override;
    DevConsole(const DevConsole&) = delete;
    DevConsole& operator=(const DevConsole&) = delete;

    bool IsOpen() const override;
    void Open() override;
    void Close() override;

    /// Builds the view from InternalResources, calls OnInitialize, broadcasts the initialise,
    /// binds the triggers (the defaults when the list is empty) and runs the initialise passes.
    /// Any error propagates and leaves the console uninitialised.
    void Init(const DevConsoleConfig& config);
    bool IsInitialized() const { return _inited; }

    /// False, and setting ignored, once the view is gone.
    bool IsOverlayVisible() const;
    void SetOverlayVisible(bool value);
    /// Null once the view is gone.
    ConsoleDashboard* Dashboard() const;
    ConsoleOverlay* Overlay() const;
    ConsoleView* View() const { return _view.Get(); }
    /// Animated exactly when the console is open.
    void MoveToPage(int index);
    void MoveToPage(const IConsolePage& page);
    /// The triggers bound at initialisation.
    const std::vector<std::shared_ptr<IDevConsoleTrigger>>& Triggers() const { return _triggers; }

protected:
    virtual void OnInitialize(IDevConsoleDesigner& console);
    virtual void OnConsoleOpening() {}
    virtual void OnConsoleClosed() {}

private:
    void RequireInited() const;

    Platform::ObjectRef<ConsoleView> _view;
    std::unique_ptr<DevConsoleDesigner> _designer;
    std::vector<std::shared_ptr<IDevConsoleTrigger>> _triggers;
    std::vector<Platform::Subscription> _subscriptions;
    bool _inited = false;
};

}  // namespace Vornis::DevConsole
