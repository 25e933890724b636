#pragma once
// Display names of generic and nested types as container messages print them:
// "Ns.Name<int, Ns.Other>" and "Ns.Outer+Inner".
#include <string>
#include <string_view>

#include "platform/core/Type.h"

namespace Vornis::Ioc {

/// `name` followed by the display names of the arguments in angle brackets.
template <class... Args>
std::string GenericTypeName(std::string_view name) {
    std::string out(name);
    out += '<';
    bool first = true;
    ((out += first ? "" : ", ", out += Platform::TypeName<Args>(), first = false), ...);
    out += '>';
    return out;
}

/// A type declared inside `Outer`: the enclosing type (with its arguments), "+", then `name`.
template <class Outer>
std::string NestedTypeName(std::string_view name) {
    return Platform::TypeName<Outer>() + "+" + std::string(name);
}

}  // namespace Vornis::Ioc

/// Declares the display name of every instance of a class template with type parameters only;
/// use at global scope, e.g. IOC_GENERIC_TYPE_NAME(Game::Pool, "Game.Pool").
#define IOC_GENERIC_TYPE_NAME(Template, text)                                             \
    template <class... Args>                                                              \
    struct Platform::TypeNameTrait<Template<Args...>> {                                   \
        static std::string Name() { return Vornis::Ioc::GenericTypeName<Args...>(text); } \
    };
