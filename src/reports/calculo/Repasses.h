#pragma once
// The transfers report: month by month, from the first month of the period
// to the last, what entities of type 1 paid on budget lines classified under
// "3237" to receivers of each court entity type.
#include "common/Decimal.h"
#include "reports/calculo/Andamento.h"
#include "reports/calculo/CabecalhoEntidade.h"
#include "reports/calculo/ConsultaRelatorio.h"
#include "reports/calculo/EscolhaEntidade.h"

#include <QString>
#include <array>
#include <vector>

namespace qarpa {
class TDM;
namespace fb {
class Conexao;
}
}

namespace qarpa::relatorio {

// The eight amount columns in print order: CM, FME, FUNDEB, FMS, FMAS, IPM, SAAE, OUTROS.
inline constexpr int ColunasRepasse = 8;
extern const std::array<const char*, ColunasRepasse> CamposValorRepasse;

struct LinhaRepasse {
    QString mes;    // "Jan" to "Dez"
    QString orgao;  // court code, "-" and name of the suite's default entity
    std::array<Decimal, ColunasRepasse> valores{};
};

// The printed report cuts `orgao` to the width of its dataset's field.
inline constexpr int LarguraOrgaoImpresso = 20;

struct Repasses {
    CabecalhoEntidade cabecalho;
    std::vector<LinhaRepasse> linhas;
    std::array<Decimal, ColunasRepasse> totais{};
};

inline const QString TituloRepasses =
    QString::fromUtf8("DEMONSTRATIVO DAS TRANSFERÊNCIAS FINANCEIRAS REPASSADAS PELA PREFEITURA");

// The months are characters 4 and 5 of dt1 and dt2 (dd.mm.yyyy); a first
// month after the last gives no line. The entity choice only decides the
// heading. Throws RelatorioRecusado when one entity is chosen without a number.
Repasses CalculaRepasses(TDM& dm, const QString& dt1, const QString& dt2, const EscolhaEntidade& escolha);

// The computation in its two halves: first on the data module (the refusal,
// the heading, the months), then the statements on any attachment, one of
// its own when another thread runs them.
struct PreparoRepasses {
    CabecalhoEntidade cabecalho;
    int primeiroMes = 0;
    int ultimoMes = 0;
};
PreparoRepasses PreparaRepasses(TDM& dm, const QString& dt1, const QString& dt2, const EscolhaEntidade& escolha);
Repasses LeRepasses(fb::Conexao& conexao, const PreparoRepasses& preparo, const Andamento& andamento = {});

// The two statements: the label of the default entity, and every month's
// sums at once.
std::vector<ConsultaRelatorio> ConsultasRepasses(int primeiroMes, int ultimoMes);

}  // namespace qarpa::relatorio
