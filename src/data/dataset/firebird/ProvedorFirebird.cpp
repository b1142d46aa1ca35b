#include "data/dataset/firebird/ProvedorFirebird.h"

#include "common/Excecoes.h"
#include "common/TextoParaUsuario.h"
#include "data/dataset/ConversaoCampo.h"
#include "data/firebird/Comando.h"
#include "data/firebird/Erros.h"
#include "data/firebird/Transacao.h"

#include <QRegularExpression>
#include <ibase.h>
#include <limits>
#include <optional>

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

// Why `valor` does not fit `campo`; nullopt when it fits or the field's size
// is not known. Texts need no check: the dataset cuts them to their field.
std::optional<QString> NaoCabe(const DefCampo& campo, const Valor& valor)
{
    if (!valor) return std::nullopt;
    if (campo.tipo == TipoCampo::Inteiro && (campo.bytes == 2 || campo.bytes == 4)) {
        const qint64 maior = campo.bytes == 2 ? std::numeric_limits<qint16>::max() : std::numeric_limits<qint32>::max();
        bool numero = false;
        const qint64 lido = valor->toLongLong(&numero);
        if (!numero || lido > maior || lido < -maior - 1)
            return QString::fromUtf8("o campo %1 aceita números inteiros de %2 a %3 e recebeu \"%4\"")
                .arg(campo.nome).arg(-maior - 1).arg(maior).arg(*valor);
    }
    return std::nullopt;
}

// Why a row was refused. For a value too long or too large neither the
// engine nor the conversion of the parameters says which column: the first
// value that does not fit its field is named; otherwise the error's own text.
QString MotivoRecusa(const Erro& erro, const std::vector<DefCampo>& campos, const Valores& valores)
{
    for (size_t i = 0; i < campos.size() && i < valores.size(); ++i)
        if (const auto motivo = NaoCabe(campos[i], valores[i])) return *motivo;
    return TextoParaUsuario(erro.mensagem());
}

// Nullopt when the statement did its work, else why not: a row the database
// refuses is reported, not raised. A lost connection raises, so that the
// error handler can offer its reconnect instead of a failed save.
std::optional<QString> Executa(fb::Transacao& transacao, const ComandoAlteracao& alteracao,
                               const std::vector<DefCampo>& campos, const Valores& valores)
{
    try {
        fb::Comando comando(transacao, alteracao.sql);
        comando.executa(alteracao.parametros);
        if (alteracao.exigeLinha && comando.linhasAfetadas() == 0)
            return QString::fromUtf8("o registro foi alterado ou excluído por outro usuário; feche a janela e abra de novo");
        return std::nullopt;
    } catch (const fb::ErroFirebird& erro) {
        if (SemConexao(erro)) throw;
        return MotivoRecusa(erro, campos, valores);
    } catch (const Erro& erro) {
        return MotivoRecusa(erro, campos, valores);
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
    const std::vector<DefCampo>& campos = dataset_.campos();
    for (const Alteracao& alteracao : dataset_.alteracoes()) {
        std::optional<QString> recusa;
        switch (alteracao.tipo) {
        case TipoAlteracao::Insercao:
            recusa = Executa(transacao, monta.insercao(alteracao.atuais), campos, alteracao.atuais);
            break;
        case TipoAlteracao::Modificacao:
            if (const auto comando = monta.atualizacao(alteracao.atuais, alteracao.originais))
                recusa = Executa(transacao, *comando, campos, alteracao.atuais);
            break;
        case TipoAlteracao::Exclusao:
            recusa = Executa(transacao, monta.exclusao(alteracao.originais), campos, alteracao.originais);
            break;
        }
        if (!recusa) {
            resultado.aplicadas.push_back(alteracao.id);
        } else {
            if (resultado.erros++ == 0) resultado.motivo = *recusa;
        }
    }
    return resultado;
}

}  // namespace qarpa
