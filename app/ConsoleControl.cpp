#include "app/ConsoleControl.h"

#include <unistd.h>

#include <variant>

#include "app/ControlRequest.h"
#include "app/StartView.h"
#include "charset/Charset.h"
#include "config/ConfigFolder.h"
#include "screens/EntryCaption.h"
#include "screens/Unitleft.h"

namespace app {
namespace {

using Command = ControlRequest::Command;

// The page as a click on its entry shows it, the frame laid out first where it is not shown, as
// --page does at start. Where no entry reads `text` the frame goes again as it came, so that a
// refused request leaves the screen as it was; why, else nothing.
std::string ShowPage(const std::string& text) {
    const bool frameWasShown = screens::FormLeft->Visible();
    if (!frameWasShown) ShowFrame();
    if (ChoosePage(text)) return {};
    if (!frameWasShown) ShowPictureAlone();
    return "no menu entry reads '" + text + "'";
}

// Does what `request` asks; why it was refused, else nothing.
std::string CarryOut(const ControlRequest& request, const std::function<void()>& reload) {
    switch (request.What) {
        case Command::Page: return ShowPage(request.Text);
        case Command::Frame: ShowFrame(); break;
        case Command::Picture: ShowPictureAlone(); break;
        case Command::Reload: reload(); break;
        case Command::Status: break;
    }
    return {};
}

}  // namespace

std::string AnswerRequest(ui::TApplication& application, std::string_view message,
                          const std::function<void()>& reload) {
    const std::variant<ControlRequest, std::string> read = ReadRequest(message);
    if (const auto* error = std::get_if<std::string>(&read)) return ErrorAnswer(*error);
    const ControlRequest& request = std::get<ControlRequest>(read);
    if (request.What == Command::Status) return OkAnswer(StatusJson(CurrentStatus(application)));
    std::string refused;
    const bool done = application.Guarded([&] {
        refused = CarryOut(request, reload);
        application.Flush();
    });
    if (!refused.empty()) return ErrorAnswer(refused);
    return done ? OkAnswer() : FailedAnswer(application.LastError());
}

ConsoleStatus CurrentStatus(const ui::TApplication& application) {
    ConsoleStatus status{.Folder = ui::ToUnicode(config::ConfigFolder()), .ProcessId = getpid()};
    if (ui::TPanel* entry = SelectedEntry()) {
        status.What = ConsoleStatus::Shown::Page;
        status.Entry = ui::ToUnicode(screens::EntryText(entry->Caption()));
    } else if (screens::FormLeft->Visible()) {
        status.What = ConsoleStatus::Shown::Frame;
    }
    if (!application.LastError().empty()) status.LastError = ui::ToUnicode(application.LastError());
    return status;
}

}  // namespace app
