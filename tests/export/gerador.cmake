# The generator window driven by object names on fixture databases.
if(QARPA_GUI AND TARGET qarpa_gerador_ui)
  if(NOT TARGET qarpa_teste_janelas)
    add_subdirectory(${PROJECT_SOURCE_DIR}/tests/ui ${CMAKE_CURRENT_BINARY_DIR}/ui-suporte)
  endif()
  qarpa_qtest(test_gerador
    SOURCES gerador/TFrmGeradorTest.cpp
    LIBS qarpa_gerador_ui qarpa_teste_janelas qarpa_fixtures)
endif()
