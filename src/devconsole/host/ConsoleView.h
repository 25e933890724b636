#pragma once
// The console's view, made from the template of InternalResources: one canvas holding the
// overlay layer and the dashboard of pages with its toolbar.
//   ConsoleOverlay     overlay widgets, shown while the dashboard is closed
//   ConsoleDashboard   the pages in the page scroller, page and close buttons, the toolbar
//   ConsoleView        the root: opening and closing with their broadcasts
#include <memory>
#include <vector>

#include "devconsole/host/ConsoleDashboardScroll.h"
#include "devconsole/host/IConsoleWidget.h"
#include "devconsole/host/IDevConsoleDesigner.h"
#include "devconsole/host/InternalResources.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Vornis::DevConsole {

class IConsolePage;

class ConsoleOverlay final : public Platform::Component, public IConsoleOverlayDesigner {
public:
    ConsoleOverlay() = default;
    ConsoleOverlay(const ConsoleOverlay& other) : Component(other) {}

    /// Puts the widget's rectangle under the overlay, its local layout kept.
    void AddWidget(IConsoleOverlayWidget& widget) override;
    Platform::RectTransform& RectTransform() const;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ConsoleOverlay>(*this); }
};

class ConsoleDashboard final : public Platform::Component, public IConsoleDashboardDesigner, public IConsoleTemplate {
public:
    Platform::ObjectRef<Platform::RectTransform> _frame;
    Platform::ObjectRef<Platform::RectTransform> _toolbar;
    Platform::ObjectRef<Platform::RectTransform> _pagesRoot;
    Platform::ObjectRef<UI::ConsoleDashboardScroll> _scroll;
    Platform::ObjectRef<Platform::Button> _pageLeftButton;
    Platform::ObjectRef<Platform::Button> _pageRightButton;
    Platform::ObjectRef<Platform::Button> _closeButton;
    Platform::ObjectRef<Platform::Button> _secondCloseButton;

    ConsoleDashboard() = default;
    /// A copy takes the template's references, not the pages or the state.
    ConsoleDashboard(const ConsoleDashboard& other);

    const std::vector<IConsolePage*>& Pages() const { return _pages; }
    int SelectedPageIndex() const { return _selectedPageIndex; }
    bool IsOpen() const { return _isOpen; }
    Platform::RectTransform& Frame() const;
    Platform::Event<>& CloseConsoleTriggered() { return _closeConsoleTriggered; }

    /// Appends the page and puts its rectangle under the pages root (local layout kept, scale 1).
    void AddPage(IConsolePage& page);
    void AddToolbarWidget(IConsoleDashboardWidget& widget) override;
    /// Shows the page buttons only with more than one page; the first opening lays the canvases
    /// out and moves to the selected page without animation.
    void Open();
    void Close();
    /// Open: the scroller snaps to the page (its edge bump past an end; the selected index
    /// follows the scroller). Closed: only recorded, for the first opening.
    void MoveToPage(int index, bool animate);
    /// A page not on the dashboard is ignored.
    void MoveToPage(const IConsolePage& page, bool animate);
    const char* MissingReference() const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ConsoleDashboard>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;

private:
    /// One row of pages, each a viewport in size.
    void FitPagesRoot();

    std::vector<IConsolePage*> _pages;
    int _selectedPageIndex = 0;
    bool _isFirstOpen = true;
    bool _isOpen = false;
    Platform::Event<> _closeConsoleTriggered;
    std::vector<Platform::Subscription> _subscriptions;
};

class ConsoleView final : public Platform::Component, public IConsoleTemplate {
public:
    Platform::ObjectRef<Platform::GameObject> _eventSystem;
    Platform::ObjectRef<Platform::Canvas> _canvas;
    Platform::ObjectRef<ConsoleOverlay> _overlay;
    Platform::ObjectRef<ConsoleDashboard> _dashboard;

    ConsoleView() = default;
    ConsoleView(const ConsoleView& other);

    Platform::Canvas& Canvas() const;
    ConsoleDashboard& Dashboard() const;
    ConsoleOverlay& Overlay() const;
    bool IsDashboardOpen() const { return Dashboard().IsOpen(); }
    bool IsOverlayVisible() const;
    void SetOverlayVisible(bool value);

    Platform::Event<>& ConsoleOpening() { return _consoleOpening; }
    Platform::Event<>& ConsoleClosed() { return _consoleClosed; }

    /// Nothing when open; else ConsoleOpening, the opening broadcast (pages first to last, each
    /// widget before its children), then the dashboard shows.
    void Open();
    /// Nothing when closed; else the dashboard hides, the closed broadcast runs backwards (pages
    /// last to first, their widgets last to first, a container's children before it, each page
    /// after its widgets), then ConsoleClosed.
    void Close();
    /// The initialise broadcast, forwards.
    void BroadcastInitialize(IDevConsoleDesigner& designer);
    /// The opening broadcast alone, forwards.
    void BroadcastOpening();
    const char* MissingReference() const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ConsoleView>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Event<> _consoleOpening;
    Platform::Event<> _consoleClosed;
};

}  // namespace Vornis::DevConsole

PLATFORM_TYPE_NAME(Vornis::DevConsole::ConsoleOverlay, "Vornis.DevConsole.ConsoleOverlay")
PLATFORM_TYPE_NAME(Vornis::DevConsole::ConsoleDashboard, "Vornis.DevConsole.ConsoleDashboard")
PLATFORM_TYPE_NAME(Vornis::DevConsole::ConsoleView, "Vornis.DevConsole.ConsoleView")
