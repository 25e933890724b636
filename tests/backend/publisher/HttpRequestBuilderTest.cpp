// Building the publisher's requests: method, query, headers and bodies.
#include "backend/publisher/HttpRequestBase.h"

#include <gtest/gtest.h>

#include "backend/publisher/HttpRequestExtensions.h"
#include "backend/publisher/RoomDesignRecords.h"
#include "platform/data/JsonValue.h"

namespace {

using namespace Galvora;
using Ext = HttpRequestExtensions;

// Gives a request whose send function fails its task with NotSupportedException. The tests that
// use it look at what was built, so an accidental send shows as a failed task and reaches no
// network.
std::shared_ptr<GenericHttpRequest> NewRequest() {
    return GenericHttpRequest::Create([](std::shared_ptr<IHttpRequestData>, Platform::CancellationToken) {
        return HttpResponseTask::FromException(std::make_exception_ptr(Platform::NotSupportedException("not sent")));
    });
}

TEST(HttpRequestBuilder, QueryPairsJoinInOrderWithTheirValuesEscapedWhenAsked) {
    struct Case {
        const char* name;
        std::function<void(IHttpRequest&)> fill;
        // No value means that the request has no query at all, which differs from an empty text.
        std::optional<std::string> query;
    };
    // A missing value adds no pair, while an empty one gives "k=". Escaping works on bytes, so the
    // two UTF-8 bytes C3 A9 become %C3%A9, and it covers values alone: the key "a b" keeps its
    // space even when escaping is asked for.
    const Case cases[] = {
        {"no pair", [](IHttpRequest&) {}, std::nullopt},
        {"only a missing value", [](IHttpRequest& r) { r.AddQueryValue("k", std::nullopt, true); }, std::nullopt},
        {"an empty value", [](IHttpRequest& r) { r.AddQueryValue("k", "", true); }, "k="},
        {"escaped", [](IHttpRequest& r) { r.AddQueryValue("k", "a b", true); }, "k=a%20b"},
        {"as it is", [](IHttpRequest& r) { r.AddQueryValue("k", "a b", false); }, "k=a b"},
        {"UTF-8 bytes", [](IHttpRequest& r) { r.AddQueryValue("k", "\xC3\xA9", true); }, "k=%C3%A9"},
        {"keys never escaped", [](IHttpRequest& r) { r.AddQueryValue("a b", "&", true); }, "a b=%26"},
        {"numbers under one key", [](IHttpRequest& r) { Ext::AddQueryValues(r, "k", std::vector<std::int32_t>{3, 4}); },
         "k=3&k=4"},
        {"texts in order, none merged",
         [](IHttpRequest& r) {
             // Unescaped, "a&b" puts a bare & into the query, where it reads like a separator:
             // id=b&id=a&b&id=b. Callers that pass false must have values that are fit for a query
             // already. The repeated "b" is kept.
             Ext::AddQueryValues(r, "id", std::vector<std::string>{"b", "a&b", "b"}, false);
             r.AddQueryValue("x", "1", false);
         },
         "id=b&id=a&b&id=b&x=1"},
        {"typed values",
         [](IHttpRequest& r) {
             Ext::AddQueryValue(r, "n", -7);
             Ext::AddQueryValue(r, "on", true);
             // False is written as a value; the two empty optionals below add no pair.
             Ext::AddQueryValue(r, "off", false);
             Ext::AddQueryValue(r, "none", std::optional<std::int32_t>());
             Ext::AddQueryValue(r, "unset", std::optional<bool>());
             Ext::AddQueryValue(r, "some", std::optional<std::int32_t>(5));
         },
         "n=-7&on=true&off=false&some=5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Pairs add up on a request, so each case needs a new one.
        auto request = NewRequest();
        c.fill(*request);
        EXPECT_EQ(request->Query(), c.query);
    }
}

// Reading the query between two additions must not freeze it: the second read has to contain "b"
// as well as "a".
TEST(HttpRequestBuilder, TheQueryReadIsRebuiltAfterEachNewPair) {
    auto request = NewRequest();
    request->AddQueryValue("a", "1", false);
    EXPECT_EQ(request->Query(), "a=1");
    request->AddQueryValue("b", "2", false);
    EXPECT_EQ(request->Query(), "a=1&b=2");
}

// A new request is a GET until told otherwise. A value with no name in the enum gives its number
// as text, so 7 gives "7" and does not throw.
TEST(HttpRequestBuilder, MethodsAreTheirUpperCaseNames) {
    const std::pair<HttpMethod, const char*> cases[] = {{HttpMethod::Get, "GET"},       {HttpMethod::Put, "PUT"},
                                                        {HttpMethod::Post, "POST"},     {HttpMethod::Patch, "PATCH"},
                                                        {HttpMethod::Delete, "DELETE"}, {static_cast<HttpMethod>(7), "7"}};
    EXPECT_EQ(NewRequest()->Method(), "GET");
    for (const auto& [method, text] : cases) {
        SCOPED_TRACE(text);
        auto request = NewRequest();
        request->SetMethod(method);
        EXPECT_EQ(request->Method(), text);
    }
}

// A header with an empty key or an empty value is ignored. The header map itself stays null until
// the first real header, so readers must check it before use.
TEST(HttpRequestBuilder, HeadersNeedAKeyAndAValueAndTakeTheLastValue) {
    auto request = NewRequest();
    EXPECT_EQ(request->Headers(), nullptr);
    Ext::SetIfNoneMatch(*request, "");
    Ext::SetIfNoneMatch(*request, std::nullopt);
    request->SetHeader("", "v").SetHeader("X-Empty", "");
    EXPECT_EQ(request->Headers(), nullptr) << "nothing was set";

    request->SetHeader("Authorization", "Bearer first").SetHeader("Authorization", "Bearer second");
    // The quotes belong to the value: HTTP entity tags are quoted, and the text is stored as
    // given.
    Ext::SetIfNoneMatch(*request, "\"v1\"");
    ASSERT_NE(request->Headers(), nullptr);
    EXPECT_EQ(request->Headers()->at("Authorization"), "Bearer second");
    EXPECT_EQ(request->Headers()->at("If-None-Match"), "\"v1\"");
    // Three accepted calls leave two headers, because the second Authorization replaced the first
    // and was not added to it.
    EXPECT_EQ(request->Headers()->size(), 2u);
    EXPECT_TRUE(Ext::ContainsHeader(*request, "Authorization"));
    EXPECT_FALSE(Ext::ContainsHeader(*request, "authorization")) << "names compare exactly";
}

// The argument's type chooses the form: texts go in unchanged, with the space in {"raw": 1} kept,
// and other values are serialized as compact JSON.
TEST(HttpRequestBuilder, BodiesAreTextAsItIsOrTheValueAsJson) {
    struct Case {
        const char* name;
        std::function<void(IHttpRequest&)> fill;
        std::optional<std::string> body;
    };
    const Case cases[] = {
        {"text", [](IHttpRequest& r) { Ext::SetBody(r, std::string("{\"raw\": 1}")); }, "{\"raw\": 1}"},
        {"a missing text", [](IHttpRequest& r) { Ext::SetBody(r, std::optional<std::string>()); }, std::nullopt},
        {"a record",
         [](IHttpRequest& r) { Ext::SetBody(r, CreateRoomDesignRequestModel("r1", "Ann", 3, "H4sI")); },
         R"({"room_id":"r1","username":"Ann","avatar_id":3,"data":"H4sI"})"},
        {"a list of records",
         [](IHttpRequest& r) {
             Ext::SetBody(r, std::vector<RoomDesignVote>{{"d1", true}, {"d2", false}});
         },
         R"([{"design_id":"d1","win":true},{"design_id":"d2","win":false}])"},
        {"a JSON value", [](IHttpRequest& r) { Ext::SetBody(r, Platform::JsonValue{{"cursor", ""}, {"limit", 100}}); },
         R"({"cursor":"","limit":100})"},
        {"a missing value", [](IHttpRequest& r) { Ext::SetBody(r, std::optional<RoomDesignVote>()); }, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = NewRequest();
        // With a body already in place, the two missing-value cases prove that setting nothing
        // clears the old body, and does not leave it or write "null".
        request->SetBody("previous");
        c.fill(*request);
        EXPECT_EQ(request->Body(), c.body);
    }
}

// Sending hands the request itself, seen as IHttpRequestData, to the function given to Create.
// Whatever the builder set must be readable there.
TEST(HttpRequestBuilder, ARequestKeepsItsPathTimeOutAndRetriesForItsSend) {
    std::shared_ptr<IHttpRequestData> seen;
    auto request = GenericHttpRequest::Create([&](std::shared_ptr<IHttpRequestData> data, Platform::CancellationToken) {
        seen = data;
        // The pointer is converted to the interface first, so that FromResult makes a task of the
        // type the send function has to return. The task is finished already, which is why the
        // test can check it without waiting.
        return Platform::FromResult(std::shared_ptr<IHttpResponse>(std::make_shared<HttpResponseRecord>(204, std::nullopt, "")));
    });
    request->SetPath("/v1/a b").SetRetryConfiguration(Platform::GameBackend::RetryConfiguration::None());
    auto task = request->SendAsync();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result()->StatusCode(), 204);
    // The cast brings both pointers to the same base type; equality then shows that no copy was
    // made for the send.
    ASSERT_EQ(seen.get(), static_cast<IHttpRequestData*>(request.get()));
    // The builder leaves the path as given, space included.
    EXPECT_EQ(seen->Path(), "/v1/a b");
    EXPECT_EQ(seen->BaseUri(), std::nullopt);
    // No time-out was set, so this is the default.
    EXPECT_EQ(seen->Timeout(), 20);
    ASSERT_TRUE(seen->RetryConfiguration().has_value());
    EXPECT_EQ(seen->RetryConfiguration()->MaxRetries, 0);
}

}  // namespace
