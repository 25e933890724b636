#pragma once
// The toolkit's widget interfaces (layout sizes, spacing, padding, alignment, child control,
// values) and the chained setters over them: each changes the widget and returns it, so that
// calls chain: SetFixedWidth(AddButton(window, "Sync"), 100).
//   Sizes      ILayoutWidthApi, ILayoutHeightApi  (a negative size, written -1, is unset)
//   Layouts    ILayoutSpacingApi, ILayoutPaddingApi, ILayoutAlignmentApi, ILayoutChildControlApi
//   Values     IValueApi<T>, IValueChangedApi<T> (T the widget's own class)
#include <concepts>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "devconsole/host/IConsoleWidget.h"
#include "platform/core/Errors.h"
#include "platform/core/Event.h"
#include "platform/text/TextAnchor.h"
#include "platform/ui/LayoutGroup.h"

namespace Vornis::DevConsole::UI {

enum class LayoutOrientation : std::int32_t { Horizontal = 0, Vertical = 1 };

/// Left, right, top and bottom.
using Padding = Platform::RectOffset;
/// Nine anchors numbered row by row: 0 upper left … 8 lower right.
using Alignment = Platform::TextAnchor;

class ILayoutWidthApi {
public:
    virtual ~ILayoutWidthApi() = default;
    virtual float MinWidth() const = 0;
    virtual void SetMinWidth(float value) = 0;
    virtual float PreferredWidth() const = 0;
    virtual void SetPreferredWidth(float value) = 0;
    virtual float FlexibleWidth() const = 0;
    virtual void SetFlexibleWidth(float value) = 0;
};

class ILayoutHeightApi {
public:
    virtual ~ILayoutHeightApi() = default;
    virtual float MinHeight() const = 0;
    virtual void SetMinHeight(float value) = 0;
    virtual float PreferredHeight() const = 0;
    virtual void SetPreferredHeight(float value) = 0;
    virtual float FlexibleHeight() const = 0;
    virtual void SetFlexibleHeight(float value) = 0;
};

class ILayoutSpacingApi {
public:
    virtual ~ILayoutSpacingApi() = default;
    /// The gap between neighbouring children.
    virtual float Spacing() const = 0;
    virtual void SetSpacing(float value) = 0;
};

class ILayoutPaddingApi {
public:
    virtual ~ILayoutPaddingApi() = default;
    /// The live record: changing a side changes the layout's padding, from its next layout pass.
    virtual UI::Padding& GetPadding() const = 0;
    virtual void SetPadding(const UI::Padding& value) = 0;
};

class ILayoutAlignmentApi {
public:
    virtual ~ILayoutAlignmentApi() = default;
    /// Where the children sit inside the layout.
    virtual UI::Alignment GetAlignment() const = 0;
    virtual void SetAlignment(UI::Alignment value) = 0;
};

class ILayoutChildControlApi {
public:
    virtual ~ILayoutChildControlApi() = default;
    virtual bool ControlChildWidth() const = 0;
    virtual void SetControlChildWidth(bool value) = 0;
    virtual bool ControlChildHeight() const = 0;
    virtual void SetControlChildHeight(bool value) = 0;
    virtual bool ExpandChildWidth() const = 0;
    virtual void SetExpandChildWidth(bool value) = 0;
    virtual bool ExpandChildHeight() const = 0;
    virtual void SetExpandChildHeight(bool value) = 0;
};

/// A value that code writes without raising any event.
template <class T>
class IValueApi {
public:
    virtual ~IValueApi() = default;
    virtual T Value() const = 0;
    virtual void Value(T value) = 0;
};

/// Raised for the user's changes only, with the widget itself (T is its class).
template <class T>
class IValueChangedApi {
public:
    virtual ~IValueChangedApi() = default;
    virtual Platform::Event<T&>& ValueChanged() = 0;
};

// Chained setters.

template <std::derived_from<ILayoutWidthApi> T>
T& SetMinWidth(T& layout, float value) {
    static_cast<ILayoutWidthApi&>(layout).SetMinWidth(value);
    return layout;
}
template <std::derived_from<ILayoutWidthApi> T>
T& SetPreferredWidth(T& layout, float value) {
    static_cast<ILayoutWidthApi&>(layout).SetPreferredWidth(value);
    return layout;
}
template <std::derived_from<ILayoutWidthApi> T>
T& SetFlexibleWidth(T& layout, float value) {
    static_cast<ILayoutWidthApi&>(layout).SetFlexibleWidth(value);
    return layout;
}
/// Minimum = preferred = value, flexible unset: the widget keeps that width while its
/// neighbours share any extra room.
template <std::derived_from<ILayoutWidthApi> T>
T& SetFixedWidth(T& layout, float value) {
    ILayoutWidthApi& api = layout;
    api.SetFlexibleWidth(-1);
    api.SetMinWidth(value);
    api.SetPreferredWidth(value);
    return layout;
}

template <std::derived_from<ILayoutHeightApi> T>
T& SetMinHeight(T& layout, float value) {
    static_cast<ILayoutHeightApi&>(layout).SetMinHeight(value);
    return layout;
}
template <std::derived_from<ILayoutHeightApi> T>
T& SetPreferredHeight(T& layout, float value) {
    static_cast<ILayoutHeightApi&>(layout).SetPreferredHeight(value);
    return layout;
}
template <std::derived_from<ILayoutHeightApi> T>
T& SetFlexibleHeight(T& layout, float value) {
    static_cast<ILayoutHeightApi&>(layout).SetFlexibleHeight(value);
    return layout;
}
template <std::derived_from<ILayoutHeightApi> T>
T& SetFixedHeight(T& layout, float value) {
    ILayoutHeightApi& api = layout;
    api.SetFlexibleHeight(-1);
    api.SetMinHeight(value);
    api.SetPreferredHeight(value);
    return layout;
}

template <std::derived_from<ILayoutSpacingApi> T>
T& SetSpacing(T& layout, float value) {
    static_cast<ILayoutSpacingApi&>(layout).SetSpacing(value);
    return layout;
}

template <std::derived_from<ILayoutPaddingApi> T>
T& SetPadding(T& layout, const Padding& value) {
    static_cast<ILayoutPaddingApi&>(layout).SetPadding(value);
    return layout;
}
/// One side of the live record, changed in place.
template <std::derived_from<ILayoutPaddingApi> T>
T& SetTopPadding(T& layout, int value) {
    static_cast<ILayoutPaddingApi&>(layout).GetPadding().top = value;
    return layout;
}
template <std::derived_from<ILayoutPaddingApi> T>
T& SetBottomPadding(T& layout, int value) {
    static_cast<ILayoutPaddingApi&>(layout).GetPadding().bottom = value;
    return layout;
}
template <std::derived_from<ILayoutPaddingApi> T>
T& SetLeftPadding(T& layout, int value) {
    static_cast<ILayoutPaddingApi&>(layout).GetPadding().left = value;
    return layout;
}
template <std::derived_from<ILayoutPaddingApi> T>
T& SetRightPadding(T& layout, int value) {
    static_cast<ILayoutPaddingApi&>(layout).GetPadding().right = value;
    return layout;
}

template <std::derived_from<ILayoutAlignmentApi> T>
T& SetAlignment(T& layout, Alignment value) {
    static_cast<ILayoutAlignmentApi&>(layout).SetAlignment(value);
    return layout;
}

template <std::derived_from<ILayoutChildControlApi> T>
T& SetControlChildWidth(T& layout, bool value) {
    static_cast<ILayoutChildControlApi&>(layout).SetControlChildWidth(value);
    return layout;
}
template <std::derived_from<ILayoutChildControlApi> T>
T& SetControlChildHeight(T& layout, bool value) {
    static_cast<ILayoutChildControlApi&>(layout).SetControlChildHeight(value);
    return layout;
}
template <std::derived_from<ILayoutChildControlApi> T>
T& SetExpandChildWidth(T& layout, bool value) {
    static_cast<ILayoutChildControlApi&>(layout).SetExpandChildWidth(value);
    return layout;
}
template <std::derived_from<ILayoutChildControlApi> T>
T& SetExpandChildHeight(T& layout, bool value) {
    static_cast<ILayoutChildControlApi&>(layout).SetExpandChildHeight(value);
    return layout;
}

template <std::derived_from<IConsoleInteractableWidget> T>
T& SetInteractable(T& widget, bool value) {
    static_cast<IConsoleInteractableWidget&>(widget).SetInteractable(value);
    return widget;
}

/// NullReferenceException for an empty handler, before anything is subscribed.
template <class T>
    requires std::derived_from<T, IValueChangedApi<T>>
T& AddValueChangedHandler(T& widget, std::type_identity_t<std::function<void(T&)>> handler) {
    if (!handler) throw Platform::NullReferenceException();
    widget.ValueChanged().SubscribeForever(std::move(handler));
    return widget;
}

}  // namespace Vornis::DevConsole::UI
