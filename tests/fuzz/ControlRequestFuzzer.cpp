// Any bytes a client may send: the console's reader of control requests either refuses them with
// a one-line reason or takes exactly one request, which is the one its own line asks for.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "app/ControlRequest.h"

namespace {

void Fail(const char* what, std::string_view message) {
    std::fprintf(stderr, "%s for the %zu bytes \"%.*s\"\n", what, message.size(),
                 static_cast<int>(message.size()), message.data());
    std::abort();
}

bool HasControlCharacter(std::string_view text) {
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view message(reinterpret_cast<const char*>(data), size);
    const std::variant<app::ControlRequest, std::string> read = app::ReadRequest(message);
    if (const auto* reason = std::get_if<std::string>(&read)) {
        if (reason->empty()) Fail("a refusal without a reason", message);
        if (app::ErrorAnswer(*reason).find('\n') != app::ErrorAnswer(*reason).size() - 1)
            Fail("an answer of more than one line", message);
        return 0;
    }
    const app::ControlRequest& request = std::get<app::ControlRequest>(read);
    if (message.size() > app::kLongestRequest) Fail("a request longer than allowed", message);
    if (HasControlCharacter(request.Text)) Fail("a text with a control character", message);
    const bool page = request.What == app::ControlRequest::Command::Page;
    if (page == request.Text.empty()) Fail("a text where none belongs", message);
    // The request's own line is the message, but for a missing newline.
    const std::string line = app::RequestLine(request);
    if (line != message && line != std::string(message) + "\n")
        Fail("a request whose line differs from its message", message);
    return 0;
}
