# Cross-building the Windows console (64-bit) on Debian with MinGW-w64's posix thread model (the
# win32 model of GCC 12 has no std::thread or std::mutex), against the static libraries that
# scripts/build-windows-libs builds from Debian's source packages. The build's own generators and
# the tests run under Wine through scripts/lib/wine.sh.
#
# The libraries' prefix: OPCONSOLE_WINDOWS_PREFIX (a CMake variable or the environment variable of
# that name), else the one scripts/build-windows-libs built last.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet}-windres)
set(CMAKE_AR ${triplet}-gcc-ar-posix)
set(CMAKE_RANLIB ${triplet}-gcc-ranlib-posix)

if(NOT OPCONSOLE_WINDOWS_PREFIX)
  if(DEFINED ENV{OPCONSOLE_WINDOWS_PREFIX})
    set(OPCONSOLE_WINDOWS_PREFIX "$ENV{OPCONSOLE_WINDOWS_PREFIX}")
  else()
    set(OPCONSOLE_WINDOWS_PREFIX "$ENV{HOME}/.cache/opconsole-windows/current")
  endif()
endif()
# try_compile runs this file again in a project of its own: hand the prefix on to it.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES OPCONSOLE_WINDOWS_PREFIX)
set(ENV{OPCONSOLE_WINDOWS_PREFIX} "${OPCONSOLE_WINDOWS_PREFIX}")

# Libraries and headers come from the prefix and the compiler's own folder, never from the build
# machine; programs (pkg-config, nasm) from the build machine.
set(CMAKE_FIND_ROOT_PATH ${OPCONSOLE_WINDOWS_PREFIX} /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config must describe the Windows libraries, not the build machine's; their .pc files name
# the prefix in full, so no sysroot is added.
set(ENV{PKG_CONFIG_LIBDIR} ${OPCONSOLE_WINDOWS_PREFIX}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
set(PKG_CONFIG_EXECUTABLE pkg-config CACHE FILEPATH "pkg-config of the build machine")

# A release is optimised as the Linux build is (-O2, as Debian builds): GCC 12 at CMake's -O3
# also warns falsely of overlapping copies inside std::string (-Wrestrict), which -Werror stops.
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "Flags of a release")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "Flags of a release")

# The GCC runtime and winpthread are linked in, so that the executables need no DLL of the
# compiler's beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++ -Wl,-Bstatic,--whole-archive -lwinpthread -Wl,--no-whole-archive,-Bdynamic")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")

get_filename_component(opconsole_source ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
# The libraries' DLLs (FriBidi) are found on Wine's search path, wherever the program lies.
set(CMAKE_CROSSCOMPILING_EMULATOR
    /usr/bin/env WINEPATH=Z:${OPCONSOLE_WINDOWS_PREFIX}/bin ${opconsole_source}/scripts/lib/wine.sh)
