# The run's own check of the file it wrote, on fixture databases.
qarpa_gtest(test_verificacao_execucao
  SOURCES VerificacaoNaExecucaoTest.cpp ExecucaoTeste.cpp
  LIBS qarpa_export qarpa_fixtures)
