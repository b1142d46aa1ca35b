#pragma once
// The report windows of the map of laws and decrees and of the transfers
// report: shown by the annex window, they work the report out for DT1, DT2
// and the entity choice of that window, and open the preview fitted to the
// page width. A refusal (one entity chosen without a number) shows its box
// and ends in the silent abort; database errors pass on to the
// application-wide handler.
#include "reports/calculo/EscolhaEntidade.h"
#include "reports/janelas/JanelaRelatorio.h"
#include "reports/janelas/ServicosRelatorio.h"
#include "reports/motor/Documento.h"

namespace qarpa {

class JanelaRelatorioEntidade : public JanelaRelatorio {
    Q_OBJECT
public:
    // The laid-out report for the period and the entity choice.
    using Montagem = relatorio::Documento (*)(TDM& dm, const QString& dt1, const QString& dt2,
                                              const relatorio::EscolhaEntidade& escolha);

    struct Descricao {
        const char* nome;  // objectName
        QString legenda;   // caption
        QString painel;    // title panel
        QString titulo;    // the document's name in the preview and in PDF
        Montagem montagem;
    };

    JanelaRelatorioEntidade(ServicosRelatorio servicos, relatorio::EscolhaEntidade escolha,
                            const Descricao& descricao, QWidget* parent = nullptr);

    // The whole run up to the closed preview. A refusal shows its box and
    // throws Abortado; database errors are thrown as they come.
    void Executa();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    ServicosRelatorio servicos_;
    relatorio::EscolhaEntidade escolha_;
    Montagem montagem_;
    QString titulo_;
    bool executado_ = false;
};

}  // namespace qarpa
