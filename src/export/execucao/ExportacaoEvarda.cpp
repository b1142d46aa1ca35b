#include "export/execucao/ExportacaoEvarda.h"

#include "common/Excecoes.h"
#include "data/BaseDados.h"
#include "export/arquivo/MarcaGeracao.h"
#include "export/execucao/GeracaoInterrompida.h"
#include "export/execucao/PreChecagens.h"
#include "export/execucao/SequenciaContabil.h"
#include "export/execucao/VerificaArquivoGerado.h"
#include "export/formato/PeriodosReferencia.h"
#include "export/lancamentos/PessoasPeriodo.h"
#include "export/lancamentos/Registro100.h"
#include "export/registros/Registros.h"

#include <QDir>

namespace qarpa {

ExportacaoEvarda::ExportacaoEvarda(TDM& dm, ObservadorExportacao& observador) : dm_(dm), observador_(observador) {}

ExportacaoEvarda::~ExportacaoEvarda() = default;

void ExportacaoEvarda::caixa(const QString& titulo, const QString& texto, Icone icone) {
    mensagemFinal_ = texto;
    observador_.execucaoTerminada();
    dm_.dialogos().mensagem({titulo, texto, icone, Dono::Aplicacao});
}

ResultadoExportacao ExportacaoEvarda::executa(const ParametrosExportacao& novos) {
    parametros_ = novos;
    andamento_.emplace(observador_);
    arquivo_.reset();
    verificacao_.reset();
    mensagemFinal_.clear();
    estadoArquivo_.clear();

    const QString atencao = QString::fromUtf8("Atenção");
    if (!parametros_.entidadeInformada) {
        caixa(atencao, QStringLiteral("Selecione a Entidade!"), Icone::Aviso);
        return ResultadoExportacao::PreChecagemFalhou;
    }
    // An empty text would be the working folder: it counts as no folder.
    if (parametros_.pasta.isEmpty() || !QDir(parametros_.pasta).exists()) {
        caixa(atencao, QString::fromUtf8("Local onde o Arquivo será gerado Inexistente!"), Icone::Aviso);
        if (const auto pasta = dm_.dialogos().escolhePasta(QString::fromUtf8("Selecione onde o Arquivo será Gerado"),
                                                           parametros_.pasta))
            parametros_.pasta = *pasta + QDir::separator();
        return ResultadoExportacao::PreChecagemFalhou;
    }

    if (!PreChecagens(dm_, observador_, parametros_.itemReferencia)) {
        caixa(atencao, QString::fromUtf8("Operação Cancelada!\r\rExistem erros que devem ser corrigidos!!!"),
              Icone::Aviso);
        return ResultadoExportacao::PreChecagemFalhou;
    }

    dm_.CdsAux.Close();
    dm_.CdsAux.CommandText = "select * from cadcli";
    dm_.CdsAux.Params.clear();
    dm_.CdsAux.Open();
    const QString ano = dm_.CdsAux.texto(QStringLiteral("MEXER")).trimmed();
    dm_.CdsAux.Close();

    observador_.progressoTipos(0, AndamentoExportacao::TotalTipos);
    observador_.progressoLinhas(0, 0);
    for (DatasetCliente* conjunto : {&dm_.CdsGeral, &dm_.CdsEvQar, &dm_.CdsRet}) {
        conjunto->Close();
        conjunto->setFiltro(QString());
    }

    try {
        escreveArquivo(CodigoReferencia(parametros_.itemReferencia), ano);
    } catch (const Abortado&) {
        return falhou(QString::fromUtf8("Geração cancelada pelo usuário."));
    } catch (const Erro& erro) {
        return falhou(erro.mensagem());
    } catch (const std::exception& erro) {
        return falhou(QString::fromUtf8(erro.what()));
    }
    const VerificacaoSimultanea::Resultado verificado = verificacao_->conclui();
    verificacao_.reset();
    VerificaArquivoGerado(*andamento_, verificado);

    if (andamento_->houveInconsistencia()) {
        caixa(QStringLiteral("ERRO"), QStringLiteral("Existem Arquivos Gerados com Erro!"), Icone::Erro);
        return ResultadoExportacao::ComInconsistencias;
    }
    caixa(QStringLiteral("OK"), QStringLiteral("Arquivos Gerados com Sucesso!"), Icone::Informacao);
    return ResultadoExportacao::Sucesso;
}

void ExportacaoEvarda::escreveArquivo(const QString& referencia, const QString& ano) {
    const PeriodoReferencia periodo = DefinePeriodo(referencia, ano, parametros_.entidade);
    const DadosExportacao dados{
        .Referencia = referencia,
        .Ano = ano,
        .Entidade = QString::number(parametros_.entidade),
        .Inicio = periodo.Inicio,
        .Fim = periodo.Fim,
        .Filtro = periodo.Filtro,
        .retificadora = parametros_.retificadora,
        .declaracao = parametros_.declaracao,
        .dataGeracao = parametros_.dataGeracao.isValid() ? parametros_.dataGeracao : QDate::currentDate(),
        .design = parametros_.design,
    };

    MontaListaPessoas(dm_, dados.Referencia);
    dm_.Conexao.Open();
    const QString caminhoFinal = QDir(parametros_.pasta).filePath(periodo.nomeArquivo);
    const auto cancelado = [this] { return observador_.cancelamentoPedido(); };
    // The file of the previous period, where it is in this folder, first:
    // this file continues its number.
    if (!periodo.anterior.isEmpty())
        RetomaGeracaoInterrompida(dm_.Conexao.anexo(),
                                  QDir(parametros_.pasta).filePath(NomeArquivoReferencia(periodo.anterior)),
                                  esperaSequencia, cancelado, observador_);
    RetomaGeracaoInterrompida(dm_.Conexao.anexo(), caminhoFinal, esperaSequencia, cancelado, observador_);
    // Held until the number reached is stored with the file in place.
    ReservaSequenciaContabil reserva(dm_.Conexao.anexo(), dados.Referencia, periodo.anterior, dados.Entidade,
                                     esperaSequencia, cancelado);
    passaPor(PontoExecucao::SequenciaReservada);
    const SequenciaGravada& anterior = reserva.anterior();
    if (!anterior.possivel)
        andamento_->inconsistencia(QString::fromUtf8("Sequência contábil gravada impossível (\"%1\") para a Referência "
                                                     "%2 e a Entidade %3 (QARPA_PARAM): a numeração recomeça em 1.")
                                       .arg(anterior.texto, periodo.anterior, dados.Entidade));

    arquivo_ = std::make_unique<ArquivoExportacao>(caminhoFinal);
    verificacao_ = std::make_unique<VerificacaoSimultanea>(arquivo_->caminhoTemporario(), periodo.nomeArquivo,
                                                           dados.Referencia, ProblemasNoMemo);
    arquivo_->aoGravar([verificacao = verificacao_.get()](qint64 tamanho) { verificacao->avanca(tamanho); });
    SaidaRegistros saida{*arquivo_, *andamento_, 0, anterior.numero};
    Registro_000(dados, dm_, saida);
    Registro_010(dados, dm_, saida);
    Registro_020(dados, dm_, saida);
    Registro_100(dados, dm_, saida);
    Registro_999(saida);
    reportaSubstituidos(*arquivo_);

    // The number is stored and the file put in place together: the earlier
    // file stays aside until the commit has succeeded and comes back when it
    // or the folder's sync fails, so a failure of either leaves both as they
    // were. The new file is on disk before the number is. A kill in between
    // cannot be undone here: the mark tells the next run.
    arquivo_->fecha();
    MarcaPendente marca(caminhoFinal, {dados.Referencia, dados.Entidade, saida.SequenciaContabil,
                                       arquivo_->tamanho(), arquivo_->resumo()});
    try {
        reserva.grava(saida.SequenciaContabil);
        arquivo_->poeNoLugar();
        passaPor(PontoExecucao::ArquivoNoLugar);
        try {
            arquivo_->sincronizaPasta();
            reserva.commit();
        } catch (const Erro&) {
            estadoArquivo_ = arquivo_->desfaz();
            arquivo_.reset();
            throw;
        }
    } catch (...) {
        // A mark that describes the file in place stays for the next run.
        if (!ArquivoDaMarca(caminhoFinal, marca.marca())) marca.remove();
        throw;
    }
    arquivo_->confirma();
    arquivo_.reset();
    marca.remove();
}

void ExportacaoEvarda::passaPor(PontoExecucao ponto) {
    if (aoPassarPor) aoPassarPor(ponto);
}

void ExportacaoEvarda::reportaSubstituidos(const ArquivoExportacao& arquivo) {
    for (const CaractereSubstituido& s : arquivo.substituidos())
        andamento_->inconsistencia(QString::fromUtf8("Caractere \"%1\" sem representação no arquivo gravado como \"?\" "
                                                     "(linha %2, posição %3)!")
                                       .arg(s.caractere)
                                       .arg(s.linha)
                                       .arg(s.coluna));
}

// The message says what became of the file and of the stored number.
ResultadoExportacao ExportacaoEvarda::falhou(const QString& mensagem) {
    if (andamento_->temLinhaStatus()) observador_.statusFalhou();
    verificacao_.reset();
    if (arquivo_) {
        const QString mantido = arquivo_->abandona();
        arquivo_.reset();
        estadoArquivo_ = QString::fromUtf8("O arquivo incompleto foi mantido em ") + QDir::toNativeSeparators(mantido) +
                         QString::fromUtf8("; o arquivo anterior não foi alterado.");
    }
    if (estadoArquivo_.isEmpty()) estadoArquivo_ = QString::fromUtf8("Nenhum arquivo foi gravado.");
    caixa(QStringLiteral("Erro"), QString::fromUtf8("Erro na Geração dos Arquivos!\r\rDescrição do Erro: ") + mensagem +
                                      QStringLiteral("\r\r") + estadoArquivo_ +
                                      QString::fromUtf8(" O número sequencial contábil não foi gravado."),
          Icone::Erro);
    return ResultadoExportacao::Falhou;
}

}  // namespace qarpa
