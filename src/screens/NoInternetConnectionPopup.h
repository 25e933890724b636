#pragma once
// The notice that an action needs the network: an optional extra message (already localized) and
// an ok button that closes it.
#include <optional>
#include <string>

#include "platform/scene/ObjectRef.h"
#include "platform/ui/Text.h"
#include "ui/kit/UIBaseAnimatedElement.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/UIScreen.h"

namespace Game {

struct NoInternetConnectionPopupInput {
    std::optional<std::string> AdditionalMessage;
};

struct NoInternetConnectionPopupOutput {};

/// Loaded as the scene "NoInternetConnectionPopup". Main thread.
class NoInternetConnectionPopup final
    : public Wendax::UIScreen<NoInternetConnectionPopup, NoInternetConnectionPopupInput, NoInternetConnectionPopupOutput> {
public:
    using Input = NoInternetConnectionPopupInput;
    using Output = NoInternetConnectionPopupOutput;
    static constexpr const char* SceneName = "NoInternetConnectionPopup";

    /// Opens the popup; `closed` runs once it has closed.
    static void Open(Input input, std::function<void()> closed);

    /// Plays the out-animation (when there is one), then closes; once.
    void Close(const Output& result) override;
    void OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) override;
    const Input& Parameters() const { return _input; }

    Platform::ObjectRef<Platform::Text> _additionalText;
    Platform::ObjectRef<Wendax::UI::WenButton> _okButton;
    Platform::ObjectRef<Wendax::UI::UIBaseAnimatedElement> _animation;

protected:
    /// Without a message, or with one of white space only, the additional text is hidden.
    void OnLoaded(const Input& parameters) override;

private:
    Input _input;
    bool _closing = false;
    Platform::Subscription _okClick;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::NoInternetConnectionPopup, "Game.NoInternetConnectionPopup")
