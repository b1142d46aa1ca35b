#include "reports/motor/Desenho.h"

#include "common/Excecoes.h"
#include "reports/motor/Fontes.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

namespace qarpa::relatorio {
namespace {

// The reasons a report file cannot be written, in the user's words.
QString MotivoEmPortugues(int erro) {
    switch (erro) {
    case EACCES:
    case EPERM: return QString::fromUtf8("permissão negada");
    case ENOENT: return QString::fromUtf8("a pasta não existe");
    case ENOTDIR: return QString::fromUtf8("o caminho não é uma pasta");
    case EISDIR: return QString::fromUtf8("o nome indicado é uma pasta");
    case EROFS: return QString::fromUtf8("o disco é somente leitura");
    case ENOSPC: return QString::fromUtf8("não há espaço no disco");
    case ENAMETOOLONG: return QString::fromUtf8("o nome é longo demais");
    default: return QString::fromUtf8("erro do sistema %1 (%2)").arg(erro).arg(QString::fromLocal8Bit(std::strerror(erro)));
    }
}

[[noreturn]] void FalhaGravacao(const QString& arquivo, int erro) {
    throw ErroArquivo(QString::fromUtf8("Não foi possível gravar o arquivo %1: %2.").arg(arquivo, MotivoEmPortugues(erro)));
}

}  // namespace

void DesenhaPagina(QPainter& pintor, const Documento& documento, int indice) {
    const QPaintDevice* dispositivo = pintor.device();
    const double escalaX = dispositivo->logicalDpiX() / 25.4;
    const double escalaY = dispositivo->logicalDpiY() / 25.4;
    auto emPixels = [&](const QRectF& mm) {
        return QRectF(mm.left() * escalaX, mm.top() * escalaY, mm.width() * escalaX, mm.height() * escalaY);
    };

    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing);
    // A page holds thousands of items in a handful of fonts and pens: the
    // painter's state changes only when they do, and texts are placed on
    // their baseline here rather than laid out by the painter.
    const Fonte* fonte = nullptr;
    std::optional<QFontMetricsF> metricas;
    std::optional<std::pair<QColor, double>> caneta;
    auto defineCaneta = [&](const QColor& cor, double espessura) {
        if (caneta && caneta->first == cor && caneta->second == espessura) return;
        QPen nova(cor);
        nova.setWidthF(espessura);
        nova.setCapStyle(Qt::FlatCap);
        pintor.setPen(nova);
        caneta.emplace(cor, espessura);
    };
    for (const ItemDesenhado& item : documento.paginas.at(size_t(indice)).itens) {
        const QRectF area = emPixels(item.mm);
        switch (item.tipo) {
        case TipoItem::Caixa:
            pintor.fillRect(area, item.cor);
            break;
        case TipoItem::Linha:
            defineCaneta(item.cor, item.espessuraMm * escalaX);
            pintor.drawLine(area.topLeft(), item.mm.width() > 0 ? area.topRight() : area.bottomLeft());
            break;
        case TipoItem::Figura:
            pintor.drawImage(area, item.figura);
            break;
        case TipoItem::Rotulo:
        case TipoItem::Dado:
        case TipoItem::Pagina: {
            if (!fonte || !(*fonte == item.fonte)) {
                pintor.setFont(FonteQt(item.fonte));
                metricas.emplace(pintor.font(), pintor.device());
                fonte = &item.fonte;
            }
            defineCaneta(item.cor, 0);
            // Amounts wider than their box run out to the left, never cut.
            double x = area.left();
            if (item.alinhamento != Alinhamento::Esquerda) {
                const double sobra = area.width() - metricas->horizontalAdvance(item.texto);
                x += item.alinhamento == Alinhamento::Centro ? sobra / 2 : sobra;
            }
            pintor.drawText(QPointF(x, area.top() + metricas->ascent()), item.texto);
            break;
        }
        }
    }
    pintor.restore();
}

void DesenhaDocumento(QPagedPaintDevice& dispositivo, const Documento& documento) {
    QPainter pintor(&dispositivo);
    for (size_t i = 0; i < documento.paginas.size(); ++i) {
        if (i > 0) dispositivo.newPage();
        DesenhaPagina(pintor, documento, int(i));
    }
    pintor.end();
}

void GravaPdf(const Documento& documento, const QString& arquivo, const QString& titulo) {
    if (QFileInfo(arquivo).isDir()) FalhaGravacao(arquivo, EISDIR);
    QSaveFile saida(arquivo);
    errno = 0;
    if (!saida.open(QIODevice::WriteOnly)) FalhaGravacao(arquivo, errno ? errno : EACCES);
    {
        QPdfWriter pdf(&saida);
        pdf.setTitle(titulo);
        pdf.setCreator(QStringLiteral("QAR/PA"));
        pdf.setResolution(1200);
        pdf.setPageLayout(documento.pagina);
        pdf.setPageMargins(QMarginsF(), QPageLayout::Millimeter);
        DesenhaDocumento(pdf, documento);
    }
    errno = 0;
    if (!saida.commit()) FalhaGravacao(arquivo, errno ? errno : EIO);
}

}  // namespace qarpa::relatorio
