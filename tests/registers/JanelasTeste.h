#pragma once
// The register windows on a fresh pair of fixture databases: the data
// module, the recorded dialog seam, the error handler, and helpers that find
// widgets by object name and answer a modal window opened by the action
// under test.
#include "config/AmbienteConfig.h"
#include "data/BaseDados.h"
#include "errors/TfrmAppException.h"
#include "fixtures/BancosTeste.h"
#include "fixtures/ExecutaSqlTeste.h"
#include "ui/DialogosRoteirizados.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace qarpa::teste {

struct JanelasTeste {
    JanelasTeste() {
        bancos = CriaBancosTeste(raiz.path());
        AmbienteConfig ambiente = AmbienteConfigPadrao();
        ambiente.pastaForcada = bancos.pasta;
        DefineAmbienteConfig(ambiente);
        dm = std::make_unique<TDM>(dialogos, acoes);
    }
    ~JanelasTeste() {
        dm.reset();
        DefineAmbienteConfig(AmbienteConfigPadrao());
    }

    // Changes the schema as the database owner, before the module connects.
    void ddl(const char* sql) { ExecutaSqlTeste(bancos.host, QString::fromLatin1(sql)); }

    // The first column of the first row of a query ("<null>" for NULL, "" without rows).
    QString consulta(const QString& sql) {
        dm->CdsAux.Close();
        dm->CdsAux.CommandText = sql;
        dm->CdsAux.Params.clear();
        dm->CdsAux.Open();
        const QString valor = dm->CdsAux.vazio() ? QString() : dm->CdsAux.valor(0).value_or(QStringLiteral("<null>"));
        dm->CdsAux.Close();
        return valor;
    }

    QTemporaryDir raiz;
    BancosTeste bancos;
    DialogosRoteirizados dialogos;
    AcoesGravadas acoes;
    std::unique_ptr<TDM> dm;
    TfrmAppException tratador{dialogos, acoes};
};

template <typename T>
T* Componente(QObject* janela, const char* nome) {
    T* achado = janela->findChild<T*>(QString::fromLatin1(nome));
    if (!achado) qFatal("no component %s", nome);
    return achado;
}

inline void Clica(QObject* janela, const char* nome) {
    QTest::mouseClick(Componente<QWidget>(janela, nome), Qt::LeftButton);
}

// Shows the window as the active one, so that focus moves as for a user.
inline void Mostra(QWidget& janela) {
    janela.show();
    janela.activateWindow();
    if (!QTest::qWaitForWindowActive(&janela)) qFatal("the window did not become active");
}

inline void ClicaTitulo(QTableView* grade, int coluna) {
    QHeaderView* titulos = grade->horizontalHeader();
    QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {},
                      QPoint(titulos->sectionViewportPosition(coluna) + 4, titulos->height() / 2));
}

// Runs `resposta` on the modal window of type T that the next action opens.
template <typename T>
void RespondeModal(std::function<void(T&)> resposta) {
    QTimer::singleShot(0, [resposta] {
        auto* janela = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!janela) qFatal("the expected modal window did not open");
        resposta(*janela);
    });
}

}  // namespace qarpa::teste
