/*
 * Translates the runtime's conversion messages of the form '<text>' is not a valid <kind> into
 * Portuguese. It matches the whole message against an anchored pattern, then looks the kind up in
 * a fixed table. A message that does not fit, or whose kind is not listed, comes back unchanged.
 */
#include "errors/ConversaoEmPortugues.h"

#include <QRegularExpression>

#include <array>

namespace qarpa {

QString ConversaoEmPortugues(const QString& mensagem) {
    static const QRegularExpression forma(QStringLiteral("^'(.*)' is not a valid (.+)$"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static constexpr std::array<std::pair<const char*, const char*>, 7> tipos = {{
        {"integer value", "não é um número inteiro válido"},
        {"floating point value", "não é um número válido"},
        {"date", "não é uma data válida"},
        {"date and time", "não é uma data e hora válida"},
        {"time", "não é uma hora válida"},
        {"boolean value", "não é um valor lógico válido"},
        {"year", "não é um ano válido"},
    }};
    const QRegularExpressionMatch achado = forma.match(mensagem);
    if (!achado.hasMatch()) return mensagem;
    // The kind must equal an entry exactly: "'x' is not a valid date and time" captures "date and
    // time", not "date".
    for (const auto& [ingles, portugues] : tipos)
        if (achado.captured(2) == QLatin1String(ingles))
            return QLatin1Char('\'') + achado.captured(1) + QStringLiteral("' ") + QString::fromUtf8(portugues);
    return mensagem;
}

}  // namespace qarpa
