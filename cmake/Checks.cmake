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

# Debian's hardening, as dpkg-buildflags gives it to every package it builds (the stack
# protector, checked libc calls, read-only relocations bound at start), in every Linux build, so
# that the tests run what is packaged. Not with the sanitizers, which check the same calls their
# own way, nor in a Debug build: the checked calls need the optimiser.
option(OPCONSOLE_HARDENING "Build with the hardening flags of dpkg-buildflags (Debian)" ON)
if(OPCONSOLE_HARDENING AND CMAKE_SYSTEM_NAME STREQUAL Linux AND NOT OPCONSOLE_SANITIZE
   AND NOT CMAKE_BUILD_TYPE STREQUAL Debug)
  find_program(DPKG_BUILDFLAGS dpkg-buildflags)
  if(NOT DPKG_BUILDFLAGS)
    message(FATAL_ERROR "OPCONSOLE_HARDENING needs dpkg-buildflags (package dpkg-dev); "
                        "or build without it: -DOPCONSOLE_HARDENING=OFF")
  endif()
  # Every feature on; the optimisation and debugging levels stay the build type's.
  foreach(kind CPPFLAGS CFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              "DEB_${kind}_MAINT_STRIP=-g -O2" ${DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      OUTPUT_VARIABLE hardening_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  string(APPEND CMAKE_C_FLAGS " ${hardening_CPPFLAGS} ${hardening_CFLAGS}")
  string(APPEND CMAKE_CXX_FLAGS " ${hardening_CPPFLAGS} ${hardening_CXXFLAGS}")
  string(APPEND CMAKE_EXE_LINKER_FLAGS " ${hardening_LDFLAGS}")
  string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${hardening_LDFLAGS}")
endif()

set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_test(NAME format COMMAND bash ${CMAKE_SOURCE_DIR}/cmake/check-format.sh)
set_tests_properties(format PROPERTIES SKIP_RETURN_CODE 77)
