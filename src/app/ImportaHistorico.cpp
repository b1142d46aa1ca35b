#include "app/ImportaHistorico.h"

#include "ui/TfrmAguardeVista.h"
#include "config/RetornaCaminho.h"
#include "data/dataset/PacoteXml.h"

#include <QApplication>
#include <QFileInfo>
#include <memory>

namespace qarpa {

namespace {

bool HistoricoPadraoPresente(TDM& dm) {
    dm.CdsAux.Close();
    dm.CdsAux.CommandText = QStringLiteral("SELECT * FROM DESHIS WHERE HISTO = 11000");
    dm.CdsAux.Params.clear();
    dm.CdsAux.Open();
    const bool presente = !dm.CdsAux.vazio();
    dm.CdsAux.Close();
    return presente;
}

}  // namespace

void ImportaHistorico(TDM& dm, Dialogos& dialogos) {
    if (HistoricoPadraoPresente(dm)) return;

    const QString arquivo = Retorna_Caminho(QStringLiteral("TD")) + QStringLiteral("QARPA_HISTO.XML");
    if (!QFileInfo::exists(arquivo)) {
        dialogos.mensagem({QApplication::applicationDisplayName(),
                           QStringLiteral("Arquivo \"QARPA_HISTO.XML\" na pasta TABDEF!!!"), Icone::Nenhum,
                           Dono::Aplicacao});
        return;
    }

    QStringList recusados;
    {
        // Destroyed also when a step fails, before the error reaches the handler.
        const auto aguarde = std::make_unique<TfrmAguardeVista>();
        aguarde->show();

        // The file is read before the table is touched, and the old codes go
        // in the same transaction as the new ones: a file that fails to load
        // leaves DESHIS as it was.
        CarregaArquivoXml(dm.CdsXML, arquivo);
        dm.CdsHisto.Close();
        dm.CdsHisto.Open();
        dm.IniciaTransacao();
        try {
            dm.SQL(QStringLiteral("DELETE FROM DESHIS WHERE HISTO >= 11000"));
            for (dm.CdsXML.primeiro(); !dm.CdsXML.eof(); dm.CdsXML.proximo()) {
                const QString codigo = dm.CdsXML.texto(QStringLiteral("CODIGO")).trimmed();
                dm.CdsHisto.acrescenta();
                dm.CdsHisto.setValor(QStringLiteral("HISTO"), codigo);
                dm.CdsHisto.setValor(QStringLiteral("PRODU"), dm.CdsXML.texto(QStringLiteral("DESCRICAO")));
                dm.CdsHisto.grava();
                // Each apply writes only the new row: the rows written before
                // leave the log at once (a failed import rolls the whole
                // transaction back and reopens nothing from this log). A
                // refused row leaves it too, and is reported once the import ends.
                const bool recusado = dm.CdsHisto.ApplyUpdates() > 0;
                dm.CdsHisto.MergeChangeLog();
                if (recusado) {
                    recusados << codigo;
                    dm.CdsHisto.exclui();
                }
            }
            dm.ConfirmaTransacao();
        } catch (...) {
            // Dropped unfinished, the transaction rolls back without masking
            // the error with one of its own (the connection may be gone).
            dm.Transacao.reset();
            throw;
        }
        dm.CdsHisto.Close();
        dm.CdsXML.fechar();
    }
    if (!recusados.isEmpty())
        dialogos.mensagem({QString::fromUtf8("Atenção"),
                           QString::fromUtf8("Históricos do arquivo \"QARPA_HISTO.XML\" recusados pelo banco de "
                                             "dados e não importados: ") +
                               recusados.join(QStringLiteral(", ")),
                           Icone::Aviso, Dono::Aplicacao});
}

}  // namespace qarpa
