#pragma once
// The publisher's HTTP request layer as the backend client names it: a request builder, what a
// send reads of it, and the answer. The layer itself defines them.
#include <functional>
#include <memory>

#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Galvora {

class IHttpRequest;
class IHttpRequestData;
class IHttpResponse;

using HttpRequestDataPtr = std::shared_ptr<IHttpRequestData>;
using HttpResponsePtr = std::shared_ptr<IHttpResponse>;
/// How a generic request is sent: with its data and the caller's token.
using HttpSendFunction = std::function<Platform::Task<HttpResponsePtr>(HttpRequestDataPtr, Platform::CancellationToken)>;

}  // namespace Galvora
