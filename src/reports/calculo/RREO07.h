#pragma once
// RREO annex 7, payables carried over by power and organ: the validation of
// the payables and the computation of the printed lines. Plain rows and
// exact amounts; no widgets, no drawing.
#include "common/Decimal.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace qarpa::fb {
class Conexao;
}

namespace qarpa {

// The ten amount columns in print order: processed, then not processed;
// each registered before Y1, registered in Y1, cancelled, paid, to pay.
enum ColunaRREO07 {
    RP_ANT, RP_EXER, RP_CANC, RP_PAGO, RP_APAGAR,
    RPN_ANT, RPN_EXER, RPN_CANC, RPN_PAGO, RPN_APAGAR,
    QuantidadeColunasRREO07
};

// Field names of the columns, as the layout reads them.
extern const std::array<const char*, QuantidadeColunasRREO07> CamposRREO07;

// One printed line. GRUPO: 1 power, 2 organ, 9 intra-budget line of a
// power, 0 totals (I) and (II), 99 total (III).
struct LinhaRREO07 {
    int ORDEM = 0;
    int GRUPO = 0;
    QString PODER;
    QString ORGAO;
    QString NOME;
    std::array<Decimal, QuantidadeColunasRREO07> valores{};
};

// Entries that fall into no printed line: a code whose power is not in
// TABPODER, or an allocation whose RPROC is neither "S" nor "N".
struct ForaDoRelatorio {
    long long lancamentos = 0;
    Decimal valor;  // the sum of their VADEM
};

struct CalculoRREO07 {
    std::vector<LinhaRREO07> linhas;  // print order, the three totals last
    ForaDoRelatorio fora;
};

// Nothing when every registered payable carries its power and organ and its
// application modality; otherwise the message that stops the report.
std::optional<QString> ValidaRREO07(fb::Conexao& conexao);

// Progress of the computation: parts done of the total.
using ProgressoRREO07 = std::function<void(int feitos, int total)>;

// The statements of the computation, in the order it runs them: the row
// list, the five value queries (ANT, EXER, CANC, PAGO, APAGAR) and the count
// of entries outside every line. Their number never depends on the data.
std::vector<QString> InstrucoesRREO07(const QString& y1, const QString& e);

// The lines for the previous year y1 (four digits) and the end date e
// ("dd.mm.yyyy"). A fixed number of statements whatever the number of
// lines. Throws ErroConversao for a malformed year or date and the database
// layer's error for a failed statement.
CalculoRREO07 RESTOS_NRP_RP(fb::Conexao& conexao, const QString& y1, const QString& e,
                            const ProgressoRREO07& progresso = {});

}  // namespace qarpa
