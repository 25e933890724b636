#pragma once
// Run-time identity and display names of types. A type's display name comes from
// TypeNameTrait<T>; declare it with PLATFORM_TYPE_NAME for the names messages print.
// Undeclared types fall back to their C++ name with "::" written as ".".
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Platform {

/// C++ name of a std::type_info with namespaces joined by dots.
std::string DottedName(const std::type_info& info);

template <class T>
struct TypeNameTrait {
    static std::string Name() { return DottedName(typeid(T)); }
};

#define PLATFORM_BUILTIN_TYPE_NAME(T, text) \
    template <>                             \
    struct TypeNameTrait<T> {               \
        static std::string Name() { return text; } \
    };
PLATFORM_BUILTIN_TYPE_NAME(void, "void")
PLATFORM_BUILTIN_TYPE_NAME(bool, "bool")
PLATFORM_BUILTIN_TYPE_NAME(std::uint8_t, "byte")
PLATFORM_BUILTIN_TYPE_NAME(std::int8_t, "sbyte")
PLATFORM_BUILTIN_TYPE_NAME(char, "char")
PLATFORM_BUILTIN_TYPE_NAME(char16_t, "char")
PLATFORM_BUILTIN_TYPE_NAME(double, "double")
PLATFORM_BUILTIN_TYPE_NAME(float, "float")
PLATFORM_BUILTIN_TYPE_NAME(std::int16_t, "short")
PLATFORM_BUILTIN_TYPE_NAME(std::uint16_t, "ushort")
PLATFORM_BUILTIN_TYPE_NAME(std::int32_t, "int")
PLATFORM_BUILTIN_TYPE_NAME(std::uint32_t, "uint")
PLATFORM_BUILTIN_TYPE_NAME(std::int64_t, "long")
PLATFORM_BUILTIN_TYPE_NAME(std::uint64_t, "ulong")
PLATFORM_BUILTIN_TYPE_NAME(std::string, "string")
#undef PLATFORM_BUILTIN_TYPE_NAME

/// Arrays print as their element type followed by "[]".
template <class T>
struct TypeNameTrait<std::vector<T>> {
    static std::string Name() { return TypeNameTrait<T>::Name() + "[]"; }
};

/// A type as a value: identity plus its display name.
class Type {
public:
    template <class T>
    static const Type& Of() {
        static const Type type(typeid(T), TypeNameTrait<T>::Name());
        return type;
    }

    /// Display name as messages print it, e.g. "Vornis.Ioc.ServiceContainer".
    const std::string& FullName() const { return _fullName; }
    /// The last segment of the full name, without generic arguments.
    std::string Name() const;
    std::type_index Index() const { return _index; }

    friend bool operator==(const Type& a, const Type& b) { return a._index == b._index; }

private:
    Type(const std::type_info& info, std::string fullName) : _index(info), _fullName(std::move(fullName)) {}
    std::type_index _index;
    std::string _fullName;
};

template <class T>
const std::string& TypeName() {
    return Type::Of<T>().FullName();
}

}  // namespace Platform

/// Declares the display name of a type; use at global scope.
#define PLATFORM_TYPE_NAME(T, text)                 \
    template <>                                     \
    struct Platform::TypeNameTrait<T> {             \
        static std::string Name() { return text; }  \
    };
