#include "errors/AvisoEstrutura.h"
#include "errors/RegrasAppException.h"
#include "errors/TextoPosicional.h"

namespace qarpa {

namespace {

const QString QuebraDeLinha = QStringLiteral("\n");

// The client library starts every line after the first with "-"; the name
// on such a line is what follows the mark.
QString SemMarcaDeLinha(const QString& nome) {
    return nome.startsWith(QLatin1Char('-')) ? nome.mid(1) : nome;
}

// The table name starts at position 15 counted from the fragment: right
// after "Table unknown" and its separator, wherever the client library puts
// that line ("Dynamic SQL Error" and the SQL code come first).
std::optional<QString> TabelaDesconhecida(const QString& mensagem) {
    const int inicio = Posicao(QStringLiteral("TABLE UNKNOWN"), MaiusculaAscii(mensagem));
    const QString tabela = SemMarcaDeLinha(CopiaAte(mensagem, inicio + 14, QuebraDeLinha));
    return AvisoEstrutura(QStringLiteral("A Tabela \"") + tabela +
                              QStringLiteral("\" não foi encontrada no banco de dados !! "),
                          ComoAtualizarBase());
}

// The column name is the line after "UNKNOWN".
std::optional<QString> ColunaDesconhecida(const QString& mensagem) {
    const int u = Posicao(QStringLiteral("UNKNOWN"), MaiusculaAscii(mensagem));
    const QString coluna = SemMarcaDeLinha(CopiaAte(mensagem, u + 8, QuebraDeLinha).left(19999));
    return AvisoEstrutura(QStringLiteral("O Campo \"") + coluna + QStringLiteral("\" não foi encontrado na tabela !! "),
                          ComoAtualizarBase());
}

TabelaRegras Monta() {
    return {Avaliacao::PrimeiraQueAtende,
            {
                {.quando = MaiusculaContem(QStringLiteral("TABLE UNKNOWN")),
                 .texto = TabelaDesconhecida,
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

const TabelaRegras& RegrasOutrosErros() {
    static const TabelaRegras tabela = Monta();
    return tabela;
}

}  // namespace qarpa
