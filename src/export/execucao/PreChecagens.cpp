#include "export/execucao/PreChecagens.h"

#include "common/Decimal.h"
#include "data/BaseDados.h"
#include "export/formato/PeriodosReferencia.h"
#include "export/registros/ObservadorExportacao.h"

namespace qarpa {
namespace {

class Checagens {
public:
    Checagens(TDM& dm, ObservadorExportacao& observador) : dm_(dm), observador_(observador) {}

    bool passaram() const { return passaram_; }

    void falha(const QString& mensagem) {
        observador_.linhaMemo(mensagem);
        observador_.linhaMemo(QString());
        passaram_ = false;
    }

    DatasetCliente& abre(const QString& sql, const std::vector<Valor>& parametros = {}) {
        DatasetCliente& consulta = dm_.QrAtualiza;
        consulta.Close();
        consulta.CommandText = sql;
        consulta.Params = parametros;
        consulta.Open();
        return consulta;
    }

    bool vazio(const QString& sql, const QString& coluna) {
        DatasetCliente& consulta = abre(sql);
        return consulta.vazio() || consulta.texto(coluna).trimmed().isEmpty();
    }

    // A NULL sum (no entries at all) counts as balanced.
    bool saldoDiferente(const QString& sql) {
        const QString saldo = abre(sql).texto(QStringLiteral("SALDO"));
        return !saldo.isEmpty() && !Decimal::Converte(saldo).EhZero();
    }

private:
    TDM& dm_;
    ObservadorExportacao& observador_;
    bool passaram_ = true;
};

void ChecaMunicipioEEntidades(Checagens& c) {
    if (c.vazio("SELECT COD_MUNIC FROM CADCLI ", "COD_MUNIC")) {
        c.falha(QString::fromUtf8("Erro: I.0001 - Código do Município deve ser Informado!!!\r"
                                  "Clique no botão Cod.Municipio e informe!!!"));
        return;
    }
    DatasetCliente& entidades = c.abre("select empresa, nome, tipo_tce, codaudesp from tabempresa  ");
    for (entidades.primeiro(); !entidades.eof(); entidades.proximo()) {
        const QString entidade = entidades.texto("EMPRESA") + "-" + entidades.texto("NOME");
        if (entidades.texto("CODAUDESP").trimmed().isEmpty())
            c.falha(QString::fromUtf8("Erro: I.0003 - Código do QAR deve ser informado para a Entidade ") + entidade +
                    "!!!\r" + QString::fromUtf8("Clique no botão Entidades e informe!!!"));
        if (entidades.texto("TIPO_TCE").trimmed().isEmpty())
            c.falha(QString::fromUtf8("Erro: I.0005 - Código do Tipo de Entidade deve ser informado ") + entidade +
                    "!!!\r" + QString::fromUtf8("Clique no botão Entidades e informe!!!"));
    }
}

void ChecaAberturas(Checagens& c, const QString& codigo) {
    if (!c.abre("select * from recorc_deducoes where cod_tce is null and codre_ref like '9510%' ").vazio())
        c.falha(QString::fromUtf8("Erro: I.0006 - Existem os Códigos de Receita do Fundeb sem a correlação com as "
                                  "Receitas do QAR!!! \rClique no botão Receitas e efetue o acerto!!!"));
    if (codigo != QLatin1String("901")) {
        if (c.vazio("select first 1 a.sequencia from condia_tce a where a.ie in (0,1)", "SEQUENCIA"))
            c.falha(QString::fromUtf8("Erro: I.0007 - Lançamento de Abertura Patrimonial do Diario PCASP não efetuado!!! "));
        if (c.saldoDiferente("select cast(sum(a.debit) - sum(a.credi) as numeric(14,2)) as saldo from condia_tce a "
                             "where a.ie in (0,1)"))
            c.falha(QString::fromUtf8("Erro: I.0008 - O total de Débitos e Créditos da Abertura Patrimonial estão "
                                      "diferentes!!! "));
    }
    if (c.vazio("select first 1 a.sequencia from condia_tce a where a.ie = 2", "SEQUENCIA"))
        c.falha(QString::fromUtf8("Erro: I.0009 - Lançamento de Abertura Orçamentária do Diario PCASP não efetuado!!! "));
    if (c.saldoDiferente("select cast(sum(a.debit) - sum(a.credi) as numeric(14,2)) as saldo from condia_tce a "
                         "where a.ie = 2"))
        c.falha(QString::fromUtf8("Erro: I.0010 - O total de Débitos e Créditos da Abertura Orçamentária estão "
                                  "diferentes!!! "));
}

// One row per assignment of an entity for the period (one row with a NULL
// code when it has none). The person-type join does not restrict the code
// read, so an entity fails only when no person of any kind is assigned; the
// record-100 lines still report a missing authoriser or accountant. A period
// code that is not a number matches no assignment, so every entity fails.
void ChecaResponsaveis(Checagens& c, const QString& itemReferencia, int tipo, const QString& inicio) {
    const QString codigo = CodigoReferencia(itemReferencia);
    bool numero = false;
    codigo.toInt(&numero);
    DatasetCliente& entidades = c.abre(
        "select a.empresa, a.nome, b.codigo as cod from tabempresa a "
        "left join qarpa_relcargo b on b.empresa = a.empresa and b.quadr = ? " +
            QStringLiteral("left join qarpa_cargos c on c.codigo = b.codigo and c.tipo = %1 ").arg(tipo),
        {numero ? Valor(codigo) : Valor()});
    for (entidades.primeiro(); !entidades.eof(); entidades.proximo()) {
        if (!entidades.texto("COD").trimmed().isEmpty()) continue;
        c.falha(inicio + entidades.texto("EMPRESA") + "-" + entidades.texto("NOME") + " para a Referencia " +
                itemReferencia + " !!! ");
    }
}

}  // namespace

bool PreChecagens(TDM& dm, ObservadorExportacao& observador, const QString& itemReferencia) {
    Checagens c(dm, observador);
    struct FechaAuxiliar {
        TDM& dm;
        ~FechaAuxiliar() {
            dm.QrAtualiza.Close();
            dm.QrAtualiza.Params.clear();
            dm.CdsXML.fechar();
            dm.CdsXML.setFiltro(QString());
            dm.CdsXML.setCamposIndice(QString());
        }
    } fecha{dm};

    dm.CARREGA_TCEPCASP_ARQ(QStringLiteral("QARPAORGAO"), dm.CdsXML);
    ChecaMunicipioEEntidades(c);
    ChecaAberturas(c, CodigoReferencia(itemReferencia));
    ChecaResponsaveis(c, itemReferencia, 1,
                      QString::fromUtf8("Erro: I.0011 - Não foi definido Ordenador de Despesa para a Entidade: "));
    ChecaResponsaveis(c, itemReferencia, 2,
                      QString::fromUtf8("Erro: I.0012 - Não foi definido Contador para a Entidade: "));
    return c.passaram();
}

}  // namespace qarpa
