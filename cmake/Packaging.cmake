# Installation and the Debian package (cpack -G DEB in the build folder, or scripts/pacote).
include(GNUInstallDirs)
# Installing (and packaging) takes the program and the demo installer as built; it does not
# first build every test and benchmark.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

install(TARGETS qorb-tcemt qorb-demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/share/qorb-tcemt.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/share/qorb-tcemt.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# What qorb-demo builds a demo install from: the schema, the demo rows and files, the sample
# court tables.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/db/schema ${PROJECT_SOURCE_DIR}/db/aplic
        DESTINATION ${CMAKE_INSTALL_DATADIR}/qorb-tcemt/db)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/db/demo DESTINATION ${CMAKE_INSTALL_DATADIR}/qorb-tcemt/db
        FILES_MATCHING PATTERN "*.sql" PATTERN "*.txt")
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qorb-tcemt)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "QORB")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "QORB 8.0 - Módulo TCE/MT: remessa dos arquivos XML do Aplic (TCE-MT)")
set(CPACK_PACKAGE_CONTACT "Suporte QORB <suporte@qorb.invalid>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so the library scan cannot see them: Qt's Firebird driver and platform
# plugins, the Firebird client and embedded engine, the fonts the reports use.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6sql6-ibase, qt6-qpa-plugins, libfbclient2, firebird3.0-server-core, fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
include(CPack)
