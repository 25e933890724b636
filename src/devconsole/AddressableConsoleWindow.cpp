/*
 * Builds a console window that drives the asset service's debug switches and shows the download
 * cache's figures. The constructor creates the controls and keeps pointers to them, which the
 * opening and the cache update then use without checks. Each opening copies the service's state
 * into the switches and ends by refreshing the cache rows.
 */
#include "devconsole/AddressableConsoleWindow.h"

#include <cfenv>
#include <cmath>
#include <cstdlib>

#include "assets/AddressableService.h"
#include "devconsole/ConsoleButton.h"
#include "devconsole/ConsoleLabelProperty.h"
#include "platform/assets/AssetSystem.h"
#include "platform/culture/CompositeFormatter.h"

namespace Wendax::Assets {

using Vornis::DevConsole::ColumnsFillMode;
using Vornis::DevConsole::ConsoleLabelProperty;
using Vornis::DevConsole::ConsoleLayout;
using Vornis::DevConsole::ConsoleToggleProperty;

AddressableConsoleWindow::AddressableConsoleWindow() {
    SetCaption("Addressables");
    // The switches guard against repeats themselves; the opening's SetValue passes through them.
    _allowInternetAccess = &AddToggleProperty("Allow Internet Access", [](ConsoleToggleProperty& toggle) {
        // Looks the service up at the moment of the change instead of capturing it, so the
        // callback follows whichever instance exists then and does nothing without one.
        if (auto* debug = AddressableService::Debug()) debug->SetAllowInternetAccess(toggle.Value());
    });
    _forceFailDownloading = &AddToggleProperty("Force Fail Downloading", [](ConsoleToggleProperty& toggle) {
        if (auto* debug = AddressableService::Debug()) debug->SetForceFailDownloading(toggle.Value());
    });
    _cancelDownloading = &AddButton("Cancel All Downloading Tasks", [] {
        if (auto* debug = AddressableService::Debug()) debug->CancelDownloading();
    });
    AddSpace();
    AddText("Cache");
    auto& columns = AddColumnsLayout(2, ColumnsFillMode::ByColumns);
    _cacheValid = &AddCacheRow(columns, "Cache Valid");
    _cacheTotalSpace = &AddCacheRow(columns, "Total Space");
    _cacheFreeSpace = &AddCacheRow(columns, "Free Space");
    _cacheOccupiedSpace = &AddCacheRow(columns, "Occupied Space");
    // The callback holds this window's pointer, so the button must not be pressed once the window
    // is gone.
    AddButton("Update", [this] { UpdateCacheInfo(); });
}

ConsoleLabelProperty& AddressableConsoleWindow::AddCacheRow(ConsoleLayout& columns, const char* title) {
    // "N/A" stays in the row until the first UpdateCacheInfo.
    auto& row = columns.AddLabelProperty(title, "N/A")
                    .SetColor(0.7411765f, 0.7411765f, 1.0f, 1.0f)
                    .SetTextAlignment(Vornis::DevConsole::TextAnchor::MiddleRight);
    row.SetFixedWidth(200);
    return row;
}

void AddressableConsoleWindow::OnConsoleOpening() {
    SetInteractable(AddressableService::Instance() != nullptr);
    auto* debug = AddressableService::Debug();
    // Without a debug object the switches show fixed values, on and off, and their callbacks find
    // nothing to change.
    _allowInternetAccess->SetValue(debug ? debug->AllowInternetAccess() : true);
    _forceFailDownloading->SetValue(debug ? debug->ForceFailDownloading() : false);
    _allowInternetAccess->SetInteractable(debug != nullptr);
    _forceFailDownloading->SetInteractable(debug != nullptr);
    _cancelDownloading->SetInteractable(debug != nullptr);
    UpdateCacheInfo();
}

void AddressableConsoleWindow::UpdateCacheInfo() {
    const auto cache = Platform::Assets::AssetSystem::GetCacheInfo();
    _cacheValid->SetValueText(cache.Valid ? "True" : "False");
    _cacheTotalSpace->SetValueText(FormatBytes(cache.MaximumAvailableStorageSpace));
    _cacheFreeSpace->SetValueText(FormatBytes(cache.SpaceFree));
    _cacheOccupiedSpace->SetValueText(FormatBytes(cache.SpaceOccupied));
}

std::string AddressableConsoleWindow::FormatBytes(std::int64_t bytes) {
    static const char* const units[] = {"B", "KB", "MB", "GB", "TB", "PB", "EB"};
    if (bytes == 0) return "0 B";
    // Whole steps of 1024 rather than a logarithm, which lands just below exact powers.
    const std::uint64_t magnitude = bytes < 0 ? 0 - static_cast<std::uint64_t>(bytes) : static_cast<std::uint64_t>(bytes);
    int unit = 0;
    double scale = 1.0;
    // The truncated quotient only picks the unit; `scale` keeps the fraction for the division
    // below. 1536 leaves 1 after one step, so KB and 1536 / 1024 = 1.5. The largest magnitude,
    // 2^63, stops at 8 EB, within the table.
    for (std::uint64_t rest = magnitude; rest >= 1024 && unit < 6; rest /= 1024, ++unit) scale *= 1024.0;
    // nearbyint obeys the current rounding mode, so it is set to nearest and then restored for the
    // caller. 1280 bytes give 1.25, scaled to 12.5, rounded to 12: 1.2 KB.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    double number = std::nearbyint(static_cast<double>(magnitude) / scale * 10.0) / 10.0;
    std::fesetround(previous);
    if (bytes < 0) number = -number;
    return Platform::Format("{0} {1}", number, std::string(units[unit]));
}

}  // namespace Wendax::Assets
