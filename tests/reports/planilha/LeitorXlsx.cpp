/*
 * Reads a workbook by running a Python helper, whose interpreter and script paths are fixed at
 * build time, and parsing the JSON it prints. LeXlsx maps that JSON onto PastaLida, and ResumeXlsx
 * onto ResumoXlsx for one column. PastaLida::valores then turns the cells into the text the CSV
 * holds.
 */
#include "LeitorXlsx.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <stdexcept>

namespace qarpa::teste {
namespace {

// Waits up to five minutes. A timeout or a nonzero exit throws with the helper's stderr. Output
// that is not a JSON object yields an empty object, whose fields read as empty or zero.
QJsonObject Executa(const QStringList& argumentos) {
    QProcess leitor;
    leitor.start(QStringLiteral(QARPA_PYTHON), QStringList{QStringLiteral(QARPA_LE_XLSX)} + argumentos);
    if (!leitor.waitForFinished(300000) || leitor.exitCode() != 0)
        throw std::runtime_error("le_xlsx.py failed: " + leitor.readAllStandardError().toStdString());
    return QJsonDocument::fromJson(leitor.readAllStandardOutput()).object();
}

QStringList Textos(const QJsonArray& valores) {
    QStringList textos;
    for (const QJsonValue& valor : valores) textos << valor.toString();
    return textos;
}

}  // namespace

std::vector<QStringList> PastaLida::valores() const {
    std::vector<QStringList> registros;
    for (const std::vector<CelulaLida>& linha : linhas) {
        QStringList registro;
        for (const CelulaLida& celula : linha)
            registro << (celula.tipo == QLatin1String("n") ? QString(celula.valor).replace('.', ',') : celula.valor);
        registros.push_back(registro);
    }
    return registros;
}

PastaLida LeXlsx(const QString& arquivo) {
    const QJsonObject lido = Executa({arquivo});
    // The first three fields come straight from the JSON. The two braces leave the widths and the
    // rows empty, to be filled below.
    PastaLida pasta{Textos(lido["folhas"].toArray()), lido["congelado"].toString(), lido["filtro"].toString(), {}, {}};
    for (const QJsonValue& largura : lido["larguras"].toArray()) pasta.larguras.push_back(largura.toDouble());
    for (const QJsonValue& linha : lido["linhas"].toArray()) {
        std::vector<CelulaLida>& celulas = pasta.linhas.emplace_back();
        for (const QJsonValue& celula : linha.toArray()) {
            const QJsonObject c = celula.toObject();
            // A key missing from a cell reads as an empty text or as false.
            celulas.push_back({c["t"].toString(), c["v"].toString(), c["f"].toString(), c["b"].toBool()});
        }
    }
    return pasta;
}

ResumoXlsx ResumeXlsx(const QString& arquivo, int coluna) {
    // The column index goes to the helper as a second argument, which makes it answer with the row
    // count, the sum and the last row instead of every cell.
    const QJsonObject lido = Executa({arquivo, QString::number(coluna)});
    return {lido["linhas"].toInteger(), lido["soma"].toString(), Textos(lido["ultima"].toArray())};
}

}  // namespace qarpa::teste
