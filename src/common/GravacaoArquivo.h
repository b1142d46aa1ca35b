#pragma once
// Every file the module produces is written through this one writer, so
// that it appears under its name only whole and on disk. The bytes go to a
// temporary file created beside it ("<name>.tmp-<random>"), every write
// checked; at the end they are synced to disk, the name is checked once
// more and the temporary renamed over it, and the folder is synced so that
// the new name lasts too. rename() replaces a symbolic link at the name,
// never the file it points to. Until the rename the earlier file stands as
// it was; a failure, or the object destroyed before the end, removes the
// temporary. Failures throw ErroArquivo naming the file, with the reason in
// Portuguese.
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <memory>

class QIODevice;

namespace qarpa {

class GravacaoArquivo {
public:
    // Who writes the temporary file: this object (escreve, dispositivo), or
    // a library that opens it by its name itself (caminhoTemporario); what
    // such a library left under that name is synced through the name.
    enum class Escritor { Proprio, BibliotecaPorNome };

    // Creates the temporary file. An existing name that is not a regular
    // file (a folder, a device, a FIFO, also behind a symbolic link) is
    // refused; so is a folder that takes no new file.
    explicit GravacaoArquivo(const QString& arquivo, Escritor escritor = Escritor::Proprio);
    ~GravacaoArquivo();
    GravacaoArquivo(const GravacaoArquivo&) = delete;
    GravacaoArquivo& operator=(const GravacaoArquivo&) = delete;

    const QString& caminhoTemporario() const { return temporario_; }
    // Bytes that have reached the temporary file.
    qint64 gravados() const { return gravados_; }

    // Writes all of `bytes` now; raises when the file takes less, after
    // counting in gravados() what it took.
    void escreve(QByteArrayView bytes);
    // For writers that carry on after a failed write and never say so
    // (QPdfWriter, QXmlStreamWriter): gathers their small writes and keeps
    // the first failure, which fecha() raises.
    QIODevice& dispositivo();

    // The bytes on disk: writes what the device gathered, syncs, closes.
    void fecha();
    // Checks the name once more and renames the temporary file over it.
    void poeNoLugar();
    // Syncs the folder, so that the new name survives a power cut. When it
    // raises, the file is already in place.
    void sincronizaPasta();
    // The three above; raises Abortado in place of the rename when
    // `cancelado` answers true then.
    void conclui(const std::function<bool()>& cancelado = {});

    // Keeps what was written so far under `nome` (replacing a file of that
    // name) in place of removing it. Never raises: runs inside failure
    // handlers. Returns where the bytes stay.
    QString guardaComo(const QString& nome) noexcept;

private:
    class Dispositivo;
    enum class Estado { Aberto, Fechado, NoLugar, Guardado };

    // 0 when every byte went in, else the system's error.
    int gravaTudo(const char* dados, qint64 tamanho);
    int sincronizaTemporario() const;
    void fechaDescritor() noexcept;
    [[noreturn]] void falha(int erro) const;

    QString arquivo_;
    QString temporario_;
    Escritor escritor_;
    int descritor_ = -1;
    qint64 gravados_ = 0;
    Estado estado_ = Estado::Aberto;
    std::unique_ptr<Dispositivo> dispositivo_;
};

}  // namespace qarpa
