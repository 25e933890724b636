#pragma once
// A node of a scene: name, activity, hierarchy, transform and components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/HideFlags.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

namespace Platform {

class Scene;

/// Scene node. Root objects are owned by their scene, others by their parent; an object owns its
/// components. Creation goes through Create/CreateChild; hold ObjectRef<GameObject> elsewhere.
///
/// Lookups (GetComponent..., Find...) skip components and objects whose destroy is pending.
/// Objects and components added while the scene is walked start (Start, Update) next frame.
class GameObject final : public Object {
public:
    ~GameObject() override;

    /// A new root object in the active scene (a scene "Untitled" is created when none is loaded).
    static GameObject& Create(std::string name = "New Game Object");
    /// A new root object in `scene`; InvalidOperationException when the scene is not loaded.
    static GameObject& Create(std::string name, Scene& scene);
    /// A new child, placed at the parent's origin (local position zero).
    GameObject& CreateChild(std::string name);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    HideFlags GetHideFlags() const { return _hideFlags; }
    void SetHideFlags(HideFlags flags) { _hideFlags = flags; }
    /// The render and physics layer index (see LayerMask); new objects are on layer 0.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    /// A label scripts look objects up by; "Untagged" unless set.
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    bool ActiveSelf() const { return _activeSelf; }
    /// Active itself and every ancestor active.
    bool ActiveInHierarchy() const;
    /// Awake/OnEnable or OnDisable run at once for the components whose state changes.
    void SetActive(bool active);
    bool IsDestroyPending() const override;

    Scene& GetScene() const;
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    GameObject* Parent() const { return _parent; }
    GameObject& Root();
    const GameObject& Root() const;
    std::size_t ChildCount() const { return _children.size(); }
    /// ArgumentOutOfRangeException for a bad index.
    GameObject& GetChild(std::size_t index) const;
    std::vector<GameObject*> Children() const;
    /// A descendant by a "/"-separated path of child names, or null.
    GameObject* Find(std::string_view path) const;
    std::size_t GetSiblingIndex() const;
    /// Moves the object among its siblings (clamped to the last place).
    void SetSiblingIndex(std::size_t index);
    bool IsChildOf(const GameObject& ancestor) const;
    /// Re-parents under `parent` (null: a root of the object's current scene), as the last child.
    /// With worldPositionStays the world position, rotation and scale are kept, else the local
    /// ones. InvalidOperationException for a cycle or an object being destroyed.
    void SetParent(GameObject* parent, bool worldPositionStays = true);

    /// Constructs T(args...), attaches it and, on an active object, runs Awake and OnEnable.
    /// InvalidOperationException while the object is being destroyed.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    /// First component that is (or derives from, or implements) T, or null.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    /// This object, then its descendants depth first; inactive objects only with includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// This object, then its ancestors; inactive objects only with includeInactive.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    std::vector<Component*> Components() const;

private:
    friend class Object;
    friend class SceneSystem;
    friend class Scene;
    friend class Component;
    explicit GameObject(std::string name);
    /// Object::Instantiate's work; `remap` ends up knowing the copy of every copied object.
    static GameObject& InstantiateTree(const GameObject& original, Transform* parent, bool worldPositionStays,
                                       ObjectRemap& remap);
    /// Copies the settings, components and children of `original` into `copy`.
    static void CopyInto(const GameObject& original, GameObject& copy, ObjectRemap& remap,
                         std::vector<Component*>& components);
    bool MarkForDestroy() override;
    Component& Attach(std::unique_ptr<Component> component, const Type& type);
    /// Every object of the subtree, depth first, parents before children.
    template <class F>
    bool VisitSubtree(bool includeInactive, F&& visit) const;
    template <class T>
    T* OwnComponent() const;
    /// The list that owns this object: the parent's children or the scene's roots.
    std::vector<std::unique_ptr<GameObject>>& OwnerList();
    std::unique_ptr<GameObject> TakeFromOwner();

    std::string _name;
    bool _activeSelf = true;
    bool _destroyRequested = false;
    bool _destroying = false;
    HideFlags _hideFlags = HideFlags::None;
    int _layer = 0;
    std::string _tag = "Untagged";
    Scene* _scene = nullptr;  // set on roots only; children ask their root
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Transform _transform{*this};
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Component& base = added;
    base._updates = !Component::KeepsBaseUpdate<T>();
    base._lateUpdates = !Component::KeepsBaseLateUpdate<T>();
    Attach(std::move(component), Type::Of<T>());
    return added;
}

template <class T>
T* GameObject::OwnComponent() const {
    for (const auto& component : _components)
        if (!component->IsDestroyPending())
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
    return nullptr;
}

template <class T>
T* GameObject::GetComponent() const {
    return IsDestroyPending() ? nullptr : OwnComponent<T>();
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    if (IsDestroyPending()) return found;
    for (const auto& component : _components)
        if (!component->IsDestroyPending())
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    return found;
}

template <class F>
bool GameObject::VisitSubtree(bool includeInactive, F&& visit) const {
    if (!includeInactive && !ActiveInHierarchy()) return false;
    if (_destroyRequested || _destroying) return false;
    if (visit(*this)) return true;
    for (const auto& child : _children)
        if (child->VisitSubtree(includeInactive, visit)) return true;
    return false;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (IsDestroyPending()) return nullptr;
    T* found = nullptr;
    VisitSubtree(includeInactive, [&](const GameObject& object) { return (found = object.OwnComponent<T>()) != nullptr; });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (IsDestroyPending()) return found;
    VisitSubtree(includeInactive, [&](const GameObject& object) {
        for (T* match : object.GetComponents<T>()) found.push_back(match);
        return false;
    });
    return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    if (IsDestroyPending()) return nullptr;
    for (const GameObject* object = this; object; object = object->_parent)
        if (includeInactive || object->ActiveInHierarchy())
            if (T* match = object->OwnComponent<T>()) return match;
    return nullptr;
}

template <class T>
    requires(!std::is_same_v<T, GameObject>)
T& Object::Instantiate(const T& component, Transform* parent, bool worldPositionStays) {
    static_assert(std::is_base_of_v<Component, T>, "Instantiate copies game objects or their components");
    ObjectRemap remap;
    GameObject::InstantiateTree(component.GetGameObject(), parent, worldPositionStays, remap);
    return *dynamic_cast<T*>(remap.Find(&component));
}

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return _gameObject->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}

}  // namespace Platform
