#pragma once
// What the local server's tests share: a bare socket to the server, a device's sign-in, and a
// server on a data folder of its own with a player signed in.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "server/LocalServer.h"
#include "support/TemporaryFolder.h"

namespace ServerTests {

/// A TCP socket connected to the server on 127.0.0.1, whose reads and writes give up at the
/// hang guard; -1 when it cannot connect. The caller closes it.
int ConnectLoopback(int port);
/// The server key as the client library presents it (HTTP Basic, the key as user name).
std::string KeyAuth(const std::string& key);
/// A new account's session token, signed in by `device`; empty when refused.
std::string SignInDevice(int port, const std::string& key, const std::string& device);

/// A server started on `folder`'s data folder with the server key `key`, and the session token of
/// a player signed in by `device`.
class SignedInServerTest : public ::testing::Test {
protected:
    SignedInServerTest(const std::string& folder, const std::string& key, const std::string& device);

    TestSupport::TemporaryFolder _folder;
    std::unique_ptr<Server::LocalServer> _server;
    std::string _token;
};

}  // namespace ServerTests
