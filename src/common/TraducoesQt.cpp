#include "common/TraducoesQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qarpa {
namespace {

// Texts of Qt that its Portuguese catalogue leaves in English: the kinds of
// entry a file dialog lists ("Folder" in its type column).
class TraducoesQueFaltam : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* contexto, const char* texto, const char*, int) const override {
        if (qstrcmp(contexto, "QAbstractFileIconProvider") != 0) return {};
        static const std::pair<const char*, const char*> Tipos[] = {
            {"Drive", "Unidade"},     {"Folder", "Pasta"},          {"File Folder", "Pasta de arquivos"},
            {"Shortcut", "Atalho"},   {"Alias", "Atalho"},          {"Unknown", "Desconhecido"},
        };
        for (const auto& [original, traducao] : Tipos)
            if (qstrcmp(texto, original) == 0) return QString::fromUtf8(traducao);
        return {};
    }
};

}  // namespace

bool CarregaTraducoesQt(QCoreApplication& aplicacao) {
    QCoreApplication::installTranslator(new TraducoesQueFaltam(&aplicacao));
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
