#pragma once
// A clock test against the local server's runtime endpoint, whose clock stands at ServerMs.
#include <chrono>

#include "ClockTestSupport.h"
#include "platform/data/DateTime.h"
#include "server/LocalServer.h"
#include "services/time/GalvoraDateTimeProvider.h"

namespace ClockTests {

class RuntimeServerTest : public ClockTest {
protected:
    void SetUp() override {
        ClockTest::SetUp();
        server.Start();
        server.Clock().Set(Server::ServerClock::TimePoint(ServerMs));
        Wendax::Timing::GalvoraDateTimeProvider::SetServerUrl(server.BaseUrl());
    }
    void TearDown() override {
        server.Stop();
        ClockTest::TearDown();
    }

    // 2030-06-01T12:00:00.250Z
    static constexpr std::chrono::milliseconds ServerMs{1'906'459'200'250};
    Server::LocalServer server;
};

}  // namespace ClockTests
