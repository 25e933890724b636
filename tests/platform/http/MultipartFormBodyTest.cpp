#include "platform/http/MultipartFormBody.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "platform/http/HttpClient.h"
#include "platform/storage/MemoryStream.h"
#include "server/LocalServer.h"
#include "support/FrameLoopFixture.h"

namespace {

using namespace Platform;
using namespace Platform::Http;
using nlohmann::json;

/// A stream over bytes that records the size of every read asked of it.
class RecordingStream final : public Stream {
public:
    explicit RecordingStream(std::string bytes) : _bytes(std::move(bytes)) {}
    bool CanRead() const override { return true; }
    bool CanWrite() const override { return false; }
    std::size_t Read(std::span<std::uint8_t> buffer) override {
        ThrowIfClosed("RecordingStream");
        reads.push_back(buffer.size());
        const auto count = std::min(buffer.size(), _bytes.size() - _at);
        std::memcpy(buffer.data(), _bytes.data() + _at, count);
        _at += count;
        return count;
    }
    void Write(std::span<const std::uint8_t>) override { ThrowNotWritable(); }
    void Close() override { _closed = true; }
    std::vector<std::size_t> reads;

private:
    std::string _bytes;
    std::size_t _at = 0;
};

/// The whole body, read as the transport does, in pieces of `piece` bytes.
std::string ReadAll(IHttpBodySource& body, std::size_t piece = 16 * 1024) {
    std::string all;
    std::vector<char> buffer(piece);
    while (auto count = body.Read(buffer)) all.append(buffer.data(), count);
    return all;
}

TEST(HttpMultipartFormBodyTest, WritesThePartsInOrderBetweenTheBoundaryLines) {
    MultipartFormBody body("NyVR810");
    body.AddText("App.Id", "com.example.game");
    body.AddText("Message", "");
    body.AddStream("GameSaveFile", "gamesave.json", std::make_shared<MemoryStream>(std::vector<std::uint8_t>{'{', '}'}), {}, 2);
    body.Rewind();
    const std::string expected =
        "--NyVR810\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Disposition: form-data; name=\"App.Id\"\r\n\r\n"
        "com.example.game"
        "\r\n--NyVR810\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Disposition: form-data; name=\"Message\"\r\n\r\n"
        "\r\n--NyVR810\r\nContent-Type: application/octet-stream\r\n"
        "Content-Disposition: form-data; name=\"GameSaveFile\"; filename=\"gamesave.json\"\r\n\r\n{}"
        "\r\n--NyVR810--\r\n";
    // Pieces of every size give the same bytes.
    EXPECT_EQ(ReadAll(body, 7), expected);
    EXPECT_EQ(body.Size(), static_cast<std::int64_t>(expected.size()));
    EXPECT_EQ(body.ContentType(), "multipart/form-data; boundary=NyVR810");
    EXPECT_EQ(body.PartNames(), (std::vector<std::string>{"App.Id", "Message", "GameSaveFile"}));
}

// A stream part is read a chunk of at most 10,000 bytes at a time, whatever the transport asks
// for; a stream of unknown length makes the body's length unknown.
TEST(HttpMultipartFormBodyTest, ReadsAStreamPartInChunksOfTenThousandBytes) {
    auto stream = std::make_shared<RecordingStream>(std::string(35'000, 'Q'));
    MultipartFormBody body("b");
    body.AddStream("file", "f.bin", stream);
    body.Rewind();
    EXPECT_EQ(body.Size(), -1);
    const auto all = ReadAll(body, 64 * 1024);
    EXPECT_EQ(std::count(all.begin(), all.end(), 'Q'), 35'000);
    ASSERT_FALSE(stream->reads.empty());
    for (auto size : stream->reads) EXPECT_EQ(size, MultipartFormBody::FileChunkBytes);
    EXPECT_EQ(stream->reads.size(), 5u);  // four chunks and the end
}

// Each rewind after the first reads the stream part again from a fresh stream; without a way
// to reopen it, a second send is refused rather than sent short.
TEST(HttpMultipartFormBodyTest, ARewindReadsTheStreamPartAgainFromItsStart) {
    int reopened = 0;
    MultipartFormBody body("b");
    body.AddStream("file", "f.bin", std::make_shared<RecordingStream>("abc"), [&] {
        ++reopened;
        return std::make_shared<RecordingStream>("abc");
    });
    body.Rewind();
    const auto first = ReadAll(body);
    body.Rewind();
    EXPECT_EQ(ReadAll(body), first);
    EXPECT_EQ(reopened, 1);

    MultipartFormBody once("b");
    once.AddStream("file", "f.bin", std::make_shared<RecordingStream>("abc"));
    once.Rewind();
    ReadAll(once);
    EXPECT_THROW(once.Rewind(), InvalidOperationException);
}

TEST(HttpMultipartFormBodyTest, RefusesWhatWouldBreakTheForm) {
    EXPECT_THROW(MultipartFormBody("has space"), ArgumentException);
    EXPECT_THROW(MultipartFormBody(""), ArgumentException);
    MultipartFormBody body("NyVR810");
    struct Case {
        const char* name;
        std::string value;
    } cases[] = {{"quo\"te", "v"}, {"line\r\nbreak", "v"}, {"Message", "text\r\n--NyVR810\r\nforged"}, {"Message", "--NyVR810"}};
    for (const auto& c : cases) EXPECT_THROW(body.AddText(c.name, c.value), ArgumentException) << c.name;
    EXPECT_TRUE(body.PartNames().empty());
}

class HttpMultipartFormBodyWireTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        _server.Http().Post("/raw", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(json{{"body", request.body}, {"length", request.get_header_value("Content-Length")}}.dump(),
                                 "application/json");
        });
        _server.Start();
    }
    HttpResponse Post(std::shared_ptr<IHttpBodySource> body) {
        HttpRequest request;
        request.Method = HttpMethod::Post;
        request.Url = _server.BaseUrl() + "/raw";
        // Not labelled a form, so the server hands the route the bytes as they came.
        request.ContentType = "application/octet-stream";
        request.BodySource = std::move(body);
        auto task = HttpClient::SendAsync(std::move(request));
        HttpClient::WaitIdle();
        RunFrames(1);
        return task.Result();
    }
    Server::LocalServer _server;
};

// The body goes out as it is read, with its length when known and in chunks when not; a
// stream that fails while read ends the request with its error.
TEST_F(HttpMultipartFormBodyWireTest, SendsTheBodyAsItIsReadWithOrWithoutALength) {
    for (bool known : {true, false}) {
        auto body = std::make_shared<MultipartFormBody>("b");
        body->AddText("a", "1");
        std::optional<std::int64_t> length;
        if (known) length = 25'000;
        body->AddStream("f", "f.bin", std::make_shared<RecordingStream>(std::string(25'000, 'z')), {}, length);
        body->Rewind();
        const auto expected = ReadAll(*body);
        auto fresh = std::make_shared<MultipartFormBody>("b");
        fresh->AddText("a", "1");
        fresh->AddStream("f", "f.bin", std::make_shared<RecordingStream>(std::string(25'000, 'z')), {}, length);
        auto response = Post(fresh);
        ASSERT_TRUE(response.IsSuccess()) << response.Error;
        auto echo = json::parse(response.Body);
        EXPECT_EQ(echo["body"], expected) << known;
        EXPECT_EQ(echo["length"], std::to_string(expected.size())) << known;
    }
    auto closed = std::make_shared<RecordingStream>("abc");
    closed->Close();
    auto failing = std::make_shared<MultipartFormBody>("b");
    failing->AddStream("f", "f.bin", closed);
    auto response = Post(failing);
    EXPECT_EQ(response.StatusCode, 0);
    EXPECT_NE(response.Error.find("The request body cannot be read"), std::string::npos) << response.Error;
}

}  // namespace
