#pragma once
// What a program may ask of a running console over its control socket, and how it is written:
// one line of text per request, the command's name and, for a page, a blank and the entry's text;
// one line per answer. The console and opconsole-ctl read and write requests here alone, so that
// a request the command sends is one that the console takes.
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace app {

// A request is at most this long, its newline included; a longer one is refused, not cut.
constexpr std::size_t kLongestRequest = 4096;

struct ControlRequest {
    enum class Command {
        Page,     // choose the menu entry that reads Text, as a click on it does
        Frame,    // as a click on the picture
        Picture,  // back to the picture alone
        Reload,   // show anew what is shown, from the files (as SIGHUP)
        Status,   // answer what is shown, as one line of JSON
    };
    Command What = Command::Status;
    std::string Text;  // the entry's text, for Page only

    bool operator==(const ControlRequest&) const = default;
};

// The request in `message`: the bytes a client sent up to and including its first newline, or
// all it sent before it stopped sending, when that came first. Anything else than a known command
// in its one form is refused with the reason, in one line: control characters (the text is the
// menu entry's, which has none), a text where none is taken or none where one is needed, a
// message longer than kLongestRequest.
std::variant<ControlRequest, std::string> ReadRequest(std::string_view message);

// The message that asks for `request`, its newline included.
std::string RequestLine(const ControlRequest& request);

// The answers, each one line with its newline: "ok", "ok " and what was asked for; "error " and
// why the request was refused (nothing was done); "failed " and why what was asked for could not
// be done.
std::string OkAnswer(std::string_view payload = {});
std::string ErrorAnswer(std::string_view reason);
std::string FailedAnswer(std::string_view reason);

}  // namespace app
