#pragma once
// The cloud-save screens' scenes (the save selection and the sign-in screen) and the sign-in
// button they and the settings screen carry. A document without one of a screen's elements is
// an error naming the element; that screen then closes as soon as it loads.
#include <string>

namespace Platform {
class GameObject;
}

namespace Game {
class CloudSavesSocialButtonController;
}

namespace Game::CloudSaveContent {

/// Registers the scenes' builders; once per process, before the first of them opens.
void Register();

void BuildSaveSelectionScreen(Platform::GameObject& root);
void BuildSocialLoginScreen(Platform::GameObject& root);

/// The sign-in button on a row of `row` whose children are "Button" (with "PlayServicesIcon" and
/// "GameCenterIcon"), "InfoButton", "InfoBubble" and "Loading"; null when one is missing (logged
/// naming the screen).
CloudSavesSocialButtonController* SocialButton(Platform::GameObject& row, const std::string& screen);

}  // namespace Game::CloudSaveContent
