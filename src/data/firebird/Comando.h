#pragma once
// A prepared statement on one transaction, with its cursor and current row.
// Values travel as text faithful to the column; NULL is std::nullopt.
#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace qarpa::fb {

class Transacao;

enum class TipoColuna {
    Texto,        // VARCHAR
    TextoFixo,    // CHAR, returned with its trailing blanks
    Inteiro,      // SMALLINT, INTEGER, BIGINT
    Decimal,      // NUMERIC, DECIMAL: exact text, a dot and every scale digit
    Flutuante,    // FLOAT, DOUBLE PRECISION
    Data,         // "dd/mm/yyyy"
    Hora,         // "hh:mm:ss"
    DataHora,     // "dd/mm/yyyy hh:mm:ss"
    BlobTexto,    // text blob
    BlobBinario,  // other blobs: one character (U+0000 to U+00FF) per byte
    Booleano      // "True" or "False"
};

struct Coluna {
    QString nome;   // alias as the statement gives it
    TipoColuna tipo;
    int tamanho;    // characters for text, bytes otherwise
    int escala;     // decimal digits after the point (0 unless Decimal)
    bool anulavel;
};

using Valor = std::optional<QString>;

// A row as the engine delivered it, with the contents of its blobs: the
// values are made later, on any thread, through Comando::valor(linha, indice).
struct LinhaBruta {
    std::vector<unsigned char> mensagem;
    std::vector<QByteArray> blobs;  // by column; only blob columns hold anything
};

class Comando {
public:
    // Prepares sql on the transaction; throws ErroFirebird on a bad statement.
    Comando(Transacao& transacao, const QString& sql);
    ~Comando();
    Comando(Comando&& outro) noexcept;
    Comando& operator=(Comando&& outro) noexcept;
    Comando(const Comando&) = delete;
    Comando& operator=(const Comando&) = delete;

    // Runs the statement with one value per "?" of the statement. Each text is
    // converted by the parameter's type: dates as "dd/mm/yyyy" (optionally
    // followed by " hh:mm[:ss]"), numbers with a dot or a comma.
    // A statement with a cursor is then read with proxima().
    void executa(const std::vector<Valor>& parametros = {});
    // Moves to the next row; false after the last one.
    bool proxima();
    // Moves to the next row and fetches it into `destino` instead, its
    // blobs read now, on this thread: then valor(indice) has no row. Making
    // values is left to valor(destino, indice). False after the last row.
    bool proxima(LinhaBruta& destino);
    // Closes the cursor, if any; executa() may run again.
    void fecha();

    const std::vector<Coluna>& colunas() const noexcept;
    int quantidadeParametros() const noexcept;
    // Case-insensitive; -1 when there is no such column.
    int indiceColuna(const QString& nome) const;
    Valor valor(int indice) const;
    // A value of a row fetched into `linha`. Reads only what the statement
    // describes, so another thread may call it while this one fetches.
    Valor valor(const LinhaBruta& linha, int indice) const;
    // Throws ErroDataset when there is no such column.
    Valor valor(const QString& nome) const;
    // Rows inserted, updated, deleted or fetched by the last execution.
    long long linhasAfetadas() const;

private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
};

}  // namespace qarpa::fb
