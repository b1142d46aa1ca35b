// Record 000, "000 - Identificação das Informações", in its layout generations.
#include "export/formato/Layouts.h"

#include <array>

namespace qarpa {
namespace {

using enum TipoCampoLayout;

// The generations differ only in the version text and in the width of the
// municipality code, which shifts every later field.
constexpr std::array<CampoLayout, 13> Geracao000(const char* versao, int larguraMunicipio)
{
    const int d = larguraMunicipio - 3;
    return {{
        {1, 1, 3, Fixo, TipoRegistro("000")},
        {2, 4, 10, I, NumeroLinha()},
        {3, 14, 1, S, Brancos()},
        {4, 15, 4, I, ValorNomeado("MEXER")},
        {5, 19, larguraMunicipio, I, ValorNomeado("COD_MUNIC")},
        {6, 22 + d, 1, I, ValorNomeado("TIPO_ENTIDADE")},
        {7, 23 + d, 1, S, Brancos()},
        {8, 24 + d, 9, S, Constante(versao, "VERSAO_LAYOUT")},
        {9, 33 + d, 3, I, ValorNomeado("REFERENCIA")},
        {10, 36 + d, 8, D, ValorNomeado("DATA_GERACAO")},
        {11, 44 + d, 20, I, ValorNomeado("DECLARACAO")},
        {12, 64 + d, 1136 - d, S, Brancos()},
        {13, 1200, 1, Fixo, FimRegistro()},
    }};
}

constexpr auto campos2017 = Geracao000("BAL201700", 6);
constexpr auto campos2016 = Geracao000("BAL201600", 6);
constexpr auto campos2015 = Geracao000("BAL201500", 6);
constexpr auto campos2008 = Geracao000("BAL200801", 3);

constexpr int Declaracao = LarguraDoValor(campos2017, "DECLARACAO");
static_assert(Declaracao > 0 && LarguraDoValor(campos2016, "DECLARACAO") == Declaracao &&
              LarguraDoValor(campos2015, "DECLARACAO") == Declaracao &&
              LarguraDoValor(campos2008, "DECLARACAO") == Declaracao);

}  // namespace

const int LarguraDeclaracao = Declaracao;

const LayoutRegistro Layout000_BAL201700{"000", campos2017};
const LayoutRegistro Layout000_BAL201600{"000", campos2016};
const LayoutRegistro Layout000_BAL201500{"000", campos2015};
const LayoutRegistro Layout000_BAL200801{"000", campos2008};

const LayoutRegistro& LayoutRegistro000(int anoExercicio, const QString& referencia)
{
    if (anoExercicio >= 2017)
        return Layout000_BAL201700;
    if (anoExercicio == 2016)
        return Layout000_BAL201600;
    if (anoExercicio == 2015 && referencia != QLatin1String("901"))
        return Layout000_BAL201500;
    return Layout000_BAL200801;
}

}  // namespace qarpa
