#include "export/arquivo/MarcaGeracao.h"

#include "common/Excecoes.h"
#include "common/GravacaoArquivo.h"
#include "export/arquivo/ResumoConteudo.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace qarpa {

QString CaminhoMarca(const QString& caminhoFinal) { return caminhoFinal + QStringLiteral(".pendente"); }

namespace {

constexpr int MarcaDeOutro = -2;

// A lock on the mark, which the system drops when its holder ends, killed
// or not: its descriptor, -1 when the mark cannot be opened, MarcaDeOutro
// when another holds it.
int TravaMarca(const QString& caminhoFinal) {
    const int descritor = ::open(QFile::encodeName(CaminhoMarca(caminhoFinal)).constData(),
                                 O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descritor >= 0 && ::flock(descritor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descritor);
        return MarcaDeOutro;
    }
    return descritor;
}

}  // namespace

MarcaPendente::MarcaPendente(const QString& caminhoFinal, const MarcaGeracao& marca)
    : caminhoFinal_(caminhoFinal), marca_(marca) {
    // Plain lines, readable by the support staff.
    const QString texto = QStringLiteral("referencia=%1\nentidade=%2\nsequencia=%3\ntamanho=%4\nresumo=%5\n")
                              .arg(marca.referencia, marca.entidade)
                              .arg(marca.sequencia)
                              .arg(marca.tamanho)
                              .arg(marca.resumo, 16, 16, QLatin1Char('0'));
    GravacaoArquivo gravacao(CaminhoMarca(caminhoFinal));
    gravacao.escreve(texto.toUtf8());
    gravacao.conclui();
    descritor_ = TravaMarca(caminhoFinal);
}

MarcaPendente::~MarcaPendente() {
    if (descritor_ >= 0) ::close(descritor_);
}

void MarcaPendente::remove() { RemoveMarca(caminhoFinal_); }

std::optional<MarcaGeracao> LeMarca(const QString& caminhoFinal) {
    const QString caminho = CaminhoMarca(caminhoFinal);
    if (!QFileInfo::exists(caminho)) return std::nullopt;
    const int trava = TravaMarca(caminhoFinal);
    if (trava == MarcaDeOutro) return std::nullopt;  // a run in progress holds it
    if (trava >= 0) ::close(trava);
    const auto ilegivel = [&caminho] {
        return ErroArquivo(QString::fromUtf8("A marca %1, deixada por uma geração interrompida, não pôde ser lida; "
                                             "confira o arquivo e a sequência contábil gravada e remova-a.")
                               .arg(caminho));
    };
    QFile arquivo(caminho);
    // A mark is a few lines: anything larger is not one.
    if (!QFileInfo(caminho).isFile() || !arquivo.open(QIODevice::ReadOnly) || arquivo.size() > 4096) throw ilegivel();
    QHash<QString, QString> campos;
    for (const QByteArray& linha : arquivo.readAll().split('\n')) {
        const qsizetype igual = linha.indexOf('=');
        if (igual > 0) campos.insert(QString::fromUtf8(linha.left(igual)), QString::fromUtf8(linha.mid(igual + 1)));
    }
    MarcaGeracao marca;
    marca.referencia = campos.value(QStringLiteral("referencia"));
    marca.entidade = campos.value(QStringLiteral("entidade"));
    bool sequencia = false, tamanho = false, resumo = false;
    marca.sequencia = campos.value(QStringLiteral("sequencia")).toLongLong(&sequencia);
    marca.tamanho = campos.value(QStringLiteral("tamanho")).toLongLong(&tamanho);
    marca.resumo = campos.value(QStringLiteral("resumo")).toULongLong(&resumo, 16);
    if (marca.referencia.isEmpty() || marca.entidade.isEmpty() || !sequencia || !tamanho || !resumo) throw ilegivel();
    return marca;
}

bool MarcaEmUso(const QString& caminhoFinal) {
    const int trava = TravaMarca(caminhoFinal);
    if (trava >= 0) ::close(trava);
    return trava == MarcaDeOutro;
}

bool ArquivoDaMarca(const QString& caminhoFinal, const MarcaGeracao& marca) {
    const QFileInfo arquivo(caminhoFinal);
    if (!arquivo.isFile() || arquivo.size() != marca.tamanho) return false;
    return ResumoDoArquivo(caminhoFinal) == marca.resumo;
}

void RemoveMarca(const QString& caminhoFinal) { QFile::remove(CaminhoMarca(caminhoFinal)); }

}  // namespace qarpa
