# The export-file checker on the expected files and on broken copies of them.
qarpa_gtest(test_verificacao
  SOURCES VerificaArquivoTest.cpp VerificacaoSimultaneaTest.cpp
  LIBS qarpa_export)
target_compile_definitions(test_verificacao PRIVATE
  QARPA_ESPERADOS="${PROJECT_SOURCE_DIR}/tests/export/esperados")
