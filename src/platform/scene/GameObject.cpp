/*
 * Builds and edits a tree of scene nodes in which each placed object sits in one owning list,
 * either its parent's children or its scene's roots. Only roots carry a scene pointer, so
 * questions about the scene climb to the root first. Changes to activity, parentage or components
 * are stored first and then handed to SceneSystem, which brings the affected components up to
 * date. Copying builds an inactive clone, redirects the references between its parts, and
 * activates it last.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <typeinfo>

#include "platform/core/Errors.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneSystem.h"

namespace Platform {
namespace {

// Matches by address and yields the end iterator when nothing fits; callers use the result
// unchecked, so they rely on the object being in the list that owns it.
std::vector<std::unique_ptr<GameObject>>::iterator FindOwned(std::vector<std::unique_ptr<GameObject>>& list,
                                                             const GameObject* object) {
    return std::find_if(list.begin(), list.end(), [&](const auto& owned) { return owned.get() == object; });
}

}  // namespace

GameObject::GameObject(std::string name) : _name(std::move(name)) {}

GameObject::~GameObject() {
    // Hooks have run before an object is freed; here only memory goes, children first.
    _children.clear();
    // Cleared here while _transform still exists. Left to member destruction, _transform would go
    // first because it is declared last, then the components, then the children.
    _components.clear();
}

GameObject& GameObject::Create(std::string name) {
    return Create(std::move(name), SceneSystem::Instance().ActiveOrDefaultScene());
}

GameObject& GameObject::Create(std::string name, Scene& scene) {
    if (!scene.IsLoaded())
        throw InvalidOperationException("Scene '" + scene.Name() + "' is not loaded; create objects in a loaded scene.");
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    object->_scene = &scene;
    scene._roots.push_back(std::move(object));
    return *scene._roots.back();
}

GameObject& GameObject::CreateChild(std::string name) {
    if (_destroying)
        throw InvalidOperationException("Cannot add a child to '" + _name + "' while it is being destroyed.");
    std::unique_ptr<GameObject> child(new GameObject(std::move(name)));
    // The child's _scene stays null: GetScene climbs to the root, so a whole subtree changes scene
    // by changing its root alone.
    child->_parent = this;
    _children.push_back(std::move(child));
    return *_children.back();
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* object = this; object; object = object->_parent)
        if (!object->_activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    // An unchanged flag skips the sync, so repeated calls cost nothing and trigger no hooks.
    if (_activeSelf == active) return;
    _activeSelf = active;
    SceneSystem::Instance().SyncSubtree(*this);
}

// A request on an ancestor counts for everything below it, and so does an unloaded scene, even
// though neither sets a flag on this object.
bool GameObject::IsDestroyPending() const {
    const GameObject* object = this;
    for (; object; object = object->_parent)
        if (object->_destroyRequested || object->_destroying) return true;
    return !Root()._scene->IsLoaded();
}

Scene& GameObject::GetScene() const { return *Root()._scene; }

const GameObject& GameObject::Root() const {
    const GameObject* object = this;
    while (object->_parent) object = object->_parent;
    return *object;
}

// std::as_const selects the const overload; without it this function would call itself forever.
GameObject& GameObject::Root() { return const_cast<GameObject&>(std::as_const(*this).Root()); }

GameObject& GameObject::GetChild(std::size_t index) const {
    if (index >= _children.size()) throw ArgumentOutOfRangeException("index");
    return *_children[index];
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.push_back(child.get());
    return children;
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    // "Arm/Hand" first looks for "Arm" among the children, then for "Hand" below it. The first
    // live child with a matching name is taken and there is no backtracking, so a later sibling
    // also called "Arm" is not tried if the first lacks "Hand".
    while (current && !path.empty()) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        // Without the npos test, slash + 1 would wrap to 0 and the last name would be searched for
        // again one level down.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const GameObject* next = nullptr;
        for (const auto& child : current->_children)
            if (child->_name == name && !child->IsDestroyPending()) {
                next = child.get();
                break;
            }
        current = next;
    }
    // An empty path never leaves this object, and that gives null rather than the object itself.
    return current == this ? nullptr : const_cast<GameObject*>(current);
}

// The choice rests on _parent, so an object has to be taken out of its list before _parent is
// changed.
std::vector<std::unique_ptr<GameObject>>& GameObject::OwnerList() {
    return _parent ? _parent->_children : GetScene()._roots;
}

std::size_t GameObject::GetSiblingIndex() const {
    auto& list = const_cast<GameObject*>(this)->OwnerList();
    return static_cast<std::size_t>(FindOwned(list, this) - list.begin());
}

void GameObject::SetSiblingIndex(std::size_t index) {
    auto& list = OwnerList();
    auto from = FindOwned(list, this);
    // The list holds at least this object, so size() - 1 cannot wrap.
    auto to = list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size() - 1));
    // The rotation shifts only the siblings in between. In [A, B, C, D], moving A to 2 gives [B,
    // C, A, D], and moving D to 1 gives [A, D, B, C].
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* object = this; object; object = object->_parent)
        if (object == &ancestor) return true;
    return false;
}

// The caller receives the only owner; dropping the result frees the object. _parent and _scene
// keep their old values until the caller sets them.
std::unique_ptr<GameObject> GameObject::TakeFromOwner() {
    auto& list = OwnerList();
    auto it = FindOwned(list, this);
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    return self;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    if (_destroying || (parent && parent->_destroying))
        throw InvalidOperationException("Cannot re-parent '" + _name + "' while it or its new parent is being destroyed.");
    // IsChildOf starts at the object itself, so this also refuses an object as its own parent.
    if (parent && parent->IsChildOf(*this))
        throw InvalidOperationException("Cannot make '" + _name + "' a child of itself or of one of its descendants.");
    // The world placement and the scene are both read through the old ancestors, so they must be
    // fetched before the links change.
    Transform::World world = _transform.CaptureWorld();
    Scene& scene = GetScene();
    std::unique_ptr<GameObject> self = TakeFromOwner();
    _parent = parent;
    if (parent) {
        _scene = nullptr;
        parent->_children.push_back(std::move(self));
    } else {
        _scene = &scene;
        scene._roots.push_back(std::move(self));
    }
    if (worldPositionStays) _transform.RestoreWorld(world);
    _transform.Touch();
    // The new ancestors may differ in activity from the old ones, which can change the effective
    // state of the whole subtree.
    SceneSystem::Instance().SyncSubtree(*this);
}

std::vector<Component*> GameObject::Components() const {
    std::vector<Component*> components;
    for (const auto& component : _components)
        if (!component->IsDestroyPending()) components.push_back(component.get());
    return components;
}

Component& GameObject::Attach(std::unique_ptr<Component> component, const Type& type) {
    if (_destroying)
        throw InvalidOperationException("Cannot add a component to '" + _name + "' while it is being destroyed.");
    // The back pointer and type are set before the sync, because hooks run there may already use
    // them.
    component->_gameObject = this;
    component->_type = &type;
    Component& attached = *component;
    _components.push_back(std::move(component));
    SceneSystem::Instance().Sync(attached);
    // A hook may have attached further components during the sync, so _components.back() might no
    // longer be this one.
    return attached;
}

// True on the first request only; repeats find the flag already set and return false.
bool GameObject::MarkForDestroy() { return !std::exchange(_destroyRequested, true); }

GameObject& Object::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    ObjectRemap remap;
    return GameObject::InstantiateTree(original, parent, worldPositionStays, remap);
}

GameObject& GameObject::InstantiateTree(const GameObject& original, Transform* parent, bool worldPositionStays,
                                        ObjectRemap& remap) {
    if (original.IsDestroyPending())
        throw InvalidOperationException("Cannot copy '" + original._name + "': it is being destroyed.");
    const Transform::World world = original._transform.CaptureWorld();
    // Without a parent the copy goes to the active or default scene, which need not be the
    // original's.
    GameObject& copy = parent ? parent->GetGameObject().CreateChild(original._name + "(Clone)")
                              : Create(original._name + "(Clone)");
    // Nothing wakes while the copy is incomplete: references between its parts are not set yet.
    copy._activeSelf = false;
    std::vector<Component*> components;
    try {
        // References are redirected in a second pass, since a component may refer to a part of the
        // tree that is copied after it.
        CopyInto(original, copy, remap, components);
        for (Component* component : components) component->RemapReferences(remap);
    } catch (...) {
        // No hook has run on the copy, so it can go at once.
        copy.TakeFromOwner().reset();
        throw;
    }
    // A root copy stands where the original stands in the world.
    if (!parent || worldPositionStays) copy._transform.RestoreWorld(world);
    // The copy's hooks first get a chance to run here; if the original is itself inactive, this
    // changes nothing and the copy stays asleep.
    copy.SetActive(original._activeSelf);
    return copy;
}

void GameObject::CopyInto(const GameObject& original, GameObject& copy, ObjectRemap& remap,
                          std::vector<Component*>& components) {
    remap._copies[&original] = &copy;
    copy._hideFlags = original._hideFlags;
    copy._layer = original._layer;
    copy._tag = original._tag;
    copy._transform._localPosition = original._transform._localPosition;
    copy._transform._localRotation = original._transform._localRotation;
    copy._transform._localScale = original._transform._localScale;
    for (const auto& component : original._components) {
        if (component->IsDestroyPending()) continue;
        std::unique_ptr<Component> clone = component->Clone();
        const Component* cloned = clone.get();
        const Component& source = *component;
        // A derived type that does not override Clone would come back as its base: refuse it.
        if (!cloned || typeid(*cloned) != typeid(source))
            throw NotSupportedException("The component '" + component->_type->FullName() + "' of '" + original._name +
                                        "' cannot be copied.");
        Component& attached = copy.Attach(std::move(clone), *component->_type);
        remap._copies[component.get()] = &attached;
        components.push_back(&attached);
    }
    for (const auto& child : original._children) {
        if (child->IsDestroyPending()) continue;
        GameObject& childCopy = copy.CreateChild(child->_name);
        // Set directly, without a sync: the top of the copy is still inactive, so no child can be
        // active in the hierarchy yet.
        childCopy._activeSelf = child->_activeSelf;
        CopyInto(*child, childCopy, remap, components);
    }
}

}  // namespace Platform
