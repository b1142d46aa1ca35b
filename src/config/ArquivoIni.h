#pragma once
// Reading section "MORV" of an INI file as Windows does: sections and keys
// without regard to case, raw values, the first occurrence of a key wins.
#include <QHash>
#include <QString>

namespace qarpa {

class SecaoMorv {
public:
    enum class Estado { Lida, Ausente, Ilegivel };

    // Empty when the file is missing or cannot be read: every key then takes
    // its default. A byte-order mark (UTF-8 or UTF-16, as Windows editors
    // write them) decides the encoding; without one the file is UTF-8 or
    // the Windows code page.
    static SecaoMorv Le(const QString& arquivo);

    Estado estado() const { return estado_; }
    bool contem(const QString& chave) const { return valores_.contains(chave.toUpper()); }

    // The value as written, or the default when the key is absent (a key
    // present with an empty value gives empty text).
    QString valor(const QString& chave, const QString& padrao = QString()) const;
    // Puts a value in place of the one read.
    void substitui(const QString& chave, const QString& valor) { valores_.insert(chave.toUpper(), valor); }

private:
    QHash<QString, QString> valores_;  // keys upper-cased
    Estado estado_ = Estado::Ausente;
};

// The path of the file of that name in the folder, the name matched without
// regard to case; empty when there is none. The folder ends with a separator.
QString LocalizaArquivo(const QString& pasta, const QString& nome);

}  // namespace qarpa
