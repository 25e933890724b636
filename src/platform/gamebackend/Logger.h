#pragma once
// The client library's own logger of its HTTP traffic, and the copy of a request it writes: the
// credentials a request carries (the "Authorization" header with the server key or the session's
// token, a token or key in the query) and the ids a query names are shown as "***", never the
// request's bodies.
#include <string>
#include <string_view>

namespace Platform::GameBackend {

struct AdapterRequest;

/// Any thread.
class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Info(const std::string& message) = 0;
};

/// The engine's log: each line as an information line, "[GameBackend] " first.
class EngineLogger final : public ILogger {
public:
    void Info(const std::string& message) override;
};

namespace HttpLog {

inline constexpr const char* Redacted = "***";

/// Names that hold a credential: "authorization", or any name holding "key", "secret",
/// "token", "password" or "auth", in any case.
bool IsSecretName(std::string_view name);
/// Names that identify a user, device or object: "id", "ids", "idfa", or ending in "_id" or
/// "_ids", in any case.
bool IsIdentifyingName(std::string_view name);
/// The URI with the value of every secret or identifying query parameter, and user information before the
/// host, replaced by "***"; anything else as it is.
std::string RedactUri(std::string_view uri);
/// "POST <uri>", the URI redacted.
std::string Target(const AdapterRequest& request);
/// "Send: POST <uri>, headers: A: x, Authorization: ***, body 27 bytes" (the URI redacted).
std::string DescribeRequest(const AdapterRequest& request);

}  // namespace HttpLog

}  // namespace Platform::GameBackend
