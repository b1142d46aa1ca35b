/*
 * Polls the generator's status list with a zero-interval timer while inicia runs the event loop,
 * and calls acao once the journal row is last and pronto agrees.
 */
#include "ui/VigiaGeracao.h"

#include <QTimer>
#include <QTreeWidget>

namespace qarpa::teste {

void DuranteOsLancamentos(QWidget& gerador, const std::function<void()>& inicia, const std::function<void()>& acao,
                          const std::function<bool()>& pronto) {
    const auto* arquivos = gerador.findChild<QTreeWidget*>(QStringLiteral("lstArqs"));
    // The timer is local, so it fires only while inicia is running; stopping it before acao keeps
    // acao to a single call.
    QTimer vigia;
    vigia.setInterval(0);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        const int linhas = arquivos ? arquivos->topLevelItemCount() : 0;
        // Only the newest row is read; when the list is missing or empty, nothing fires.
        if (linhas == 0 || !arquivos->topLevelItem(linhas - 1)->text(0).startsWith(QStringLiteral("100 - "))) return;
        if (pronto && !pronto()) return;
        vigia.stop();
        acao();
    });
    vigia.start();
    inicia();
}

}  // namespace qarpa::teste
