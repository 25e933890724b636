// Object trees of content documents: reading them (shape, names, component types, fields, layers)
// and making their objects (transforms, components, field values, references, then activation).
#include <exception>
#include <span>
#include <string_view>
#include <utility>

#include "platform/assets/Asset.h"
#include "platform/assets/AssetErrors.h"
#include "platform/data/DataErrors.h"
#include "platform/data/DocumentReader.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneFields.h"

namespace Platform::Assets {

namespace {

// The field part is left out when `field` is empty, and the full stop is added only when the
// reason does not end in one. Key "menu", path "Root/Panel", field "Layer" and reason "a layer is
// given by its name" give "The asset 'menu' is not valid at 'Root/Panel', field 'Layer': a layer
// is given by its name."
[[noreturn]] void Invalid(const std::string& key, const std::string& path, std::string_view field, std::string_view reason) {
    std::string message = "The asset '" + key + "' is not valid at '" + path + "'";
    if (!field.empty()) message += ", field '" + std::string(field) + "'";
    message += ": " + std::string(reason);
    if (message.back() != '.') message += '.';
    throw AssetFormatException(std::move(message));
}

/// The reason of a read that failed, without the reader's own "Cannot read member ..." prefix.
std::string ReasonOf(const SerializationException& error) {
    // Cuts after the first "': ", or failing that after the first "document: ". A message "Cannot
    // read member 'x': expected a number" leaves "expected a number"; one with neither mark is
    // kept whole.
    std::string_view message = error.what();
    for (std::string_view prefix : {std::string_view("': "), std::string_view("document: ")})
        if (const auto at = message.find(prefix); at != std::string_view::npos) return std::string(message.substr(at + prefix.size()));
    return std::string(message);
}

/// Reads a value of the document through its codec; a failure names the member.
template <class V>
V ReadValue(const JsonValue& value, const std::string& key, const std::string& path, std::string_view member) {
    V result{};
    try {
        ReadContext ctx(DataFormat::Text);
        ReadFromDocument(value, result, ctx);
    } catch (const SerializationException& error) {
        Invalid(key, path, member, ReasonOf(error));
    }
    return result;
}

// Checks a component's type and member names and takes over its JSON. The field values are not
// read yet: ReadFields does that once the objects exist, because a value may refer to one of them.
// The caller's `document` is emptied by this.
ObjectTree::ComponentEntry ComponentAt(JsonValue& document, const std::string& key, const std::string& path, std::size_t index) {
    const std::string where = "Components[" + std::to_string(index) + "]";
    if (!document.is_object()) Invalid(key, path, where, "a component is an object with its \"Type\"");
    const auto type = document.find("Type");
    if (type == document.end() || !type->is_string()) Invalid(key, path, where + ".Type", "a component names its type");
    ObjectTree::ComponentEntry entry;
    entry.Kind = ComponentTypes::Find(type->get_ref<const std::string&>());
    if (!entry.Kind) Invalid(key, path, where + ".Type", "the component type '" + type->get<std::string>() + "' is not registered");
    // An unknown field name is refused here, before a single object has been made. "Type" and
    // "Enabled" stay in the stored document, which is why ReadFields skips them again.
    for (const auto& [name, value] : document.items()) {
        if (name == "Type") continue;
        if (name == "Enabled") {
            if (!value.is_boolean()) Invalid(key, path, entry.Kind->Name() + ".Enabled", "expected true or false");
            entry.Enabled = value.get<bool>();
        } else if (!entry.Kind->FindField(name)) {
            Invalid(key, path, entry.Kind->Name() + "." + name, entry.Kind->Name() + " has no such field");
        }
    }
    // Moved, not copied: a copy recurses once per level of the fields' nesting.
    entry.Document = std::move(document);
    return entry;
}

// Reads one object and, by recursion, its children. The root has depth 1, so MaxDepth levels are
// accepted and one more throws. The limit also bounds the recursion of MakeObject, which walks the
// finished tree. Members the document leaves out stay unset, and the made object then keeps its
// own defaults for them.
ObjectTree TreeAt(JsonValue& document, const std::string& key, const std::string& parentPath, std::size_t depth) {
    if (depth > ObjectTree::MaxDepth)
        throw AssetFormatException("The asset '" + key + "' holds objects nested deeper than " + std::to_string(ObjectTree::MaxDepth) +
                                   " levels.");
    if (!document.is_object() || !document.contains("Name") || !document["Name"].is_string())
        throw AssetFormatException("The asset '" + key + "' holds an object without a name.");
    ObjectTree tree;
    // The name is read ahead of the other members because the path in their error messages needs
    // it, wherever "Name" stands in the document. A child "Panel" of the root "Level" gets the
    // path "Level/Panel".
    tree.Name = document["Name"].get<std::string>();
    const std::string path = parentPath.empty() ? tree.Name : parentPath + "/" + tree.Name;
    for (auto&& [name, value] : document.items()) {
        if (name == "Name") continue;
        if (name == "Active") {
            if (!value.is_boolean()) throw AssetFormatException("The asset '" + key + "' has an \"Active\" that is not true or false.");
            tree.Active = value.get<bool>();
        } else if (name == "Position") {
            tree.Position = ReadValue<Vector3>(value, key, path, name);
        } else if (name == "Rotation") {
            tree.Rotation = ReadValue<Vector3>(value, key, path, name);
        } else if (name == "Scale") {
            tree.Scale = ReadValue<Vector3>(value, key, path, name);
        } else if (name == "Layer") {
            if (!value.is_string()) Invalid(key, path, name, "a layer is given by its name");
            // An unknown name comes back as a negative number, which must not reach SetLayer.
            const int layer = LayerMask::NameToLayer(value.get<std::string>());
            if (layer < 0) Invalid(key, path, name, "there is no layer '" + value.get<std::string>() + "'");
            tree.Layer = layer;
        } else if (name == "Tag") {
            if (!value.is_string()) Invalid(key, path, name, "a tag is a text");
            tree.Tag = value.get<std::string>();
        } else if (name == "Components") {
            if (!value.is_array()) Invalid(key, path, name, "expected a list of components");
            // ComponentAt moves each element's content out of the array, so the array cannot be
            // read again after this loop.
            for (std::size_t i = 0; i < value.size(); ++i) tree.Components.push_back(ComponentAt(value[i], key, path, i));
        } else if (name == "Children") {
            if (!value.is_array()) throw AssetFormatException("The asset '" + key + "' has \"Children\" that are not a list.");
            for (auto& child : value) tree.Children.push_back(TreeAt(child, key, path, depth + 1));
        } else {
            Invalid(key, path, name, "an object has no such member");
        }
    }
    return tree;
}

/// One object of the document as it is made, and the path that names it in messages.
struct Made {
    // Neither pointer owns anything. `tree` points into the caller's roots, which must stay in
    // place until CreateAll is done.
    const ObjectTree* tree;
    GameObject* object;
    std::string path;
};

// Applies a tree to an object that exists already and creates the children below it. Each object
// is listed before its children, and CreateAll relies on that fixed order when it pairs components
// with their documents. The root's own Active flag is not applied here; CreateAll does so at the
// end.
void MakeObject(const ObjectTree& tree, GameObject& object, std::string path, std::vector<Made>& made) {
    auto& transform = object.GetTransform();
    if (tree.Position) transform.SetLocalPosition(*tree.Position);
    if (tree.Rotation) transform.SetLocalEulerAngles(*tree.Rotation);
    if (tree.Scale) transform.SetLocalScale(*tree.Scale);
    if (tree.Layer) object.SetLayer(*tree.Layer);
    if (tree.Tag) object.SetTag(*tree.Tag);
    made.push_back({&tree, &object, path});
    for (const auto& child : tree.Children) {
        auto& childObject = object.CreateChild(child.Name);
        if (!child.Active) childObject.SetActive(false);
        MakeObject(child, childObject, path + "/" + child.Name, made);
    }
}

// Fills one component from its stored document. Whatever a field's reader throws comes out as an
// AssetFormatException naming the asset, the object's path and the field.
void ReadFields(const ObjectTree::ComponentEntry& entry, Component& component, const std::string& key, const std::string& path) {
    const ComponentKind& kind = *entry.Kind;
    for (const auto& [name, value] : entry.Document.items()) {
        if (name == "Type" || name == "Enabled") continue;
        const ComponentField* field = kind.FindField(name);
        if (!field) Invalid(key, path, kind.Name() + "." + name, kind.Name() + " has no such field");
        try {
            ReadContext ctx(DataFormat::Text);
            auto scope = ctx.Member(name);
            DocumentReader reader(value, DataFormat::Text);
            field->read(reader, component, ctx);
        } catch (const SerializationException& error) {
            // The error's member path can point deeper than the field itself; the field's name
            // stands in when it is empty.
            Invalid(key, path, kind.Name() + "." + (error.MemberPath().empty() ? name : error.MemberPath()), ReasonOf(error));
        } catch (const AssetFormatException&) {
            // Passed on as it is: the general handler below would wrap its finished message in a
            // second one.
            throw;
        } catch (const std::exception& error) {
            Invalid(key, path, kind.Name() + "." + name, error.what());
        }
    }
    // Set after the fields, and only when the document gives a value; otherwise the component
    // keeps the state it was created with.
    if (entry.Enabled) component.SetEnabled(*entry.Enabled);
}

}  // namespace

// Taken by value because reading moves the components' documents out of it.
ObjectTree ObjectTree::FromDocument(JsonValue document, const std::string& key) { return TreeAt(document, key, {}, 1); }

GameObject& ObjectTree::Create(Scene* scene, GameObject* parent, const std::string& key) const {
    return *CreateAll(std::span<const ObjectTree>(this, 1), scene, parent, key).front();
}

// Works in passes over the whole document: all objects, then all components, then all field
// values, then activation. Fields come after the last component so that a reference can point to
// an object or component that stands later in the document, or under another root.
std::vector<GameObject*> ObjectTree::CreateAll(std::span<const ObjectTree> roots, Scene* scene, GameObject* parent,
                                               const std::string& key) {
    std::vector<GameObject*> made;
    std::vector<Made> objects;
    try {
        // Every root stays inactive until the whole document is in place: nothing wakes before.
        for (const auto& root : roots) {
            // A parent takes precedence over the scene, which is then not used.
            GameObject& object = parent ? parent->CreateChild(root.Name) : scene ? GameObject::Create(root.Name, *scene) : GameObject::Create(root.Name);
            // Has to precede the children and components, as they would otherwise wake before
            // their fields are read. The root is recorded at once so that the handler below can
            // destroy it if a later step throws.
            object.SetActive(false);
            made.push_back(&object);
            MakeObject(root, object, root.Name, objects);
        }
        std::vector<Component*> components;
        for (const auto& entry : objects)
            for (const auto& component : entry.tree->Components) components.push_back(&component.Kind->AddTo(*entry.object));
        const SceneDocumentReading reading(key, made);
        // `next` runs on across objects and must follow the same nested order as the loop that
        // filled `components`. With two components on the first object and one on the second, the
        // indexes are 0 and 1, then 2.
        std::size_t next = 0;
        for (const auto& entry : objects)
            for (const auto& component : entry.tree->Components) ReadFields(component, *components[next++], key, entry.path);
    } catch (...) {
        // Destroying the roots is enough, since everything else was created below them.
        for (GameObject* object : made) Object::Destroy(object);
        throw;
    }
    // made[i] belongs to roots[i]. When the first root wakes, the later ones already have their
    // components and field values. A root marked inactive simply stays as it was made.
    for (std::size_t i = 0; i < roots.size(); ++i)
        if (roots[i].Active) made[i]->SetActive(true);
    return made;
}

}  // namespace Platform::Assets
