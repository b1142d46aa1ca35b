# Build speed: debug information sized to what is used, the mold linker where
# it is installed, and the heavy stable headers (the standard library, Qt,
# GoogleTest) compiled once per build folder instead of once per source file.
# Measure with scripts/build-times.

option(QARPA_DEPURACAO_COMPLETA "Full debug information (-g): local variables and types in the debugger" OFF)
option(QARPA_MOLD "Link with mold where it is installed" ON)
option(QARPA_PCH "Precompiled headers shared by the targets of each kind" ON)
option(QARPA_TESTES_OTIMIZADOS "Optimise the test programs' own code as the build type says" OFF)

# The tests' own code (fixtures, assertions, GoogleTest's templates) is most of
# what the suite compiles and gains nothing from the optimiser; the code under
# test keeps the build type's optimisation. Read by tests/ and by the
# precompiled headers of test targets, whose flags must match.
set(QARPA_OPCOES_TESTE)
if(NOT QARPA_TESTES_OTIMIZADOS)
  set(QARPA_OPCOES_TESTE $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-O0>)
endif()

# Line tables are what backtraces, the sanitizers' reports and stepping in a
# debugger need; full debug information is several times larger to write,
# copy into every program and link.
if(NOT QARPA_DEPURACAO_COMPLETA)
  add_compile_options($<$<CONFIG:Debug,RelWithDebInfo>:-g1>)
endif()

if(QARPA_MOLD)
  find_program(QARPA_PROGRAMA_MOLD mold)
  if(QARPA_PROGRAMA_MOLD)
    include(CheckLinkerFlag)
    check_linker_flag(CXX -fuse-ld=mold QARPA_LIGA_COM_MOLD)
  endif()
  if(QARPA_LIGA_COM_MOLD)
    add_link_options(-fuse-ld=mold)
  endif()
endif()

# One precompiled header per kind of target, built by a target of its own
# whose compile flags are the least its users have: GCC takes a precompiled
# header only where every macro defined when it was built is defined alike.
# Kinds: GoogleTest programs, targets with widgets, and the rest of Qt.
set(_qarpa_pch_base
  <algorithm> <array> <functional> <memory> <optional> <stdexcept> <utility> <vector>
  <QByteArray> <QDate> <QDir> <QFile> <QFileInfo> <QHash> <QObject> <QRegularExpression>
  <QString> <QStringList> <QTemporaryDir>)
set(_qarpa_pch_gtest ${_qarpa_pch_base} <gtest/gtest.h>)
set(_qarpa_pch_janelas ${_qarpa_pch_base}
  <QApplication> <QComboBox> <QDialog> <QGroupBox> <QHBoxLayout> <QHeaderView> <QKeyEvent>
  <QLabel> <QLineEdit> <QMdiArea> <QMdiSubWindow> <QPainter> <QPlainTextEdit> <QPushButton>
  <QTableView> <QToolButton> <QVBoxLayout> <QWidget>)

if(QARPA_PCH)
  # ccache hashes the precompiled header by name instead of expanding it again
  # (Makefile sets the sloppiness it needs); harmless without ccache.
  add_compile_options(-fpch-preprocess)
  # GCC checks a precompiled header against the source's macros and parses
  # the headers again where it does not fit: a slower build, not a wrong one,
  # so the warning that says so stays a warning under -Werror.
  add_compile_options(-Wno-error=invalid-pch)
endif()

function(_qarpa_pch_alvo nome cabecalhos)
  set(fonte ${CMAKE_BINARY_DIR}/pch/${nome}.cpp)
  file(CONFIGURE OUTPUT ${fonte} CONTENT "// Holds the precompiled header of ${nome}'s kind.\n")
  add_library(${nome} OBJECT ${fonte})
  target_link_libraries(${nome} PRIVATE ${ARGN})
  target_precompile_headers(${nome} PRIVATE ${cabecalhos})
  set_target_properties(${nome} PROPERTIES AUTOMOC OFF)
  if(nome MATCHES "_teste$")
    target_compile_options(${nome} PRIVATE ${QARPA_OPCOES_TESTE})
  endif()
endfunction()

# The libraries whose usage requirements (compile definitions, include
# folders) reach a target: what it links and, from those, what they pass on.
function(_qarpa_usos alvo saida)
  get_target_property(fila ${alvo} LINK_LIBRARIES)
  set(vistos)
  while(fila)
    list(POP_FRONT fila item)
    if(NOT item OR item MATCHES "\\$<" OR item IN_LIST vistos)
      continue()
    endif()
    list(APPEND vistos ${item})
    if(TARGET ${item})
      get_target_property(real ${item} ALIASED_TARGET)
      if(real)
        list(APPEND vistos ${real})
      else()
        set(real ${item})
      endif()
      get_target_property(repassa ${real} INTERFACE_LINK_LIBRARIES)
      if(repassa)
        list(APPEND fila ${repassa})
      endif()
    endif()
  endwhile()
  set(${saida} ${vistos} PARENT_SCOPE)
endfunction()

function(_qarpa_pch_nos_alvos pasta)
  get_property(alvos DIRECTORY ${pasta} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(alvo IN LISTS alvos)
    get_target_property(tipo ${alvo} TYPE)
    get_target_property(propria ${alvo} PRECOMPILE_HEADERS)
    get_target_property(reusa ${alvo} PRECOMPILE_HEADERS_REUSE_FROM)
    if(NOT tipo MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$" OR propria OR reusa)
      continue()
    endif()
    _qarpa_usos(${alvo} usos)
    if(NOT "Qt6::Core" IN_LIST usos)
      continue()
    elseif("GTest::gtest" IN_LIST usos)
      set(tipo_pch qarpa_pch_gtest)
    elseif("Qt6::Widgets" IN_LIST usos AND TARGET qarpa_pch_janelas)
      set(tipo_pch qarpa_pch_janelas)
    else()
      set(tipo_pch qarpa_pch_qt)
    endif()
    # Test targets are compiled with the tests' own options.
    get_target_property(pasta_fonte ${alvo} SOURCE_DIR)
    string(FIND "${pasta_fonte}/" "${PROJECT_SOURCE_DIR}/tests/" inicio)
    if(inicio EQUAL 0)
      set(tipo_pch ${tipo_pch}_teste)
    endif()
    target_precompile_headers(${alvo} REUSE_FROM ${tipo_pch})
    # Loading a precompiled header costs about a second. The moc file that
    # automoc adds is empty in the test programs (a test's own moc output is
    # included by its source) and nearly so outside the window libraries.
    get_target_property(automoc ${alvo} AUTOMOC)
    if(automoc AND NOT (tipo STREQUAL "STATIC_LIBRARY" AND tipo_pch STREQUAL "qarpa_pch_janelas"))
      get_target_property(pasta_binaria ${alvo} BINARY_DIR)
      set_source_files_properties(${pasta_binaria}/${alvo}_autogen/mocs_compilation.cpp
        TARGET_DIRECTORY ${alvo} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
  get_property(subpastas DIRECTORY ${pasta} PROPERTY SUBDIRECTORIES)
  foreach(subpasta IN LISTS subpastas)
    _qarpa_pch_nos_alvos(${subpasta})
  endforeach()
endfunction()

# Called once every target is defined: each target of the project that uses
# Qt takes the precompiled header of its kind.
function(qarpa_cabecalhos_precompilados)
  if(NOT QARPA_PCH)
    return()
  endif()
  _qarpa_pch_alvo(qarpa_pch_qt "${_qarpa_pch_base}" Qt6::Core)
  _qarpa_pch_alvo(qarpa_pch_qt_teste "${_qarpa_pch_base}" Qt6::Core)
  _qarpa_pch_alvo(qarpa_pch_gtest_teste "${_qarpa_pch_gtest}" Qt6::Core GTest::gtest)
  if(TARGET Qt6::Widgets)
    _qarpa_pch_alvo(qarpa_pch_janelas "${_qarpa_pch_janelas}" Qt6::Widgets)
    _qarpa_pch_alvo(qarpa_pch_janelas_teste "${_qarpa_pch_janelas}" Qt6::Widgets)
  endif()
  _qarpa_pch_nos_alvos(${CMAKE_CURRENT_SOURCE_DIR})
endfunction()
