/*
 * Implements the view bases over references that a template fills in. Accessors go through
 * Referenced, so a part that is gone raises an exception naming its field, while MissingReference
 * reports the first gap without throwing. A container lists an added widget, moves it in the scene
 * and then sends a canvas group notice, as it does after its own group changes. Size setters share
 * one path that asks for a new layout only when a value differs.
 */
#include "devconsole/ui/BaseWidgetView.h"

#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"

namespace Vornis::DevConsole::UI {

Platform::RectTransform& BaseWidgetView::RectTransform() const { return Referenced(_rectTransform, "_rectTransform"); }

bool BaseWidgetView::Visible() const { return RectTransform().GetGameObject().ActiveSelf(); }

void BaseWidgetView::SetVisible(bool value) { RectTransform().GetGameObject().SetActive(value); }

const char* BaseWidgetView::MissingReference() const { return _rectTransform.Get() ? nullptr : "BaseWidgetView._rectTransform"; }

// Overrides call this first and then remap the fields they add, so that a copied view names its
// own parts and not the template's.
void BaseWidgetView::RemapReferences(const Platform::ObjectRemap& remap) { remap.Remap(_rectTransform); }

bool BaseWidgetView::GetParentsAllowInteractions() const {
    bool result = true;
    for (const Platform::GameObject* object = &GetGameObject(); object; object = object->Parent()) {
        bool stop = false;
        // The outer walk stops only after this loop, so all groups on one object count, whatever
        // their order. An interactable group that ignores its parents yields true even under a
        // disabled one; with no groups at all the result is also true.
        for (const Platform::CanvasGroup* group : object->GetComponents<Platform::CanvasGroup>()) {
            result = result && group->Interactable();
            if (!group->Interactable() || group->IgnoreParentGroups()) stop = true;
        }
        if (stop) break;
    }
    return result;
}

void BaseContainerView::AddWidget(IConsoleWidget* widget) {
    if (!widget) throw Platform::NullReferenceException();
    // Both references are resolved before the list grows, so a missing rectangle or content throws
    // with Widgets unchanged.
    auto& rect = widget->RectTransform();
    auto& content = Content();
    _widgets.push_back(widget);
    rect.GetGameObject().SetParent(&content.GetGameObject(), true);
    // Keeping the world placement can rewrite the local scale when the parents' scales differ, so
    // it is reset after the move.
    rect.GetTransform().SetLocalScale({1, 1, 1});
    // The widget now stands under this container's groups.
    Platform::CanvasGroupNotice::Notify(rect.GetGameObject());
}

bool BaseContainerView::Interactable() const { return Referenced(_canvasGroup, "_canvasGroup").Interactable(); }

void BaseContainerView::SetInteractable(bool value) {
    auto& group = Referenced(_canvasGroup, "_canvasGroup");
    // An unchanged value sends no notice; a changed one is written first, so whoever is notified
    // reads the new state.
    if (group.Interactable() == value) return;
    group.SetInteractable(value);
    Platform::CanvasGroupNotice::Notify(group.GetGameObject());
}

Platform::RectTransform& BaseContainerView::Content() const { return Referenced(_content, "_content"); }

const char* BaseContainerView::MissingReference() const {
    if (const char* missing = BaseWidgetView::MissingReference()) return missing;
    if (!_content.Get()) return "BaseContainerView._content";
    if (!_canvasGroup.Get()) return "BaseContainerView._canvasGroup";
    return nullptr;
}

void BaseContainerView::RemapReferences(const Platform::ObjectRemap& remap) {
    BaseWidgetView::RemapReferences(remap);
    remap.Remap(_content);
    remap.Remap(_canvasGroup);
}

float LayoutElementSizes::MinWidth() const { return SizeElement().MinWidth; }
void LayoutElementSizes::SetMinWidth(float value) { Changed(SizeElement().MinWidth, value); }
float LayoutElementSizes::PreferredWidth() const { return SizeElement().PreferredWidth; }
void LayoutElementSizes::SetPreferredWidth(float value) { Changed(SizeElement().PreferredWidth, value); }
float LayoutElementSizes::FlexibleWidth() const { return SizeElement().FlexibleWidth; }
void LayoutElementSizes::SetFlexibleWidth(float value) { Changed(SizeElement().FlexibleWidth, value); }
float LayoutElementSizes::MinHeight() const { return SizeElement().MinHeight; }
void LayoutElementSizes::SetMinHeight(float value) { Changed(SizeElement().MinHeight, value); }
float LayoutElementSizes::PreferredHeight() const { return SizeElement().PreferredHeight; }
void LayoutElementSizes::SetPreferredHeight(float value) { Changed(SizeElement().PreferredHeight, value); }
float LayoutElementSizes::FlexibleHeight() const { return SizeElement().FlexibleHeight; }
void LayoutElementSizes::SetFlexibleHeight(float value) { Changed(SizeElement().FlexibleHeight, value); }

// The setters pass the element's own field by reference. An element without a rectangle still
// stores the value, but no rebuild is requested.
void LayoutElementSizes::Changed(float& field, float value) {
    if (field == value) return;
    field = value;
    if (auto* rect = SizeElement().GetComponent<Platform::RectTransform>()) Platform::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

}  // namespace Vornis::DevConsole::UI
