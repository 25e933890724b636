/*
 * Works out the effective opacity and input switches of an object by walking from it towards the
 * top of its tree. VisitGroups does the walk and the three queries supply the callback: opacity
 * multiplies through the whole walk, while a switch ends it at the first group that is off.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/math/Mathf.h"

namespace Platform {

void CanvasGroup::SetAlpha(float alpha) { _alpha = Mathf::Clamp01(alpha); }

template <class F>
void CanvasGroup::VisitGroups(const GameObject& object, F&& visit) {
    for (const GameObject* current = &object; current; current = current->Parent()) {
        bool stop = false;
        for (const CanvasGroup* group : current->GetComponents<CanvasGroup>()) {
            if (!group->IsActiveAndEnabled()) continue;
            // A false answer ends the whole walk at once, whereas ignoring the parents only takes
            // effect after the object's other groups were visited.
            if (!visit(*group)) return;
            stop = stop || group->_ignoreParentGroups;
        }
        // Every group on the object that ignores its parents still counts itself and its siblings.
        if (stop) return;
    }
}

float CanvasGroup::AlphaInHierarchy(const GameObject& object) {
    float alpha = 1.0f;
    VisitGroups(object, [&](const CanvasGroup& group) {
        // Groups of 0.5 and 0.4 on the way up give 0.2.
        alpha *= group._alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::InteractableInHierarchy(const GameObject& object) {
    bool allowed = true;
    // The assigned value is also the callback's answer, so the first group that is off both sets
    // the result and stops the walk.
    VisitGroups(object, [&](const CanvasGroup& group) { return allowed = group._interactable; });
    return allowed;
}

bool CanvasGroup::BlocksRaycastsInHierarchy(const GameObject& object) {
    bool blocks = true;
    VisitGroups(object, [&](const CanvasGroup& group) { return blocks = group._blocksRaycasts; });
    return blocks;
}

}  // namespace Platform
