#pragma once
// A dropdown control: a caption that opens a list of options and reports the option picked.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace Platform {

/// The option list is a shared list: who hands it over may keep changing it, and each opening
/// shows it as it is then. Opening copies the list template (an inactive child) as a new, active
/// child "Dropdown List" with one copy of the template's item per option; the copy's components
/// start as any new object's do. Main thread.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<const Sprite> image;
    };
    /// Records shared with whoever fills the list, so a text changed there shows at the next opening.
    using OptionDataList = std::vector<std::shared_ptr<OptionData>>;

    /// Set in the template: the caption, the list template and the label of its item row.
    ObjectRef<Text> _captionText;
    ObjectRef<RectTransform> _template;
    ObjectRef<Text> _itemText;

    Dropdown() : _options(std::make_shared<OptionDataList>()) {}
    /// A copy takes the references, copies of the option records and the value, not the listeners.
    Dropdown(const Dropdown& other);

    const std::shared_ptr<OptionDataList>& Options() const { return _options; }
    /// Null is an empty list of the control's own.
    void SetOptions(std::shared_ptr<OptionDataList> options);
    /// The chosen option's index, -1 for none.
    int Value() const { return _value; }
    /// Kept within -1 and the last option; shows the option's text and raises OnValueChanged
    /// when the index changed.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    /// The caption shows the chosen option's text (empty for none).
    void RefreshShownValue();
    Text* CaptionText() const { return _captionText.Get(); }
    RectTransform* Template() const { return _template.Get(); }

    /// Opens the list (interactable, active controls only); nothing when it is open.
    void Show();
    void Hide();
    bool IsExpanded() const { return _list.Get() != nullptr; }
    /// The open list's object, or null.
    GameObject* List() const { return _list.Get(); }
    /// The user picks an option of the open list: the list closes and the value is set.
    void PickOption(int index);
    /// With the index of the option picked.
    Event<int>& OnValueChanged() { return _onValueChanged; }

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Dropdown>(*this); }
    void RemapReferences(const ObjectRemap& remap) override;
    void Start() override { RefreshShownValue(); }

private:
    int Clamp(int value) const;

    std::shared_ptr<OptionDataList> _options;
    int _value = 0;
    ObjectRef<GameObject> _list;
    Event<int> _onValueChanged;
};

}  // namespace Platform

PLATFORM_TYPE_NAME(Platform::Dropdown, "Platform.Dropdown")
