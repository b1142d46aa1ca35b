#pragma once
// In-memory dataset with a current row, edit/insert states, a change log,
// filters, index definitions and locate: the client dataset that windows and
// the export read and edit. Database loading and applying the change log live
// in DatasetFirebird; data packets in PacoteXml.
#include "data/dataset/DefCampo.h"
#include "data/dataset/Registro.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace qarpa {

enum class EstadoDataset { Inativo, Navegacao, Edicao, Insercao };

enum class TipoAlteracao { Insercao, Modificacao, Exclusao };

// One entry of the change log. `atuais` is empty for a deletion and
// `originais` for an insertion.
struct Alteracao {
    quint64 id = 0;
    TipoAlteracao tipo = TipoAlteracao::Insercao;
    Valores atuais;
    Valores originais;
};

struct DefIndice {
    QString nome;
    QString campos;  // field names joined by ";"
    bool descendente = false;
    bool unico = false;
};

struct OpcoesLocaliza {
    bool semCaixa = false;  // text compared case-insensitively
    bool parcial = false;   // text matches when it starts with the searched text
};

using PredicadoFiltro = std::function<bool(const Registro&)>;

class Dataset : public QObject {
    Q_OBJECT

public:
    explicit Dataset(QString nome = {}, QObject* parent = nullptr);
    ~Dataset() override;

    const QString& nome() const { return nome_; }

    // Structure. Field definitions may change only while the dataset is closed.
    void setCampos(std::vector<DefCampo> campos);
    const std::vector<DefCampo>& campos() const { return campos_; }
    int indiceCampo(const QString& nome) const;  // -1 when there is no such field
    int indiceCampoExistente(const QString& nome) const;  // throws when absent

    // Opening and closing.
    void criaDataset();  // opens empty with the current field definitions
    void carrega(std::vector<DefCampo> campos, std::vector<Valores> linhas);  // opens; empty change log
    void fechar();
    void esvazia();  // removes every row and forgets the change log
    bool ativo() const { return estado_ != EstadoDataset::Inativo; }
    EstadoDataset estado() const { return estado_; }

    // Navigation over the visible rows (filtered, in index order). Moving
    // posts a pending edit first.
    void primeiro();
    void proximo();
    void anterior();
    void ultimo();
    bool eof() const;
    bool bof() const;
    int recordCount() const;  // posted visible rows
    int recNo() const;        // 1-based; 0 when there is no current row
    void setRecNo(int recNo);
    bool vazio() const { return recordCount() == 0; }

    // Editing.
    void edita();       // on an empty dataset this inserts, as the platform did
    void insere();      // a new row before the current one
    void acrescenta();  // a new row at the end
    void grava();       // post
    void cancela();
    void exclui();

    // Values of the current row, by field name (case-insensitive) or position.
    Valor valor(const QString& campo) const;
    const Valor& valor(int campo) const;
    QString texto(const QString& campo) const;  // display text; "" for NULL
    void setValor(const QString& campo, const Valor& valor);
    void setValor(int campo, const Valor& valor);

    // Rows as a grid sees them: posted visible rows plus a pending insertion.
    int linhasVisiveis() const { return int(visao_.size()); }
    const Valor& valorEm(int posicao, int campo) const;
    int posicaoAtual() const { return atual_; }

    // Every posted row in natural order, whatever the filter and index.
    std::vector<Valores> linhasGravadas() const;

    // Filters: a filter text such as "TIPO = '1' AND EMPRESA = '2'" or a
    // predicate; an empty text removes the filter.
    void setFiltro(const QString& texto);
    const QString& filtro() const { return textoFiltro_; }
    void setFiltroPredicado(PredicadoFiltro predicado);

    // Indexes. `setCamposIndice` sorts ascending by fields and clears the
    // index name; `setNomeIndice` activates a defined index.
    const std::vector<DefIndice>& indices() const { return indices_; }
    void adicionaIndice(DefIndice indice);
    void limpaIndices();
    void setNomeIndice(const QString& nome);
    const QString& nomeIndice() const { return nomeIndice_; }
    void setCamposIndice(const QString& campos);
    const QString& camposIndice() const { return camposIndice_; }

    // Locate moves to the first visible row whose fields equal the values;
    // procura reads one field of that row without moving.
    bool localiza(const QString& campos, const Valores& valores, OpcoesLocaliza opcoes = {});
    Valor procura(const QString& campos, const Valores& valores, const QString& campoResultado) const;

    // Change log.
    int alteracoesPendentes() const;
    std::vector<Alteracao> alteracoes() const;
    void confirmaAlteracoes(const std::vector<quint64>& ids);  // the applied entries leave the log

    // Data-aware controls that hold typed text not yet written to the row
    // (bound edits) write it here. Called before a post and before leaving
    // an edited row; it may throw the dataset's own errors, which then stop
    // the post or the move. One per dataset; an empty function removes it.
    void setAtualizaRegistro(std::function<void()> atualiza) { atualizaRegistro_ = std::move(atualiza); }

signals:
    // Positions are those of the visible rows; each "antes" signal comes
    // while the rows are still as they were.
    void visaoReiniciada();
    void antesInserirLinha(int posicao);
    void linhaInserida(int posicao);
    void antesRemoverLinha(int posicao);
    void linhaRemovida(int posicao);
    void linhaAlterada(int posicao);
    // The current row moved to another visible position (-1: none); not
    // emitted after visaoReiniciada, which views answer by reading posicaoAtual.
    void registroAtualMudou(int posicao);

private:
    struct Linha;
    struct Excluida;

    void exigeAtivo() const;
    void exigeLinhaAtual() const;
    void exigeNavegacao();
    void moveParaPosicao(int posicao);
    void abre(std::vector<std::unique_ptr<Linha>> linhas);
    void comecaInsercao(bool noFim);
    void validaObrigatorios() const;
    void validaChavesUnicas(const Linha* propria) const;
    void guardaPendente();
    bool editando() const { return estado_ == EstadoDataset::Edicao || estado_ == EstadoDataset::Insercao; }
    void reconstroiVisao(const Linha* manterAtual);
    void reconstroiENotifica();
    std::vector<int> camposDe(const QString& lista) const;
    QString camposOrdenacao(bool* descendente) const;
    int posicaoLocalizada(const std::vector<int>& campos, const Valores& valores, OpcoesLocaliza opcoes) const;

    QString nome_;
    std::vector<DefCampo> campos_;
    QHash<QString, int> porNome_;  // upper-cased name -> position
    EstadoDataset estado_ = EstadoDataset::Inativo;

    std::vector<std::unique_ptr<Linha>> linhas_;  // natural order
    std::vector<Excluida> excluidas_;
    quint64 proximoId_ = 1;
    quint64 proximaOrdem_ = 1;  // order of the change log

    std::vector<Linha*> visao_;
    int atual_ = -1;
    bool bof_ = true;
    bool eof_ = true;

    Valores buffer_;  // values of the row being edited or inserted
    bool modificado_ = false;  // a value was set since edit or insert
    std::unique_ptr<Linha> pendente_;  // the row being inserted
    const Linha* inserirAntesDe_ = nullptr;  // natural position of the pending row

    QString textoFiltro_;
    PredicadoFiltro filtro_;

    std::function<void()> atualizaRegistro_;

    std::vector<DefIndice> indices_;
    QString nomeIndice_;
    QString camposIndice_;
};

// True when one of the dataset's field definitions has the name, compared
// case-insensitively.
bool ExisteCampo(const Dataset& dataset, const QString& campo);

}  // namespace qarpa
