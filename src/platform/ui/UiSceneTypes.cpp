/*
 * Tells the scene system which UI components a document may name and which of their members it may
 * set. Register makes one ComponentTypes::Register call per component, with the document's name
 * for the type and a lambda that lists its members. A Field entry points at a data member, while a
 * Property entry goes through a getter and a setter, so ReadOnlyMembers takes writable members in
 * spite of its name. Lists that several types can share come from two templates, LineGroupMembers
 * here and TextMembers in its own header.
 */
#include "platform/ui/UiSceneTypes.h"

#include "platform/scene/ComponentTypes.h"
#include "platform/scene/SceneFields.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Collider2D.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextSceneMembers.h"

namespace Platform::UiSceneTypes {

namespace {

/// "Padding" is [left, right, top, bottom].
template <class Group>
void LineGroupMembers(ReadOnlyMembers<Group>& m) {
    // Group is a template parameter, so a call with explicit template arguments needs the word
    // template, as Property has below; Field deduces its types from the pointer and does not. Both
    // line groups must have members of these names, or the instantiation in Register fails to
    // compile.
    m.Field("Spacing", &Group::Spacing)
        .Field("ChildControlWidth", &Group::ChildControlWidth)
        .Field("ChildControlHeight", &Group::ChildControlHeight)
        .Field("ChildForceExpandWidth", &Group::ChildForceExpandWidth)
        .Field("ChildForceExpandHeight", &Group::ChildForceExpandHeight)
        .Field("ChildAlignment", &Group::ChildAlignment)
        .template Property<Vector4>(
            "Padding",
            [](const Group& group) {
                const auto& p = group.Padding;
                // Each side is read by name, so the order in the document is fixed here and not by
                // the layout of the padding type. Whole numbers up to 16777216 come through the
                // float exactly.
                return Vector4(static_cast<float>(p.left), static_cast<float>(p.right), static_cast<float>(p.top), static_cast<float>(p.bottom));
            },
            [](Group& group, Vector4 v) {
                // The cast drops the fraction towards zero: [4.9, 4, 0, -1.5] gives left 4, right
                // 4, top 0 and bottom -1. The braces fill by position, so they must keep the order
                // in which the getter reads the sides.
                group.Padding = {static_cast<int>(v.x), static_cast<int>(v.y), static_cast<int>(v.z), static_cast<int>(v.w)};
            });
}

}  // namespace

void Register() {
    // The quoted names are what documents refer to, so changing one here leaves documents that use
    // the old name without a match.
    ComponentTypes::Register<Camera>("Camera", [](ReadOnlyMembers<Camera>& m) {
        m.Property<bool>("Orthographic", &Camera::Orthographic, &Camera::SetOrthographic)
            .Property<float>("OrthographicSize", &Camera::OrthographicSize, &Camera::SetOrthographicSize)
            .Property<float>("FieldOfView", &Camera::FieldOfView, &Camera::SetFieldOfView)
            .Property<float>("NearClipPlane", &Camera::NearClipPlane, &Camera::SetNearClipPlane)
            .Property<float>("FarClipPlane", &Camera::FarClipPlane, &Camera::SetFarClipPlane)
            .Property<float>("Depth", &Camera::Depth, &Camera::SetDepth)
            .Property<int>("CullingMask", &Camera::CullingMask, &Camera::SetCullingMask)
            .Property<CameraClearFlags>("ClearFlags", &Camera::ClearFlags, &Camera::SetClearFlags)
            .Property<Color>("BackgroundColor", &Camera::BackgroundColor, &Camera::SetBackgroundColor)
            .Property<bool>("Main", &Camera::IsMain, &Camera::SetMain);
    });
    // There are no members to set, yet the registration is what lets a document name the type; the
    // empty lambda stands in for the member list. Rigidbody2D below is the same.
    ComponentTypes::Register<RectMask2D>("RectMask2D", [](ReadOnlyMembers<RectMask2D>&) {});
    ComponentTypes::Register<Rigidbody2D>("Rigidbody2D", [](ReadOnlyMembers<Rigidbody2D>&) {});
    ComponentTypes::Register<BoxCollider2D>("BoxCollider2D", [](ReadOnlyMembers<BoxCollider2D>& m) {
        m.Property<bool>("IsTrigger", &BoxCollider2D::IsTrigger, &BoxCollider2D::SetIsTrigger)
            .Property<Vector2>("Size", &BoxCollider2D::Size, &BoxCollider2D::SetSize)
            .Property<Vector2>("Offset", &BoxCollider2D::Offset, &BoxCollider2D::SetOffset);
    });
    ComponentTypes::Register<RectTransform>("RectTransform", [](ReadOnlyMembers<RectTransform>& m) {
        m.Property<Vector2>("AnchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
            .Property<Vector2>("AnchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
            .Property<Vector2>("Pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
            .Property<Vector2>("SizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
            .Property<Vector2>("AnchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
    });
    ComponentTypes::Register<Image>("Image", [](ReadOnlyMembers<Image>& m) {
        m.Property<std::string>("Sprite", &Image::SpriteName,
                                [](Image& image, std::string name) {
                                    // An empty name clears the sprite with a null pointer. Another
                                    // name makes a new Sprite from the name alone, so two images
                                    // given the same name hold separate Sprite objects, and
                                    // comparing their pointers does not tell whether the names
                                    // match.
                                    image.SetSprite(name.empty() ? nullptr : std::make_shared<const Sprite>(std::move(name)));
                                })
            .Property<Color>("Color", &Image::GetColor, &Image::SetColor)
            .Property<bool>("RaycastTarget", &Image::RaycastTarget, &Image::SetRaycastTarget)
            .Property<bool>("PreserveAspect", &Image::PreserveAspect, &Image::SetPreserveAspect)
            // A type this build does not know draws as a simple picture.
            .Property<ImageType>("ImageType", &Image::GetImageType,
                                 [](Image& image, ImageType type) {
                                     // An enum made from a number can hold a value with no
                                     // enumerator, so the type is compared with each known one. A
                                     // new image type must be added to this test too, or documents
                                     // that use it fall back to Simple.
                                     const bool known = type == ImageType::Simple || type == ImageType::Sliced || type == ImageType::Tiled ||
                                                        type == ImageType::Filled;
                                     image.SetImageType(known ? type : ImageType::Simple);
                                 })
            .Property<float>("FillAmount", &Image::FillAmount, &Image::SetFillAmount);
    });
    // The list sits in a template so that components made from Text can offer the same names; T is
    // deduced as Text from the argument.
    ComponentTypes::Register<Text>("Text", [](ReadOnlyMembers<Text>& m) { TextMembers(m); });
    ComponentTypes::Register<ContentSizeFitter>("ContentSizeFitter", [](ReadOnlyMembers<ContentSizeFitter>& m) {
        m.Field("HorizontalFit", &ContentSizeFitter::HorizontalFit).Field("VerticalFit", &ContentSizeFitter::VerticalFit);
    });
    ComponentTypes::Register<CanvasGroup>("CanvasGroup", [](ReadOnlyMembers<CanvasGroup>& m) {
        m.Property<float>("Alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
            .Property<bool>("Interactable", &CanvasGroup::Interactable, &CanvasGroup::SetInteractable)
            .Property<bool>("BlocksRaycasts", &CanvasGroup::BlocksRaycasts, &CanvasGroup::SetBlocksRaycasts);
    });
    ComponentTypes::Register<Button>("Button", [](ReadOnlyMembers<Button>& m) {
        m.Property<bool>("Interactable", &Button::Interactable, &Button::SetInteractable);
    });
    ComponentTypes::Register<LayoutElement>("LayoutElement", [](ReadOnlyMembers<LayoutElement>& m) {
        m.Field("MinWidth", &LayoutElement::MinWidth)
            .Field("MinHeight", &LayoutElement::MinHeight)
            .Field("PreferredWidth", &LayoutElement::PreferredWidth)
            .Field("PreferredHeight", &LayoutElement::PreferredHeight)
            .Field("FlexibleWidth", &LayoutElement::FlexibleWidth)
            .Field("FlexibleHeight", &LayoutElement::FlexibleHeight)
            .Field("IgnoreLayout", &LayoutElement::IgnoreLayout);
    });
    // Both line groups take the same names, so a member added to LineGroupMembers appears in both.
    ComponentTypes::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup", [](ReadOnlyMembers<HorizontalLayoutGroup>& m) { LineGroupMembers(m); });
    ComponentTypes::Register<VerticalLayoutGroup>("VerticalLayoutGroup", [](ReadOnlyMembers<VerticalLayoutGroup>& m) { LineGroupMembers(m); });
    ComponentTypes::Register<InputField>("InputField", [](ReadOnlyMembers<InputField>& m) {
        // These two are pointers to the data members themselves: a write runs no setter of
        // InputField, unlike LineType and Interactable, which go through theirs.
        m.Field("TextComponent", &InputField::_textComponent)
            .Field("Placeholder", &InputField::_placeholder)
            .Property<InputField::LineType>("LineType", &InputField::GetLineType, &InputField::SetLineType)
            .Property<bool>("Interactable", &InputField::Interactable, &InputField::SetInteractable);
    });
    ComponentTypes::Register<GridLayoutGroup>("GridLayoutGroup", [](ReadOnlyMembers<GridLayoutGroup>& m) {
        // The grid does not use LineGroupMembers: it lists a cell size and a constraint, and no
        // child control or expand flags.
        m.Field("CellSize", &GridLayoutGroup::CellSize)
            .Field("Spacing", &GridLayoutGroup::Spacing)
            .Field("Constraint", &GridLayoutGroup::GridConstraint)
            .Field("ConstraintCount", &GridLayoutGroup::ConstraintCount)
            .Field("ChildAlignment", &GridLayoutGroup::ChildAlignment);
    });
    ComponentTypes::Register<ScrollRect>("ScrollRect", [](ReadOnlyMembers<ScrollRect>& m) {
        // The accessors convert through ObjectRef, the form in which a document refers to another
        // object. The setter resolves the reference once, at the moment of the write.
        m.Property<ObjectRef<RectTransform>>(
             "Content", [](const ScrollRect& scroll) { return ObjectRef<RectTransform>(scroll.Content()); },
             [](ScrollRect& scroll, ObjectRef<RectTransform> rect) { scroll.SetContent(rect.Get()); })
            .Property<ObjectRef<RectTransform>>(
                "Viewport", [](const ScrollRect& scroll) { return ObjectRef<RectTransform>(scroll.Viewport()); },
                [](ScrollRect& scroll, ObjectRef<RectTransform> rect) { scroll.SetViewport(rect.Get()); })
            .Property<bool>("Horizontal", &ScrollRect::Horizontal, &ScrollRect::SetHorizontal)
            .Property<bool>("Vertical", &ScrollRect::Vertical, &ScrollRect::SetVertical);
    });
    ComponentTypes::Register<Scrollbar>("Scrollbar", [](ReadOnlyMembers<Scrollbar>& m) {
        m.Property<Scrollbar::Direction>("Direction", &Scrollbar::GetDirection, &Scrollbar::SetDirection)
            .Property<float>("Size", &Scrollbar::Size, &Scrollbar::SetSize)
            .Property<float>("Value", &Scrollbar::Value, &Scrollbar::SetValue)
            .Property<bool>("Interactable", &Scrollbar::Interactable, &Scrollbar::SetInteractable);
    });
    // The bounds before the value, which they clamp.
    ComponentTypes::Register<Slider>("Slider", [](ReadOnlyMembers<Slider>& m) {
        // Were Value set first, a document with MaxValue 100 and Value 50 could have the 50 cut to
        // the old upper bound. Value goes through SetValueWithoutNotify, whereas the Scrollbar
        // above uses SetValue.
        m.Property<float>("MinValue", &Slider::MinValue, &Slider::SetMinValue)
            .Property<float>("MaxValue", &Slider::MaxValue, &Slider::SetMaxValue)
            .Property<bool>("WholeNumbers", &Slider::WholeNumbers, &Slider::SetWholeNumbers)
            .Property<float>("Value", &Slider::Value, &Slider::SetValueWithoutNotify)
            .Property<bool>("Interactable", &Slider::Interactable, &Slider::SetInteractable);
    });
    ComponentTypes::Register<Dropdown>("Dropdown", [](ReadOnlyMembers<Dropdown>& m) {
        m.Field("CaptionText", &Dropdown::_captionText)
            .Field("Template", &Dropdown::_template)
            .Field("ItemText", &Dropdown::_itemText)
            .Property<bool>("Interactable", &Dropdown::Interactable, &Dropdown::SetInteractable);
    });
}

}  // namespace Platform::UiSceneTypes
