// The record-100 spill: lines come back in group order as the Windows-1252
// bytes the file would get from them, with the characters written as "?"
// and the memo messages.
#include "export/LinhasPendentes.h"
#include "export/Windows1252.h"

#include <gtest/gtest.h>

namespace qarpa {
namespace {

// A record of 1200 characters starting with `inicio`, blank-filled.
QString Linha(const QString& inicio)
{
    return inicio + QString(TamanhoRegistro - 1 - inicio.size(), QLatin1Char(' ')) + QStringLiteral("*");
}

TEST(LinhasPendentes, VoltamEmOrdemDeGrupoComOsBytesOsSubstituidosEAsMensagens)
{
    // Control bytes that the packing uses as markers, runs shorter and
    // longer than a count byte holds, accented letters and a character
    // outside Windows-1252.
    const QString marcadores = QString(QChar(0)) + QChar(1) + QChar(2) + QChar(3) + QChar(3) + QChar(3) + QChar(3);
    const QString primeira = Linha(QStringLiteral("100") + marcadores + QString(300, QLatin1Char('0')) +
                                   QStringLiteral("aaab Ação Ω €"));
    const QString segunda = Linha(QStringLiteral("100 crédito"));
    const QString terceira = Linha(QString());

    LinhasPendentes pendentes;
    pendentes.acrescenta(1, true, segunda, {});
    pendentes.acrescenta(0, false, primeira, {QStringLiteral("Contador não informado! - Controle: 7"), QString()});
    pendentes.acrescenta(1, false, terceira, {});
    pendentes.ordena({1, 0});  // group 1 is written first

    std::vector<QString> esperadas{terceira, segunda, primeira};
    ASSERT_EQ(pendentes.entradas().size(), esperadas.size());
    QByteArray bytes;
    QList<CaractereSubstituido> substituidos;
    QStringList mensagens;
    for (std::size_t i = 0; i < esperadas.size(); ++i) {
        SCOPED_TRACE(i);
        pendentes.le(pendentes.entradas()[i], bytes, substituidos, mensagens);
        QList<qsizetype> posicoes;
        EXPECT_EQ(bytes, ParaWindows1252(esperadas[i], posicoes));
        ASSERT_EQ(substituidos.size(), posicoes.size());
        for (qsizetype j = 0; j < posicoes.size(); ++j) {
            EXPECT_EQ(substituidos[j].coluna, posicoes[j] + 1);
            EXPECT_EQ(substituidos[j].caractere, esperadas[i][posicoes[j]]);
        }
        const QStringList mensagensEsperadas =
            i == 2 ? QStringList{QStringLiteral("Contador não informado! - Controle: 7"), QString()} : QStringList();
        EXPECT_EQ(mensagens, mensagensEsperadas);
    }
    EXPECT_EQ(substituidos.size(), 1);
    EXPECT_LT(pendentes.bytesGravados(), quint64(3 * TamanhoRegistro) / 4);
}

}  // namespace
}  // namespace qarpa
