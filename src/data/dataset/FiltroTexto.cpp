#include "data/dataset/FiltroTexto.h"

#include "common/Excecoes.h"
#include "data/dataset/ConversaoCampo.h"

#include <QRegularExpression>

namespace qarpa {

namespace {

struct Condicao {
    int campo = -1;
    TipoCampo tipo = TipoCampo::Texto;
    bool diferente = false;
    Valor literal;
};

bool Satisfaz(const Condicao& condicao, const Valor& valor)
{
    if (!valor || !condicao.literal)
        return false;
    return ValoresIguais(condicao.tipo, valor, condicao.literal) != condicao.diferente;
}

class Leitor {
public:
    Leitor(const QString& texto, const Dataset& dataset) : texto_(texto), dataset_(dataset) {}

    std::vector<Condicao> condicoes()
    {
        std::vector<Condicao> resultado;
        do
            resultado.push_back(condicao());
        while (consome(QStringLiteral("(?i)AND\\b")));
        if (!consome(QStringLiteral("$")))
            recusa();
        return resultado;
    }

private:
    Condicao condicao()
    {
        Condicao resultado;
        const QString nome = exige(QStringLiteral("[A-Za-z_][A-Za-z0-9_$]*"));
        resultado.campo = dataset_.indiceCampoExistente(nome);
        DefCampo def = dataset_.campos().at(resultado.campo);
        def.tamanho = 0;  // a longer literal must not match once cut
        resultado.tipo = def.tipo;
        resultado.diferente = exige(QStringLiteral("<>|=")) == QLatin1String("<>");
        QString literal;
        if (const auto citado = consome(QStringLiteral("'(?:[^']|'')*'")))
            literal = citado->mid(1, citado->size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
        else
            literal = exige(QStringLiteral("[+-]?\\d+(?:\\.\\d+)?"));
        resultado.literal = NormalizaValor(def, literal);
        return resultado;
    }

    // The matched text at the current position (blanks skipped), or nothing
    // when the pattern does not match there.
    std::optional<QString> consome(const QString& padrao)
    {
        while (posicao_ < texto_.size() && texto_.at(posicao_).isSpace())
            ++posicao_;
        const QRegularExpression expressao(QStringLiteral("\\G(?:") + padrao + QLatin1Char(')'));
        const auto casamento = expressao.match(texto_, posicao_);
        if (!casamento.hasMatch())
            return std::nullopt;
        posicao_ = casamento.capturedEnd();
        return casamento.captured();
    }

    QString exige(const QString& padrao)
    {
        const auto encontrado = consome(padrao);
        if (!encontrado)
            recusa();
        return *encontrado;
    }

    [[noreturn]] void recusa() const
    {
        throw ErroDataset(QStringLiteral("Invalid filter expression at position %1: %2").arg(posicao_ + 1).arg(texto_));
    }

    const QString& texto_;
    const Dataset& dataset_;
    qsizetype posicao_ = 0;
};

}  // namespace

PredicadoFiltro CompilaFiltro(const QString& texto, const Dataset& dataset)
{
    return [condicoes = Leitor(texto, dataset).condicoes()](const Registro& registro) {
        for (const Condicao& condicao : condicoes) {
            if (!Satisfaz(condicao, registro.valor(condicao.campo)))
                return false;
        }
        return true;
    };
}

}  // namespace qarpa
