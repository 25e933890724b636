#pragma once
// The log page: the engine's log drained from the log records cache into at most 256 rows,
// filtered by errors, warnings and info, with counts, a details view and autoscroll; and its
// counters on the console's overlay.
#include <memory>
#include <vector>

#include "devconsole/host/ConsolePage.h"
#include "devconsole/host/EngineLogViews.h"
#include "devconsole/host/LogRecordsCache.h"
#include "devconsole/ui/ScrollComponents.h"
#include "devconsole/ui/ToolbarToggleButton.h"
#include "platform/ui/Sprite.h"

namespace Vornis::DevConsole::EngineLog {

/// Made from "Pages/EngineLogPage". Main thread only.
class EngineLogConsolePage final : public UI::ConsolePage {
public:
    enum class AutoscrollMode { Enabled = 0, DisabledByButton = 1, DisabledByScroll = 2 };

    static constexpr int Capacity = 256;
    static constexpr const char* OverlayVisibleKey = "EngineLogOverlay.Visible";
    static constexpr int ErrorRecordMask = 19;
    static constexpr int WarningRecordMask = 4;
    static constexpr int InfoRecordMask = 8;

    Platform::ObjectRef<LogRecordView> _recordViewTemplate;
    Platform::ObjectRef<EngineLogOverlay> _overlayTemplate;
    std::shared_ptr<const Platform::Sprite> _toolbarIcon;
    Platform::ObjectRef<UI::NestedScrollRect> _scrollRect;
    Platform::ObjectRef<UI::DimensionsChangeHandler> _contentDimensionsChangeHandler;
    Platform::ObjectRef<LogRecordDetailsView> _detailsView;
    Platform::ObjectRef<UI::ToolbarToggleButton> _errorsToggle;
    Platform::ObjectRef<UI::ToolbarToggleButton> _warningsToggle;
    Platform::ObjectRef<UI::ToolbarToggleButton> _infoToggle;
    Platform::ObjectRef<UI::ToolbarToggleButton> _clearToggle;
    Platform::ObjectRef<UI::ToolbarToggleButton> _autoscrollToggle;

    EngineLogConsolePage() = default;
    /// A copy is a new, empty page with the template's references.
    EngineLogConsolePage(const EngineLogConsolePage& other);
    ~EngineLogConsolePage() override;

    /// The rows refresh only once the page is initialised.
    bool ShowErrors() const { return (_recordsFilter & ErrorRecordMask) != 0; }
    EngineLogConsolePage& SetShowErrors(bool value) {
        ChangeRecordsFilter(ErrorRecordMask, value, _errorsToggle.Get(), _initialized);
        return *this;
    }
    bool ShowWarnings() const { return (_recordsFilter & WarningRecordMask) == WarningRecordMask; }
    EngineLogConsolePage& SetShowWarnings(bool value) {
        ChangeRecordsFilter(WarningRecordMask, value, _warningsToggle.Get(), _initialized);
        return *this;
    }
    bool ShowInfo() const { return (_recordsFilter & InfoRecordMask) == InfoRecordMask; }
    EngineLogConsolePage& SetShowInfo(bool value) {
        ChangeRecordsFilter(InfoRecordMask, value, _infoToggle.Get(), _initialized);
        return *this;
    }
    int RecordsFilter() const { return _recordsFilter; }

    bool OverlayVisible() const { return _overlayVisible; }
    void SetOverlayVisible(bool value) { SetOverlayVisible(value, false); }
    /// Once initialised also shows or hides the overlay and sets the dashboard toggle.
    void SetOverlayVisible(bool visible, bool keep);
    EngineLogConsolePage& SetOverlayVisibleByDefault(bool value) {
        _overlayVisible = value;
        return *this;
    }

    AutoscrollMode Autoscroll() const { return _autoscroll; }
    /// Also sets the autoscroll toggle to whether the mode is Enabled.
    void SetAutoscroll(AutoscrollMode mode);

    /// Empties the page, its counts and the cache's queue.
    void Clear();
    /// The initialise action: overlay, dashboard toggle, stored visibility, a cache reference,
    /// and the drain (up to Capacity records a frame) on the console's view.
    void Init(IDevConsoleDesigner& designer);
    /// Takes up to Capacity records from the cache into rows; how many it took.
    int Drain();
    void AddRecord(LogRecord record);

    int ErrorsCount() const { return _errorsCount; }
    int WarningsCount() const { return _warningsCount; }
    int InfoCount() const { return _infoCount; }
    bool Initialized() const { return _initialized; }
    EngineLogOverlay* Overlay() const { return _overlay.Get(); }
    UI::ToolbarToggleButton* DashboardToggle() const { return _toolbarToggle.Get(); }
    Platform::RectTransform& RowsContent() const;
    std::vector<LogRecordView*> Rows() const;
    const char* MissingReference() const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<EngineLogConsolePage>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;
    void OnDestroy() override;

private:
    /// The counts a record went into.
    static constexpr int ErrorsCounted = 1, WarningsCounted = 2, InfoCounted = 4;
    /// Puts the record in a row (a new one, else the oldest) and counts it; the count it went into.
    int AddRow(LogRecord record);
    /// Shows the counts that changed on the toolbar's toggles and the overlay's counters.
    void ShowCounts(int counted);
    void ChangeRecordsFilter(int mask, bool enable, UI::ToolbarToggleButton* toggle, bool refresh);
    bool Shows(const LogRecord& record) const { return (_recordsFilter & (1 << static_cast<int>(record.LogType))) != 0; }
    void ScrollToEnd();
    void OnScrollValueChanged();

    Platform::ObjectRef<EngineLogOverlay> _overlay;
    Platform::ObjectRef<UI::ToolbarToggleButton> _toolbarToggle;
    bool _initialized = false;
    bool _overlayVisible = true;
    int _recordsFilter = ErrorRecordMask;
    int _errorsCount = 0, _warningsCount = 0, _infoCount = 0;
    AutoscrollMode _autoscroll = AutoscrollMode::Enabled;
    std::shared_ptr<LogRecordsCache> _cache;
    std::vector<Platform::Subscription> _subscriptions;
    std::vector<Platform::Subscription> _rowClicks;
};

}  // namespace Vornis::DevConsole::EngineLog

namespace Vornis::DevConsole::EngineLogConsolePageExtensions {

/// Makes the page from its resource, adds it through the designer and queues its initialisation.
EngineLog::EngineLogConsolePage& AddEngineLogPage(IDevConsoleDesigner& designer);

}  // namespace Vornis::DevConsole::EngineLogConsolePageExtensions

PLATFORM_TYPE_NAME(Vornis::DevConsole::EngineLog::EngineLogConsolePage, "Vornis.DevConsole.EngineLog.EngineLogConsolePage")
