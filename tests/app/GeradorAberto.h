#pragma once
// The main window with the real generator button, and a generator that it
// opened through the module's own factory (its pre-check lines open the
// registers through the main window), with a consolidated run of one period
// chosen into the module's folder "saida".
#include "ModuloTeste.h"
#include "ui/gerador/TFrmGerador.h"

#include <QPointer>
#include <functional>

class QPlainTextEdit;

namespace qarpa::teste {

struct GeradorAberto {
    // periodo: the period code ("401" ... "999").
    explicit GeradorAberto(ModuloTeste& modulo, const QString& periodo = QStringLiteral("999"));

    // Clicks "&Gerar TXT"; returns when the run is over.
    void gera();
    // Runs the export and calls acao once, when the journal row has opened.
    void geraEDurante(const std::function<void()>& acao);
    QPlainTextEdit& memo() const;
    // The memo lines of the failed pre-checks, each cut to its code ("I.0003").
    QStringList codigosNoMemo() const;
    QString arquivoFinal() const;
    bool semTemporarios() const;

    ModuloTeste& modulo;
    TFrmPrincipalPA8& janela;
    QPointer<TFrmGerador> gerador;
    QString saida;
    QString periodo;
};

}  // namespace qarpa::teste
