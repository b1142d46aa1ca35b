/*
 * Carries out one export run. executa resets the state and checks the entity, the folder and the
 * pre-checks; each failure ends the run with a warning box. It then reads the exercise year and
 * clears the datasets. escreveArquivo defines the period, reserves the accounting sequence in a
 * transaction, writes records 000 to 999 while a simultaneous check follows the temporary file,
 * and then stores the sequence and puts the file in place together. Any exception while writing
 * becomes falhou's box. A finished file is checked afterwards and reported as success or as
 * inconsistencies.
 */
#include "export/ExportacaoEvarda.h"

#include "common/Excecoes.h"
#include "data/BaseDados.h"
#include "data/firebird/Transacao.h"
#include "export/PeriodosReferencia.h"
#include "export/PessoasPeriodo.h"
#include "export/PreChecagens.h"
#include "export/SequenciaContabil.h"
#include "export/VerificaArquivoGerado.h"

#include <QDir>

namespace qarpa {

ExportacaoEvarda::ExportacaoEvarda(TDM& dm, ObservadorExportacao& observador) : dm(dm), observador(observador) {}

ExportacaoEvarda::~ExportacaoEvarda() = default;

// Every field is reset so that a second run on the same object inherits no file, flag or counter.
void ExportacaoEvarda::iniciaEstado(const ParametrosExportacao& novos) {
    parametros = novos;
    Referencia = CodigoReferencia(novos.itemReferencia);
    Ano.clear();
    Entidade.clear();
    Inicio.clear();
    Fim.clear();
    Filtro.clear();
    Error = false;
    ErrorGeral = false;
    Sequencia = 0;
    SequenciaContabil = 0;
    Arquivo.reset();
    verificacao_.reset();
    tiposFeitos = 0;
    mensagemFinal_.clear();
    estadoArquivo_.clear();
    temLinhaStatus_ = false;
}

void ExportacaoEvarda::caixa(const QString& titulo, const QString& texto, Icone icone) {
    // The text is kept for mensagemFinal, and the observer learns that the run ended before the
    // modal box appears.
    mensagemFinal_ = texto;
    observador.execucaoTerminada();
    dm.dialogos().mensagem({titulo, texto, icone, Dono::Aplicacao});
}

ResultadoExportacao ExportacaoEvarda::executa(const ParametrosExportacao& novos) {
    iniciaEstado(novos);

    const QString atencao = QString::fromUtf8("Atenção");
    if (!parametros.entidadeInformada) {
        caixa(atencao, QStringLiteral("Selecione a Entidade!"), Icone::Aviso);
        return ResultadoExportacao::PreChecagemFalhou;
    }
    // An empty text would be the working folder: it counts as no folder.
    if (parametros.pasta.isEmpty() || !QDir(parametros.pasta).exists()) {
        caixa(atencao, QString::fromUtf8("Local onde o Arquivo será gerado Inexistente!"), Icone::Aviso);
        // The chosen folder is kept with a trailing separator for the next run; this run still
        // ends.
        if (const auto pasta = dm.dialogos().escolhePasta(QString::fromUtf8("Selecione onde o Arquivo será Gerado"),
                                                          parametros.pasta))
            parametros.pasta = *pasta + QDir::separator();
        return ResultadoExportacao::PreChecagemFalhou;
    }

    if (!PreChecagens(dm, observador, parametros.itemReferencia)) {
        caixa(atencao, QString::fromUtf8("Operação Cancelada!\r\rExistem erros que devem ser corrigidos!!!"),
              Icone::Aviso);
        return ResultadoExportacao::PreChecagemFalhou;
    }

    // CdsAux is shared, so it is closed and its parameters cleared before it is opened with the
    // new statement.
    dm.CdsAux.Close();
    dm.CdsAux.CommandText = "select * from cadcli";
    dm.CdsAux.Params.clear();
    dm.CdsAux.Open();
    Ano = dm.CdsAux.texto(QStringLiteral("MEXER")).trimmed();
    dm.CdsAux.Close();
    Entidade = QString::number(parametros.entidade);

    observador.progressoTipos(0, TotalTipos);
    observador.progressoLinhas(0, 0);
    // The record writers start from closed, unfiltered datasets.
    for (DatasetCliente* conjunto : {&dm.CdsGeral, &dm.CdsEvQar, &dm.CdsRet}) {
        conjunto->Close();
        conjunto->setFiltro(QString());
    }

    // Handlers are tried in order, so a cancel gets its own message before the generic Erro
    // handler.
    try {
        escreveArquivo();
    } catch (const Abortado&) {
        return falhou(QString::fromUtf8("Geração cancelada pelo usuário."));
    } catch (const Erro& erro) {
        return falhou(erro.mensagem());
    } catch (const std::exception& erro) {
        return falhou(QString::fromUtf8(erro.what()));
    }
    // Reached only when escreveArquivo returned, which means verificacao_ was created.
    const VerificacaoSimultanea::Resultado verificado = verificacao_->conclui();
    verificacao_.reset();
    VerificaArquivoGerado(*this, verificado);

    // Set by any inconsistency, whether from the writers, the substituted characters or the file
    // check.
    if (ErrorGeral) {
        caixa(QStringLiteral("ERRO"), QStringLiteral("Existem Arquivos Gerados com Erro!"), Icone::Erro);
        return ResultadoExportacao::ComInconsistencias;
    }
    caixa(QStringLiteral("OK"), QStringLiteral("Arquivos Gerados com Sucesso!"), Icone::Informacao);
    return ResultadoExportacao::Sucesso;
}

void ExportacaoEvarda::escreveArquivo() {
    const PeriodoReferencia periodo = DefinePeriodo(Referencia, Ano, parametros.entidade);
    Inicio = periodo.Inicio;
    Fim = periodo.Fim;
    Filtro = periodo.Filtro;

    MontaListaPessoas(*this);
    // Held until the number reached is stored with the file in place.
    dm.Conexao.Open();
    // The reservation lasts as long as the transaction. The wait is bounded by esperaSequencia and
    // can be cut short by a cancel.
    fb::Transacao transacao = ReservaSequenciaContabil(dm.Conexao.anexo(), Referencia, Entidade, esperaSequencia,
                                                       [this] { return observador.cancelamentoPedido(); });
    // With no earlier period, SequenciaContabil keeps the 0 set by iniciaEstado.
    if (!periodo.anterior.isEmpty()) {
        const SequenciaGravada anterior = LeSequenciaContabil(dm, periodo.anterior, Entidade);
        if (!anterior.possivel)
            inconsistencia(QString::fromUtf8("Sequência contábil gravada impossível (\"%1\") para a Referência %2 e a "
                                             "Entidade %3 (QARPA_PARAM): a numeração recomeça em 1.")
                               .arg(anterior.texto, periodo.anterior, Entidade));
        SequenciaContabil = anterior.numero;
    }

    Arquivo = std::make_unique<ArquivoExportacao>(QDir(parametros.pasta).filePath(periodo.nomeArquivo));
    verificacao_ = std::make_unique<VerificacaoSimultanea>(Arquivo->caminhoTemporario(), periodo.nomeArquivo,
                                                           Referencia, ProblemasNoMemo);
    // Each write advances the check, which reads the temporary file while it grows.
    Arquivo->aoGravar([verificacao = verificacao_.get()](qint64 tamanho) { verificacao->avanca(tamanho); });
    Registro_000(*this);
    Registro_010(*this);
    Registro_020(*this);
    Registro_100(*this);
    Registro_999(*this);
    // Reported after every record, so each substituted character has its final line.
    reportaSubstituidos();

    // The number is stored and the file put in place together: the earlier
    // file stays aside until the commit has succeeded and comes back when it
    // fails, so a failure of either leaves both as they were.
    GravaSequenciaContabil(transacao, Referencia, Entidade, SequenciaContabil);
    Arquivo->poeNoLugar();
    try {
        transacao.commit();
    } catch (const Erro&) {
        // desfaz brings the earlier file back and describes the result for the failure message.
        // The reset keeps falhou from abandoning the file again.
        estadoArquivo_ = Arquivo->desfaz();
        Arquivo.reset();
        throw;
    }
    // The file is confirmed only after the number is committed.
    Arquivo->confirma();
    Arquivo.reset();
}

void ExportacaoEvarda::reportaSubstituidos() {
    for (const CaractereSubstituido& s : Arquivo->substituidos())
        inconsistencia(QString::fromUtf8("Caractere \"%1\" sem representação no arquivo gravado como \"?\" "
                                         "(linha %2, posição %3)!")
                           .arg(s.caractere)
                           .arg(s.linha)
                           .arg(s.coluna));
}

// The message says what became of the file and of the stored number.
ResultadoExportacao ExportacaoEvarda::falhou(const QString& mensagem) {
    // Marks the status row left open as failed.
    if (temLinhaStatus_) observador.statusFalhou();
    verificacao_.reset();
    if (Arquivo) {
        // The temporary is moved aside, and the returned path says where it stayed.
        const QString mantido = Arquivo->abandona();
        Arquivo.reset();
        estadoArquivo_ = QString::fromUtf8("O arquivo incompleto foi mantido em ") + QDir::toNativeSeparators(mantido) +
                         QString::fromUtf8("; o arquivo anterior não foi alterado.");
    }
    // Empty when the run failed before the file was created.
    if (estadoArquivo_.isEmpty()) estadoArquivo_ = QString::fromUtf8("Nenhum arquivo foi gravado.");
    caixa(QStringLiteral("Erro"), QString::fromUtf8("Erro na Geração dos Arquivos!\r\rDescrição do Erro: ") + mensagem +
                                      QStringLiteral("\r\r") + estadoArquivo_ +
                                      QString::fromUtf8(" O número sequencial contábil não foi gravado."),
          Icone::Erro);
    return ResultadoExportacao::Falhou;
}

void ExportacaoEvarda::CRIAR_ARQ(const QString& legenda) {
    // When a cancel was requested, no row opens; the next verificaCancelamento ends the run.
    if (observador.cancelamentoPedido()) return;
    observador.statusAberto(legenda);
    temLinhaStatus_ = true;
}

void ExportacaoEvarda::Fecha_arq(int registros) {
    ImagemStatus imagem = Error ? ImagemStatus::Erro : ImagemStatus::Sucesso;
    // A type with no records shows as empty even when it reported an inconsistency.
    if (registros == 0) imagem = ImagemStatus::Vazio;
    observador.statusFechado(registros, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")), imagem);
    // Error is per record type, so it is cleared for the next type.
    Error = false;
    observador.progressoTipos(++tiposFeitos, TotalTipos);
}

void ExportacaoEvarda::inconsistencia(const QString& texto) {
    observador.linhaMemo(texto);
    Error = true;
    ErrorGeral = true;
}

void ExportacaoEvarda::verificaCancelamento() {
    // Caught in executa, which reports the run as cancelled.
    if (observador.cancelamentoPedido()) throw Abortado();
}

}  // namespace qarpa
