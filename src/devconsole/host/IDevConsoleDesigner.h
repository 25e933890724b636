#pragma once
// What pages, windows and triggers are given while the console is being built: the designer with
// its dashboard and overlay, and the widgets those take.
#include <functional>

#include "devconsole/host/IConsoleWidget.h"

namespace Vornis::DevConsole {

/// A widget of the dashboard's toolbar (the toolbar toggles).
class IConsoleDashboardWidget {
public:
    virtual ~IConsoleDashboardWidget() = default;
    virtual Platform::RectTransform& RectTransform() const = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool value) = 0;
};

/// A widget of the overlay layer, shown while the dashboard is closed.
class IConsoleOverlayWidget {
public:
    virtual ~IConsoleOverlayWidget() = default;
    virtual Platform::RectTransform& RectTransform() const = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool value) = 0;
};

class IConsoleDashboardDesigner {
public:
    virtual ~IConsoleDashboardDesigner() = default;
    /// Puts the widget's rectangle under the toolbar, after its other children.
    virtual void AddToolbarWidget(IConsoleDashboardWidget& widget) = 0;
};

class IConsoleOverlayDesigner {
public:
    virtual ~IConsoleOverlayDesigner() = default;
    virtual void AddWidget(IConsoleOverlayWidget& widget) = 0;
};

/// Handed to pages and triggers during the console's initialisation only.
class IDevConsoleDesigner {
public:
    using InitializeAction = std::function<void(IDevConsoleDesigner&)>;

    virtual ~IDevConsoleDesigner() = default;
    virtual IConsoleDashboardDesigner& Dashboard() = 0;
    virtual IConsoleOverlayDesigner& Overlay() = 0;
    virtual void AddPage(IConsolePage& page) = 0;
    /// Queues a late set-up step that runs once every page exists; an empty action changes nothing.
    virtual void AddInitializeAction(InitializeAction action) = 0;
};

/// No members of its own; nothing implements it.
class IDevConsolePagesContainer : public IDevConsoleDesigner {};

}  // namespace Vornis::DevConsole
