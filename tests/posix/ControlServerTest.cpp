// The control socket as a client meets it: one answer line per request, whatever other clients
// do meanwhile, and a socket that only its user can reach.
#include "platform/posix/ControlServer.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace ui {
namespace {

// Small, so that a test can easily send more than a request may hold.
constexpr std::size_t kLongest = 64;

class Client {
public:
    // The connection waits in the listener's queue until the server takes it, so a test can
    // connect and send before the server runs, all in one thread. The address starts zeroed and
    // the copy leaves its last byte alone, so the path stays terminated. A failed connect is only
    // remembered, for the test to ask about.
    explicit Client(const std::string& path) : fd_(socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~Client() { close(fd_); }
    bool Connected() const { return connected_; }
    void Send(std::string_view bytes) {
        // With MSG_NOSIGNAL a connection closed by the server fails this check; otherwise SIGPIPE
        // would end the whole test program.
        ASSERT_EQ(send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(bytes.size()));
    }
    // Closes the sending half only: the server sees the end of the input, and the answer can still
    // come back.
    void StopSending() { shutdown(fd_, SHUT_WR); }
    // What has arrived, without waiting; "(open)" while the connection is open and nothing came.
    std::string Received() {
        std::string all;
        char bytes[256];
        for (;;) {
            // A negative result means that nothing more is there now, or an error; zero means that
            // the server has closed. So an empty string stands for a connection closed without an
            // answer, unlike "(open)".
            const ssize_t got = recv(fd_, bytes, sizeof bytes, MSG_DONTWAIT);
            if (got < 0) return all.empty() ? "(open)" : all;
            if (got == 0) return all;
            all.append(bytes, static_cast<std::size_t>(got));
        }
    }

private:
    int fd_;
    bool connected_ = false;
};

class ControlServerTest : public ::testing::Test {
protected:
    ControlServerTest() {
        // Listen refuses a folder that other users can enter, so it is narrowed before any test
        // listens.
        std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
    }
    std::unique_ptr<ControlServer> Listen(bool replace = false) {
        Loaded<std::unique_ptr<ControlServer>> server =
            ControlServer::Listen(folder.Path(), path, kLongest, replace);
        EXPECT_TRUE(server) << server.Error;
        return server ? std::move(*server.Value) : nullptr;
    }
    // Takes what has arrived and answers each whole request with what it was.
    std::vector<std::string> Serve(ControlServer& server) {
        // Stays empty when Receive has nothing new to tell, as Answer is not called then. The size
        // in the answer counts the newline: "status\n" is answered with "got 7".
        std::vector<std::string> requests;
        if (server.Receive())
            server.Answer([&](std::string_view request) {
                requests.emplace_back(request);
                return "got " + std::to_string(request.size()) + "\n";
            });
        return requests;
    }

    test_support::TempFolder folder;
    std::string path = (folder.Path() / "control.sock").string();
};

TEST_F(ControlServerTest, AStalledClientHoldsUpNoOther) {
    std::unique_ptr<ControlServer> server = Listen();
    Client stalled(path), quick(path);
    // No newline yet, so the server has to keep these three bytes and join them to the rest sent
    // below.
    stalled.Send("pag");
    quick.Send("status\n");
    EXPECT_EQ(Serve(*server), std::vector<std::string>{"status\n"});
    EXPECT_EQ(quick.Received(), "got 7\n") << "answered, and the connection closed";
    EXPECT_EQ(stalled.Received(), "(open)");
    stalled.Send("e Power Grid\nmore");
    EXPECT_EQ(Serve(*server), std::vector<std::string>{"page Power Grid\n"})
        << "the request ends at its newline";
    EXPECT_EQ(stalled.Received(), "got 16\n");
}

TEST_F(ControlServerTest, ARequestEndsWhereTheClientStopsOrWhereItIsTooLong) {
    std::unique_ptr<ControlServer> server = Listen();
    Client ending(path), endless(path);
    ending.Send("status");
    ending.StopSending();
    // 192 bytes without a newline: the request is cut at 64 + 1 = 65 bytes, and the client need
    // not stop sending for that.
    endless.Send(std::string(kLongest * 3, 'x'));
    const std::vector<std::string> requests = Serve(*server);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0], "status");
    EXPECT_EQ(requests[1], std::string(kLongest + 1, 'x'))
        << "one byte more than the longest tells the reader that it is too long";
    EXPECT_FALSE(server->Receive()) << "nothing waits any more";
}

// The loop hears of a request once, and answers it when it gets to it.
TEST_F(ControlServerTest, ARequestIsToldOfOnce) {
    std::unique_ptr<ControlServer> server = Listen();
    Client client(path);
    client.Send("status\n");
    EXPECT_TRUE(server->Receive());
    // The request still waits, but it is not new. Serve therefore skips Answer and returns
    // nothing, and only the direct call to Answer below delivers it.
    EXPECT_FALSE(server->Receive());
    EXPECT_EQ(Serve(*server).size(), 0u);
    server->Answer([](std::string_view request) { return std::string(request); });
    EXPECT_EQ(client.Received(), "status\n");
}

TEST_F(ControlServerTest, TheFirstClientGoesWhenTooManyWait) {
    std::unique_ptr<ControlServer> server = Listen();
    std::vector<std::unique_ptr<Client>> clients;
    // The bound is inclusive, so one client more than the limit connects. Receive runs after each
    // connection, so the server takes them in order and the last one pushes out the first.
    for (std::size_t n = 0; n <= ControlServer::kMostClients; ++n) {
        clients.push_back(std::make_unique<Client>(path));
        server->Receive();
    }
    EXPECT_EQ(clients.front()->Received(), "") << "closed";
    EXPECT_EQ(clients[1]->Received(), "(open)");
    std::vector<int> fds;
    server->AddFds(fds);
    EXPECT_EQ(fds.size(), ControlServer::kMostClients + 1) << "the listener and each client";
}

TEST_F(ControlServerTest, OnlyTheUserCanReachTheSocket) {
    {
        std::unique_ptr<ControlServer> server = Listen();
        struct stat info {};
        ASSERT_EQ(stat(path.c_str(), &info), 0);
        EXPECT_TRUE(S_ISSOCK(info.st_mode));
        EXPECT_EQ(info.st_mode & 0777, 0600u);
    }
    EXPECT_FALSE(std::filesystem::exists(path)) << "removed when the console ends";

    // The right to pass through the folder, without reading or writing it, is already enough for
    // Listen to refuse.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
    const Loaded<std::unique_ptr<ControlServer>> open =
        ControlServer::Listen(folder.Path(), path, kLongest, false);
    ASSERT_FALSE(open);
    EXPECT_EQ(open.Error, folder.Path().string() + " is open to other users");
}

// A console that crashed leaves its socket file; only one that knows no other console listens
// there (it holds the lock) takes its place, and nothing but a socket is ever removed.
TEST_F(ControlServerTest, ALeftSocketIsReplacedOnlyWhenAsked) {
    std::unique_ptr<ControlServer> first = Listen();
    const Loaded<std::unique_ptr<ControlServer>> beside =
        ControlServer::Listen(folder.Path(), path, kLongest, false);
    ASSERT_FALSE(beside);
    EXPECT_EQ(beside.Error, path + ": Address already in use");
    // As after a crash: the file stays while nothing listens.
    std::filesystem::rename(path, path + ".kept");
    first.reset();
    std::filesystem::rename(path + ".kept", path);
    std::unique_ptr<ControlServer> second = Listen(true);
    Client client(path);
    ASSERT_TRUE(client.Connected());
    EXPECT_EQ(Serve(*second).size(), 0u);

    // The socket has to be gone first, so that the stream below creates an ordinary file under the
    // same path. Even with replace set, Listen must then fail and leave that file in place.
    second.reset();
    std::ofstream(path) << "a file of the user's";
    const Loaded<std::unique_ptr<ControlServer>> overFile =
        ControlServer::Listen(folder.Path(), path, kLongest, true);
    ASSERT_FALSE(overFile);
    EXPECT_EQ(overFile.Error, path + " is there and is no socket");
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
}

}  // namespace
}  // namespace ui
