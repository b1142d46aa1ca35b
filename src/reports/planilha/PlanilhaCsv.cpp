#include "reports/planilha/PlanilhaCsv.h"

#include "common/Excecoes.h"
#include "common/GravacaoArquivo.h"

#include <QStringEncoder>

namespace qarpa::relatorio {
namespace {

constexpr char Separador = ';';
constexpr char FimDeLinha[] = "\r\n";
// Written out whenever the text gathered passes this size.
constexpr qsizetype Bloco = 1 << 20;

bool PrecisaAspas(QStringView texto) {
    for (const QChar caractere : texto)
        if (caractere == QLatin1Char(Separador) || caractere == QLatin1Char('"') || caractere == QLatin1Char('\n') ||
            caractere == QLatin1Char('\r'))
            return true;
    return false;
}

// Encodes straight into the text gathered, without a buffer of its own per field.
void AcrescentaUtf8(QByteArray& saida, QStringView texto) {
    QStringEncoder utf8(QStringEncoder::Utf8);
    const qsizetype antes = saida.size();
    saida.resize(antes + utf8.requiredSpace(texto.size()));
    const char* fim = utf8.appendToBuffer(saida.data() + antes, texto);
    saida.truncate(fim - saida.constData());
}

// What a spreadsheet opening the file would take for a formula and run: a
// text that starts with "=", "+", "-" or "@", also after blanks (which an
// import may trim), or with a TAB or a CR.
bool PareceFormula(QStringView texto) {
    if (texto.startsWith(QLatin1Char('\t')) || texto.startsWith(QLatin1Char('\r'))) return true;
    for (const QChar caractere : texto) {
        if (caractere == QLatin1Char(' ')) continue;
        return caractere == QLatin1Char('=') || caractere == QLatin1Char('+') || caractere == QLatin1Char('-') ||
               caractere == QLatin1Char('@');
    }
    return false;
}

// A field that holds the separator, a double quote or a line break is
// quoted, its double quotes doubled, so that the row stays whole. A text
// that looks like a formula gets an apostrophe in front, the spreadsheets'
// mark of a text cell: a name from the database is shown, never run.
// Amounts have a writer of their own and stay numbers.
void AcrescentaTexto(QByteArray& saida, const QString& texto) {
    const QString celula = PareceFormula(texto) ? QLatin1Char('\'') + texto : texto;
    if (!PrecisaAspas(celula)) {
        AcrescentaUtf8(saida, celula);
        return;
    }
    saida += '"';
    AcrescentaUtf8(saida, QString(celula).replace(QLatin1Char('"'), QLatin1String("\"\"")));
    saida += '"';
}

void AcrescentaCelula(QByteArray& saida, const CelulaPlanilha& celula) {
    if (const Decimal* valor = std::get_if<Decimal>(&celula)) {
        saida += valor->Formata(2, QLatin1Char(',')).toLatin1();
    } else {
        AcrescentaTexto(saida, std::get<QString>(celula));
    }
}

void AcrescentaLinha(QByteArray& saida, const QStringList& campos) {
    for (qsizetype i = 0; i < campos.size(); ++i) {
        if (i > 0) saida += Separador;
        AcrescentaTexto(saida, campos[i]);
    }
    saida += FimDeLinha;
}

}  // namespace

void GravaCsv(const Planilha& planilha, const QString& arquivo, const std::function<bool()>& cancelado) {
    GravacaoArquivo gravacao(arquivo);
    QByteArray saida;
    saida.reserve(2 * Bloco);
    saida += "\xEF\xBB\xBF";
    for (const QStringList& linha : planilha.cabecalho) AcrescentaLinha(saida, linha);
    saida += FimDeLinha;
    QStringList titulos{TituloTipoLinha};
    for (const ColunaPlanilha& coluna : planilha.colunas) titulos << coluna.titulo;
    AcrescentaLinha(saida, titulos);
    LinhaPlanilha linha;
    for (size_t indice = 0; indice < planilha.linhas; ++indice) {
        if (cancelado && cancelado()) throw Abortado();
        planilha.preenche(indice, linha);
        AcrescentaTexto(saida, linha.tipo);
        for (const CelulaPlanilha& celula : linha.celulas) {
            saida += Separador;
            AcrescentaCelula(saida, celula);
        }
        saida += FimDeLinha;
        if (saida.size() >= Bloco) {
            gravacao.escreve(saida);
            saida.resize(0);
        }
    }
    gravacao.escreve(saida);
    gravacao.conclui(cancelado);
}

}  // namespace qarpa::relatorio
