/*
 * Supplies the throw-away connections that the post-error consultations use. Each connection opens
 * its own attachment when it is built, and each PrimeiraLinha call runs its query in a fresh read
 * transaction and returns only the first row as column-name to text pairs. The free
 * AbreConexaoDescartavel builds one from given options, and the member builds the options for the
 * configured year's host database file.
 */
#include "data/ConsultasErroBanco.h"

#include "config/PastaIni.h"
#include "config/RetornaCaminho.h"
#include "data/BaseDados.h"
#include "data/firebird/Comando.h"
#include "data/firebird/Conexao.h"
#include "data/firebird/Transacao.h"

namespace qarpa {

namespace {

class AnexoDescartavel : public ConexaoDescartavel {
public:
    // The attachment opens in the constructor, so if abre throws, no connection object is made.
    explicit AnexoDescartavel(const fb::OpcoesConexao& opcoes) { conexao_.abre(opcoes); }

    LinhaConsulta PrimeiraLinha(const QString& sql) override {
        fb::Transacao transacao(conexao_, fb::ModoTransacao::Leitura);
        fb::Comando comando(transacao, sql);
        comando.executa();
        LinhaConsulta linha;
        // A query with no rows gives an empty map, not an error; any rows after the first are
        // never fetched.
        if (!comando.proxima()) return linha;
        for (int i = 0; i < static_cast<int>(comando.colunas().size()); ++i)
            linha.insert(comando.colunas()[i].nome, comando.valor(i).value_or(QString()));
        return linha;
    }

private:
    fb::Conexao conexao_;
};

}  // namespace

std::unique_ptr<ConexaoDescartavel> AbreConexaoDescartavel(const fb::OpcoesConexao& opcoes) {
    return std::make_unique<AnexoDescartavel>(opcoes);
}

std::unique_ptr<ConexaoDescartavel> ConsultasErroBanco::AbreConexaoDescartavel() {
    const QString ano = LeIni(QStringLiteral("Ano"));
    // The INI year text is placed unchanged between "MORV" and ".FDB".
    return qarpa::AbreConexaoDescartavel(OpcoesModulo(Retorna_Caminho(QStringLiteral("B")) + "MORV" + ano + ".FDB"));
}

}  // namespace qarpa
