#include "reports/planilha/ConfereXlsx.h"

#include "common/Excecoes.h"

#include <QByteArray>
#include <QFile>

#include <unzip.h>

#include <algorithm>
#include <memory>

namespace qarpa::relatorio {
namespace {

constexpr char Folha[] = "xl/worksheets/sheet1.xml";
constexpr QByteArrayView InicioLinha = "<row ";
constexpr QByteArrayView InicioCelula = "<c ";
constexpr QByteArrayView Fim = "</worksheet>";

struct FechaZip {
    void operator()(void* zip) const { unzClose(zip); }
};

[[noreturn]] void Incompleta(const QString& arquivo) {
    throw ErroArquivo(QString::fromUtf8("Não foi possível gravar o arquivo %1: a planilha saiu incompleta (o disco "
                                        "pode ter ficado sem espaço durante a gravação).")
                          .arg(arquivo));
}

}  // namespace

void ConfereFolhaXlsx(const QString& caminho, const QString& arquivo, const ConteudoFolha& esperado) {
    const std::unique_ptr<void, FechaZip> zip(unzOpen64(QFile::encodeName(caminho).constData()));
    if (!zip || unzLocateFile(zip.get(), Folha, 1) != UNZ_OK || unzOpenCurrentFile(zip.get()) != UNZ_OK)
        Incompleta(arquivo);
    ConteudoFolha lido;
    // The end of the text read before each block, for a tag cut between two
    // blocks: a tag is counted where it starts after the part already counted.
    QByteArray texto;
    QByteArray bloco(1 << 16, Qt::Uninitialized);
    int lidos = 0;
    while ((lidos = unzReadCurrentFile(zip.get(), bloco.data(), unsigned(bloco.size()))) > 0) {
        const qsizetype anterior = texto.size();
        texto.append(bloco.constData(), lidos);
        const auto conta = [&](QByteArrayView marca) {
            return size_t(QByteArrayView(texto).sliced(std::max<qsizetype>(0, anterior - marca.size() + 1)).count(marca));
        };
        lido.linhas += conta(InicioLinha);
        lido.celulas += conta(InicioCelula);
        texto = texto.right(Fim.size());
    }
    // A CRC that does not match the bytes read is reported here.
    const bool inteiro = lidos == 0 && unzCloseCurrentFile(zip.get()) == UNZ_OK;
    if (!inteiro || !texto.endsWith(Fim) || lido.linhas != esperado.linhas || lido.celulas != esperado.celulas)
        Incompleta(arquivo);
}

}  // namespace qarpa::relatorio
