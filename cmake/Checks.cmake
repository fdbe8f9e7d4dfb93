# Build options that make faults visible: warnings as errors, and the address and undefined
# behaviour sanitizers (see tests/sanitizers/ for the settings the sanitized tests run with).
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
endif()
