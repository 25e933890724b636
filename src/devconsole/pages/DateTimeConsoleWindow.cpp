/*
 * Shows device time beside service time and lets the development clock be shifted by calendar
 * parts. The window holds six signed parts; the row buttons change one and pass the whole set to
 * the clock, after which the fields are rewritten from the parts. A separate refresh, running from
 * opening to closing, updates the two time texts and whether the window takes input. The clock is
 * looked up once, in the constructor, and both service pointers keep that result for the window's
 * life.
 */
#include "devconsole/pages/DateTimeConsoleWindow.h"

#include <exception>

#include "app/AppHost.h"
#include "app/TaskExtensions.h"
#include "app/ioc/IServiceContainer.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "devconsole/ui/ConsoleButton.h"
#include "devconsole/ui/ConsoleLayouts.h"
#include "devconsole/ui/ConsolePropertyLayout.h"
#include "devconsole/ui/ConsoleText.h"
#include "devconsole/ui/ConsoleToggle.h"
#include "devconsole/ui/InputFields.h"
#include "platform/core/Console.h"
#include "platform/culture/CompositeFormatter.h"
#include "platform/runtime/FrameLoop.h"
#include "services/time/DateTimeService_Dev.h"
#include "services/time/IDateTimeService.h"

namespace Wendax::Timing {

namespace UI = Vornis::DevConsole::UI;
using UI::IntInputField;

namespace {

std::shared_ptr<IDateTimeService> FindClock() {
    if (!Vornis::AppHost::Instance()) return nullptr;
    return Vornis::Ioc::ServiceProviderExtensions::GetService<IDateTimeService>(Vornis::AppHost::ServiceContainer());
}

/// The current culture's general date and time ("G").
std::string FormatGeneral(const std::string& format, const Platform::DateTime& time) {
    // Only the {0} in the format is replaced by the date, so callers can put other text, such as a
    // coloured mark, around it.
    Platform::DateTimeFields fields{time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute(), time.Second(),
                                    time.Millisecond()};
    return Platform::Format(format, fields);
}

double RealTimeNow() { return Platform::FrameLoop::Instance().Now(Platform::FrameLoop::TimeKind::Realtime); }

}  // namespace

DateTimeConsoleWindow::DateTimeConsoleWindow() {
    _service = FindClock();
    // Null when there is no clock or when it is another implementation; the offset code tests this
    // pointer, not _service.
    _devService = std::dynamic_pointer_cast<DateTimeService_Dev>(_service);
    SetCaption("DateTime Service");
    _deviceDateTime = &UI::AddLabelProperty(*this, "Device DateTime", "N/A");
    _serviceDateTime = &UI::AddLabelProperty(*this, "Service DateTime", "N/A");
    UI::AddButton(*this, "Sync").AddClickHandler([this](UI::ConsoleButton&) { Synchronize(); });
    _devToolsToggle = &UI::AddToggleProperty(*this, "Dev options");
    UI::AddValueChangedHandler(*_devToolsToggle, [this](UI::ConsoleToggle& toggle) { OnDevToolsToggle(toggle.Value()); });
    // Without the development clock the toggle cannot be used, so the options below it stay
    // hidden.
    _devToolsToggle->SetInteractable(_devService != nullptr);

    _devToolsRoot = &UI::AddVerticalLayout(*this);
    _devToolsRoot->SetVisible(false);
    auto& columns = UI::AddColumnsLayout(*_devToolsRoot).SetColumnsCount(2).SetFillMode(UI::ColumnsLayoutFillMode::ByColumns);
    _yearsField = &AddTimeOption(columns, "Years", _years);
    _monthsField = &AddTimeOption(columns, "Months", _months);
    _daysField = &AddTimeOption(columns, "Days", _days);
    _hoursField = &AddTimeOption(columns, "Hours", _hours);
    _minutesField = &AddTimeOption(columns, "Minutes", _minutes);
    _secondsField = &AddTimeOption(columns, "Seconds", _seconds);
    UI::AddButton(*_devToolsRoot, "Reset offset").AddClickHandler([this](UI::ConsoleButton&) { ResetDiscreteOffset(); });

    // Until the first refresh, a window without a working clock must not take input either.
    SetInteractable(_service && _service->IsEnabled());
}

DateTimeConsoleWindow::~DateTimeConsoleWindow() = default;

// The button handlers keep the reference to value after this returns, so it must name a member of
// this window, never a local variable.
IntInputField& DateTimeConsoleWindow::AddTimeOption(Vornis::DevConsole::IConsoleContainerWidget& container,
                                                    const std::string& title, std::int32_t& value) {
    auto& row = UI::AddHorizontalLayout(container);
    UI::SetFlexibleWidth(UI::AddText(row, title), 1);
    auto& field = UI::AddIntInputField(row);
    UI::SetFixedWidth(field, 100);
    // The field shows the part; typing into it changes no offset, the buttons do.
    auto addButton = [&](const char* caption, auto next) {
        // Each button differs only in its next function: from 0, "+" gives 1, "-" gives -1 and "R"
        // gives 0. Negative parts are allowed and move the clock back.
        UI::SetFixedWidth(UI::AddButton(row, caption).AddClickHandler([this, &value, next](UI::ConsoleButton&) {
            value = next(value);
            ApplyDiscreteOffset();
        }),
                          60);
    };
    addButton("+", [](std::int32_t v) { return v + 1; });
    addButton("-", [](std::int32_t v) { return v - 1; });
    addButton("R", [](std::int32_t) { return 0; });
    return field;
}

void DateTimeConsoleWindow::Synchronize() {
    if (!_service) return;
    // Fire and forget; a failure, even one raised before the task exists, goes to the console.
    Platform::Console::Guarded(
        [this] { (void)Vornis::Threading::TaskExtensions::ApplyEngineExceptionLogger(_service->SynchronizeAsync()); });
}

void DateTimeConsoleWindow::ApplyDiscreteOffset() {
    if (_devService) {
        // Six zeros are passed on as no offset at all, the same state a reset leaves. Pressing "+"
        // and then "-" on Days therefore ends with nullopt and not with an offset of zero length.
        const bool none = _years == 0 && _months == 0 && _days == 0 && _hours == 0 && _minutes == 0 && _seconds == 0;
        if (none)
            _devService->SetDiscreteOffset(std::nullopt);
        else
            _devService->SetDiscreteOffset(DateTimeDiscreteOffset(_years, _months, _days, _hours, _minutes, _seconds));
    }
    // Runs even without the development clock and replaces whatever was typed into a field with
    // the stored part.
    WriteFields();
}

void DateTimeConsoleWindow::ResetDiscreteOffset() {
    // The parts are cleared along with the clock's offset; otherwise the next "+" would bring the
    // old values back.
    _years = _months = _days = _hours = _minutes = _seconds = 0;
    if (_devService) _devService->SetDiscreteOffset(std::nullopt);
    WriteFields();
}

void DateTimeConsoleWindow::WriteFields() {
    _yearsField->SetValue(_years);
    _monthsField->SetValue(_months);
    _daysField->SetValue(_days);
    _hoursField->SetValue(_hours);
    _minutesField->SetValue(_minutes);
    _secondsField->SetValue(_seconds);
}

void DateTimeConsoleWindow::OnDevToolsToggle(bool value) {
    _devToolsRoot->SetVisible(value);
    // The parts are left untouched, so the fields show the same numbers when the options are
    // opened again.
    if (_devService) _devService->SetDevToolsEnabled(value);
}

void DateTimeConsoleWindow::OnConsoleOpening() {
    _refresh.Stop();
    // Updates directly, so the times are current at once even if no host is there to run the
    // routine.
    UpdateView();
    std::weak_ptr<DateTimeConsoleWindow> self = weak_from_this();
    // The first step comes before this moment and normally only checks the time. Opened at 10.0,
    // the next update is due at 10.3; if a frame arrives at 10.35, it updates and the following
    // one is due at 10.65, so late frames push the schedule on and are not made up for.
    auto next = RealTimeNow() + RefreshInterval;
    _refresh.Start([self, next]() mutable {
        auto window = self.lock();
        if (!window) return false;
        if (RealTimeNow() >= next) {
            window->UpdateView();
            next = RealTimeNow() + RefreshInterval;
        }
        return true;
    });
}

void DateTimeConsoleWindow::OnConsoleClosed() { _refresh.Stop(); }

void DateTimeConsoleWindow::UpdateView() {
    const bool working = _service && _service->IsEnabled();
    // Set again at each refresh, so a clock that is enabled or disabled later changes the window
    // while the console is open.
    SetInteractable(working);
    _deviceDateTime->SetText(FormatGeneral("{0}", Platform::DateTime::Now()));
    // Device time is already written above and keeps running without a clock, while the service
    // text keeps what it last showed.
    if (!working) return;
    const char* format = _service->IsSynchronized() ? "{0} <color=green>✔</color>" : "{0} <color=red>✖</color>";
    // Converted to local time so that it can be compared directly with the device time above it.
    _serviceDateTime->SetText(FormatGeneral(format, _service->UtcNow().ToLocalTime()));
}

}  // namespace Wendax::Timing
