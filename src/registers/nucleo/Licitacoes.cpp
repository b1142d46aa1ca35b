/*
 * Builds the tender list statement and writes back the PROCESSO and CODTCE values the user changed
 * in it. EscreveAlteracoes walks the dataset's change log and, for each modified row, updates
 * CADLIC by NUMLIC or, when NUMLIC is blank, CADLICITACAO by NLICITACAO. Atualizacoes prepares
 * each of its four statements on first use and counts the runs; GravaLicitacoes wraps the whole
 * walk in one transaction.
 */
#include "registers/nucleo/Licitacoes.h"

#include "data/BaseDados.h"
#include "data/firebird/Comando.h"

#include <QStringList>

#include <array>

namespace qarpa {

QString SqlCadastroLicitacoes() {
    // The lines are joined with CRLF; a MODLIC matching none of the WHEN branches has no ELSE, so
    // DESCMODLIC is NULL.
    QStringList linhas = {"select", "NLICITACAO,", "NUMLIC,", "EMPRESA,", "CASE"};
    const std::array<std::pair<const char*, const char*>, 13> modalidades = {{
        {"CCO2", "MAT / SERV - CONVITE"},
        {"TOM3", "MAT / SERV - TOMADA"},
        {"CON4", "MAT / SERV - CONCORRENCIA"},
        {"CCO5", "OBRA CONVITE"},
        {"TOM6", "OBRA TOMADA"},
        {"CON7", "OBRA CONCORRENCIA"},
        {"PP01", "PREGÃO PRESENCIAL"},
        {"PE01", "PREGÃO ELETRÔNICO"},
        {"IN01", "INEXIGIBILIDADE"},
        {"DI01", "DISPENSA"},
        {"DI02", "OBRA DISPENSA"},
        {"CS01", "CONCURSO"},
        {"LEIL", "LEILÃO"},
    }};
    for (const auto& [codigo, descricao] : modalidades)
        linhas << QStringLiteral("WHEN UPPER(CADLICITACAO.MODLIC) = '%1' THEN '%2'")
                      .arg(QLatin1String(codigo), QString::fromUtf8(descricao));
    linhas << "END AS DESCMODLIC,"
           << "LICITACAO AS NUMMODALIDADE,"
           << "PROCLIC,"
           << "OBS,"
           << "PROCESSO,"
           << "CODTCE"
           << "from cadlicitacao"
           << "order by nlicitacao";
    return linhas.join(QStringLiteral("\r\n"));
}

namespace {

// One prepared update per table and column, run once per changed value.
class Atualizacoes {
public:
    explicit Atualizacoes(fb::Transacao& transacao) : transacao_(transacao) {}

    void executa(bool cadlic, int coluna, const QString& valor, const QString& chave) {
        // Slot index is table times two plus column: 0 CADLICITACAO processo, 1 CADLICITACAO
        // CODTCE, 2 CADLIC processo, 3 CADLIC CODTCE.
        std::optional<fb::Comando>& comando = comandos_[(cadlic ? 2 : 0) + coluna];
        if (!comando) {
            static const char* const colunas[] = {"processo", "CODTCE"};
            const QString sql = cadlic ? QStringLiteral("update cadlic set %1 = ? where numlic = ?")
                                       : QStringLiteral("update cadlicitacao set %1 = ? where nlicitacao = ?");
            // Prepared once per slot; later values of the same table and column reuse it.
            comando.emplace(transacao_, sql.arg(QLatin1String(colunas[coluna])));
        }
        comando->executa({valor, chave});
        // Counts statements run, not rows changed by them.
        ++executadas_;
    }
    int executadas() const { return executadas_; }

private:
    fb::Transacao& transacao_;
    std::array<std::optional<fb::Comando>, 4> comandos_;
    int executadas_ = 0;
};

int EscreveAlteracoes(fb::Transacao& transacao, const Dataset& licitacoes) {
    const int numlic = licitacoes.indiceCampoExistente(QStringLiteral("NUMLIC"));
    const int nlicitacao = licitacoes.indiceCampoExistente(QStringLiteral("NLICITACAO"));
    const std::array<int, 2> colunas = {licitacoes.indiceCampoExistente(QStringLiteral("PROCESSO")),
                                        licitacoes.indiceCampoExistente(QStringLiteral("CODTCE"))};
    Atualizacoes atualizacoes(transacao);
    for (const Alteracao& alteracao : licitacoes.alteracoes()) {
        // Inserted and deleted rows of the log are skipped.
        if (alteracao.tipo != TipoAlteracao::Modificacao) continue;
        // NUMLIC is trimmed before the test; the NLICITACAO key is taken untrimmed.
        const QString chaveCadlic = alteracao.atuais[numlic].value_or(QString()).trimmed();
        const bool cadlic = !chaveCadlic.isEmpty();
        const QString chave = cadlic ? chaveCadlic : alteracao.atuais[nlicitacao].value_or(QString());
        for (int c = 0; c < 2; ++c) {
            const Valor& novo = alteracao.atuais[colunas[c]];
            // A value equal to the loaded one, or blank after trimming, writes nothing.
            if (novo == alteracao.originais[colunas[c]] || novo.value_or(QString()).trimmed().isEmpty()) continue;
            atualizacoes.executa(cadlic, c, *novo, chave);
        }
    }
    return atualizacoes.executadas();
}

}  // namespace

int GravaLicitacoes(TDM& dm, const Dataset& licitacoes) {
    // The transaction is started here and rolled back on any exception, which is then rethrown.
    dm.IniciaTransacao();
    try {
        const int executadas = EscreveAlteracoes(*dm.Transacao, licitacoes);
        dm.ConfirmaTransacao();
        return executadas;
    } catch (...) {
        dm.DesfazTransacao();
        throw;
    }
}

}  // namespace qarpa
