// The requests that a console takes over its control socket: each command in its one form, and
// every other message refused with a reason, so that nothing is done on a guess.
#include "app/ControlRequest.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace app {
namespace {

using Command = ControlRequest::Command;

// Gives the reason for a refusal, or "taken" when the message was read as a request. A message
// accepted by mistake then shows as a plain text mismatch instead of an exception from std::get.
std::string Refusal(std::string_view message) {
    const auto read = ReadRequest(message);
    return std::holds_alternative<std::string>(read) ? std::get<std::string>(read) : "taken";
}

TEST(ControlRequest, EachCommandIsReadWithOrWithoutItsNewline) {
    struct Case {
        std::string_view Message;
        ControlRequest Expected;
    };
    // One closing newline is dropped and the text begins after the first blank, so the second
    // blank in "page  two blanks " belongs to the text, as does the one at its end. The lone byte
    // e9 is not valid UTF-8, yet it comes through unchanged: the text is taken as bytes.
    const Case cases[] = {
        {"page Power Grid\n", {Command::Page, "Power Grid"}},
        {"page Power Grid", {Command::Page, "Power Grid"}},
        {"page  two blanks \n", {Command::Page, " two blanks "}},
        {"page Caf\xe9\n", {Command::Page, "Caf\xe9"}},
        {"frame\n", {Command::Frame, ""}},
        {"picture\n", {Command::Picture, ""}},
        {"reload", {Command::Reload, ""}},
        {"status\n", {Command::Status, ""}},
    };
    for (const Case& c : cases) {
        const auto read = ReadRequest(c.Message);
        // The streamed std::get runs only when the assertion fails, which is when the variant
        // holds the reason.
        ASSERT_TRUE(std::holds_alternative<ControlRequest>(read))
            << c.Message << ": " << std::get<std::string>(read);
        EXPECT_EQ(std::get<ControlRequest>(read), c.Expected) << c.Message;
    }
}

TEST(ControlRequest, EverythingElseIsRefusedWithItsReason) {
    struct Case {
        std::string_view Message;
        std::string_view Reason;
    };
    // The command ends at the first blank, so " frame" has an empty name and "frame " already
    // counts as having a text. Control characters are reported ahead of other mistakes: "status\r"
    // is not called an unknown command. Only one newline is dropped, so the second one in
    // "status\n\n" is a control character. The length 9 keeps the zero byte inside the view, which
    // would otherwise end there.
    const Case cases[] = {
        {"", "the request names no command"},
        {"\n", "the request names no command"},
        {" frame\n", "the request names no command"},
        {"Frame\n", "unknown command 'Frame'"},
        {"show page\n", "unknown command 'show'"},
        {"page\n", "command 'page' needs a text"},
        {"page \n", "command 'page' needs a text"},
        {"status now\n", "command 'status' takes no text"},
        {"frame \n", "command 'frame' takes no text"},
        {"page A\nB\n", "the request holds a control character"},
        {"status\r\n", "the request holds a control character"},
        {std::string_view("page A\0B\n", 9), "the request holds a control character"},
        {"page \x7f\n", "the request holds a control character"},
        {"status\n\n", "the request holds a control character"},
    };
    for (const Case& c : cases) EXPECT_EQ(Refusal(c.Message), c.Reason) << c.Message;
}

TEST(ControlRequest, ALongRequestIsRefusedNotCut) {
    // The 6 stands for the five bytes of "page " and the newline, so 4090 letters make exactly
    // 4096 bytes. The newline counts towards the limit.
    std::string longest = "page " + std::string(kLongestRequest - 6, 'x') + "\n";
    ASSERT_EQ(longest.size(), kLongestRequest);
    EXPECT_EQ(Refusal(longest), "taken");
    // One letter more makes 4097 bytes. The next message has no newline and is refused at 4101
    // bytes.
    EXPECT_EQ(Refusal("page " + std::string(kLongestRequest - 5, 'x') + "\n"),
              "the request is longer than 4096 bytes");
    EXPECT_EQ(Refusal("page " + std::string(kLongestRequest, 'x')),
              "the request is longer than 4096 bytes");
}

// RequestLine must write what ReadRequest reads, for commands with and without a text. A command
// without one must get no blank after its name, since "frame " is refused.
TEST(ControlRequest, ALineIsReadBackAsItsRequest) {
    for (const ControlRequest& request :
         {ControlRequest{Command::Page, "Power Grid"}, ControlRequest{Command::Frame, ""},
          ControlRequest{Command::Picture, ""}, ControlRequest{Command::Reload, ""},
          ControlRequest{Command::Status, ""}}) {
        const std::string line = RequestLine(request);
        EXPECT_TRUE(line.ends_with('\n'));
        EXPECT_EQ(std::get<ControlRequest>(ReadRequest(line)), request) << line;
    }
}

// Whatever a reason quotes, the answer stays one line.
TEST(ControlRequest, AnswersAreOneLineEach) {
    EXPECT_EQ(OkAnswer(), "ok\n");
    EXPECT_EQ(OkAnswer("{\"shown\":\"frame\"}"), "ok {\"shown\":\"frame\"}\n");
    // A line break inside a reason becomes a blank, and so does a carriage return, even at the
    // end: "memory\r" leaves a blank before the closing newline.
    EXPECT_EQ(ErrorAnswer("no menu entry reads 'A\nB'"), "error no menu entry reads 'A B'\n");
    EXPECT_EQ(FailedAnswer("out of memory\r"), "failed out of memory \n");
}

}  // namespace
}  // namespace app
