#pragma once
// One public constructor of an implementation type, described at registration: its parameter
// types in order and a factory that calls it with resolved services.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Type.h"

namespace Vornis::Ioc {

/// Objects passed to and returned by constructors: each points at the declared parameter type
/// (or, for the result, at the implementation type).
using ServiceObjects = std::vector<std::shared_ptr<void>>;

class ConstructorInfo {
public:
    using Invoker = std::function<std::shared_ptr<void>(const ServiceObjects& arguments)>;

    ConstructorInfo(const Platform::Type& declaringType, std::vector<const Platform::Type*> parameterTypes,
                    Invoker invoker);

    /// The constructor `T(std::shared_ptr<Args>...)`.
    template <class T, class... Args>
    static ConstructorInfo Of() {
        static_assert(std::is_constructible_v<T, std::shared_ptr<Args>...>,
                      "the implementation has no public constructor taking std::shared_ptr of these types");
        return ConstructorInfo(Platform::Type::Of<T>(), {&Platform::Type::Of<Args>()...}, &Invoke<T, Args...>);
    }

    const Platform::Type& DeclaringType() const { return *_declaringType; }
    const std::vector<const Platform::Type*>& ParameterTypes() const { return _parameterTypes; }
    /// `arguments` holds one object per parameter, in order.
    std::shared_ptr<void> Invoke(const ServiceObjects& arguments) const { return _invoker(arguments); }
    /// Text naming the constructor in messages, e.g. "Void .ctor(Game.IA, Game.IB)".
    std::string Signature() const;

private:
    template <class T, class... Args>
    static std::shared_ptr<void> Invoke(const ServiceObjects& arguments) {
        return InvokeWith<T, Args...>(arguments, std::index_sequence_for<Args...>{});
    }

    template <class T, class... Args, std::size_t... I>
    static std::shared_ptr<void> InvokeWith(const ServiceObjects& arguments, std::index_sequence<I...>) {
        return std::make_shared<T>(std::static_pointer_cast<Args>(arguments[I])...);
    }

    const Platform::Type* _declaringType;
    std::vector<const Platform::Type*> _parameterTypes;
    Invoker _invoker;
};

}  // namespace Vornis::Ioc
