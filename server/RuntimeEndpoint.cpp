#include "server/RuntimeEndpoint.h"

#include <httplib.h>

#include "server/ServerClock.h"
#include "server/StopSignal.h"

namespace Server {

RuntimeEndpoint::RuntimeEndpoint(const ServerClock& clock, StopSignal& stop) : _clock(clock), _stop(stop) {}

std::string RuntimeEndpoint::Body() const {
    return "{\"timestamp\":\"" + ServerClock::ToIso8601(_clock.Now()) + "\"}";
}

void RuntimeEndpoint::Register(httplib::Server& http) {
    http.Get("/runtime", [this](const httplib::Request&, httplib::Response& response) {
        auto fault = _fault.Get();
        if (fault.Mode == FaultMode::Delay && !_stop.WaitFor(fault.Delay)) {
            response.status = 503;
            return;
        }
        switch (fault.Mode) {
            case FaultMode::Error:
                response.status = 500;
                response.set_content(R"({"error":"internal server error"})", "application/json");
                return;
            case FaultMode::Garbage:
                response.set_content(GarbageBody, "application/json");
                return;
            default:
                // Read after the delay: a delayed answer carries the time it was sent.
                response.set_content(Body(), "application/json");
        }
    });
}

}  // namespace Server
