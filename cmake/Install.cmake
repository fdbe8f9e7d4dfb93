# Installing and packaging. The console and its tools live in one folder of their own with the
# sample ini/ beside them, since each finds the configuration beside its real executable; links
# in bin/ lead there. Beside them: the manual pages, a systemd user unit and an autostart entry
# for wall displays, which name the console without a folder: the system's own search path finds
# it under /usr as under /usr/local. The documentation folder holds what Debian asks of every
# package (the copyright, the changelog) and a second copy of the sample configuration.
include(GNUInstallDirs)

set(programs opconsole opconsole-ini opconsole-check opconsole-preview)

# On Windows, one folder that is unzipped anywhere: the programs, the DLL that a user may replace
# (FriBidi, LGPL-2.1), the sample ini\, the licence of every library built in and a README.
# scripts/build-windows installs it into a staging folder and zips that.
if(WIN32)
  install(TARGETS ${programs} RUNTIME DESTINATION .)
  file(GLOB library_dlls ${OPCONSOLE_WINDOWS_PREFIX}/bin/*.dll)
  install(FILES ${library_dlls} DESTINATION .)
  # The executables in the build folder find it beside them too, as in the zip.
  file(COPY ${library_dlls} DESTINATION ${CMAKE_BINARY_DIR})
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/ini DESTINATION .)
  install(DIRECTORY ${OPCONSOLE_WINDOWS_PREFIX}/share/licenses/ DESTINATION licenses)
  install(FILES ${CMAKE_SOURCE_DIR}/dist/copyright DESTINATION licenses/opconsole)
  install(FILES ${CMAKE_SOURCE_DIR}/dist/windows/README.txt DESTINATION .)
  return()
endif()

set(OPCONSOLE_HOME "${CMAKE_INSTALL_LIBDIR}/opconsole" CACHE STRING
    "Folder (relative to the prefix) that holds the console, its tools and the sample ini/")

# The control command talks to a running console over a Unix socket: Linux's alone.
list(APPEND programs opconsole-ctl)

# Debian installs manual pages and changelogs compressed at the highest level, without a name or
# time stamp inside.
find_program(GZIP gzip REQUIRED)
set(compressed ${CMAKE_BINARY_DIR}/dist)
set(man_pages ${programs})
list(TRANSFORM man_pages APPEND .1)
set(compressed_files)
foreach(file ${man_pages} changelog)
  add_custom_command(OUTPUT ${compressed}/${file}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/dist/${file} ${compressed}/${file}
    COMMAND ${GZIP} -9 -n -f ${compressed}/${file}
    DEPENDS ${CMAKE_SOURCE_DIR}/dist/${file}
    COMMENT "Compressing ${file}")
  list(APPEND compressed_files ${compressed}/${file}.gz)
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${compressed_files})

# Everything that an install copies, so that a build of this target alone (scripts/run) can be
# installed and packed: cmake --install and cpack build nothing.
add_custom_target(installable DEPENDS ${programs} compressed_docs)

# Links in bin/ point into the console's folder by a relative path, so that the whole tree can
# be moved or installed under any prefix.
file(RELATIVE_PATH home_from_bin "/${CMAKE_INSTALL_BINDIR}" "/${OPCONSOLE_HOME}")

install(TARGETS ${programs} RUNTIME DESTINATION ${OPCONSOLE_HOME})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/ini DESTINATION ${OPCONSOLE_HOME})
foreach(program ${programs})
  install(CODE "
    set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(REMOVE \"\${link}\")
    file(CREATE_LINK \"${home_from_bin}/${program}\" \"\${link}\" SYMBOLIC)
    message(STATUS \"Installing: \${link} -> ${home_from_bin}/${program}\")")
endforeach()
list(TRANSFORM man_pages PREPEND ${compressed}/)
list(TRANSFORM man_pages APPEND .gz)
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

install(FILES ${CMAKE_SOURCE_DIR}/dist/copyright ${compressed}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The sample, for a configuration folder of one's own: cp -r .../examples ~/.config/opconsole
install(DIRECTORY ${CMAKE_SOURCE_DIR}/ini/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

install(FILES ${CMAKE_SOURCE_DIR}/dist/opconsole.service DESTINATION lib/systemd/user)

# An autostart entry would start the console at every login of every user of the machine, so it
# is installed where a kiosk builder copies it from (into ~/.config/autostart or
# /etc/xdg/autostart), and as an ordinary entry of the desktop's menu.
install(FILES ${CMAKE_SOURCE_DIR}/dist/opconsole.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/opconsole/autostart)
install(FILES ${CMAKE_SOURCE_DIR}/dist/opconsole.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# cpack -G DEB: a package for /usr whose library dependencies are read from the binaries. The
# maintainer is whoever packs it: by default the packager Debian's tools know (DEBFULLNAME and
# DEBEMAIL, as dch uses them), else the project's maintainers.
set(default_maintainer "opconsole maintainers <maintainers@opconsole.invalid>")
if(DEFINED ENV{DEBFULLNAME} AND DEFINED ENV{DEBEMAIL})
  set(default_maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
endif()
set(OPCONSOLE_PACKAGE_MAINTAINER "${default_maintainer}" CACHE STRING
    "The package's Maintainer: \"Name <address>\"")
set(CPACK_PACKAGE_NAME opconsole)
set(CPACK_PACKAGE_VENDOR "opconsole")
set(CPACK_PACKAGE_CONTACT "${OPCONSOLE_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "full-screen operator console for a wall or a control room")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "opconsole covers a monitor with a space picture. A click on it frames the\n"
    "picture with a top bar (title, clock, lamp), a menu of up to eleven entries,\n"
    "a page of up to twenty fields and a bottom bar with back and exit controls.\n"
    "Every text comes from INI files that the console only reads.\n"
    "\n"
    "For walls and kiosks it starts with the frame or a page shown, hides the\n"
    "pointer, keeps the screen awake and shows edits as they are saved. A systemd\n"
    "user unit starts it in the graphical session and restarts it when it hangs.\n"
    "opconsole-ctl switches the page of a running console from a shell or a timer.\n"
    "opconsole-check reports the mistakes of a configuration folder,\n"
    "opconsole-preview draws what the console would show into a PNG file, and\n"
    "opconsole-ini prints the text the console reads for one key.")
string(JOIN "" CPACK_DEBIAN_PACKAGE_DESCRIPTION ${CPACK_DEBIAN_PACKAGE_DESCRIPTION})
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Not libraries, so not found in the binaries: a face with Tahoma's metrics (or the last resort),
# kill for the user unit's reload (not on minimal systems and containers), and the core fonts the
# error box draws with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine | fonts-dejavu-core, procps")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xfonts-base")
include(CPack)
