/*
 * Tests ModeloDataset, the Qt item model that shows a Dataset in a grid, with three configured
 * columns that have titles and editability flags. A QAbstractItemModelTester watches the model in
 * every test and fails fatally on inconsistent rows or indexes. Dataset moves, inserts, deletes
 * and filters are therefore checked for correct model notifications as well as for their values.
 * Grid edits go through setData into the dataset's edit state and are posted only when an edit
 * moves to another row.
 */
#include "Amostra.h"

#include "common/Excecoes.h"
#include "data/dataset/modelo/ModeloDataset.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace qarpa {
namespace {

// The members are built in order: the sample dataset, the model over it, then the tester attached
// to the model.
class ModeloDatasetTest : public ::testing::Test {
protected:
    std::unique_ptr<Dataset> ds = teste::Amostra();
    // Each column names a field and a title, and the third member makes it editable, so CODIGO is
    // read-only.
    ModeloDataset modelo{*ds,
                         {{QStringLiteral("CODIGO"), QStringLiteral("Código")},
                          {QStringLiteral("NOME"), QStringLiteral("Nome"), true},
                          {QStringLiteral("VALOR"), QStringLiteral("Valor"), true}}};
    QAbstractItemModelTester testador{&modelo, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(ModeloDatasetTest, MostraColunasTitulosECoresAlternadas)
{
    EXPECT_EQ(modelo.rowCount(), 3);
    EXPECT_EQ(modelo.columnCount(), 3);
    EXPECT_EQ(modelo.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Código"));
    // VALOR is displayed formatted, so the sample's 10,5 appears as '10,50'.
    EXPECT_EQ(modelo.data(modelo.index(0, 2)).toString(), QStringLiteral("10,50"));
    // Row backgrounds alternate between two colours starting at row 0, and the text colour is
    // black.
    EXPECT_EQ(modelo.data(modelo.index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(239, 239, 230));
    EXPECT_EQ(modelo.data(modelo.index(1, 0), Qt::BackgroundRole).value<QColor>(), QColor(247, 247, 239));
    EXPECT_EQ(modelo.data(modelo.index(2, 1), Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    EXPECT_FALSE(modelo.flags(modelo.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(modelo.flags(modelo.index(0, 1)) & Qt::ItemIsEditable);
    // Turning a column's editability off makes setData refuse that column.
    modelo.setColunaEditavel(1, false);
    EXPECT_FALSE(modelo.setData(modelo.index(0, 1), QStringLiteral("x")));
}

TEST_F(ModeloDatasetTest, EdicaoPelaGradeFicaNaLinhaAteElaSerDeixada)
{
    QSignalSpy alterados(&modelo, &QAbstractItemModel::dataChanged);
    // Editing a cell puts the dataset into Edicao on that row (model row 2 is recNo 3) without
    // posting it, so the change log stays empty. The model shows the pending value and marks the
    // row in its vertical header.
    ASSERT_TRUE(modelo.setData(modelo.index(2, 1), QStringLiteral("Caio Souza")));
    EXPECT_EQ(ds->estado(), EstadoDataset::Edicao);
    EXPECT_EQ(ds->recNo(), 3);
    EXPECT_EQ(ds->alteracoesPendentes(), 0);
    EXPECT_EQ(modelo.data(modelo.index(2, 1)).toString(), QStringLiteral("Caio Souza"));
    EXPECT_GE(alterados.count(), 1);
    EXPECT_EQ(modelo.headerData(2, Qt::Vertical).toString(), QString::fromUtf8("\u25B6"));

    // Editing another row posts the one left into the change log.
    std::exception_ptr recebido;
    // Errors raised while a grid edit is applied go to this handler as an exception_ptr instead of
    // propagating, and setData returns false.
    modelo.setTratadorErro([&](std::exception_ptr erro) { recebido = erro; });
    // Writing 'abc' into VALOR on row 0 first posts the pending edit of row 2, which raises the
    // count to 1. The conversion then fails, the dataset is left in Navegacao, and the row marker
    // is cleared.
    EXPECT_FALSE(modelo.setData(modelo.index(0, 2), QStringLiteral("abc")));
    EXPECT_EQ(ds->alteracoesPendentes(), 1);
    ASSERT_TRUE(recebido);
    EXPECT_THROW(std::rethrow_exception(recebido), ErroConversao);
    EXPECT_EQ(ds->estado(), EstadoDataset::Navegacao);
    EXPECT_EQ(modelo.data(modelo.index(0, 2)).toString(), QStringLiteral("10,50"));
    EXPECT_TRUE(modelo.headerData(2, Qt::Vertical).toString().isEmpty());

    // A refused value leaves an edit under way with its other values.
    ASSERT_TRUE(modelo.setData(modelo.index(0, 1), QStringLiteral("Ana Lima")));
    // This time row 0 is already being edited when 'x' fails to convert, so the edit stays open
    // and keeps 'Ana Lima'.
    EXPECT_FALSE(modelo.setData(modelo.index(0, 2), QStringLiteral("x")));
    EXPECT_EQ(ds->estado(), EstadoDataset::Edicao);
    EXPECT_EQ(ds->texto(QStringLiteral("NOME")), QStringLiteral("Ana Lima"));
}

TEST_F(ModeloDatasetTest, AcompanhaInsercaoExclusaoEFiltro)
{
    QSignalSpy inseridas(&modelo, &QAbstractItemModel::rowsInserted);
    QSignalSpy removidas(&modelo, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reiniciado(&modelo, &QAbstractItemModel::modelReset);

    ds->setRecNo(2);
    ds->insere();  // in the middle: the tester checks the rows around it
    // insere opens the new row before the current one, so model row 1 is the new row and 'bia'
    // shifts to row 2.
    EXPECT_EQ(modelo.data(modelo.index(2, 1)).toString(), QStringLiteral("bia"));
    // Cancelling the insert removes its row from the model. acrescenta then adds a row at the end,
    // as model row 3.
    ds->cancela();
    ds->acrescenta();
    EXPECT_EQ(inseridas.count(), 2);
    EXPECT_EQ(modelo.rowCount(), 4);
    // setData on the appended row leaves it in Insercao, and the following cancela is the second
    // removal.
    ASSERT_TRUE(modelo.setData(modelo.index(3, 1), QStringLiteral("Novo")));
    EXPECT_EQ(ds->estado(), EstadoDataset::Insercao);  // posted when the row is left
    ds->cancela();
    EXPECT_EQ(removidas.count(), 2);
    EXPECT_EQ(modelo.rowCount(), 3);

    ds->primeiro();
    // Deleting the first row is the third removal and moves 'bia' up to row 0.
    ds->exclui();
    EXPECT_EQ(removidas.count(), 3);
    EXPECT_EQ(modelo.data(modelo.index(0, 1)).toString(), QStringLiteral("bia"));

    // A filter change resets the model. After row 1 was deleted, only CODIGO 3 has TIPO '1'. A
    // closed dataset shows no rows.
    ds->setFiltro(QStringLiteral("TIPO = '1'"));
    EXPECT_GE(reiniciado.count(), 1);
    EXPECT_EQ(modelo.rowCount(), 1);
    ds->fechar();
    EXPECT_EQ(modelo.rowCount(), 0);
}

}  // namespace
}  // namespace qarpa
