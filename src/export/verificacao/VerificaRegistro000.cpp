#include "export/verificacao/VerificaRegistro000.h"

#include "export/formato/Layouts.h"
#include "export/formato/PeriodosReferencia.h"

#include <algorithm>
#include <array>
#include <vector>

namespace qarpa {
namespace {

const std::array<VerificadorCampos, 4>& Geracoes()
{
    static const std::array<VerificadorCampos, 4> geracoes{
        VerificadorCampos(Layout000_BAL201700), VerificadorCampos(Layout000_BAL201600),
        VerificadorCampos(Layout000_BAL201500), VerificadorCampos(Layout000_BAL200801)};
    return geracoes;
}

const VerificadorCampos& DaGeracao(const LayoutRegistro& layout)
{
    for (const VerificadorCampos& geracao : Geracoes())
        if (&geracao.layout() == &layout) return geracao;
    return Geracoes().front();
}

QString Campo(const VerificadorCampos& geracao, QByteArrayView linha, const char* nome)
{
    return TextoVisivel(VerificadorCampos::trecho(linha, geracao.campo(nome)));
}

QString Versao(const VerificadorCampos& geracao)
{
    return QString::fromUtf8(geracao.campo("VERSAO_LAYOUT").origem.conteudo);
}

// The generation whose version text stands where that generation puts it.
const VerificadorCampos* GeracaoEscrita(QByteArrayView linha)
{
    for (const VerificadorCampos& geracao : Geracoes())
        if (Campo(geracao, linha, "VERSAO_LAYOUT") == Versao(geracao)) return &geracao;
    return nullptr;
}

}  // namespace

const LayoutRegistro* GeracaoDoRegistro000(QByteArrayView linha)
{
    const VerificadorCampos* escrita = GeracaoEscrita(linha);
    return escrita ? &escrita->layout() : nullptr;
}

namespace {

bool ReferenciaConhecida(const QString& codigo)
{
    return codigo == QLatin1String("998") || !ItemReferencia(codigo).isEmpty();
}

}  // namespace

const VerificadorCampos& VerificaRegistro000(QByteArrayView linha, qint64 numeroLinha, PeriodoArquivo& periodo,
                                             const DestinoProblemas& destino)
{
    // The year sits at the same place in every generation.
    const QString textoAno = Campo(Geracoes().front(), linha, "MEXER");
    bool anoLido = false;
    const int ano = textoAno.toInt(&anoLido);
    const VerificadorCampos* escrita = GeracaoEscrita(linha);

    // An amending file (998) does not tell its period: then both
    // generations of a year may be right.
    QString codigo = periodo.codigo;
    if (codigo.isEmpty() && escrita) codigo = Campo(*escrita, linha, "REFERENCIA");
    std::vector<const VerificadorCampos*> esperadas;
    if (anoLido) {
        const QStringList codigos =
            ItemReferencia(codigo).isEmpty() ? QStringList{"401", "901"} : QStringList{codigo};
        for (const QString& candidato : codigos) esperadas.push_back(&DaGeracao(LayoutRegistro000(ano, candidato)));
    }

    const VerificadorCampos* usada = escrita;
    if (!escrita) {
        usada = esperadas.empty() ? &Geracoes().front() : esperadas.front();
    } else if (anoLido && std::find(esperadas.begin(), esperadas.end(), escrita) == esperadas.end()) {
        const CampoLayout& versao = escrita->campo("VERSAO_LAYOUT");
        destino(escrita->problema(numeroLinha, versao.posicao, versao,
                                  QStringLiteral("a geração %1 não é a do exercício %2%3 (esperada %4)")
                                      .arg(Versao(*escrita), textoAno,
                                           ItemReferencia(codigo).isEmpty()
                                               ? QString()
                                               : QStringLiteral(" e da referência %1").arg(codigo),
                                           Versao(*esperadas.front()))));
    }

    const CampoLayout& campoReferencia = usada->campo("REFERENCIA");
    const QString referencia = Campo(*usada, linha, "REFERENCIA");
    const bool digitos = std::all_of(referencia.begin(), referencia.end(), [](QChar c) { return c.isDigit(); });
    if (digitos && !ReferenciaConhecida(referencia)) {
        destino(usada->problema(numeroLinha, campoReferencia.posicao, campoReferencia,
                                QStringLiteral("referência %1 desconhecida (401, 402, 403, 901, 999 ou 998)")
                                    .arg(referencia)));
    } else if (digitos && referencia != QLatin1String("998")) {
        if (periodo.codigo.isEmpty())
            periodo = {referencia, QStringLiteral("do registro 000")};
        else if (referencia != periodo.codigo)
            destino(usada->problema(numeroLinha, campoReferencia.posicao, campoReferencia,
                                    QStringLiteral("referência %1 diferente da referência %2 %3")
                                        .arg(referencia, periodo.codigo, periodo.origem)));
    }
    return *usada;
}

}  // namespace qarpa
