#pragma once
// The progress panel of a report window: what the report is doing (its
// statements' steps, then the pages laid out), a bar and "Cancelar". The
// statements run off the window's thread and the layout lets the window's
// events run after each page, so the window repaints and answers
// throughout; a cancel stops either within a fraction of a second and leaves
// nothing behind.
#include "reports/janelas/CalculoSegundoPlano.h"
#include "reports/motor/Documento.h"

#include <QWidget>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace qarpa {

class PainelAndamento : public QWidget {
    Q_OBJECT
public:
    explicit PainelAndamento(QWidget* parent = nullptr);

    // The statements on an attachment of their own; false when cancelled,
    // now or before.
    bool calcula(const fb::OpcoesConexao& opcoes, const CalculoSegundoPlano::Tarefa& tarefa);
    // The layout; nothing when cancelled, now or before.
    using Montagem = std::function<relatorio::Documento(const relatorio::AndamentoPaginas& andamento)>;
    std::optional<relatorio::Documento> monta(const Montagem& montagem);

    bool ocupado() const { return ocupado_; }
    // The button; also closing the window or Esc while busy.
    void cancela();

    QLabel* LblEtapa;
    QProgressBar* progresso;
    QPushButton* BtnCancelar;

private:
    void mostra(const QString& etapa, int feitas, int total);

    CalculoSegundoPlano calculo_;
    bool ocupado_ = false;
    bool cancelado_ = false;
};

}  // namespace qarpa
