#pragma once
// Answers the HTTP endpoints share: JSON error bodies and the Delay and Error fault modes.
#include <string>

#include "server/FaultMode.h"

namespace httplib {
struct Response;
}

namespace Server {

class StopSignal;

namespace HttpAnswers {

/// `status` with the body {"error":"<error>"}.
void Error(httplib::Response& response, int status, const std::string& error);
/// Delay waits (503 when the server stops meanwhile), Error answers 500. True when the fault has
/// answered and the handler must not; false lets it go on with its normal answer.
bool DelayOrError(const FaultSettings& fault, StopSignal& stop, httplib::Response& response);

}  // namespace HttpAnswers
}  // namespace Server
