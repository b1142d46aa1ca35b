#pragma once
// A file written so that it appears only when complete: the bytes go to a
// temporary file beside it, renamed over the final name at the end. A
// failure leaves no file and no earlier file changed. Every failure throws
// ErroArquivo with the reason in Portuguese.
#include <QSaveFile>
#include <QString>

#include <functional>

namespace qarpa {

class GravacaoArquivo {
public:
    // Opens the temporary file; an existing name that is not a regular file
    // (a folder, a device, a FIFO, also behind a symbolic link) is refused.
    explicit GravacaoArquivo(const QString& arquivo);

    QIODevice& dispositivo() { return saida_; }
    void escreve(const QByteArray& bytes);
    // Puts the file in place under its name; throws Abortado instead when
    // `cancelado` answers true, leaving no file.
    void conclui(const std::function<bool()>& cancelado = {});

private:
    [[noreturn]] void falha(int erro) const;

    QString arquivo_;
    QSaveFile saida_;
};

}  // namespace qarpa
