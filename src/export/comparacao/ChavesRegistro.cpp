#include "export/comparacao/ChavesRegistro.h"

#include "export/formato/Layouts.h"
#include "export/verificacao/VerificaCampos.h"
#include "export/verificacao/VerificaRegistro000.h"

#define XXH_INLINE_ALL
#include <xxhash.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace qarpa {
namespace {

const std::array<const LayoutRegistro*, 5>& LayoutsPorOrdem()
{
    static const std::array<const LayoutRegistro*, 5> layouts{&Layout000_BAL201700, &Layout010, &Layout020,
                                                              &Layout100, &Layout999};
    return layouts;
}

const CampoLayout& Campo(const LayoutRegistro& layout, const char* nome)
{
    const auto achado = std::find_if(layout.campos.begin(), layout.campos.end(),
                                     [nome](const CampoLayout& c) { return std::strcmp(c.origem.nome, nome) == 0; });
    Q_ASSERT(achado != layout.campos.end());
    return *achado;
}

// The fields of a record type named in a list, resolved once.
std::vector<const CampoLayout*> Campos(const LayoutRegistro& layout, std::initializer_list<const char*> nomes)
{
    std::vector<const CampoLayout*> campos;
    for (const char* nome : nomes) campos.push_back(&Campo(layout, nome));
    return campos;
}

const std::array<std::vector<const CampoLayout*>, 5>& CamposChave()
{
    static const std::array<std::vector<const CampoLayout*>, 5> chaves{
        std::vector<const CampoLayout*>{},
        Campos(Layout010, {"CODUOQAR", "CPF", "TIPO"}),
        Campos(Layout020, {"CODQAR", "CODIGO_FONTE"}),
        Campos(Layout100, {"ORGAOQAR", "DATA_LANCAMENTO", "EVTCE", "OPERACAO"}),
        std::vector<const CampoLayout*>{},
    };
    return chaves;
}

const std::array<std::vector<const CampoLayout*>, 5>& CamposIdentificacao()
{
    static const std::array<std::vector<const CampoLayout*>, 5> campos{
        std::vector<const CampoLayout*>{},
        Campos(Layout010, {"CODUOQAR", "CPF", "TIPO", "NOME"}),
        Campos(Layout020, {"CODQAR", "CODIGO_FONTE", "DESCRICAO"}),
        Campos(Layout100,
               {"SEQUENCIA_CONTABIL", "DATA_LANCAMENTO", "EVTCE", "BALCO", "OPERACAO", "VALOR", "ORGAOQAR"}),
        std::vector<const CampoLayout*>{},
    };
    return campos;
}

}  // namespace

int OrdemTipoRegistro(QByteArrayView tipo)
{
    const auto achado = std::find_if(TiposRegistro.begin(), TiposRegistro.end(),
                                     [tipo](const char* t) { return tipo == QByteArrayView(t); });
    return achado == TiposRegistro.end() ? -1 : int(achado - TiposRegistro.begin());
}

const LayoutRegistro& LayoutDaLinha(QByteArrayView linha, int ordem)
{
    if (ordem == 0)
        if (const LayoutRegistro* geracao = GeracaoDoRegistro000(linha)) return *geracao;
    return *LayoutsPorOrdem()[std::size_t(ordem)];
}

bool CampoDeNumeracao(const CampoLayout& campo)
{
    return campo.origem.tipo == OrigemCampo::Tipo::NumeroLinha ||
           std::strcmp(campo.origem.nome, "SEQUENCIA_CONTABIL") == 0;
}

ChavesRegistro CalculaChaves(QByteArrayView linha, int ordem)
{
    // Every layout keeps its line number at the same place; record 100 also
    // has its accounting number.
    static const CampoLayout& numeroLinha = Campo(Layout010, "SEQUENCIA_LINHA");
    static const CampoLayout& contabil = Campo(Layout100, "SEQUENCIA_CONTABIL");
    char copia[TamanhoRegistro];
    std::memcpy(copia, linha.data(), TamanhoRegistro);
    std::memset(copia + numeroLinha.posicao - 1, '0', std::size_t(numeroLinha.tamanho));
    if (ordem == OrdemRegistro100) std::memset(copia + contabil.posicao - 1, '0', std::size_t(contabil.tamanho));
    const XXH128_hash_t conteudo = XXH3_128bits(copia, TamanhoRegistro);

    XXH3_state_t estado;
    XXH3_64bits_reset(&estado);
    XXH3_64bits_update(&estado, &ordem, sizeof ordem);
    for (const CampoLayout* campo : CamposChave()[std::size_t(ordem)])
        XXH3_64bits_update(&estado, linha.data() + campo->posicao - 1, std::size_t(campo->tamanho));
    return {{conteudo.high64, conteudo.low64}, XXH3_64bits_digest(&estado)};
}

QString ValorCampo(QByteArrayView linha, const CampoLayout& campo)
{
    QByteArrayView valor = VerificadorCampos::trecho(linha, campo);
    while (!valor.isEmpty() && valor.back() == ' ') valor.chop(1);
    return TextoVisivel(valor);
}

QString IdentificaRegistro(QByteArrayView linha, int ordem)
{
    QStringList partes;
    for (const CampoLayout* campo : CamposIdentificacao()[std::size_t(ordem)])
        partes << QString::fromLatin1(campo->origem.nome) + QLatin1Char(' ') + ValorCampo(linha, *campo);
    return partes.join(QStringLiteral(", "));
}

}  // namespace qarpa
