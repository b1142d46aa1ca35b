# The Debian package (`make package`): both programs, the desktop entry and
# icon, the manual pages, the bash completion and the package's own documents. Runtime libraries
# are worked out from the binaries by dpkg-shlibdeps; only what the binaries
# load at run time by name is listed by hand.

set(QARPA_MANTENEDOR "Equipe QAR/PA <qarpa@example.org>"
    CACHE STRING "Maintainer field of the Debian package")

# Manual pages and the changelog go in compressed, without a timestamp in
# the gzip header, so that the package is the same from one build to another.
set(_doc_pacote ${CMAKE_BINARY_DIR}/pacote)
set(_comprimidos)
foreach(_fonte IN ITEMS
        share/man/qarpa.1
        share/man/qarpa-cli.1
        share/doc/changelog)
  get_filename_component(_nome ${_fonte} NAME)
  set(_saida ${_doc_pacote}/${_nome}.gz)
  add_custom_command(
    OUTPUT ${_saida}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_doc_pacote}
    COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/${_fonte} > ${_saida}
    DEPENDS ${PROJECT_SOURCE_DIR}/${_fonte}
    VERBATIM)
  list(APPEND _comprimidos ${_saida})
endforeach()
add_custom_target(qarpa_documentos_pacote ALL DEPENDS ${_comprimidos})

install(FILES ${_doc_pacote}/qarpa.1.gz ${_doc_pacote}/qarpa-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# Where Debian's bash-completion looks for a command's completion.
install(FILES ${PROJECT_SOURCE_DIR}/share/bash-completion/qarpa-cli
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES ${_doc_pacote}/changelog.gz ${PROJECT_SOURCE_DIR}/share/doc/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# `cpack` installs from the build folder without building everything first
# (the tests and benchmarks are not part of the package); `make package`
# builds what the package holds.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qarpa)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${QARPA_MANTENEDOR})
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QARPA_MANTENEDOR})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Firebird client library is loaded by name at run time (MORV.INI "DLL"),
# so dpkg-shlibdeps cannot see it; the Portuguese Qt translations and the
# Liberation fonts are data files the programs use. The workbook library is
# named as well, so that a package built without dpkg-shlibdeps still has it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libfbclient2, qt6-translations-l10n, fonts-liberation2, libxlsxwriter4, libminizip1")
# The embedded engine opens local database files (Servidor empty); a
# workstation that only talks to a server does not need it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "firebird3.0-server-core")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arquivo do eVarda e relatórios fiscais do MORV")
# CPack puts the summary first and indents the lines for the control file;
# the lines stay within 80 columns.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "O QAR/PA é o módulo do MORV que transforma a base de dados contábil
Firebird de um município no arquivo de largura fixa que o sistema eVarda do
Tribunal de Contas recebe, mantém os cadastros de parâmetros que o Tribunal
exige e emite três relatórios fiscais (RREO anexo 7, mapa de leis e decretos,
repasses às entidades).

O pacote traz o programa de janelas (qarpa) e o de linha de comando
(qarpa-cli), este para execuções agendadas da exportação, dos relatórios e da
verificação de arquivos.")

include(CPack)
