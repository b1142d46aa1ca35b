/*
 * Resolves the family a report font asks for to one installed on this machine, builds the matching
 * QFont, and measures text widths and line heights in millimetres. Every measurement goes through
 * one cached QFontMetricsF per distinct Fonte, created against a 1×1 image set to 720 dpi, so
 * device pixels convert to millimetres by dividing by 720 and multiplying by 25.4. The cache is a
 * deque, so references handed out stay valid as it grows, and it is emptied by a post routine when
 * the application ends.
 */
#include "reports/motor/Fontes.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>

#include <deque>
#include <utility>

namespace qarpa::relatorio {
namespace {

// The Windows families of the report definitions and what stands in for them.
const QHash<QString, QStringList>& Substitutas() {
    // Keys are lowercase because FamiliaDisponivel lowercases the family asked for before the
    // lookup; each list is tried in order, and the first installed family wins.
    static const QHash<QString, QStringList> tabela = {
        {QStringLiteral("times new roman"), {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")}},
        {QStringLiteral("arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}},
        {QStringLiteral("courier new"), {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")}},
        {QStringLiteral("tahoma"), {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")}},
        {QStringLiteral("verdana"), {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")}},
    };
    return tabela;
}

bool Existe(const QString& familia) {
    // The installed families are read once, on the first call, so fonts installed later in the
    // session are not seen; names match regardless of case.
    static const QStringList familias = QFontDatabase::families();
    return familias.contains(familia, Qt::CaseInsensitive);
}

// Text is measured on a 720 dpi image: ten device pixels per point.
constexpr double DpiMedida = 720;

const QImage& SuperficieMedida() {
    static const QImage imagem = [] {
        QImage img(1, 1, QImage::Format_ARGB32);
        // Dots per metre are 720 / 0.0254, about 28346, so a point (1/72 inch) is ten device
        // pixels.
        img.setDotsPerMeterX(qRound(DpiMedida / 0.0254));
        img.setDotsPerMeterY(qRound(DpiMedida / 0.0254));
        return img;
    }();
    return imagem;
}

// For example, 72 pixels at 720 dpi is 0.1 inch, which is 2.54 mm.
double PixelsParaMm(double pixels) { return pixels / DpiMedida * 25.4; }

// One metrics object per font: a report measures hundreds of thousands of
// texts in a handful of fonts. Dropped with the application, before the
// font system goes.
std::deque<std::pair<Fonte, QFontMetricsF>>& Medidas() {
    // A deque keeps references to its existing elements valid on emplace_back, so the reference
    // Medida returns stays usable after other fonts are added.
    static std::deque<std::pair<Fonte, QFontMetricsF>> medidas;
    return medidas;
}

const QFontMetricsF& Medida(const Fonte& fonte) {
    auto& medidas = Medidas();
    // This is a linear search on Fonte equality (family, size and the three styles); a report uses
    // few distinct fonts.
    for (const auto& [medida, metricas] : medidas)
        if (medida == fonte) return metricas;
    // The post routine is registered once, on the first insertion, so the cached metrics are
    // destroyed while the font system still exists.
    if (medidas.empty()) qAddPostRoutine([] { Medidas().clear(); });
    return medidas.emplace_back(fonte, QFontMetricsF(FonteQt(fonte), &SuperficieMedida())).second;
}

}  // namespace

QString FamiliaDisponivel(const QString& pedida) {
    if (Existe(pedida)) return pedida;
    for (const QString& substituta : Substitutas().value(pedida.toLower()))
        if (Existe(substituta)) return substituta;
    // This last fallback is returned without checking whether it is installed.
    return QStringLiteral("DejaVu Sans");
}

QFont FonteQt(const Fonte& fonte) {
    QFont qt(FamiliaDisponivel(fonte.familia));
    qt.setPointSizeF(fonte.pontos);
    qt.setBold(fonte.negrito);
    qt.setItalic(fonte.italico);
    qt.setUnderline(fonte.sublinhado);
    // Both the measuring metrics and the drawing use this same QFont, so the widths laid out match
    // what is drawn.
    qt.setHintingPreference(QFont::PreferNoHinting);
    qt.setKerning(false);
    return qt;
}

double LarguraTextoMm(const Fonte& fonte, const QString& texto) {
    return PixelsParaMm(Medida(fonte).horizontalAdvance(texto));
}

double AlturaLinhaMm(const Fonte& fonte) {
    // height() is ascent plus descent, in 720 dpi pixels; it is the step between wrapped lines.
    return PixelsParaMm(Medida(fonte).height());
}

}  // namespace qarpa::relatorio
