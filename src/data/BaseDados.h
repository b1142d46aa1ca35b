#pragma once
// The data module: the two connections, the shared datasets and runners that
// every window and the export go through, and the module's small services
// (version text, caption, database probe, chart auxiliary tables, heading
// values). Message boxes go through the Dialogos seam.
#include "common/Dialogos.h"
#include "data/ConexaoBanco.h"
#include "data/DatasetCliente.h"
#include "data/firebird/Transacao.h"
#include "errors/AcoesAplicacao.h"

#include <optional>

namespace qarpa {

class TDM {
public:
    TDM(Dialogos& dialogos, AcoesAplicacao& acoes);
    ~TDM();
    TDM(const TDM&) = delete;
    TDM& operator=(const TDM&) = delete;

    // Host accounting database of the exercise year, and the court chart database.
    ConexaoBanco Conexao;
    ConexaoBanco plano;

    // Ad-hoc runners: set CommandText, Open, read, Close.
    DatasetCliente CdsAux;
    DatasetCliente CdsAux2;
    DatasetCliente CdsGeral;
    DatasetCliente CdsRet;
    DatasetCliente CdsEvQar;
    DatasetCliente QrAtualiza;
    DatasetCliente CdsPCasp;
    // Fixed statements.
    DatasetCliente CdsCliente;
    DatasetCliente CdsEntidade;
    DatasetCliente CdsHisto;
    DatasetCliente cdsCabRel;
    DatasetCliente QrCliente;
    DatasetCliente CdsPCASPArqAux;
    // In memory only: loaded from data packets.
    Dataset CdsXML;

    // Runs a statement that returns no rows on Conexao at once: in the shared
    // transaction when one is open, otherwise in its own committed one.
    void SQL(const QString& sql, const std::vector<Valor>& parametros = {});

    // The one explicit write transaction on Conexao, and the error count of
    // the last apply of a change log.
    std::optional<fb::Transacao> Transacao;
    int ErrosGravacao = 0;
    void IniciaTransacao();  // starts one unless one is open
    void ConfirmaTransacao();
    void DesfazTransacao();

    // The register windows' save: starts the shared transaction unless one
    // is open, posts a pending row, applies the change log with no error
    // limit and stores the error count in ErrosGravacao (zero when nothing
    // is pending). Without errors it commits, the log is merged and the
    // result is true; with errors it rolls back and every change stays
    // pending. An error raised on the way rolls back and goes on to the caller.
    bool GravaAlteracoes(DatasetCliente& dataset);
    // A register window's message for a failed save: its own text, then the
    // reason the database gave for the first row it refused.
    QString FalhaGravacao(const QString& texto, const DatasetCliente& dataset) const;
    // The register windows' cancel: cancels the row being edited, closes and
    // reopens the dataset (which drops every pending change) and rolls back
    // the shared transaction when one is open.
    void DescartaAlteracoes(DatasetCliente& dataset);

    static QString VersaoExe();
    static QString CaptionForm();
    // True when the database file of the folder key (its first "D" read as
    // "B") opens through a throw-away connection.
    bool Testa_Base(const QString& arquivo, const QString& chave) const;

    // Loads the chart database's auxiliary table of that name into destino;
    // leaves destino untouched when there is no such table.
    void CARREGA_TCEPCASP_ARQ(const QString& nomeArquivo, Dataset& destino);

    // "NOME", "ENDERECO" or "CNPJ" of the entity when it shows its own data
    // (MNOME = "T"), otherwise of the consolidated body in CADCLI.
    QString Retorna_Entidade2(const QString& campo, int entidade);

    Dialogos& dialogos() { return dialogos_; }
    // Where and how Conexao attaches, for an attachment of one's own (one
    // that another thread may use meanwhile).
    fb::OpcoesConexao opcoesHost() { return preConexaoHost(); }

private:
    fb::OpcoesConexao preConexaoHost();
    fb::OpcoesConexao preConexaoPlano();

    Dialogos& dialogos_;
    AcoesAplicacao& acoes_;
};

// The data module of the running program; null before it is created.
extern TDM* DM;

// Connection options of the module's own user, password and role for a
// database path; the client library named by the "DLL" setting.
fb::OpcoesConexao OpcoesModulo(const QString& banco);

}  // namespace qarpa
