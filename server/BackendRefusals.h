#pragma once
// How the game backend's routes refuse: the HTTP status and {"code","message"}, the code a gRPC
// status number, as the client tells failures apart by.
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>

namespace Server {

namespace GrpcCode {
inline constexpr int InvalidArgument = 3;
inline constexpr int NotFound = 5;
inline constexpr int AlreadyExists = 6;
inline constexpr int PermissionDenied = 7;
inline constexpr int FailedPrecondition = 9;
inline constexpr int Unimplemented = 12;
inline constexpr int Internal = 13;
inline constexpr int Unavailable = 14;
inline constexpr int Unauthenticated = 16;
}  // namespace GrpcCode

/// A refusal a handler throws; answered by Refuse.
struct ApiError {
    int status;
    int code;
    std::string message;
};

inline void Refuse(httplib::Response& response, int status, int code, const std::string& message) {
    response.status = status;
    response.set_content(nlohmann::json{{"code", code}, {"message", message}}.dump(), "application/json");
}

}  // namespace Server
