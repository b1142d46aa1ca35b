#include "common/DestinoArquivo.h"

#include "common/Excecoes.h"

#include <filesystem>
#include <system_error>

namespace qarpa {
namespace {

// What the node is, in the user's words; empty for a regular file.
QString Natureza(const std::filesystem::file_status& estado) {
    using std::filesystem::file_type;
    switch (estado.type()) {
    case file_type::directory: return QString::fromUtf8("uma pasta");
    case file_type::character:
    case file_type::block: return QString::fromUtf8("um dispositivo");
    case file_type::fifo: return QString::fromUtf8("um pipe nomeado (FIFO)");
    case file_type::socket: return QString::fromUtf8("um soquete");
    case file_type::regular: return {};
    default: return QString::fromUtf8("um arquivo especial");
    }
}

}  // namespace

void ExigeDestinoArquivoComum(const QString& arquivo) {
    const std::filesystem::path caminho(arquivo.toStdU16String());
    std::error_code erro;
    const std::filesystem::file_status proprio = std::filesystem::symlink_status(caminho, erro);
    if (erro || !std::filesystem::exists(proprio)) return;
    // status() follows every link; a dangling one has no node to harm.
    const std::filesystem::file_status alvo = std::filesystem::status(caminho, erro);
    if (erro || !std::filesystem::exists(alvo)) return;
    const QString natureza = Natureza(alvo);
    if (natureza.isEmpty()) return;
    if (!std::filesystem::is_symlink(proprio))
        throw ErroArquivo(QString::fromUtf8("Não foi possível gravar o arquivo %1: o nome indicado é %2, não um "
                                            "arquivo comum.")
                              .arg(arquivo, natureza));
    const QString destino =
        QString::fromStdU16String(std::filesystem::weakly_canonical(caminho, erro).u16string());
    throw ErroArquivo(QString::fromUtf8("Não foi possível gravar o arquivo %1: o nome indicado é um atalho para %2, "
                                        "que é %3, não um arquivo comum.")
                          .arg(arquivo, destino, natureza));
}

}  // namespace qarpa
