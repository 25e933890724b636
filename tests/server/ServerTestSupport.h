#pragma once
// What the local server's tests share: a bare socket to the server and a device's sign-in.
#include <string>

namespace ServerTests {

/// A TCP socket connected to the server on 127.0.0.1, whose reads and writes give up at the
/// hang guard; -1 when it cannot connect. The caller closes it.
int ConnectLoopback(int port);
/// The server key as the client library presents it (HTTP Basic, the key as user name).
std::string KeyAuth(const std::string& key);
/// A new account's session token, signed in by `device`; empty when refused.
std::string SignInDevice(int port, const std::string& key, const std::string& device);

}  // namespace ServerTests
