#include "devconsole/pages/AppDevConsole.h"

#include <string>

#include "devconsole/host/ConsolePage.h"
#include "devconsole/host/EngineLogConsolePage.h"
#include "devconsole/host/FpsMeterOverlay.h"
#include "devconsole/host/SystemInfoWindow.h"
#include "devconsole/pages/AddressableConsoleWindow.h"
#include "devconsole/pages/BackendClientConsoleWindow.h"
#include "devconsole/pages/GraphicsConsoleWindow.h"
#include "devconsole/pages/DateTimeConsoleWindow.h"
#include "devconsole/pages/GameEventConsoleWindow.h"
#include "devconsole/pages/GameplayConsoleWindow.h"
#include "framework/records/BuildInfo.h"
#include "platform/device/ApplicationInfo.h"
#include "sdk/Zentrik.h"

namespace Wendax {

void AppDevConsole::OnInitialize(Vornis::DevConsole::IDevConsoleDesigner& console) {
    DevConsole::OnInitialize(console);
    Vornis::DevConsole::FpsMeterOverlayExtensions::AddFpsMeterOverlay(console);
    Vornis::DevConsole::EngineLogConsolePageExtensions::AddEngineLogPage(console).SetShowErrors(true);

    auto& general = Vornis::DevConsole::ConsolePageExtensions::AddPage(console, GeneralPageTitle, true);
    MoveToPage(general);
    Vornis::DevConsole::AddOwnedWidget(general, std::make_shared<GameplayConsoleWindow>([this] { Close(); }));
    Vornis::DevConsole::AddOwnedWidget(general, std::make_shared<GameEventConsoleWindow>());

    auto& misc = Vornis::DevConsole::ConsolePageExtensions::AddPage(console, MiscPageTitle, true);
    Vornis::DevConsole::AddOwnedWidget(misc, std::make_shared<Timing::DateTimeConsoleWindow>());
    Vornis::DevConsole::AddOwnedWidget(misc, std::make_shared<Assets::AddressableConsoleWindow>());
    Vornis::DevConsole::AddOwnedWidget(misc, std::make_shared<BackendClientConsoleWindow>());
    Vornis::DevConsole::AddOwnedWidget(misc, std::make_shared<Wendax::DevConsole::GraphicsConsoleWindow>());

    auto& info = Vornis::DevConsole::ConsolePageExtensions::AddPage(console, "", true);
    auto& project = Vornis::DevConsole::UI::AddSystemInfoWindow(info).GetOrAddSection("Project");
    project.AddOrReplaceRecord("Zentrik version", std::to_string(ZentrikSdk::Zentrik::GetVersion()));
    project.AddOrReplaceRecord("Version", Platform::ApplicationInfo::Version());
    project.AddOrReplaceRecord("Commit id", BuildInfo::CommitId());
}

}  // namespace Wendax
