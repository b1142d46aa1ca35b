#include "cli/ComandoExportar.h"

#include "cli/Imprime.h"
#include "cli/SaidaTerminal.h"
#include "cli/SessaoCli.h"
#include "common/Excecoes.h"
#include "data/BaseDados.h"
#include "data/EntidadeCadastrada.h"
#include "errors/TfrmAppException.h"
#include "export/execucao/ExportacaoEvarda.h"

#include <QDir>

#include <csignal>

namespace qarpa::cli {
namespace {

// The entity as the generator window would have it: the one asked for, or
// by default the consolidated file when there is more than one entity and
// the only one otherwise. Nothing when the entity asked for does not exist.
std::optional<int> EscolheEntidade(TDM& dm, const OpcoesExportar& opcoes, ParametrosExportacao& parametros) {
    DatasetCliente& entidades = dm.CdsAux;
    entidades.Close();
    entidades.CommandText = "SELECT * FROM TABEMPRESA ORDER BY EMPRESA ASC";
    entidades.Params.clear();
    entidades.Open();
    QList<int> numeros;
    for (entidades.primeiro(); !entidades.eof(); entidades.proximo()) numeros << entidades.texto("EMPRESA").toInt();
    entidades.Close();

    parametros.entidadeInformada = !numeros.isEmpty();
    if (opcoes.entidade) {
        if (*opcoes.entidade != 0 && !EntidadeCadastrada(dm, *opcoes.entidade)) return std::nullopt;
        return *opcoes.entidade;
    }
    return numeros.size() == 1 ? numeros.first() : 0;
}

// For tests of a kill at a given moment: QARPA_TESTE_PARADA names a point of
// the run ("sequencia-reservada", "arquivo-no-lugar") at which the program
// stops itself, to be killed or continued by the test.
void ParaNoPontoDeTeste(ExportacaoEvarda& run) {
    const QString nome = qEnvironmentVariable("QARPA_TESTE_PARADA");
    PontoExecucao ponto;
    if (nome == QLatin1String("sequencia-reservada"))
        ponto = PontoExecucao::SequenciaReservada;
    else if (nome == QLatin1String("arquivo-no-lugar"))
        ponto = PontoExecucao::ArquivoNoLugar;
    else
        return;
    run.aoPassarPor = [ponto](PontoExecucao passado) {
        if (passado == ponto) std::raise(SIGSTOP);
    };
}

int SaidaDoResultado(ResultadoExportacao resultado) {
    switch (resultado) {
    case ResultadoExportacao::Sucesso: return SaidaSucesso;
    case ResultadoExportacao::ComInconsistencias: return SaidaInconsistencias;
    case ResultadoExportacao::PreChecagemFalhou: return SaidaPreChecagem;
    case ResultadoExportacao::Falhou: return SaidaFalha;
    }
    return SaidaFalha;
}

}  // namespace

int Exportar(const OpcoesExportar& opcoes) {
    SessaoCli sessao(opcoes.config);
    SaidaTerminal& saida = sessao.saida;
    TDM& dm = sessao.dm;
    try {
        dm.Conexao.Open();
    } catch (const std::exception& erro) {
        const auto* proprio = dynamic_cast<const Erro*>(&erro);
        Imprime(proprio ? proprio->mensagem() : QString::fromUtf8(erro.what()));
        return SaidaFalha;
    }

    try {
        ParametrosExportacao parametros;
        parametros.itemReferencia = opcoes.itemReferencia;
        parametros.pasta = QDir(opcoes.destino).absolutePath();
        parametros.retificadora = opcoes.retificadora;
        parametros.declaracao = opcoes.declaracao;
        parametros.dataGeracao = opcoes.data;
        parametros.design = opcoes.design;
        const std::optional<int> entidade = EscolheEntidade(dm, opcoes, parametros);
        if (!entidade) return RecusaEntidadeNaoCadastrada(*opcoes.entidade);
        parametros.entidade = *entidade;

        ExportacaoEvarda run(dm, saida);
        ParaNoPontoDeTeste(run);
        const int codigo = SaidaDoResultado(run.executa(parametros));
        return saida.finalizacaoPedida() ? SaidaFalha : codigo;
    } catch (const std::exception& erro) {
        // What the run leaves uncaught reaches the application's handler.
        TfrmAppException(saida, saida).AppException(erro);
        return SaidaFalha;
    }
}

}  // namespace qarpa::cli
