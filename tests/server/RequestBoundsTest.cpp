// The one bound of every request, probed as an attacker would: bodies that inflate far past it,
// endless chunks, request lines and headers without end. Counted by the allocator of its own
// program, the server's memory stays far below what any of them would take whole.
#include "support/CountingAllocator.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ServerTestSupport.h"
#include "server/LocalServer.h"
#include "support/HangGuard.h"
#include "support/TemporaryFolder.h"

namespace {

using nlohmann::json;
using namespace std::chrono_literals;

constexpr const char* ServerKey = "bounds-test-key";
/// What a compressed probe inflates to: eight times the bound.
constexpr std::size_t Huge = 64u * 1024 * 1024;
/// What a plain one sends: twice the bound, which the server must read to see it is past.
constexpr std::size_t Twice = 16u * 1024 * 1024;
constexpr std::size_t Piece = 64 * 1024;

/// A body of `prefix`, then `padding` spaces, then `suffix`: JSON a route would take, were it read.
class Padded {
public:
    Padded(std::string prefix, std::string suffix, std::size_t padding)
        : _prefix(std::move(prefix)), _suffix(std::move(suffix)), _padding(padding) {}
    /// The body in pieces of at most `Piece` bytes, never held whole.
    void ForEachPiece(const std::function<bool(std::string_view)>& take) const {
        if (!take(_prefix)) return;
        const std::string spaces(Piece, ' ');
        for (std::size_t sent = 0; sent < _padding; sent += Piece)
            if (!take(spaces)) return;
        take(_suffix);
    }
    /// The body gzip-compressed (a few tens of kilobytes).
    std::string Gzipped() const {
        z_stream stream{};
        deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
        std::string out;
        std::string buffer(Piece, '\0');
        auto feed = [&](std::string_view piece, int flush) {
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
            stream.avail_in = static_cast<uInt>(piece.size());
            do {
                stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
                stream.avail_out = static_cast<uInt>(buffer.size());
                deflate(&stream, flush);
                out.append(buffer.data(), buffer.size() - stream.avail_out);
            } while (stream.avail_out == 0);
        };
        ForEachPiece([&](std::string_view piece) {
            feed(piece, Z_NO_FLUSH);
            return true;
        });
        feed({}, Z_FINISH);
        deflateEnd(&stream);
        return out;
    }

private:
    std::string _prefix, _suffix;
    std::size_t _padding;
};

/// One request over a socket of its own, sent whole (whatever the server does meanwhile) before
/// the answer is read.
class RawRequest {
public:
    explicit RawRequest(int port) : _socket(ServerTests::ConnectLoopback(port)), _open(_socket >= 0) {}
    ~RawRequest() { ::close(_socket); }
    RawRequest(const RawRequest&) = delete;
    RawRequest& operator=(const RawRequest&) = delete;

    /// False once the server stopped taking bytes.
    bool Send(std::string_view bytes) {
        while (_open && !bytes.empty()) {
            const auto sent = ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) _open = false;
            else bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return _open;
    }
    /// The status of the answer and its body when that is a JSON object; 0 without an answer.
    std::pair<int, json> Answer() {
        ::shutdown(_socket, SHUT_WR);
        std::string received;
        char buffer[4096];
        for (ssize_t got; (got = ::recv(_socket, buffer, sizeof buffer, 0)) > 0;) received.append(buffer, static_cast<std::size_t>(got));
        if (received.rfind("HTTP/1.1 ", 0) != 0) return {0, json()};
        const auto end = received.find("\r\n\r\n");
        auto body = json::parse(end == std::string::npos ? std::string() : received.substr(end + 4), nullptr, false);
        return {std::stoi(received.substr(9, 3)), body.is_object() ? body : json::object()};
    }

private:
    int _socket;
    bool _open = false;
};

class RequestBoundsTest : public ServerTests::SignedInServerTest {
protected:
    RequestBoundsTest() : SignedInServerTest("request-bounds-", ServerKey, "the-player") {}
    static std::string KeyAuth() { return ServerTests::KeyAuth(ServerKey); }

    struct Route {
        const char* method;
        std::string target;
        std::string authorization;
        /// The JSON the route would take, before and after the padding.
        std::string prefix, suffix;
    };
    std::vector<Route> Routes() const {
        const std::string bearer = "Bearer " + _token;
        return {
            {"POST", "/backend/v1/auth/device?create=true", KeyAuth(), R"({"id":"bomb-device")", "}"},
            {"PUT", "/backend/v2/storage", bearer, R"({"objects":[{"collection":"c","key":"bomb","value":"{}"}])", "}"},
            {"POST", "/api/K/v1/room_design", bearer, R"({"room_id":"r","data":"H4sI")", "}"},
            {"POST", "/backend/v2/socket/send?socket_id=s&cid=1", bearer, R"({"channel_leave":{"channel_id":"1.x"})", "}"},
            {"POST", "/v2/group/g/kick?user_ids=u", bearer, "{", "}"},
            {"GET", "/runtime", "", "{", "}"},
            {"POST", "/no/such/route", "", "{", "}"},
        };
    }
    static std::string Head(const Route& route, const std::string& framing) {
        std::string head = std::string(route.method) + " " + route.target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        if (!route.authorization.empty()) head += "Authorization: " + route.authorization + "\r\n";
        return head + "Content-Type: application/json\r\n" + framing + "\r\n";
    }
    static std::string Chunk(std::string_view piece) {
        char size[32];
        std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
        return size + std::string(piece) + "\r\n";
    }
    /// Sends one way of carrying the padded body and checks the refusal.
    void Probe(const Route& route, const std::string& way, int status) {
        SCOPED_TRACE(std::string(route.method) + " " + route.target + ", " + way);
        Padded body(route.prefix, route.suffix, way == "chunked" ? Twice : Huge);
        RawRequest request(_server->Port());
        if (way == "gzip") {
            const auto packed = body.Gzipped();
            request.Send(Head(route, "Content-Encoding: gzip\r\nContent-Length: " + std::to_string(packed.size()) + "\r\n"));
            request.Send(packed);
        } else if (way == "gzip, chunked") {
            const auto packed = body.Gzipped();
            request.Send(Head(route, "Content-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n"));
            for (std::size_t at = 0; at < packed.size() && request.Send(Chunk(std::string_view(packed).substr(at, 4096))); at += 4096) {
            }
            request.Send("0\r\n\r\n");
        } else if (way == "chunked") {
            request.Send(Head(route, "Transfer-Encoding: chunked\r\n"));
            body.ForEachPiece([&](std::string_view piece) { return request.Send(Chunk(piece)); });
            request.Send("0\r\n\r\n");
        } else {
            // Refused by its stated length: nothing of it needs to be sent.
            request.Send(Head(route, "Content-Length: " + std::to_string(Huge + route.prefix.size() + route.suffix.size()) + "\r\n"));
        }
        auto [answered, refusal] = request.Answer();
        EXPECT_EQ(status, answered);
        EXPECT_EQ(3, refusal.value("code", 0)) << refusal.dump();
    }

};

TEST_F(RequestBoundsTest, EveryRouteRefusesABodyPastItsBoundBeforeReadingItAndWritesNothing) {
    ASSERT_FALSE(_token.empty());
    const auto peak = TestSupport::PeakBytesDuring([&] {
        for (const auto& route : Routes())
            for (const char* way : {"gzip", "gzip, chunked", "chunked", "length"}) Probe(route, way, 413);
    });
    EXPECT_LT(peak, 100'000'000) << "bytes held at once above the start";
    ::testing::Test::RecordProperty("peak_bytes", std::to_string(peak));

    EXPECT_EQ(1u, _server->Accounts().Store().AccountCount()) << "no account of the bomb";
    httplib::Client client("127.0.0.1", _server->Port());
    auto stored = client.Get("/backend/v2/storage?collection=c", {{"Authorization", "Bearer " + _token}});
    ASSERT_TRUE(stored);
    EXPECT_EQ(json::array(), json::parse(stored->body)["objects"]);
    EXPECT_TRUE(_server->Publisher().PickForVoting("someone-else", 10, {}).empty()) << "no design";
    const auto refused = _server->Journal().EntriesFor("/backend/v1/auth/device");
    ASSERT_EQ(5u, refused.size()) << "the sign-in and four refusals";
    EXPECT_EQ(413, refused.back().Status);
}

TEST_F(RequestBoundsTest, RequestLinesAndHeadersPastTheirBoundsAreRefusedBeforeTheyAreRead) {
    struct Case {
        const char* name;
        std::function<void(RawRequest&)> send;
        int status;
    };
    const std::string endless(Piece, 'a');
    auto repeat = [&](RawRequest& request, const std::string& piece) {
        for (std::size_t sent = 0; sent < Huge && request.Send(piece); sent += piece.size()) {
        }
    };
    const Case cases[] = {
        {"a query without end",
         [&](RawRequest& r) {
             r.Send("GET /runtime?q=");
             repeat(r, endless);
             r.Send(" HTTP/1.1\r\n\r\n");
         },
         414},
        {"one header line without end",
         [&](RawRequest& r) {
             r.Send("GET /runtime HTTP/1.1\r\nX-Long: ");
             repeat(r, endless);
             r.Send("\r\n\r\n");
         },
         431},
        {"header lines without end",
         [&](RawRequest& r) {
             r.Send("GET /runtime HTTP/1.1\r\n");
             repeat(r, "X-Many: " + std::string(1000, 'b') + "\r\n");
             r.Send("\r\n");
         },
         431},
    };
    const auto peak = TestSupport::PeakBytesDuring([&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            RawRequest request(_server->Port());
            c.send(request);
            auto [status, refusal] = request.Answer();
            EXPECT_EQ(c.status, status);
            EXPECT_EQ(3, refusal.value("code", 0));
        }
    });
    EXPECT_LT(peak, 100'000'000);
    // A body within the bound, compressed, reaches its route inflated.
    httplib::Client client("127.0.0.1", _server->Port());
    client.set_compress(true);
    auto stored = client.Put("/backend/v2/storage", {{"Authorization", "Bearer " + _token}},
                             R"({"objects":[{"collection":"c","key":"small","value":"{}"}]})" + std::string(1 << 20, ' '),
                             "application/json");
    ASSERT_TRUE(stored);
    EXPECT_EQ(200, stored->status) << stored->body;
}

}  // namespace
