#pragma once
// The language selector of the settings screen: a carousel of the offered languages' icons with
// left and right buttons, wrapping round, each completed step selecting and applying its
// language at once.
#include <cstdint>
#include <memory>
#include <vector>

#include "contests/LocalizationServiceResourcesLibrary.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/kit/WenButton.h"

namespace Platform {
class GameObject;
}

namespace Game {

class LocalizationServiceHandler;

/// What the settings screen's wrapper starts when switching the language is available.
class LocalizationServiceElement : public Platform::Component {
public:
    virtual void Initialize(const std::shared_ptr<LocalizationServiceHandler>& /*handler*/) {}
};

/// One icon of the carousel. Scene component; main thread.
class LanguageCultureElement final : public Platform::Component {
public:
    LanguageCultureElement() = default;
    LanguageCultureElement(const LanguageCultureElement&) = default;

    Platform::ObjectRef<Platform::Image> _icon;

    /// The preferred width of its rectangle's layout.
    float Width() const;
    void Configure(const LocalizationServiceCultureResource& resource);
    /// Shows or hides the icon (the element keeps its place in the row).
    void SetActive(bool active);
    bool IsIconShown() const;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<LanguageCultureElement>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_icon); }
};

/// The carousel: one element per language and a copy of the first at the end of the row; the
/// row moves so that the selected element stands in the middle. Scene component; main thread.
class LanguageCultureSelectionControl final : public Platform::Component {
public:
    static constexpr float AnimationDuration = 0.3f;

    Platform::ObjectRef<LanguageCultureElement> _elementTemplate;
    Platform::ObjectRef<Platform::RectTransform> _elementsParent;
    Platform::ObjectRef<Platform::HorizontalLayoutGroup> _elementsLayout;
    Platform::ObjectRef<Wendax::UI::WenButton> _leftButton, _rightButton;

    /// Raised as a step's animation ends, with the language's index.
    Platform::Event<std::int32_t>& SelectedCultureChanged() { return _selectedCultureChanged; }

    /// Makes the elements anew and stands on `selectedIndex` (-1: none centred).
    void Configure(std::int32_t selectedIndex, const std::vector<LocalizationServiceCultureResource>& resources);
    void SelectElementAt(std::int32_t index);
    void AnimatedSelectElementAt(std::int32_t index);
    void SelectPreviousElement();
    void SelectNextElement();

    float CalculateElementsOffset(std::int32_t index) const;
    std::int32_t GetElementIndex(float x) const;
    std::int32_t GetClampedIndex(std::int32_t index) const;
    float GetClampedElementsOffset(float offset) const;
    void UpdateElementsActivity();

    std::int32_t SelectedIndex() const { return _selectedIndex; }
    std::int32_t ElementsCount() const { return _elementsCount; }
    float ElementsOffset() const { return _elementsOffset; }
    const std::vector<LanguageCultureElement*>& Elements() const { return _elements; }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    float PaddingLeft() const;
    float Spacing() const;
    void PlaceParent(float offset);

    std::vector<LanguageCultureElement*> _elements;
    std::int32_t _elementsCount = 0;
    std::int32_t _selectedIndex = -1;
    float _elementWidth = 0, _elementsWidth = 0, _elementsOffset = 0, _firstElementOffset = 0;
    std::vector<Platform::Subscription> _buttons;
    Platform::Event<std::int32_t> _selectedCultureChanged;
};

/// The settings screen's language element. Scene component; main thread.
class LanguageSelectionController final : public LocalizationServiceElement {
public:
    Platform::ObjectRef<LanguageCultureSelectionControl> _selectionControl;
    /// May be null.
    Platform::ObjectRef<Wendax::UI::WenButton> _applyButton;

    /// Stands the carousel on the selected (else the current) language. Without any language
    /// with an icon the element hides itself.
    void Initialize(const std::shared_ptr<LocalizationServiceHandler>& handler) override;
    /// Makes the selected language the current one; nothing while none was selected.
    void ApplySelectedCulture();

private:
    void SelectionControl_SelectedCultureChanged(std::int32_t index);

    std::shared_ptr<LocalizationServiceHandler> _handler;
    std::vector<LocalizationServiceCultureResource> _resources;
    Platform::Subscription _selectionChanged, _apply;
};

namespace LanguageSelectionContent {
/// Puts the carousel (buttons, elements' row, the element template) on the settings screen's
/// language row and returns its element.
LanguageSelectionController& Build(Platform::GameObject& row);
}  // namespace LanguageSelectionContent

}  // namespace Game

PLATFORM_TYPE_NAME(Game::LocalizationServiceElement, "Game.LocalizationServiceElement")
PLATFORM_TYPE_NAME(Game::LanguageCultureElement, "Game.LanguageCultureElement")
PLATFORM_TYPE_NAME(Game::LanguageCultureSelectionControl, "Game.LanguageCultureSelectionControl")
PLATFORM_TYPE_NAME(Game::LanguageSelectionController, "Game.LanguageSelectionController")
