# Installation and the Debian package.
#
# `cmake --install` puts the program, its two libraries, the simulated bench,
# the command-line companion when it is built, and every data file the program
# reads from its own folder together in one program folder (lib/orbitscan
# under the prefix), so the program finds them beside itself as it does in
# build/bin. Links in bin start them from the PATH: the program resolves its
# folder through the link, and the libraries are found through $ORIGIN.
# Desktop entry, icon, file type and AppStream metadata go to share under the
# program's desktop id. `cpack -G DEB` in the build folder packs the same tree
# for /usr.
set(ORBITSCAN_APP_ID com.korwave.orbitscan)
set(ORBITSCAN_INSTALL_DIR lib/orbitscan)
set(ORBITSCAN_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)

# cpack packs what is already built: packing must not start a build of every
# target in a shared build folder.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(installed_programs benchsim_program)
if(TARGET ORBITSCN)
    list(PREPEND installed_programs ORBITSCN)
endif()
# The command-line companion, target orbitscan, when this build has it.
if(TARGET orbitscan)
    list(APPEND installed_programs orbitscan)
endif()

install(TARGETS Daq Scrprobe ${installed_programs}
        RUNTIME DESTINATION ${ORBITSCAN_INSTALL_DIR}
        LIBRARY DESTINATION ${ORBITSCAN_INSTALL_DIR})

set(program_folder_files reset.com interfa.exe detector.dat)
if(TARGET ORBITSCN)
    list(APPEND program_folder_files
         AAHelp0.HLP AAHelp1.HLP AAHelp2.HLP AAHelpI.HLP AAHelpP.HLP Ant_Typ.Txt)
endif()
list(TRANSFORM program_folder_files PREPEND ${ORBITSCAN_BIN_DIR}/)
install(FILES ${program_folder_files} DESTINATION ${ORBITSCAN_INSTALL_DIR})

# One relative link in bin per installed program, under the program's file name.
foreach(program IN LISTS installed_programs)
    install(CODE "
        set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
        set(name \"$<TARGET_FILE_NAME:${program}>\")
        file(MAKE_DIRECTORY \"\${bin}\")
        file(REMOVE \"\${bin}/\${name}\")
        file(CREATE_LINK \"../${ORBITSCAN_INSTALL_DIR}/\${name}\" \"\${bin}/\${name}\" SYMBOLIC)
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${bin}/\${name}\")
        message(STATUS \"Installing: \${bin}/\${name}\")")
endforeach()

if(TARGET ORBITSCN)
    install(FILES ${ORBITSCAN_PACKAGING_DIR}/orbitscan.desktop
            DESTINATION share/applications RENAME ${ORBITSCAN_APP_ID}.desktop)
    install(FILES ${ORBITSCAN_PACKAGING_DIR}/orbitscan.svg
            DESTINATION share/icons/hicolor/scalable/apps RENAME ${ORBITSCAN_APP_ID}.svg)
    install(FILES ${ORBITSCAN_PACKAGING_DIR}/orbitscan-mime.xml
            DESTINATION share/mime/packages RENAME ${ORBITSCAN_APP_ID}.xml)
    install(FILES ${ORBITSCAN_PACKAGING_DIR}/orbitscan.metainfo.xml
            DESTINATION share/metainfo RENAME ${ORBITSCAN_APP_ID}.metainfo.xml)
endif()

# The Debian package. The libraries the binaries link come from dpkg-shlibdeps;
# the fonts the program maps its font names to, and Qt's translations that put
# Qt's own dialogs in the program's language, are named here. The package
# scripts create the machine's profile folder and take it away on purge.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orbitscan)
set(CPACK_PACKAGE_VENDOR Kor-Wave)
set(CPACK_PACKAGE_CONTACT "ORBITSCAN developers <orbitscan@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "antenna training bench: record, plot and measure radiation patterns")
set(CPACK_PACKAGE_DESCRIPTION
    "ORBITSCAN records one revolution of an antenna turning on a motorised positioner, \
plots the radiation pattern live, measures the maximum signal level, its position and \
the half-power beamwidth, keeps six antenna folders, prints reports and speaks five \
languages. The package holds the program, its instrument link and display probe \
libraries and the simulated bench.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2 | fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${ORBITSCAN_PACKAGING_DIR}/postinst ${ORBITSCAN_PACKAGING_DIR}/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
