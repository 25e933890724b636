#pragma once
// What scene documents name of the UI library.
namespace Platform::UiSceneTypes {

/// Registers, for scene documents (main thread; again after a process reset):
///   Camera  "Orthographic", "OrthographicSize", "FieldOfView", "NearClipPlane", "FarClipPlane",
///           "Depth", "CullingMask", "ClearFlags" (its number), "BackgroundColor", "Main"
///   RectMask2D
///   Rigidbody2D
///   BoxCollider2D "IsTrigger", "Size", "Offset"
///   RectTransform "AnchorMin", "AnchorMax", "Pivot", "SizeDelta", "AnchoredPosition"
///   Image   "Sprite" (its name), "Color", "RaycastTarget", "PreserveAspect"
///   Text    "Text", "FontSize", "Font" (a font's name), "FontStyle", "Alignment",
///           "HorizontalOverflow" (their numbers), "LineSpacing", "RichText", "BestFit", "MinSize",
///           "MaxSize", "Color", "RaycastTarget"
///   ContentSizeFitter "HorizontalFit", "VerticalFit" (their numbers)
///   CanvasGroup "Alpha", "Interactable", "BlocksRaycasts"
///   Button  "Interactable"
///   LayoutElement "MinWidth", "MinHeight", "PreferredWidth", "PreferredHeight", "FlexibleWidth",
///           "FlexibleHeight", "IgnoreLayout"
///   HorizontalLayoutGroup "Spacing", "ChildControlWidth", "ChildControlHeight",
///           "ChildForceExpandWidth", "ChildForceExpandHeight", "ChildAlignment" (its number)
///   GridLayoutGroup "CellSize", "Spacing", "Constraint" (its number), "ConstraintCount", "ChildAlignment"
///   ScrollRect "Content", "Viewport" (objects with a RectTransform), "Horizontal", "Vertical"
void Register();

}  // namespace Platform::UiSceneTypes
