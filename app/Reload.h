#pragma once
// Showing anew what the console shows, as the user would by clicking it again: asked for by a
// reload request and after a change of the display.
namespace app {

// Frame shown: the picture's click lays it out again with the files' current texts; a page
// shown as well: the selected entry's click then loads it again. The picture alone reads nothing.
void ShowAgain();

// The main window moves to the first monitor as it now is and takes its size, the picture
// follows, and whatever frame and page are shown are laid out again.
void FollowDisplay();

}  // namespace app
