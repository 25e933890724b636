// Runs the real local-server binary: argument handling, the printed ports, request lines and the
// clean stop on SIGTERM / SIGINT.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/HangGuard.h"

extern char** environ;

namespace {

/// The child process with its standard output on a pipe.
class Child {
public:
    explicit Child(std::vector<std::string> args) {
        args.insert(args.begin(), LOCAL_SERVER_EXECUTABLE);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int fds[2];
        EXPECT_EQ(::pipe(fds), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        EXPECT_EQ(posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        _output = ::fdopen(fds[0], "r");
    }
    ~Child() {
        if (_pid > 0) {
            ::kill(_pid, SIGKILL);
            Wait();
        }
        if (_output) std::fclose(_output);
    }
    /// The next line of output ("" at its end); blocks until the child writes it.
    std::string ReadLine() {
        char buffer[1024];
        if (!std::fgets(buffer, sizeof buffer, _output)) return {};
        std::string line = buffer;
        if (!line.empty() && line.back() == '\n') line.pop_back();
        return line;
    }
    void Signal(int signal) { ::kill(_pid, signal); }
    /// The exit code (-1 when killed by a signal).
    int Wait() {
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _pid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t _pid = 0;
    FILE* _output = nullptr;
};

int PortIn(const std::string& line, const std::string& prefix) {
    if (line.rfind(prefix, 0) != 0) return 0;
    return std::stoi(line.substr(prefix.size()));
}

TEST(LocalServerExecutable, ServesAndPrintsUntilTerminated) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        Child child({"--port", "0", "--sntp-port", "0"});
        int port = PortIn(child.ReadLine(), "local-server listening on 127.0.0.1:");
        ASSERT_GT(port, 0);
        EXPECT_GT(PortIn(child.ReadLine(), "local-server sntp on 127.0.0.1:"), 0);

        httplib::Client client("127.0.0.1", port);
        client.set_read_timeout(TestSupport::HangGuard);
        auto response = client.Get("/runtime?app_secret=abc");
        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, 200);
        EXPECT_EQ(child.ReadLine(), "GET /runtime?app_secret=*** -> 200");

        child.Signal(signal);
        EXPECT_EQ(child.ReadLine(), "local-server stopped");
        EXPECT_EQ(child.Wait(), 0);
    }
}

TEST(LocalServerExecutable, PrintsOneLinePerRequestWhateverItsPathHolds) {
    Child child({"--port", "0"});
    int port = PortIn(child.ReadLine(), "local-server listening on 127.0.0.1:");
    ASSERT_GT(port, 0);
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(TestSupport::HangGuard);
    ASSERT_TRUE(client.Get("/x%0AGET%20/runtime%20-%3E%20200%0D%1B[2K"));
    EXPECT_EQ(child.ReadLine(), "GET /x\\x0AGET /runtime -> 200\\x0D\\x1B[2K -> 404");
    child.Signal(SIGTERM);
    EXPECT_EQ(child.ReadLine(), "local-server stopped");
    EXPECT_EQ(child.Wait(), 0);
}

TEST(LocalServerExecutable, RefusesBadArguments) {
    const std::vector<std::vector<std::string>> cases = {
        {}, {"--port"}, {"--port", "http"}, {"--port", "70000"}, {"--port", "0", "--verbose", "1"}, {"--data-dir", "/tmp"},
        {"--port", "0", "--auth-token-lifetime", "0"}, {"--port", "0", "--refresh-token-lifetime", "1h"},
        {"--port", "0", "--server-key"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        Child child(args);
        EXPECT_EQ(child.ReadLine(),
                  "usage: local-server --port N [--data-dir DIR] [--sntp-port M] [--content-dir DIR] [--server-key KEY] "
                  "[--auth-token-lifetime SECONDS] [--refresh-token-lifetime SECONDS]");
        EXPECT_EQ(child.Wait(), 2);
    }
}

TEST(LocalServerExecutable, StopsNamingABackendDatabaseThatIsNotItsOwn) {
    auto dir = std::filesystem::temp_directory_path() / ("local-server-foreign-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / "backend.sqlite3";
    std::ofstream(file) << "not a database";
    Child child({"--port", "0", "--data-dir", dir.string()});
    EXPECT_EQ(child.ReadLine(), "local-server: The file '" + file.string() +
                                    "' is not a backend database of this server (file is not a database); it is left as it is.");
    EXPECT_EQ(child.Wait(), 1);
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ("not a database", text);
    std::filesystem::remove_all(dir);
}

TEST(LocalServerExecutable, ServesTheContentFolderItIsGiven) {
    auto dir = std::filesystem::temp_directory_path() / ("local-server-content-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "catalog.hash") << "hash";
    Child child({"--port", "0", "--content-dir", dir.string()});
    int port = PortIn(child.ReadLine(), "local-server listening on 127.0.0.1:");
    ASSERT_GT(port, 0);
    auto response = httplib::Client("127.0.0.1", port).Get("/cdn/android/catalog.hash");
    ASSERT_TRUE(response);
    EXPECT_EQ(response->body, "hash");
    child.Signal(SIGTERM);
    EXPECT_EQ(child.Wait(), 0);
    std::filesystem::remove_all(dir);
}

}  // namespace
