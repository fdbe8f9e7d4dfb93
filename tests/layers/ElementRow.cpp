// One row of the top bar's element table, naming the member that ELEMENT_MEMBER says (a case in
// CMakeLists.txt here): a panel the screen has builds; a misspelt member, or a member of another
// kind, stops the build.
#include "screens/Layout.h"
#include "screens/unittop.h"

namespace screens {

extern const ElementRecord<TFormTop> kRow;
const ElementRecord<TFormTop> kRow = Panel(&TFormTop::ELEMENT_MEMBER, "Panel1", {10, 10, 213, 41},
                                           akLeft | akTop, Orange, "Panel1", kBarFont, kRightTop);

}  // namespace screens
