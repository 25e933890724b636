#include "platform/net/SocketException.h"

#include <cerrno>
#include <cstring>

namespace Platform::Net {

SocketException SocketException::FromErrno(int errorCode) {
    // A receive time-out reports EAGAIN, whose text ("Resource temporarily unavailable") says
    // nothing useful to whoever reads the log.
    if (errorCode == EAGAIN || errorCode == EWOULDBLOCK) return SocketException("Connection timed out", errorCode);
    char buffer[256] = {};
    // GNU strerror_r may return a static string instead of filling the buffer.
    const char* text = strerror_r(errorCode, buffer, sizeof buffer);
    return SocketException(text ? text : "Unknown socket error", errorCode);
}

}  // namespace Platform::Net
