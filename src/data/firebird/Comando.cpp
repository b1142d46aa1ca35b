/*
 * Prepares one SQL statement inside a transaction, runs it with text values packed into an input
 * message, and reads each result row from a byte buffer laid out by the output metadata, giving
 * every column back as text. All interfaces and buffers live in Estado, which the constructor
 * fills by preparing and describing the statement. executa must come before proxima, and valor by
 * index or name needs a row that proxima fetched into the internal buffer. proxima with a
 * LinhaBruta copies the row and its blob contents out instead, to be read later through valor with
 * that copy. A statement without cursor returns its single row from execute, and busca hands it
 * out once.
 */
#include "data/firebird/Comando.h"

#include "data/firebird/Cliente.h"
#include "data/firebird/ConversaoValores.h"
#include "data/firebird/Erros.h"
#include "data/firebird/Transacao.h"
#include "data/firebird/Win1252.h"

#include <QHash>
#include <cstring>
#include <utility>

namespace qarpa::fb {

namespace {

// Passed as the SQL dialect to every prepare.
constexpr unsigned DialetoSql = 3;
constexpr int SubtipoBlobTexto = 1;
// Bytes moved per blob segment call when writing and reading.
constexpr unsigned SegmentoBlob = 32768;
constexpr qsizetype TextoMaximo = 32765;  // the largest VARCHAR the engine takes

// Where one output column lives in the row buffer, and how to read it.
struct ColunaSaida {
    unsigned tipo;
    int subtipo;
    // Stored as a count of digits, the metadata's negative scale negated: a scale of -2 becomes 2.
    int escala;  // digits after the point
    unsigned tamanho;
    unsigned deslocamento;
    unsigned deslocamentoNulo;
};

// memcpy reads a value at any offset of the byte buffer without the alignment and aliasing rules a
// pointer cast would break.
template <typename T>
T le(const unsigned char* origem) {
    T valor;
    std::memcpy(&valor, origem, sizeof valor);
    return valor;
}

template <typename T>
void escreve(std::vector<unsigned char>& destino, unsigned deslocamento, const T& valor) {
    std::memcpy(destino.data() + deslocamento, &valor, sizeof valor);
}

bool ehTexto(unsigned tipo) { return tipo == SQL_TEXT || tipo == SQL_VARYING; }

bool ehNumero(unsigned tipo) {
    return tipo == SQL_SHORT || tipo == SQL_LONG || tipo == SQL_INT64 || tipo == SQL_FLOAT ||
           tipo == SQL_DOUBLE || tipo == SQL_D_FLOAT;
}

// A positive digit count makes an integer type a Decimal, so NUMERIC(15,2) stored as SQL_INT64
// reads as Decimal; types not listed fall back to Texto.
TipoColuna tipoDe(unsigned tipo, int subtipo, int escala) {
    switch (tipo) {
    case SQL_TEXT: return TipoColuna::TextoFixo;
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: return escala > 0 ? TipoColuna::Decimal : TipoColuna::Inteiro;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return TipoColuna::Flutuante;
    case SQL_TYPE_DATE: return TipoColuna::Data;
    case SQL_TYPE_TIME: return TipoColuna::Hora;
    case SQL_TIMESTAMP: return TipoColuna::DataHora;
    case SQL_BLOB: return subtipo == SubtipoBlobTexto ? TipoColuna::BlobTexto : TipoColuna::BlobBinario;
    case SQL_BOOLEAN: return TipoColuna::Booleano;
    default: return TipoColuna::Texto;
    }
}

// Bytes per character of the character sets a column may be described in.
unsigned bytesPorCaractere(unsigned conjunto) {
    switch (conjunto) {
    case 3: return 3;  // UNICODE_FSS
    case 4: return 4;  // UTF8
    default: return 1;
    }
}

// A value of a row message; a blob's contents come from leBlob.
template <class LeBlob>
Valor converte(const ColunaSaida& c, const unsigned char* mensagem, const QString& nome, LeBlob&& leBlob) {
    // A nonzero null indicator means NULL whatever the data bytes hold.
    const unsigned char* dado = mensagem + c.deslocamento;
    if (le<ISC_SHORT>(mensagem + c.deslocamentoNulo))
        return std::nullopt;
    switch (c.tipo) {
    // Fixed-length text is taken at its full declared length, padding included.
    case SQL_TEXT: return deWin1252(reinterpret_cast<const char*>(dado), c.tamanho);
    case SQL_VARYING:
        // A VARYING value starts with a two-byte length followed by that many bytes.
        return deWin1252(reinterpret_cast<const char*>(dado) + sizeof(ISC_USHORT), le<ISC_USHORT>(dado));
    case SQL_SHORT: return formataEscalado(le<ISC_SHORT>(dado), c.escala);
    case SQL_LONG: return formataEscalado(le<ISC_LONG>(dado), c.escala);
    case SQL_INT64: return formataEscalado(le<ISC_INT64>(dado), c.escala);
    case SQL_FLOAT: return formataFlutuante(le<float>(dado));
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return formataFlutuante(le<double>(dado));
    case SQL_TYPE_DATE: return formataData(le<ISC_DATE>(dado));
    case SQL_TYPE_TIME: return formataHora(le<ISC_TIME>(dado));
    case SQL_TIMESTAMP: return formataDataHora(le<ISC_TIMESTAMP>(dado));
    case SQL_BOOLEAN: return *dado ? QStringLiteral("True") : QStringLiteral("False");
    case SQL_BLOB: {
        const QByteArray bytes = leBlob(le<ISC_QUAD>(dado));
        if (c.subtipo == SubtipoBlobTexto)
            return deWin1252(bytes.constData(), bytes.size());
        // Binary blobs map each byte to one character, the same mapping montaEntrada reverses with
        // toLatin1.
        return QString::fromLatin1(bytes);
    }
    default:
        throw qarpa::Erro(QStringLiteral("Coluna '%1' tem um tipo que não é lido como texto (%2)").arg(nome).arg(c.tipo));
    }
}

}  // namespace

struct Comando::Estado {
    Estado(const Cliente& c, Firebird::IAttachment* a, Firebird::ITransaction* t)
        : cliente(c), anexo(a), transacao(t), status(c) {}
    ~Estado() {
        // The cursor is closed before the statement is freed.
        fechaCursorQuieto();
        if (comando) {
            // free and close release the interface when they succeed, so release is called only
            // when they fail, and each interface is released exactly once.
            comando->free(status.ptr());
            if (status.falhou())
                comando->release();
        }
        if (metaEntrada)
            metaEntrada->release();
        if (metaSaida)
            metaSaida->release();
    }

    void fechaCursorQuieto() noexcept {
        if (!cursor)
            return;
        cursor->close(status.ptr());
        if (status.falhou())
            cursor->release();
        // Failures here are dropped so the cleanup never throws and later calls start with a clean
        // status.
        status->init();
        cursor = nullptr;
    }

    void prepara(const QString& sql);
    void descreveSaida();
    Posse<Firebird::IMessageMetadata> montaEntrada(const std::vector<Valor>& parametros, std::vector<unsigned char>& dados);
    ISC_QUAD criaBlob(const QByteArray& bytes);
    QByteArray leBlob(ISC_QUAD id);
    void confereIndice(int indice) const;
    Valor valor(int indice);
    // The next row into `destino` (a message of linha.size() bytes); false
    // after the last one.
    bool busca(unsigned char* destino);

    const Cliente& cliente;
    Firebird::IAttachment* anexo;
    Firebird::ITransaction* transacao;
    Status status;
    Firebird::IStatement* comando = nullptr;
    Firebird::IMessageMetadata* metaEntrada = nullptr;
    Firebird::IMessageMetadata* metaSaida = nullptr;
    Firebird::IResultSet* cursor = nullptr;
    bool temCursor = false;
    bool executado = false;
    bool linhaPendente = false;  // the single row of a statement without cursor
    bool temLinha = false;
    std::vector<unsigned char> linha;
    std::vector<ColunaSaida> saida;
    std::vector<int> colunasBlob;
    std::vector<Coluna> colunas;
    QHash<QString, int> indices;  // upper-cased name -> first column of that name
};

void Comando::Estado::prepara(const QString& sql) {
    const QByteArray texto = paraWin1252(sql);
    // The statement text travels in Windows-1252, with its byte length, since the bytes are passed
    // as given.
    comando = anexo->prepare(status.ptr(), transacao, static_cast<unsigned>(texto.size()), texto.constData(),
                             DialetoSql, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    status.verifica();
    // This flag decides whether executa opens a cursor or executes once and takes its single row.
    temCursor = comando->getFlags(status.ptr()) & Firebird::IStatement::FLAG_HAS_CURSOR;
    metaEntrada = comando->getInputMetadata(status.ptr());
    status.verifica();
    metaSaida = comando->getOutputMetadata(status.ptr());
    status.verifica();
    descreveSaida();
}

void Comando::Estado::descreveSaida() {
    const unsigned quantidade = metaSaida->getCount(status.ptr());
    // One buffer sized to the whole output message is reused for every row the internal fetch
    // brings.
    linha.assign(metaSaida->getMessageLength(status.ptr()), 0);
    saida.reserve(quantidade);
    colunas.reserve(quantidade);
    for (unsigned i = 0; i < quantidade; ++i) {
        ColunaSaida c;
        // The low bit of the SQL type marks a nullable column and is cleared so the type compares
        // directly with the SQL_ constants.
        c.tipo = metaSaida->getType(status.ptr(), i) & ~1u;
        c.subtipo = metaSaida->getSubType(status.ptr(), i);
        c.escala = -metaSaida->getScale(status.ptr(), i);
        c.tamanho = metaSaida->getLength(status.ptr(), i);
        c.deslocamento = metaSaida->getOffset(status.ptr(), i);
        c.deslocamentoNulo = metaSaida->getNullOffset(status.ptr(), i);
        const char* alias = metaSaida->getAlias(status.ptr(), i);
        const unsigned conjunto = metaSaida->getCharSet(status.ptr(), i);
        const bool anulavel = metaSaida->isNullable(status.ptr(), i);
        status.verifica();
        // A positive metadata scale would give a negative digit count, which is clamped to 0.
        if (c.escala < 0)
            c.escala = 0;

        // Text lengths are turned from bytes into characters: a VARCHAR(10) described in UTF8 has
        // 40 bytes and becomes 10.
        const int tamanho = static_cast<int>(ehTexto(c.tipo) ? c.tamanho / bytesPorCaractere(conjunto) : c.tamanho);
        colunas.push_back(Coluna{deWin1252(alias, static_cast<qsizetype>(std::strlen(alias))),
                                 tipoDe(c.tipo, c.subtipo, c.escala), tamanho, c.escala, anulavel});
        saida.push_back(c);
        // Blob columns are listed so a LinhaBruta fetch reads their contents without scanning
        // every column.
        if (c.tipo == SQL_BLOB)
            colunasBlob.push_back(static_cast<int>(i));
        // The first column of a repeated name is the one found by name.
        const QString chave = colunas.back().nome.toUpper();
        if (!indices.contains(chave))
            indices.insert(chave, static_cast<int>(i));
    }
}

// Builds the input message for these values. Each parameter keeps the type
// the statement describes when we convert the text ourselves (dates typed as
// dd/mm/yyyy, blobs); everything else travels as text for the engine to read.
Posse<Firebird::IMessageMetadata> Comando::Estado::montaEntrada(const std::vector<Valor>& parametros,
                                                          std::vector<unsigned char>& dados) {
    enum class Forma { Nativa, Texto, Data, DataHora };
    struct Preparo {
        Forma forma = Forma::Nativa;
        QByteArray texto;
        std::optional<MomentoLido> momento;
    };
    const unsigned quantidade = static_cast<unsigned>(parametros.size());
    std::vector<Preparo> preparos(quantidade);

    Posse<Firebird::IMetadataBuilder> construtor(metaEntrada->getBuilder(status.ptr()));
    status.verifica();
    for (unsigned i = 0; i < quantidade && !status.falhou(); ++i) {
        // A null value keeps its described type; only its null indicator is written in the second
        // pass.
        if (!parametros[i])
            continue;
        const QString& valor = *parametros[i];
        const unsigned tipo = metaEntrada->getType(status.ptr(), i) & ~1u;
        Preparo& p = preparos[i];
        // Blobs keep their native type; the blob itself is created only in the second pass, after
        // every parameter has passed its checks.
        if (tipo == SQL_BLOB)
            continue;
        if (tipo == SQL_TYPE_DATE || tipo == SQL_TIMESTAMP) {
            // A date that does not parse as day/month/year falls through and goes as text for the
            // engine to read.
            p.momento = leDataDiaMesAno(valor);
            if (p.momento) {
                p.forma = tipo == SQL_TYPE_DATE ? Forma::Data : Forma::DataHora;
                continue;
            }
        }
        p.forma = Forma::Texto;
        p.texto = paraWin1252(ehNumero(tipo) ? normalizaNumero(valor) : valor);
        if (p.texto.size() > TextoMaximo)
            throw qarpa::Erro(QStringLiteral("Parâmetro %1 tem %2 bytes; o limite é %3")
                                  .arg(i + 1)
                                  .arg(p.texto.size())
                                  .arg(TextoMaximo));
        if (!ehTexto(tipo))
            construtor->setCharSet(status.ptr(), i, 0);  // plain bytes, read by the target's rules
        // Declaring the parameter as VARYING of the text's own length overrides the type the
        // statement described.
        construtor->setType(status.ptr(), i, SQL_VARYING);
        // The declared length is never zero: an empty text is declared as one byte and sent with a
        // length prefix of 0.
        construtor->setLength(status.ptr(), i, static_cast<unsigned>(std::max<qsizetype>(p.texto.size(), 1)));
    }
    // The loop stops at the first builder failure, which is thrown here.
    status.verifica();
    Posse<Firebird::IMessageMetadata> meta(construtor->getMetadata(status.ptr()));
    status.verifica();

    dados.assign(meta->getMessageLength(status.ptr()), 0);
    for (unsigned i = 0; i < quantidade; ++i) {
        const unsigned deslocamento = meta->getOffset(status.ptr(), i);
        // -1 in the null indicator marks NULL, 0 a present value.
        const ISC_SHORT nulo = parametros[i] ? 0 : -1;
        escreve(dados, meta->getNullOffset(status.ptr(), i), nulo);
        if (!parametros[i])
            continue;
        const Preparo& p = preparos[i];
        switch (p.forma) {
        case Forma::Texto: {
            const auto tamanho = static_cast<ISC_USHORT>(p.texto.size());
            // Text is written as its two-byte length and then its bytes: "abc" puts 3 at the
            // offset and the three bytes right after it.
            escreve(dados, deslocamento, tamanho);
            std::memcpy(dados.data() + deslocamento + sizeof tamanho, p.texto.constData(), tamanho);
            break;
        }
        case Forma::Data: escreve(dados, deslocamento, p.momento->data); break;
        case Forma::DataHora: escreve(dados, deslocamento, ISC_TIMESTAMP{p.momento->data, p.momento->hora}); break;
        case Forma::Nativa: {  // a blob
            const QString& valor = *parametros[i];
            const bool texto = meta->getSubType(status.ptr(), i) == SubtipoBlobTexto;
            // The blob is written in the statement's transaction and its id goes into the message
            // in place of the value.
            escreve(dados, deslocamento, criaBlob(texto ? paraWin1252(valor) : valor.toLatin1()));
            break;
        }
        }
    }
    status.verifica();
    return meta;
}

ISC_QUAD Comando::Estado::criaBlob(const QByteArray& bytes) {
    ISC_QUAD id{};
    Firebird::IBlob* blob = anexo->createBlob(status.ptr(), transacao, &id, 0, nullptr);
    status.verifica();
    // Written in segments of at most SegmentoBlob bytes: 70000 bytes go as 32768, 32768 and 4464;
    // the loop stops at the first failed segment.
    for (qsizetype inicio = 0; inicio < bytes.size() && !status.falhou(); inicio += SegmentoBlob) {
        const auto tamanho = static_cast<unsigned>(std::min<qsizetype>(SegmentoBlob, bytes.size() - inicio));
        blob->putSegment(status.ptr(), tamanho, bytes.constData() + inicio);
    }
    if (!status.falhou())
        blob->close(status.ptr());  // releases the blob
    // On failure the blob was not released by close, so it is released here before the error is
    // thrown.
    if (status.falhou())
        blob->release();
    status.verifica();
    return id;
}

QByteArray Comando::Estado::leBlob(ISC_QUAD id) {
    Firebird::IBlob* blob = anexo->openBlob(status.ptr(), transacao, &id, 0, nullptr);
    status.verifica();
    QByteArray bytes;
    char segmento[SegmentoBlob];
    for (;;) {
        unsigned lidos = 0;
        const int resultado = blob->getSegment(status.ptr(), sizeof segmento, segmento, &lidos);
        // RESULT_SEGMENT means the segment was larger than the buffer and more of it follows, so
        // both results keep reading; anything else ends the loop, either at the end of the blob or
        // on an error that verifica throws below.
        if (resultado != Firebird::IStatus::RESULT_OK && resultado != Firebird::IStatus::RESULT_SEGMENT)
            break;
        bytes.append(segmento, lidos);
    }
    if (!status.falhou())
        blob->close(status.ptr());
    if (status.falhou())
        blob->release();
    status.verifica();
    return bytes;
}

void Comando::Estado::confereIndice(int indice) const {
    if (indice < 0 || indice >= static_cast<int>(saida.size()))
        throw qarpa::Erro(QStringLiteral("Coluna %1 fora do intervalo").arg(indice));
}

Valor Comando::Estado::valor(int indice) {
    // Only a row fetched into the internal buffer can be read here.
    if (!temLinha)
        throw qarpa::Erro(QStringLiteral("Não há linha corrente"));
    confereIndice(indice);
    return converte(saida[static_cast<size_t>(indice)], linha.data(), colunas[static_cast<size_t>(indice)].nome,
                    [this](ISC_QUAD id) { return leBlob(id); });
}

bool Comando::Estado::busca(unsigned char* destino) {
    if (!executado)
        throw qarpa::Erro(QStringLiteral("Comando não foi executado"));
    if (cursor) {
        const int resultado = cursor->fetchNext(status.ptr(), destino);
        status.verifica();
        if (resultado == Firebird::IStatus::RESULT_OK)
            return true;
        // The cursor is closed at the end of the rows, so any later call takes the branch below
        // and keeps returning false.
        fechaCursorQuieto();
        return false;
    }
    // The single row of a cursorless statement is handed out once; linhaPendente is cleared as it
    // goes.
    if (!std::exchange(linhaPendente, false))
        return false;
    // The row already sits in linha; it is copied only when the caller asked for another buffer.
    if (destino != linha.data())
        std::memcpy(destino, linha.data(), linha.size());
    return true;
}

Comando::Comando(Transacao& transacao, const QString& sql) {
    // The statement keeps the transaction's attachment and transaction pointers without owning
    // them.
    if (!transacao.ativa())
        throw qarpa::Erro(QStringLiteral("Transação não está ativa"));
    estado_ = std::make_unique<Estado>(*transacao.cliente(), transacao.anexo(), transacao.transacao());
    estado_->prepara(sql);
}

Comando::~Comando() = default;
Comando::Comando(Comando&&) noexcept = default;
Comando& Comando::operator=(Comando&&) noexcept = default;

void Comando::executa(const std::vector<Valor>& parametros) {
    Estado& e = *estado_;
    // Re-executing drops the previous cursor and any unread row first.
    e.fechaCursorQuieto();
    e.executado = e.linhaPendente = e.temLinha = false;

    const unsigned esperados = e.metaEntrada->getCount(e.status.ptr());
    e.status.verifica();
    if (parametros.size() != esperados)
        throw qarpa::Erro(QStringLiteral("O comando espera %1 parâmetro(s) e recebeu %2")
                              .arg(esperados)
                              .arg(parametros.size()));

    std::vector<unsigned char> dados;
    Posse<Firebird::IMessageMetadata> entrada;
    // With no parameters there is no input message, and a null metadata is passed.
    if (esperados)
        entrada = e.montaEntrada(parametros, dados);
    if (e.temCursor) {
        e.cursor = e.comando->openCursor(e.status.ptr(), e.transacao, entrada.get(), dados.data(), e.metaSaida, 0);
    } else {
        e.comando->execute(e.status.ptr(), e.transacao, entrada.get(), dados.data(), e.metaSaida, e.linha.data());
        // The single row is pending only when the statement has output columns.
        e.linhaPendente = !e.saida.empty();
    }
    if (e.status.falhou())
        e.cursor = nullptr;
    e.status.verifica();
    e.executado = true;
}

bool Comando::proxima() {
    Estado& e = *estado_;
    e.temLinha = e.busca(e.linha.data());
    return e.temLinha;
}

bool Comando::proxima(LinhaBruta& destino) {
    Estado& e = *estado_;
    // The internal buffer is not filled, so valor by index or name refuses until the next plain
    // proxima.
    e.temLinha = false;
    destino.mensagem.resize(e.linha.size());
    if (!e.busca(destino.mensagem.data()))
        return false;
    // blobs is indexed by column position and left empty when the statement has no blob columns.
    destino.blobs.resize(e.colunasBlob.empty() ? 0 : e.saida.size());
    for (const int i : e.colunasBlob) {
        const ColunaSaida& c = e.saida[static_cast<size_t>(i)];
        const unsigned char* mensagem = destino.mensagem.data();
        // Blob contents are read during the fetch, so valor with this copy later takes them from
        // the copy without calling the database; a null blob stores an empty array.
        destino.blobs[static_cast<size_t>(i)] =
            le<ISC_SHORT>(mensagem + c.deslocamentoNulo) ? QByteArray() : e.leBlob(le<ISC_QUAD>(mensagem + c.deslocamento));
    }
    return true;
}

void Comando::fecha() {
    // executado stays true, so proxima after fecha returns false instead of throwing.
    estado_->fechaCursorQuieto();
    estado_->temLinha = estado_->linhaPendente = false;
}

const std::vector<Coluna>& Comando::colunas() const noexcept { return estado_->colunas; }

int Comando::quantidadeParametros() const noexcept {
    Firebird::CheckStatusWrapper* status = estado_->status.ptr();
    const unsigned quantidade = estado_->metaEntrada->getCount(status);
    // The status is cleared rather than checked, so this noexcept call never throws.
    status->init();
    return static_cast<int>(quantidade);
}

// Lookup ignores case and returns -1 for an unknown name.
int Comando::indiceColuna(const QString& nome) const { return estado_->indices.value(nome.toUpper(), -1); }

Valor Comando::valor(int indice) const { return estado_->valor(indice); }

Valor Comando::valor(const LinhaBruta& linha, int indice) const {
    const Estado& e = *estado_;
    e.confereIndice(indice);
    const auto coluna = static_cast<size_t>(indice);
    // The blob reader hands back the bytes stored in the copy for that column.
    return converte(e.saida[coluna], linha.mensagem.data(), e.colunas[coluna].nome,
                    [&](ISC_QUAD) { return linha.blobs[coluna]; });
}

Valor Comando::valor(const QString& nome) const {
    const int indice = indiceColuna(nome);
    if (indice < 0)
        throw qarpa::ErroDataset(QStringLiteral("Field '%1' not found").arg(nome));
    return estado_->valor(indice);
}

long long Comando::linhasAfetadas() const {
    // The count comes from the statement's last execution in this transaction.
    const ISC_UINT64 linhas = estado_->comando->getAffectedRecords(estado_->status.ptr());
    estado_->status.verifica();
    return static_cast<long long>(linhas);
}

}  // namespace qarpa::fb
