#pragma once
// The toolkit's view bases: a widget's view is a component on the root of a copy of its
// template, whose reference fields the template sets (the code never looks its parts up).
//   BaseWidgetView       a widget's rectangle and visibility
//   BaseContainerView    a view that holds widgets under its content, with a canvas group
//   LayoutElementSizes   the size interfaces over a layout element
#include <memory>
#include <vector>

#include "devconsole/host/IConsoleWidget.h"
#include "devconsole/host/InternalResources.h"
#include "devconsole/ui/LayoutApis.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasGroupNotice.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace Vornis::DevConsole::UI {

/// Main thread only; a view lives as long as its object (the toolkit destroys nothing).
class BaseWidgetView : public Platform::Component, public virtual IConsoleWidget, public IConsoleTemplate {
public:
    Platform::ObjectRef<Platform::RectTransform> _rectTransform;

    Platform::RectTransform& RectTransform() const final;
    bool Visible() const final;
    void SetVisible(bool value) final;
    const char* MissingReference() const override;

protected:
    BaseWidgetView() = default;
    BaseWidgetView(const BaseWidgetView&) = default;
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    /// Whether the canvas groups from this object upwards allow interaction: the walk stops
    /// after an object with a group that does not, or that ignores the groups above it.
    bool GetParentsAllowInteractions() const;
};

class BaseContainerView : public BaseWidgetView, public virtual IConsoleContainerWidget {
public:
    Platform::ObjectRef<Platform::RectTransform> _content;
    Platform::ObjectRef<Platform::CanvasGroup> _canvasGroup;

    const std::vector<IConsoleWidget*>& Widgets() const final { return _widgets; }
    /// Appends the widget, moves its rectangle under the content as the last child (world
    /// placement kept, local scale 1), so the order of Widgets, of the scene and of the layout
    /// is the order of adding. NullReferenceException for null, before anything changes.
    void AddWidget(IConsoleWidget* widget) override;
    bool Interactable() const final;
    /// Off makes everything interactive below it non-interactive and dims texts and toggles.
    void SetInteractable(bool value) final;
    Platform::RectTransform& Content() const;
    const char* MissingReference() const override;

protected:
    BaseContainerView() = default;
    // A copy is a new, empty container.
    BaseContainerView(const BaseContainerView& other)
        : BaseWidgetView(other), _content(other._content), _canvasGroup(other._canvasGroup) {}
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    std::vector<IConsoleWidget*> _widgets;
};

/// ILayoutWidthApi and ILayoutHeightApi on a layout element; a change lays the element's
/// layout out again at the end of the frame.
class LayoutElementSizes : public ILayoutWidthApi, public ILayoutHeightApi {
public:
    float MinWidth() const final;
    void SetMinWidth(float value) final;
    float PreferredWidth() const final;
    void SetPreferredWidth(float value) final;
    float FlexibleWidth() const final;
    void SetFlexibleWidth(float value) final;
    float MinHeight() const final;
    void SetMinHeight(float value) final;
    float PreferredHeight() const final;
    void SetPreferredHeight(float value) final;
    float FlexibleHeight() const final;
    void SetFlexibleHeight(float value) final;

protected:
    virtual Platform::LayoutElement& SizeElement() const = 0;

private:
    void Changed(float& field, float value);
};

/// The object an ObjectRef of a view names, or InvalidOperationException naming the field once
/// the object is gone.
template <class T>
T& Referenced(const Platform::ObjectRef<T>& reference, const char* field) {
    T* object = reference.Get();
    if (!object) throw Platform::InvalidOperationException(std::string("The console widget's ") + field + " is gone.");
    return *object;
}

}  // namespace Vornis::DevConsole::UI
