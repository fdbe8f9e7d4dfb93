# Checks that keep the code sound: warnings as errors, the address and undefined behaviour
# sanitizers, the format test, and the compilation database that scripts/tidy reads.
option(OPCONSOLE_WERROR "Treat compiler warnings as errors" OFF)
if(OPCONSOLE_WERROR)
  add_compile_options(-Werror)
endif()

option(OPCONSOLE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(OPCONSOLE_SANITIZE)
  # Undefined behaviour stops the program like an address fault does, rather than printing and
  # carrying on, so that a test cannot pass over it.
  set(sanitizer_flags -fsanitize=address,undefined -fno-sanitize-recover=all)
  add_compile_options(${sanitizer_flags} -fno-omit-frame-pointer)
  add_link_options(${sanitizer_flags})
  # The preconditions that asserts state (rows and areas inside their bitmaps) are checked here,
  # at full optimisation; the release build leaves them out.
  add_compile_options(-UNDEBUG)
endif()

set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_test(NAME format COMMAND bash ${CMAKE_SOURCE_DIR}/cmake/check-format.sh)
set_tests_properties(format PROPERTIES SKIP_RETURN_CODE 77)
