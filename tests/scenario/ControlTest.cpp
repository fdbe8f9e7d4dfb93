// Requests over the control socket, as opconsole-ctl sends them: each shows what the user's own
// clicks show, a refused one leaves the screen as it was, and the status tells what is shown.
#include "app/ConsoleControl.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <stdexcept>
#include <string>

#include "tests/scenario/Steps.h"

namespace scenario {
namespace {

using namespace screens;

// Bitmaps of different bounds count as different in every pixel of a, so that no pixel is read
// outside the smaller one.
int DifferingPixels(const ui::Bitmap& a, const ui::Bitmap& b) {
    if (a.Bounds() != b.Bounds()) return a.Width() * a.Height();
    int differing = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) differing += a.At(x, y) != b.At(x, y);
    return differing;
}

// As much time as `clicks` clicks take, so that the clock agrees with a console clicked by hand.
void PassTimeOfClicks(Console& console, int clicks) {
    console.Advance(clicks * (ui::HeadlessPlatform::kDoubleClickTime + ui::Duration(1)));
}

class Control : public ::testing::Test {
protected:
    Control() {
        folder.Write("default.ini",
                     "[FormTop]\nPanel4=Start\n"
                     "[FormLeft]\nPanel1=Navigation\nPanel2=Power Grid\nPanel3=Caf\xe9\n");
        folder.Write("PowerGrid.ini", "[1]\nPanel1=MAIN POWER\nPanel6=ARRAY A\n");
    }
    // PageConfig is a global that outlives each test's console, so it is released here, before the
    // folder member is destroyed.
    ~Control() override { PageConfig.reset(); }

    // The callback for reload only counts its calls, which lets a test check that the request
    // reached it.
    std::string Ask(Console& console, std::string_view request) {
        return app::AnswerRequest(console.Application(), request, [&] { ++reloads; });
    }
    std::string Status(Console& console) { return Ask(console, "status\n"); }

    ConfigFolder folder;
    int reloads = 0;
};

TEST_F(Control, APageLooksAsAfterClicksOnThePictureAndItsEntry) {
    Console asked;
    PassTimeOfClicks(asked, 2);
    EXPECT_EQ(Ask(asked, "page Power Grid\n"), "ok\n");
    // The frame is copied and the menu checked before the second console is set up, because both
    // consoles are reached through the same global forms.
    const ui::Bitmap askedFrame = asked.Frame();
    ExpectMenuState(FormLeft->Panel2, "PowerGrid", PagePath(folder, "PowerGrid.ini"));

    Console clicked;
    ClickBackground(clicked);
    ClickOn(clicked, *FormLeft->Panel2);
    EXPECT_EQ(DifferingPixels(askedFrame, clicked.Frame()), 0);
}

TEST_F(Control, FrameAndPictureGoThereFromAnyView) {
    Console console;
    const ui::Bitmap picture = console.Frame();
    EXPECT_EQ(Ask(console, "frame\n"), "ok\n");
    EXPECT_TRUE(FormLeft->Visible());
    EXPECT_EQ(Ask(console, "page Power Grid\n"), "ok\n");
    // One request leads from the page straight to the picture, where the back control needs two
    // clicks.
    EXPECT_EQ(Ask(console, "picture\n"), "ok\n");
    EXPECT_FALSE(FormLeft->Visible());
    EXPECT_FALSE(FormSystem->Visible());
    EXPECT_EQ(DifferingPixels(console.Frame(), picture), 0);
    EXPECT_EQ(Ask(console, "picture\n"), "ok\n") << "already there";
    EXPECT_EQ(Ask(console, "reload\n"), "ok\n");
    EXPECT_EQ(reloads, 1);
}

// From the picture, the frame and a page alike: nothing on the screen changes.
TEST_F(Control, ARefusedRequestChangesNothing) {
    for (const char* start : {"picture\n", "frame\n", "page Power Grid\n"}) {
        Console console;
        ASSERT_EQ(Ask(console, start), "ok\n");
        const ui::Bitmap before = console.Frame();
        const std::string statusBefore = Status(console);
        // A name must match as a whole, so Power does not find Power Grid. An unknown command, a
        // missing name, a word too many and a name with a carriage return inside are refused too.
        for (const char* request : {"page Nowhere\n", "page Power\n", "bogus\n", "page\n",
                                    "frame now\n", "page A\rB\n"}) {
            SCOPED_TRACE(std::string(start) + " then " + request);
            EXPECT_TRUE(Ask(console, request).starts_with("error "));
            EXPECT_EQ(DifferingPixels(console.Frame(), before), 0);
            EXPECT_EQ(Status(console), statusBefore);
        }
    }
}

TEST_F(Control, TheStatusTellsWhatIsShown) {
    // The returned string may be overwritten by the next setlocale call, so its text is copied
    // before the locale is changed.
    const char* previous = std::setlocale(LC_CTYPE, nullptr);
    const std::string kept = previous ? previous : "C";
    if (!std::setlocale(LC_CTYPE, "C.UTF-8"))
        GTEST_SKIP() << "no UTF-8 locale here (Windows' C library has none, and Windows offers no "
                        "control socket)";
    Console console;
    // The tail that the answers below have in common; only shown and entry differ between them.
    const std::string rest = ",\"folder\":\"" + folder.IniFolder().string() +
                             "/\",\"pid\":" + std::to_string(getpid()) + ",\"error\":null}\n";
    EXPECT_EQ(Status(console), "ok {\"shown\":\"picture\",\"entry\":null" + rest);
    Ask(console, "frame\n");
    EXPECT_EQ(Status(console), "ok {\"shown\":\"frame\",\"entry\":null" + rest);
    Ask(console, "page Power Grid\n");
    EXPECT_EQ(Status(console), "ok {\"shown\":\"page\",\"entry\":\"Power Grid\"" + rest);
    // A Windows-1252 text, shown in a UTF-8 locale as its characters.
    EXPECT_EQ(Ask(console, "page Caf\xe9\n"), "ok\n");
    // The single byte E9 from the file comes out as the two bytes C3 A9 of UTF-8.
    EXPECT_EQ(Status(console), "ok {\"shown\":\"page\",\"entry\":\"Caf\xc3\xa9\"" + rest);
    // The locale is process-wide and would otherwise stay changed for the tests that run later.
    std::setlocale(LC_CTYPE, kept.c_str());
}

TEST_F(Control, TheStatusTellsTheLastErrorOfAHandler) {
    Console console;
    // Guarded catches the exception and keeps its text, which the status gives with a full stop
    // added and its quotes escaped for JSON.
    console.Application().Guarded([] { throw std::runtime_error("the page file is \"locked\""); });
    EXPECT_TRUE(Status(console).ends_with(",\"error\":\"the page file is \\\"locked\\\".\"}\n"));
}

}  // namespace
}  // namespace scenario
