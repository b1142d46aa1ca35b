# The export run, its reference periods and pre-checks on fixture databases.
qarpa_gtest(test_execucao
  SOURCES CadastroDaChecagemTest.cpp PeriodosReferenciaTest.cpp PreChecagensTest.cpp ExecucaoTest.cpp ExecucaoTeste.cpp
  LIBS qarpa_export qarpa_fixtures)
