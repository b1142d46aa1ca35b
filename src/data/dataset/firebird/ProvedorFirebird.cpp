#include "data/dataset/firebird/ProvedorFirebird.h"

#include "common/Excecoes.h"
#include "data/dataset/ConversaoCampo.h"
#include "data/firebird/Comando.h"
#include "data/firebird/Erros.h"
#include "data/firebird/Transacao.h"

#include <QRegularExpression>
#include <ibase.h>

namespace qarpa {

namespace {

TipoCampo TipoDaColuna(fb::TipoColuna tipo)
{
    switch (tipo) {
    case fb::TipoColuna::Texto: return TipoCampo::Texto;
    case fb::TipoColuna::TextoFixo: return TipoCampo::TextoFixo;
    case fb::TipoColuna::Inteiro: return TipoCampo::Inteiro;
    case fb::TipoColuna::Decimal: return TipoCampo::Decimal;
    case fb::TipoColuna::Flutuante: return TipoCampo::Flutuante;
    case fb::TipoColuna::Data: return TipoCampo::Data;
    case fb::TipoColuna::Hora: return TipoCampo::Hora;
    case fb::TipoColuna::DataHora: return TipoCampo::DataHora;
    case fb::TipoColuna::Booleano: return TipoCampo::Booleano;
    case fb::TipoColuna::BlobTexto:
    case fb::TipoColuna::BlobBinario: return TipoCampo::Memo;
    }
    return TipoCampo::Texto;
}

DefCampo CampoDaColuna(const fb::Coluna& coluna)
{
    const bool texto = coluna.tipo == fb::TipoColuna::Texto || coluna.tipo == fb::TipoColuna::TextoFixo;
    DefCampo campo{coluna.nome, TipoDaColuna(coluna.tipo), texto ? coluna.tamanho : 0, !coluna.anulavel, coluna.escala};
    if (coluna.tipo == fb::TipoColuna::Inteiro)
        campo.bytes = coluna.tamanho;
    return campo;
}

// Field names come from the database; quoting keeps any name a plain identifier.
QString Identificador(const QString& nome)
{
    return QLatin1Char('"') + QString(nome).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

struct ComandoAlteracao {
    QString sql;
    std::vector<Valor> parametros;
    bool exigeLinha = false;  // an UPDATE or DELETE that touches no row failed
};

class MontaComandos {
public:
    MontaComandos(const Dataset& dataset, QString tabela, const QStringList& camposChave, ModoAtualizacao modo)
        : campos_(dataset.campos()), tabela_(std::move(tabela))
    {
        for (int i = 0; i < int(campos_.size()); ++i) {
            const bool chave = camposChave.contains(campos_[i].nome, Qt::CaseInsensitive);
            if (campos_[i].tipo != TipoCampo::Memo && (modo == ModoAtualizacao::TodosCampos || chave))
                noWhere_.push_back(i);
        }
        if (noWhere_.empty())
            throw ErroDataset(QStringLiteral("No key fields to identify the rows of %1").arg(tabela_));
    }

    // Fields left NULL are left out, so that the table's defaults apply.
    ComandoAlteracao insercao(const Valores& atuais) const
    {
        QStringList nomes, marcas;
        ComandoAlteracao comando;
        for (int i = 0; i < int(campos_.size()); ++i) {
            if (atuais[i]) {
                nomes << Identificador(campos_[i].nome);
                marcas << QStringLiteral("?");
                comando.parametros.push_back(atuais[i]);
            }
        }
        comando.sql = nomes.isEmpty()
            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(tabela_)
            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela_, nomes.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
        return comando;
    }

    // Only the changed fields are set; nothing changed gives no statement.
    std::optional<ComandoAlteracao> atualizacao(const Valores& atuais, const Valores& originais) const
    {
        QStringList atribuicoes;
        ComandoAlteracao comando{{}, {}, true};
        for (int i = 0; i < int(campos_.size()); ++i) {
            if (atuais[i] != originais[i]) {
                atribuicoes << Identificador(campos_[i].nome) + QStringLiteral(" = ?");
                comando.parametros.push_back(atuais[i]);
            }
        }
        if (atribuicoes.isEmpty())
            return std::nullopt;
        comando.sql = QStringLiteral("UPDATE %1 SET %2").arg(tabela_, atribuicoes.join(QStringLiteral(", ")));
        acrescentaWhere(comando, originais);
        return comando;
    }

    ComandoAlteracao exclusao(const Valores& originais) const
    {
        ComandoAlteracao comando{QStringLiteral("DELETE FROM %1").arg(tabela_), {}, true};
        acrescentaWhere(comando, originais);
        return comando;
    }

private:
    void acrescentaWhere(ComandoAlteracao& comando, const Valores& originais) const
    {
        QStringList condicoes;
        for (int i : noWhere_) {
            const QString nome = Identificador(campos_[i].nome);
            if (originais[i]) {
                condicoes << nome + QStringLiteral(" = ?");
                comando.parametros.push_back(originais[i]);
            } else {
                condicoes << nome + QStringLiteral(" IS NULL");
            }
        }
        comando.sql += QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
    }

    const std::vector<DefCampo>& campos_;
    QString tabela_;
    std::vector<int> noWhere_;
};

// The connection or the database went away: nothing was said about the row.
bool SemConexao(const fb::ErroFirebird& erro)
{
    return fb::TemCodigo(erro, {isc_network_error, isc_net_read_err, isc_net_write_err, isc_lost_db_connection,
                                isc_conn_lost, isc_att_shutdown, isc_shutdown});
}

// True when the statement did its work; a row the database refuses is
// counted, not raised. A lost connection raises, so that the error handler
// can offer its reconnect instead of a failed save.
bool Executa(fb::Transacao& transacao, const ComandoAlteracao& alteracao)
{
    try {
        fb::Comando comando(transacao, alteracao.sql);
        comando.executa(alteracao.parametros);
        return !alteracao.exigeLinha || comando.linhasAfetadas() > 0;
    } catch (const fb::ErroFirebird& erro) {
        if (SemConexao(erro)) throw;
        return false;
    } catch (const Erro&) {
        return false;
    }
}

}  // namespace

void ProvedorFirebird::setSql(const QString& sql, std::vector<Valor> parametros)
{
    sql_ = sql;
    parametros_ = std::move(parametros);
}

void ProvedorFirebird::abre()
{
    fb::Transacao transacao(conexao_, fb::ModoTransacao::Leitura);
    abre(transacao);
    transacao.commit();
}

void ProvedorFirebird::abre(fb::Transacao& transacao)
{
    fb::Comando comando(transacao, sql_);
    comando.executa(parametros_);
    std::vector<DefCampo> campos;
    for (const fb::Coluna& coluna : comando.colunas())
        campos.push_back(CampoDaColuna(coluna));
    std::vector<Valores> linhas;
    while (comando.proxima()) {
        Valores valores(campos.size());
        for (int i = 0; i < int(campos.size()); ++i)
            valores[i] = comando.valor(i);
        linhas.push_back(std::move(valores));
    }
    dataset_.carrega(std::move(campos), std::move(linhas));
}

ResultadoAplicacao ProvedorFirebird::ApplyUpdates(fb::Transacao& transacao, const QString& tabela, const QStringList& camposChave,
                                   ModoAtualizacao modo)
{
    static const QRegularExpression nomeTabela(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    if (!nomeTabela.match(tabela).hasMatch())
        throw ErroDataset(QStringLiteral("Invalid table name: %1").arg(tabela));
    if (dataset_.estado() == EstadoDataset::Edicao || dataset_.estado() == EstadoDataset::Insercao)
        dataset_.grava();

    const MontaComandos monta(dataset_, tabela, camposChave, modo);
    ResultadoAplicacao resultado;
    for (const Alteracao& alteracao : dataset_.alteracoes()) {
        bool ok = true;
        switch (alteracao.tipo) {
        case TipoAlteracao::Insercao:
            ok = Executa(transacao, monta.insercao(alteracao.atuais));
            break;
        case TipoAlteracao::Modificacao:
            if (const auto comando = monta.atualizacao(alteracao.atuais, alteracao.originais))
                ok = Executa(transacao, *comando);
            break;
        case TipoAlteracao::Exclusao:
            ok = Executa(transacao, monta.exclusao(alteracao.originais));
            break;
        }
        if (ok)
            resultado.aplicadas.push_back(alteracao.id);
        else
            ++resultado.erros;
    }
    return resultado;
}

}  // namespace qarpa
