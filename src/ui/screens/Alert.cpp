/*
 * Runs an alert from showing to closing and keeps its two registrations, active list and back
 * button, paired. Show adds them and Leave removes them, called from Close or, for an alert never
 * closed, from OnDestroy.
 */
#include "ui/screens/Alert.h"

#include "ui/screens/BackButtonPressedEventArgs.h"
#include "ui/screens/UserInputServiceExtensions.h"

namespace Wendax {

const AlertOptions& Alert::Options() const {
    // Static, so the returned reference stays valid when there is no context.
    static const AlertOptions defaults;
    return _context ? _context->Options() : defaults;
}

void Alert::Show(std::shared_ptr<IAlertImpressionContext> context) {
    _context = std::move(context);
    if (_context) _context->AddActiveAlert(*this);
    if (auto* input = UserInputServiceExtensions::Registered())
        UserInputServiceExtensions::AddBackButtonHandler(*input, *this);
    OnShow();
}

void Alert::Leave() {
    if (auto* input = UserInputServiceExtensions::Registered())
        UserInputServiceExtensions::RemoveBackButtonHandler(*input, *this);
    if (_context) _context->RemoveActiveAlert(*this);
}

void Alert::Close() {
    if (_isClosed) return;
    // Set before Leave and OnClose, so a nested Close from either returns at once.
    _isClosed = true;
    Leave();
    OnClose();
}

void Alert::OnPointerClick(Platform::PointerEventData& /*eventData*/) {
    if (Options().AllowCloseByClick) Close();
}

void Alert::OnBackButtonPressed(IBackButtonPressedEventArgs& args) {
    if (Options().AllowCloseByClick)
        Close();  // the result stays None: the controller holds the alert until it has left
    else
        BackButtonPressedEventArgsExtensions::Suppress(args);
}

void Alert::OnDestroy() {
    if (!_isClosed) Leave();
}

}  // namespace Wendax
