// The loop's services as the event loop meets them: what arrives before or during a wait is taken
// after it, although each service only looks where the wait found something to read.
#include "platform/posix/LoopServices.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "tests/support/TempFolder.h"

namespace ui {
namespace {

constexpr Duration kLongWait{5000};  // never waited out: what arrived ends the wait at once

class LoopServicesTest : public ::testing::Test {
protected:
    LoopServicesTest() {
        std::filesystem::permissions(runtime.Path(), std::filesystem::perms::owner_all);
        setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
        const Loaded<bool> serving = services.ServeRequests("control.sock", 64, false);
        EXPECT_TRUE(serving) << serving.Error;
    }
    ~LoopServicesTest() override {
        if (client >= 0) close(client);
    }

    // Connects to the control socket and sends a whole request.
    void SendRequest() {
        client = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = (runtime.Path() / "control.sock").string();
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        ASSERT_EQ(connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(send(client, "status\n", 7, MSG_NOSIGNAL), 7);
    }

    // What the loop takes after a wait: the signals' event first, then a request.
    std::string TakenAfterWait(Duration timeout = kLongWait) {
        services.Wait({}, timeout);
        if (std::optional<Event::Type> asked = services.TakeAsked())
            return *asked == Event::Type::CloseRequest ? "close" : "reload";
        return services.RequestArrived() ? "request" : "nothing";
    }

    test_support::TempFolder runtime;
    LoopServices services;
    int client = -1;
};

struct Arrival {
    const char* Name;
    std::function<void()> Happen;
    const char* Taken;
};

TEST_F(LoopServicesTest, WhatArrivesIsTakenAfterTheNextWait) {
    const Arrival arrivals[] = {
        {"SIGTERM", [] { std::raise(SIGTERM); }, "close"},
        {"SIGHUP", [] { std::raise(SIGHUP); }, "reload"},
        {"a request", [this] { SendRequest(); }, "request"},
    };
    for (const Arrival& arrival : arrivals) {
        // An idle wait first, which finds nothing to read: the services look nowhere after it.
        services.Wait({}, Duration::zero());
        EXPECT_EQ(services.TakeAsked(), std::nullopt) << arrival.Name;
        EXPECT_FALSE(services.RequestArrived()) << arrival.Name;
        arrival.Happen();
        EXPECT_EQ(TakenAfterWait(), arrival.Taken) << arrival.Name;
        services.AnswerRequests([](std::string_view) { return "ok\n"; });
        EXPECT_EQ(TakenAfterWait(Duration::zero()), "nothing") << arrival.Name << " is taken once";
    }
}

TEST_F(LoopServicesTest, TheWaitTellsWhichOfTheCallersDescriptorsCanBeRead) {
    int full[2], empty[2];
    ASSERT_EQ(pipe(full), 0);
    ASSERT_EQ(pipe(empty), 0);
    ASSERT_EQ(write(full[1], "x", 1), 1);
    EXPECT_EQ(services.Wait({empty[0], -1, full[0]}, kLongWait),
              (std::vector<bool>{false, false, true}));
    for (int fd : {full[0], full[1], empty[0], empty[1]}) close(fd);
}

}  // namespace
}  // namespace ui
