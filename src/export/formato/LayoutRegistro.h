#pragma once
// Record layouts of the export file kept as data: one constant table per
// record type, each row telling where a field sits and what fills it.
#include <QHash>
#include <QString>
#include <span>
#include <string_view>

namespace qarpa {

// Every record is this many characters, the last one being "*".
inline constexpr int TamanhoRegistro = 1200;

// How a field is rendered: appended unchanged (a fixed text, or a value
// written as stored), or through FormataCampo with kind D, V, S or I.
enum class TipoCampoLayout { Fixo, D, V, S, I, ComoGravado };

// What fills a field: a text of the table itself, the line sequence number
// of the file, or a value that the caller supplies under a name. Every field
// has a name, by which the file checker reports it.
struct OrigemCampo {
    enum class Tipo { Constante, NumeroLinha, ValorNomeado };
    Tipo tipo;
    const char* conteudo;  // the text, or the value's name
    const char* nome;      // the field's name: a named value's own name
};

constexpr OrigemCampo Constante(const char* texto, const char* nome) { return {OrigemCampo::Tipo::Constante, texto, nome}; }
constexpr OrigemCampo TipoRegistro(const char* tipo) { return Constante(tipo, "TIPO_REGISTRO"); }
constexpr OrigemCampo Brancos() { return Constante("", "BRANCOS"); }
constexpr OrigemCampo FimRegistro() { return Constante("*", "FIM_REGISTRO"); }
constexpr OrigemCampo NumeroLinha() { return {OrigemCampo::Tipo::NumeroLinha, "", "SEQUENCIA_LINHA"}; }
constexpr OrigemCampo ValorNomeado(const char* nome) { return {OrigemCampo::Tipo::ValorNomeado, nome, nome}; }

struct CampoLayout {
    int numero;
    int posicao;  // first character, counted from 1
    int tamanho;
    TipoCampoLayout tipo;
    OrigemCampo origem;
};

struct LayoutRegistro {
    const char* registro;  // "000", "010", ...
    std::span<const CampoLayout> campos;
};

// The width of the field that the named value fills; 0 when none does.
constexpr int LarguraDoValor(std::span<const CampoLayout> campos, std::string_view nome)
{
    for (const CampoLayout& campo : campos)
        if (campo.origem.tipo == OrigemCampo::Tipo::ValorNomeado && campo.origem.conteudo == nome) return campo.tamanho;
    return 0;
}

// The values of one record, by the names that the layout's rows give.
// The caller supplies every name; an absent column is an empty text.
using ValoresRegistro = QHash<QString, QString>;

}  // namespace qarpa
