# The generator window driven by object names on fixture databases.
if(QARPA_GUI)
  qarpa_qtest(test_gerador
    SOURCES gerador/TFrmGeradorTest.cpp
    LIBS qarpa_gerador_ui qarpa_teste_janelas qarpa_fixtures)
endif()
