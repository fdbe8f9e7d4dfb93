/*
 * Reads a request line into a command and its text, writes such a line from a command, and forms
 * the answer lines. Reader and writer share one table of names, so a change there reaches both.
 * The reader tests length, control characters, name and text in that order, and the first test
 * that fails gives the reason.
 */
#include "app/ControlRequest.h"

#include <algorithm>
#include <array>
#include <utility>

namespace app {
namespace {

using Command = ControlRequest::Command;

struct CommandName {
    Command What;
    std::string_view Name;
    bool TakesText;
};

// Needs a row for each Command, since NameOf uses the row it finds without testing for the end.
constexpr std::array kCommands{
    CommandName{Command::Page, "page", true},        CommandName{Command::Frame, "frame", false},
    CommandName{Command::Picture, "picture", false}, CommandName{Command::Reload, "reload", false},
    CommandName{Command::Status, "status", false},
};

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

// An answer is one line: whatever a reason quotes, a line break in it would start another.
std::string OneLine(std::string_view text) {
    std::string line(text);
    std::replace_if(
        line.begin(), line.end(), [](unsigned char c) { return IsControl(c); }, ' ');
    return line;
}

const CommandName& NameOf(Command what) {
    return *std::ranges::find(kCommands, what, &CommandName::What);
}

}  // namespace

std::variant<ControlRequest, std::string> ReadRequest(std::string_view message) {
    if (message.size() > kLongestRequest)
        return "the request is longer than " + std::to_string(kLongestRequest) + " bytes";
    // Only one newline is removed: the '\r' of a line ending in "\r\n" stays and is refused below
    // as a control character.
    if (message.ends_with('\n')) message.remove_suffix(1);
    if (std::ranges::any_of(message, [](unsigned char c) { return IsControl(c); }))
        return std::string("the request holds a control character");
    const std::size_t blank = message.find(' ');
    // Without a blank, `blank` is npos and substr takes the whole message as the name.
    const std::string_view name = message.substr(0, blank);
    const auto known = std::ranges::find(kCommands, name, &CommandName::Name);
    if (known == kCommands.end())
        return name.empty() ? std::string("the request names no command")
                            : "unknown command '" + std::string(name) + "'";
    const bool hasText = blank != std::string_view::npos;
    // "page " has its blank at 4 and a size of 5, so a blank with nothing after it counts as no
    // text.
    if (known->TakesText && (!hasText || blank + 1 == message.size()))
        return "command '" + std::string(name) + "' needs a text";
    if (!known->TakesText && hasText) return "command '" + std::string(name) + "' takes no text";
    ControlRequest request{.What = known->What};
    if (hasText) request.Text = message.substr(blank + 1);
    return request;
}

std::string RequestLine(const ControlRequest& request) {
    std::string line(NameOf(request.What).Name);
    if (NameOf(request.What).TakesText) line += " " + request.Text;
    return line + "\n";
}

std::string OkAnswer(std::string_view payload) {
    return payload.empty() ? "ok\n" : "ok " + OneLine(payload) + "\n";
}

std::string ErrorAnswer(std::string_view reason) { return "error " + OneLine(reason) + "\n"; }

std::string FailedAnswer(std::string_view reason) { return "failed " + OneLine(reason) + "\n"; }

}  // namespace app
