#include "reports/planilha/Planilha.h"

#include "common/GravacaoArquivo.h"

namespace qarpa::relatorio {
namespace {

constexpr char Separador = ';';
constexpr char FimDeLinha[] = "\r\n";
// Written out whenever the text gathered passes this size.
constexpr qsizetype Bloco = 1 << 20;

// A field that holds the separator, a double quote or a line break is
// quoted, its double quotes doubled, so that the row stays whole.
void AcrescentaTexto(QByteArray& saida, const QString& texto) {
    const QByteArray bytes = texto.toUtf8();
    if (!bytes.contains(Separador) && !bytes.contains('"') && !bytes.contains('\n') && !bytes.contains('\r')) {
        saida += bytes;
        return;
    }
    saida += '"';
    for (const char caractere : bytes) {
        if (caractere == '"') saida += '"';
        saida += caractere;
    }
    saida += '"';
}

void AcrescentaCelula(QByteArray& saida, const CelulaPlanilha& celula) {
    if (const Decimal* valor = std::get_if<Decimal>(&celula))
        saida += valor->Formata(2, QLatin1Char(',')).toLatin1();
    else
        AcrescentaTexto(saida, std::get<QString>(celula));
}

void AcrescentaLinha(QByteArray& saida, const QStringList& campos) {
    for (qsizetype i = 0; i < campos.size(); ++i) {
        if (i > 0) saida += Separador;
        AcrescentaTexto(saida, campos[i]);
    }
    saida += FimDeLinha;
}

}  // namespace

std::vector<QStringList> CabecalhoPlanilha(const QString& titulo, const PeriodoRelatorio& periodo,
                                           const QString& entidade, bool consolidado) {
    QStringList linhaEntidade{QStringLiteral("Entidade"), entidade};
    if (consolidado) linhaEntidade << QStringLiteral("CONSOLIDADO");
    return {{titulo},
            {QString::fromUtf8("Período"), DataComBarras(periodo.DT1), DataComBarras(periodo.DT2)},
            linhaEntidade};
}

QString JuntaTitulos(const QStringList& niveis) {
    return niveis.join(QStringLiteral(" - "));
}

LinhaPlanilha LinhaTotais(int colunasTexto, std::span<const Decimal> totais) {
    LinhaPlanilha linha{QStringLiteral("Total"), std::vector<CelulaPlanilha>(size_t(colunasTexto), QString())};
    linha.celulas.insert(linha.celulas.end(), totais.begin(), totais.end());
    return linha;
}

void GravaPlanilha(const Planilha& planilha, const QString& arquivo) {
    GravacaoArquivo gravacao(arquivo);
    QByteArray saida("\xEF\xBB\xBF");
    for (const QStringList& linha : planilha.cabecalho) AcrescentaLinha(saida, linha);
    saida += FimDeLinha;
    AcrescentaLinha(saida, QStringList{QStringLiteral("Tipo de linha")} + planilha.colunas);
    for (const LinhaPlanilha& linha : planilha.linhas) {
        AcrescentaTexto(saida, linha.tipo);
        for (const CelulaPlanilha& celula : linha.celulas) {
            saida += Separador;
            AcrescentaCelula(saida, celula);
        }
        saida += FimDeLinha;
        if (saida.size() >= Bloco) {
            gravacao.escreve(saida);
            saida.clear();
        }
    }
    gravacao.escreve(saida);
    gravacao.conclui();
}

}  // namespace qarpa::relatorio
