#pragma once
// The one bound every request of the server meets before any route sees it: the request line,
// the headers and the body (after decompression) are each read only as far as their limit, and
// a request past one is refused before anything else is read, inflated or handed on.
#include <httplib.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Server {

struct RequestLimits {
    /// The request line with its query.
    std::size_t maxRequestLineBytes = 8 * 1024;
    /// The request line and every header together.
    std::size_t maxHeadBytes = 64 * 1024;
    /// The body as the route reads it, inflated when it came compressed.
    std::size_t maxBodyBytes = 8 * 1024 * 1024;
};

/// A request the gate answered itself, as the journal records it.
struct GateRefusal {
    int Status = 0;
    std::string Message;
    /// What is known of the request line; empty past its limit.
    std::string Method;
    std::string Path;
    std::string Query;
    std::vector<std::pair<std::string, std::string>> Headers;
    bool Gzip = false;
};

class RequestGate {
public:
    enum class Outcome {
        /// Read whole within the limits: Replay holds it as the library is to read it.
        Complete,
        /// Past a limit or malformed: Refusal says how to answer.
        Refused,
        /// The client stopped or ran out of time before its headers were whole: no answer.
        Cut,
    };
    struct Result {
        Outcome Kind = Outcome::Cut;
        /// The request line and headers with the body's framing made plain (a Content-Length,
        /// no chunks, no Expect); the body follows them.
        std::string Replay;
        /// The body as it came, still compressed when it was.
        std::string Body;
        GateRefusal Refusal;
    };

    /// Reads one request from `stream`, answering "100 Continue" itself when the client waits
    /// for it. A compressed body ("gzip", "deflate") is inflated as it arrives only to count its
    /// bytes; any other coding the library would inflate is refused.
    static Result Read(httplib::Stream& stream, const RequestLimits& limits);

    /// The answer to a refusal: the status with {"code","message"} and "Connection: close".
    static std::string AnswerOf(const GateRefusal& refusal);
};

}  // namespace Server
