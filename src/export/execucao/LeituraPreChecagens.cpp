#include "export/execucao/LeituraPreChecagens.h"

#include "common/Decimal.h"
#include "data/BaseDados.h"
#include "export/formato/PeriodosReferencia.h"

namespace qarpa {
namespace {

DatasetCliente& Abre(TDM& dm, const QString& sql, const std::vector<Valor>& parametros = {})
{
    DatasetCliente& consulta = dm.QrAtualiza;
    consulta.Close();
    consulta.CommandText = sql;
    consulta.Params = parametros;
    consulta.Open();
    return consulta;
}

bool Vazio(TDM& dm, const QString& sql, const QString& coluna)
{
    DatasetCliente& consulta = Abre(dm, sql);
    return consulta.vazio() || consulta.texto(coluna).trimmed().isEmpty();
}

// A NULL sum (no entries at all) counts as balanced.
bool SaldoDiferente(TDM& dm, const QString& sql)
{
    const QString saldo = Abre(dm, sql).texto(QStringLiteral("SALDO"));
    return !saldo.isEmpty() && !Decimal::Converte(saldo).EhZero();
}

FalhaPreChecagem Geral(const char* mensagem) { return {QString::fromUtf8(mensagem), std::nullopt, {}}; }

}  // namespace

LeituraPreChecagens LeituraPreChecagens::Le(TDM& dm, const QStringList& codigos)
{
    struct FechaAuxiliar {
        TDM& dm;
        ~FechaAuxiliar()
        {
            dm.QrAtualiza.Close();
            dm.QrAtualiza.Params.clear();
            dm.CdsXML.fechar();
            dm.CdsXML.setFiltro(QString());
            dm.CdsXML.setCamposIndice(QString());
        }
    } fecha{dm};
    dm.CARREGA_TCEPCASP_ARQ(QStringLiteral("QARPAORGAO"), dm.CdsXML);

    LeituraPreChecagens l;
    l.semMunicipio_ = Vazio(dm, QStringLiteral("SELECT COD_MUNIC FROM CADCLI "), QStringLiteral("COD_MUNIC"));
    if (!l.semMunicipio_) {
        l.entidadesLidas_ = true;
        DatasetCliente& entidades = Abre(dm, QStringLiteral("select empresa, nome, tipo_tce, codaudesp from tabempresa  "));
        for (entidades.primeiro(); !entidades.eof(); entidades.proximo()) {
            Entidade e;
            e.numero = entidades.texto("EMPRESA").toInt();
            e.nome = entidades.texto("NOME");
            e.texto = entidades.texto("EMPRESA") + "-" + e.nome;
            e.semCodigo = entidades.texto("CODAUDESP").trimmed().isEmpty();
            e.semTipo = entidades.texto("TIPO_TCE").trimmed().isEmpty();
            l.entidades_.push_back(e);
        }
    }
    l.fundebSemCorrelacao_ =
        !Abre(dm, QStringLiteral("select * from recorc_deducoes where cod_tce is null and codre_ref like '9510%' ")).vazio();
    if (std::any_of(codigos.begin(), codigos.end(), [](const QString& c) { return c != QLatin1String("901"); })) {
        l.aberturaPatrimonialLida_ = true;
        l.semAberturaPatrimonial_ =
            Vazio(dm, QStringLiteral("select first 1 a.sequencia from condia_tce a where a.ie in (0,1)"),
                  QStringLiteral("SEQUENCIA"));
        l.patrimonialDiferente_ = SaldoDiferente(dm, QStringLiteral("select cast(sum(a.debit) - sum(a.credi) as "
                                                                    "numeric(14,2)) as saldo from condia_tce a "
                                                                    "where a.ie in (0,1)"));
    }
    l.semAberturaOrcamentaria_ = Vazio(dm, QStringLiteral("select first 1 a.sequencia from condia_tce a where a.ie = 2"),
                                       QStringLiteral("SEQUENCIA"));
    l.orcamentariaDiferente_ = SaldoDiferente(
        dm, QStringLiteral("select cast(sum(a.debit) - sum(a.credi) as numeric(14,2)) as saldo from condia_tce a "
                           "where a.ie = 2"));

    // One row per assignment of an entity in the periods (one row with a
    // NULL code when it has none). The person-type join does not restrict
    // the code read, so the authoriser and the accountant checks fail alike:
    // for an entity with no person of any kind assigned for the period; the
    // record-100 lines still report a missing authoriser or accountant. A
    // period code that is not a number matches no assignment.
    std::vector<Valor> periodos;
    QStringList marcas;
    for (const QString& codigo : codigos) {
        bool numero = false;
        codigo.toInt(&numero);
        periodos.push_back(numero ? Valor(codigo) : Valor());
        marcas << QStringLiteral("?");
    }
    DatasetCliente& responsaveis =
        Abre(dm,
             QStringLiteral("select a.empresa, a.nome, b.quadr, b.codigo as cod from tabempresa a "
                            "left join qarpa_relcargo b on b.empresa = a.empresa and b.quadr in (%1) "
                            "left join qarpa_cargos c on c.codigo = b.codigo and c.tipo = 1 ")
                 .arg(marcas.join(QStringLiteral(", "))),
             periodos);
    for (responsaveis.primeiro(); !responsaveis.eof(); responsaveis.proximo()) {
        const int numero = responsaveis.texto("EMPRESA").toInt();
        auto e = std::find_if(l.responsaveis_.begin(), l.responsaveis_.end(),
                              [numero](const Entidade& x) { return x.numero == numero; });
        if (e == l.responsaveis_.end()) {
            Entidade nova;
            nova.numero = numero;
            nova.nome = responsaveis.texto("NOME");
            nova.texto = responsaveis.texto("EMPRESA") + "-" + nova.nome;
            e = l.responsaveis_.insert(l.responsaveis_.end(), nova);
        }
        if (!responsaveis.texto("COD").trimmed().isEmpty()) e->periodosComResponsavel.insert(responsaveis.texto("QUADR").trimmed());
    }
    return l;
}

std::vector<FalhaPreChecagem> LeituraPreChecagens::falhas(const QString& itemReferencia) const
{
    const QString codigo = CodigoReferencia(itemReferencia);
    std::vector<FalhaPreChecagem> falhas;
    if (semMunicipio_)
        falhas.push_back(Geral("Erro: I.0001 - Código do Município deve ser Informado!!!\r"
                               "Clique no botão Cod.Municipio e informe!!!"));
    const QString entidadesClique = QStringLiteral("!!!\r") + QString::fromUtf8("Clique no botão Entidades e informe!!!");
    for (const Entidade& e : entidades_) {
        if (e.semCodigo)
            falhas.push_back({QString::fromUtf8("Erro: I.0003 - Código do QAR deve ser informado para a Entidade ") +
                                  e.texto + entidadesClique,
                              e.numero, e.nome});
        if (e.semTipo)
            falhas.push_back({QString::fromUtf8("Erro: I.0005 - Código do Tipo de Entidade deve ser informado ") +
                                  e.texto + entidadesClique,
                              e.numero, e.nome});
    }
    if (fundebSemCorrelacao_)
        falhas.push_back(Geral("Erro: I.0006 - Existem os Códigos de Receita do Fundeb sem a correlação com as "
                               "Receitas do QAR!!! \rClique no botão Receitas e efetue o acerto!!!"));
    if (codigo != QLatin1String("901") && aberturaPatrimonialLida_) {
        if (semAberturaPatrimonial_)
            falhas.push_back(Geral("Erro: I.0007 - Lançamento de Abertura Patrimonial do Diario PCASP não efetuado!!! "));
        if (patrimonialDiferente_)
            falhas.push_back(Geral("Erro: I.0008 - O total de Débitos e Créditos da Abertura Patrimonial estão "
                                   "diferentes!!! "));
    }
    if (semAberturaOrcamentaria_)
        falhas.push_back(Geral("Erro: I.0009 - Lançamento de Abertura Orçamentária do Diario PCASP não efetuado!!! "));
    if (orcamentariaDiferente_)
        falhas.push_back(Geral("Erro: I.0010 - O total de Débitos e Créditos da Abertura Orçamentária estão "
                               "diferentes!!! "));
    for (const char* inicio : {"Erro: I.0011 - Não foi definido Ordenador de Despesa para a Entidade: ",
                               "Erro: I.0012 - Não foi definido Contador para a Entidade: "})
        for (const Entidade& e : responsaveis_)
            if (!e.periodosComResponsavel.contains(codigo))
                falhas.push_back({QString::fromUtf8(inicio) + e.texto + " para a Referencia " + itemReferencia + " !!! ",
                                  e.numero, e.nome});
    return falhas;
}

}  // namespace qarpa
