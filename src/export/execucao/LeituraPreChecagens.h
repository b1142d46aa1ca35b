#pragma once
// What the pre-checks read, and the failures it gives for a period. Every
// statement runs once however many periods are checked: only the person
// checks (I.0011, I.0012) depend on the period, and they are read for all
// the periods asked at once.
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace qarpa {

class TDM;

// One failed check: its memo message (lines broken by CR) and the entity it
// names, if any.
struct FalhaPreChecagem {
    QString mensagem;
    std::optional<int> entidade;
    QString nomeEntidade;

    // "I.0011": the code the message starts with.
    QString codigo() const { return mensagem.mid(6, 6); }
};

class LeituraPreChecagens {
public:
    // Loads the chart's auxiliary table (closing it again) and reads what the
    // checks test for the periods of those codes. Database failures pass to
    // the caller.
    static LeituraPreChecagens Le(TDM& dm, const QStringList& codigos);

    // The failures of a period, in the order of the checks. `itemReferencia`
    // is the period list item; a code not read counts as nobody assigned.
    std::vector<FalhaPreChecagem> falhas(const QString& itemReferencia) const;

private:
    struct Entidade {
        int numero = 0;
        QString texto;  // "<empresa>-<nome>" as the messages name it
        QString nome;
        bool semCodigo = false;
        bool semTipo = false;
        QSet<QString> periodosComResponsavel;
    };

    bool semMunicipio_ = false;
    bool entidadesLidas_ = false;  // only when the municipality code is present
    bool fundebSemCorrelacao_ = false;
    bool aberturaPatrimonialLida_ = false;  // not for the budget-law file
    bool semAberturaPatrimonial_ = false;
    bool patrimonialDiferente_ = false;
    bool semAberturaOrcamentaria_ = false;
    bool orcamentariaDiferente_ = false;
    std::vector<Entidade> entidades_;     // of the court-code checks
    std::vector<Entidade> responsaveis_;  // of the person checks, in the order read
};

}  // namespace qarpa
