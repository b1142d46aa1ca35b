/*
 * Writes export records to a temporary file beside the final path, one Windows-1252 line per
 * record, each followed by CRLF. Characters without a representation are kept with their line and
 * column. conclui flushes the file and renames it over the final path. abandona moves it aside
 * under another name. The destructor abandons the file when neither has run, so a failed run never
 * reaches the final path.
 */
#include "export/ArquivoExportacao.h"

#include "common/Excecoes.h"
#include "export/ErroLayout.h"
#include "export/MontaRegistro.h"
#include "export/Windows1252.h"

#include <QRandomGenerator>
#include <filesystem>
#include <system_error>

namespace qarpa {
namespace {

std::filesystem::path Caminho(const QString& nome)
{
    // Built from UTF-16 so that no character of the name passes through a narrow code page.
    return std::filesystem::path(nome.toStdU16String());
}

// rename() replaces an existing target atomically (MoveFileEx with
// replace on Windows); QFile::rename refuses an existing target.
std::error_code Renomeia(const QString& de, const QString& para)
{
    std::error_code erro;
    std::filesystem::rename(Caminho(de), Caminho(para), erro);
    return erro;
}

}  // namespace

ArquivoExportacao::ArquivoExportacao(const QString& caminhoFinal) : caminhoFinal_(caminhoFinal)
{
    // NewOnly never reuses a leftover temporary; a clash just draws again.
    for (int tentativa = 0; tentativa < 10; ++tentativa) {
        // A random 32-bit number in hex gives the temporary a name unlikely to clash.
        const QString sufixo = QString::number(QRandomGenerator::global()->generate(), 16);
        temporario_.setFileName(caminhoFinal_ + QStringLiteral(".tmp-") + sufixo);
        if (temporario_.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return;
        // When the open failed and no file exists with that name, the cause is not a clash, so
        // drawing again cannot help. The same error is also thrown after ten clashes.
        if (!temporario_.exists())
            break;
    }
    throw ErroArquivo(QStringLiteral("Não foi possível criar o arquivo %1: %2")
                          .arg(temporario_.fileName(), temporario_.errorString()));
}

ArquivoExportacao::~ArquivoExportacao()
{
    if (!finalizado_)
        abandona();
}

void ArquivoExportacao::escreveRegistro(const LayoutRegistro& layout, const ValoresRegistro& valores)
{
    // The record is built for the line it will occupy, the one after the last written line.
    escreveLinha(MontaRegistro(layout, valores, linhas_ + 1));
}

void ArquivoExportacao::escreveLinha(const QString& linha)
{
    QList<qsizetype> posicoes;
    const QByteArray bytes = ParaWindows1252(linha, posicoes);
    QList<CaractereSubstituido> substituidos;
    // posicoes are 0-based indexes into linha, and the column is stored 1-based: index 4 becomes
    // column 5. The line stays 0 until the line is accepted.
    for (qsizetype posicao : posicoes) substituidos.append({0, static_cast<int>(posicao) + 1, linha[posicao]});
    escreveLinha(bytes, std::move(substituidos));
}

void ArquivoExportacao::escreveLinha(QByteArrayView linha, QList<CaractereSubstituido> substituidos)
{
    const int numero = linhas_ + 1;
    // The check applies to the converted bytes, before anything is written or recorded. A rejected
    // line therefore leaves the file, linhas_ and substituidos_ unchanged.
    if (linha.size() != TamanhoRegistro || !linha.endsWith('*'))
        throw ErroLayout(QStringLiteral("Linha %1 do arquivo com %2 caracteres: o registro deve ter %3, o último \"*\"")
                             .arg(numero)
                             .arg(linha.size())
                             .arg(TamanhoRegistro));
    for (CaractereSubstituido& s : substituidos) {
        s.linha = numero;
        substituidos_.append(s);
    }
    // CRLF is not part of TamanhoRegistro. linhas_ advances only after both writes succeeded.
    if (temporario_.write(linha.data(), linha.size()) != linha.size() || temporario_.write("\r\n", 2) != 2)
        throw ErroArquivo(QStringLiteral("Erro ao gravar o arquivo %1: %2")
                              .arg(temporario_.fileName(), temporario_.errorString()));
    linhas_ = numero;
}

void ArquivoExportacao::conclui()
{
    // Flushed before close so that a write error is reported here; close itself reports nothing.
    if (!temporario_.flush())
        throw ErroArquivo(QStringLiteral("Erro ao gravar o arquivo %1: %2")
                              .arg(temporario_.fileName(), temporario_.errorString()));
    temporario_.close();
    // A set error_code converts to true.
    if (const std::error_code erro = Renomeia(temporario_.fileName(), caminhoFinal_))
        throw ErroArquivo(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                              .arg(caminhoFinal_, QString::fromStdString(erro.message())));
    finalizado_ = true;
}

QString ArquivoExportacao::abandona(const QString& nomeIncompleto)
{
    // Marked first so the destructor does not abandon the file a second time, even when the rename
    // fails.
    finalizado_ = true;
    temporario_.close();
    const QString destino =
        nomeIncompleto.isEmpty() ? caminhoFinal_ + QStringLiteral(".incompleto") : nomeIncompleto;
    // When the rename fails, the file stays under its temporary name, and that name is returned.
    return Renomeia(temporario_.fileName(), destino) ? temporario_.fileName() : destino;
}

}  // namespace qarpa
