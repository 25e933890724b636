/*
 * Tells the platform's component registry which console kinds exist and which of their members can
 * be reached by name. Register runs seven helpers, one per group of kinds; each passes a kind's
 * name and a lambda that lists its members. Field binds a data member directly, while Property
 * goes through a getter and a setter. Small templates hold the lists that several kinds share. The
 * compiler checks the member pointers but not the strings, so a renamed member still needs its
 * string to match what the templates use.
 */
#include "devconsole/ui/DevConsoleSceneTypes.h"

#include <string>

#include "devconsole/host/ConsoleDashboardScroll.h"
#include "devconsole/host/ConsolePage.h"
#include "devconsole/host/EngineLogConsolePage.h"
#include "devconsole/host/FpsMeterOverlay.h"
#include "devconsole/host/ConsoleView.h"
#include "devconsole/host/OverlayButtonTrigger.h"
#include "devconsole/host/UiMovableObject.h"
#include "devconsole/host/InternalResources.h"
#include "devconsole/ui/ColumnsLayout.h"
#include "devconsole/ui/ConsoleButton.h"
#include "devconsole/ui/ConsoleLayouts.h"
#include "devconsole/ui/ConsoleSpaces.h"
#include "devconsole/ui/ConsoleText.h"
#include "devconsole/ui/ConsoleToggle.h"
#include "devconsole/ui/ConsoleWindow.h"
#include "devconsole/ui/DropdownView.h"
#include "devconsole/ui/InputFieldView.h"
#include "devconsole/ui/ScrollComponents.h"
#include "devconsole/ui/SelectionViews.h"
#include "devconsole/ui/Sliders.h"
#include "devconsole/ui/TextArea.h"
#include "devconsole/ui/ToolbarToggleButton.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/SceneFields.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"

namespace Vornis::DevConsole::UI::DevConsoleSceneTypes {

namespace {

using Platform::ReadOnlyMembers;

// Lists the one member that the widget views share. T need not declare it itself: ConsoleToggle
// has no _rectTransform of its own, so there the pointer names a member of a base class. The
// member must be accessible from here.
template <class T>
void ViewMembers(ReadOnlyMembers<T>& m) {
    m.Field("_rectTransform", &T::_rectTransform);
}

// Adds the two container members to the view's one, so a caller must not also call ViewMembers. T
// needs both _content and _canvasGroup; a kind without a _content cannot use this helper, even if
// it has a canvas group.
template <class T>
void ContainerMembers(ReadOnlyMembers<T>& m) {
    ViewMembers(m);
    m.Field("_content", &T::_content).Field("_canvasGroup", &T::_canvasGroup);
}

/// A sprite by name; an empty name is none.
template <class T>
void SpriteMember(ReadOnlyMembers<T>& m, const char* name, std::shared_ptr<const Platform::Sprite> T::*field) {
    // The sprite is exposed as its name because the member is a shared pointer, not text. A null
    // pointer reads as an empty string and an empty string writes a null pointer, so "no sprite"
    // survives a read followed by a write. The member pointer is captured by copy, which keeps
    // both lambdas valid after this function returns.
    m.template Property<std::string>(
        name, [field](const T& owner) { return owner.*field ? (owner.*field)->Name() : std::string(); },
        [field](T& owner, std::string sprite) {
            // Each write with a name makes a new Sprite object, even if the name is the one
            // already held; two owners given the same name do not share a pointer.
            owner.*field = sprite.empty() ? nullptr : std::make_shared<const Platform::Sprite>(std::move(sprite));
        });
}

// Registers the holder of the console's shared resources and the toolbar's toggle button.
void RegisterResources() {
    // This type also provides CreateFromResource, through which ConsoleWindow::Create and
    // DropdownView::CreateView make their objects.
    Platform::ComponentTypes::Register<InternalResources>("InternalResources", [](ReadOnlyMembers<InternalResources>& m) {
        m.Field("_consoleView", &InternalResources::_consoleView)
            .Field("_dashboardToolbarToggle", &InternalResources::_dashboardToolbarToggle)
            .Field("_infoColor", &InternalResources::_infoColor)
            .Field("_warningColor", &InternalResources::_warningColor)
            .Field("_errorColor", &InternalResources::_errorColor);
        // SpriteMember returns nothing, so the icons cannot join the Field chain above and each
        // needs its own statement.
        SpriteMember(m, "_infoIcon", &InternalResources::_infoIcon);
        SpriteMember(m, "_warningIcon", &InternalResources::_warningIcon);
        SpriteMember(m, "_errorIcon", &InternalResources::_errorIcon);
    });
    // Both state colours are plain members, so a template can give them and no code is run when
    // they are written.
    Platform::ComponentTypes::Register<ToolbarToggleButton>("ToolbarToggleButton", [](ReadOnlyMembers<ToolbarToggleButton>& m) {
        m.Field("_button", &ToolbarToggleButton::_button)
            .Field("_background", &ToolbarToggleButton::_background)
            .Field("_icon", &ToolbarToggleButton::_icon)
            .Field("_topText", &ToolbarToggleButton::_topText)
            .Field("_bottomText", &ToolbarToggleButton::_bottomText)
            .Field("_colorOn", &ToolbarToggleButton::_colorOn)
            .Field("_colorOff", &ToolbarToggleButton::_colorOff);
    });
}

// Registers the window and the layouts that hold other widgets. The container views start with
// ContainerMembers and then add their own references; ColumnsLayout lists its settings alone.
void RegisterContainers() {
    // The three references named here are the same ones that ConsoleWindow::MissingReference
    // checks and RemapReferences passes on; a fourth would have to be added in all three places.
    Platform::ComponentTypes::Register<ConsoleWindow>("ConsoleWindow", [](ReadOnlyMembers<ConsoleWindow>& m) {
        ContainerMembers(m);
        m.Field("_captionRoot", &ConsoleWindow::_captionRoot)
            .Field("_layout", &ConsoleWindow::_layout)
            .Field("_captionText", &ConsoleWindow::_captionText);
    });
    // The strings are keys and are kept letter for letter, "_expandChildHeigth" and the prefixless
    // "ChildAlignment" included. Changing one here without changing the templates that use it
    // would break the match.
    Platform::ComponentTypes::Register<ColumnsLayout>("ColumnsLayout", [](ReadOnlyMembers<ColumnsLayout>& m) {
        m.Field("_columns", &ColumnsLayout::_columns)
            .Field("_spacing", &ColumnsLayout::_spacing)
            .Field("_controlChildWidth", &ColumnsLayout::_controlChildWidth)
            .Field("_controlChildHeight", &ColumnsLayout::_controlChildHeight)
            .Field("_expandChildWidth", &ColumnsLayout::_expandChildWidth)
            .Field("_expandChildHeigth", &ColumnsLayout::_expandChildHeigth)
            .Field("_fillMode", &ColumnsLayout::_fillMode)
            .Field("ChildAlignment", &ColumnsLayout::ChildAlignment);
    });
    // A separate kind from ColumnsLayout above: this one is a container view with a _layout
    // member, and it does not repeat the column settings.
    Platform::ComponentTypes::Register<ConsoleColumnsLayout>("ConsoleColumnsLayout", [](ReadOnlyMembers<ConsoleColumnsLayout>& m) {
        ContainerMembers(m);
        m.Field("_layout", &ConsoleColumnsLayout::_layout);
    });
    Platform::ComponentTypes::Register<ConsoleHorizontalLayout>("ConsoleHorizontalLayout", [](ReadOnlyMembers<ConsoleHorizontalLayout>& m) {
        ContainerMembers(m);
        m.Field("_layout", &ConsoleHorizontalLayout::_layout);
    });
    // The kind's string has the same spelling as the C++ type; as with the field names, it is the
    // string that templates have to match.
    Platform::ComponentTypes::Register<ConsoleVertictalLayout>("ConsoleVertictalLayout", [](ReadOnlyMembers<ConsoleVertictalLayout>& m) {
        ContainerMembers(m);
        m.Field("_layout", &ConsoleVertictalLayout::_layout);
    });
}

// Registers the spaces, the splitter and the basic controls. Each starts with ViewMembers, so each
// of them exposes "_rectTransform" before its own members.
void RegisterWidgets() {
    Platform::ComponentTypes::Register<ConsoleSpace>("ConsoleSpace", [](ReadOnlyMembers<ConsoleSpace>& m) {
        ViewMembers(m);
        m.Field("_layoutElement", &ConsoleSpace::_layoutElement);
    });
    // Nothing but the shared rect is listed, whereas ConsoleSpace also exposes a layout element.
    Platform::ComponentTypes::Register<ConsoleFlexibleSpace>("ConsoleFlexibleSpace", [](ReadOnlyMembers<ConsoleFlexibleSpace>& m) { ViewMembers(m); });
    Platform::ComponentTypes::Register<SplitterView>("SplitterView", [](ReadOnlyMembers<SplitterView>& m) {
        ViewMembers(m);
        m.Field("_layoutElement", &SplitterView::_layoutElement).Field("_orientation", &SplitterView::_orientation);
    });
    // The button has a canvas group but lists no _content, so it takes ViewMembers and names the
    // group itself instead of using ContainerMembers.
    Platform::ComponentTypes::Register<ConsoleButton>("ConsoleButton", [](ReadOnlyMembers<ConsoleButton>& m) {
        ViewMembers(m);
        m.Field("_button", &ConsoleButton::_button)
            .Field("_background", &ConsoleButton::_background)
            .Field("_caption", &ConsoleButton::_caption)
            .Field("_canvasGroup", &ConsoleButton::_canvasGroup)
            .Field("_layoutElement", &ConsoleButton::_layoutElement);
    });
    Platform::ComponentTypes::Register<ConsoleText>("ConsoleText", [](ReadOnlyMembers<ConsoleText>& m) {
        ViewMembers(m);
        m.Field("_text", &ConsoleText::_text).Field("_layoutElement", &ConsoleText::_layoutElement);
    });
    // The references and the four colours are listed, but not the value or the interactable flag.
    // A toggle therefore begins with its member defaults, off and interactable, until code changes
    // them, and Start draws that state.
    Platform::ComponentTypes::Register<ConsoleToggle>("ConsoleToggle", [](ReadOnlyMembers<ConsoleToggle>& m) {
        ViewMembers(m);
        m.Field("_barImage", &ConsoleToggle::_barImage)
            .Field("_knobImage", &ConsoleToggle::_knobImage)
            .Field("_enabledKnobColor", &ConsoleToggle::_enabledKnobColor)
            .Field("_enabledBarColor", &ConsoleToggle::_enabledBarColor)
            .Field("_disabledKnobColor", &ConsoleToggle::_disabledKnobColor)
            .Field("_disabledBarColor", &ConsoleToggle::_disabledBarColor);
    });
    Platform::ComponentTypes::Register<TextAreaView>("TextAreaView", [](ReadOnlyMembers<TextAreaView>& m) {
        ViewMembers(m);
        m.Field("_inputField", &TextAreaView::_inputField).Field("_layoutElement", &TextAreaView::_layoutElement);
    });
    Platform::ComponentTypes::Register<InputFieldView>("InputFieldView", [](ReadOnlyMembers<InputFieldView>& m) {
        ViewMembers(m);
        m.Field("_inputField", &InputFieldView::_inputField).Field("_layoutElement", &InputFieldView::_layoutElement);
    });
}

/// The scroll view's settings (the scroll views that move on drag are the console's own).
template <class T>
void DraggableScrollMembers(ReadOnlyMembers<T>& m) {
    using Rect = Platform::RectTransform;
    // Content and Viewport are exposed as object references while the scroll view's setters take
    // pointers, so lambdas convert between the two. An empty reference reaches the setter as a
    // null pointer. The four settings below need no conversion and use the accessors directly, so
    // whatever the setters do also happens when a value is written by name.
    m.template Property<Platform::ObjectRef<Rect>>(
         "Content", [](const T& scroll) { return Platform::ObjectRef<Rect>(scroll.Content()); },
         [](T& scroll, Platform::ObjectRef<Rect> rect) { scroll.SetContent(rect.Get()); })
        .template Property<Platform::ObjectRef<Rect>>(
            "Viewport", [](const T& scroll) { return Platform::ObjectRef<Rect>(scroll.Viewport()); },
            [](T& scroll, Platform::ObjectRef<Rect> rect) { scroll.SetViewport(rect.Get()); })
        .template Property<bool>("Horizontal", &T::Horizontal, &T::SetHorizontal)
        .template Property<bool>("Vertical", &T::Vertical, &T::SetVertical)
        .template Property<bool>("Inertia", &T::Inertia, &T::SetInertia)
        .template Property<float>("Elasticity", &T::Elasticity, &T::SetElasticity);
}

// Registers the scroll views and the helpers around them.
void RegisterScrolls() {
    // The platform's scroll view and NestedScrollRect get the same six properties from one
    // template; a property added there appears on both, and both types must then have its
    // accessors.
    Platform::ComponentTypes::Register<Platform::DraggableScrollRect>(
        "DraggableScrollRect", [](ReadOnlyMembers<Platform::DraggableScrollRect>& m) { DraggableScrollMembers(m); });
    Platform::ComponentTypes::Register<NestedScrollRect>("NestedScrollRect",
                                                         [](ReadOnlyMembers<NestedScrollRect>& m) { DraggableScrollMembers(m); });
    // Here _inertia is a data member of this component, listed with Field; it is separate from the
    // "Inertia" property of the scroll views above.
    Platform::ComponentTypes::Register<ConsoleDashboardScroll>("ConsoleDashboardScroll", [](ReadOnlyMembers<ConsoleDashboardScroll>& m) {
        m.Field("_scrollRect", &ConsoleDashboardScroll::_scrollRect)
            .Field("_grid", &ConsoleDashboardScroll::_grid)
            .Field("_inertia", &ConsoleDashboardScroll::_inertia)
            .Field("_speed", &ConsoleDashboardScroll::_speed);
    });
    // Carries one reference, _scroll, and lists no scroll settings of its own.
    Platform::ComponentTypes::Register<ConsoleDashboardScrollContent>(
        "ConsoleDashboardScrollContent",
        [](ReadOnlyMembers<ConsoleDashboardScrollContent>& m) { m.Field("_scroll", &ConsoleDashboardScrollContent::_scroll); });
    Platform::ComponentTypes::Register<ScrollContentSizeFitter>(
        "ScrollContentSizeFitter", [](ReadOnlyMembers<ScrollContentSizeFitter>& m) { m.Field("_viewport", &ScrollContentSizeFitter::_viewport); });
    // The empty lambda registers the kind with no members: a template can name the component but
    // has nothing of it to fill in.
    Platform::ComponentTypes::Register<DimensionsChangeHandler>("DimensionsChangeHandler", [](ReadOnlyMembers<DimensionsChangeHandler>&) {});
    // Goes through the accessors rather than a data member, so SetRaycastTarget runs for each
    // value written.
    Platform::ComponentTypes::Register<RaycastTargetArea>("RaycastTargetArea", [](ReadOnlyMembers<RaycastTargetArea>& m) {
        m.Property<bool>("RaycastTarget", &RaycastTargetArea::RaycastTarget, &RaycastTargetArea::SetRaycastTarget);
    });
}

void RegisterHost() {
    // The console's canvas and its own event system (registering a kind again replaces it).
    Platform::ComponentTypes::Register<Platform::Canvas>("Canvas", [](ReadOnlyMembers<Platform::Canvas>& m) {
        // The order is read and written through the canvas's accessors, never as a bare member.
        m.Property<int>("SortingOrder", &Platform::Canvas::SortingOrder, &Platform::Canvas::SetSortingOrder);
    });
    Platform::ComponentTypes::Register<Platform::CanvasScaler>("CanvasScaler", [](ReadOnlyMembers<Platform::CanvasScaler>& m) {
        using Scaler = Platform::CanvasScaler;
        // The mode travels as an integer and is cast straight to ScaleMode, so the number has to
        // be the value of an enumerator. Reordering or renumbering the enumerators would change
        // the meaning of numbers already stored in templates.
        m.Property<int>(
             "UiScaleMode", [](const Scaler& scaler) { return static_cast<int>(scaler.UiScaleMode()); },
             [](Scaler& scaler, int mode) { scaler.SetUiScaleMode(static_cast<Scaler::ScaleMode>(mode)); })
            .Property<Platform::Vector2>("ReferenceResolution", &Scaler::ReferenceResolution, &Scaler::SetReferenceResolution)
            .Property<float>("MatchWidthOrHeight", &Scaler::MatchWidthOrHeight, &Scaler::SetMatchWidthOrHeight);
    });
    // The form of Register without a lambda is used for kinds that list no members here, such as
    // this one, the event system and ConsoleOverlay.
    Platform::ComponentTypes::Register<Platform::GraphicRaycaster>("GraphicRaycaster");
    Platform::ComponentTypes::Register<Platform::EventSystem>("EventSystem");
    // The view's four references tie the host together: the event system, the canvas, the overlay
    // and the dashboard.
    Platform::ComponentTypes::Register<ConsoleView>("ConsoleView", [](ReadOnlyMembers<ConsoleView>& m) {
        m.Field("_eventSystem", &ConsoleView::_eventSystem)
            .Field("_canvas", &ConsoleView::_canvas)
            .Field("_overlay", &ConsoleView::_overlay)
            .Field("_dashboard", &ConsoleView::_dashboard);
    });
    Platform::ComponentTypes::Register<ConsoleOverlay>("ConsoleOverlay");
    // The two close buttons are separate references under separate names, so setting one leaves
    // the other as it was.
    Platform::ComponentTypes::Register<ConsoleDashboard>("ConsoleDashboard", [](ReadOnlyMembers<ConsoleDashboard>& m) {
        m.Field("_frame", &ConsoleDashboard::_frame)
            .Field("_toolbar", &ConsoleDashboard::_toolbar)
            .Field("_pagesRoot", &ConsoleDashboard::_pagesRoot)
            .Field("_scroll", &ConsoleDashboard::_scroll)
            .Field("_pageLeftButton", &ConsoleDashboard::_pageLeftButton)
            .Field("_pageRightButton", &ConsoleDashboard::_pageRightButton)
            .Field("_closeButton", &ConsoleDashboard::_closeButton)
            .Field("_secondCloseButton", &ConsoleDashboard::_secondCloseButton);
    });
    // A page names its root "_contentRoot", not "_content", so neither shared list is used and all
    // three members are spelled out.
    Platform::ComponentTypes::Register<ConsolePage>("ConsolePage", [](ReadOnlyMembers<ConsolePage>& m) {
        m.Field("_rectTransform", &ConsolePage::_rectTransform)
            .Field("_contentRoot", &ConsolePage::_contentRoot)
            .Field("_canvasGroup", &ConsolePage::_canvasGroup);
    });
    Platform::ComponentTypes::Register<UiMovableObject>("UiMovableObject", [](ReadOnlyMembers<UiMovableObject>& m) {
        m.Field("_rectTransform", &UiMovableObject::_rectTransform);
    });
    // The icon is a sprite and goes through SpriteMember, so the template gives its name; the
    // other member is bound directly.
    Platform::ComponentTypes::Register<OverlayButtonTriggerView>("OverlayButtonTriggerView", [](ReadOnlyMembers<OverlayButtonTriggerView>& m) {
        m.Field("_movableObject", &OverlayButtonTriggerView::_movableObject);
        SpriteMember(m, "_toolbarIcon", &OverlayButtonTriggerView::_toolbarIcon);
    });
}

// Registers the dropdown, slider and selection kinds. The three controls begin with ViewMembers;
// the autoscroll helper, the selection item and the selection window do not, so "_rectTransform"
// is not a registered name on those.
void RegisterValueWidgets() {
    // Only the view's own references are listed. The caption text and the list template that
    // DropdownView::MissingReference also requires belong to the dropdown component, and the line
    // limit is set by code through SetMaxLines.
    Platform::ComponentTypes::Register<DropdownView>("DropdownView", [](ReadOnlyMembers<DropdownView>& m) {
        ViewMembers(m);
        m.Field("_dropdown", &DropdownView::_dropdown).Field("_layoutElement", &DropdownView::_layoutElement);
    });
    // This is the component that DropdownView::MissingReference looks for on the dropdown's list
    // template; _view is its way back to the view whose options it reads.
    Platform::ComponentTypes::Register<DropdownViewAutoscroll>("DropdownViewAutoscroll", [](ReadOnlyMembers<DropdownViewAutoscroll>& m) {
        m.Field("_view", &DropdownViewAutoscroll::_view).Field("_scrollbar", &DropdownViewAutoscroll::_scrollbar);
    });
    Platform::ComponentTypes::Register<SliderView>("SliderView", [](ReadOnlyMembers<SliderView>& m) {
        ViewMembers(m);
        m.Field("_slider", &SliderView::_slider).Field("_layoutElement", &SliderView::_layoutElement).Field("_text", &SliderView::_text);
    });
    Platform::ComponentTypes::Register<SelectionView>("SelectionView", [](ReadOnlyMembers<SelectionView>& m) {
        ViewMembers(m);
        m.Field("_button", &SelectionView::_button).Field("_text", &SelectionView::_text).Field("_layoutElement", &SelectionView::_layoutElement);
    });
    // The item carries its own normal and selected colours, so they are set on the item and not on
    // the window that refers to it.
    Platform::ComponentTypes::Register<SelectionItemView>("SelectionItemView", [](ReadOnlyMembers<SelectionItemView>& m) {
        m.Field("_background", &SelectionItemView::_background)
            .Field("_icon", &SelectionItemView::_icon)
            .Field("_text", &SelectionItemView::_text)
            .Field("_button", &SelectionItemView::_button)
            .Field("_normalColor", &SelectionItemView::_normalColor)
            .Field("_selectedColor", &SelectionItemView::_selectedColor);
    });
    // Besides the buttons, search field and scroll, the window refers to an item template and to
    // an items root, two distinct references.
    Platform::ComponentTypes::Register<SelectionWindowView>("SelectionWindowView", [](ReadOnlyMembers<SelectionWindowView>& m) {
        m.Field("_selectionItemTemplate", &SelectionWindowView::_selectionItemTemplate)
            .Field("_searchInputField", &SelectionWindowView::_searchInputField)
            .Field("_searchButton", &SelectionWindowView::_searchButton)
            .Field("_closeButton", &SelectionWindowView::_closeButton)
            .Field("_itemsRoot", &SelectionWindowView::_itemsRoot)
            .Field("_scroll", &SelectionWindowView::_scroll);
    });
}

// Registers the engine log's page, record views and overlay, and the frame rate overlay. The using
// directive inside the function keeps the names of EngineLog out of the other helpers.
void RegisterLogAndMeter() {
    using namespace EngineLog;
    // Registration of one kind adds nothing to another, so the three members that also appear
    // under ConsolePage are listed again here. If a template needs a new one on both pages, it has
    // to be added twice.
    Platform::ComponentTypes::Register<EngineLogConsolePage>("EngineLogConsolePage", [](ReadOnlyMembers<EngineLogConsolePage>& m) {
        m.Field("_rectTransform", &EngineLogConsolePage::_rectTransform)
            .Field("_contentRoot", &EngineLogConsolePage::_contentRoot)
            .Field("_canvasGroup", &EngineLogConsolePage::_canvasGroup)
            .Field("_recordViewTemplate", &EngineLogConsolePage::_recordViewTemplate)
            .Field("_overlayTemplate", &EngineLogConsolePage::_overlayTemplate)
            .Field("_scrollRect", &EngineLogConsolePage::_scrollRect)
            .Field("_contentDimensionsChangeHandler", &EngineLogConsolePage::_contentDimensionsChangeHandler)
            .Field("_detailsView", &EngineLogConsolePage::_detailsView)
            .Field("_errorsToggle", &EngineLogConsolePage::_errorsToggle)
            .Field("_warningsToggle", &EngineLogConsolePage::_warningsToggle)
            .Field("_infoToggle", &EngineLogConsolePage::_infoToggle)
            .Field("_clearToggle", &EngineLogConsolePage::_clearToggle)
            .Field("_autoscrollToggle", &EngineLogConsolePage::_autoscrollToggle);
        SpriteMember(m, "_toolbarIcon", &EngineLogConsolePage::_toolbarIcon);
    });
    Platform::ComponentTypes::Register<LogRecordView>("LogRecordView", [](ReadOnlyMembers<LogRecordView>& m) {
        m.Field("_icon", &LogRecordView::_icon).Field("_text", &LogRecordView::_text);
    });
    // Each part of a record has its own text reference, so a template must supply four texts as
    // well as the two buttons.
    Platform::ComponentTypes::Register<LogRecordDetailsView>("LogRecordDetailsView", [](ReadOnlyMembers<LogRecordDetailsView>& m) {
        m.Field("_typeText", &LogRecordDetailsView::_typeText)
            .Field("_timeText", &LogRecordDetailsView::_timeText)
            .Field("_messageText", &LogRecordDetailsView::_messageText)
            .Field("_stackTraceText", &LogRecordDetailsView::_stackTraceText)
            .Field("_copyButton", &LogRecordDetailsView::_copyButton)
            .Field("_closeButton", &LogRecordDetailsView::_closeButton);
    });
    Platform::ComponentTypes::Register<OverlayCounter>("OverlayCounter", [](ReadOnlyMembers<OverlayCounter>& m) {
        m.Field("_indicator", &OverlayCounter::_indicator).Field("_content", &OverlayCounter::_content).Field("_counterText", &OverlayCounter::_counterText);
    });
    // The overlay lists counters for errors and warnings only; there is none for info records.
    Platform::ComponentTypes::Register<EngineLogOverlay>("EngineLogOverlay", [](ReadOnlyMembers<EngineLogOverlay>& m) {
        m.Field("_errorsCounter", &EngineLogOverlay::_errorsCounter).Field("_warningsCounter", &EngineLogOverlay::_warningsCounter);
    });
    // The measurement interval is bound as a bare member, so a template's number is stored without
    // passing through a setter.
    Platform::ComponentTypes::Register<FpsMeterOverlay>("FpsMeterOverlay", [](ReadOnlyMembers<FpsMeterOverlay>& m) {
        m.Field("_movableObject", &FpsMeterOverlay::_movableObject)
            .Field("_background", &FpsMeterOverlay::_background)
            .Field("_peakFpsView", &FpsMeterOverlay::_peakFpsView)
            .Field("_meanFpsView", &FpsMeterOverlay::_meanFpsView)
            .Field("_measurementInterval", &FpsMeterOverlay::_measurementInterval);
        SpriteMember(m, "_toolbarIcon", &FpsMeterOverlay::_toolbarIcon);
    });
}

}  // namespace

// The seven helpers use different kind names, so their order among themselves does not matter.
// Order does matter against code outside that registers a name used here, such as "Canvas": the
// later registration replaces the earlier one.
void Register() {
    RegisterValueWidgets();
    RegisterLogAndMeter();
    RegisterHost();
    RegisterResources();
    RegisterContainers();
    RegisterWidgets();
    RegisterScrolls();
}

}  // namespace Vornis::DevConsole::UI::DevConsoleSceneTypes
