// Runs one end-to-end test and ends every process it started, however the test ends: when the
// script exits or fails, when it is stopped by a signal, and when this process itself is killed,
// as ctest kills a test that passes its time limit. Usage: reaper COMMAND [ARG...]
//
// Two processes, because a killed process can clean nothing up. The first is the one ctest
// waits for; it only waits in turn for the second and passes on its exit code. The second is
// the keeper: a subreaper, so that whatever the test leaves behind when its parent ends (an X
// server of a compositor, a helper started in a subshell) becomes its child rather than init's,
// and told by the kernel when the first process dies. Once the test's command has ended, or
// the first process is gone, the keeper ends every process below it: SIGTERM first, so that an
// X server removes its lock and the script's own clean-up runs, SIGKILL for what is left.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// How long the processes get to end on SIGTERM before they are killed.
constexpr std::chrono::seconds kGrace{10};
constexpr std::chrono::milliseconds kPoll{50};

volatile sig_atomic_t stopRequested = 0;

void RequestStop(int) { stopRequested = 1; }

// The parent of every process there is, from /proc.
std::multimap<pid_t, pid_t> ChildrenByParent() {
    std::multimap<pid_t, pid_t> children;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;  // ended meanwhile
        // "pid (command) state ppid ...": the command may hold blanks and parentheses.
        std::istringstream rest(line.substr(line.rfind(')') + 1));
        char state;
        pid_t parent;
        if (rest >> state >> parent) children.emplace(parent, std::stoi(name));
    }
    return children;
}

std::vector<pid_t> Descendants(pid_t root) {
    const std::multimap<pid_t, pid_t> children = ChildrenByParent();
    std::vector<pid_t> found;
    std::vector<pid_t> pending{root};
    while (!pending.empty()) {
        const pid_t parent = pending.back();
        pending.pop_back();
        auto [first, last] = children.equal_range(parent);
        for (auto it = first; it != last; ++it) {
            found.push_back(it->second);
            pending.push_back(it->second);
        }
    }
    return found;
}

// Collects every ended child, and the status of `command` when it is among them.
void ReapEnded(pid_t command, int& commandStatus) {
    int status;
    for (pid_t ended; (ended = waitpid(-1, &status, WNOHANG)) > 0;)
        if (ended == command) commandStatus = status;
}

// Ends every process below this one: SIGTERM once to each, then, after the grace time, SIGKILL.
void EndDescendants(pid_t command, int& commandStatus) {
    const auto killAt = Clock::now() + kGrace;
    std::set<pid_t> told;
    for (std::vector<pid_t> left; !(left = Descendants(getpid())).empty();) {
        for (pid_t pid : left)
            if (Clock::now() >= killAt)
                kill(pid, SIGKILL);
            else if (told.insert(pid).second)
                kill(pid, SIGTERM);
        std::this_thread::sleep_for(kPoll);
        ReapEnded(command, commandStatus);
    }
}

// An exit code as a shell gives it: the command's own, or 128 and the signal that ended it.
int ExitCode(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return 1;
}

// The signals' handlers go with exec; a subreaper's role and the parent's death signal do not
// pass to a child at all.
[[noreturn]] void RunCommand(char** argv) {
    execvp(argv[0], argv);
    std::perror(argv[0]);
    _exit(127);
}

// The keeper: runs the command and, when it ends or the first process is gone, all below.
int Keep(char** argv, pid_t first) {
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    // Ctrl+C in the terminal reaches every process of the test, this one too.
    struct sigaction stop {};
    stop.sa_handler = RequestStop;  // no SA_RESTART: waitpid returns with EINTR
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &stop, nullptr);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != first) return 128 + SIGTERM;  // the first process ended before it could tell

    const pid_t command = fork();
    if (command == 0) RunCommand(argv);
    int commandStatus = (128 + SIGTERM) << 8;
    while (!stopRequested) {
        int status;
        const pid_t ended = waitpid(-1, &status, 0);
        if (ended == command) {
            commandStatus = status;
            break;
        }
        if (ended < 0 && errno == ECHILD) break;
    }
    EndDescendants(command, commandStatus);
    return ExitCode(commandStatus);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: reaper COMMAND [ARG...]\n");
        return 2;
    }
    const pid_t first = getpid();
    const pid_t keeper = fork();
    if (keeper < 0) {
        std::perror("fork");
        return 1;
    }
    if (keeper == 0) _exit(Keep(argv + 1, first));
    // A signal to this process reaches the keeper too: the kernel tells it when this one ends.
    int status;
    while (waitpid(keeper, &status, 0) < 0 && errno == EINTR) {
    }
    return ExitCode(status);
}
