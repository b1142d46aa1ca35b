#pragma once
// The post-error handler's consultations on a given database file through
// the module's real throw-away connections, for databases that the settings
// do not point at.
#include "data/ConsultasErroBanco.h"
#include "data/firebird/Credenciais.h"

namespace qarpa {

class ConsultasNoBanco : public ConsultasErro {
public:
    explicit ConsultasNoBanco(const QString& banco)
        : opcoes_{banco, QString::fromLatin1(fb::UsuarioBDPadrao), QString::fromLatin1(fb::SenhaBDPadrao),
                  QString::fromLatin1(fb::PapelBD), QString()} {}

    std::unique_ptr<ConexaoDescartavel> AbreConexaoDescartavel() override {
        return qarpa::AbreConexaoDescartavel(opcoes_);
    }

private:
    fb::OpcoesConexao opcoes_;
};

}  // namespace qarpa
