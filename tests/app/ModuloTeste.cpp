/*
 * Builds a throwaway module: fixture databases under a temporary directory, a forced configuration
 * folder pointing at them, and a data module wired to the recorded boxes and actions. The main
 * window is created on first request. Teardown undoes all of this in reverse order.
 */
#include "ModuloTeste.h"

#include "config/AmbienteConfig.h"

#include <QAbstractButton>
#include <QTest>

namespace qarpa::teste {

ModuloTeste::ModuloTeste(int ano) {
    // The databases live under `raiz`, so they are removed with the temporary directory.
    bancos = CriaBancosTeste(raiz.path(), ano);
    AmbienteConfig ambiente = AmbienteConfigPadrao();
    // Set before `TDM` is constructed, so the data module finds the fixture folder rather than the
    // default one.
    ambiente.pastaForcada = bancos.pasta;
    DefineAmbienteConfig(ambiente);
    dm = std::make_unique<TDM>(dialogos, acoes);
}

ModuloTeste::~ModuloTeste() {
    // The window holds a reference to `dm`, so it is destroyed first. The default configuration is
    // then restored for the next test.
    janela_.reset();
    dm.reset();
    DefineAmbienteConfig(AmbienteConfigPadrao());
}

TFrmPrincipalPA8& ModuloTeste::janela(const QString& arquivoPrograma) {
    // Only the first call builds the window, so `arquivoPrograma` has an effect only on that call.
    if (!janela_) janela_ = std::make_unique<TFrmPrincipalPA8>(*dm, dialogos, acoes, arquivoPrograma);
    return *janela_;
}

TFrmPrincipalPA8& ModuloTeste::inicia() {
    TFrmPrincipalPA8& principal = janela();
    principal.show();
    return principal;
}

void ModuloTeste::encerra() {
    janela_.reset();
    dm->Conexao.Close();
}

QString ModuloTeste::consulta(const QString& sql) {
    dm->CdsAux.Close();
    dm->CdsAux.CommandText = sql;
    dm->CdsAux.Params.clear();
    dm->CdsAux.Open();
    // With no row, `valor(0)` is empty, and the result is an empty string.
    const QString valor = dm->CdsAux.valor(0).value_or(QString()).trimmed();
    dm->CdsAux.Close();
    return valor;
}

void Clica(QWidget& janela, const char* nome) {
    auto* botao = janela.findChild<QAbstractButton*>(QString::fromLatin1(nome));
    // On failure, `QVERIFY2` records the failure and returns from this helper before the click.
    QVERIFY2(botao, nome);
    QTest::mouseClick(botao, Qt::LeftButton);
}

}  // namespace qarpa::teste
