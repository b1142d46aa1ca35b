/*
 * Keeps an in-memory table with a cursor, an edit buffer and a change log. linhas_ owns every
 * posted row in load and insert order. visao_ points to those that pass the filter, in the active
 * index's order, and atual_ indexes visao_. Edits go to buffer_ and reach a row only through
 * grava. An insertion in progress lives in pendente_, is already in visao_, and joins linhas_ only
 * when posted. Each row's situacao and ordem, plus excluidas_, make up the change log, which
 * alteracoes replays in order and confirmaAlteracoes clears by row id.
 */
#include "data/dataset/Dataset.h"

#include "common/Excecoes.h"
#include "common/Funcoes.h"
#include "data/dataset/ConversaoCampo.h"
#include "data/dataset/FiltroTexto.h"

#include <algorithm>
#include <unordered_set>

namespace qarpa {

namespace {

// A NULL with static lifetime, so valor(int) can return a reference even when there is no current
// row.
const Valor kNulo;

enum class Situacao { Inalterada, Inserida, Modificada };

}  // namespace

struct Dataset::Linha {
    // Taken from proximoId_ when a row is loaded or posted; confirmaAlteracoes matches applied log
    // entries by it.
    quint64 id = 0;
    Valores valores;
    Valores originais;  // the values as loaded, while the row is modified
    Situacao situacao = Situacao::Inalterada;
    // Set from proximaOrdem_ on the row's first change only, so later edits keep its first place
    // in the log.
    quint64 ordem = 0;  // position in the change log
};

// A deleted row leaves linhas_, so its log entry and its place in the log are kept here.
struct Dataset::Excluida {
    quint64 ordem = 0;
    Alteracao alteracao;
};

Dataset::Dataset(QString nome, QObject* parent) : QObject(parent), nome_(std::move(nome)) {}

Dataset::~Dataset() = default;

void Dataset::setCampos(std::vector<DefCampo> campos)
{
    // Every row holds one value per field position, so the field list cannot change while rows
    // exist.
    if (ativo())
        throw ErroDataset(QStringLiteral("Cannot perform this operation on an open dataset"));
    campos_ = std::move(campos);
    porNome_.clear();
    for (int i = 0; i < int(campos_.size()); ++i)
        porNome_.insert(campos_[i].nome.toUpper(), i);
}

int Dataset::indiceCampo(const QString& nome) const
{
    return porNome_.value(nome.toUpper(), -1);
}

int Dataset::indiceCampoExistente(const QString& nome) const
{
    const int indice = indiceCampo(nome);
    if (indice < 0) {
        const QString mensagem = QStringLiteral("Field '%1' not found").arg(nome);
        throw ErroDataset(nome_.isEmpty() ? mensagem : nome_ + QStringLiteral(": ") + mensagem);
    }
    return indice;
}

void Dataset::criaDataset()
{
    fechar();
    // Opens with the current fields and no rows.
    abre({});
}

void Dataset::carrega(std::vector<DefCampo> campos, std::vector<Valores> linhas)
{
    // fechar comes first because setCampos refuses an open dataset.
    fechar();
    setCampos(std::move(campos));
    std::vector<std::unique_ptr<Linha>> novas;
    novas.reserve(linhas.size());
    for (Valores& valores : linhas) {
        // resize pads short rows with NULLs and cuts long ones, so indexing by field position
        // stays in range.
        valores.resize(campos_.size());
        novas.push_back(std::make_unique<Linha>(Linha{proximoId_++, std::move(valores), {}, Situacao::Inalterada, 0}));
    }
    abre(std::move(novas));
}

void Dataset::abre(std::vector<std::unique_ptr<Linha>> linhas)
{
    // Every open drops the pending insertion and the deletions, and loaded rows arrive Inalterada,
    // so a reopen empties the change log.
    linhas_ = std::move(linhas);
    excluidas_.clear();
    pendente_.reset();
    buffer_.clear();
    estado_ = EstadoDataset::Navegacao;
    // A filter set while closed was only stored as text; it is compiled here because compiling
    // needs the fields.
    if (!textoFiltro_.isEmpty())
        filtro_ = CompilaFiltro(textoFiltro_, *this);
    reconstroiVisao(nullptr);
    atual_ = visao_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = visao_.empty();
    emit visaoReiniciada();
}

void Dataset::fechar()
{
    estado_ = EstadoDataset::Inativo;
    linhas_.clear();
    excluidas_.clear();
    visao_.clear();
    pendente_.reset();
    buffer_.clear();
    atual_ = -1;
    // A closed dataset reports both ends.
    bof_ = eof_ = true;
    emit visaoReiniciada();
}

void Dataset::esvazia()
{
    // Drops every row and the whole log but keeps the fields, filter and indexes.
    exigeAtivo();
    abre({});
}

void Dataset::exigeAtivo() const
{
    if (!ativo())
        throw ErroDataset(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

void Dataset::exigeLinhaAtual() const
{
    exigeAtivo();
    if (atual_ < 0)
        throw ErroDataset(QStringLiteral("Cannot perform this operation on an empty dataset"));
}

// Moving, filtering and sorting first post a pending edit, as the platform did.
void Dataset::exigeNavegacao()
{
    exigeAtivo();
    if (editando()) {
        // The hook runs before modificado_ is read, so values it sets count as changes.
        if (atualizaRegistro_)
            atualizaRegistro_();
        // An insertion is posted even if nothing was typed. A grava that fails validation throws,
        // and the move does not happen.
        if (modificado_ || estado_ == EstadoDataset::Insercao)
            grava();
        else
            cancela();
    }
}

void Dataset::moveParaPosicao(int posicao)
{
    const int anterior = atual_;
    atual_ = posicao;
    // The signal fires only when the position really changes.
    if (atual_ != anterior)
        emit registroAtualMudou(atual_);
}

void Dataset::primeiro()
{
    exigeNavegacao();
    bof_ = true;
    eof_ = visao_.empty();
    moveParaPosicao(visao_.empty() ? -1 : 0);
}

void Dataset::ultimo()
{
    exigeNavegacao();
    bof_ = visao_.empty();
    eof_ = true;
    moveParaPosicao(int(visao_.size()) - 1);
}

void Dataset::proximo()
{
    exigeNavegacao();
    if (atual_ + 1 < int(visao_.size())) {
        bof_ = eof_ = false;
        moveParaPosicao(atual_ + 1);
    } else {
        // At the last row the cursor stays put and only eof_ is set, so a loop that checks eof
        // ends after visiting the last row.
        eof_ = true;
    }
}

void Dataset::anterior()
{
    exigeNavegacao();
    if (atual_ > 0) {
        bof_ = eof_ = false;
        moveParaPosicao(atual_ - 1);
    } else {
        bof_ = true;
    }
}

bool Dataset::eof() const
{
    // An empty view reports both ends whatever the flags say.
    return eof_ || visao_.empty();
}

bool Dataset::bof() const
{
    return bof_ || visao_.empty();
}

int Dataset::recordCount() const
{
    exigeAtivo();
    // The pending insertion already sits in visao_ but is not counted.
    return int(visao_.size()) - (pendente_ ? 1 : 0);
}

int Dataset::recNo() const
{
    // One-based; 0 when there is no current row.
    return atual_ + 1;
}

void Dataset::setRecNo(int recNo)
{
    exigeNavegacao();
    if (visao_.empty())
        return;
    bof_ = eof_ = false;
    // Out-of-range numbers are clamped: 10 on a three-row view goes to row 3, and 0 goes to row 1.
    moveParaPosicao(std::clamp(recNo, 1, int(visao_.size())) - 1);
}

void Dataset::edita()
{
    exigeAtivo();
    // edita does not post another edit; a second call while editing does nothing.
    if (editando())
        return;
    if (visao_.empty()) {
        // Editing an empty view starts an insertion instead.
        comecaInsercao(false);
        return;
    }
    buffer_ = visao_[atual_]->valores;
    modificado_ = false;
    estado_ = EstadoDataset::Edicao;
}

void Dataset::insere()
{
    exigeNavegacao();
    comecaInsercao(false);
}

void Dataset::acrescenta()
{
    exigeNavegacao();
    comecaInsercao(true);
}

void Dataset::comecaInsercao(bool noFim)
{
    pendente_ = std::make_unique<Linha>();
    buffer_ = Valores(campos_.size());
    modificado_ = false;
    // insere puts the new row at the current position, pushing the current row down, while
    // acrescenta or an empty view puts it last. With three rows and atual_ 1, insere uses position
    // 1 and acrescenta uses 3.
    const int posicao = noFim || atual_ < 0 ? int(visao_.size()) : atual_;
    // guardaPendente places the row before this same neighbour in linhas_; with nullptr, find_if
    // returns end and the row is appended.
    inserirAntesDe_ = posicao < int(visao_.size()) ? visao_[posicao] : nullptr;
    emit antesInserirLinha(posicao);
    // The pending row enters the view before it is posted, so views show it while it is typed; the
    // two signals bracket the insertion.
    visao_.insert(visao_.begin() + posicao, pendente_.get());
    atual_ = posicao;
    bof_ = eof_ = false;
    estado_ = EstadoDataset::Insercao;
    emit linhaInserida(posicao);
}

void Dataset::validaObrigatorios() const
{
    for (int i = 0; i < int(campos_.size()); ++i) {
        const DefCampo& campo = campos_[i];
        const Valor& valor = buffer_[i];
        // A required text field counts empty text as missing; other kinds already turn blank input
        // into NULL.
        if (campo.obrigatorio && (!valor || (EhTipoTexto(campo.tipo) && valor->isEmpty())))
            throw ErroDataset(QStringLiteral("Field '%1' must have a value").arg(campo.nome));
    }
}

// Scans every posted row, including hidden ones, and skips the row being saved. ComparaValores
// treats two NULLs as equal, so two rows with NULL keys collide.
void Dataset::validaChavesUnicas(const Linha* propria) const
{
    for (const DefIndice& indice : indices_) {
        if (!indice.unico)
            continue;
        const std::vector<int> chave = camposDe(indice.campos);
        for (const auto& linha : linhas_) {
            if (linha.get() == propria)
                continue;
            const bool igual = std::all_of(chave.begin(), chave.end(), [&](int c) {
                return ComparaValores(campos_[c].tipo, linha->valores[c], buffer_[c]) == 0;
            });
            if (igual)
                throw ErroDataset(QStringLiteral("Key violation"));
        }
    }
}

void Dataset::grava()
{
    exigeAtivo();
    if (!editando())
        throw ErroDataset(QStringLiteral("Dataset not in edit or insert mode"));
    if (atualizaRegistro_)
        atualizaRegistro_();
    // When editing, the target is the current visible row.
    Linha* alvo = estado_ == EstadoDataset::Insercao ? pendente_.get() : visao_[atual_];
    validaObrigatorios();
    validaChavesUnicas(alvo);

    if (estado_ == EstadoDataset::Insercao) {
        guardaPendente();
    } else if (modificado_) {
        // Only the first modification records originais, so the log keeps the values as loaded. An
        // Inserida row that is edited stays Inserida with its new values.
        if (alvo->situacao == Situacao::Inalterada) {
            alvo->originais = alvo->valores;
            alvo->situacao = Situacao::Modificada;
            alvo->ordem = proximaOrdem_++;
        }
        // Without modificado_, an edit posts nothing and the row stays unchanged.
        alvo->valores = buffer_;
    }
    estado_ = EstadoDataset::Navegacao;
    buffer_.clear();

    const std::vector<Linha*> anterior = visao_;
    reconstroiVisao(alvo);
    // New values can change filter membership or sort position. An unchanged view gets a one-row
    // signal, and any other change resets the view.
    if (visao_ == anterior)
        emit linhaAlterada(atual_);
    else
        emit visaoReiniciada();
}

void Dataset::guardaPendente()
{
    pendente_->id = proximoId_++;
    pendente_->valores = buffer_;
    pendente_->situacao = Situacao::Inserida;
    pendente_->ordem = proximaOrdem_++;
    const auto antes = std::find_if(linhas_.begin(), linhas_.end(),
                                    [this](const auto& linha) { return linha.get() == inserirAntesDe_; });
    // Ownership moves into linhas_ and pendente_ becomes null. The Linha object itself stays put,
    // so visao_'s pointer remains valid.
    linhas_.insert(antes, std::move(pendente_));
    inserirAntesDe_ = nullptr;
}

void Dataset::cancela()
{
    exigeAtivo();
    if (estado_ == EstadoDataset::Insercao) {
        const int posicao = atual_;
        emit antesRemoverLinha(posicao);
        visao_.erase(visao_.begin() + posicao);
        pendente_.reset();
        inserirAntesDe_ = nullptr;
        // The cursor stays at the same position or moves to the new last row, and becomes -1 when
        // the view empties.
        atual_ = std::min(posicao, int(visao_.size()) - 1);
        estado_ = EstadoDataset::Navegacao;
        buffer_.clear();
        emit linhaRemovida(posicao);
    } else if (estado_ == EstadoDataset::Edicao) {
        estado_ = EstadoDataset::Navegacao;
        buffer_.clear();
        // Emitted so views show the row's stored values again instead of the dropped buffer.
        emit linhaAlterada(atual_);
    }
}

void Dataset::exclui()
{
    exigeAtivo();
    if (estado_ == EstadoDataset::Insercao) {
        cancela();
        return;
    }
    // A plain edit is dropped before deleting; exigeLinhaAtual then throws on an empty view.
    cancela();
    exigeLinhaAtual();
    const int posicao = atual_;
    emit antesRemoverLinha(posicao);
    Linha* linha = visao_[posicao];
    // A row inserted since load just disappears, because it was never written and needs no log
    // entry. A modified row logs its originais so the deletion targets the row as loaded.
    if (linha->situacao != Situacao::Inserida) {
        const Valores& originais = linha->situacao == Situacao::Modificada ? linha->originais : linha->valores;
        excluidas_.push_back({proximaOrdem_++, Alteracao{linha->id, TipoAlteracao::Exclusao, {}, originais}});
    }
    linhas_.erase(std::find_if(linhas_.begin(), linhas_.end(), [linha](const auto& l) { return l.get() == linha; }));
    visao_.erase(visao_.begin() + posicao);
    atual_ = std::min(posicao, int(visao_.size()) - 1);
    emit linhaRemovida(posicao);
}

Valor Dataset::valor(const QString& campo) const
{
    return valor(indiceCampoExistente(campo));
}

const Valor& Dataset::valor(int campo) const
{
    exigeAtivo();
    // While editing, reads see the buffer, and during an insertion that is the new blank row.
    if (editando())
        return buffer_.at(campo);
    return atual_ < 0 ? kNulo : visao_[atual_]->valores.at(campo);
}

QString Dataset::texto(const QString& campo) const
{
    const int indice = indiceCampoExistente(campo);
    return TextoExibicao(campos_[indice].tipo, valor(indice));
}

void Dataset::setValor(const QString& campo, const Valor& valor)
{
    setValor(indiceCampoExistente(campo), valor);
}

void Dataset::setValor(int campo, const Valor& valor)
{
    exigeAtivo();
    if (!editando())
        throw ErroDataset(QStringLiteral("Dataset not in edit or insert mode"));
    // If NormalizaValor throws, the buffer and modificado_ are left unchanged. Setting the same
    // value again still marks the record modified.
    buffer_.at(campo) = NormalizaValor(campos_.at(campo), valor);
    modificado_ = true;
    emit linhaAlterada(atual_);
}

const Valor& Dataset::valorEm(int posicao, int campo) const
{
    // The row being edited shows its buffer to views; other rows show stored values.
    if (editando() && posicao == atual_)
        return buffer_.at(campo);
    return visao_.at(posicao)->valores.at(campo);
}

void Dataset::setFiltro(const QString& texto)
{
    PredicadoFiltro filtro;
    // The filter is compiled into a local first, so an exception from CompilaFiltro leaves the old
    // filter and text in place. While the dataset is closed, only the text is kept.
    if (ativo() && !texto.trimmed().isEmpty())
        filtro = CompilaFiltro(texto, *this);
    textoFiltro_ = texto.trimmed().isEmpty() ? QString() : texto;
    filtro_ = std::move(filtro);
    reconstroiENotifica();
}

void Dataset::setFiltroPredicado(PredicadoFiltro predicado)
{
    textoFiltro_.clear();
    // A predicate filter clears the text, so abre will not recompile over it; the predicate
    // survives close and reopen.
    filtro_ = std::move(predicado);
    reconstroiENotifica();
}

void Dataset::adicionaIndice(DefIndice indice)
{
    // No rebuild happens here. The index matters once it is selected by name, or at the next grava
    // if it is unique.
    indices_.push_back(std::move(indice));
}

void Dataset::limpaIndices()
{
    indices_.clear();
    nomeIndice_.clear();
    reconstroiENotifica();
}

void Dataset::setNomeIndice(const QString& nome)
{
    const bool existe = nome.isEmpty()
        || std::any_of(indices_.begin(), indices_.end(), [&](const DefIndice& i) { return i.nome.compare(nome, Qt::CaseInsensitive) == 0; });
    if (!existe)
        throw ErroDataset(QStringLiteral("Index '%1' not found").arg(nome));
    nomeIndice_ = nome;
    // A named index and an ad-hoc field list are exclusive: setting one clears the other.
    camposIndice_.clear();
    reconstroiENotifica();
}

void Dataset::setCamposIndice(const QString& campos)
{
    camposIndice_ = campos;
    nomeIndice_.clear();
    reconstroiENotifica();
}

// Rebuilds the visible rows after a change of filter or order, keeping the
// current row when it stays visible. A closed dataset only keeps the setting.
void Dataset::reconstroiENotifica()
{
    if (!ativo())
        return;
    // Posting first matters because reconstroiVisao rebuilds from linhas_ only, which would drop a
    // pending insertion from the view.
    exigeNavegacao();
    reconstroiVisao(atual_ < 0 ? nullptr : visao_[atual_]);
    // Both flags are true only for an empty view and otherwise both false.
    bof_ = eof_ = visao_.empty();
    emit visaoReiniciada();
}

QString Dataset::camposOrdenacao(bool* descendente) const
{
    *descendente = false;
    if (nomeIndice_.isEmpty())
        return camposIndice_;
    for (const DefIndice& indice : indices_) {
        if (indice.nome.compare(nomeIndice_, Qt::CaseInsensitive) == 0) {
            *descendente = indice.descendente;
            return indice.campos;
        }
    }
    return {};
}

std::vector<int> Dataset::camposDe(const QString& lista) const
{
    std::vector<int> indices;
    // Fields are separated by ";"; blank entries are skipped and unknown names throw.
    for (const QString& nome : lista.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (!nome.trimmed().isEmpty())
            indices.push_back(indiceCampoExistente(nome.trimmed()));
    }
    return indices;
}

void Dataset::reconstroiVisao(const Linha* manterAtual)
{
    const int atualAnterior = atual_;
    visao_.clear();
    for (const auto& linha : linhas_) {
        // The filter sees only posted values; a pending insertion is not in linhas_ and vanishes
        // from the view.
        if (!filtro_ || filtro_(Registro(*this, linha->valores)))
            visao_.push_back(linha.get());
    }
    bool descendente = false;
    const std::vector<int> chave = camposDe(camposOrdenacao(&descendente));
    if (!chave.empty()) {
        // stable_sort keeps rows with equal keys in linhas_ order; descente applies to every key
        // field at once.
        std::stable_sort(visao_.begin(), visao_.end(), [&](const Linha* a, const Linha* b) {
            for (int c : chave) {
                const int resultado = ComparaValores(campos_[c].tipo, a->valores[c], b->valores[c]);
                if (resultado != 0)
                    return descendente ? resultado > 0 : resultado < 0;
            }
            return false;
        });
    }
    const auto encontrada = std::find(visao_.begin(), visao_.end(), manterAtual);
    // If the kept row is gone, the old position is clamped: atual_ 5 with only three rows left
    // becomes 2. A position of -1 with rows present becomes 0 below.
    atual_ = encontrada != visao_.end() ? int(encontrada - visao_.begin())
                                        : std::min(atualAnterior, int(visao_.size()) - 1);
    if (atual_ < 0 && !visao_.empty())
        atual_ = 0;
}

int Dataset::posicaoLocalizada(const std::vector<int>& campos, const Valores& valores, OpcoesLocaliza opcoes) const
{
    if (campos.size() != valores.size())
        throw ErroDataset(QStringLiteral("Locate needs one value for each field"));
    Valores procurados;
    for (size_t i = 0; i < campos.size(); ++i) {
        DefCampo def = campos_[campos[i]];
        // Search values are not cut at the field size; otherwise a search text longer than the
        // field would be cut and could match a shorter stored value.
        def.tamanho = 0;
        procurados.push_back(NormalizaValor(def, valores[i]));
    }
    auto casa = [&](const DefCampo& def, const Valor& valor, const Valor& procurado) {
        // NULLs, non-text fields and searches without options use plain equality; the options
        // apply to text only.
        if (!valor || !procurado || !EhTipoTexto(def.tipo) || (!opcoes.semCaixa && !opcoes.parcial))
            return ValoresIguais(def.tipo, valor, procurado);
        const Qt::CaseSensitivity caixa = opcoes.semCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive;
        const QString texto = def.tipo == TipoCampo::TextoFixo ? SemBrancosFinais(*valor) : *valor;
        // parcial is a prefix test: "AB" finds "ABC", and with semCaixa it also finds "abc".
        return opcoes.parcial ? texto.startsWith(*procurado, caixa) : texto.compare(*procurado, caixa) == 0;
    };
    for (int posicao = 0; posicao < int(visao_.size()); ++posicao) {
        const Linha* linha = visao_[posicao];
        // The pending insertion is skipped: localiza has already posted it, but procura has not.
        if (linha == pendente_.get())
            continue;
        bool todos = true;
        for (size_t i = 0; i < campos.size() && todos; ++i)
            todos = casa(campos_[campos[i]], linha->valores[campos[i]], procurados[i]);
        if (todos)
            return posicao;
    }
    // Returns the first match in view order, or -1 when none matches.
    return -1;
}

bool Dataset::localiza(const QString& campos, const Valores& valores, OpcoesLocaliza opcoes)
{
    exigeNavegacao();
    const int posicao = posicaoLocalizada(camposDe(campos), valores, opcoes);
    if (posicao < 0)
        return false;
    bof_ = eof_ = false;
    moveParaPosicao(posicao);
    return true;
}

Valor Dataset::procura(const QString& campos, const Valores& valores, const QString& campoResultado) const
{
    exigeAtivo();
    const int resultado = indiceCampoExistente(campoResultado);
    const int posicao = posicaoLocalizada(camposDe(campos), valores, {});
    // The cursor does not move; "not found" and "found with a NULL value" both return NULL.
    return posicao < 0 ? std::nullopt : visao_[posicao]->valores[resultado];
}

int Dataset::alteracoesPendentes() const
{
    // One entry per changed row however often it was edited, plus one per deletion.
    const auto alteradas = std::count_if(linhas_.begin(), linhas_.end(),
                                         [](const auto& linha) { return linha->situacao != Situacao::Inalterada; });
    return int(alteradas + excluidas_.size());
}

std::vector<Alteracao> Dataset::alteracoes() const
{
    std::vector<std::pair<quint64, Alteracao>> ordenadas;
    for (const auto& linha : linhas_) {
        if (linha->situacao == Situacao::Inserida)
            ordenadas.push_back({linha->ordem, Alteracao{linha->id, TipoAlteracao::Insercao, linha->valores, {}}});
        else if (linha->situacao == Situacao::Modificada)
            ordenadas.push_back({linha->ordem, Alteracao{linha->id, TipoAlteracao::Modificacao, linha->valores, linha->originais}});
    }
    for (const Excluida& excluida : excluidas_)
        ordenadas.push_back({excluida.ordem, excluida.alteracao});
    // Entries replay in order of first change. Modifying row A, then inserting B, then deleting C
    // gives A, B, C, even if A is edited again later.
    std::sort(ordenadas.begin(), ordenadas.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Alteracao> resultado;
    resultado.reserve(ordenadas.size());
    for (auto& [ordem, alteracao] : ordenadas)
        resultado.push_back(std::move(alteracao));
    return resultado;
}

void Dataset::confirmaAlteracoes(const std::vector<quint64>& ids)
{
    const std::unordered_set<quint64> aplicadas(ids.begin(), ids.end());
    for (const auto& linha : linhas_) {
        // Ids that match no row or deletion are ignored.
        if (aplicadas.count(linha->id)) {
            linha->situacao = Situacao::Inalterada;
            linha->originais.clear();
        }
    }
    std::erase_if(excluidas_, [&](const Excluida& e) { return aplicadas.count(e.alteracao.id) > 0; });
}

std::vector<Valores> Dataset::linhasGravadas() const
{
    exigeAtivo();
    std::vector<Valores> resultado;
    resultado.reserve(linhas_.size());
    // Every posted row in linhas_ order, ignoring the filter and excluding an insertion or edit
    // not yet posted.
    for (const auto& linha : linhas_)
        resultado.push_back(linha->valores);
    return resultado;
}

bool ExisteCampo(const Dataset& dataset, const QString& campo)
{
    // Case-insensitive, and it works on a closed dataset because it only reads the field map.
    return dataset.indiceCampo(campo) >= 0;
}

}  // namespace qarpa
