#pragma once
// The map of laws and decrees: every decree dated in the period, once per
// entity whose budget lines it moved, with the eight sums of that entity's
// movements of the period (three kinds of credit, five sources of funds).
#include "common/Decimal.h"
#include "reports/calculo/Andamento.h"
#include "reports/calculo/CabecalhoEntidade.h"
#include "reports/calculo/ConsultaRelatorio.h"
#include "reports/calculo/EscolhaEntidade.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace qarpa {
class TDM;
namespace fb {
class Conexao;
}
}

namespace qarpa::relatorio {

// The eight amount columns, in print order, by the names of their sums.
inline constexpr int ColunasMapa = 8;
extern const std::array<const char*, ColunasMapa> CamposValorMapa;

struct LinhaMapa {
    QString codaudesp;  // court code of the entity
    int empresa = 0;
    QString lei;
    QString dtlei;      // dd/mm/yyyy
    QString decreto;
    QString dtlan;      // dd/mm/yyyy
    // Empty where the decree has no movement of that sum in the period.
    std::array<std::optional<Decimal>, ColunasMapa> valores;
    // The decree rests on the budget law and moves cancellations, excess
    // revenue or credit operations.
    bool leiSublinhada = false;
};

struct MapaLeisDecretos {
    CabecalhoEntidade cabecalho;
    std::vector<LinhaMapa> linhas;
    std::array<Decimal, ColunasMapa> totais{};
};

inline const QString TituloMapa = QString::fromUtf8(
    "MAPA DEMONSTRATIVO DAS LEIS E DECRETOS REFERENTES AOS CRÉDITOS ADICIONAIS");

// dt1 and dt2 are the first and last day of the period, dd.mm.yyyy. Brings
// DESDIS.ESPECIAL into line with CREDITO first, in a transaction of its own
// committed before anything is read. Throws RelatorioRecusado when one
// entity is chosen without a number (nothing is changed then).
MapaLeisDecretos CalculaMapaLeisDecretos(TDM& dm, const QString& dt1, const QString& dt2,
                                         const EscolhaEntidade& escolha);

// The computation in its two halves: first on the data module (the refusal,
// the heading, the ESPECIAL alignment), then the statements on any
// attachment, one of its own when another thread runs them.
struct PreparoMapa {
    CabecalhoEntidade cabecalho;
    std::vector<ConsultaRelatorio> consultas;
};
PreparoMapa PreparaMapaLeisDecretos(TDM& dm, const QString& dt1, const QString& dt2, const EscolhaEntidade& escolha);
MapaLeisDecretos LeMapaLeisDecretos(fb::Conexao& conexao, const PreparoMapa& preparo,
                                    const Andamento& andamento = {});

// The four updates that keep ESPECIAL in line with CREDITO, all or none.
void AlinhaEspecialComCredito(TDM& dm);

// The statements the map reads the database with (the eight sums, the law
// of the budget, the rows), for measuring them apart from the computation.
std::vector<ConsultaRelatorio> ConsultasMapa(const QString& dt1, const QString& dt2, std::optional<int> entidade);

}  // namespace qarpa::relatorio
