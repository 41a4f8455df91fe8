# Installation rules and the Debian package (cpack -G DEB; ./package.sh runs both).
#
# Installed layout (prefix /usr in the package):
#   bin/kq83, bin/kq83-cli, bin/kq83-simradio     the programs
#   share/kq83/RWFdefault.ini, english.qm         copied into each user's data folder
#                                                 (~/.local/share/kq83) on the first start
#   share/kq83/kq83.schema.json                   the JSON Schema of the YAML form, for editors
#   share/applications, share/metainfo,
#   share/icons/hicolor, share/man/man1,
#   share/doc/kq83                                desktop integration and documentation
include(GNUInstallDirs)

# The installed program finds its data as <bindir>/../share/kq83 (core/settings/datafolder.cpp).
if(NOT CMAKE_INSTALL_BINDIR STREQUAL "bin" OR NOT CMAKE_INSTALL_DATADIR STREQUAL "share")
  message(WARNING "kq83 looks for its installed data in <bindir>/../share/kq83; "
                  "the layout ${CMAKE_INSTALL_BINDIR} / ${CMAKE_INSTALL_DATADIR} breaks that")
endif()
if(KQ83_SANITIZE)
  message(STATUS "kq83 packaging: this is a sanitizer build; package a Release build without KQ83_SANITIZE")
endif()

# Programs. The simulated radio lets users try the program and kq83-cli without a radio.
install(TARGETS kq83 kq83-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET kq83-simradio)
  install(TARGETS kq83-simradio RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# Program data, the seed of every user's data folder.
install(FILES ${CMAKE_SOURCE_DIR}/data/RWFdefault.ini ${CMAKE_BINARY_DIR}/bin/english.qm
        DESTINATION ${CMAKE_INSTALL_DATADIR}/kq83)
install(FILES ${CMAKE_SOURCE_DIR}/docs/kq83.schema.json DESTINATION ${CMAKE_INSTALL_DATADIR}/kq83)

# Desktop entry, AppStream metadata and the icon set.
install(FILES ${CMAKE_SOURCE_DIR}/data/kq83.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/io.github.kq83.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/kq83-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME kq83.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/kq83.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Manual pages, compressed as Debian installs them, and the guides.
set(kq83_man_pages kq83.1 kq83-cli.1)
if(TARGET kq83-simradio)
  list(APPEND kq83_man_pages kq83-simradio.1)
endif()
find_program(KQ83_GZIP gzip)
foreach(page ${kq83_man_pages})
  set(source ${CMAKE_SOURCE_DIR}/data/man/${page})
  if(KQ83_GZIP)
    set(packed ${CMAKE_BINARY_DIR}/man/${page}.gz)
    add_custom_command(OUTPUT ${packed}
      COMMAND ${CMAKE_COMMAND} -E copy ${source} ${CMAKE_BINARY_DIR}/man/${page}
      COMMAND ${KQ83_GZIP} -9nf ${CMAKE_BINARY_DIR}/man/${page}
      DEPENDS ${source} VERBATIM)
    list(APPEND kq83_packed_man_pages ${packed})
    install(FILES ${packed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  else()
    install(FILES ${source} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endforeach()
if(kq83_packed_man_pages)
  add_custom_target(kq83_man_pages ALL DEPENDS ${kq83_packed_man_pages})
endif()
install(FILES ${CMAKE_SOURCE_DIR}/docs/install.md ${CMAKE_SOURCE_DIR}/docs/cli.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package.
set(KQ83_PACKAGE_MAINTAINER "KQ83 Programmer maintainers <maintainers@kq83.invalid>"
    CACHE STRING "Maintainer field of the Debian package")

# The licence (machine-readable copyright file) and the changelog, as Debian policy wants
# them in every package: copyright plain, the changelog of a native package as changelog.gz.
configure_file(${CMAKE_SOURCE_DIR}/data/debian/copyright.in ${CMAKE_BINARY_DIR}/debian/copyright @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/data/debian/changelog.in ${CMAKE_BINARY_DIR}/debian/changelog @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
if(KQ83_GZIP)
  set(kq83_changelog_gz ${CMAKE_BINARY_DIR}/debian/changelog.gz)
  add_custom_command(OUTPUT ${kq83_changelog_gz}
    COMMAND ${KQ83_GZIP} -9nkf ${CMAKE_BINARY_DIR}/debian/changelog
    DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog VERBATIM)
  add_custom_target(kq83_changelog ALL DEPENDS ${kq83_changelog_gz})
  install(FILES ${kq83_changelog_gz} DESTINATION ${CMAKE_INSTALL_DOCDIR})
else()
  install(FILES ${CMAKE_BINARY_DIR}/debian/changelog DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
set(CPACK_PACKAGE_NAME kq83)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "KQ83 Programmer")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programming tool for the KQ83 handheld radio")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # kq83_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KQ83_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The long description; CPack puts the summary above it and indents every line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"KQ83 Programmer reads the memory of a KQ83 handheld radio over its serial
programming cable, lets the user edit the 128 channels, the function
settings, DTMF signalling, the FM radio, the boot message and the frequency
bands, and writes the memory back. Images can be saved to files and opened
again; channels can be exported and imported as CSV, and the whole
configuration turned into a YAML text and back.

The package holds the desktop program (kq83), the command-line tool
(kq83-cli) and a simulated radio on a pseudo-terminal (kq83-simradio) to try
both without a radio.")
# Qt and yaml-cpp from the programs' own links; the xcb platform plug-in comes with
# libqt6gui6.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Chinese interface texts need a CJK font; Qt's own dialogs (file dialogs, standard buttons) in Chinese come from Qt's translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei | fonts-noto-cjk, qt6-translations-l10n")
include(CPack)
