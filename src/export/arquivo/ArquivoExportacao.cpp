#include "export/arquivo/ArquivoExportacao.h"

#include "common/DestinoArquivo.h"
#include "common/Excecoes.h"
#include "export/formato/ErroLayout.h"
#include "export/formato/MontaRegistro.h"
#include "export/formato/Windows1252.h"

#include <QFile>
#include <filesystem>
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

}  // namespace

ArquivoExportacao::ArquivoExportacao(const QString& caminhoFinal)
    : caminhoFinal_(caminhoFinal), gravacao_(caminhoFinal)
{
    bloco_.reserve(BlocoGravacao + TamanhoRegistro + 2);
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
    const qint64 antes = gravacao_.gravados();
    try {
        gravacao_.escreve(bloco_);
    } catch (const ErroArquivo&) {
        // What did reach the file leaves the block, so that abandoning the
        // file does not write it twice.
        bloco_.remove(0, gravacao_.gravados() - antes);
        throw;
    }
    resumo_.acrescenta(bloco_);
    bloco_.resize(0);
    if (aoGravar_) aoGravar_(gravacao_.gravados());
}

void ArquivoExportacao::conclui()
{
    poeNoLugar();
    sincronizaPasta();
    confirma();
}

void ArquivoExportacao::fecha()
{
    descarrega();
    gravacao_.fecha();
    fechado_ = true;
}

void ArquivoExportacao::poeNoLugar()
{
    if (!fechado_) fecha();
    ExigeDestinoArquivoComum(caminhoFinal_);
    if (QFile::exists(caminhoFinal_)) {
        const QString anterior = caminhoFinal_ + QStringLiteral(".anterior");
        if (!GuardaCopia(caminhoFinal_, anterior))
            throw ErroArquivo(QStringLiteral("Não foi possível guardar o arquivo anterior como %1").arg(anterior));
        caminhoAnterior_ = anterior;
    }
    try {
        gravacao_.poeNoLugar();
    } catch (const ErroArquivo&) {
        if (!caminhoAnterior_.isEmpty()) QFile::remove(std::exchange(caminhoAnterior_, QString()));
        throw;
    }
    finalizado_ = true;
}

void ArquivoExportacao::sincronizaPasta()
{
    gravacao_.sincronizaPasta();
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
    if (!bloco_.isEmpty()) {
        try {
            gravacao_.escreve(bloco_);
        } catch (const ErroArquivo&) {
        }
    }
    bloco_.clear();
    return gravacao_.guardaComo(nomeIncompleto.isEmpty() ? caminhoFinal_ + QStringLiteral(".incompleto")
                                                          : nomeIncompleto);
}

}  // namespace qarpa
