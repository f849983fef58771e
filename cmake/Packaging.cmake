# Installation ("cmake --install build/release --prefix ~/.local") and the
# Debian package ("cmake --build build/deb --target package", tools/make-deb.sh).

install(TARGETS vuziri vuziri-batch RUNTIME DESTINATION bin)

# The menu entry names the installed program by its absolute path, written at
# install time, when the prefix is known.
set(desktop_template ${PROJECT_SOURCE_DIR}/data/vuziri.desktop.in)
install(CODE "
    set(TEMPLATE \"${desktop_template}\")
    set(PROGRAM \"\${CMAKE_INSTALL_PREFIX}/bin/vuziri\")
    set(OUTPUT \"${PROJECT_BINARY_DIR}/install/vuziri.desktop\")
    include(\"${PROJECT_SOURCE_DIR}/cmake/ConfigureDesktopEntry.cmake\")
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\"
        TYPE FILE FILES \"${PROJECT_BINARY_DIR}/install/vuziri.desktop\")
")
# The same entry for the checks of the build, with the default prefix.
set(TEMPLATE ${desktop_template})
set(PROGRAM ${CMAKE_INSTALL_PREFIX}/bin/vuziri)
set(OUTPUT ${PROJECT_BINARY_DIR}/data/vuziri.desktop)
include(cmake/ConfigureDesktopEntry.cmake)

install(FILES ${PROJECT_SOURCE_DIR}/data/vuziri-mime.xml
    DESTINATION share/mime/packages RENAME vuziri.xml)
foreach(size 48 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/data/ui/icon/vuziri-${size}.png
        DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME vuziri.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/data/vuziri.svg DESTINATION share/icons/hicolor/scalable/apps)

# Manual pages, compressed as Debian keeps them.
find_program(GZIP gzip REQUIRED)
set(man_pages "")
foreach(page vuziri vuziri-batch)
    set(compressed ${PROJECT_BINARY_DIR}/man/hu/man1/${page}.1.gz)
    add_custom_command(OUTPUT ${compressed}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man/hu/man1
        COMMAND ${GZIP} -9 -n -c ${PROJECT_SOURCE_DIR}/man/hu/man1/${page}.1 > ${compressed}
        DEPENDS ${PROJECT_SOURCE_DIR}/man/hu/man1/${page}.1
        VERBATIM)
    list(APPEND man_pages ${compressed})
endforeach()
add_custom_target(manpages ALL DEPENDS ${man_pages})
install(FILES ${man_pages} DESTINATION share/man/hu/man1)

# A source install refreshes the caches of the session, so that the menu and
# the file manager see the entry and the file type at once. The package leaves
# this to dpkg's triggers.
install(CODE "
    if(NOT DEFINED ENV{DESTDIR} OR \"\$ENV{DESTDIR}\" STREQUAL \"\")
        find_program(update_mime update-mime-database)
        find_program(update_desktop update-desktop-database)
        if(update_mime)
            execute_process(COMMAND \${update_mime} \"\${CMAKE_INSTALL_PREFIX}/share/mime\")
        endif()
        if(update_desktop)
            execute_process(COMMAND \${update_desktop} \"\${CMAKE_INSTALL_PREFIX}/share/applications\")
        endif()
    endif()
")

# ---- the Debian package (the copyright and changelog go with every install)
set(doc_dir share/doc/vuziri)
install(FILES ${PROJECT_SOURCE_DIR}/data/package/copyright DESTINATION ${doc_dir})
set(changelog ${PROJECT_BINARY_DIR}/package/changelog.gz)
add_custom_command(OUTPUT ${changelog}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/package
    COMMAND ${GZIP} -9 -n -c ${PROJECT_SOURCE_DIR}/data/package/changelog > ${changelog}
    DEPENDS ${PROJECT_SOURCE_DIR}/data/package/changelog
    VERBATIM)
add_custom_target(package_changelog ALL DEPENDS ${changelog})
install(FILES ${changelog} DESTINATION ${doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vuziri)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Vuziri fejlesztők <vuziri@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "two-profile picture-preference test (Hungarian)")
# CPack writes the summary as the synopsis and this text below it, each line
# indented by one space.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Vuziri records and evaluates the two-profile picture-preference test: the
subject's choices become factor reactions and vector constellations, what
repeats in both profiles is found, and every examination gets an
examination file, an HTML protocol page and a place in the index of all
protocols. The program speaks Hungarian.
.
The package holds the program (vuziri), the batch tool for whole archives
and backups (vuziri-batch), the menu entry and the examination file type.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://vuziri.example.org/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, not linked: the Hungarian Yes/No buttons and dialogs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)
