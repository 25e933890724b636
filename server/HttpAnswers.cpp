/*
 * Builds the endpoints' shared error bodies and plays out the Delay and Error faults for them.
 */
#include "server/HttpAnswers.h"

#include <httplib.h>

#include "server/StopSignal.h"

namespace Server::HttpAnswers {

void Error(httplib::Response& response, int status, const std::string& error) {
    // The text is not JSON-escaped, so callers must pass it without quotes or backslashes.
    response.status = status;
    response.set_content("{\"error\":\"" + error + "\"}", "application/json");
}

bool DelayOrError(const FaultSettings& fault, StopSignal& stop, httplib::Response& response) {
    if (fault.Mode == FaultMode::Delay && !stop.WaitFor(fault.Delay)) {
        response.status = 503;
        return true;
    }
    if (fault.Mode == FaultMode::Error) {
        Error(response, 500, "internal server error");
        return true;
    }
    // None and Garbage, and a Delay waited out in full, leave the answer to the handler.
    return false;
}

}  // namespace Server::HttpAnswers
