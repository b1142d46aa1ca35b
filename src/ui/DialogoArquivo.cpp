/*
 * Gives the toolkit's file dialog a proxy model that rewrites the file model's date column in the
 * Brazilian short form. Every other cell passes through the identity proxy unchanged.
 */
#include "ui/DialogoArquivo.h"

#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace qarpa {
namespace {

class DatasBrasileiras : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& indice, int papel) const override {
        // In QFileSystemModel, column 3 is the last-modified date.
        constexpr int ColunaData = 3;
        if (papel == Qt::DisplayRole && indice.column() == ColunaData)
            if (const auto* arquivos = qobject_cast<const QFileSystemModel*>(sourceModel()))
                return QLocale(QLocale::Portuguese, QLocale::Brazil)
                    .toString(arquivos->lastModified(mapToSource(indice)), QLocale::ShortFormat);
        // Cells in other roles or columns, or a source that is not a file model, keep the source's
        // data.
        return QIdentityProxyModel::data(indice, papel);
    }
};

}  // namespace

DialogoArquivo::DialogoArquivo(QWidget* dono, const QString& titulo) : QFileDialog(dono, titulo) {
    // The proxy model only takes effect in the toolkit's own dialog, so this option must be set
    // first.
    setOption(QFileDialog::DontUseNativeDialog);
    // The dialog is the proxy's parent and frees it.
    setProxyModel(new DatasBrasileiras(this));
}

}  // namespace qarpa
