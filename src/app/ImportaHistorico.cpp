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

    // Destroyed also when a step fails, before the error reaches the handler.
    const auto aguarde = std::make_unique<TfrmAguardeVista>();
    aguarde->show();

    dm.CdsHisto.Close();
    dm.CdsHisto.Open();
    dm.SQL(QStringLiteral("DELETE FROM DESHIS WHERE HISTO >= 11000"));
    CarregaArquivoXml(dm.CdsXML, arquivo);

    for (dm.CdsXML.primeiro(); !dm.CdsXML.eof(); dm.CdsXML.proximo()) {
        dm.CdsHisto.acrescenta();
        dm.CdsHisto.setValor(QStringLiteral("HISTO"), dm.CdsXML.texto(QStringLiteral("CODIGO")).trimmed());
        dm.CdsHisto.setValor(QStringLiteral("PRODU"), dm.CdsXML.texto(QStringLiteral("DESCRICAO")));
        dm.CdsHisto.grava();
        // A refused row stays out of the table and out of the count; the loop goes on.
        dm.CdsHisto.ApplyUpdates();
    }
    dm.CdsHisto.Close();
    dm.CdsXML.fechar();
}

}  // namespace qarpa
