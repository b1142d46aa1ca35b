#include "reports/janelas/TFrmRelMapaLeisDecretos.h"

#include "reports/layouts/LayoutMapaLeisDecretos.h"

namespace qarpa {

namespace {

relatorio::Documento Monta(TDM& dm, const QString& dt1, const QString& dt2, const relatorio::EscolhaEntidade& escolha)
{
    return relatorio::DocumentoMapaLeisDecretos(relatorio::CalculaMapaLeisDecretos(dm, dt1, dt2, escolha));
}

}  // namespace

TFrmRelMapaLeisDecretos::TFrmRelMapaLeisDecretos(ServicosRelatorio servicos, relatorio::EscolhaEntidade escolha,
                                                 QWidget* parent)
    : JanelaRelatorioEntidade(servicos, std::move(escolha),
                              {"FrmRelMapaLeisDecretos", QStringLiteral("Leis e Decretos"),
                               QStringLiteral("MAPA DEMONSTRATIVO DAS LEIS E DECRETOS"), relatorio::TituloMapa, &Monta},
                              parent)
{
}

}  // namespace qarpa
