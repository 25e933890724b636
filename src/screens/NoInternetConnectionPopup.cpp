/*
 * Shows the offline notice and reports back once it is gone. OnLoaded fills the text, hooks the ok
 * button and starts the in-animation; the button and the back key both end in Close, which runs
 * the out-animation before the screen's own close.
 */
#include "screens/NoInternetConnectionPopup.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "framework/BackButtonPressedEventResult.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/kit/UIBaseAnimatedElement.h"
#include "ui/kit/WenButton.h"

namespace Game {

void NoInternetConnectionPopup::Open(Input input, std::function<void()> closed) {
    Show(std::move(input), [closed = std::move(closed)](const Output&) {
        if (closed) closed();
    });
}

void NoInternetConnectionPopup::OnLoaded(const Input& parameters) {
    _input = parameters;
    UIScreen::OnLoaded(parameters);
    const auto& message = _input.AdditionalMessage;
    // An empty string counts as blank too, since all_of holds for an empty range. The unsigned
    // char parameter matters for UTF-8 text: isspace is undefined for negative values.
    const bool blank = !message || std::all_of(message->begin(), message->end(),
                                               [](unsigned char c) { return std::isspace(c) != 0; });
    if (auto* text = _additionalText.Get()) {
        text->GetGameObject().SetActive(!blank);
        if (!blank) text->SetText(*message);
    }
    if (auto* ok = _okButton.Get()) {
        Platform::ObjectRef<NoInternetConnectionPopup> self(this);
        _okClick = ok->OnClick().Subscribe([self] {
            if (self) self->Close(Output{});
        });
    }
    if (auto* animation = _animation.Get()) {
        animation->Prepare();
        animation->AnimateIn(0, {});
    }
}

void NoInternetConnectionPopup::OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) {
    // The answer is set before the check, so a press that may not close the popup yet is still
    // suppressed.
    args.SetResult(Wendax::BackButtonPressedEventResult::Suppress);
    if (Interactable()) Close(Output{});
}

void NoInternetConnectionPopup::Close(const Output& result) {
    if (_closing) return;
    // Set before anything else, so a second press during the out-animation changes nothing and the
    // first result stands.
    _closing = true;
    ClosingStarted();
    _okClick.Reset();
    auto* animation = _animation.Get();
    if (!animation) {
        UIScreen::Close(result);
        return;
    }
    Platform::ObjectRef<NoInternetConnectionPopup> self(this);
    animation->AnimateOut(0, [self, result] {
        // The qualified call is needed: a plain Close would come back to this override and stop at
        // _closing. The result is captured by copy because the animation can outlive the caller's
        // reference.
        if (self) self->UIScreen::Close(result);
    });
}

}  // namespace Game
