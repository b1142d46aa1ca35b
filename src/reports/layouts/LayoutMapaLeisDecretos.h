#pragma once
// The printed map of laws and decrees: the entity frame with the column
// heading ÓRGÃO, AUTORIZAÇÃO (LEI and DECRETO, number and date), TIPO DE
// CRÉDITO and FONTE DE RECURSOS; the law number underlined where the
// computation says so.
#include "reports/calculo/MapaLeisDecretos.h"
#include "reports/motor/Dados.h"
#include "reports/motor/Documento.h"

namespace qarpa::relatorio {

Layout LayoutMapaLeisDecretos(const MapaLeisDecretos& mapa);

// The map's lines as records: CODAUDESP, LEI, DTLEI, DECRETO, DTLAN, the
// eight amounts (an empty text where there is no amount) and SUBLINHADA
// ("S" when the law number is underlined).
class DadosMapaLeisDecretos : public Dados {
public:
    explicit DadosMapaLeisDecretos(const std::vector<LinhaMapa>& linhas) : linhas_(linhas) {}
    int quantidade() const override { return int(linhas_.size()); }
    ValorCampo valor(int registro, const QString& campo) const override;

private:
    const std::vector<LinhaMapa>& linhas_;
};

Documento DocumentoMapaLeisDecretos(const MapaLeisDecretos& mapa);
// The same, told of each page as it is laid out.
Documento DocumentoMapaLeisDecretosPorPagina(const MapaLeisDecretos& mapa, const AndamentoPaginas& andamento);

}  // namespace qarpa::relatorio
