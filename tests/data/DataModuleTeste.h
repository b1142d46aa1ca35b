#pragma once
// A fresh pair of test databases, the configuration pointed at them, and a
// data module whose boxes and actions are recorded.
#include "data/BaseDados.h"
#include "errors/Gravador.h"
#include "fixtures/BancosTeste.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace qarpa::teste {

class DataModuleTeste : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Appends settings lines to the section of MORV.INI.
    void acrescentaIni(const QStringList& linhas) const;

    QTemporaryDir raiz;
    BancosTeste bancos;
    Gravador gravador;
    std::unique_ptr<TDM> dm;
};

}  // namespace qarpa::teste
