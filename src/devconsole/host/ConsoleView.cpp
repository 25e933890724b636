/*
 * Runs the console's window: the view opens and closes the dashboard and tells pages and widgets
 * about it, while the dashboard lays its pages side by side in the scroller. Opening raises the
 * event, then notifies handlers, then shows the dashboard; closing hides it first and notifies
 * afterwards. The selected page index follows the scroller's reported position, so buttons and
 * drags update it by the same path. Pages are held as bare pointers and have to outlive the
 * dashboard's use of them.
 */
#include "devconsole/host/ConsoleView.h"

#include "devconsole/host/IConsoleHandlers.h"
#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"

namespace Vornis::DevConsole {

using Platform::RectTransform;

namespace {

// Looks the object up at each call instead of caching a pointer, so one destroyed meanwhile gives
// an exception naming the field.
template <class T>
T& Get(const Platform::ObjectRef<T>& reference, const char* field) {
    T* object = reference.Get();
    if (!object) throw Platform::InvalidOperationException(std::string("The console view's ") + field + " is gone.");
    return *object;
}

/// Re-parents a rectangle, its local layout kept.
void PutUnder(RectTransform& rect, RectTransform& parent) {
    rect.GetGameObject().SetParent(&parent.GetGameObject(), false);
    rect.GetTransform().SetLocalScale({1, 1, 1});
}

template <class Handler, class Call>
void Notify(IConsoleWidget& widget, Call& call) {
    if (auto* handler = dynamic_cast<Handler*>(&widget)) call(*handler);
}

// Parent before children, at any depth: a container hears of the call before the widgets it holds.
template <class Handler, class Call>
void VisitForward(IConsoleWidget& widget, Call& call) {
    Notify<Handler>(widget, call);
    if (auto* container = dynamic_cast<IConsoleContainerWidget*>(&widget))
        for (IConsoleWidget* child : container->Widgets())
            if (child) VisitForward<Handler>(*child, call);
}

template <class Handler, class Call>
void VisitBackward(IConsoleWidget& widget, Call& call) {
    if (auto* container = dynamic_cast<IConsoleContainerWidget*>(&widget))
        for (IConsoleWidget* child : container->Widgets())
            if (child) VisitForward<Handler>(*child, call);
    Notify<Handler>(widget, call);
}

template <class Handler, class Call>
void BroadcastForward(const std::vector<IConsolePage*>& pages, Call call) {
    // A handler may add a page, which can reallocate the dashboard's vector while it is being
    // walked. The copy keeps the page loop valid; a page added meanwhile is not visited in this
    // run.
    const auto snapshot = pages;
    for (IConsolePage* page : snapshot) {
        Notify<Handler>(*page, call);
        for (IConsoleWidget* widget : page->Widgets())
            if (widget) VisitForward<Handler>(*widget, call);
    }
}

// Pages and their direct widgets run last to first, each page after its widgets: pages A (a1, a2)
// and B (b1), with no containers, give b1, B, a2, a1, A.
template <class Handler, class Call>
void BroadcastBackward(const std::vector<IConsolePage*>& pages, Call call) {
    const auto snapshot = pages;
    for (auto page = snapshot.rbegin(); page != snapshot.rend(); ++page) {
        const auto& widgets = (*page)->Widgets();
        for (auto widget = widgets.rbegin(); widget != widgets.rend(); ++widget)
            if (*widget) VisitBackward<Handler>(**widget, call);
        Notify<Handler>(**page, call);
    }
}

}  // namespace

// --- ConsoleOverlay ---

void ConsoleOverlay::AddWidget(IConsoleOverlayWidget& widget) { PutUnder(widget.RectTransform(), RectTransform()); }

RectTransform& ConsoleOverlay::RectTransform() const {
    auto* rect = GetComponent<Platform::RectTransform>();
    if (!rect) throw Platform::InvalidOperationException("The console overlay has no rectangle.");
    return *rect;
}

// --- ConsoleDashboard ---

ConsoleDashboard::ConsoleDashboard(const ConsoleDashboard& other)
    : Component(other),
      _frame(other._frame),
      _toolbar(other._toolbar),
      _pagesRoot(other._pagesRoot),
      _scroll(other._scroll),
      _pageLeftButton(other._pageLeftButton),
      _pageRightButton(other._pageRightButton),
      _closeButton(other._closeButton),
      _secondCloseButton(other._secondCloseButton) {}

void ConsoleDashboard::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_frame);
    remap.Remap(_toolbar);
    remap.Remap(_pagesRoot);
    remap.Remap(_scroll);
    remap.Remap(_pageLeftButton);
    remap.Remap(_pageRightButton);
    remap.Remap(_closeButton);
    remap.Remap(_secondCloseButton);
}

const char* ConsoleDashboard::MissingReference() const {
    if (!_frame.Get()) return "ConsoleDashboard._frame";
    if (!_toolbar.Get()) return "ConsoleDashboard._toolbar";
    if (!_pagesRoot.Get()) return "ConsoleDashboard._pagesRoot";
    if (!_scroll.Get()) return "ConsoleDashboard._scroll";
    if (!_pageLeftButton.Get()) return "ConsoleDashboard._pageLeftButton";
    if (!_pageRightButton.Get()) return "ConsoleDashboard._pageRightButton";
    if (!_closeButton.Get()) return "ConsoleDashboard._closeButton";
    if (!_secondCloseButton.Get()) return "ConsoleDashboard._secondCloseButton";
    return nullptr;
}

void ConsoleDashboard::Awake() {
    if (auto* scroll = _scroll.Get())
        _subscriptions.push_back(scroll->ContentPositionChanged().Subscribe([this] {
            // During a glide the index changes as the content passes the middle between two pages:
            // at a step of 320, x = -170 already counts as page 1.
            if (auto* s = _scroll.Get()) _selectedPageIndex = s->GetCellIndex(s->ContentPosition()).x;
        }));
    if (auto* left = _pageLeftButton.Get())
        _subscriptions.push_back(left->OnClick().Subscribe([this] { MoveToPage(_selectedPageIndex - 1, true); }));
    if (auto* right = _pageRightButton.Get())
        _subscriptions.push_back(right->OnClick().Subscribe([this] { MoveToPage(_selectedPageIndex + 1, true); }));
    // These buttons just raise an event. Closing the dashboard directly would make
    // ConsoleView::Close return early, and the closed handlers would not be told.
    for (auto* close : {_closeButton.Get(), _secondCloseButton.Get()})
        if (close) _subscriptions.push_back(close->OnClick().Subscribe([this] { _closeConsoleTriggered.Raise(); }));
}

RectTransform& ConsoleDashboard::Frame() const { return Get(_frame, "_frame"); }

void ConsoleDashboard::AddPage(IConsolePage& page) {
    // Listed before FitPagesRoot, which sizes the root by the number of pages.
    _pages.push_back(&page);
    PutUnder(page.RectTransform(), Get(_pagesRoot, "_pagesRoot"));
    FitPagesRoot();
}

void ConsoleDashboard::AddToolbarWidget(IConsoleDashboardWidget& widget) {
    PutUnder(widget.RectTransform(), Get(_toolbar, "_toolbar"));
}

void ConsoleDashboard::FitPagesRoot() {
    auto* scroll = _scroll.Get();
    auto* root = _pagesRoot.Get();
    if (!scroll || !root) return;
    // The cell size follows the viewport and the width below is built from it, so it is refreshed
    // first.
    scroll->UpdateCellSize();
    const auto step = scroll->CellSizeWithSpacing();
    const auto count = static_cast<float>(_pages.size());
    const auto cell = scroll->CellSize();
    // One spacing less than count steps: 3 pages of 300 with spacing 20 make 3 * 320 - 20 = 940.
    // Without pages the formula would give -20, hence the 0.
    const float width = count > 0 ? count * step.x - (step.x - cell.x) : 0;
    auto* grid = scroll->_grid.Get();
    const float padX = grid ? static_cast<float>(grid->Padding.left + grid->Padding.right) : 0;
    const float padY = grid ? static_cast<float>(grid->Padding.top + grid->Padding.bottom) : 0;
    root->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width + padX);
    root->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, cell.y + padY);
    scroll->UpdateGridDimensions();
}

void ConsoleDashboard::Open() {
    const bool several = _pages.size() > 1;
    if (auto* left = _pageLeftButton.Get()) left->GetGameObject().SetActive(several);
    if (auto* right = _pageRightButton.Get()) right->GetGameObject().SetActive(several);
    GetGameObject().SetActive(true);
    // Set before MoveToPage below, which on a closed dashboard would just record the index.
    _isOpen = true;
    if (!_isFirstOpen) return;
    _isFirstOpen = false;
    FitPagesRoot();
    // Layout is forced now, so that the snap below works with current sizes instead of those from
    // before the activation.
    Platform::Canvas::ForceUpdateCanvases();
    MoveToPage(_selectedPageIndex, false);
}

void ConsoleDashboard::Close() {
    _isOpen = false;
    GetGameObject().SetActive(false);
}

void ConsoleDashboard::MoveToPage(int index, bool animate) {
    if (!_isOpen) {
        _selectedPageIndex = index;
        return;
    }
    if (auto* scroll = _scroll.Get()) {
        const auto cell = scroll->SnapToCell({index, 0}, animate);
        // A jump stores the clamped index at once, because the movement report comes with a later
        // Tick. An animated move leaves it to those reports, and -1 means nothing moved.
        if (!animate && cell.x >= 0) _selectedPageIndex = cell.x;
    }
}

// Matched by address; a page that was not added is ignored.
void ConsoleDashboard::MoveToPage(const IConsolePage& page, bool animate) {
    for (std::size_t i = 0; i < _pages.size(); ++i)
        if (_pages[i] == &page) {
            MoveToPage(static_cast<int>(i), animate);
            return;
        }
}

// --- ConsoleView ---

ConsoleView::ConsoleView(const ConsoleView& other)
    : Component(other), _eventSystem(other._eventSystem), _canvas(other._canvas), _overlay(other._overlay), _dashboard(other._dashboard) {}

void ConsoleView::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_eventSystem);
    remap.Remap(_canvas);
    remap.Remap(_overlay);
    remap.Remap(_dashboard);
}

const char* ConsoleView::MissingReference() const {
    if (!_eventSystem.Get()) return "ConsoleView._eventSystem";
    if (!_canvas.Get()) return "ConsoleView._canvas";
    if (!_overlay.Get()) return "ConsoleView._overlay";
    if (!_dashboard.Get()) return "ConsoleView._dashboard";
    // The dashboard is known to be there at this point, so its own references can be checked in
    // turn.
    if (const char* missing = _dashboard.Get()->MissingReference()) return missing;
    return nullptr;
}

Platform::Canvas& ConsoleView::Canvas() const { return Get(_canvas, "_canvas"); }
ConsoleDashboard& ConsoleView::Dashboard() const { return Get(_dashboard, "_dashboard"); }
ConsoleOverlay& ConsoleView::Overlay() const { return Get(_overlay, "_overlay"); }

bool ConsoleView::IsOverlayVisible() const { return Overlay().GetGameObject().ActiveSelf(); }
void ConsoleView::SetOverlayVisible(bool value) { Overlay().GetGameObject().SetActive(value); }

void ConsoleView::Awake() {
    // Closes the dashboard directly, so startup hides it without telling the closed handlers.
    if (auto* dashboard = _dashboard.Get()) dashboard->Close();
}

void ConsoleView::OnEnable() {
    auto* system = _eventSystem.Get();
    // Where another event system is already current, the console's own is not switched on.
    if (system && !Platform::EventSystem::Current()) system->SetActive(true);
}

void ConsoleView::OnDisable() {
    if (auto* system = _eventSystem.Get()) system->SetActive(false);
}

void ConsoleView::Open() {
    auto& dashboard = Dashboard();
    if (dashboard.IsOpen()) return;
    // Handlers run while the dashboard is still hidden, so what they change is in place when it
    // appears.
    _consoleOpening.Raise();
    BroadcastOpening();
    dashboard.Open();
}

void ConsoleView::Close() {
    auto& dashboard = Dashboard();
    if (!dashboard.IsOpen()) return;
    // Closed before the handlers run, so a handler that calls Close again returns at the check
    // above.
    dashboard.Close();
    BroadcastBackward<IConsoleClosedHandler>(dashboard.Pages(), [](IConsoleClosedHandler& h) { h.OnConsoleClosed(); });
    _consoleClosed.Raise();
}

void ConsoleView::BroadcastOpening() {
    BroadcastForward<IConsoleOpeningHandler>(Dashboard().Pages(), [](IConsoleOpeningHandler& h) { h.OnConsoleOpening(); });
}

// The designer is captured by reference, which holds because the broadcast finishes before this
// returns.
void ConsoleView::BroadcastInitialize(IDevConsoleDesigner& designer) {
    BroadcastForward<IConsoleInitializeHandler>(Dashboard().Pages(),
                                                [&designer](IConsoleInitializeHandler& h) { h.OnConsoleInitialize(designer); });
}

}  // namespace Vornis::DevConsole
