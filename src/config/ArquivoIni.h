#pragma once
// Reading section "MORV" of an INI file as Windows does: sections and keys
// without regard to case, raw values, the first occurrence of a key wins.
#include <QHash>
#include <QString>

namespace qarpa {

class SecaoMorv {
public:
    // Recusada: not a regular file (a device, a FIFO, a folder, also behind
    // a symbolic link) or larger than TamanhoMaximo; never read.
    enum class Estado { Lida, Ausente, Ilegivel, Recusada };

    // A settings file holds a few dozen keys, some KiB at the most; one of a
    // MiB is something else saved under the name (a database, a log) and is
    // not taken into memory.
    static constexpr qint64 TamanhoMaximo = 1 << 20;

    // Empty when the file is missing or cannot be read: every key then takes
    // its default. A byte-order mark (UTF-8 or UTF-16, as Windows editors
    // write them) decides the encoding; without one the file is UTF-8 or
    // the Windows code page.
    static SecaoMorv Le(const QString& arquivo);

    Estado estado() const { return estado_; }
    // Why the file was not read (Ilegivel, Recusada), in the user's words.
    const QString& motivo() const { return motivo_; }
    bool contem(const QString& chave) const { return valores_.contains(chave.toUpper()); }

    // The value as written, or the default when the key is absent (a key
    // present with an empty value gives empty text).
    QString valor(const QString& chave, const QString& padrao = QString()) const;
    // Puts a value in place of the one read.
    void substitui(const QString& chave, const QString& valor) { valores_.insert(chave.toUpper(), valor); }

private:
    QHash<QString, QString> valores_;  // keys upper-cased
    Estado estado_ = Estado::Ausente;
    QString motivo_;
};

// The path of the node of that name in the folder (a file, or anything else
// that the reader then refuses by name), the name matched without regard to
// case; empty when there is none. The folder ends with a separator.
QString LocalizaArquivo(const QString& pasta, const QString& nome);

}  // namespace qarpa
