#include "reports/janelas/TFrmRelRepasses.h"

#include "reports/layouts/LayoutRepasses.h"

namespace qarpa {

namespace {

relatorio::Documento Monta(TDM& dm, const QString& dt1, const QString& dt2, const relatorio::EscolhaEntidade& escolha)
{
    return relatorio::DocumentoRepasses(relatorio::CalculaRepasses(dm, dt1, dt2, escolha));
}

}  // namespace

TFrmRelRepasses::TFrmRelRepasses(ServicosRelatorio servicos, relatorio::EscolhaEntidade escolha, QWidget* parent)
    : JanelaRelatorioEntidade(servicos, std::move(escolha),
                              {"FrmRelRepasses", QStringLiteral("REPASSES PELA PREFEITURA"),
                               QStringLiteral("REPASSES PELA PREFEITURA"), relatorio::TituloRepasses, &Monta},
                              parent)
{
}

}  // namespace qarpa
