#include "data/BaseDados.h"

#include "common/Excecoes.h"
#include "config/PastaIni.h"
#include "config/RetornaCaminho.h"
#include "data/dataset/PacoteXml.h"
#include "data/firebird/Cliente.h"
#include "data/firebird/Comando.h"
#include "data/firebird/Credenciais.h"
#include "data/firebird/Erros.h"
#include "Versao.h"

namespace qarpa {

TDM* DM = nullptr;

namespace {

const char* const SqlCadCli = "SELECT * FROM CADCLI";

// The heading statement over the one-row client record, sent line by line.
QString SqlCabRel() {
    const QStringList linhas = {
        "SELECT",
        "A.EMPRESA,",
        "A.CLNT1,",
        "A.EST,",
        "A.MEXER,",
        "A.CID,",
        "COALESCE(A.ENDERE, '' ) ||'  -  CNPJ: '||",
        "SUBSTRING(REPLACE(A.CGC, '.','') FROM 1 FOR 2)||'.'||",
        "SUBSTRING(REPLACE(A.CGC, '.','') FROM 3 FOR 3)||'.'||",
        "SUBSTRING(REPLACE(A.CGC, '.','') FROM 6 FOR 3)||'/'||",
        "SUBSTRING(REPLACE(REPLACE(REPLACE(A.CGC, '.',''),'/',''),'-','') FROM 9 FOR 4)||'-'||",
        "SUBSTRING(REPLACE(REPLACE(REPLACE(A.CGC, '.',''),'/',''),'-','') FROM 13 FOR 2) AS End_CGC,",
        QString::fromUtf8("'Orçamento Programa     -     Exercício de  '||A.MEXER as Ano"),
        "FROM CADCLI A",
    };
    return linhas.join(QStringLiteral("\r\n"));
}

QString NomeBiblioteca() {
    const QString dll = LeIni(QStringLiteral("DLL")).trimmed();
    return dll.isEmpty() ? QString::fromLatin1(fb::BibliotecaPadrao) : dll;
}

}  // namespace

fb::OpcoesConexao OpcoesModulo(const QString& banco) {
    fb::OpcoesConexao opcoes;
    opcoes.banco = banco;
    opcoes.usuario = LeIni(QString::fromLatin1(fb::ChaveUsuarioBD), QString::fromLatin1(fb::UsuarioBDPadrao));
    opcoes.senha = LeIni(QString::fromLatin1(fb::ChaveSenhaBD), QString::fromLatin1(fb::SenhaBDPadrao));
    opcoes.papel = QString::fromLatin1(fb::PapelBD);
    opcoes.biblioteca = NomeBiblioteca();
    return opcoes;
}

TDM::TDM(Dialogos& dialogos, AcoesAplicacao& acoes)
    : Conexao([this] { return preConexaoHost(); }),
      plano([this] { return preConexaoPlano(); }),
      CdsAux("CdsAux", Conexao, Transacao),
      CdsAux2("CdsAux2", Conexao, Transacao),
      CdsGeral("CdsGeral", Conexao, Transacao),
      CdsRet("CdsRet", Conexao, Transacao),
      CdsEvQar("CdsEvQar", Conexao, Transacao),
      QrAtualiza("QrAtualiza", Conexao, Transacao),
      CdsPCasp("CdsPCasp", plano, Transacao),
      CdsCliente("CdsCliente", Conexao, Transacao),
      CdsEntidade("CdsEntidade", Conexao, Transacao),
      CdsHisto("CdsHisto", Conexao, Transacao),
      cdsCabRel("cdsCabRel", Conexao, Transacao),
      QrCliente("QrCliente", Conexao, Transacao),
      CdsPCASPArqAux("CdsPCASPArqAux", plano, Transacao),
      CdsXML(QStringLiteral("CdsXML")),
      dialogos_(dialogos),
      acoes_(acoes) {
    CdsCliente.CommandText = SqlCadCli;
    CdsCliente.TabelaAtualizacao = "CADCLI";
    CdsEntidade.CommandText = "SELECT * FROM TABEMPRESA ORDER BY EMPRESA ASC";
    CdsEntidade.TabelaAtualizacao = "TABEMPRESA";
    CdsHisto.CommandText = "SELECT * FROM DESHIS";
    CdsHisto.TabelaAtualizacao = "DESHIS";
    cdsCabRel.CommandText = SqlCabRel();
    QrCliente.CommandText = SqlCadCli;
    CdsPCASPArqAux.CommandText = "SELECT A.* FROM ARQ_AUX A WHERE A.NOMEARQ = ?";
    // plano is the other database: its runners never join the host's transaction.
    CdsPCasp.usaTransacaoCompartilhada = false;
    CdsPCASPArqAux.usaTransacaoCompartilhada = false;
    DM = this;
}

TDM::~TDM() {
    if (DM == this) DM = nullptr;
}

fb::OpcoesConexao TDM::preConexaoHost() {
    const QString biblioteca = NomeBiblioteca();
    try {
        fb::Cliente::carrega(biblioteca);
    } catch (const fb::ErroBiblioteca&) {
        dialogos_.mensagem({QString::fromUtf8("Erro na Base de Dados"),
                            QString::fromUtf8("Um arquivo DLL necessário para o correto funcionamento do sistema não "
                                              "foi encontrado (%1) !!! \r\rSOLUÇÃO:\rFaça atualização do sistema "
                                              "utilizando o atualizador automático e marque a opção \"Biblioteca "
                                              "para Conexão Nova\" .\r\rO Sistema será finalizado.")
                                .arg(biblioteca),
                            Icone::Erro, Dono::Aplicacao});
        acoes_.FinalizaAplicacao();
    }
    VerificaConfiguracao();
    const QString ano = LeIni(QStringLiteral("Ano"));
    return OpcoesModulo(Retorna_Caminho(QStringLiteral("B")) + "MORV" + ano + ".FDB");
}

fb::OpcoesConexao TDM::preConexaoPlano() {
    plano.Close();
    const QString arquivo = QStringLiteral("TCE_PCASP.FDB");
    if (!Testa_Base(arquivo, QStringLiteral("TD"))) {
        dialogos_.mensagem({QString::fromUtf8("Erro na Base de Dados"),
                            QString::fromUtf8("Base de Dados com o plano de contas QAR PA não encontrada ") + arquivo +
                                QString::fromUtf8("!!! O Sistema será finalizado."),
                            Icone::Erro, Dono::Aplicacao});
        acoes_.FinalizaAplicacao();
        throw Abortado();
    }
    return OpcoesModulo(Retorna_Caminho(QStringLiteral("TB")) + arquivo);
}

void TDM::SQL(const QString& sql, const std::vector<Valor>& parametros) {
    if (Transacao && Transacao->ativa()) {
        fb::Comando comando(*Transacao, sql);
        comando.executa(parametros);
        return;
    }
    Conexao.Open();
    fb::Transacao propria(Conexao.anexo(), fb::ModoTransacao::Escrita);
    fb::Comando comando(propria, sql);
    comando.executa(parametros);
    comando.fecha();
    propria.commit();
}

void TDM::IniciaTransacao() {
    if (Transacao && Transacao->ativa()) return;
    Conexao.Open();
    Transacao.emplace(Conexao.anexo(), fb::ModoTransacao::Escrita);
}

void TDM::ConfirmaTransacao() {
    if (Transacao && Transacao->ativa()) Transacao->commit();
    Transacao.reset();
}

void TDM::DesfazTransacao() {
    if (Transacao && Transacao->ativa()) Transacao->rollback();
    Transacao.reset();
}

bool TDM::GravaAlteracoes(DatasetCliente& dataset) {
    IniciaTransacao();
    try {
        if (dataset.estado() == EstadoDataset::Edicao || dataset.estado() == EstadoDataset::Insercao) dataset.grava();
        ErrosGravacao = dataset.alteracoesPendentes() > 0 ? dataset.ApplyUpdates() : 0;
        if (ErrosGravacao > 0) {
            DesfazTransacao();
            return false;
        }
        ConfirmaTransacao();
    } catch (...) {
        Transacao.reset();  // rolls back quietly whatever is still open
        throw;
    }
    dataset.MergeChangeLog();
    return true;
}

QString TDM::FalhaGravacao(const QString& texto, const DatasetCliente& dataset) const {
    const QString& motivo = dataset.MotivoRecusa();
    return motivo.isEmpty() ? texto : texto + QLatin1Char('\n') + motivo;
}

void TDM::DescartaAlteracoes(DatasetCliente& dataset) {
    dataset.cancela();
    dataset.Close();
    dataset.Open();
    DesfazTransacao();
}

QString TDM::VersaoExe() {
    return QStringLiteral(QARPA_VERSAO);
}

QString TDM::CaptionForm() {
    return "QAR PA - PCASP (" + VersaoExe() + ")";
}

bool TDM::Testa_Base(const QString& arquivo, const QString& chave) const {
    QString chaveBanco = chave;
    const qsizetype d = chaveBanco.indexOf('D');
    if (d >= 0) chaveBanco[d] = 'B';
    const QString caminho = Retorna_Caminho(chaveBanco) + arquivo;
    try {
        fb::Conexao descartavel;
        descartavel.abre(OpcoesModulo(caminho));
        descartavel.fecha();
        return true;
    } catch (const Erro&) {
        return false;
    }
}

void TDM::CARREGA_TCEPCASP_ARQ(const QString& nomeArquivo, Dataset& destino) {
    struct Finaliza {
        TDM& dm;
        ~Finaliza() {
            dm.CdsPCASPArqAux.Close();
            try {
                dm.plano.Close();
            } catch (const Erro&) {
                // Detaching after a failure must not hide the failure itself.
            }
        }
    };
    plano.Open();
    Finaliza finaliza{*this};
    CdsPCASPArqAux.Close();
    CdsPCASPArqAux.Params = {nomeArquivo};
    CdsPCASPArqAux.Open();
    if (!CdsPCASPArqAux.vazio()) CarregaPacoteXml(destino, CdsPCASPArqAux.texto(QStringLiteral("DADOS")));
}

QString TDM::Retorna_Entidade2(const QString& campo, int entidade) {
    QrAtualiza.Close();
    QrAtualiza.CommandText = "SELECT * FROM TABEMPRESA WHERE EMPRESA = ?";
    QrAtualiza.Params = {QString::number(entidade)};
    QrAtualiza.Open();
    QrCliente.Close();
    QrCliente.Open();

    const bool propria = !QrAtualiza.vazio() && QrAtualiza.texto(QStringLiteral("MNOME")) == QLatin1String("T");
    DatasetCliente& origem = propria ? QrAtualiza : QrCliente;
    QString coluna;
    if (campo == QLatin1String("NOME")) coluna = propria ? "NOME" : "CLNT1";
    else if (campo == QLatin1String("ENDERECO")) coluna = propria ? "ENDERECO" : "ENDERE";
    else if (campo == QLatin1String("CNPJ")) coluna = "CGC";
    return coluna.isEmpty() || origem.vazio() ? QString() : origem.texto(coluna);
}

}  // namespace qarpa
