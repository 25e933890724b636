#pragma once
// What the screens' scene builders share: the root canvas, placing and stretching rectangles,
// texts, buttons, and a screen's required elements found by path.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace Platform {
class GameObject;
class Image;
class Sprite;
}  // namespace Platform
namespace Wendax::Localization {
class LocalizedTextModule;
}
namespace Wendax::UI {
class UIAnimatedElementsSequence;
class WenButton;
}

namespace Game::ContentParts {

/// A screen's root: a canvas sized for the 1080 x 1920 display and its group.
void ScreenRoot(Platform::GameObject& root);
void Stretch(Platform::GameObject& object);
void Place(Platform::GameObject& object, Platform::Vector2 position, Platform::Vector2 size);
/// A full-screen shade of the colour's alpha.
Platform::Image& Shade(Platform::GameObject& object, float alpha);
Wendax::Localization::LocalizedTextModule& LocalizedText(Platform::GameObject& object, const std::string& key);
/// A sprite known by its name; null for an empty name.
std::shared_ptr<const Platform::Sprite> SpriteNamed(const std::string& name);
/// A button with an image: a close or back button (so named, without a label) shows its round
/// picture, any other the button sprite in the main action's colour; a label child with the key
/// unless it is empty.
Wendax::UI::WenButton& Button(Platform::GameObject& object, const std::string& labelKey);
/// A button's label: stretched over the button, in the colour that reads on buttons, no touches.
Wendax::Localization::LocalizedTextModule& ButtonLabel(Platform::GameObject& label, const std::string& key);
/// A text on a panel, in the panels' ink.
Wendax::Localization::LocalizedTextModule& PanelText(Platform::GameObject& object, const std::string& key);

/// On a panel: when the screen wakes, every text below it still in the default white, and not on
/// a button, takes the panels' ink, so that it reads on the paper.
class PaperInk final : public Platform::Component {
public:
    PaperInk() = default;
    PaperInk(const PaperInk&) = default;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<PaperInk>(*this); }
    void Awake() override;
};

/// A panel's picture (the panel sprite on paper) with its ink for the texts on it.
Platform::Image& PaperPanel(Platform::GameObject& object);

/// A root canvas opened over the shown screens by itself (not through the screen layout): sorted
/// above every screen of the layout and raycast, so that touches reach its buttons and not what
/// lies below.
void AboveTheScreens(Platform::GameObject& root);

/// A popup's shade (alpha 0.7) and its window of that size in the middle (the panel sprite on
/// paper), the window's canvas
/// group faded and scaled in and out by the sequence put on the root.
Wendax::UI::UIAnimatedElementsSequence& PopupWindow(Platform::GameObject& root, Platform::GameObject& shade,
                                                    Platform::GameObject& window, Platform::Vector2 size);

/// A screen's elements by path; each missing one is logged as "<screen>: the scene has no element
/// '<path>'; the screen closes when it opens."
class Elements {
public:
    Elements(Platform::GameObject& root, const std::string& screen, std::vector<const char*> required);
    bool Complete() const { return _complete; }
    Platform::GameObject& operator[](const char* path) const { return *_found.at(path); }

private:
    std::map<std::string, Platform::GameObject*> _found;
    bool _complete = true;
};

}  // namespace Game::ContentParts
