/*
 * Maps type names to the kinds that add components and read their fields. Add builds and checks a
 * kind completely before the registry changes, and Find hands out shared ownership, so a kind
 * outlives its replacement or a registry reset for as long as someone holds it.
 */
#include "platform/scene/ComponentTypes.h"

#include <algorithm>
#include <map>

#include "platform/core/ProcessState.h"

namespace Platform {

namespace {

std::map<std::string, std::shared_ptr<const ComponentKind>, std::less<>>& Kinds() {
    static std::map<std::string, std::shared_ptr<const ComponentKind>, std::less<>> kinds;
    // Registered once, on the first call; the reset empties the map but leaves the map object
    // itself usable.
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { kinds.clear(); });
    return kinds;
}

}  // namespace

ComponentKind::ComponentKind(std::string name, const Type& type, std::function<Component&(GameObject&)> add,
                             std::vector<ComponentField> fields)
    : _name(std::move(name)), _type(&type), _add(std::move(add)), _fields(std::move(fields)) {
    // Maps each name to its position in _fields: "Size" then "Center" become 0 and 1. Older names
    // are entries too, so one that equals another field's name also throws.
    for (std::size_t i = 0; i < _fields.size(); ++i)
        if (!_byName.emplace(_fields[i].name, i).second)
            throw InvalidOperationException("The field name '" + _fields[i].name + "' is declared twice in the component type '" +
                                            _name + "'.");
}

const ComponentField* ComponentKind::FindField(std::string_view name) const {
    const auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : &_fields[found->second];
}

void ComponentTypes::Add(std::string name, const Type& type, Component& (*add)(GameObject&),
                         std::vector<ComponentField> fields) {
    auto kind = std::make_shared<const ComponentKind>(std::move(name), type, add, std::move(fields));
    auto& kinds = Kinds();
    // The same name with the same type passes and replaces the entry; a different type throws with
    // the old entry intact.
    if (const auto found = kinds.find(kind->Name()); found != kinds.end() && found->second->ComponentType() != kind->ComponentType())
        throw InvalidOperationException("The component type name '" + kind->Name() + "' is registered for " +
                                        found->second->ComponentType().FullName() + ", not for " + kind->ComponentType().FullName() + ".");
    std::string key = kind->Name();
    kinds[std::move(key)] = std::move(kind);
}

std::shared_ptr<const ComponentKind> ComponentTypes::Find(std::string_view name) {
    const auto& kinds = Kinds();
    const auto found = kinds.find(name);
    return found == kinds.end() ? nullptr : found->second;
}

std::vector<std::string> ComponentTypes::Names() {
    std::vector<std::string> names;
    // The map iterates in key order, which is what makes the result sorted.
    for (const auto& [name, kind] : Kinds()) names.push_back(name);
    return names;
}

}  // namespace Platform
