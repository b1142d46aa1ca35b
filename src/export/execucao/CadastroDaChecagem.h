#pragma once
// Which register puts right a failed pre-check: the memo line of the check
// names the register (and, for some checks, the entity and the period) the
// user must open.
#include <QString>
#include <optional>

namespace qarpa {

enum class TipoCadastro { Municipio, Entidades, Receitas, Cargos };

struct LigacaoCadastro {
    TipoCadastro cadastro = TipoCadastro::Municipio;
    std::optional<int> entidade;  // the entity the line names
    QString referencia;           // period code of the person checks, else empty

    bool operator==(const LigacaoCadastro&) const = default;
};

// The register of a pre-check message (its first line suffices); nothing for
// a line of another kind or for the checks of the journal's opening entries,
// which belong to the accounting suite.
std::optional<LigacaoCadastro> CadastroDaChecagem(const QString& linha);

// The register's button in the main window: "Cód.Municipio", "Entidades",
// "Receitas", "Cargos".
QString NomeCadastro(TipoCadastro cadastro);

}  // namespace qarpa
