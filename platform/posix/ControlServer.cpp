#include "platform/posix/ControlServer.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace ui {
namespace {

std::string Why(const std::string& what) { return what + ": " + std::strerror(errno); }

// Only the user may reach the socket: the folder is theirs alone, whatever the socket's own
// permissions say.
std::string FolderProblem(const std::string& folder) {
    struct stat info {};
    if (lstat(folder.c_str(), &info) != 0) return Why(folder);
    if (!S_ISDIR(info.st_mode)) return folder + " is not a folder";
    if (info.st_uid != getuid()) return folder + " belongs to another user";
    if (info.st_mode & (S_IRWXG | S_IRWXO)) return folder + " is open to other users";
    return {};
}

// A socket file left at `path` by a console that has ended; nothing else is removed.
std::string RemoveOldSocket(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) return errno == ENOENT ? "" : Why(path);
    if (!S_ISSOCK(info.st_mode)) return path + " is there and is no socket";
    if (unlink(path.c_str()) != 0) return Why(path);
    return {};
}

bool PeerIsThisUser(int fd) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
           credentials.uid == getuid();
}

}  // namespace

Loaded<std::unique_ptr<ControlServer>> ControlServer::Listen(const std::string& folder,
                                                             const std::string& path,
                                                             std::size_t longestRequest,
                                                             bool replace) {
    if (std::string problem = FolderProblem(folder); !problem.empty()) return {.Error = problem};
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return {.Error = path + ": the path is too long"};
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    if (replace)
        if (std::string problem = RemoveOldSocket(path); !problem.empty())
            return {.Error = problem};
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return {.Error = Why("socket")};
    // Made without any permission for others from the start, so that no moment is open.
    const mode_t previous = umask(0177);
    const bool bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    umask(previous);
    if (!bound || listen(fd, SOMAXCONN) != 0) {
        std::string error = Why(path);
        close(fd);
        return {.Error = std::move(error)};
    }
    return {std::unique_ptr<ControlServer>(new ControlServer(fd, path, longestRequest))};
}

ControlServer::~ControlServer() {
    for (const Client& client : clients_) close(client.Fd);
    close(fd_);
    unlink(path_.c_str());
}

void ControlServer::AddFds(std::vector<int>& fds) const {
    fds.push_back(fd_);
    for (const Client& client : clients_)
        if (!client.Whole) fds.push_back(client.Fd);
}

void ControlServer::Accept() {
    for (;;) {
        const int fd = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) return;  // EAGAIN: no one else waits
        // The folder keeps others out already; a socket passed on to another user's process
        // would not.
        if (!PeerIsThisUser(fd)) {
            close(fd);
            continue;
        }
        if (clients_.size() == kMostClients) Drop(0);
        clients_.push_back({.Fd = fd, .Received = {}});
    }
}

bool ControlServer::ReadFrom(Client& client) {
    char bytes[1024];
    while (!client.Whole) {
        // One byte past the longest request is enough to tell that it is too long.
        const std::size_t room = longestRequest_ + 1 - client.Received.size();
        const ssize_t got = read(client.Fd, bytes, std::min(sizeof bytes, room));
        if (got < 0) return errno == EAGAIN || errno == EINTR;
        if (got == 0) {
            client.Whole = true;  // the client has stopped sending
            break;
        }
        const std::string_view part(bytes, static_cast<std::size_t>(got));
        if (const std::size_t end = part.find('\n'); end != std::string_view::npos) {
            client.Received.append(part.substr(0, end + 1));
            client.Whole = true;
        } else {
            client.Received.append(part);
            client.Whole = client.Received.size() > longestRequest_;
        }
    }
    return true;
}

void ControlServer::Drop(std::size_t index) {
    close(clients_[index].Fd);
    clients_.erase(clients_.begin() + static_cast<std::ptrdiff_t>(index));
}

bool ControlServer::Receive() {
    Accept();
    bool arrived = false;
    for (std::size_t index = 0; index < clients_.size();) {
        const bool wasWhole = clients_[index].Whole;
        if (!ReadFrom(clients_[index])) {
            Drop(index);
            continue;
        }
        arrived = arrived || (!wasWhole && clients_[index].Whole);
        ++index;
    }
    return arrived;
}

void ControlServer::Answer(const std::function<std::string(std::string_view request)>& answer) {
    // The iterator form: clang's ranges cannot take the subrange that the ranges form returns.
    const auto wholeBegin = std::stable_partition(
        clients_.begin(), clients_.end(), [](const Client& client) { return !client.Whole; });
    const std::vector<Client> whole(wholeBegin, clients_.end());
    clients_.erase(wholeBegin, clients_.end());
    for (const Client& client : whole) {
        const std::string line = answer(client.Received);
        // The answer is one short line into an empty socket buffer: it goes at once, or the
        // client has gone.
        [[maybe_unused]] const ssize_t sent =
            send(client.Fd, line.data(), line.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        close(client.Fd);
    }
}

}  // namespace ui
