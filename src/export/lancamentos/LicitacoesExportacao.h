#pragma once
// The tenders of the exercise, read once per record-100 writer and looked up
// for every journal line: the court data of the tender behind a payment.
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace qarpa {

namespace fb {
class Transacao;
}

// The tender columns that record 100 carries, as the tender row holds them
// (all empty when no tender matches).
struct LinhaLicitacao {
    QString tipo, processo, proclic, datalic, resumoObjeto, tipoApuracao, tipoPubl, dtpub, valorAdjudic, codtce;
};

// What one journal line writes in fields 35 to 42 and 64, with the memo
// messages of fields 36 and 64 (empty when there is nothing to report).
struct DadosLicitacao {
    QString tipo, processo, datalic, resumoObjeto, tipoApuracao, tipoPubl, dtpub, valorAdjudic, codtce;
    QString mensagemModalidade;
    QString mensagemCodigoTce;
};

// The tender statement (fixed text, no outside value).
const QString& SqlLicitacoes();

class LicitacoesExportacao {
public:
    // Reads every tender row on the transaction.
    explicit LicitacoesExportacao(fb::Transacao& transacao);

    // The first tender whose NLICITACAO is the line's NUMLIC when it has one;
    // otherwise by the line's process number (NNNNNNN/YYYY read as NNNNNNNYY)
    // within the line's entity. anoDoc is the line's document year. Throws
    // ErroConversao for a non-numeric year when the year test runs.
    DadosLicitacao procura(const QString& numlic, const QString& proclic, const QString& empresa,
                           const QString& anoDoc) const;

private:
    const LinhaLicitacao* encontra(const QString& numlic, const QString& proclic, const QString& empresa) const;

    std::vector<LinhaLicitacao> linhas_;
    QHash<QString, int> porNumero_;    // NLICITACAO -> first row
    QHash<QString, int> porProcesso_;  // "<PROCLIC>/<EMPRESA>" -> first row
};

}  // namespace qarpa
