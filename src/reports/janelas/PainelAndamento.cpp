/*
 * Drives the two long stages of a report for its window. calcula hands the statements to the
 * background computation and shows each state it reports. monta runs the layout on this thread and
 * lets events run after each page. Both stages hold a busy cursor and the Ocupa guard, so the
 * cancel button is enabled only while a stage runs. cancela sets the flag that keeps later stages
 * from starting, and during a stage it also asks the background computation to stop.
 */
#include "reports/janelas/PainelAndamento.h"

#include "common/Excecoes.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace qarpa {
namespace {

// Busy, but the cancel button still answers: the arrow with the hourglass.
struct CursorOcupado {
    CursorOcupado() { QApplication::setOverrideCursor(Qt::BusyCursor); }
    ~CursorOcupado() { QApplication::restoreOverrideCursor(); }
    CursorOcupado(const CursorOcupado&) = delete;
    CursorOcupado& operator=(const CursorOcupado&) = delete;
};

// Raises the busy flag and enables the button for the length of a stage; the destructor lowers and
// disables both, also when the stage throws.
struct Ocupa {
    bool& ocupado;
    QPushButton* botao;
    Ocupa(bool& o, QPushButton* b) : ocupado(o), botao(b) {
        ocupado = true;
        botao->setEnabled(true);
    }
    ~Ocupa() {
        ocupado = false;
        botao->setEnabled(false);
    }
};

}  // namespace

PainelAndamento::PainelAndamento(QWidget* parent)
    : QWidget(parent),
      LblEtapa(new QLabel(this)),
      progresso(new QProgressBar(this)),
      BtnCancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    setObjectName(QStringLiteral("PainelAndamento"));
    LblEtapa->setObjectName(QStringLiteral("LblEtapa"));
    progresso->setObjectName(QStringLiteral("progresso"));
    progresso->setValue(0);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    BtnCancelar->setEnabled(false);
    connect(BtnCancelar, &QPushButton::clicked, this, &PainelAndamento::cancela);
    auto* linha = new QHBoxLayout;
    linha->addWidget(progresso, 1);
    linha->addWidget(BtnCancelar);
    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(LblEtapa);
    coluna->addLayout(linha);
}

void PainelAndamento::mostra(const QString& etapa, int feitas, int total)
{
    LblEtapa->setText(etapa);
    progresso->setMaximum(total);
    progresso->setValue(feitas);
}

bool PainelAndamento::calcula(const fb::OpcoesConexao& opcoes, const CalculoSegundoPlano::Tarefa& tarefa)
{
    if (cancelado_) return false;
    const CursorOcupado cursor;
    const Ocupa ocupa(ocupado_, BtnCancelar);
    LblEtapa->setText(QString::fromUtf8("Consultando o banco de dados…"));
    // A range of 0 to 0 shows a moving bar with no end, until the first reported state gives a
    // total.
    progresso->setRange(0, 0);
    return calculo_.executa(opcoes, tarefa, [this](const CalculoSegundoPlano::Estado& estado) {
        mostra(estado.etapa, estado.feitas, estado.total);
    });
}

std::optional<relatorio::Documento> PainelAndamento::monta(const Montagem& montagem)
{
    if (cancelado_) return std::nullopt;
    const CursorOcupado cursor;
    const Ocupa ocupa(ocupado_, BtnCancelar);
    // The bar keeps the computation's end; the label counts the pages.
    LblEtapa->setText(QString::fromUtf8("Montando as páginas…"));
    // Lets the label repaint before the layout takes the thread for its first page.
    QCoreApplication::processEvents();
    try {
        return montagem([this](int paginas) {
            LblEtapa->setText(QString::fromUtf8("Montando as páginas: %1").arg(paginas));
            QCoreApplication::processEvents();
            // Throwing out of the page callback is what unwinds the layout mid-way; it is caught
            // just below and becomes no document.
            if (cancelado_) throw Abortado();
        });
    } catch (const Abortado&) {
        return std::nullopt;
    }
}

// Also between two stages: the next one then does not start.
void PainelAndamento::cancela()
{
    cancelado_ = true;
    // Outside a stage there is nothing running to interrupt, so setting the flag is enough.
    if (!ocupado_) return;
    LblEtapa->setText(QString::fromUtf8("Cancelando…"));
    // Called during the layout too, since ocupado_ is set then; the layout itself stops at its
    // next page check.
    calculo_.cancela();
}

}  // namespace qarpa
