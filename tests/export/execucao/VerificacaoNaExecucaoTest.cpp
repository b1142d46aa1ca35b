// The run checks the file it put in place and lists what the checker finds
// in the memo. A control character stored in a person's name reaches the
// file as it is (free text is written unchanged), which is such a problem.
#include "ExecucaoTeste.h"

#include "export/execucao/VerificaArquivoGerado.h"

namespace qarpa::teste {
namespace {

using VerificacaoNaExecucao = ExecucaoTeste;

TEST_F(VerificacaoNaExecucao, AProblemOfTheWrittenFileGoesToTheMemoAndEndsInError) {
    dm->SQL("UPDATE QARPA_CARGOS SET NOME = 'JOAO' || ASCII_CHAR(9) || 'SILVA' WHERE CODIGO = 1");
    ParametrosExportacao parametros;
    parametros.itemReferencia = ItemReferencia("401");
    parametros.entidade = 0;
    parametros.pasta = destino;
    parametros.dataGeracao = QDate(2016, 5, 10);
    ExportacaoEvarda run(*dm, gravador);

    EXPECT_EQ(run.executa(parametros), ResultadoExportacao::ComInconsistencias);
    const QStringList problemas = gravador.memo.filter(QString::fromUtf8(PrefixoProblemaArquivoGerado));
    ASSERT_EQ(problemas.size(), 1) << gravador.memo.join('\n').toStdString();
    EXPECT_TRUE(problemas[0].endsWith(QString::fromUtf8(
        ", coluna 58, registro 010, campo 10 (NOME): caractere de controle (byte 0x09)")))
        << problemas[0].toStdString();
    EXPECT_EQ(gravador.caixas.back().texto, "Existem Arquivos Gerados com Erro!");
}

// A journal that does not balance is written as it is; the run ends by
// naming the event code and the file's totals, and in error.
TEST_F(VerificacaoNaExecucao, ADifferenceBetweenDebitsAndCreditsEndsTheMemoAndTheRunInError) {
    dm->SQL("UPDATE CONDIA_TCE SET DEBIT = DEBIT + 0.01 WHERE SEQUENCIA = 17");
    EXPECT_EQ(exporta(ItemReferencia("401"), 0), ResultadoExportacao::ComInconsistencias);
    ASSERT_GE(gravador.memo.size(), 2);
    EXPECT_EQ(gravador.memo.mid(gravador.memo.size() - 2),
              (QStringList{QString::fromUtf8("Arquivo gerado com débitos e créditos diferentes, evento 0300: débitos "
                                             "112.500,01, créditos 112.500,00, diferença de 0,01 a mais nos débitos"),
                           QString::fromUtf8("Arquivo gerado com débitos e créditos diferentes, arquivo inteiro: "
                                             "débitos 5.727.500,01, créditos 5.727.500,00, diferença de 0,01 a mais "
                                             "nos débitos")}));
    EXPECT_EQ(gravador.caixas.back().texto, "Existem Arquivos Gerados com Erro!");
}

}  // namespace
}  // namespace qarpa::teste
