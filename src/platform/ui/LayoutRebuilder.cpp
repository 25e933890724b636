#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutPasses.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

namespace {

/// A controller that sizes its own object's rectangle rather than its children's.
bool SizesItself(const Component& component) {
    return dynamic_cast<const ContentSizeFitter*>(&component) || dynamic_cast<const AspectRatioFitter*>(&component);
}

bool HasLayoutGroup(const GameObject& object) {
    for (Component* component : object.GetComponents<Component>())
        if (auto* group = dynamic_cast<LayoutGroup*>(component); group && group->IsActiveAndEnabled()) return true;
    return false;
}

/// Rebuilds the marked roots at the end of the frame, last among the systems: after every
/// LateUpdate, so what components and tweens set this frame is laid out, and after the objects
/// destroyed this frame are freed, so they are not.
class EndOfFrameLayout final : public IFrameSystem {
public:
    static EndOfFrameLayout& Instance() {
        // Never destroyed, as the frame loop that calls it.
        static EndOfFrameLayout* system = new EndOfFrameLayout;
        return *system;
    }

    void Mark(RectTransform& rect) {
        RectTransform* root = &rect;
        for (RectTransform* parent = root->ParentRect(); parent && HasLayoutGroup(parent->GetGameObject()); parent = parent->ParentRect())
            root = parent;
        if (std::none_of(_pending.begin(), _pending.end(), [&](const ObjectRef<RectTransform>& ref) { return ref.Get() == root; }))
            _pending.emplace_back(root);
    }
    std::size_t Pending() const { return _pending.size(); }

    void EndOfFrame() override {
        // The two lists trade places each frame, so marking and building keep their room.
        auto& roots = _building;
        roots.swap(_pending);
        _pending.clear();
        // A root inside another marked root is laid out with it.
        auto covered = [&](RectTransform& rect) {
            for (RectTransform* parent = rect.ParentRect(); parent; parent = parent->ParentRect())
                for (const auto& ref : roots)
                    if (ref.Get() == parent) return true;
            return false;
        };
        // One destroyed by a system after the scene's end of frame waits to be freed: left out too.
        for (const auto& ref : roots)
            if (RectTransform* rect = ref.Get(); rect && !rect->GetGameObject().IsDestroyPending() && !covered(*rect))
                LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        roots.clear();
    }
    void OnLoopReset() override {
        _pending.clear();
        _building.clear();
    }

private:
    EndOfFrameLayout() { FrameLoop::Instance().AddSystem(this, std::numeric_limits<int>::max()); }

    std::vector<ObjectRef<RectTransform>> _pending;
    std::vector<ObjectRef<RectTransform>> _building;
};

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& layoutRoot) {
    std::vector<ObjectRef<Component>> controllers, elements;
    const auto components = layoutRoot.GetGameObject().GetComponentsInChildren<Component>();
    // On each object a fitter sizes the object's own rectangle before a group there lays the
    // children out in it; the objects keep their order, parents before children.
    for (std::size_t first = 0; first < components.size();) {
        std::size_t end = first;
        while (end < components.size() && &components[end]->GetGameObject() == &components[first]->GetGameObject()) ++end;
        for (const bool fitters : {true, false})
            for (std::size_t i = first; i < end; ++i)
                if (dynamic_cast<ILayoutController*>(components[i]) && SizesItself(*components[i]) == fitters)
                    controllers.emplace_back(components[i]);
        first = end;
    }
    for (Component* component : components)
        if (dynamic_cast<ILayoutElement*>(component)) elements.emplace_back(component);
    // A controller may change the tree; one that went away meanwhile is skipped.
    auto place = [&](void (ILayoutController::*step)()) {
        for (const auto& ref : controllers)
            if (Component* component = ref.Get(); component && component->IsActiveAndEnabled())
                (dynamic_cast<ILayoutController*>(component)->*step)();
    };
    // Children report before their parents, which sum them up.
    auto input = [&](void (ILayoutElement::*step)()) {
        for (auto it = elements.rbegin(); it != elements.rend(); ++it)
            if (Component* component = it->Get(); component && component->IsActiveAndEnabled())
                (dynamic_cast<ILayoutElement*>(component)->*step)();
    };
    input(&ILayoutElement::CalculateLayoutInputHorizontal);
    place(&ILayoutController::SetLayoutHorizontal);
    input(&ILayoutElement::CalculateLayoutInputVertical);
    place(&ILayoutController::SetLayoutVertical);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) { EndOfFrameLayout::Instance().Mark(rect); }

std::size_t LayoutRebuilder::PendingRebuilds() { return EndOfFrameLayout::Instance().Pending(); }

}  // namespace Platform
