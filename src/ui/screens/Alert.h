#pragma once
// The scene component of one alert: its context, its one closing path and its inputs.
#include <memory>

#include "framework/IBackButtonHandler.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerEventData.h"
#include "ui/screens/IAlert.h"

namespace Wendax {

/// Shown by AlertsController on a copy of its template. Showing puts it on the service's active
/// list and, when the user input service has a back-button controller, on the back-button
/// stack. The time-out, a tap, the back button and Close all lead to the one closing path. An
/// alert destroyed without closing leaves both lists. Main thread only.
class Alert : public Platform::Component,
              public IAlert,
              public Platform::IPointerClickHandler,
              public IBackButtonHandler {
public:
    const std::optional<std::string>& Tag() const override { return Options().Tag; }
    void Close() override;
    /// Closes when the options allow closing by a tap.
    void OnPointerClick(Platform::PointerEventData& eventData) override;
    /// A closable alert closes and the press goes no further; another one suppresses the press.
    void OnBackButtonPressed(IBackButtonPressedEventArgs& args) override;

    /// Takes the context, joins the active list and the back-button stack, then OnShow.
    void Show(std::shared_ptr<IAlertImpressionContext> context);
    const std::shared_ptr<IAlertImpressionContext>& Context() const { return _context; }
    void SetContext(std::shared_ptr<IAlertImpressionContext> context) { _context = std::move(context); }
    /// The context's options (the defaults before it has one).
    const AlertOptions& Options() const;
    bool IsClosed() const { return _isClosed; }

protected:
    Alert() = default;
    Alert(const Alert& other) : Component(other) {}
    virtual void OnShow() = 0;
    virtual void OnClose() = 0;
    /// Overrides call the base.
    void OnDestroy() override;

private:
    void Leave();

    bool _isClosed = false;
    std::shared_ptr<IAlertImpressionContext> _context;
};

}  // namespace Wendax
