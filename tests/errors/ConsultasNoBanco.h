#pragma once
// The post-error handler's consultations run on a real Firebird database
// through the module's Firebird layer: each throw-away connection is a real
// attachment, each query a read transaction, both released on destruction.
#include "data/firebird/Comando.h"
#include "data/firebird/Conexao.h"
#include "data/firebird/Credenciais.h"
#include "data/firebird/OpcoesConexao.h"
#include "data/firebird/Transacao.h"
#include "errors/ConsultasErro.h"

namespace qarpa {

class ConsultasNoBanco : public ConsultasErro {
public:
    explicit ConsultasNoBanco(const QString& banco)
        : opcoes_{banco, QString::fromLatin1(fb::UsuarioBDPadrao), QString::fromLatin1(fb::SenhaBDPadrao),
                  QString::fromLatin1(fb::PapelBD), QString()} {}

    std::unique_ptr<ConexaoDescartavel> AbreConexaoDescartavel() override {
        auto conexao = std::make_unique<Anexo>();
        conexao->conexao.abre(opcoes_);
        return conexao;
    }

private:
    struct Anexo : ConexaoDescartavel {
        fb::Conexao conexao;

        LinhaConsulta PrimeiraLinha(const QString& sql) override {
            fb::Transacao transacao(conexao, fb::ModoTransacao::Leitura);
            fb::Comando comando(transacao, sql);
            comando.executa();
            LinhaConsulta linha;
            if (!comando.proxima()) return linha;
            for (int i = 0; i < static_cast<int>(comando.colunas().size()); ++i) {
                linha.insert(comando.colunas()[i].nome, comando.valor(i).value_or(QString()));
            }
            return linha;
        }
    };

    fb::OpcoesConexao opcoes_;
};

}  // namespace qarpa
