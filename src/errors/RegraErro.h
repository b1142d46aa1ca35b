#pragma once
// The rule engine of the error handlers: a table of rules, in order, each a
// condition on the message and the box (and action) it yields; evaluated
// either up to the first rule that holds, or through every rule that holds.
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "common/Dialogos.h"

namespace qarpa {

// Caption of every box that names none.
inline const QString TituloAtencao = QStringLiteral("Atenção");

enum class Comparacao {
    Contem,           // substring of the unchanged message, case included
    MaiusculaContem,  // substring of the message upper-cased by MaiusculaAscii
    Igual,            // the whole message
    NaoVazio          // any non-empty message; the fragment is not used
};

struct Teste {
    Comparacao comparacao;
    QString fragmento;
};

enum class Juncao { Todos, Algum };

// An empty list of tests with Juncao::Todos always holds.
struct Condicao {
    Juncao juncao = Juncao::Todos;
    std::vector<Teste> testes;

    Condicao() = default;
    Condicao(Juncao juncao_, std::vector<Teste> testes_) : juncao(juncao_), testes(std::move(testes_)) {}
    // A single test reads as a condition in the rule tables.
    Condicao(Teste teste) : testes{std::move(teste)} {}
};

Teste Contem(const QString& fragmento);
Teste MaiusculaContem(const QString& fragmento);
Teste Igual(const QString& mensagem);
Teste NaoVazio();
Condicao Sempre();
Condicao Todos(std::vector<Teste> testes);
Condicao Algum(std::vector<Teste> testes);

bool Atende(const Condicao& condicao, const QString& mensagem);

enum class Acao { ReconectaConexao, FinalizaAplicacao };

// The boxes to show, in order, then the actions to take.
struct Desfecho {
    std::vector<CaixaMensagem> caixas;
    std::vector<Acao> acoes;
};

// The text of a rule's box for a message, or nothing when the rule, having
// looked further, shows no box. May throw when a consultation fails.
using TextoDaRegra = std::function<std::optional<QString>(const QString& mensagem)>;

TextoDaRegra Fixo(const QString& texto);
// The prefix followed by the whole message.
TextoDaRegra Prefixo(const QString& prefixo);

struct Regra {
    Condicao quando;
    TextoDaRegra texto;
    QString titulo = TituloAtencao;
    Icone icone = Icone::Informacao;
    Dono dono = Dono::Aplicacao;
    std::optional<Acao> acao = std::nullopt;  // taken after the boxes, when this rule showed its box
    // An error while working out the text counts the rule as not matched;
    // with this set it also makes the table's fallback show.
    bool falhaMostraRecurso = false;
};

enum class Avaliacao { PrimeiraQueAtende, TodasQueAtendem };

struct TabelaRegras {
    Avaliacao avaliacao;
    std::vector<Regra> regras;
    // Shown when no rule showed a box, or when a falhaMostraRecurso rule failed.
    std::optional<Regra> recurso;
};

Desfecho Avalia(const TabelaRegras& tabela, const QString& mensagem);

}  // namespace qarpa
