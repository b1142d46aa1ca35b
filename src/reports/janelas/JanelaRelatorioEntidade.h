#pragma once
// The report windows of the map of laws and decrees and of the transfers
// report: shown by the annex window, they work the report out for DT1, DT2
// and the entity choice of that window, its statements off the window's
// thread with their progress and a cancel, and open the preview fitted to
// the page width. A refusal (one entity chosen without a number, or a number
// that names no entity) shows its box and ends in the silent abort; database
// errors pass on to the application-wide handler.
#include "reports/calculo/Andamento.h"
#include "reports/calculo/EscolhaEntidade.h"
#include "reports/calculo/PeriodoRelatorio.h"
#include "reports/janelas/JanelaRelatorio.h"
#include "reports/janelas/ServicosRelatorio.h"
#include "reports/motor/Documento.h"
#include "reports/planilha/Planilha.h"

#include <functional>
#include <memory>

namespace qarpa {

namespace fb {
class Conexao;
}
class PainelAndamento;

class JanelaRelatorioEntidade : public JanelaRelatorio {
    Q_OBJECT
public:
    // A report in its three steps: what it reads on the data module, done
    // when the etapas are made (on this thread); its statements (on another
    // thread, on an attachment of their own); its layout (on this thread).
    // Its table can also be written as a spreadsheet from the preview.
    struct Etapas {
        std::function<void(fb::Conexao& conexao, const relatorio::Andamento& andamento)> leitura;
        std::function<relatorio::Documento(const relatorio::AndamentoPaginas& andamento)> montagem;
        std::function<void(const QString& arquivo)> planilha;
    };
    using Preparo = Etapas (*)(TDM& dm, const QString& dt1, const QString& dt2,
                               const relatorio::EscolhaEntidade& escolha);

    // The etapas of a computation prepared already, read by `le`, laid out
    // by `documento` and tabulated for the period by `tabela`.
    template <typename Preparado, typename Resultado>
    static Etapas EtapasDe(Preparado preparado,
                           Resultado (*le)(fb::Conexao&, const Preparado&, const relatorio::Andamento&),
                           relatorio::Documento (*documento)(const Resultado&, const relatorio::AndamentoPaginas&),
                           relatorio::Planilha (*tabela)(const Resultado&, const PeriodoRelatorio&), PeriodoRelatorio periodo)
    {
        auto entrada = std::make_shared<const Preparado>(std::move(preparado));
        auto resultado = std::make_shared<Resultado>();
        return {[entrada, resultado, le](fb::Conexao& conexao, const relatorio::Andamento& andamento) {
                    *resultado = le(conexao, *entrada, andamento);
                },
                [resultado, documento](const relatorio::AndamentoPaginas& andamento) {
                    return documento(*resultado, andamento);
                },
                [resultado, tabela, periodo](const QString& arquivo) {
                    relatorio::GravaPlanilha(tabela(*resultado, periodo), arquivo);
                }};
    }

    struct Descricao {
        const char* nome;  // objectName
        QString legenda;   // caption
        QString painel;    // title panel
        QString titulo;    // the document's name in the preview and in PDF
        Preparo preparo;
    };

    JanelaRelatorioEntidade(ServicosRelatorio servicos, relatorio::EscolhaEntidade escolha,
                            const Descricao& descricao, QWidget* parent = nullptr);

protected:
    // The whole run up to the closed preview; a cancel ends it without a
    // preview. A refusal shows its box and throws Abortado; database errors
    // are thrown as they come.
    void Executa() override;

private:
    relatorio::EscolhaEntidade escolha_;
    Preparo preparo_;
    QString titulo_;
    PainelAndamento* andamento_;
};

}  // namespace qarpa
