// Record 020: one line per budget allocation of the exercise with its source.
#include "common/ConverteInteiro.h"
#include "data/BaseDados.h"
#include "export/formato/Layouts.h"
#include "export/registros/Registros.h"

namespace qarpa {
namespace {

const QString Legenda020 = QStringLiteral("020 - Fontes de Recurso");

const QString SelecaoFontes = QStringLiteral(
    "select distinct a.foninduso, a.fongrupo, a.foncodigo, case when d.tipo = '2' then '2' else '1' end as esfera, "
    "D.codaudesp as codqar, cast(coalesce(a.foninduso,'0') as integer)||cast(coalesce(a.fongrupo, '1') as "
    "integer)||coalesce(a.foncodigo, '00') as fonte, a.ficha, c.foncodigodesc as descricao from desdis a inner "
    "join foncodigo c on c.foncodigo = a.foncodigo inner join tabempresa d on d.empresa = a.empresa where "
    "a.extra = 'N'");

// The source number with four digits at least, then the allocation with six:
// source "0101" and allocation 123 give 0101000123.
QString CodigoFonte(const QString& fonte, const QString& ficha) {
    return QStringLiteral("%1%2")
        .arg(ConverteInteiro(fonte), 4, 10, QLatin1Char('0'))
        .arg(ConverteInteiro(ficha), 6, 10, QLatin1Char('0'));
}

}  // namespace

void Registro_020(const DadosExportacao& dados, TDM& dm, SaidaRegistros& saida) {
    saida.andamento.CRIAR_ARQ(Legenda020);

    DatasetCliente& fontes = dm.CdsGeral;
    fontes.Close();
    fontes.CommandText = SelecaoFontes;
    fontes.Params.clear();
    if (dados.entidadeEscolhida()) {
        fontes.CommandText += QStringLiteral(" and A.EMPRESA = ? ");
        fontes.Params.push_back(dados.Entidade);
    }
    fontes.Open();

    const int total = fontes.recordCount();
    saida.andamento.progressoLinhas(0, total);

    int escritas = 0;
    for (fontes.primeiro(); !fontes.eof(); fontes.proximo()) {
        saida.andamento.verificaCancelamento();
        ++saida.Sequencia;
        const ValoresRegistro valores{
            {QStringLiteral("ESFERA"), fontes.texto(QStringLiteral("ESFERA"))},
            {QStringLiteral("CODQAR"), fontes.texto(QStringLiteral("CODQAR"))},
            {QStringLiteral("CODIGO_FONTE"),
             CodigoFonte(fontes.texto(QStringLiteral("FONTE")), fontes.texto(QStringLiteral("FICHA")))},
            {QStringLiteral("DESCRICAO"), fontes.texto(QStringLiteral("DESCRICAO"))},
        };
        saida.Arquivo.escreveRegistro(Layout020, valores);
        saida.andamento.progressoLinhas(++escritas, total);
    }
    fontes.Close();

    saida.andamento.Fecha_arq(escritas);
}

}  // namespace qarpa
