# Records 010 and 020 on fixture databases.
qarpa_gtest(test_registros010020
  SOURCES Registros010020Test.cpp ../data/DataModuleTeste.cpp
  LIBS qarpa_export qarpa_fixtures)
