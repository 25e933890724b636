#pragma once
// An error raised on the native side, named by the native error class.
#include <string>

#include "platform/core/Errors.h"

namespace Platform::NativeSdk {

/// What a failed native call throws to the game: the type name is the native class of the error
/// ("java.lang.NoSuchMethodError", "java.lang.RuntimeException"...).
class NativeException : public Exception {
public:
    NativeException(std::string nativeClass, std::string message)
        : Exception(std::move(message)), _nativeClass(std::move(nativeClass)) {}
    std::string_view TypeName() const override { return _nativeClass; }

private:
    std::string _nativeClass;
};

}  // namespace Platform::NativeSdk
