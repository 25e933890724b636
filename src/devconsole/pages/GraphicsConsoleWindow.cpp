/*
 * Builds six titled dropdowns in the constructor and ties each to one engine or screen setting
 * through a change subscription kept in `_changes`. Four of them offer fixed choices and show the
 * current quality setting before their handler is attached. The resolution and frame rate lists
 * depend on the display, so they are filled last from the screen's modes. The resolution dropdown
 * holds positions in `_listed`, which `SwitchResolution` turns back into a mode.
 */
#include "devconsole/pages/GraphicsConsoleWindow.h"

#include <set>
#include <string>

#include "devconsole/ui/Dropdowns.h"
#include "framework/TargetFrameRateUtils.h"
#include "platform/core/Console.h"
#include "platform/device/Screen.h"
#include "platform/render/QualitySettings.h"

namespace Wendax::DevConsole {

namespace ConsoleUI = Vornis::DevConsole::UI;

namespace {

// A mode 1080 wide and 2400 high at 60 reads "2400x1080 60Hz". The list and the log line share
// this text.
std::string ModeText(const Platform::Resolution& resolution, int rate) {
    // Height first, as the display lists portrait modes.
    return std::to_string(resolution.height) + "x" + std::to_string(resolution.width) + " " + std::to_string(rate) + "Hz";
}

}  // namespace

GraphicsConsoleWindow::GraphicsConsoleWindow() {
    SetCaption("Graphics");

    _antiAliasing = &ConsoleUI::AddIntDropdownProperty(this, "Anti Aliasing");
    _antiAliasing->AddItems({{0, "Disabled"}, {2, "SMAA 2x"}, {4, "SMAA 4x"}, {8, "SMAA 8x"}});
    // Set before the subscription below, so showing the current setting does not write it back.
    _antiAliasing->Value(Platform::QualitySettings::AntiAliasing());
    _changes.push_back(_antiAliasing->ValueChanged().Subscribe(
        [](ConsoleUI::IntDropdown& dropdown) { Platform::QualitySettings::SetAntiAliasing(dropdown.Value()); }));

    _shadows = &ConsoleUI::AddIntDropdownProperty(this, "Shadows");
    _shadows->AddItems({{0, "Disabled"}, {1, "Hard Shadows Only"}, {2, "Hard and Soft Shadows"}});
    // The enum travels through the dropdown as an int, so the item keys above must stay equal to
    // the numeric values of `Platform::ShadowQuality`.
    _shadows->Value(static_cast<int>(Platform::QualitySettings::Shadows()));
    _changes.push_back(_shadows->ValueChanged().Subscribe([](ConsoleUI::IntDropdown& dropdown) {
        Platform::QualitySettings::SetShadows(static_cast<Platform::ShadowQuality>(dropdown.Value()));
    }));

    _shadowResolution = &ConsoleUI::AddIntDropdownProperty(this, "Shadows Resolution");
    _shadowResolution->AddItems({{0, "Low"}, {1, "Medium"}, {2, "High"}, {3, "VeryHigh"}});
    _shadowResolution->Value(static_cast<int>(Platform::QualitySettings::GetShadowResolution()));
    _changes.push_back(_shadowResolution->ValueChanged().Subscribe([](ConsoleUI::IntDropdown& dropdown) {
        Platform::QualitySettings::SetShadowResolution(static_cast<Platform::ShadowResolution>(dropdown.Value()));
    }));

    _vSync = &ConsoleUI::AddIntDropdownProperty(this, "V Sync");
    _vSync->AddItems({{0, "Disabled"}, {1, "Every VBlank"}, {2, "Every 2nd VBlank"}});
    _vSync->Value(Platform::QualitySettings::VSyncCount());
    _changes.push_back(
        _vSync->ValueChanged().Subscribe([](ConsoleUI::IntDropdown& dropdown) { Platform::QualitySettings::SetVSyncCount(dropdown.Value()); }));

    _resolutions = &ConsoleUI::AddIntDropdownProperty(this, "Resolutions");
    _changes.push_back(_resolutions->ValueChanged().Subscribe([this](ConsoleUI::IntDropdown& dropdown) { SwitchResolution(dropdown.Value()); }));

    _targetFrameRate = &ConsoleUI::AddIntDropdownProperty(this, "Target Frame Rate");
    _changes.push_back(_targetFrameRate->ValueChanged().Subscribe(
        [](ConsoleUI::IntDropdown& dropdown) { TargetFrameRateUtils::SetTargetFrameRate(dropdown.Value()); }));

    // Needs both dropdowns above to exist, as it adds items to each.
    FillResolutionsAndRates();
}

void GraphicsConsoleWindow::FillResolutionsAndRates() {
    const auto current = Platform::Screen::CurrentResolution();
    const int currentRate = TargetFrameRateUtils::GetRefreshRate(current);
    // The key -1 goes to `SetTargetFrameRate` like any other value when this item is picked.
    _targetFrameRate->AddItem(-1, "Unlimited");
    _targetFrameRate->SelectedItemIndex(0);

    _listed = Platform::Screen::Resolutions();
    // A set, so modes that differ only in size give one entry per rate, in rising order: modes at
    // 120, 60 and 120 list 60Hz, then 120Hz.
    std::set<int> rates;
    int selected = -1;
    for (std::size_t i = 0; i < _listed.size(); ++i) {
        const auto& resolution = _listed[i];
        const int rate = TargetFrameRateUtils::GetRefreshRate(resolution);
        _resolutions->AddItem(static_cast<int>(i), ModeText(resolution, rate));
        rates.insert(rate);
        // Size and rate must both match the current mode. If several modes do, the last one wins;
        // if none does, `selected` stays -1 and no item is chosen below.
        if (resolution.width == current.width && resolution.height == current.height && rate == currentRate) selected = static_cast<int>(i);
    }
    if (selected >= 0) _resolutions->SelectedItemIndex(selected);

    for (int rate : rates) {
        _targetFrameRate->AddItem(rate, std::to_string(rate) + "Hz");
        if (rate == currentRate) _targetFrameRate->Value(rate);
    }
}

void GraphicsConsoleWindow::SwitchResolution(int index) {
    // The negative test comes first because the cast would turn -1 into a huge index.
    if (index < 0 || static_cast<std::size_t>(index) >= _listed.size()) return;
    const auto& resolution = _listed[static_cast<std::size_t>(index)];
    Platform::Console::Log("Switch to resolution " + ModeText(resolution, TargetFrameRateUtils::GetRefreshRate(resolution)));
    Platform::Screen::SetResolution(resolution.width, resolution.height, Platform::Screen::GetFullScreenMode(), resolution.refreshRateRatio);
}

}  // namespace Wendax::DevConsole
