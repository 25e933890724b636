#pragma once
// What the container knows of an implementation type without reflection: its identity, its public
// constructors, whether it is disposable, and a way to convert a pointer to it into any of its
// bases found at run time.
#include <type_traits>
#include <vector>

#include "app/ioc/ConstructorInfo.h"
#include "platform/core/Disposable.h"
#include "platform/core/Type.h"

namespace Vornis::Ioc {

class ImplementationInfo {
public:
    /// A default-constructible T starts with its public parameterless constructor; any other type
    /// (abstract, or with only private or parameterised constructors) starts with none.
    template <class T>
    static ImplementationInfo Of() {
        ImplementationInfo info(Platform::Type::Of<T>(), &AsDisposable<T>, &ThrowAs<T>);
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            info._constructors.push_back(ConstructorInfo::Of<T>());
            info._implicitConstructor = true;
        }
        return info;
    }

    /// Declares a public constructor of this type (ArgumentException for another type's). The
    /// first declaration replaces the implicit parameterless one; declare `ConstructorInfo::Of<T>()`
    /// as well to keep it.
    ImplementationInfo& AddConstructor(ConstructorInfo constructor);

    const Platform::Type& Type() const { return *_type; }
    /// Public constructors in declaration order.
    const std::vector<ConstructorInfo>& Constructors() const { return _constructors; }
    /// The object's disposal interface, or null when the type is not disposable.
    Platform::IDisposable* Disposable(void* object) const { return _asDisposable(object); }
    /// Throws `object` as a pointer to the implementation type, so a handler of a base pointer can
    /// catch the converted pointer (bindings whose implementation is only known at run time).
    void ThrowPointer(void* object) const { _throwAs(object); }

private:
    using DisposableCast = Platform::IDisposable* (*)(void*);
    using Thrower = void (*)(void*);

    ImplementationInfo(const Platform::Type& type, DisposableCast asDisposable, Thrower throwAs)
        : _type(&type), _asDisposable(asDisposable), _throwAs(throwAs) {}

    template <class T>
    static Platform::IDisposable* AsDisposable(void* object) {
        if constexpr (std::is_convertible_v<T*, Platform::IDisposable*>)
            return static_cast<T*>(object);
        else
            return nullptr;
    }

    template <class T>
    [[noreturn]] static void ThrowAs(void* object) {
        throw static_cast<T*>(object);
    }

    const Platform::Type* _type;
    std::vector<ConstructorInfo> _constructors;
    bool _implicitConstructor = false;
    DisposableCast _asDisposable;
    Thrower _throwAs;
};

}  // namespace Vornis::Ioc
