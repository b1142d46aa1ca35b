// qarpa-cli: the court export from the command line.
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace {

const char* const kAjuda =
    "Uso: qarpa-cli exportar --config <pasta do MORV.INI> --referencia <401|402|403|901|999>\n"
    "                        [--entidade <n>] --destino <pasta> [--retificadora]\n"
    "                        [--declaracao <texto>] [--data <dd/mm/aaaa>] [--design]\n"
    "\n"
    "Gera o arquivo do eVarda (Tribunal de Contas) do período de referência escolhido.\n";

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.first() == "--help" || args.first() == "-h") {
        std::fputs(kAjuda, stdout);
        return args.isEmpty() ? 64 : 0;
    }
    if (args.first() == "exportar") {
        std::fputs("qarpa-cli: a exportação ainda não está disponível nesta versão.\n", stdout);
        return 0;
    }
    std::fputs(kAjuda, stderr);
    return 64;
}
