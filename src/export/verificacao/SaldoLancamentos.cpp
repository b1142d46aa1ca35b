#include "export/verificacao/SaldoLancamentos.h"

#include "common/FormataValor.h"
#include "export/formato/Layouts.h"
#include "export/verificacao/VerificaCampos.h"

#include <optional>

namespace qarpa {
namespace {

constexpr int CodigosEvento = 10000;

// The number written in digits only, or nothing.
std::optional<qint64> Digitos(QByteArrayView texto)
{
    qint64 numero = 0;
    for (char c : texto) {
        if (c < '0' || c > '9') return std::nullopt;
        numero = numero * 10 + (c - '0');
    }
    return numero;
}

const VerificadorCampos& Campos100()
{
    static const VerificadorCampos campos(Layout100);
    return campos;
}

QString DescreveSaldo(const QString& onde, Decimal debitos, Decimal creditos)
{
    const Decimal diferenca = debitos - creditos;
    return QStringLiteral("%1: débitos %2, créditos %3, diferença de %4 a mais nos %5")
        .arg(onde, FormataValor(debitos), FormataValor(creditos),
             FormataValor(diferenca < Decimal() ? -diferenca : diferenca),
             diferenca < Decimal() ? QStringLiteral("créditos") : QStringLiteral("débitos"));
}

ProblemaArquivo ProblemaSaldo(const QString& descricao)
{
    ProblemaArquivo problema;
    problema.tipo = TipoProblema::Saldo;
    problema.registro = QStringLiteral("100");
    problema.descricao = descricao;
    return problema;
}

}  // namespace

SaldoLancamentos::SaldoLancamentos() : porEvento_(CodigosEvento) {}

void SaldoLancamentos::acrescenta(QByteArrayView linha, qint64 numeroLinha, const DestinoProblemas& destino)
{
    static const CampoLayout& evento = Campos100().campo("EVTCE");
    static const CampoLayout& operacao = Campos100().campo("OPERACAO");
    static const CampoLayout& valor = Campos100().campo("VALOR");
    const char lado = VerificadorCampos::trecho(linha, operacao).front();
    if (lado != 'D' && lado != 'C') {
        destino(Campos100().problema(numeroLinha, operacao.posicao, operacao,
                                     QStringLiteral("operação \"%1\": deve ser D (débito) ou C (crédito)")
                                         .arg(TextoVisivel(VerificadorCampos::trecho(linha, operacao)))));
        ++ilegiveis_;
        return;
    }
    const std::optional<qint64> codigo = Digitos(VerificadorCampos::trecho(linha, evento));
    const std::optional<qint64> centavos = Digitos(VerificadorCampos::trecho(linha, valor));
    if (!codigo || !centavos) {
        ++ilegiveis_;
        return;
    }
    Totais& totais = porEvento_[std::size_t(*codigo)];
    (lado == 'D' ? totais.debitos : totais.creditos) += Decimal::DeEscalado(*centavos, 2);
}

void SaldoLancamentos::termina(const DestinoProblemas& destino) const
{
    if (ilegiveis_ > 0) return;
    Totais arquivo;
    for (int codigo = 0; codigo < CodigosEvento; ++codigo) {
        const Totais& totais = porEvento_[std::size_t(codigo)];
        arquivo.debitos += totais.debitos;
        arquivo.creditos += totais.creditos;
        if (totais.debitos != totais.creditos)
            destino(ProblemaSaldo(DescreveSaldo(QStringLiteral("evento %1").arg(codigo, 4, 10, QLatin1Char('0')),
                                                totais.debitos, totais.creditos)));
    }
    if (arquivo.debitos != arquivo.creditos)
        destino(ProblemaSaldo(DescreveSaldo(QStringLiteral("arquivo inteiro"), arquivo.debitos, arquivo.creditos)));
}

}  // namespace qarpa
