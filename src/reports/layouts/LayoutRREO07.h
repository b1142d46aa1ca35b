#pragma once
// The printed form of RREO annex 7: A4 landscape, the title block and the
// three-level column heading on the first page only, one 7 pt line per
// computed line, a rule after each run of GRUPO, the page-footer rule and a
// blank signature area.
#include "reports/calculo/ExecucaoRREO07.h"
#include "reports/motor/Documento.h"

namespace qarpa {

// The preview opens at this zoom, in per cent.
constexpr int ZoomPreviaRREO07 = 95;

relatorio::Layout LayoutRREO07(const LegendasRREO07& legendas);

// The computed lines as the layout's records (ORGAO, NOME, GRUPO and the ten amounts).
class DadosRREO07 : public relatorio::Dados {
public:
    explicit DadosRREO07(const std::vector<LinhaRREO07>& linhas) : linhas_(linhas) {}
    int quantidade() const override { return int(linhas_.size()); }
    relatorio::ValorCampo valor(int registro, const QString& campo) const override;

private:
    const std::vector<LinhaRREO07>& linhas_;
};

relatorio::Documento DocumentoRREO07(const LegendasRREO07& legendas, const std::vector<LinhaRREO07>& linhas,
                                     const relatorio::AndamentoPaginas& andamento = {});

}  // namespace qarpa
