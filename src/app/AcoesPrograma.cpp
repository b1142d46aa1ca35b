#include "app/AcoesPrograma.h"

#include "data/BaseDados.h"

#include <QCoreApplication>

namespace qarpa {

void AcoesPrograma::ReconectaConexao() {
    if (!DM) return;
    try {
        DM->Conexao.Close();
    } catch (const std::exception&) {
        // A lost link has nothing left to detach from; its handle is gone
        // already, and reopening is what matters here.
    }
    DM->Conexao.Open();
}

void AcoesPrograma::FinalizaAplicacao() {
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

}  // namespace qarpa
