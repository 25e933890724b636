/*
 * Builds the console's view and then routes opening, closing, overlay and page calls to it. Init
 * makes the view, connects its events, lets the derived console, the pages and the triggers set
 * themselves up through the designer, and runs the actions they queued. The designer reaches the
 * view through the console's own accessors, so the view reference has to be stored before the
 * designer is used.
 */
#include "devconsole/host/DevConsole.h"

#include <cstdint>
#include <sstream>

#include "devconsole/host/ConsoleUtils.h"
#include "devconsole/host/HotKeyTrigger.h"
#include "devconsole/host/InternalResources.h"
#include "devconsole/host/MultipleTapTrigger.h"
#include "devconsole/host/OverlayButtonTrigger.h"
#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"

namespace Vornis::DevConsole {

// --- DevConsoleDesigner ---

IConsoleDashboardDesigner& DevConsoleDesigner::Dashboard() {
    auto* dashboard = _console.Dashboard();
    // A reference has to be returned, so a lost view throws here, while AddPage below skips the
    // page silently.
    if (!dashboard) throw Platform::InvalidOperationException("The console's view is gone.");
    return *dashboard;
}

IConsoleOverlayDesigner& DevConsoleDesigner::Overlay() {
    auto* overlay = _console.Overlay();
    if (!overlay) throw Platform::InvalidOperationException("The console's view is gone.");
    return *overlay;
}

void DevConsoleDesigner::AddPage(IConsolePage& page) {
    if (auto* dashboard = _console.Dashboard()) dashboard->AddPage(page);
}

void DevConsoleDesigner::AddInitializeAction(InitializeAction action) {
    if (action) _pending.push_back(std::move(action));
}

void DevConsoleDesigner::RunInitializePasses() {
    for (int pass = 0; pass < MaxPasses && !_pending.empty(); ++pass) {
        // The queue is moved out first, because an action may call AddInitializeAction and grow
        // the vector while it is being walked. An action that queues itself again leaves one entry
        // after each of the 512 passes, so the check below the loop throws.
        auto taken = std::move(_pending);
        _pending.clear();
        for (auto& action : taken) action(*this);
    }
    if (_pending.empty()) return;
    std::ostringstream pending;
    pending << _pending.size() << " pending action(s) at " << static_cast<const void*>(_pending.data());
    throw Platform::InvalidOperationException("Invokation cycle detected. " + pending.str());
}

// --- DevConsole ---

DevConsole::~DevConsole() = default;

void DevConsole::RequireInited() const {
    if (!_inited) throw Platform::InvalidOperationException("Dev console is not inited yet.");
}

bool DevConsole::IsOpen() const {
    auto* view = _view.Get();
    return view && view->IsDashboardOpen();
}

void DevConsole::Open() {
    RequireInited();
    if (auto* view = _view.Get()) view->Open();
}

void DevConsole::Close() {
    RequireInited();
    if (auto* view = _view.Get()) view->Close();
}

void DevConsole::OnInitialize(IDevConsoleDesigner&) {}

void DevConsole::Init(const DevConsoleConfig& config) {
    // The flag is set on the last line of Init, so Open or Close called from OnInitialize, a
    // widget's initialise or a trigger's binding still throws.
    if (_inited) throw Platform::InvalidOperationException("The console is already initialized.");
    auto& resources = InternalResources::Instance();
    auto& view = InternalResources::CreateFromTemplate<ConsoleView>(resources._consoleView.Get(),
                                                                     "Vornis.DevConsole/InternalResources/ConsoleView", "DevConsole");
    _view = &view;
    _subscriptions.clear();
    _subscriptions.push_back(view.ConsoleOpening().Subscribe([this] { OnConsoleOpening(); }));
    _subscriptions.push_back(view.ConsoleClosed().Subscribe([this] { OnConsoleClosed(); }));
    Platform::Object::DontDestroyOnLoad(&view.GetGameObject());
    ConsoleUtils::SetViewController(&view);
    _designer = std::make_unique<DevConsoleDesigner>(*this);

    view.Canvas().SetSortingOrder(config.canvas.SortingOrder);
    // Goes straight to the view, without the RequireInited check of DevConsole::Close, and looks
    // the view up again at each trigger.
    _subscriptions.push_back(view.Dashboard().CloseConsoleTriggered().Subscribe([this] {
        if (auto* v = _view.Get()) v->Close();
    }));

    OnInitialize(*_designer);
    view.BroadcastInitialize(*_designer);

    _triggers = config.consoleTriggers;
    // Tested on the copy, so the caller's configuration keeps its empty list. A list holding just
    // a null pointer is not empty: it gets no defaults, and the loop below skips the null.
    if (_triggers.empty()) {
        _triggers.push_back(std::make_shared<HotKeyTrigger>(Platform::KeyCode::D, KeyModifiers::Ctrl));
        _triggers.push_back(std::make_shared<ThreeFingersTapTrigger>());
        _triggers.push_back(std::make_shared<OverlayButtonTrigger>());
    }
    for (const auto& trigger : _triggers)
        if (trigger) trigger->BindToDevConsole(*_designer, *this);

    // Runs after the triggers are bound, so actions queued by them are covered as well.
    _designer->RunInitializePasses();
    _inited = true;
}

bool DevConsole::IsOverlayVisible() const {
    auto* view = _view.Get();
    return view && view->IsOverlayVisible();
}

void DevConsole::SetOverlayVisible(bool value) {
    if (auto* view = _view.Get()) view->SetOverlayVisible(value);
}

ConsoleDashboard* DevConsole::Dashboard() const {
    auto* view = _view.Get();
    return view ? view->_dashboard.Get() : nullptr;
}

ConsoleOverlay* DevConsole::Overlay() const {
    auto* view = _view.Get();
    return view ? view->_overlay.Get() : nullptr;
}

void DevConsole::MoveToPage(int index) {
    // Unlike Open, this does not require initialisation: before Init there is no view, and the
    // call does nothing.
    if (auto* dashboard = Dashboard()) dashboard->MoveToPage(index, IsOpen());
}

void DevConsole::MoveToPage(const IConsolePage& page) {
    if (auto* dashboard = Dashboard()) dashboard->MoveToPage(page, IsOpen());
}

}  // namespace Vornis::DevConsole
