// Includes the one header that a case in CMakeLists.txt here names, with the include path of the
// library that the case names.
#include INCLUDED_HEADER
