/*
 * Builds the preview dialog around the document moved into it and a page view that draws it. A
 * toolbar drives the view's zoom and page and writes the document out. The view reports zoom and
 * page changes through signals, which update the zoom box and the page field. Typed values go to
 * the view, and the field or box is then rewritten with what the view holds, so bad input does not
 * stay shown. Printing, PDF and spreadsheet writing report their failures in boxes through the
 * dialog seam. MostraPrevia runs the dialog modally and maximised.
 */
#include "reports/janelas/PreviaRelatorio.h"

#include "common/Excecoes.h"
#include "reports/janelas/ImpressaoRelatorio.h"
#include "reports/janelas/VistaPaginas.h"
#include "reports/motor/Desenho.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace qarpa {
namespace {

// Comma as the decimal separator, both when the zoom is shown and when a typed zoom is read.
const QLocale Brasil(QLocale::Portuguese, QLocale::Brazil);
// The ready-made choices of the zoom box, in percent.
const int ZoomsPorCento[] = {25, 50, 75, 95, 100, 125, 150, 200, 300, 400};

// "95 %", "87,5 %".
QString TextoZoom(double zoom)
{
    // Rounds to a tenth of a percent and drops a zero decimal: 0.8749 gives 874.9, rounded to 875,
    // then 87.5, shown as "87,5 %"; 0.95 gives 95.0, shown as "95 %".
    const double porCento = std::round(zoom * 1000) / 10;
    return Brasil.toString(porCento, 'f', porCento == std::floor(porCento) ? 0 : 1) + QStringLiteral(" %");
}

QString ComExtensao(QString arquivo, const QString& extensao)
{
    // Compared without case, so "A.PDF" gets no second extension, while "relatorio" becomes
    // "relatorio.pdf".
    if (!arquivo.endsWith(extensao, Qt::CaseInsensitive)) arquivo += extensao;
    return arquivo;
}

}  // namespace

// vista_ is declared after documento_, so it is built from the member that already holds the moved
// document, not from the emptied parameter.
PreviaRelatorio::PreviaRelatorio(relatorio::Documento documento, int zoomPorCento, const QString& titulo,
                                 Dialogos& dialogos, QWidget* parent)
    : QDialog(parent, Qt::Window), documento_(std::move(documento)), titulo_(titulo), dialogos_(dialogos),
      vista_(new VistaPaginas(documento_, this))
{
    setObjectName(QStringLiteral("PreviaRelatorio"));
    setWindowTitle(titulo);
    montaBarra();
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    // The toolbar made in montaBarra is the dialog's only one, so this must come after that call.
    coluna->setMenuBar(findChild<QToolBar*>());
    coluna->addWidget(vista_);
    connect(vista_, &VistaPaginas::zoomMudou, this, &PreviaRelatorio::mostraZoom);
    connect(vista_, &VistaPaginas::paginaMudou, this, &PreviaRelatorio::mostraPagina);
    // 0 means fit to width; any other value is a percentage, so 150 gives a zoom of 1.5.
    if (zoomPorCento == ZoomLarguraPagina) {
        // Fitted once the view has its size.
        QMetaObject::invokeMethod(vista_, &VistaPaginas::ajustaLargura, Qt::QueuedConnection);
    } else {
        vista_->defineZoom(zoomPorCento / 100.0);
    }
    mostraZoom(vista_->zoom());
    mostraPagina(0);
    vista_->setFocus();
}

PreviaRelatorio::~PreviaRelatorio() = default;

void PreviaRelatorio::montaBarra()
{
    auto* barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("barraPrevia"));
    // The method parameter is generic, so the same helper connects both member functions and
    // lambdas.
    auto acao = [&](const char* nome, const QString& texto, const QKeySequence& tecla, auto metodo) {
        QAction* nova = barra->addAction(texto);
        nova->setObjectName(QString::fromLatin1(nome));
        nova->setShortcut(tecla);
        connect(nova, &QAction::triggered, this, metodo);
        return nova;
    };
    acao("acaoImprimir", QString::fromUtf8("&Imprimir…"), QKeySequence::Print, &PreviaRelatorio::imprime);
    acao("acaoSalvarPdf", QString::fromUtf8("Salvar &PDF…"), QKeySequence(Qt::CTRL | Qt::Key_S),
         &PreviaRelatorio::escolheArquivoPdf);
    // Kept so that defineSalvarPlanilha can show it; it stays hidden until a writer is given.
    salvarPlanilha_ = acao("acaoSalvarPlanilha", QString::fromUtf8("Salvar p&lanilha…"),
                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                           &PreviaRelatorio::escolheArquivoPlanilha);
    salvarPlanilha_->setVisible(false);
    barra->addSeparator();

    // Each step divides or multiplies by 1.25: from 100 % down to 80 %, then 64 %, or up to 125 %.
    acao("acaoReduzir", QStringLiteral("Reduzir"), QKeySequence::ZoomOut, [this] { vista_->defineZoom(vista_->zoom() / 1.25); });
    zoom_ = new QComboBox(barra);
    zoom_->setObjectName(QStringLiteral("CbZoom"));
    zoom_->setEditable(true);
    // Typed zooms are applied, not added as new items in the list.
    zoom_->setInsertPolicy(QComboBox::NoInsert);
    zoom_->setMinimumContentsLength(7);
    zoom_->setToolTip(QStringLiteral("Zoom"));
    for (int porCento : ZoomsPorCento) zoom_->addItem(TextoZoom(porCento / 100.0));
    connect(zoom_, &QComboBox::textActivated, this, &PreviaRelatorio::zoomDigitado);
    // The line edit's Enter also applies a typed value that matches no list item.
    connect(zoom_->lineEdit(), &QLineEdit::returnPressed, this, &PreviaRelatorio::zoomDigitado);
    barra->addWidget(zoom_);
    acao("acaoAmpliar", QStringLiteral("Ampliar"), QKeySequence::ZoomIn, [this] { vista_->defineZoom(vista_->zoom() * 1.25); });
    acao("acaoLarguraPagina", QString::fromUtf8("Largura da página"), QKeySequence(Qt::CTRL | Qt::Key_L),
         [this] { vista_->ajustaLargura(); });
    barra->addSeparator();

    acao("acaoPrimeiraPagina", QString::fromUtf8("Primeira página"), QKeySequence(Qt::CTRL | Qt::Key_Home),
         [this] { vista_->mostraPagina(0); });
    acao("acaoPaginaAnterior", QString::fromUtf8("Página anterior"), QKeySequence(Qt::CTRL | Qt::Key_PageUp),
         [this] { vista_->mostraPagina(vista_->paginaAtual() - 1); });
    barra->addWidget(new QLabel(QString::fromUtf8(" Página "), barra));
    pagina_ = new QLineEdit(barra);
    pagina_->setObjectName(QStringLiteral("EdtPagina"));
    // The field accepts 1 up to the page count. The upper bound is at least 1, so a document with
    // no pages still gets a valid range.
    pagina_->setValidator(new QIntValidator(1, std::max<int>(1, int(documento_.paginas.size())), pagina_));
    pagina_->setAlignment(Qt::AlignRight);
    pagina_->setFixedWidth(pagina_->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    connect(pagina_, &QLineEdit::returnPressed, this, &PreviaRelatorio::paginaDigitada);
    barra->addWidget(pagina_);
    paginas_ = new QLabel(QStringLiteral(" de %1 ").arg(documento_.paginas.size()), barra);
    paginas_->setObjectName(QStringLiteral("LblPaginas"));
    barra->addWidget(paginas_);
    acao("acaoProximaPagina", QString::fromUtf8("Próxima página"), QKeySequence(Qt::CTRL | Qt::Key_PageDown),
         [this] { vista_->mostraPagina(vista_->paginaAtual() + 1); });
    acao("acaoUltimaPagina", QString::fromUtf8("Última página"), QKeySequence(Qt::CTRL | Qt::Key_End),
         [this] { vista_->mostraPagina(int(documento_.paginas.size()) - 1); });
    barra->addSeparator();
    // No key, so the tooltip loop below leaves this action's tip alone.
    acao("acaoFechar", QStringLiteral("&Fechar"), QKeySequence(), &QDialog::reject);

    const std::pair<const char*, QStyle::StandardPixmap> icones[] = {
        {"acaoPrimeiraPagina", QStyle::SP_MediaSkipBackward}, {"acaoPaginaAnterior", QStyle::SP_MediaSeekBackward},
        {"acaoProximaPagina", QStyle::SP_MediaSeekForward}, {"acaoUltimaPagina", QStyle::SP_MediaSkipForward}};
    // Looked up by the object names that acao gave the actions above.
    for (const auto& [nome, icone] : icones) findChild<QAction*>(QString::fromLatin1(nome))->setIcon(style()->standardIcon(icone));
    findChild<QAction*>(QStringLiteral("acaoReduzir"))->setIconText(QStringLiteral("−"));
    findChild<QAction*>(QStringLiteral("acaoAmpliar"))->setIconText(QStringLiteral("+"));
    // Every tip names the action's key; the buttons are reached by Tab as
    // any other control is.
    for (QAction* acao : barra->actions())
        if (!acao->shortcut().isEmpty())
            acao->setToolTip(QString(acao->text()).remove(QLatin1Char('&')).remove(QString::fromUtf8("…")) + QStringLiteral(" (") +
                             acao->shortcut().toString(QKeySequence::NativeText) + QLatin1Char(')'));
    // Tab focus only, so clicking a button leaves the keyboard focus in the page view.
    for (QToolButton* botao : barra->findChildren<QToolButton*>()) botao->setFocusPolicy(Qt::TabFocus);
}

double PreviaRelatorio::zoom() const
{
    return vista_->zoom();
}

void PreviaRelatorio::mostraZoom(double zoom)
{
    zoom_->setEditText(TextoZoom(zoom));
}

void PreviaRelatorio::mostraPagina(int indice)
{
    // An empty document shows 0; otherwise the 0-based index becomes the 1-based page number.
    pagina_->setText(QString::number(documento_.paginas.empty() ? 0 : indice + 1));
}

void PreviaRelatorio::zoomDigitado()
{
    QString texto = zoom_->currentText();
    texto.remove(QLatin1Char('%'));
    bool numero = false;
    // Read with the Brazilian locale, so "87,5" gives 87.5. A value that is unreadable, zero or
    // negative leaves the zoom as it was.
    const double porCento = Brasil.toDouble(texto.trimmed(), &numero);
    if (numero && porCento > 0) vista_->defineZoom(porCento / 100.0);
    // Always rewrites the box with the view's zoom, which replaces rejected text and normalises
    // accepted text, e.g. "87,5" becomes "87,5 %".
    mostraZoom(vista_->zoom());
}

void PreviaRelatorio::paginaDigitada()
{
    // An empty field converts to 0 and so gives index -1; the field is then rewritten from the
    // page the view actually shows.
    vista_->mostraPagina(pagina_->text().toInt() - 1);
    mostraPagina(vista_->paginaAtual());
}

void PreviaRelatorio::imprime()
{
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(titulo_);
    impressora.setPageLayout(documento_.pagina);
    QPrintDialog dialogo(&impressora, this);
    // The dialog offers a page range from 1 to the page count.
    dialogo.setMinMax(1, int(documento_.paginas.size()));
    if (dialogo.exec() != QDialog::Accepted) return;
    // A value back from the printing means it was refused; its text is shown as a warning.
    if (const std::optional<QString> recusa = ImprimeDocumento(impressora, documento_))
        dialogos_.mensagem({QString::fromUtf8("Atenção"), *recusa, Icone::Aviso, Dono::Aplicacao});
}

void PreviaRelatorio::grava(const std::function<void()>& gravacao)
{
    // Only file errors become a box; any other exception leaves this method.
    try {
        gravacao();
    } catch (const ErroArquivo& erro) {
        dialogos_.mensagem({QStringLiteral("Erro"), erro.mensagem(), Icone::Erro, Dono::Aplicacao});
    }
}

void PreviaRelatorio::SalvaPdf(const QString& arquivo)
{
    grava([&] { relatorio::GravaPdf(documento_, arquivo, titulo_); });
}

void PreviaRelatorio::defineSalvarPlanilha(std::function<void(const QString& arquivo)> salva)
{
    salvaPlanilha_ = std::move(salva);
    // An empty function hides the action again.
    salvarPlanilha_->setVisible(static_cast<bool>(salvaPlanilha_));
}

void PreviaRelatorio::escolheArquivoPdf()
{
    // The suggested name is the title in the home folder. Writing happens only when the dialog
    // yields a name.
    if (const auto arquivo = dialogos_.escolheArquivoGravacao(QStringLiteral("Salvar PDF"),
                                                              QDir::home().filePath(titulo_ + ".pdf"),
                                                              QStringLiteral("PDF (*.pdf)")))
        SalvaPdf(ComExtensao(*arquivo, QStringLiteral(".pdf")));
}

void PreviaRelatorio::escolheArquivoPlanilha()
{
    if (!salvaPlanilha_) return;
    if (const auto arquivo = dialogos_.escolheArquivoGravacao(
            QStringLiteral("Salvar planilha"), QDir::home().filePath(titulo_ + ".xlsx"),
            QStringLiteral("Pasta de trabalho do Excel (*.xlsx);;Planilha CSV (*.csv)")))
        // The extension chooses the format; a name without either is a workbook.
        grava([&] {
            // "dados.CSV" is kept as it is; "dados" becomes "dados.xlsx", and "dados.txt" becomes
            // "dados.txt.xlsx".
            salvaPlanilha_(arquivo->endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)
                               ? *arquivo
                               : ComExtensao(*arquivo, QStringLiteral(".xlsx")));
        });
}

void MostraPrevia(relatorio::Documento documento, int zoomPorCento, const QString& titulo, Dialogos& dialogos,
                  QWidget* parent, std::function<void(const QString& arquivo)> salvaPlanilha)
{
    {
        // The inner scope destroys the preview and its pages before the heap is trimmed.
        PreviaRelatorio previa(std::move(documento), zoomPorCento, titulo, dialogos, parent);
        previa.defineSalvarPlanilha(std::move(salvaPlanilha));
        previa.setWindowState(previa.windowState() | Qt::WindowMaximized);
        previa.exec();
    }
#ifdef __GLIBC__
    // The pages were many small blocks: give the freed ones back to the
    // system, not only to the heap.
    malloc_trim(0);
#endif
}

}  // namespace qarpa
