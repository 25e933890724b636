/*
 * Plays a promo video in a frame that Bind hides and OnPrepared reveals. Show binds once and gives
 * the player to QorPromo; the player's prepared event leads to the reveal, and its error event
 * hides the frame and is reported. The box is the shared switch: Click passes on to QorPromo only
 * while it is active.
 */
#include "sdk/ui/QorPromoView.h"

#include <utility>

#include "platform/ui/Button.h"
#include "sdk/QorPromo.h"
#include "sdk/Zentrik.h"

namespace ZentrikSdk {

void QorPromoView::Bind() {
    if (_bound) return;
    _bound = true;
    // A player set beforehand wins; otherwise the one on this object is used.
    if (!videoPlayer) videoPlayer = GetComponent<Platform::VideoPlayer>();
    const Platform::ObjectRef<QorPromoView> self(this);
    if (auto* button = GetComponent<Platform::Button>())
        _click = button->OnClick().Subscribe([self] {
            if (auto* view = self.Get()) view->Click();
        });
    if (auto* frame = box.Get()) frame->SetActive(false);
    if (auto* player = videoPlayer.Get()) {
        _prepared = player->PrepareCompleted().Subscribe([self](Platform::VideoPlayer&) {
            if (auto* view = self.Get()) view->OnPrepared();
        });
        _error = player->ErrorReceived().Subscribe([self](Platform::VideoPlayer&, const std::string& message) {
            if (auto* view = self.Get()) view->OnVideoError(message);
        });
    }
}

void QorPromoView::Show() {
    Bind();
    if (auto* player = videoPlayer.Get()) QorPromo::Show(*player);
}

// A frame after the creative is ready, so its first picture is there when the frame shows.
void QorPromoView::OnPrepared() {
    if (!IsActiveAndEnabled()) return;
    StartRoutine([self = Platform::ObjectRef<QorPromoView>(this), waited = false]() mutable {
        // The first run returns true to be called again; the second shows the frame and returns
        // false to end.
        if (!std::exchange(waited, true)) return true;
        if (auto* view = self.Get(); view && view->box) view->box->SetActive(true);
        return false;
    });
}

void QorPromoView::Hide() {
    if (auto* player = videoPlayer.Get()) player->Stop();
    if (auto* frame = box.Get()) frame->SetActive(false);
}

void QorPromoView::Click() {
    auto* frame = box.Get();
    if (frame && frame->ActiveSelf()) QorPromo::Click();
}

void QorPromoView::OnVideoError(const std::string& message) {
    Hide();
    Zentrik::trackEvent("cross_error", message);
}

}  // namespace ZentrikSdk
