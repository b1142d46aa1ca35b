/*
 * Evaluates a table of error rules against one message. Each rule's condition is checked by
 * Atende; a rule that holds runs its text function, and the boxes and actions it yields accumulate
 * in a Desfecho. A text function that throws is caught per rule, so one failing rule does not stop
 * the rest of the table. The fallback rule is tried after the loop, when no box was shown or a
 * flagged rule failed.
 */
#include "errors/RegraErro.h"

#include <algorithm>
#include <exception>

#include "errors/TextoPosicional.h"

namespace qarpa {

namespace {

// Only the message is upper-cased, so MaiusculaContem fragments must already be written in
// capitals to match.
bool Passa(const Teste& teste, const QString& mensagem, const QString& maiuscula) {
    switch (teste.comparacao) {
        case Comparacao::Contem: return mensagem.contains(teste.fragmento);
        case Comparacao::MaiusculaContem: return maiuscula.contains(teste.fragmento);
        case Comparacao::Igual: return mensagem == teste.fragmento;
        case Comparacao::NaoVazio: return !mensagem.isEmpty();
    }
    return false;
}

// A rule's result: a box; nothing, when the text function declined; or falhou, when it threw a
// std::exception.
struct Aplicacao {
    std::optional<CaixaMensagem> caixa;
    bool falhou = false;
};

Aplicacao Aplica(const Regra& regra, const QString& mensagem) {
    try {
        const std::optional<QString> texto = regra.texto(mensagem);
        if (!texto) return {};
        return {CaixaMensagem{regra.titulo, *texto, regra.icone, regra.dono}};
    } catch (const std::exception&) {
        return {std::nullopt, true};
    }
}

}  // namespace

Teste Contem(const QString& fragmento) { return {Comparacao::Contem, fragmento}; }
Teste MaiusculaContem(const QString& fragmento) { return {Comparacao::MaiusculaContem, fragmento}; }
Teste Igual(const QString& mensagem) { return {Comparacao::Igual, mensagem}; }
Teste NaoVazio() { return {Comparacao::NaoVazio, {}}; }
Condicao Sempre() { return {}; }
Condicao Todos(std::vector<Teste> testes) { return {Juncao::Todos, std::move(testes)}; }
Condicao Algum(std::vector<Teste> testes) { return {Juncao::Algum, std::move(testes)}; }

bool Atende(const Condicao& condicao, const QString& mensagem) {
    const QString maiuscula = MaiusculaAscii(mensagem);
    const auto passa = [&](const Teste& teste) { return Passa(teste, mensagem, maiuscula); };
    // With an empty test list, all_of yields true and any_of yields false, so Sempre() always
    // holds and an empty Algum never does.
    if (condicao.juncao == Juncao::Todos) return std::all_of(condicao.testes.begin(), condicao.testes.end(), passa);
    return std::any_of(condicao.testes.begin(), condicao.testes.end(), passa);
}

TextoDaRegra Fixo(const QString& texto) {
    return [texto](const QString&) { return std::optional<QString>(texto); };
}

TextoDaRegra Prefixo(const QString& prefixo) {
    return [prefixo](const QString& mensagem) { return std::optional<QString>(prefixo + mensagem); };
}

Desfecho Avalia(const TabelaRegras& tabela, const QString& mensagem) {
    Desfecho desfecho;
    bool chamaRecurso = false;
    const auto aplica = [&](const Regra& regra) {
        const Aplicacao aplicacao = Aplica(regra, mensagem);
        if (aplicacao.caixa) {
            desfecho.caixas.push_back(*aplicacao.caixa);
            if (regra.acao) desfecho.acoes.push_back(*regra.acao);
        }
        // A rule that declined, with no box and no exception, never calls the fallback; only a
        // thrown error on a flagged rule does.
        if (aplicacao.falhou && regra.falhaMostraRecurso) chamaRecurso = true;
    };

    for (const Regra& regra : tabela.regras) {
        if (!Atende(regra.quando, mensagem)) continue;
        aplica(regra);
        if (tabela.avaliacao == Avaliacao::PrimeiraQueAtende) break;
    }
    // The fallback still needs its own condition to hold. For example, a TodasQueAtendem table
    // whose only matching rule threw with falhaMostraRecurso set gets just the fallback's box.
    if (tabela.recurso && (desfecho.caixas.empty() || chamaRecurso) && Atende(tabela.recurso->quando, mensagem)) {
        aplica(*tabela.recurso);
    }
    return desfecho;
}

}  // namespace qarpa
