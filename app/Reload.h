#pragma once
// Showing anew what the console shows, as the user would by clicking it again, when a reload is
// asked for.
namespace app {

// Frame shown: the picture's click lays it out again with the files' current texts; a page
// shown as well: the selected entry's click then loads it again. The picture alone reads nothing.
void ShowAgain();

}  // namespace app
