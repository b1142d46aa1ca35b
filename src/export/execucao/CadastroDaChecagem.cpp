#include "export/execucao/CadastroDaChecagem.h"

#include <QRegularExpression>

namespace qarpa {
namespace {

// The number of "<number>-<name>" right after the marker.
std::optional<int> EntidadeApos(const QString& linha, const QString& marcador) {
    const qsizetype inicio = linha.indexOf(marcador);
    if (inicio < 0) return std::nullopt;
    static const QRegularExpression numero(QStringLiteral("^\\s*(\\d+)-"));
    const QRegularExpressionMatch achado = numero.match(linha.mid(inicio + marcador.size()));
    if (!achado.hasMatch()) return std::nullopt;
    return achado.captured(1).toInt();
}

}  // namespace

std::optional<LigacaoCadastro> CadastroDaChecagem(const QString& linha) {
    static const QRegularExpression codigo(QStringLiteral("^Erro: I\\.(\\d{4}) - "));
    const QRegularExpressionMatch achado = codigo.match(linha);
    if (!achado.hasMatch()) return std::nullopt;
    switch (achado.captured(1).toInt()) {
    case 1:
        return LigacaoCadastro{TipoCadastro::Municipio, std::nullopt, {}};
    case 3:
        return LigacaoCadastro{TipoCadastro::Entidades, EntidadeApos(linha, QStringLiteral("para a Entidade ")), {}};
    case 5:
        return LigacaoCadastro{TipoCadastro::Entidades, EntidadeApos(linha, QStringLiteral("deve ser informado ")), {}};
    case 6:
        return LigacaoCadastro{TipoCadastro::Receitas, std::nullopt, {}};
    case 11:
    case 12: {
        // The period item follows; a run without a period names none.
        static const QRegularExpression periodo(QStringLiteral(" para a Referencia (\\d{3}) - "));
        return LigacaoCadastro{TipoCadastro::Cargos, EntidadeApos(linha, QStringLiteral("para a Entidade: ")),
                               periodo.match(linha).captured(1)};
    }
    default:
        return std::nullopt;
    }
}

QString NomeCadastro(TipoCadastro cadastro)
{
    switch (cadastro) {
    case TipoCadastro::Municipio: return QString::fromUtf8("Cód.Municipio");
    case TipoCadastro::Entidades: return QStringLiteral("Entidades");
    case TipoCadastro::Receitas: return QStringLiteral("Receitas");
    case TipoCadastro::Cargos: return QStringLiteral("Cargos");
    }
    return {};
}

}  // namespace qarpa
