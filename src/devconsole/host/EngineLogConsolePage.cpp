/*
 * Moves log records from the shared cache into rows of a scroll view and keeps the counters, the
 * filter and the overlay in step with them. Init adds the overlay and toolbar widgets, takes a
 * reference on the current cache and starts a routine that calls Drain; Drain turns records into
 * rows through AddRow and then updates the changed counters through ShowCounts. Rows are held as
 * children of the scroll content, in order of arrival, and are reused once Capacity is reached.
 * Filtering hides rows without removing them, so a filter change needs no second copy of the
 * records.
 */
#include "devconsole/host/EngineLogConsolePage.h"

#include "devconsole/host/ConsoleStateData.h"
#include "devconsole/host/ConsoleUtils.h"
#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

namespace Vornis::DevConsole::EngineLog {

namespace {
// Resolves a reference that may have gone since the template was checked. A lost scroll view, for
// example, gives "The log page's _scrollRect is gone." instead of a null dereference.
template <class T>
T& Required(const Platform::ObjectRef<T>& reference, const char* field) {
    T* object = reference.Get();
    if (!object) throw Platform::InvalidOperationException(std::string("The log page's ") + field + " is gone.");
    return *object;
}
}  // namespace

// Copies just the template's references. The cache pointer, counts and subscriptions are left out,
// so a copy never gives back a cache reference it did not take.
EngineLogConsolePage::EngineLogConsolePage(const EngineLogConsolePage& other)
    : ConsolePage(other),
      _recordViewTemplate(other._recordViewTemplate),
      _overlayTemplate(other._overlayTemplate),
      _toolbarIcon(other._toolbarIcon),
      _scrollRect(other._scrollRect),
      _contentDimensionsChangeHandler(other._contentDimensionsChangeHandler),
      _detailsView(other._detailsView),
      _errorsToggle(other._errorsToggle),
      _warningsToggle(other._warningsToggle),
      _infoToggle(other._infoToggle),
      _clearToggle(other._clearToggle),
      _autoscrollToggle(other._autoscrollToggle) {}

EngineLogConsolePage::~EngineLogConsolePage() {
    // Covers a page destroyed without OnDestroy; after OnDestroy the pointer is null and nothing
    // is given back twice.
    if (_cache) _cache->DecReference();
}

// Returns the first gap found, or null when complete. Each reference is checked before its own
// MissingReference is asked, so the order within a pair matters. The toolbar icon is not among the
// checks.
const char* EngineLogConsolePage::MissingReference() const {
    if (const char* missing = ConsolePage::MissingReference()) return missing;
    if (!_recordViewTemplate.Get()) return "EngineLogConsolePage._recordViewTemplate";
    if (const char* missing = _recordViewTemplate.Get()->MissingReference()) return missing;
    if (!_overlayTemplate.Get()) return "EngineLogConsolePage._overlayTemplate";
    if (const char* missing = _overlayTemplate.Get()->MissingReference()) return missing;
    if (!_scrollRect.Get()) return "EngineLogConsolePage._scrollRect";
    if (!_scrollRect.Get()->Content()) return "EngineLogConsolePage._scrollRect (its content)";
    if (!_contentDimensionsChangeHandler.Get()) return "EngineLogConsolePage._contentDimensionsChangeHandler";
    if (!_detailsView.Get()) return "EngineLogConsolePage._detailsView";
    if (const char* missing = _detailsView.Get()->MissingReference()) return missing;
    if (!_errorsToggle.Get()) return "EngineLogConsolePage._errorsToggle";
    if (!_warningsToggle.Get()) return "EngineLogConsolePage._warningsToggle";
    if (!_infoToggle.Get()) return "EngineLogConsolePage._infoToggle";
    if (!_clearToggle.Get()) return "EngineLogConsolePage._clearToggle";
    if (!_autoscrollToggle.Get()) return "EngineLogConsolePage._autoscrollToggle";
    return nullptr;
}

void EngineLogConsolePage::RemapReferences(const Platform::ObjectRemap& remap) {
    ConsolePage::RemapReferences(remap);
    remap.Remap(_recordViewTemplate);
    remap.Remap(_overlayTemplate);
    remap.Remap(_scrollRect);
    remap.Remap(_contentDimensionsChangeHandler);
    remap.Remap(_detailsView);
    remap.Remap(_errorsToggle);
    remap.Remap(_warningsToggle);
    remap.Remap(_infoToggle);
    remap.Remap(_clearToggle);
    remap.Remap(_autoscrollToggle);
}

Platform::RectTransform& EngineLogConsolePage::RowsContent() const {
    auto* content = Required(_scrollRect, "_scrollRect").Content();
    if (!content) throw Platform::InvalidOperationException("The log page's scroll view has no content.");
    return *content;
}

std::vector<LogRecordView*> EngineLogConsolePage::Rows() const {
    // Collected afresh from the hierarchy at each call, so there is no separate list to update
    // when AddRow moves a row. Children without a LogRecordView are skipped.
    std::vector<LogRecordView*> rows;
    for (auto* child : RowsContent().GetGameObject().Children())
        if (auto* row = child->GetComponent<LogRecordView>()) rows.push_back(row);
    return rows;
}

void EngineLogConsolePage::Awake() {
    if (MissingReference()) return;  // a broken template is refused before it is copied
    // The toggles get their starting values before the handlers below are subscribed, so setting
    // them here cannot trigger a filter change or a scroll.
    _errorsToggle.Get()->SetValue(ShowErrors());
    _warningsToggle.Get()->SetValue(ShowWarnings());
    _infoToggle.Get()->SetValue(ShowInfo());
    _autoscrollToggle.Get()->SetValue(_autoscroll == AutoscrollMode::Enabled);
    _detailsView.Get()->Hide();
    for (auto* toggle : {_errorsToggle.Get(), _warningsToggle.Get(), _infoToggle.Get()}) toggle->SetBottomText("0");

    auto& scroll = *_scrollRect.Get();
    _subscriptions.push_back(scroll.OnValueChanged().Subscribe([this](Platform::Vector2) { OnScrollValueChanged(); }));
    _subscriptions.push_back(scroll.InitializePotentialDrag().Subscribe([this](Platform::PointerEventData&) {
        // Records that a drag stopped the autoscroll, the one state from which
        // OnScrollValueChanged turns it on again. The toggle is left as it was.
        _autoscroll = AutoscrollMode::DisabledByScroll;
    }));
    // AddRow does not scroll by itself; following new rows depends on this event.
    _subscriptions.push_back(_contentDimensionsChangeHandler.Get()->Changed().Subscribe([this] {
        if (_autoscroll == AutoscrollMode::Enabled) ScrollToEnd();
    }));
    _subscriptions.push_back(_errorsToggle.Get()->ValueChanged().Subscribe([this](UI::ToolbarToggleButton& t) {
        ChangeRecordsFilter(ErrorRecordMask, t.Value(), &t, true);
    }));
    _subscriptions.push_back(_warningsToggle.Get()->ValueChanged().Subscribe([this](UI::ToolbarToggleButton& t) {
        ChangeRecordsFilter(WarningRecordMask, t.Value(), &t, true);
    }));
    _subscriptions.push_back(_infoToggle.Get()->ValueChanged().Subscribe([this](UI::ToolbarToggleButton& t) {
        ChangeRecordsFilter(InfoRecordMask, t.Value(), &t, true);
    }));
    _subscriptions.push_back(_clearToggle.Get()->ValueChanged().Subscribe([this](UI::ToolbarToggleButton& t) {
        // A push button: back off at once.
        t.SetValue(false);
        Clear();
    }));
    _subscriptions.push_back(_autoscrollToggle.Get()->ValueChanged().Subscribe([this](UI::ToolbarToggleButton& t) {
        _autoscroll = t.Value() ? AutoscrollMode::Enabled : AutoscrollMode::DisabledByButton;
        if (_autoscroll == AutoscrollMode::Enabled) ScrollToEnd();
    }));
}

void EngineLogConsolePage::OnDestroy() {
    // The handlers capture this page, so they are dropped before the rest is taken down.
    _subscriptions.clear();
    _rowClicks.clear();
    if (_cache) _cache->DecReference();
    // A null pointer makes Drain return 0 and keeps the destructor from giving the reference back
    // again.
    _cache.reset();
}

void EngineLogConsolePage::Init(IDevConsoleDesigner& designer) {
    auto& overlayTemplate = Required(_overlayTemplate, "_overlayTemplate");
    auto& overlay = Platform::Object::Instantiate(overlayTemplate);
    overlay.GetGameObject().SetName(overlayTemplate.GetGameObject().Name());
    overlay.GetGameObject().SetActive(true);
    overlay.ErrorsCounter().Init();
    overlay.WarningsCounter().Init();
    // Kept as an object reference, since the overlay lives under the console's overlay layer and
    // may go before the page does; later uses check it for null.
    _overlay = &overlay;
    designer.Overlay().AddWidget(overlay);

    auto& toggle = ConsoleUtils::CreateToolbarToggleButton("Log", _toolbarIcon);
    _toolbarToggle = &toggle;
    _subscriptions.push_back(toggle.ValueChanged().Subscribe([this](UI::ToolbarToggleButton& t) { SetOverlayVisible(t.Value(), true); }));
    designer.Dashboard().AddToolbarWidget(toggle);

    // Must precede the next call, because SetOverlayVisible returns before touching the widgets
    // while this is false. That call passes false for keep, as the value has just been read from
    // the stored state.
    _initialized = true;
    SetOverlayVisible(ConsoleStateData::GetBool(OverlayVisibleKey, _overlayVisible), false);

    // The page needs a reference of its own, because the module gives its back when the console's
    // Init ends. With no current cache the page still works, but Drain finds nothing to take.
    if (!_cache)
        if ((_cache = LogRecordsCache::Current())) _cache->IncReference();

    // The routine never ends by itself and so can outlive the page. It holds an object reference
    // instead of this, and does nothing once the page is gone.
    Platform::ObjectRef<EngineLogConsolePage> self(this);
    ConsoleUtils::StartRoutine([self] {
        if (auto* page = self.Get()) page->Drain();
        return true;  // for the rest of the application
    });
}

int EngineLogConsolePage::Drain() {
    if (!_cache) return 0;
    int taken = 0, counted = 0;
    LogRecord record;
    // One call takes at most Capacity records, since more would overwrite rows filled in the same
    // call. With Capacity + 10 records waiting, ten stay queued for the next call.
    while (taken < Capacity && _cache->TryDequeue(record)) {
        // Collects which counters changed, so each text is written once per call: three warnings
        // and one error give two flags and two toggle updates, not four.
        counted |= AddRow(std::move(record));
        ++taken;
    }
    // The counters show where the frame's records leave them.
    ShowCounts(counted);
    return taken;
}

void EngineLogConsolePage::AddRecord(LogRecord record) { ShowCounts(AddRow(std::move(record))); }

// Adds one row, or reuses the oldest, and returns the flag of the counter it raised. It leaves the
// counter texts alone; the caller passes the flag to ShowCounts.
int EngineLogConsolePage::AddRow(LogRecord record) {
    auto& content = RowsContent();
    LogRecordView* row = nullptr;
    // Rows hidden by the filter remain children of the content, so they take up capacity too.
    if (content.GetGameObject().ChildCount() < static_cast<std::size_t>(Capacity)) {
        row = &Platform::Object::Instantiate(Required(_recordViewTemplate, "_recordViewTemplate"), &content.GetTransform(), false);
        row->GetGameObject().SetActive(true);
        // Subscribed once per created row. The handler reads the record at the time of the click,
        // so it stays right after the row is reused for another one.
        _rowClicks.push_back(row->Click().Subscribe([this](LogRecordView& clicked) {
            if (auto* details = _detailsView.Get()) details->Show(clicked.Record());
        }));
    } else {
        // New rows go to the end, so child 0 is the oldest. Moving it last keeps the order of
        // arrival without creating or destroying an object.
        auto& oldest = content.GetGameObject().GetChild(0);
        oldest.SetSiblingIndex(content.GetGameObject().ChildCount() - 1);
        row = oldest.GetComponent<LogRecordView>();
    }
    // Both values are read before the record is moved into the row below.
    const bool shown = Shows(record);
    const auto type = record.LogType;
    row->SetRecord(std::move(record), shown);
    row->GetGameObject().SetActive(shown);

    // The counts cover records since the last Clear, not rows on screen: after Capacity + 5
    // warnings the counter reads Capacity + 5, though only Capacity rows exist.
    switch (type) {
        case Platform::LogType::Warning:
            ++_warningsCount;
            return WarningsCounted;
        case Platform::LogType::Log:
            ++_infoCount;
            return InfoCounted;
        case Platform::LogType::Error:
        case Platform::LogType::Assert:
        case Platform::LogType::Exception:
            ++_errorsCount;
            return ErrorsCounted;
    }
    // A type outside the cases above still gets its row but raises no counter.
    return 0;
}

// Writes just the counters whose flag is set. Info records have a toolbar text but no counter on
// the overlay.
void EngineLogConsolePage::ShowCounts(int counted) {
    if (counted & WarningsCounted) {
        Required(_warningsToggle, "_warningsToggle").SetBottomText(std::to_string(_warningsCount));
        if (auto* overlay = _overlay.Get()) overlay->WarningsCounter().Show(_warningsCount);
    }
    if (counted & InfoCounted) Required(_infoToggle, "_infoToggle").SetBottomText(std::to_string(_infoCount));
    if (counted & ErrorsCounted) {
        Required(_errorsToggle, "_errorsToggle").SetBottomText(std::to_string(_errorsCount));
        if (auto* overlay = _overlay.Get()) overlay->ErrorsCounter().Show(_errorsCount);
    }
}

void EngineLogConsolePage::ChangeRecordsFilter(int mask, bool enable, UI::ToolbarToggleButton* toggle, bool refresh) {
    // Turning warnings off in a filter of errors, warnings and info leaves errors and info;
    // turning on a bit already set changes nothing and ends at the next line.
    const int filter = enable ? (_recordsFilter | mask) : (_recordsFilter & ~mask);
    if (filter == _recordsFilter) return;
    // Stored before the toggle is set: should SetValue raise ValueChanged, the handler comes back
    // here with an equal filter and returns at once.
    _recordsFilter = filter;
    if (toggle) toggle->SetValue(enable);
    if (!refresh) return;
    for (auto* row : Rows()) {
        const bool shown = Shows(row->Record());
        // A row can be filled while hidden without having its width fitted, so that is made up for
        // when the filter first shows it.
        if (shown && !row->WidthFitted()) row->FitWidth();
        row->GetGameObject().SetActive(shown);
    }
}

void EngineLogConsolePage::SetOverlayVisible(bool visible, bool keep) {
    _overlayVisible = visible;
    if (keep) ConsoleStateData::SetBool(OverlayVisibleKey, visible);
    // Before Init the choice is only recorded; Init then passes it as the second argument when it
    // reads the stored state.
    if (!_initialized) return;
    if (auto* overlay = _overlay.Get()) overlay->SetVisible(visible);
    if (auto* toggle = _toolbarToggle.Get()) toggle->SetValue(visible);
}

void EngineLogConsolePage::SetAutoscroll(AutoscrollMode mode) {
    _autoscroll = mode;
    if (auto* toggle = _autoscrollToggle.Get()) toggle->SetValue(mode == AutoscrollMode::Enabled);
}

void EngineLogConsolePage::Clear() {
    // Waiting records are dropped as well, otherwise the next Drain would bring them back into the
    // emptied list.
    if (_cache) _cache->Clear();
    _errorsCount = _warningsCount = _infoCount = 0;
    _rowClicks.clear();
    for (auto* child : RowsContent().GetGameObject().Children()) {
        // Detached first, so the row leaves the content at once, whenever Destroy takes effect.
        // AddRow counts the children to decide between creating and reusing, and must not count
        // these.
        child->SetParent(nullptr, false);
        Platform::Object::Destroy(child);
    }
    for (auto* toggle : {_errorsToggle.Get(), _warningsToggle.Get(), _infoToggle.Get()})
        if (toggle) toggle->SetBottomText("0");
    if (auto* overlay = _overlay.Get()) {
        overlay->ErrorsCounter().Clear();
        overlay->WarningsCounter().Clear();
    }
}

void EngineLogConsolePage::ScrollToEnd() {
    auto& scroll = Required(_scrollRect, "_scrollRect");
    // Stops any remaining scroll motion, which would otherwise carry the content away from the end
    // again.
    scroll.StopMovement();
    auto* content = scroll.Content();
    auto* viewport = scroll.Viewport();
    if (!content || !viewport) return;
    const float c = content->GetRect().height, v = viewport->GetRect().height;
    // The offset is the part of the content that does not fit: 900 high in a viewport of 300 gives
    // 600. Content that fits is left in place. The horizontal offset goes back to 0.
    if (c > v) content->SetAnchoredPosition({0, c - v});
}

void EngineLogConsolePage::OnScrollValueChanged() {
    auto& scroll = Required(_scrollRect, "_scrollRect");
    if (scroll.IsDragging() || _autoscroll != AutoscrollMode::DisabledByScroll) return;
    // Autoscroll resumes when the view is at the bottom and nearly at the left edge: a horizontal
    // position of 0.05 with a vertical one of 0 resumes, 0.5 with 0 does not.
    if (scroll.HorizontalNormalizedPosition() <= 0.1f && scroll.VerticalNormalizedPosition() <= 0.0f) {
        // Set before scrolling, so a value change raised by ScrollToEnd returns at the check
        // above.
        _autoscroll = AutoscrollMode::Enabled;
        ScrollToEnd();
    }
}

}  // namespace Vornis::DevConsole::EngineLog

namespace Vornis::DevConsole::EngineLogConsolePageExtensions {

EngineLog::EngineLogConsolePage& AddEngineLogPage(IDevConsoleDesigner& designer) {
    auto& page = InternalResources::CreateFromResource<EngineLog::EngineLogConsolePage>("Pages/EngineLogPage");
    designer.AddPage(page);
    Platform::ObjectRef<EngineLog::EngineLogConsolePage> ref(&page);
    // The page joins the dashboard at once, but its Init waits for the designer's passes. The
    // action holds an object reference, so a page destroyed in the meantime is skipped.
    designer.AddInitializeAction([ref](IDevConsoleDesigner& d) {
        if (auto* p = ref.Get()) p->Init(d);
    });
    return page;
}

}  // namespace Vornis::DevConsole::EngineLogConsolePageExtensions
