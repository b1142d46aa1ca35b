/*
 * Binds controls to fields of a dataset's current row. The constructor builds a ModeloDataset with
 * one column per field and maps each control to its column. mostra moves the mapper to the
 * dataset's position whenever that position or the model's rows change. gravaNoRegistro, installed
 * as the dataset's hook, copies the controls back, since the mapper submits manually and never
 * writes on its own. limitaEdits acts once, at the first refresh with an active dataset.
 */
#include "ui/CamposVinculados.h"

#include "data/dataset/ConversaoCampo.h"
#include "ui/LimiteCampo.h"
#include "ui/TravaTela.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaProperty>

namespace qarpa {

namespace {

std::vector<ColunaGrade> ColunasDosCampos(const std::vector<CampoVinculado>& campos) {
    std::vector<ColunaGrade> colunas;
    // Column i is field i, and the mapping in the constructor relies on this order.
    for (const CampoVinculado& vinculo : campos) colunas.push_back({vinculo.campo, vinculo.campo, true});
    return colunas;
}

QMetaProperty PropriedadeUsuario(const QWidget& controle) { return controle.metaObject()->userProperty(); }

// The control's value as the text a field takes; a check box gives "True" or "False".
QString TextoDoControle(const QWidget& controle) {
    const QVariant valor = PropriedadeUsuario(controle).read(&controle);
    // A bool becomes "True" or "False", capitalized, rather than QVariant's lowercase text.
    if (valor.typeId() == QMetaType::Bool) return valor.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return valor.toString();
}

// Turns Enter and the arrow keys into the focus moves of Tab and Shift+Tab.
class SetasMovemFoco : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress) return false;
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        const bool proximo = tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Down;
        if (!proximo && tecla != Qt::Key_Up) return false;
        // Modifiers are ignored, so Shift+Enter also moves forward; returning true swallows the
        // original key.
        QKeyEvent tab(QEvent::KeyPress, proximo ? Qt::Key_Tab : Qt::Key_Backtab, Qt::NoModifier);
        QCoreApplication::sendEvent(alvo, &tab);
        return true;
    }
};

}  // namespace

CamposVinculados::CamposVinculados(Dataset& dataset, std::vector<CampoVinculado> campos, QObject* parent)
    : QObject(parent), dataset_(&dataset), campos_(std::move(campos)) {
    modelo_ = new ModeloDataset(dataset, ColunasDosCampos(campos_), this);
    mapeador_ = new QDataWidgetMapper(this);
    mapeador_->setModel(modelo_);
    mapeador_->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
    for (int i = 0; i < int(campos_.size()); ++i) {
        mapeador_->addMapping(campos_[i].controle, i);
        campos_[i].controle->setProperty(PropriedadeCampo, campos_[i].campo);
    }
    connect(&dataset, &Dataset::registroAtualMudou, this, &CamposVinculados::mostra);
    connect(modelo_, &QAbstractItemModel::modelReset, this, &CamposVinculados::mostra);
    connect(modelo_, &QAbstractItemModel::rowsInserted, this, &CamposVinculados::mostra);
    connect(modelo_, &QAbstractItemModel::rowsRemoved, this, &CamposVinculados::mostra);
    // The hook captures this; the destructor clears it so the dataset does not call a destroyed
    // binding.
    dataset.setAtualizaRegistro([this] { gravaNoRegistro(); });
    mostra();
}

CamposVinculados::~CamposVinculados() {
    if (dataset_) dataset_->setAtualizaRegistro({});
}

// Without a current row the controls are emptied.
void CamposVinculados::mostra() {
    limitaEdits();
    const int linha = dataset_ && dataset_->ativo() ? dataset_->posicaoAtual() : -1;
    // No dataset, an inactive one, or a position past the model's rows all lead to emptied
    // controls.
    if (linha >= 0 && linha < modelo_->rowCount()) {
        mapeador_->setCurrentIndex(linha);
        return;
    }
    for (const CampoVinculado& vinculo : campos_) {
        const QMetaProperty propriedade = PropriedadeUsuario(*vinculo.controle);
        // This writes a default value of the property's type, such as an empty text or an
        // unchecked box.
        propriedade.write(vinculo.controle, QVariant(propriedade.metaType()));
    }
}

// Once the dataset knows its fields: each edit that has no rule of its own
// takes what its field can store.
void CamposVinculados::limitaEdits() {
    if (limitados_ || !dataset_ || !dataset_->ativo()) return;
    // The flag is set before the loop, so the limits are applied only at the first call with an
    // active dataset.
    limitados_ = true;
    for (const CampoVinculado& vinculo : campos_) {
        auto* edit = qobject_cast<QLineEdit*>(vinculo.controle);
        const int campo = dataset_->indiceCampo(vinculo.campo);
        // A field the dataset does not know, or an edit with its own validator, gets no limit
        // here.
        if (edit && !edit->validator() && campo >= 0) LimitaAoCampo(*edit, dataset_->campos()[campo]);
    }
}

// Every value is read before the first is written: writing one refreshes
// all the controls from the row.
void CamposVinculados::gravaNoRegistro() {
    Dataset& dataset = *dataset_;
    // Outside editing or inserting there is no row to write into.
    if (dataset.estado() != EstadoDataset::Edicao && dataset.estado() != EstadoDataset::Insercao) return;
    std::vector<std::pair<QString, QString>> alterados;
    for (const CampoVinculado& vinculo : campos_) {
        const int campo = dataset.indiceCampo(vinculo.campo);
        if (campo < 0) continue;
        const QString texto = TextoDoControle(*vinculo.controle);
        // The comparison with the field's display text keeps untouched controls from being
        // rewritten.
        if (texto != TextoExibicao(dataset.campos()[campo].tipo, dataset.valor(campo)))
            alterados.emplace_back(vinculo.campo, texto);
    }
    // If setValor throws for a refused text, the fields after it stay unwritten.
    for (const auto& [campo, texto] : alterados) dataset.setValor(campo, texto);
}

// The filter is a child of the control and is deleted with it.
void MoveFocoComSetas(QWidget* controle) { controle->installEventFilter(new SetasMovemFoco(controle)); }

}  // namespace qarpa
