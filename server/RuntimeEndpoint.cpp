/*
 * Answers the server-time route: each request reads the fault setting, lets it delay or refuse the
 * answer, and otherwise sends the clock's time as JSON.
 */
#include "server/RuntimeEndpoint.h"

#include <httplib.h>

#include "server/HttpAnswers.h"
#include "server/ServerClock.h"

namespace Server {

RuntimeEndpoint::RuntimeEndpoint(const ServerClock& clock, StopSignal& stop) : _clock(clock), _stop(stop) {}

std::string RuntimeEndpoint::Body() const {
    return "{\"timestamp\":\"" + ServerClock::ToIso8601(_clock.Now()) + "\"}";
}

void RuntimeEndpoint::Register(httplib::Server& http) {
    // The handler keeps `this`, so the endpoint must live as long as the server can call the
    // route.
    http.Get("/runtime", [this](const httplib::Request&, httplib::Response& response) {
        auto fault = _fault.Get();
        if (HttpAnswers::DelayOrError(fault, _stop, response)) return;
        // Read after the delay: a delayed answer carries the time it was sent.
        response.set_content(fault.Mode == FaultMode::Garbage ? std::string(GarbageBody) : Body(), "application/json");
    });
}

}  // namespace Server
