#include "cli/ComandoComparar.h"

#include "cli/Imprime.h"
#include "cli/SaidaPrograma.h"
#include "export/comparacao/ChavesRegistro.h"
#include "export/comparacao/ComparaArquivos.h"

#include <cstdio>

namespace qarpa::cli {
namespace {

QString Linhas(const DiferencaRegistro& diferenca)
{
    switch (diferenca.tipo) {
    case DiferencaRegistro::Tipo::Alterado:
        return diferenca.linhaEnviado == diferenca.linhaNovo
                   ? QStringLiteral("linha %1").arg(diferenca.linhaNovo)
                   : QStringLiteral("linha %1 no enviado, %2 no novo").arg(diferenca.linhaEnviado).arg(diferenca.linhaNovo);
    case DiferencaRegistro::Tipo::SoNoEnviado: return QStringLiteral("linha %1").arg(diferenca.linhaEnviado);
    case DiferencaRegistro::Tipo::SoNoNovo: return QStringLiteral("linha %1").arg(diferenca.linhaNovo);
    }
    return {};
}

void ImprimeDiferenca(const DiferencaRegistro& diferenca)
{
    static const char* const titulos[] = {"Alterado", "Só no enviado", "Só no novo"};
    QString cabecalho = QString::fromUtf8(titulos[int(diferenca.tipo)]) + QStringLiteral(": registro ") +
                        diferenca.registro + QStringLiteral(", ") + Linhas(diferenca);
    if (!diferenca.identificacao.isEmpty()) cabecalho += QStringLiteral(" (") + diferenca.identificacao + QLatin1Char(')');
    Imprime(cabecalho);
    for (const CampoDiferente& campo : diferenca.campos)
        Imprime(QStringLiteral("  campo %1 (%2): \"%3\" → \"%4\"").arg(campo.numero).arg(campo.nome, campo.enviado, campo.novo));
}

void ImprimeContagens(const ResultadoComparacao& resultado)
{
    Imprime(QStringLiteral("Registro   enviado     novo"));
    for (std::size_t i = 0; i < TiposRegistro.size(); ++i)
        Imprime(QStringLiteral("%1       %2 %3")
                    .arg(QLatin1String(TiposRegistro[i]))
                    .arg(resultado.registrosEnviado[i], 8)
                    .arg(resultado.registrosNovo[i], 8));
}

QString Plural(qint64 n, const char* singular, const char* plural)
{
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? singular : plural));
}

}  // namespace

std::optional<OpcoesComparar> LeOpcoesComparar(const QStringList& argumentos, QString& erro)
{
    QStringList arquivos;
    for (const QString& argumento : argumentos) {
        if (argumento.startsWith(QLatin1String("--"))) {
            erro = QString::fromUtf8("opção desconhecida: %1").arg(argumento);
            return std::nullopt;
        }
        arquivos << argumento;
    }
    if (arquivos.size() != 2) {
        erro = arquivos.size() < 2 ? QString::fromUtf8("faltam os dois arquivos: o enviado e o novo")
                                   : QString::fromUtf8("dois arquivos só: %1").arg(arquivos.mid(2).join(u' '));
        return std::nullopt;
    }
    return OpcoesComparar{arquivos[0], arquivos[1]};
}

int Comparar(const OpcoesComparar& opcoes)
{
    const ResultadoComparacao resultado =
        ComparaArquivosExportacao(opcoes.enviado, opcoes.novo, {ImprimeContagens, ImprimeDiferenca});
    if (resultado.estado != ResultadoComparacao::Estado::Comparados) {
        std::fprintf(stderr, "qarpa-cli: %s\n", resultado.motivo.toUtf8().constData());
        return SaidaFalha;
    }
    if (resultado.iguais()) {
        Imprime(QString::fromUtf8("Arquivos iguais."));
        return SaidaSucesso;
    }
    QString resumo = QString::fromUtf8("Arquivos diferentes: ") + Plural(resultado.alterados, "registro alterado", "registros alterados") +
                     QStringLiteral(", ") + Plural(resultado.soNoEnviado, "só no enviado", "só no enviado") +
                     QStringLiteral(", ") + Plural(resultado.soNoNovo, "só no novo", "só no novo");
    if (resultado.renumerados > 0)
        resumo += QStringLiteral("; ") +
                  Plural(resultado.renumerados, "registro 100 igual com outro número contábil",
                         "registros 100 iguais com outro número contábil");
    Imprime(resumo + QLatin1Char('.'));
    return SaidaInconsistencias;
}

}  // namespace qarpa::cli
