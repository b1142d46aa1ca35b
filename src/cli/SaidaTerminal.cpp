#include "cli/SaidaTerminal.h"

#include <cstdio>

namespace qarpa::cli {
namespace {

QString Imagem(ImagemStatus imagem) {
    switch (imagem) {
    case ImagemStatus::Preenchendo: return QStringLiteral("Arquivo sendo Preenchido");
    case ImagemStatus::Sucesso: return QStringLiteral("Arquivo Gerado com Sucesso");
    case ImagemStatus::Erro: return QStringLiteral("Arquivo Criado com Erros");
    case ImagemStatus::Vazio: return QStringLiteral("Arquivo sem Registros");
    }
    return {};
}

}  // namespace

void SaidaTerminal::mensagem(const CaixaMensagem& caixa) {
    Imprime(caixa.titulo + ": " + caixa.texto);
}

// Nobody can answer at a command line: the careful answer is no.
bool SaidaTerminal::confirma(const QString& titulo, const QString& texto) {
    Imprime(titulo + ": " + texto + QString::fromUtf8(" [Não]"));
    return false;
}

std::optional<QString> SaidaTerminal::escolhePasta(const QString&, const QString&) {
    return std::nullopt;
}

void SaidaTerminal::ReconectaConexao() {
    if (reconecta) reconecta();
}

void SaidaTerminal::linhaMemo(const QString& texto) {
    Imprime(texto);
}

void SaidaTerminal::statusFechado(int registros, const QString& data, ImagemStatus imagem) {
    Imprime(QStringLiteral("%1 | Registros: %2 | %3 | %4").arg(legenda_).arg(registros).arg(data, Imagem(imagem)));
}

void SaidaTerminal::statusFalhou() {
    Imprime(QStringLiteral("%1 | %2").arg(legenda_, Imagem(ImagemStatus::Erro)));
}

}  // namespace qarpa::cli
