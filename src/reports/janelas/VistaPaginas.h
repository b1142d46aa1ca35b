#pragma once
// The pages of a laid-out report one below the other. A page is drawn only
// when it comes into view, and the drawn pages are kept in a cache bounded
// in bytes: neither the time to the first page nor the memory depends on the
// number of pages. A zoom change redraws only what is visible.
#include "reports/motor/Documento.h"

#include <QAbstractScrollArea>
#include <QCache>
#include <QImage>
#include <vector>

namespace qarpa {

class VistaPaginas : public QAbstractScrollArea {
    Q_OBJECT
public:
    // The document must outlive the view.
    explicit VistaPaginas(const relatorio::Documento& documento, QWidget* parent = nullptr);

    // 1 is the paper's real size on this screen.
    double zoom() const { return zoom_; }
    void defineZoom(double zoom);
    // Zooms so that the page's width fills the view, and keeps it so when the view is resized.
    void ajustaLargura();
    bool ajustandoLargura() const { return larguraPagina_; }

    // The page the reader is on (from 0), and going to a page's top.
    int paginaAtual() const { return atual_; }
    void mostraPagina(int indice);

    // Every page drawn so far, in the order drawn (again after a zoom).
    const std::vector<int>& desenhos() const { return desenhos_; }

signals:
    void paginaMudou(int indice);
    void zoomMudou(double zoom);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    QSize tamanhoPagina() const;  // in device-independent pixels at the current zoom
    int passo() const;            // from one page's top to the next one's
    int esquerdaPagina() const;
    void atualizaBarras();
    void acompanhaRolagem();
    const QImage* imagem(int indice);

    const relatorio::Documento& documento_;
    double zoom_ = 1;
    bool larguraPagina_ = false;
    int atual_ = 0;
    bool rolandoParaPagina_ = false;
    QCache<int, QImage> paginas_;
    std::vector<int> desenhos_;
};

}  // namespace qarpa
