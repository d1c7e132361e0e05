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
        DESTINATION ${CMAKE_INSTALL_DATADIR}/qorb-tcemt/db PATTERN README.md EXCLUDE)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/db/demo DESTINATION ${CMAKE_INSTALL_DATADIR}/qorb-tcemt/db
        FILES_MATCHING PATTERN "*.sql" PATTERN "*.txt")

# The documentation a Debian package carries: the user's guide, the machine-readable copyright
# file, the changelog and the manual pages, the last two compressed as Debian wants (gzip -9n:
# best compression, no name or time stamp, so the same sources give the same bytes). They are
# compressed when CMake configures (configure_file makes an edited source re-run it), so the
# package needs no build target beyond the programs.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(QORB_DOC_BUILD_DIR ${PROJECT_BINARY_DIR}/pacote)
function(qorb_gzip_doc source name)
    configure_file(${source} ${QORB_DOC_BUILD_DIR}/${name} COPYONLY)
    execute_process(COMMAND ${GZIP_PROGRAM} -9n -c ${QORB_DOC_BUILD_DIR}/${name}
                    OUTPUT_FILE ${QORB_DOC_BUILD_DIR}/${name}.gz COMMAND_ERROR_IS_FATAL ANY)
endfunction()
qorb_gzip_doc(${PROJECT_SOURCE_DIR}/share/debian/changelog changelog.Debian)
foreach(page qorb-tcemt.1 qorb-demo.1)
    qorb_gzip_doc(${PROJECT_SOURCE_DIR}/share/man/${page} ${page})
    install(FILES ${QORB_DOC_BUILD_DIR}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
install(FILES ${QORB_DOC_BUILD_DIR}/changelog.Debian.gz ${PROJECT_SOURCE_DIR}/share/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/share/doc/README.usuario.md DESTINATION ${CMAKE_INSTALL_DOCDIR}
        RENAME README.md)
# What lintian asks of a package in Debian's archive and not of this one: an initial upload that
# closes the bug asking for the package.
install(FILES ${PROJECT_SOURCE_DIR}/share/debian/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME qorb-tcemt)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qorb-tcemt)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The package's own revision (the version of share/debian/changelog's first entry is
# VERSION-RELEASE).
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_VENDOR "QORB")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "QORB 8.0 - Módulo TCE/MT: remessa dos arquivos XML do Aplic (TCE-MT)")
set(CPACK_PACKAGE_CONTACT "Suporte QORB <suporte@qorb.invalid>")
# The long description, in lines Debian shows as they are (at most 80 columns).
set(CPACK_PACKAGE_DESCRIPTION "Módulo do Tribunal de Contas do Estado de Mato Grosso (TCE-MT) da suíte de
contabilidade pública municipal QORB. A partir do banco de dados contábil
Firebird da entidade (prefeitura, câmara, fundo, instituto de previdência),
gera os arquivos XML de remessa do sistema Aplic (Carga Inicial, Orçamento,
Mensal e Tempestivos), com o log de validação, o arquivo ZIP e o manifesto da
remessa.

Traz as janelas de lançamento manual dos dados que a contabilidade não guarda,
os anexos do TCE-MT com os seus relatórios, o visualizador de arquivos XML e
os comandos sem janela (qorb-tcemt gerar, relatorio, ver, conferir, comparar,
configurar). O banco local abre pelo motor embutido do Firebird, sem servidor;
cada usuário do computador tem a sua pasta do programa. O programa qorb-demo
cria uma instalação de demonstração com o banco de um município fictício.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so the library scan cannot see them: Qt's Firebird driver and platform
# plugins, the Firebird client and embedded engine, the fonts the reports use, Qt's own
# Brazilian Portuguese translations (file choosers, standard buttons).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6sql6-ibase, qt6-qpa-plugins, libfbclient2, firebird3.0-server-core, \
fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)
