#pragma once
// The error kinds that the application-wide error handler tells apart.
// Messages are kept as QString; what() gives them in UTF-8.
#include <QString>
#include <stdexcept>

namespace qarpa {

class Erro : public std::runtime_error {
public:
    explicit Erro(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem) {}
    const QString& mensagem() const noexcept { return mensagem_; }

private:
    QString mensagem_;
};

// Text that is not a valid number or date.
class ErroConversao : public Erro {
public:
    using Erro::Erro;
};

// Field, record and dataset-state errors of the in-memory datasets.
class ErroDataset : public Erro {
public:
    using Erro::Erro;
};

// A folder or file operation of the module that failed.
class ErroArquivo : public Erro {
public:
    using Erro::Erro;
};

// MORV.INI missing, unreadable, or without a key that the module needs;
// the message names the file and the key.
class ErroConfiguracao : public Erro {
public:
    using Erro::Erro;
};

// The silent abort: ends an operation without a message of its own; whoever
// catches it reports "Operation aborted".
class Abortado : public Erro {
public:
    Abortado() : Erro(QStringLiteral("Operation aborted")) {}
};

}  // namespace qarpa
