#pragma once
// Console window "Graphics": the engine's quality settings, the screen resolution and the
// target frame rate, each a titled dropdown that writes its setting at once.
#include <vector>

#include "devconsole/ui/ConsoleWindow.h"
#include "platform/core/Event.h"
#include "platform/device/Resolution.h"

namespace Vornis::DevConsole::UI {
class IntDropdown;
}  // namespace Vornis::DevConsole::UI

namespace Wendax::DevConsole {

/// Reads the settings once, when built: later changes made elsewhere do not show.
class GraphicsConsoleWindow final : public Vornis::DevConsole::UI::CustomConsoleWindow {
public:
    GraphicsConsoleWindow();

    Vornis::DevConsole::UI::IntDropdown& AntiAliasing() const { return *_antiAliasing; }
    Vornis::DevConsole::UI::IntDropdown& Shadows() const { return *_shadows; }
    Vornis::DevConsole::UI::IntDropdown& ShadowResolution() const { return *_shadowResolution; }
    Vornis::DevConsole::UI::IntDropdown& VSync() const { return *_vSync; }
    Vornis::DevConsole::UI::IntDropdown& Resolutions() const { return *_resolutions; }
    Vornis::DevConsole::UI::IntDropdown& TargetFrameRate() const { return *_targetFrameRate; }

private:
    void FillResolutionsAndRates();
    /// Logs the switch and sets the screen to the listed mode, keeping the full-screen mode.
    void SwitchResolution(int index);

    Vornis::DevConsole::UI::IntDropdown* _antiAliasing = nullptr;
    Vornis::DevConsole::UI::IntDropdown* _shadows = nullptr;
    Vornis::DevConsole::UI::IntDropdown* _shadowResolution = nullptr;
    Vornis::DevConsole::UI::IntDropdown* _vSync = nullptr;
    Vornis::DevConsole::UI::IntDropdown* _resolutions = nullptr;
    Vornis::DevConsole::UI::IntDropdown* _targetFrameRate = nullptr;
    std::vector<Platform::Resolution> _listed;
    std::vector<Platform::Subscription> _changes;
};

}  // namespace Wendax::DevConsole
