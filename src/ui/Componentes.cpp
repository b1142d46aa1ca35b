#include "ui/Componentes.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace qarpa {

QLabel* PainelTitulo(const QString& nome, const QString& texto) {
    auto* painel = new QLabel(texto);
    painel->setObjectName(nome);
    painel->setAutoFillBackground(true);
    painel->setFrameShape(QFrame::StyledPanel);
    QFont fonte = painel->font();
    fonte.setBold(true);
    painel->setFont(fonte);
    return painel;
}

QPushButton* Botao(const QString& nome, const QString& texto) {
    auto* botao = new QPushButton(texto);
    botao->setObjectName(nome);
    botao->setAutoDefault(false);
    return botao;
}

BotoesAlteracao LinhaBotoesAlteracao(QDialog& janela, QBoxLayout& layout) {
    const BotoesAlteracao botoes{Botao(QStringLiteral("BtnAlterar"), QStringLiteral("&Alterar")),
                                 Botao(QStringLiteral("btnok"), QStringLiteral("&Confirmar")),
                                 Botao(QStringLiteral("btncancel"), QStringLiteral("Cancela&r")),
                                 Botao(QStringLiteral("BtnSair"), QStringLiteral("Sair (Esc)"))};
    auto* linha = new QHBoxLayout;
    for (QPushButton* botao : {botoes.BtnAlterar, botoes.btnok, botoes.btncancel, botoes.BtnSair})
        linha->addWidget(botao);
    linha->addStretch();
    layout.addLayout(linha);
    QObject::connect(botoes.BtnSair, &QPushButton::clicked, &janela, &QDialog::reject);
    return botoes;
}

void DesmontaAntesDosDados(QDialog& janela) {
    for (QTableView* grade : janela.findChildren<QTableView*>()) grade->setModel(nullptr);
}

}  // namespace qarpa
