#pragma once
// The error of a failed socket or name-resolution call.
#include <string>

#include "platform/core/Errors.h"

namespace Platform::Net {

/// A socket call failed; ErrorCode is the system's errno value (0 for resolver errors).
class SocketException : public SystemException {
public:
    explicit SocketException(std::string message, int errorCode = 0)
        : SystemException(std::move(message)), _errorCode(errorCode) {}
    /// The message of the errno value, as the system writes it.
    static SocketException FromErrno(int errorCode);
    int ErrorCode() const { return _errorCode; }
    std::string_view TypeName() const override { return "System.Net.Sockets.SocketException"; }

private:
    int _errorCode;
};

}  // namespace Platform::Net
