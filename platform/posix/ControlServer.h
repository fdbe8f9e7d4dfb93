#pragma once
// The console's control socket: a Unix socket where programs of the same user ask a running
// console to show something else. Nothing here waits: the event loop waits on the descriptors
// beside the display's and the signals', and takes what has arrived; a client that sends half a
// request and stalls only keeps its own connection open. One request per connection: the bytes
// up to the first newline, or all that came before the client stopped sending; one answer line,
// then the connection is closed.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Loaded.h"

namespace ui {

class ControlServer {
public:
    // Clients served at once; when another one comes, the one that came first is let go.
    static constexpr std::size_t kMostClients = 16;

    // Listens at `path`, a socket that only this user can open, in `folder`: it must be a folder
    // of this user's that nobody else may enter, as XDG_RUNTIME_DIR is. A socket file already at
    // `path` is replaced when `replace` (the caller knows that no console listens there), else
    // the path must be free. A request longer than `longestRequest` bytes is handed on as it is,
    // for the reader to refuse, once that many and one more have arrived.
    static Loaded<std::unique_ptr<ControlServer>> Listen(const std::string& folder,
                                                         const std::string& path,
                                                         std::size_t longestRequest, bool replace);
    ~ControlServer();
    ControlServer(const ControlServer&) = delete;
    ControlServer& operator=(const ControlServer&) = delete;

    // The descriptors to wait on for more: the listening socket's and those of clients whose
    // request has not yet arrived whole.
    void AddFds(std::vector<int>& fds) const;
    // Takes the connections and bytes that have arrived, without waiting; whether a request has
    // arrived whole since, to wait for its answer.
    bool Receive();
    // Answers each request that has arrived whole with `answer` of its bytes, and closes its
    // connection.
    void Answer(const std::function<std::string(std::string_view request)>& answer);

private:
    struct Client {
        int Fd;
        std::string Received;
        bool Whole = false;
    };
    ControlServer(int fd, std::string path, std::size_t longestRequest)
        : fd_(fd), path_(std::move(path)), longestRequest_(longestRequest) {}
    void Accept();
    // Reads what `client` has sent; false when the connection is to be let go.
    bool ReadFrom(Client& client);
    void Drop(std::size_t index);

    int fd_;
    std::string path_;
    std::size_t longestRequest_;
    std::vector<Client> clients_;  // in the order they came
};

}  // namespace ui
