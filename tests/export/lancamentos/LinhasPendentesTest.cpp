// The record-100 spill: lines come back in group order as the Windows-1252
// bytes the file would get from them, with the characters written as "?"
// and the memo messages.
#include "export/formato/Windows1252.h"
#include "export/lancamentos/LinhasPendentes.h"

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
    EXPECT_EQ(pendentes.quantidade(), esperadas.size());
    QByteArray bytes;
    QList<CaractereSubstituido> substituidos;
    QStringList mensagens;
    for (std::size_t i = 0; i < esperadas.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(pendentes.proxima(bytes, substituidos, mensagens));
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
    EXPECT_FALSE(pendentes.proxima(bytes, substituidos, mensagens));
    EXPECT_EQ(substituidos.size(), 1);
    EXPECT_LT(pendentes.bytesGravados(), quint64(3 * TamanhoRegistro) / 4);
}

// Far more lines than memory holds at once, of three groups interleaved as
// a fetch mixes them: each group comes back whole and in arrival order
// across the stretches it was written in, and a group without lines or
// missing from the order changes nothing else.
TEST(LinhasPendentes, GruposIntercaladosVoltamInteirosAtravesDosTrechos)
{
    constexpr int quantidade = 30000;
    // Digits that do not repeat, so that a line packs to about its size.
    const auto linha = [](int i) {
        QString texto;
        for (int j = 0; texto.size() < TamanhoRegistro - 20; ++j) texto += QString::number(quint64(i) * 7919 + j * 104729);
        return Linha(QString::number(i) + QLatin1Char(' ') + texto.left(TamanhoRegistro - 20));
    };
    const auto grupo = [](int i) { return quint32(i % 3 == 0 ? 4 : i % 5 == 0 ? 2 : 0); };
    const auto credito = [](int i) { return i % 4 == 1; };

    LinhasPendentes pendentes;
    for (int i = 0; i < quantidade; ++i) pendentes.acrescenta(grupo(i), credito(i), linha(i), {});
    // Group 7 is missing from the order: its lines do not come back.
    pendentes.acrescenta(7, false, linha(-1), {});
    pendentes.ordena({2, 3, 4, 0});  // group 3 has no lines

    std::vector<int> esperadas;
    for (const quint32 g : {2u, 4u, 0u})
        for (const bool c : {false, true})
            for (int i = 0; i < quantidade; ++i)
                if (grupo(i) == g && credito(i) == c) esperadas.push_back(i);
    QByteArray bytes;
    QList<CaractereSubstituido> substituidos;
    QStringList mensagens;
    std::vector<int> lidas;
    while (pendentes.proxima(bytes, substituidos, mensagens)) {
        const int i = bytes.left(bytes.indexOf(' ')).toInt();
        lidas.push_back(i);
        QList<qsizetype> posicoes;
        if (bytes != ParaWindows1252(linha(i), posicoes)) ADD_FAILURE() << "line " << i << " changed";
    }
    EXPECT_EQ(lidas, esperadas);
    // The lines went to the file in many stretches (memory holds 8 MiB).
    EXPECT_GT(pendentes.bytesGravados(), quint64(16) << 20);
}

}  // namespace
}  // namespace qarpa
