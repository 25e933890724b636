#pragma once
// GET "/runtime": the publisher's server time, {"timestamp":"2026-01-01T00:00:00.000Z"}, from the
// server's clock. Its fault modes: Delay answers after the delay, Error answers 500, Garbage
// answers 200 with a body that is not JSON.
#include "server/FaultMode.h"

namespace httplib {
class Server;
}

namespace Server {

class ServerClock;
class StopSignal;

class RuntimeEndpoint {
public:
    RuntimeEndpoint(const ServerClock& clock, StopSignal& stop);

    void Register(httplib::Server& http);
    void SetFault(FaultSettings settings) { _fault.Set(settings); }
    FaultSettings Fault() const { return _fault.Get(); }

    /// The body of a normal answer at the clock's current time.
    std::string Body() const;
    /// The body of the Garbage mode.
    static constexpr const char* GarbageBody = "{\"timestamp\": \"2026-0";

private:
    const ServerClock& _clock;
    StopSignal& _stop;
    FaultSwitch _fault;
};

}  // namespace Server
