#include "export/arquivo/ArquivoExportacao.h"

#include "common/DestinoArquivo.h"
#include "common/Excecoes.h"
#include "export/formato/ErroLayout.h"
#include "export/formato/MontaRegistro.h"
#include "export/formato/Windows1252.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStorageInfo>
#include <cerrno>
#include <filesystem>
#include <sys/file.h>
#include <system_error>
#include <utility>

namespace qarpa {
namespace {

// Lines written at once: few system calls, and a reader following the file
// gets it in large pieces.
constexpr qsizetype BlocoGravacao = 1 << 20;

std::filesystem::path Caminho(const QString& nome)
{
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

// A second name for the file's contents: a hard link where the file system
// has them, a copy elsewhere. The file itself never leaves its name.
bool GuardaCopia(const QString& de, const QString& para)
{
    QFile::remove(para);
    std::error_code erro;
    std::filesystem::create_hard_link(Caminho(de), Caminho(para), erro);
    return !erro || QFile::copy(de, para);
}

// A failed write or flush, with the system's reason; a full disk is named
// as such with its folder (the toolkit often calls it "Unknown error").
ErroArquivo ErroGravacao(const QFile& arquivo, int codigo)
{
    const QString pasta = QFileInfo(arquivo.fileName()).absolutePath();
    if (codigo == ENOSPC || codigo == EDQUOT || QStorageInfo(pasta).bytesAvailable() == 0)
        return ErroArquivo(QStringLiteral("Erro ao gravar o arquivo %1: espaço insuficiente em disco na pasta %2")
                               .arg(arquivo.fileName(), pasta));
    return ErroArquivo(QStringLiteral("Erro ao gravar o arquivo %1: %2").arg(arquivo.fileName(), arquivo.errorString()));
}

// Each run holds a lock on its own temporary file for as long as it runs;
// the system drops it when the process ends, killed or not.
bool Trava(int descritor) { return ::flock(descritor, LOCK_EX | LOCK_NB) == 0; }

// Temporary files of earlier runs of the same file that no running process
// holds: runs killed before their end. They would fill the folder over months.
void RemoveTemporariosAbandonados(const QString& caminhoFinal, const QString& proprio)
{
    const QFileInfo final(caminhoFinal);
    const QStringList nomes = final.dir().entryList({final.fileName() + QStringLiteral(".tmp-*")}, QDir::Files);
    for (const QString& nome : nomes) {
        QFile temporario(final.dir().filePath(nome));
        if (temporario.fileName() == proprio || !temporario.open(QIODevice::ReadOnly)) continue;
        if (Trava(temporario.handle())) temporario.remove();
    }
}

}  // namespace

ArquivoExportacao::ArquivoExportacao(const QString& caminhoFinal) : caminhoFinal_(caminhoFinal)
{
    // NewOnly never reuses a leftover temporary; a clash just draws again.
    for (int tentativa = 0; tentativa < 10; ++tentativa) {
        const QString sufixo = QString::number(QRandomGenerator::global()->generate(), 16);
        temporario_.setFileName(caminhoFinal_ + QStringLiteral(".tmp-") + sufixo);
        if (temporario_.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            Trava(temporario_.handle());
            RemoveTemporariosAbandonados(caminhoFinal_, temporario_.fileName());
            bloco_.reserve(BlocoGravacao + TamanhoRegistro + 2);
            return;
        }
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
    escreveLinha(MontaRegistro(layout, valores, linhas_ + 1));
}

void ArquivoExportacao::escreveLinha(const QString& linha)
{
    QList<qsizetype> posicoes;
    const QByteArray bytes = ParaWindows1252(linha, posicoes);
    QList<CaractereSubstituido> substituidos;
    for (qsizetype posicao : posicoes) substituidos.append({0, static_cast<int>(posicao) + 1, linha[posicao]});
    escreveLinha(bytes, std::move(substituidos));
}

void ArquivoExportacao::escreveLinha(QByteArrayView linha, QList<CaractereSubstituido> substituidos)
{
    const int numero = linhas_ + 1;
    if (linha.size() != TamanhoRegistro || !linha.endsWith('*'))
        throw ErroLayout(QStringLiteral("Linha %1 do arquivo com %2 caracteres: o registro deve ter %3, o último \"*\"")
                             .arg(numero)
                             .arg(linha.size())
                             .arg(TamanhoRegistro));
    for (CaractereSubstituido& s : substituidos) {
        s.linha = numero;
        substituidos_.append(s);
    }
    bloco_.append(linha);
    bloco_.append("\r\n", 2);
    linhas_ = numero;
    if (bloco_.size() >= BlocoGravacao) descarrega();
}

void ArquivoExportacao::descarrega()
{
    errno = 0;
    const qint64 escritos = temporario_.write(bloco_);
    const int erro = errno;
    if (escritos == bloco_.size()) {
        gravados_ += escritos;
        bloco_.resize(0);
        if (aoGravar_) aoGravar_(gravados_);
        return;
    }
    // What did reach the file leaves the block, so that abandoning the file
    // does not write it twice.
    if (escritos > 0) bloco_.remove(0, escritos);
    throw ErroGravacao(temporario_, erro);
}

void ArquivoExportacao::conclui()
{
    poeNoLugar();
    confirma();
}

void ArquivoExportacao::poeNoLugar()
{
    descarrega();
    temporario_.close();
    ExigeDestinoArquivoComum(caminhoFinal_);
    if (QFile::exists(caminhoFinal_)) {
        const QString anterior = caminhoFinal_ + QStringLiteral(".anterior");
        if (!GuardaCopia(caminhoFinal_, anterior))
            throw ErroArquivo(QStringLiteral("Não foi possível guardar o arquivo anterior como %1").arg(anterior));
        caminhoAnterior_ = anterior;
    }
    if (const std::error_code erro = Renomeia(temporario_.fileName(), caminhoFinal_)) {
        if (!caminhoAnterior_.isEmpty()) QFile::remove(std::exchange(caminhoAnterior_, QString()));
        throw ErroArquivo(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                              .arg(caminhoFinal_, QString::fromStdString(erro.message())));
    }
    finalizado_ = true;
}

void ArquivoExportacao::confirma()
{
    if (!caminhoAnterior_.isEmpty()) QFile::remove(std::exchange(caminhoAnterior_, QString()));
}

QString ArquivoExportacao::desfaz()
{
    const QString novo = caminhoFinal_ + QStringLiteral(".incompleto");
    const QString anterior = std::exchange(caminhoAnterior_, QString());
    if (anterior.isEmpty()) {
        if (Renomeia(caminhoFinal_, novo))
            return QStringLiteral("O novo arquivo ficou em %1.").arg(caminhoFinal_);
        return QStringLiteral("O arquivo %1 não foi criado; o novo conteúdo foi mantido em %2.").arg(caminhoFinal_, novo);
    }
    const bool novoGuardado = GuardaCopia(caminhoFinal_, novo);
    if (Renomeia(anterior, caminhoFinal_))
        return QStringLiteral("O arquivo %1 já é o novo; o anterior ficou em %2.").arg(caminhoFinal_, anterior);
    const QString restaurado = QStringLiteral("O arquivo anterior foi restaurado em %1").arg(caminhoFinal_);
    return novoGuardado ? restaurado + QStringLiteral("; o novo conteúdo foi mantido em %1.").arg(novo)
                        : restaurado + QLatin1Char('.');
}

QString ArquivoExportacao::abandona(const QString& nomeIncompleto)
{
    finalizado_ = true;
    // The lines written so far are kept, as far as the disk takes them.
    if (temporario_.isOpen() && !bloco_.isEmpty()) temporario_.write(bloco_);
    bloco_.clear();
    temporario_.close();
    const QString destino =
        nomeIncompleto.isEmpty() ? caminhoFinal_ + QStringLiteral(".incompleto") : nomeIncompleto;
    return Renomeia(temporario_.fileName(), destino) ? temporario_.fileName() : destino;
}

}  // namespace qarpa
