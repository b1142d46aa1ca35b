/*
 * Builds, once, the rule table for dataset-layer errors: rules in order, the first that holds
 * wins, each turning an English runtime message into a Portuguese box. The text builders cut
 * field, dataset, file and range values out of the message by 1-based character positions, found
 * with Posicao and taken with Copia, CopiaAte and CopiaAteFim. The table has no fallback. Its last
 * rule shows any non-empty message as it is, so an empty message yields no box at all.
 */
#include "errors/AvisoEstrutura.h"
#include "errors/RegrasAppException.h"
#include "errors/TextoPosicional.h"

namespace qarpa {

namespace {

// "<dataset>: Field '<field>' ...": the field runs from 7 characters after
// "Field" up to the next single quote.
QString CampoAposField(const QString& mensagem) {
    // For "Tab: Field 'Nome' not found", "Field" is at 6 and 6 + 7 = 13 is the N just after the
    // opening quote, so the name read is Nome.
    return CopiaAte(mensagem, Posicao(QStringLiteral("Field"), mensagem) + 7, QStringLiteral("'"));
}

std::optional<QString> CampoNaoEncontrado(const QString& mensagem) {
    // The dataset name is characters 1 to f - 3, where f is the position of "Field", which drops
    // the ": " separator. In "Tab: Field 'Nome' not found", f is 6, so Copia takes 3 characters:
    // Tab.
    const QString dataset = Copia(mensagem, 1, Posicao(QStringLiteral("Field"), mensagem) - 3);
    return AvisoEstrutura(QStringLiteral("O Campo \"") + CampoAposField(mensagem) +
                              QStringLiteral("\" não foi encontrado na tabela ") + dataset + QStringLiteral("!! "),
                          ComoAtualizarBase());
}

std::optional<QString> TipoDoCampoModificado(const QString& mensagem) {
    return AvisoEstrutura(
        QStringLiteral("O Tipo do Campo \"") + CampoAposField(mensagem) + QStringLiteral("\" foi modificado !!  "),
        QStringLiteral("Entre no \"Módulo Principal\"- Menu \"Utilitarios\"-\"Correção da Base de "
                       "Dados\" - \"Correção da Estrutura\"!!!"));
}

// "Field 'X' must have a value": characters 7 to p - 2 keep the quotes.
std::optional<QString> CampoObrigatorio(const QString& mensagem) {
    const int p = Posicao(QStringLiteral("must have a value"), mensagem);
    // For "Field 'Nome' must have a value", p is 14, so Copia takes 6 characters from 7, which
    // gives 'Nome' with its quotes.
    return QStringLiteral("O Campo ") + Copia(mensagem, 7, p - 8) + QStringLiteral(" deve ser preenchido!!");
}

// Takes up to q + 27 characters from q + 7, as the rule counts them.
std::optional<QString> ValorDoCampoExigido(const QString& mensagem) {
    const int q = Posicao(QStringLiteral("Field:"), mensagem);
    return QStringLiteral("O Campo ") + Copia(mensagem, q + 7, q + 27) + QStringLiteral(" deve ser preenchido!!");
}

std::optional<QString> TabelaInexistente(const QString& mensagem) {
    // "File:" plus one space is 6 characters, so the file name starts right after them and runs to
    // the end of the message.
    return QStringLiteral("O Arquivo não existe. -> ") +
           CopiaAteFim(mensagem, Posicao(QStringLiteral("File:"), mensagem) + 6);
}

QString NomeDoCampoNaFaixa(const QString& campo) {
    // Only these two field names get a Portuguese label; any other name is shown as the message
    // gives it.
    if (campo == QStringLiteral("PercConsumo")) return QStringLiteral("Percentual de Consumo");
    if (campo == QStringLiteral("PercPerda")) return QStringLiteral("Percentual da Perda");
    return campo;
}

// "<value> is not a valid value for field '<field>'. The allowed range is
// <low> to <high>"; t is the first "to" anywhere in the message.
std::optional<QString> ForaDaFaixa(const QString& mensagem) {
    // Example: "150 is not a valid value for field 'PercConsumo'. The allowed range is 0 to 100"
    // gives a = 5, b = 51 and t = 74.
    const int a = Posicao(QStringLiteral("is not a valid value for field"), mensagem);
    const int b = Posicao(QStringLiteral("The allowed range is"), mensagem);
    const int t = Posicao(QStringLiteral("to"), mensagem);
    // The value is everything before the fragment: characters 1 to 4 ("150 "), trimmed to 150.
    const QString valor = Copia(mensagem, 1, a - 1).trimmed();
    // a + 32 skips the fragment's 30 characters, the space and the quote, and b - 4 stops before
    // "'. " and "The". In the example this is characters 37 to 47: PercConsumo.
    const QString campo = NomeDoCampoNaFaixa(Copia(mensagem, a + 32, (b - 4) - (a + 32) + 1).trimmed());
    // The minimum lies between the fragment, which ends at b + 19, and t. In the example that is
    // characters 71 to 73, " 0 ", trimmed to 0.
    const QString minimo = Copia(mensagem, b + 20, (t - 1) - (b + 20) + 1).trimmed();
    // t + 2 skips "to". In the example this leaves " 100", trimmed to 100.
    const QString maximo = CopiaAteFim(mensagem, t + 2).trimmed();
    return QStringLiteral("O Valor Informado de: <") + valor + QStringLiteral("%> é Inválido!!  O Valor do Campo  <") +
           campo + QStringLiteral(">  deve estar entre  <") + minimo + QStringLiteral(">  e  <") + maximo +
           QStringLiteral("%>");
}

// The message unchanged, for the catch-all last rule.
std::optional<QString> Mensagem(const QString& mensagem) { return mensagem; }

// Order matters because the first rule that holds wins. The exact "Key violation" rule comes
// before the substring one, so the bare message gets the fixed box and longer messages get the
// prefixed one. "is not a valid floating point" comes before "is not a valid value for field". An
// "UNABLE TO COMPLETE" message, in any case, also reopens the host connection after its box.
TabelaRegras Monta() {
    return {Avaliacao::PrimeiraQueAtende,
            {
                {.quando = Todos({Contem(QStringLiteral("Field")), MaiusculaContem(QStringLiteral("NOT FOUND"))}),
                 .texto = CampoNaoEncontrado,
                 .titulo = TituloEstrutura},
                {.quando = Todos(
                     {Contem(QStringLiteral("Field")), MaiusculaContem(QStringLiteral("IS NOT OF THE EXPECTED TYPE"))}),
                 .texto = TipoDoCampoModificado,
                 .titulo = TituloEstrutura},
                {.quando = Igual(QStringLiteral("Key violation")),
                 .texto = Fixo(QStringLiteral("Não foi possível inserir este Registro. Violação de Chave!!")),
                 .icone = Icone::Aviso},
                {.quando = Igual(QStringLiteral("Master has detail records. Cannot delete or modify.")),
                 .texto = Fixo(QStringLiteral("Não é possivel deletar este registro.\rEstá sendo utilizado em "
                                              "outro(s) cadastro(s).\r\rVerifique e tente novamente..."))},
                {.quando = Contem(QStringLiteral("a valid date")),
                 .texto = Fixo(QStringLiteral("Data inválida, favor redigitá-la."))},
                {.quando = Contem(QStringLiteral("must have a value")), .texto = CampoObrigatorio},
                {.quando = Contem(QStringLiteral("Record locked by another user")),
                 .texto = Fixo(QStringLiteral("Acesso ao registro foi negado.\r\rO mesmo esta em uso por outro "
                                              "usuário.\r\rVerifique, ou tente mais tarde."))},
                {.quando = Igual(QStringLiteral("Record/Key deleted")),
                 .texto = Fixo(QStringLiteral("Este registro foi excluído por outro usuário!!"))},
                {.quando = Contem(QStringLiteral("Field value required")), .texto = ValorDoCampoExigido},
                {.quando = Igual(QStringLiteral("Cannot perform this operation on a closed dataset")),
                 .texto = Fixo(QStringLiteral("Um Arquivo utilizado por esta janela não está Aberto!!"))},
                {.quando = Contem(QStringLiteral("There is no default printer currently selected")),
                 .texto = Fixo(QStringLiteral("ATENÇÃO! Não existe impressora instala ou definida como padrão."))},
                {.quando = Contem(QStringLiteral("Table does not exist")), .texto = TabelaInexistente},
                {.quando = Contem(QStringLiteral("Dataset not in edit or insert mode")),
                 .texto = Fixo(QStringLiteral("O Arquivo não está em modo edição ou inserção!!"))},
                {.quando = Contem(QStringLiteral("Cannot focus a disable")),
                 .texto = Fixo(QStringLiteral("Não é possível focar uma janela invisível ou inexistente!!"))},
                {.quando = Contem(QStringLiteral("empty dataset")),
                 .texto = Fixo(QStringLiteral("Operação inválida em uma tabela vazia!!"))},
                {.quando = Contem(QStringLiteral("Circular datalinks are not")),
                 .texto = Fixo(QStringLiteral("Ocorreu um Circular Datalink!!"))},
                {.quando = Contem(QStringLiteral("is not a valid floating point")),
                 .texto = Fixo(QStringLiteral("Número inválido favor redigitá-lo!"))},
                {.quando = Contem(QStringLiteral("Key violation")),
                 .texto = Prefixo(QStringLiteral("Violação de chave primária! Código já existe! Verifique! \r"))},
                {.quando = Contem(QStringLiteral("Invalid input value.")),
                 .texto = Fixo(QStringLiteral("Conteúdo do campo informado Inválido!! Após [Ok], Pressione [Esc] "
                                              "para retornar o conteúdo anterior"))},
                {.quando = Contem(QStringLiteral("is not a valid value for field")), .texto = ForaDaFaixa},
                {.quando = MaiusculaContem(QStringLiteral("UNABLE TO COMPLETE")),
                 .texto = Prefixo(QStringLiteral("FALHA DE CONEXÃO. TENTE NOVAMENTE!!")),
                 .acao = Acao::ReconectaConexao},
                {.quando = NaoVazio(), .texto = Mensagem},
            },
            std::nullopt};
}

}  // namespace

const TabelaRegras& RegrasDataset() {
    // Built on first use and shared; the rule functions capture only their own texts, so the table
    // holds no outside references.
    static const TabelaRegras tabela = Monta();
    return tabela;
}

}  // namespace qarpa
