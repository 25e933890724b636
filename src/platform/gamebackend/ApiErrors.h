#pragma once
// The failures of the game-backend client library: the server's refusal, a transfer that did not
// complete, and a failed socket.
#include <cstdint>
#include <string>

#include "platform/core/Errors.h"
#include "platform/net/SocketException.h"

namespace Platform::GameBackend {

/// The server answered with an error: its HTTP status, the gRPC status of its body (-1 when the
/// body has none) and the body's message.
class ApiResponseException : public Exception {
public:
    ApiResponseException(std::int64_t statusCode, std::int32_t grpcStatusCode, std::string message)
        : Exception(std::move(message)), _statusCode(statusCode), _grpcStatusCode(grpcStatusCode) {}
    std::int64_t StatusCode() const { return _statusCode; }
    std::int32_t GrpcStatusCode() const { return _grpcStatusCode; }
    std::string_view TypeName() const override { return "GameBackend.ApiResponseException"; }

private:
    std::int64_t _statusCode;
    std::int32_t _grpcStatusCode;
};

/// How far a transfer got.
enum class WebTransportStatus : std::int32_t {
    InProgress = 0,
    Success = 1,
    /// No answer: the server could not be reached, refused, or the connection broke.
    ConnectionError = 2,
    /// An answer that could not be read (a damaged body).
    DataProcessingError = 3,
};

/// A request that got no usable answer; the message is the transport's reason.
class WebTransportException : public Exception {
public:
    WebTransportException(WebTransportStatus status, std::string message)
        : Exception(std::move(message)), _status(status) {}
    WebTransportStatus Status() const { return _status; }
    std::string_view TypeName() const override { return "GameBackend.WebTransportException"; }

private:
    WebTransportStatus _status;
};

/// A failure of the library's socket: its error code (0 for success).
using SocketException = Net::SocketException;

}  // namespace Platform::GameBackend
