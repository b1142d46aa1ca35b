#pragma once
// A fresh pair of fixture databases, a data module on them, and a recorder
// of everything an export run shows: boxes, memo lines and status rows.
#include "data/BaseDados.h"
#include "errors/Gravador.h"
#include "export/execucao/ExportacaoEvarda.h"
#include "export/formato/PeriodosReferencia.h"
#include "fixtures/BancosTeste.h"

#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace qarpa::teste {

class GravadorExecucao : public Dialogos, public AcoesAplicacao, public ObservadorExportacao {
public:
    std::vector<CaixaMensagem> caixas;
    QStringList memo;
    // "aberto <legenda>", "fechado <n> <imagem>" and "falhou", in order.
    QStringList status;
    QStringList pastasPedidas;
    // The second bar as it was set (done, total).
    std::vector<std::pair<int, int>> barra;
    // Polled by the run; a cancel is asked once it answers true.
    std::function<bool(const QStringList& status)> cancela;

    void mensagem(const CaixaMensagem& caixa) override { caixas.push_back(caixa); }
    bool confirma(const QString&, const QString&) override { return false; }
    std::optional<QString> escolhePasta(const QString& titulo, const QString&) override {
        pastasPedidas << titulo;
        return std::nullopt;
    }
    void ReconectaConexao() override {}
    void FinalizaAplicacao() override {}

    void linhaMemo(const QString& texto) override { memo << texto; }
    void statusAberto(const QString& legenda) override { status << "aberto " + legenda; }
    void statusFechado(int registros, const QString&, ImagemStatus imagem) override;
    void statusFalhou() override { status << QStringLiteral("falhou"); }
    void progressoTipos(int, int) override {}
    void progressoLinhas(int feitas, int total) override { barra.emplace_back(feitas, total); }
    bool cancelamentoPedido() override { return cancela && cancela(status); }
};

class ExecucaoTeste : public ::testing::Test {
protected:
    void SetUp() override { recria(2016); }
    void TearDown() override;

    // New databases of that exercise year and a new data module on them.
    void recria(int ano);

    // Runs the export of a period item for an entity into `destino`.
    ResultadoExportacao exporta(const QString& item, int entidade, const std::function<void(ParametrosExportacao&)>& ajuste = {});
    // The lines of a file of `destino` without their CR LF ends (empty when absent).
    QStringList linhas(const QString& nome) const;
    // The journal lines of the second four-month period doubled that many
    // times over, for a record 100 written in many blocks.
    void multiplicaLancamentos(int vezes);
    // The stored accounting sequence, or -1 when no row is stored.
    qint64 sequenciaGravada(const QString& periodo, const QString& entidade);
    // Rows of QARPA_PARAM other than a period's stored number.
    int linhasSemPeriodo();

    QTemporaryDir raiz;
    BancosTeste bancos;
    QString destino;
    GravadorExecucao gravador;
    std::unique_ptr<TDM> dm;
};

}  // namespace qarpa::teste
