#pragma once
// Field definitions and value types shared by the in-memory dataset.
#include <QString>
#include <optional>
#include <vector>

namespace qarpa {

// A field value: std::nullopt is NULL, which is distinct from an empty text.
using Valor = std::optional<QString>;
using Valores = std::vector<Valor>;

enum class TipoCampo {
    Texto,
    TextoFixo,
    Inteiro,
    Decimal,
    Flutuante,
    Data,
    Hora,
    DataHora,
    Memo,
    Booleano,
};

struct DefCampo {
    QString nome;
    TipoCampo tipo = TipoCampo::Texto;
    int tamanho = 0;  // characters for text kinds (0: unbounded); digits for decimals
    bool obrigatorio = false;
    int escala = 0;   // digits after the decimal point, decimal fields only
    int bytes = 0;    // integer fields: the column's size (2, 4 or 8); 0 when no column gave it
};

inline bool EhTipoTexto(TipoCampo tipo)
{
    return tipo == TipoCampo::Texto || tipo == TipoCampo::TextoFixo || tipo == TipoCampo::Memo;
}

}  // namespace qarpa
