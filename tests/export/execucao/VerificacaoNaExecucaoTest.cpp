// The run checks the file it puts in place, and what the checker finds there
// is a fault of the writer. Control characters stored in the database never
// get that far: each text field drops them (a TAB becomes a blank).
#include "ExecucaoTeste.h"

#include "export/execucao/VerificaArquivoGerado.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace qarpa::teste {
namespace {

using VerificacaoNaExecucao = ExecucaoTeste;

bool SemControle(const QString& linha) {
    return std::none_of(linha.begin(), linha.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

TEST_F(VerificacaoNaExecucao, ControlCharactersOfTheDatabaseNeverReachTheFile) {
    // A journal text holding each control character (NUL, 0x01 to 0x1F, DEL).
    QString sql = QStringLiteral("UPDATE CONDIA_TCE SET DISCRI = 'HIST'");
    QString complemento = QStringLiteral("HIST");
    for (int c = 0; c <= 0x7F; c = c == 0x1F ? 0x7F : c + 1) {
        sql += QStringLiteral(" || ASCII_CHAR(%1) || 'X'").arg(c);
        complemento += c == '\t' ? QStringLiteral(" X") : QStringLiteral("X");
    }
    dm->SQL(sql + QStringLiteral(" WHERE SEQUENCIA = 1"));
    dm->SQL(QStringLiteral("UPDATE QARPA_CARGOS SET NOME = 'JOAO' || ASCII_CHAR(9) || 'DA' || ASCII_CHAR(13) || "
                           "ASCII_CHAR(10) || ' SILVA' || ASCII_CHAR(0) WHERE CODIGO = 1"));

    // exporta() also holds the run's own check of the file to no problem.
    EXPECT_EQ(exporta(ItemReferencia("401"), 0), ResultadoExportacao::Sucesso);
    const QStringList linhas = this->linhas("1QUADRIMESTRE.TXT");
    ASSERT_FALSE(linhas.isEmpty());
    EXPECT_TRUE(std::all_of(linhas.begin(), linhas.end(), SemControle));
    EXPECT_EQ(linhas.filter(QStringLiteral("HIST")).value(0).mid(64, 300), complemento.leftJustified(300));
    EXPECT_EQ(linhas.filter(QStringLiteral("JOAO")).value(0).mid(53, 50), QStringLiteral("JOAO DA SILVA").leftJustified(50));
}

// A byte that a faulty writer let through (here a TAB in a person's name) is
// listed in the memo by line, column, record and field, and marks the run in
// error.
TEST_F(VerificacaoNaExecucao, AProblemOfTheWrittenFileGoesToTheMemoAndMarksTheRunInError) {
    ASSERT_EQ(exporta(ItemReferencia("401"), 0), ResultadoExportacao::Sucesso);
    const QString caminho = QDir(destino).filePath("1QUADRIMESTRE.TXT");
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadWrite));
    const qint64 tamanho = arquivo.size();
    ASSERT_TRUE(arquivo.seek(1202 + 57));  // line 2, a record 010: the name's fifth character
    arquivo.write("\t");
    arquivo.close();

    VerificacaoSimultanea verificacao(caminho, "1QUADRIMESTRE.TXT", "401", ProblemasNoMemo);
    verificacao.avanca(tamanho);
    gravador.memo.clear();
    AndamentoExportacao andamento(gravador);
    VerificaArquivoGerado(andamento, verificacao.conclui());
    ASSERT_EQ(gravador.memo.size(), 1) << gravador.memo.join('\n').toStdString();
    EXPECT_TRUE(gravador.memo[0].startsWith(QString::fromUtf8(PrefixoProblemaArquivoGerado)));
    EXPECT_TRUE(gravador.memo[0].endsWith(
        QString::fromUtf8(", coluna 58, registro 010, campo 10 (NOME): caractere de controle (byte 0x09)")))
        << gravador.memo[0].toStdString();
    EXPECT_TRUE(andamento.houveInconsistencia());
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
