#include "reports/janelas/ImpressaoRelatorio.h"

#include "reports/motor/Desenho.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace qarpa {
namespace {

// Within half a millimetre: printers report their papers in points.
bool MesmoTamanho(const QSizeF& a, const QSizeF& b)
{
    return std::abs(a.width() - b.width()) < 0.5 && std::abs(a.height() - b.height()) < 0.5;
}

QString DescricaoPagina(const QPageLayout& pagina)
{
    const QSizeF mm = pagina.fullRect(QPageLayout::Millimeter).size();
    return QString::fromUtf8("%1 %2, %3 × %4 mm")
        .arg(pagina.pageSize().name(),
             pagina.orientation() == QPageLayout::Landscape ? QStringLiteral("paisagem") : QStringLiteral("retrato"))
        .arg(qRound(mm.width()))
        .arg(qRound(mm.height()));
}

}  // namespace

std::optional<QString> ImprimeDocumento(QPrinter& impressora, const relatorio::Documento& documento)
{
    impressora.setFullPage(true);
    impressora.setPageLayout(documento.pagina);
    impressora.setPageMargins(QMarginsF(), QPageLayout::Millimeter);
    const QSizeF pedida = documento.pagina.fullRect(QPageLayout::Millimeter).size();
    const QSizeF aceita = impressora.pageLayout().fullRect(QPageLayout::Millimeter).size();
    if (!MesmoTamanho(pedida, aceita))
        return QString::fromUtf8("A impressora \"%1\" não imprime a página deste relatório (%2).\r"
                                 "Nada foi impresso: escolha outra impressora.")
            .arg(impressora.printerName().isEmpty() ? impressora.outputFileName() : impressora.printerName(),
                 DescricaoPagina(documento.pagina));

    const int ultima = int(documento.paginas.size()) - 1;
    int de = 0;
    int ate = ultima;
    if (impressora.printRange() == QPrinter::PageRange && impressora.fromPage() > 0) {
        de = std::clamp(impressora.fromPage() - 1, 0, ultima);
        ate = std::clamp(impressora.toPage() - 1, de, ultima);
    }
    QPainter pintor(&impressora);
    for (int indice = de; indice <= ate; ++indice) {
        if (indice > de) impressora.newPage();
        relatorio::DesenhaPagina(pintor, documento, indice);
    }
    pintor.end();
    return std::nullopt;
}

}  // namespace qarpa
