/*
 * Builds a console window that steers the asset service's debug interface and shows the download
 * cache's figures. The constructor creates the widgets once and keeps pointers to those whose
 * state changes later. Each opening then copies the service's current state into them and
 * refreshes the figures, which the "Update" button also does on demand. Sizes pass through
 * FormatBytes on their way to the rows.
 */
#include "devconsole/pages/AddressableConsoleWindow.h"

#include <cfenv>
#include <cmath>
#include <cstdlib>

#include "assets/AddressableService.h"
#include "devconsole/ui/ConsoleButton.h"
#include "devconsole/ui/ConsoleLayouts.h"
#include "devconsole/ui/ConsolePropertyLayout.h"
#include "devconsole/ui/ConsoleSpaces.h"
#include "devconsole/ui/ConsoleText.h"
#include "devconsole/ui/ConsoleToggle.h"
#include "platform/assets/AssetSystem.h"
#include "platform/culture/CompositeFormatter.h"

namespace Wendax::Assets {

namespace UI = Vornis::DevConsole::UI;

AddressableConsoleWindow::AddressableConsoleWindow() {
    SetCaption("Addressables");
    // The switches guard against repeats themselves; the opening's SetValue raises no change.
    _allowInternetAccess = &UI::AddToggleProperty(*this, "Allow Internet Access");
    // The debug interface is looked up on each change rather than captured, so the handler holds
    // no pointer to it and does nothing while there is none.
    UI::AddValueChangedHandler(*_allowInternetAccess, [](UI::ConsoleToggle& toggle) {
        if (auto* debug = AddressableService::Debug()) debug->SetAllowInternetAccess(toggle.Value());
    });
    _forceFailDownloading = &UI::AddToggleProperty(*this, "Force Fail Downloading");
    UI::AddValueChangedHandler(*_forceFailDownloading, [](UI::ConsoleToggle& toggle) {
        if (auto* debug = AddressableService::Debug()) debug->SetForceFailDownloading(toggle.Value());
    });
    _cancelDownloading = &UI::AddButton(*this, "Cancel All Downloading Tasks").AddClickHandler([](UI::ConsoleButton&) {
        if (auto* debug = AddressableService::Debug()) debug->CancelDownloading();
    });
    UI::AddSpace(*this);
    UI::AddText(*this, "Cache");
    auto& columns = UI::AddColumnsLayout(*this).SetColumnsCount(2).SetFillMode(UI::ColumnsLayoutFillMode::ByColumns);
    _cacheValid = &AddCacheRow(columns, "Cache Valid");
    _cacheTotalSpace = &AddCacheRow(columns, "Total Space");
    _cacheFreeSpace = &AddCacheRow(columns, "Free Space");
    _cacheOccupiedSpace = &AddCacheRow(columns, "Occupied Space");
    UI::AddButton(*this, "Update").AddClickHandler([this](UI::ConsoleButton&) { UpdateCacheInfo(); });
}

UI::ConsoleText& AddressableConsoleWindow::AddCacheRow(Vornis::DevConsole::IConsoleContainerWidget& columns, const char* title) {
    // "N/A" stands in the row until the first UpdateCacheInfo replaces it.
    auto& value = UI::AddLabelProperty(columns, title, "N/A")
                      .SetColor(Platform::Color(0.7411765f, 0.7411765f, 1.0f, 1.0f))
                      .SetTextAlignment(UI::Alignment::MiddleRight);
    UI::SetFixedWidth(value, 200);
    return value;
}

void AddressableConsoleWindow::OnConsoleOpening() {
    SetInteractable(AddressableService::Instance() != nullptr);
    auto* debug = AddressableService::Debug();
    // With no debug interface the switches show fixed values, access allowed and no forced
    // failure, and are disabled below so that they can't suggest a setting that would take effect.
    _allowInternetAccess->SetValue(debug ? debug->AllowInternetAccess() : true);
    _forceFailDownloading->SetValue(debug ? debug->ForceFailDownloading() : false);
    _allowInternetAccess->SetInteractable(debug != nullptr);
    _forceFailDownloading->SetInteractable(debug != nullptr);
    _cancelDownloading->SetInteractable(debug != nullptr);
    UpdateCacheInfo();
}

void AddressableConsoleWindow::UpdateCacheInfo() {
    const auto cache = Platform::Assets::AssetSystem::GetCacheInfo();
    _cacheValid->SetText(cache.Valid ? "True" : "False");
    _cacheTotalSpace->SetText(FormatBytes(cache.MaximumAvailableStorageSpace));
    _cacheFreeSpace->SetText(FormatBytes(cache.SpaceFree));
    _cacheOccupiedSpace->SetText(FormatBytes(cache.SpaceOccupied));
}

std::string AddressableConsoleWindow::FormatBytes(std::int64_t bytes) {
    static const char* const units[] = {"B", "KB", "MB", "GB", "TB", "PB", "EB"};
    // The unsigned negation keeps the lowest 64-bit value from overflowing: its magnitude is 2^63,
    // shown as "-8 EB".
    if (bytes == 0) return "0 B";
    // Whole steps of 1024 rather than a logarithm, which lands just below exact powers.
    const std::uint64_t magnitude = bytes < 0 ? 0 - static_cast<std::uint64_t>(bytes) : static_cast<std::uint64_t>(bytes);
    int unit = 0;
    double scale = 1.0;
    // For 1536 one step runs: scale becomes 1024, unit 1 and rest 1, which ends the loop. The unit
    // is settled before rounding, so 1048575 bytes stay in KB and read "1024 KB".
    for (std::uint64_t rest = magnitude; rest >= 1024 && unit < 6; rest /= 1024, ++unit) scale *= 1024.0;
    const int previous = std::fegetround();
    // nearbyint follows the thread's rounding mode, so ties to even is set for this one call and
    // the caller's mode restored after it. 1280 bytes are 1.25 KB, scaled to 12.5, rounded to 12
    // and shown as "1.2 KB".
    std::fesetround(FE_TONEAREST);
    double number = std::nearbyint(static_cast<double>(magnitude) / scale * 10.0) / 10.0;
    std::fesetround(previous);
    if (bytes < 0) number = -number;
    return Platform::Format("{0} {1}", number, std::string(units[unit]));
}

}  // namespace Wendax::Assets
