#include "common/TraducoesQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qarpa {

bool CarregaTraducoesQt(QCoreApplication& aplicacao) {
    auto* traducao = new QTranslator(&aplicacao);
    // "qt_pt_BR" gathers the catalogues of every Qt module (qtbase among them).
    if (!traducao->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qt"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traducao;
        return false;
    }
    return QCoreApplication::installTranslator(traducao);
}

}  // namespace qarpa
