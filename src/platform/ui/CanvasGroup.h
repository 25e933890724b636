#pragma once
// Opacity and input switches shared by a UI element and everything under it.
#include "platform/scene/Component.h"

namespace Platform {

/// Settings that apply to the whole subtree: the effective value for an object combines every
/// enabled group on it and on its ancestors, up to and including the nearest group that ignores
/// its parents. Disabled groups, and groups on inactive objects, have no effect.
class CanvasGroup : public Component {
public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup&) = default;

    float Alpha() const { return _alpha; }
    /// Clamped to [0, 1].
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    /// Stops the combination here: groups above this one do not reach its subtree.
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

    /// Product of the alphas of the groups that reach `object` (1 with none).
    static float AlphaInHierarchy(const GameObject& object);
    /// False when any group that reaches `object` is not interactable.
    static bool InteractableInHierarchy(const GameObject& object);
    /// False when any group that reaches `object` does not block raycasts.
    static bool BlocksRaycastsInHierarchy(const GameObject& object);

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CanvasGroup>(*this); }

private:
    /// Calls visit(group) for each group that reaches `object`, nearest first, until it returns false.
    template <class F>
    static void VisitGroups(const GameObject& object, F&& visit);

    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace Platform
