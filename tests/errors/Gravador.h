#pragma once
// Records what the error handlers show and do, in order, for the tests.
#include <gtest/gtest.h>

#include <QString>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "../common/ImprimeQString.h"
#include "common/Dialogos.h"
#include "errors/AcoesAplicacao.h"

namespace qarpa {

inline void PrintTo(const CaixaMensagem& caixa, std::ostream* saida) {
    *saida << "{" << caixa.titulo.toStdString() << ", icone " << static_cast<int>(caixa.icone) << ", dono "
           << static_cast<int>(caixa.dono) << ", \""
           << QString(caixa.texto).replace(QStringLiteral("\r"), QStringLiteral("\\r")).toStdString() << "\"}";
}

class Gravador : public Dialogos, public AcoesAplicacao {
public:
    std::vector<CaixaMensagem> caixas;
    // "caixa", "reconecta" and "finaliza", in the order they happened.
    std::vector<QString> eventos;
    // When set, every reconnection throws this text as a driver error would.
    QString falhaDaReconexao;

    void mensagem(const CaixaMensagem& caixa) override {
        caixas.push_back(caixa);
        eventos.push_back(QStringLiteral("caixa"));
    }
    bool confirma(const QString&, const QString&) override {
        ADD_FAILURE() << "the error handlers never ask a question";
        return false;
    }
    std::optional<QString> escolhePasta(const QString&, const QString&) override {
        ADD_FAILURE() << "the error handlers never ask for a folder";
        return std::nullopt;
    }
    void ReconectaConexao() override {
        eventos.push_back(QStringLiteral("reconecta"));
        if (!falhaDaReconexao.isEmpty()) throw std::runtime_error(falhaDaReconexao.toStdString());
    }
    void FinalizaAplicacao() override { eventos.push_back(QStringLiteral("finaliza")); }
};

}  // namespace qarpa
