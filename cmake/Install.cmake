# Installing and packaging. The console and its tools live in one folder of their own with the
# sample ini/ beside them, since the console finds its configuration beside the real executable;
# links in bin/ lead there. Beside them: the manual page, a systemd user unit and an autostart
# entry for wall displays, which name the console without a folder: the system's own search path
# finds it under /usr as under /usr/local.
include(GNUInstallDirs)

set(OPCONSOLE_HOME "${CMAKE_INSTALL_LIBDIR}/opconsole" CACHE STRING
    "Folder (relative to the prefix) that holds the console, its tools and the sample ini/")

# Links in bin/ point into the console's folder by a relative path, so that the whole tree can
# be moved or installed under any prefix.
file(RELATIVE_PATH home_from_bin "/${CMAKE_INSTALL_BINDIR}" "/${OPCONSOLE_HOME}")

install(TARGETS opconsole opconsole-ini RUNTIME DESTINATION ${OPCONSOLE_HOME})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/ini DESTINATION ${OPCONSOLE_HOME})
foreach(program opconsole opconsole-ini)
  install(CODE "
    set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(REMOVE \"\${link}\")
    file(CREATE_LINK \"${home_from_bin}/${program}\" \"\${link}\" SYMBOLIC)
    message(STATUS \"Installing: \${link} -> ${home_from_bin}/${program}\")")
endforeach()

install(FILES ${CMAKE_SOURCE_DIR}/dist/opconsole.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

install(FILES ${CMAKE_SOURCE_DIR}/dist/opconsole.service DESTINATION lib/systemd/user)

# An autostart entry would start the console at every login of every user of the machine, so it
# is installed where a kiosk builder copies it from (into ~/.config/autostart or
# /etc/xdg/autostart), and as an ordinary entry of the desktop's menu.
install(FILES ${CMAKE_SOURCE_DIR}/dist/opconsole.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/opconsole/autostart)
install(FILES ${CMAKE_SOURCE_DIR}/dist/opconsole.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# cpack -G DEB: a package for /usr whose library dependencies are read from the binaries.
set(CPACK_PACKAGE_NAME opconsole)
set(CPACK_PACKAGE_VENDOR "opconsole")
set(CPACK_PACKAGE_CONTACT "opconsole maintainers <opconsole@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Full-screen operator console for a wall or a control room")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Not libraries, so not found in the binaries: a face with Tahoma's metrics (or the last resort),
# and the core fonts the error box draws with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine | fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xfonts-base")
include(CPack)
