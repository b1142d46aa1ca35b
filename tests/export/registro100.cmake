# Record 100 and its lookups on fixture databases; the fast field renderer.
qarpa_gtest(test_registro100
  SOURCES Registro100Test.cpp CampoRapidoTest.cpp LinhasPendentesTest.cpp ../data/DataModuleTeste.cpp
  LIBS qarpa_export qarpa_fixtures)
