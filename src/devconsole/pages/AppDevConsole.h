#pragma once
// The game's developer console.
#include "devconsole/host/DevConsole.h"

namespace Wendax {

/// Adds, in this order, the frame-rate meter, the log page (errors shown), a scrollable "General"
/// page shown first with the gameplay and events windows, a scrollable "Misc" page with the clock and asset
/// service windows, the backend client window and the graphics window, and an untitled page with the system
/// information, whose "Project" section also names the SDK's version and the build's commit.
class AppDevConsole : public Vornis::DevConsole::DevConsole {
public:
    static constexpr const char* GeneralPageTitle = "General";
    static constexpr const char* MiscPageTitle = "Misc";

protected:
    void OnInitialize(Vornis::DevConsole::IDevConsoleDesigner& console) override;
};

}  // namespace Wendax
