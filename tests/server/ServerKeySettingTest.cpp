// The server key the local server takes when its command line gives none: the game's own setting.
#include "server/ServerKeySetting.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/core/Application.h"
#include "support/TemporaryFolder.h"

namespace {

TEST(ServerKeySetting, TheEnvironmentWinsThenTheContentFileThenNoKey) {
    struct Case {
        const char* name;
        std::optional<std::string> file;  // none: no file
        const char* environment;          // null: unset
        std::string expected;
    };
    const Case cases[] = {
        {"the content's key", R"({"ServerKey": "from-content"})", nullptr, "from-content"},
        {"the environment over it", R"({"ServerKey": "from-content"})", "from-environment", "from-environment"},
        {"an empty variable is none", R"({"ServerKey": "from-content"})", "", "from-content"},
        {"no file", std::nullopt, nullptr, ""},
        {"a file that does not parse", "ServerKey=x", nullptr, ""},
        {"a key that is no text", R"({"ServerKey": 7})", nullptr, ""},
    };
    const std::string previous = Platform::Application::ContentPath();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::TemporaryFolder content("server-key-");
        if (c.file) {
            std::filesystem::create_directories(content.Path() / "backend");
            std::ofstream(content.Path() / Server::ServerKeySetting::ContentFile) << *c.file;
        }
        Platform::Application::SetContentPath(content.Path().string());
        if (c.environment)
            ::setenv(Server::ServerKeySetting::Variable, c.environment, 1);
        else
            ::unsetenv(Server::ServerKeySetting::Variable);
        EXPECT_EQ(c.expected, Server::ServerKeySetting::Default());
        ::unsetenv(Server::ServerKeySetting::Variable);
    }
    Platform::Application::SetContentPath(previous);
}

}  // namespace
