#include "reports/motor/Desenho.h"

#include "common/DestinoArquivo.h"
#include "common/Excecoes.h"
#include "reports/motor/Fontes.h"

#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace qarpa::relatorio {
namespace {

Qt::Alignment Alinha(Alinhamento alinhamento) {
    switch (alinhamento) {
    case Alinhamento::Esquerda: return Qt::AlignLeft;
    case Alinhamento::Centro: return Qt::AlignHCenter;
    case Alinhamento::Direita: return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

// The reasons a report file cannot be written, in the user's words.
QString MotivoEmPortugues(int erro) {
    switch (erro) {
    case EACCES:
    case EPERM: return QString::fromUtf8("permissão negada");
    case ENOENT: return QString::fromUtf8("a pasta não existe");
    case ENOTDIR: return QString::fromUtf8("o caminho não é uma pasta");
    case EROFS: return QString::fromUtf8("o disco é somente leitura");
    case ENOSPC: return QString::fromUtf8("não há espaço no disco");
    case ENAMETOOLONG: return QString::fromUtf8("o nome é longo demais");
    default: return QString::fromUtf8("erro do sistema %1 (%2)").arg(erro).arg(QString::fromLocal8Bit(std::strerror(erro)));
    }
}

[[noreturn]] void FalhaGravacao(const QString& arquivo, int erro) {
    // A folder that takes no new file (/proc, /sys) also answers "no such file".
    const QFileInfo pasta(QFileInfo(arquivo).absolutePath());
    const QString motivo = erro == ENOENT && pasta.isDir()
                               ? QString::fromUtf8("a pasta %1 não aceita arquivos novos").arg(pasta.filePath())
                               : MotivoEmPortugues(erro);
    throw ErroArquivo(QString::fromUtf8("Não foi possível gravar o arquivo %1: %2.").arg(arquivo, motivo));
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
    for (const ItemDesenhado& item : documento.paginas.at(size_t(indice)).itens) {
        const QRectF area = emPixels(item.mm);
        switch (item.tipo) {
        case TipoItem::Caixa:
            pintor.fillRect(area, item.cor);
            break;
        case TipoItem::Linha: {
            QPen caneta(item.cor);
            caneta.setWidthF(item.espessuraMm * escalaX);
            caneta.setCapStyle(Qt::FlatCap);
            pintor.setPen(caneta);
            pintor.drawLine(area.topLeft(), item.mm.width() > 0 ? area.topRight() : area.bottomLeft());
            break;
        }
        case TipoItem::Figura:
            pintor.drawImage(area, item.figura);
            break;
        case TipoItem::Rotulo:
        case TipoItem::Dado:
        case TipoItem::Pagina:
            pintor.setFont(FonteQt(item.fonte));
            pintor.setPen(item.cor);
            // Amounts are laid out to fit their box; rounding of the
            // device's metrics must not clip a last pixel of them.
            pintor.drawText(area, int(Alinha(item.alinhamento) | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine),
                            item.texto);
            break;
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

void GravaPdf(const Documento& documento, const QString& arquivo, const QString& titulo,
              const std::function<bool()>& cancelado) {
    ExigeDestinoArquivoComum(arquivo);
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
    if (cancelado && cancelado()) throw Abortado();
    errno = 0;
    if (!saida.commit()) FalhaGravacao(arquivo, errno ? errno : EIO);
}

}  // namespace qarpa::relatorio
