#pragma once
// The component kinds scene documents name: each is registered once, by the library that defines
// it, with its type name and its fields as a member list (platform/data/Members.h), declared as
// for records; documents only set them, so the list compiles only their reading. A document's
// component {"Type": "BoxCollider", "Size": [1, 2, 1]} is made from it.
//
//     ComponentTypes::Register<BoxCollider>("BoxCollider", [](ReadOnlyMembers<BoxCollider>& m) {
//         m.Property<Vector3>("Size", &BoxCollider::Size, &BoxCollider::SetSize);
//     });
//
// Field values are read with the members' codecs; the codecs of scene fields (vectors, colours,
// references to objects and resources) are in platform/scene/SceneFields.h.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/Type.h"
#include "platform/data/Members.h"
#include "platform/scene/GameObject.h"

namespace Platform {

/// One field of a component kind: its element name and how a document's value is read into it.
struct ComponentField {
    std::string name;
    MemberCall<void(ValueReader&, Component&, ReadContext&)> read;
};

/// A component kind a document can name: adds its component to an object and reads its fields.
class ComponentKind {
public:
    ComponentKind(std::string name, const Type& type, std::function<Component&(GameObject&)> add, std::vector<ComponentField> fields);

    const std::string& Name() const { return _name; }
    const Type& ComponentType() const { return *_type; }
    /// Adds a new component of the kind, with its code defaults, to the object.
    Component& AddTo(GameObject& object) const { return _add(object); }
    /// The field stored under the element name (or an older name of it), or null.
    const ComponentField* FindField(std::string_view name) const;
    const std::vector<ComponentField>& Fields() const { return _fields; }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };

    std::string _name;
    const Type* _type;
    std::function<Component&(GameObject&)> _add;
    std::vector<ComponentField> _fields;
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> _byName;
};

/// The registry of kinds by type name. Main thread; a process reset forgets every kind, so each
/// library's registration runs again (the composition root calls them at start-up).
class ComponentTypes {
public:
    /// Registers T under `name` with the fields `describe(ReadOnlyMembers<T>&)` declares (none
    /// without it). Registering a name again for the same type replaces it;
    /// InvalidOperationException for another type, or for a field name declared twice.
    template <class T, class Describe>
    static void Register(std::string name, Describe&& describe);
    template <class T>
    static void Register(std::string name) {
        Register<T>(std::move(name), [](ReadOnlyMembers<T>&) {});
    }
    /// The kind of a type name, or null. Documents read earlier keep the kind they found.
    static std::shared_ptr<const ComponentKind> Find(std::string_view name);
    /// Every registered type name, sorted.
    static std::vector<std::string> Names();

private:
    static void Add(std::string name, const Type& type, Component& (*add)(GameObject&),
                    std::vector<ComponentField> fields);
    template <class T>
    static Component& AddComponent(GameObject& object) {
        return object.AddComponent<T>();
    }
};

template <class T, class Describe>
void ComponentTypes::Register(std::string name, Describe&& describe) {
    static_assert(std::is_base_of_v<Component, T>, "component kinds are components");
    ReadOnlyMembers<T> members;
    describe(members);
    std::vector<ComponentField> fields;
    for (auto& entry : members.Entries()) {
        if (!entry.read) continue;
        auto read = decltype(ComponentField::read)::Of(
            [read = std::move(entry.read)](ValueReader& reader, Component& component, ReadContext& ctx) {
                read(reader, static_cast<T&>(component), ctx);
            });
        fields.push_back({entry.name, read});
        for (auto& legacy : entry.legacyNames) fields.push_back({legacy, read});
    }
    Add(std::move(name), Type::Of<T>(), &AddComponent<T>, std::move(fields));
}

}  // namespace Platform
