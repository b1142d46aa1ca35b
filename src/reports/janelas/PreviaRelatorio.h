#pragma once
// The report preview, modal and maximised: the pages one below the other,
// each drawn when it comes into view; zoom (the box reads "95 %"), fit to
// width, "page N of M" with its navigation, printing on the report's own
// page, "Salvar PDF…" and, when the report window offers it, "Salvar
// planilha…".
#include "common/Dialogos.h"
#include "reports/motor/Documento.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;

namespace qarpa {

class VistaPaginas;

// The zoom that fits the page's width into the preview.
inline constexpr int ZoomLarguraPagina = 0;

class PreviaRelatorio : public QDialog {
    Q_OBJECT
public:
    PreviaRelatorio(relatorio::Documento documento, int zoomPorCento, const QString& titulo, Dialogos& dialogos,
                    QWidget* parent = nullptr);
    ~PreviaRelatorio() override;

    const relatorio::Documento& documento() const { return documento_; }
    VistaPaginas& vista() const { return *vista_; }
    double zoom() const;

    // Writes the pages under that name; failures are shown in a box.
    void SalvaPdf(const QString& arquivo);
    // "Salvar planilha…" appears once it is given what writes the table.
    void defineSalvarPlanilha(std::function<void(const QString& arquivo)> salva);

private:
    void montaBarra();
    void mostraZoom(double zoom);
    void mostraPagina(int indice);
    void zoomDigitado();
    void paginaDigitada();
    void imprime();
    void escolheArquivoPdf();
    void escolheArquivoPlanilha();
    // Runs a file writing; its failure becomes an error box.
    void grava(const std::function<void()>& gravacao);

    relatorio::Documento documento_;
    QString titulo_;
    Dialogos& dialogos_;
    std::function<void(const QString&)> salvaPlanilha_;
    VistaPaginas* vista_;
    QComboBox* zoom_ = nullptr;
    QLineEdit* pagina_ = nullptr;
    QLabel* paginas_ = nullptr;
    QAction* salvarPlanilha_ = nullptr;
};

// Opens the preview modally; returns when the user closes it, the pages'
// memory given back. With `salvaPlanilha` the preview offers the report's
// table as a spreadsheet.
void MostraPrevia(relatorio::Documento documento, int zoomPorCento, const QString& titulo, Dialogos& dialogos,
                  QWidget* parent, std::function<void(const QString& arquivo)> salvaPlanilha = {});

}  // namespace qarpa
