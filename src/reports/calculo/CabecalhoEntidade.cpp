#include "reports/calculo/CabecalhoEntidade.h"

#include "data/BaseDados.h"
#include "data/firebird/Comando.h"
#include "reports/calculo/TransacaoLeitura.h"

namespace qarpa::relatorio {
namespace {

QByteArray LeLogo(TDM& dm)
{
    fb::Transacao transacao = TransacaoLeitura(dm);
    fb::Comando consulta(transacao, QStringLiteral("select * from logo"));
    consulta.executa();
    if (!consulta.proxima()) return {};
    // Binary blobs arrive one character per byte.
    const fb::Valor logo = consulta.valor(QStringLiteral("LOGO"));
    return logo ? logo->toLatin1() : QByteArray();
}

}  // namespace

CabecalhoEntidade MontaCabecalhoEntidade(TDM& dm, const QString& titulo, std::optional<int> entidade,
                                  const QString& dt1, const QString& dt2)
{
    CabecalhoEntidade cabecalho;
    const int numero = entidade.value_or(0);
    cabecalho.nome = dm.Retorna_Entidade2(QStringLiteral("NOME"), numero);
    cabecalho.endereco = dm.Retorna_Entidade2(QStringLiteral("ENDERECO"), numero);
    cabecalho.cnpj = dm.Retorna_Entidade2(QStringLiteral("CNPJ"), numero);
    cabecalho.consolidado = !entidade.has_value();
    cabecalho.logo = LeLogo(dm);
    cabecalho.titulo = titulo;
    cabecalho.periodo = QStringLiteral("PERIODO: ") + dt1 + QString::fromUtf8("  até  ") + dt2;
    return cabecalho;
}

}  // namespace qarpa::relatorio
