/*
 * Implements a frameless wait window that registers itself in the global frmAguardeVista while it
 * exists. Showing it sets the wait cursor and pumps events so that it paints; hiding or destroying
 * it restores the cursor, and cursorTrocado_ keeps each set paired with one restore.
 * mostraProgresso switches it into a cancellable progress mode, after which defineProgresso moves
 * the bar and pumps events, so a click on Cancelar or Esc can set the cancel flag.
 */
#include "ui/TfrmAguardeVista.h"

#include "ui/TextoTela.h"

#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace qarpa {

TfrmAguardeVista* frmAguardeVista = nullptr;

TfrmAguardeVista::TfrmAguardeVista(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint),
      lblCaption(new QLabel(QStringLiteral("Aguarde..."), this)),
      Lmens1(new QLabel(QStringLiteral("..."), this)),
      PROGRESS(new QProgressBar(this)) {
    setObjectName(QStringLiteral("frmAguardeVista"));
    setFixedSize(400, 100);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("qarpa--TfrmAguardeVista { background: #1f3b5c; } QLabel { color: white; }"));

    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lblCaption->setAlignment(Qt::AlignCenter);
    lblCaption->setFont(QFont(QStringLiteral("Tahoma"), 12, QFont::Bold));
    Lmens1->setObjectName(QStringLiteral("Lmens1"));
    Lmens1->setAlignment(Qt::AlignCenter);
    PROGRESS->setObjectName(QStringLiteral("PROGRESS"));
    // The bar stays hidden until mostraProgresso is called.
    PROGRESS->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblCaption, 1);
    layout->addWidget(Lmens1);
    layout->addWidget(PROGRESS);

    if (const QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
    // A newer instance replaces an older one here; the destructor clears the pointer only if it
    // still points at itself.
    frmAguardeVista = this;
}

TfrmAguardeVista::~TfrmAguardeVista() {
    restauraCursor();
    if (frmAguardeVista == this) frmAguardeVista = nullptr;
}

void TfrmAguardeVista::defineCaption(const QString& texto) { lblCaption->setText(TextoTela(texto)); }

void TfrmAguardeVista::mostraProgresso(const QString& texto) {
    Lmens1->setText(texto);
    PROGRESS->setRange(0, 1000);
    PROGRESS->setValue(0);
    PROGRESS->show();
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    cancelar->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(cancelar, &QPushButton::clicked, this, &TfrmAguardeVista::cancela);
    layout()->addWidget(cancelar);
    layout()->setAlignment(cancelar, Qt::AlignHCenter);
    setFixedSize(400, 150);
    // Application modality blocks input to other windows while processEvents runs, so only this
    // window's controls can act.
    setWindowModality(Qt::ApplicationModal);
}

void TfrmAguardeVista::defineProgresso(qint64 feito, qint64 total) {
    // The bar is scaled to 0..1000 with the done count clamped to the total: 250 of 1000 gives
    // 250, 3 of 2 gives 1000, and a total of 0 or less gives 0.
    PROGRESS->setValue(total > 0 ? int(std::min(feito, total) * 1000 / total) : 0);
    QCoreApplication::processEvents();
}

void TfrmAguardeVista::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    // The guard keeps a second show without a hide from stacking another override cursor, which
    // would need a second restore to undo.
    if (!cursorTrocado_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        cursorTrocado_ = true;
    }
    // Painted once: the work that follows keeps the thread busy.
    QCoreApplication::processEvents();
}

void TfrmAguardeVista::hideEvent(QHideEvent* evento) {
    restauraCursor();
    QWidget::hideEvent(evento);
}

void TfrmAguardeVista::restauraCursor() {
    // There is nothing to restore unless this window set the cursor.
    if (!cursorTrocado_) return;
    QApplication::restoreOverrideCursor();
    cursorTrocado_ = false;
}

}  // namespace qarpa
