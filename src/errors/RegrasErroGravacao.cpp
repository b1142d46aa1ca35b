/*
 * Builds the rule table shown after a failed database write. Every rule that holds adds its box,
 * in table order. A generic error box is the fallback, shown when no rule showed a box or when the
 * locked-database rule failed. Two rules query the host database inside their text functions, each
 * opening a throw-away connection through ConsultasErro. The table keeps a reference to that
 * ConsultasErro, so it must outlive the table. The other rules cut constraint names out of the
 * server message, or prefix it.
 */
#include "errors/RegrasErroGravacao.h"

#include "errors/AvisoEstrutura.h"
#include "errors/TextoPosicional.h"

namespace qarpa {

namespace {

// A line feed, then the message from the fragment (found in the upper-cased
// message) up to and including the next double quote, or to the end.
QString TrechoAteAspas(const QString& mensagem, const QString& fragmento) {
    // The position found in the upper-cased message is used to cut the unchanged one, so the
    // excerpt keeps the message's own case.
    const int inicio = Posicao(fragmento, MaiusculaAscii(mensagem));
    // The quote search starts at inicio, and 0 means no quote follows, so the excerpt then runs to
    // the end. For example, with inicio 10 and the quote at 25, Copia takes 16 characters, 10 to
    // 25, quote included.
    const int aspas = Posicao(QStringLiteral("\""), mensagem, inicio);
    const QString trecho = aspas == 0 ? CopiaAteFim(mensagem, inicio) : Copia(mensagem, inicio, aspas - inicio + 1);
    return QStringLiteral("\n") + trecho;
}

// The boxes of the rules after the deadlock rule have no owner window.
Regra CaixaDeErro(Condicao quando, TextoDaRegra texto, bool falhaMostraRecurso = false) {
    // Only the condition, the text and the fallback flag vary between these boxes; the caption,
    // the error icon and the absent owner are fixed.
    return {.quando = std::move(quando),
            .texto = std::move(texto),
            .titulo = QStringLiteral("Erro"),
            .icone = Icone::Erro,
            .dono = Dono::Nenhum,
            .falhaMostraRecurso = falhaMostraRecurso};
}

TextoDaRegra Checagem(const QString& prefixo, const QString& fragmento) {
    return [prefixo, fragmento](const QString& mensagem) {
        return std::optional<QString>(prefixo + TrechoAteAspas(mensagem, fragmento));
    };
}

TextoDaRegra PrefixoMaiusculo(const QString& prefixo) {
    // Unlike Prefixo, this upper-cases the message before appending it, so the box shows the
    // message in capitals.
    return [prefixo](const QString& mensagem) { return std::optional<QString>(prefixo + MaiusculaAscii(mensagem)); };
}

// Shown only when the host database controls the payment discounts' balance
// by the revenue detail, which either parameter set to "N" says.
TextoDaRegra DetalhamentoDoDesconto(ConsultasErro& consultas) {
    return [&consultas](const QString& mensagem) -> std::optional<QString> {
        // One connection serves both queries and is released when the lambda returns or throws. If
        // connecting or a query fails, the exception reaches Aplica, which counts this rule as not
        // matched. Its flag is off, so that failure alone does not call the fallback.
        const auto conexao = consultas.AbreConexaoDescartavel();
        const QString valor = QStringLiteral("VALOR");
        // A missing row or column reads as an empty text, so only a value that is "N" after
        // trimming counts.
        const QString receita =
            conexao
                ->PrimeiraLinha(QStringLiteral("SELECT A.* FROM CONFIG_MORV A WHERE A.modulo = 'CONTAS' AND "
                                               "A.parametro = 'RECEITA_DETALHE' "))
                .value(valor)
                .trimmed();
        const QString desconto =
            conexao
                ->PrimeiraLinha(QStringLiteral("SELECT A.* FROM CONFIG_MORV A WHERE A.modulo = 'CONTAS' AND "
                                               "A.parametro = 'CTA_PAG_DESCO' "))
                .value(valor)
                .trimmed();
        const QString nao = QStringLiteral("N");
        // Either parameter at "N" shows the box. RECEITA_DETALHE "S" with CTA_PAG_DESCO "N" shows
        // it; both "S" show nothing, and that rule adds no box.
        if (receita != nao && desconto != nao) return std::nullopt;
        return QStringLiteral(
                   "Violação de Chave Única de Detalhamento ao inserir descontos de pagamento!\r\rConforme "
                   "parametrizado, o sistema está controlando o saldo financeiro do desconto pelo Detalhamento da "
                   "Ficha de Receita. \r\rVerifique se existe Detalhamento da Conta Corrente igual o Detalhamento "
                   "da Ficha de Receita. \r\rOBS: Esta verificação ocorre independente do Detalhamento da Conta "
                   "Corrente possuir data de encerramento. \r\rDescrição do problema: \r") +
               mensagem;
    };
}

// Names the user who locked the database for maintenance, when it is locked.
TextoDaRegra BancoBloqueado(ConsultasErro& consultas) {
    return [&consultas](const QString& mensagem) -> std::optional<QString> {
        // The connection is a temporary, released at the end of this statement; the row is
        // returned by value and kept in cliente.
        const LinhaConsulta cliente = consultas.AbreConexaoDescartavel()->PrimeiraLinha(
            QStringLiteral("SELECT BLOQBANCO, BLOQNOME, BLOQMSG FROM CADCLI"));
        // Any BLOQBANCO other than "S", empty included, still shows a box, holding the server
        // message unchanged.
        if (cliente.value(QStringLiteral("BLOQBANCO")) != QStringLiteral("S")) return mensagem;
        return QStringLiteral(
                   "Atenção!!! \r\rOperação não permitida, banco de dados bloqueado para manutenção!\r\r"
                   "A Operação será cancelada.\r\rUsuário responsável pelo bloqueio: ") +
               cliente.value(QStringLiteral("BLOQNOME")) + QStringLiteral("\r") +
               QStringLiteral("Mensagem do usuário: ") + cliente.value(QStringLiteral("BLOQMSG")) +
               QStringLiteral("\r\rErro:") + mensagem;
    };
}

}  // namespace

TabelaRegras RegrasErroGravacao(ConsultasErro& consultas) {
    // Each rule that holds adds its box in this order; for example, a message naming both FK_ and
    // PK_ shows two boxes. A deadlock also queues FinalizaAplicacao, which runs after all the
    // boxes. Only the last rule sets falhaMostraRecurso, so the generic box appears beside other
    // boxes only when the lock lookup throws.
    return {
        Avaliacao::TodasQueAtendem,
        {
            {.quando = Todos({MaiusculaContem(QStringLiteral("UNQ1_DESCON_DETALHE")),
                              MaiusculaContem(QStringLiteral("_RECEIT_DESCON_DETALHE")),
                              MaiusculaContem(QStringLiteral("_DESCSUB")), MaiusculaContem(QStringLiteral("_SUBORD"))}),
             .texto = DetalhamentoDoDesconto(consultas),
             .icone = Icone::Aviso},
            {.quando = MaiusculaContem(QStringLiteral("DEADLOCK")),
             .texto = Prefixo(QStringLiteral(
                 "Ocorreram Problemas e o sistema será finalizado!\r\rTente novamente! Se persistir o problema "
                 "entre em contato com seu representante ou suporte técnico, informando o problema abaixo.\r\r"
                 "Descrição do problema: \r")),
             .icone = Icone::Aviso,
             .acao = Acao::FinalizaAplicacao},
            CaixaDeErro(MaiusculaContem(QStringLiteral("VALOR_MENOR_ANULADO")),
                        Checagem(QStringLiteral("Atenção!!! \r\rErro de checagem! Com essa alteração o valor "
                                                "poderá ficar negativo devido já existir uma anulação! \rA "
                                                "Operação será cancelada.\r\r Checagem:"),
                                 QStringLiteral("VALOR_MENOR_ANULADO"))),
            CaixaDeErro(MaiusculaContem(QStringLiteral("FK_")),
                        Checagem(QStringLiteral("Atenção!!! \r\rExistem Registros que dependem do Registro que "
                                                "você está tentando alterar ou excluir...\rA Operação será "
                                                "cancelada.\r\r Erro de chave estrangeira:"),
                                 QStringLiteral("FK_"))),
            CaixaDeErro(
                Algum({MaiusculaContem(QStringLiteral("UNIQUE INDEX")), MaiusculaContem(QStringLiteral("PK_"))}),
                PrefixoMaiusculo(QStringLiteral("Atenção!!! \r\rViolação de Chave Primária! Registro já "
                                                "Existe...\r\rA Operação será cancelada.\r"))),
            CaixaDeErro(MaiusculaContem(QStringLiteral("MUST HAVE A VALUE")),
                        Fixo(QStringLiteral(
                            "Atenção!!! \r\rCampo de Preenchimento Obrigatório!!!\r\rFavor Informar um Valor"))),
            // A missing table is a structure fault, told as the application's handler tells it.
            {.quando = MaiusculaContem(QStringLiteral("TABLE UNKNOWN")),
             .texto = AvisoTabelaDesconhecida,
             .titulo = TituloEstrutura},
            CaixaDeErro(
                MaiusculaContem(QStringLiteral("COLUMN UNKNOWN")),
                PrefixoMaiusculo(QStringLiteral(
                    "Atenção!!! \r\rCampo não encontrado na Tabela do Banco de Dados...\rEfetuar Atualização do "
                    "TABDEF...\r\rPode ser Necessário Atualizar o Banco do Exercicio Anterior\r\rErro Campo Não "
                    "Encontrado:"))),
            // The accented letters stay lower-case in the upper-cased message.
            CaixaDeErro(Algum({MaiusculaContem(QStringLiteral("OPERAçãO NãO PERMITIDA, BANCO DE DADOS BLOQUEADO!")),
                               MaiusculaContem(QStringLiteral("FALHA CATASTRóFICA"))}),
                        BancoBloqueado(consultas), true),
        },
        CaixaDeErro(Sempre(), Prefixo(QStringLiteral("Ocorreram Problemas...\r")))};
}

}  // namespace qarpa
