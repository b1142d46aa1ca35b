// qarpa-cli: the court export, its pre-checks, the checker and the comparison of export files, and the
// reports from the command line.
#include "cli/ComandoComparar.h"
#include "cli/ComandoExportar.h"
#include "cli/ComandoPrechecar.h"
#include "cli/ComandoRelatorio.h"
#include "cli/ComandoVerificar.h"
#include "cli/SaidaTerminal.h"
#include "cli/SinaisTermino.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStringDecoder>
#include <QStringList>

#include <cstring>
#include <cstdio>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The help of each command; "qarpa-cli --help" prints the three.
const char* const AjudaExportar =
    "Uso: qarpa-cli exportar [--config <pasta do MORV.INI>] --referencia <401|402|403|901|999>\n"
    "                        [--entidade <n>] --destino <pasta> [--retificadora]\n"
    "                        [--declaracao <código>] [--data <dd/mm/aaaa>] [--design]\n"
    "\n"
    "Gera o arquivo do eVarda (Tribunal de Contas) do período de referência escolhido:\n"
    "401, 402 e 403 (1º, 2º e 3º quadrimestre), 901 (LOA) ou 999 (balanço geral).\n"
    "\n"
    "  --config <pasta>      pasta onde está o MORV.INI (sem ela, a pasta do programa e,\n"
    "                        instalado em /usr/bin, ~/.config/qarpa e /etc/qarpa)\n"
    "  --referencia <código> período de referência\n"
    "  --entidade <n>        entidade; 0 gera o arquivo consolidado. Sem ela, o consolidado\n"
    "                        quando há mais de uma entidade, senão a única entidade\n"
    "  --destino <pasta>     pasta onde o arquivo será gerado\n"
    "  --retificadora        arquivo retificador (o registro 000 leva 998)\n"
    "  --declaracao <código> código da última declaração, só dígitos (até 20)\n"
    "  --data <dd/mm/aaaa>   data de geração gravada no registro 000 (sem ela, hoje)\n"
    "  --design              acrescenta o número de controle ao complemento do histórico\n"
    "\n"
    "A saída lista as inconsistências, cada tipo de registro com a sua quantidade e a\n"
    "mensagem final.\n"
    "\n"
    "Códigos de saída: 0 arquivo gerado sem inconsistências; 1 arquivo gerado com\n"
    "inconsistências; 2 verificações prévias com erro, nenhum arquivo gerado; 3 falha na\n"
    "geração; 64 uso incorreto.\n";

const char* const AjudaPrechecar =
    "Uso: qarpa-cli prechecar [--config <pasta do MORV.INI>] [--ano <aaaa>]\n"
    "                         [--entidade <n> | --todas]\n"
    "\n"
    "Faz as verificações prévias da geração (I.0001 a I.0012) para todos os períodos\n"
    "de referência do exercício, 901, 401, 402, 403 e 999, sem gerar arquivo nem\n"
    "alterar tabela, e lista um problema por linha:\n"
    "  <período> | <entidade> | <código> | <mensagem> | <cadastro que corrige>\n"
    "As verificações conferem todas as entidades, qualquer que seja o arquivo pedido.\n"
    "\n"
    "  --config <pasta>  pasta onde está o MORV.INI\n"
    "  --ano <aaaa>      exercício a verificar (sem ela, o \"Ano\" do MORV.INI)\n"
    "  --entidade <n>    lista só os problemas da entidade e os do município todo\n"
    "                    (0: todos); conta os das outras entidades, que também\n"
    "                    impedem a geração\n"
    "  --todas           lista os problemas de todas as entidades (o padrão)\n"
    "\n"
    "Códigos de saída: 0 nenhum problema; 1 problemas encontrados (listados); 3 as\n"
    "verificações não puderam ser feitas; 64 uso incorreto ou entidade não cadastrada.\n";

const char* const AjudaVerificar =
    "Uso: qarpa-cli verificar <arquivo> [--referencia <401|402|403|901|999>]\n"
    "\n"
    "Confere um arquivo do eVarda, gerado por este módulo ou por outro programa, pelos\n"
    "mesmos layouts de registro que a geração usa, e lista cada problema com linha,\n"
    "coluna, tipo de registro e campo: bytes que não são texto Windows-1252; linha sem\n"
    "1200 caracteres, sem \"*\" no fim ou sem CR LF; registro 000 que não é o primeiro\n"
    "ou 999 que não é o último; tipos de registro fora de ordem; números de sequência\n"
    "das linhas e números contábeis dos registros 100 fora de sequência; campo numérico,\n"
    "de valor ou de data inválido; geração do registro 000 que não é a do exercício;\n"
    "nome do arquivo e referência que não combinam. Confere também o saldo dos\n"
    "lançamentos (registros 100): débitos iguais aos créditos em cada código de evento\n"
    "e no arquivo inteiro, somados em centavos, sem arredondamento.\n"
    "\n"
    "  --referencia <código> a referência que o arquivo deve ter (sem ela, a do nome do\n"
    "                        arquivo ou, para outro nome, a do registro 000)\n"
    "\n"
    "Códigos de saída: 0 arquivo válido; 1 problemas encontrados (listados); 3 arquivo\n"
    "ilegível; 64 uso incorreto.\n";

const char* const AjudaComparar =
    "Uso: qarpa-cli comparar <enviado> <novo>\n"
    "\n"
    "Mostra o que mudou entre o arquivo do eVarda já enviado ao Tribunal e um arquivo\n"
    "novo da mesma referência e entidade (por exemplo, a retificadora): quantos\n"
    "registros de cada tipo há em cada um, os registros que só estão em um deles e,\n"
    "nos registros que estão nos dois com campos diferentes, cada campo pelo nome do\n"
    "layout com o valor enviado e o novo. Os números de linha e os números contábeis\n"
    "não contam: um lançamento acrescentado ou retirado não faz mudar os que vêm\n"
    "depois dele.\n"
    "\n"
    "Códigos de saída: 0 arquivos iguais; 1 arquivos diferentes (diferenças listadas);\n"
    "3 arquivo ilegível, ou de outra referência ou entidade; 64 uso incorreto.\n";

const char* const AjudaRelatorio =
    "Uso: qarpa-cli relatorio [--config <pasta do MORV.INI>] --anexo <rreo07|leis|repasses>\n"
    "                         --de <MM> --ate <MM> [--entidade <n>]\n"
    "                         --saida <arquivo.pdf|.xlsx|.csv>\n"
    "\n"
    "Grava um relatório em PDF, ou a sua tabela como planilha (Excel ou CSV), sem\n"
    "tela: rreo07 (RREO Anexo VII, restos a pagar por poder e órgão), leis (mapa das\n"
    "leis e decretos) ou repasses (transferências).\n"
    "\n"
    "  --de <MM>, --ate <MM>  primeiro e último mês do período, 01 a 12, no exercício\n"
    "  --entidade <n>         entidade (mapa e repasses); sem ela, o consolidado\n"
    "  --saida <arquivo>      .pdf: o relatório; .xlsx: a planilha do Excel (valores,\n"
    "                         datas e códigos tipados); .csv: a planilha em texto\n"
    "                         (UTF-8, \";\", vírgula decimal); só aparece completo\n"
    "\n"
    "Códigos de saída: 0 relatório gravado; 2 recusado pela validação do relatório\n"
    "(mensagem impressa, nenhum arquivo); 3 falha, nenhum arquivo; 64 uso incorreto.\n";

bool PedeAjuda(const QStringList& argumentos) {
    return argumentos.contains(QStringLiteral("--help")) || argumentos.contains(QStringLiteral("-h"));
}

// Qt Gui wants the session's runtime folder; a shell without a session (a
// scheduled run, a root login) has none, and Qt would say so in English on
// every report. A private folder of our own stands in for it: Qt still
// checks that it is ours and closed to others before it uses it.
void PastaExecucaoSemSessao() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    const QByteArray pasta = QFile::encodeName(QDir::tempPath()) + "/qarpa-runtime-" + QByteArray::number(geteuid());
    ::mkdir(pasta.constData(), 0700);  // an existing one is Qt's to judge
    qputenv("XDG_RUNTIME_DIR", pasta);
}

// Reports are drawn with Qt Gui on the offscreen platform: no display needed.
std::unique_ptr<QCoreApplication> CriaAplicacao(int& argc, char** argv, bool relatorio) {
    if (relatorio) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        PastaExecucaoSemSessao();
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

// The arguments are decoded as UTF-8, each byte that is not turning into
// U+FFFD: a file or folder named so would be another one, never the one
// meant. Why the first such argument is refused; nothing when all are text.
std::optional<QString> ArgumentoNaoUtf8(int argc, char** argv) {
    for (int i = 2; i < argc; ++i) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString valor = utf8(QByteArrayView(argv[i]));
        if (!utf8.hasError()) continue;
        if (std::strncmp(argv[i - 1], "--", 2) == 0)
            return QString::fromUtf8("o valor de %1 não é texto UTF-8: %2 (nomes de arquivos e pastas devem estar "
                                     "em UTF-8)").arg(QString::fromUtf8(argv[i - 1]), valor);
        return QString::fromUtf8("o argumento %1 não é texto UTF-8 (nomes de arquivos e pastas devem estar em UTF-8)")
            .arg(valor);
    }
    return std::nullopt;
}

// Reads a command's options and runs it. Its help goes to standard output
// when asked for, and to standard error after the reason of a bad usage.
template <typename Opcoes, typename Executa>
int ExecutaComando(std::optional<Opcoes> (*leOpcoes)(const QStringList&, QString&), Executa executa,
                   const QStringList& argumentos, const std::optional<QString>& naoUtf8, const char* ajuda) {
    if (PedeAjuda(argumentos)) {
        std::fputs(ajuda, stdout);
        return qarpa::cli::SaidaSucesso;
    }
    QString erro = naoUtf8.value_or(QString());
    const std::optional<Opcoes> opcoes = naoUtf8 ? std::nullopt : leOpcoes(argumentos, erro);
    if (!opcoes) {
        std::fprintf(stderr, "qarpa-cli: %s\n\n%s", erro.toUtf8().constData(), ajuda);
        return qarpa::cli::SaidaUsoIncorreto;
    }
    return executa(*opcoes);
}

void ImprimeAjuda(std::FILE* destino) {
    std::fprintf(destino, "%s\n%s\n%s\n%s\n%s", AjudaExportar, AjudaPrechecar, AjudaVerificar, AjudaComparar,
                 AjudaRelatorio);
}

}  // namespace

int main(int argc, char** argv) {
    const bool relatorio = argc > 1 && std::strcmp(argv[1], "relatorio") == 0;
    // Before the toolkit takes its own options out of argv.
    const std::optional<QString> naoUtf8 = ArgumentoNaoUtf8(argc, argv);
    // Before any other thread starts (the toolkit's, the client library's).
    std::optional<qarpa::cli::SinaisTermino> sinais;
    if (relatorio) sinais.emplace();
    const std::unique_ptr<QCoreApplication> app = CriaAplicacao(argc, argv, relatorio);
    const QStringList argumentos = app->arguments().mid(1);
    const QString comando = argumentos.value(0);
    if (comando == QLatin1String("exportar"))
        return ExecutaComando(qarpa::cli::LeOpcoesExportar, qarpa::cli::Exportar, argumentos.mid(1), naoUtf8,
                              AjudaExportar);
    if (comando == QLatin1String("prechecar"))
        return ExecutaComando(qarpa::cli::LeOpcoesPrechecar, qarpa::cli::Prechecar, argumentos.mid(1), naoUtf8,
                              AjudaPrechecar);
    if (comando == QLatin1String("verificar"))
        return ExecutaComando(qarpa::cli::LeOpcoesVerificar, qarpa::cli::Verificar, argumentos.mid(1), naoUtf8,
                              AjudaVerificar);
    if (comando == QLatin1String("comparar"))
        return ExecutaComando(qarpa::cli::LeOpcoesComparar, qarpa::cli::Comparar, argumentos.mid(1), naoUtf8,
                              AjudaComparar);
    if (relatorio)
        return ExecutaComando(
            qarpa::cli::LeOpcoesRelatorio,
            [&sinais](const qarpa::cli::OpcoesRelatorio& opcoes) { return qarpa::cli::Relatorio(opcoes, *sinais); },
            argumentos.mid(1), naoUtf8, AjudaRelatorio);
    if (PedeAjuda(argumentos)) {
        ImprimeAjuda(stdout);
        return qarpa::cli::SaidaSucesso;
    }
    if (!argumentos.isEmpty())
        std::fprintf(stderr, "qarpa-cli: comando desconhecido: %s\n\n", qPrintable(comando));
    ImprimeAjuda(stderr);
    return qarpa::cli::SaidaUsoIncorreto;
}
