#pragma once
// The printed transfers report: the entity frame with the column heading
// Mês, ÓRGÃO over ENTIDADE, and the eight receiver columns.
#include "reports/calculo/Repasses.h"
#include "reports/motor/Dados.h"
#include "reports/motor/Documento.h"

namespace qarpa::relatorio {

Layout LayoutRepasses(const Repasses& repasses);

// The months as records: MES, ORGAO and the eight amounts.
class DadosRepasses : public Dados {
public:
    explicit DadosRepasses(const std::vector<LinhaRepasse>& linhas) : linhas_(linhas) {}
    int quantidade() const override { return int(linhas_.size()); }
    ValorCampo valor(int registro, const QString& campo) const override;

private:
    const std::vector<LinhaRepasse>& linhas_;
};

Documento DocumentoRepasses(const Repasses& repasses);
// The same, told of each page as it is laid out.
Documento DocumentoRepassesPorPagina(const Repasses& repasses, const AndamentoPaginas& andamento);

}  // namespace qarpa::relatorio
