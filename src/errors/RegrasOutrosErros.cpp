/*
 * Builds the rule table for errors that no other table handled, once, on first use. The first rule
 * whose condition holds decides the outcome. An unknown table or column gets a structure warning
 * with the way to update the database. A connection that could not complete gets its message and a
 * reconnection. Any other message is shown after a generic prefix.
 */
#include "errors/AvisoEstrutura.h"
#include "errors/RegrasAppException.h"
#include "errors/TextoPosicional.h"

namespace qarpa {

namespace {

const QString QuebraDeLinha = QStringLiteral("\n");

// The column name is the line after "UNKNOWN".
std::optional<QString> ColunaDesconhecida(const QString& mensagem) {
    // MaiusculaAscii keeps every position of the original, so u can be used to copy from mensagem
    // itself.
    const int u = Posicao(QStringLiteral("UNKNOWN"), MaiusculaAscii(mensagem));
    // Skips the 7 letters of "UNKNOWN" and the one character after them. For "Column
    // unknown\n-NOME\n…", u is 8, so the copy starts at 16 on "-NOME", stops at the next line
    // break, and loses its mark to give "NOME".
    const QString coluna = SemMarcaDeLinha(CopiaAte(mensagem, u + 8, QuebraDeLinha).left(19999));
    return AvisoEstrutura(QStringLiteral("O Campo \"") + coluna + QStringLiteral("\" não foi encontrado na tabela !! "),
                          ComoAtualizarBase());
}

TabelaRegras Monta() {
    // Rules are tried in order. The catch-all Sempre() must stay last, or it would shadow every
    // rule after it.
    return {Avaliacao::PrimeiraQueAtende,
            {
                {.quando = MaiusculaContem(QStringLiteral("TABLE UNKNOWN")),
                 .texto = AvisoTabelaDesconhecida,
                 .titulo = TituloEstrutura},
                {.quando = MaiusculaContem(QStringLiteral("COLUMN UNKNOWN")),
                 .texto = ColunaDesconhecida,
                 .titulo = TituloEstrutura},
                {.quando = MaiusculaContem(QStringLiteral("UNABLE TO COMPLETE")),
                 .texto = Prefixo(QStringLiteral("FALHA DE CONEXÃO. TENTE NOVAMENTE!!")),
                 .acao = Acao::ReconectaConexao},
                {.quando = Sempre(), .texto = Prefixo(QStringLiteral("O seguinte erro ocorreu...\rErro:"))},
            },
            std::nullopt};
}

}  // namespace

// The static local is built on the first call only; C++ makes that first initialisation
// thread-safe.
const TabelaRegras& RegrasOutrosErros() {
    static const TabelaRegras tabela = Monta();
    return tabela;
}

}  // namespace qarpa
