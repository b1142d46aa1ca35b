#include "app/ImportaHistorico.h"

#include "common/Excecoes.h"
#include "config/RetornaCaminho.h"
#include "data/dataset/PacoteXml.h"
#include "data/firebird/Comando.h"
#include "data/firebird/Erros.h"
#include "ui/TfrmAguardeVista.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <memory>
#include <optional>
#include <utility>

namespace qarpa {

namespace {

// How often the import shows its progress and asks about a cancel: often
// enough for a cancel to take effect at once, seldom enough to cost nothing.
constexpr qint64 IntervaloAcompanhamentoMs = 100;

bool HistoricoPadraoPresente(TDM& dm) {
    dm.CdsAux.Close();
    dm.CdsAux.CommandText = QStringLiteral("SELECT * FROM DESHIS WHERE HISTO = 11000");
    dm.CdsAux.Params.clear();
    dm.CdsAux.Open();
    const bool presente = !dm.CdsAux.vazio();
    dm.CdsAux.Close();
    return presente;
}

// The column of the file by name, without regard to case, as the dataset finds it.
size_t Coluna(const std::vector<DefCampo>& campos, const QString& nome) {
    for (size_t i = 0; i < campos.size(); ++i)
        if (campos[i].nome.compare(nome, Qt::CaseInsensitive) == 0) return i;
    throw ErroDataset(QStringLiteral("Field '%1' not found").arg(nome));
}

// The database refused the row for its values (a repeated code, a text too
// long): an integrity or data exception, not a fault of the connection.
bool RecusadaPeloBanco(const fb::ErroFirebird& erro) {
    return erro.sqlState().startsWith(QLatin1String("23")) || erro.sqlState().startsWith(QLatin1String("22"));
}

}  // namespace

ResultadoImportacao ImportaArquivoHistorico(TDM& dm, const QString& arquivo, const AcompanhamentoImportacao& acompanha) {
    ResultadoImportacao resultado;
    const qint64 tamanho = QFileInfo(arquivo).size();
    dm.Conexao.Open();
    fb::Transacao transacao(dm.Conexao.anexo(), fb::ModoTransacao::Escrita, {.semRegistroDesfazer = true});
    fb::Comando(transacao, QStringLiteral("DELETE FROM DESHIS WHERE HISTO >= 11000")).executa();
    fb::Comando insere(transacao, QStringLiteral("INSERT INTO DESHIS (HISTO, PRODU) VALUES (?, ?)"));

    struct Interrompida {};
    QElapsedTimer desdeAcompanhamento;
    desdeAcompanhamento.start();
    // The two columns, found on the first row: every row has the file's fields.
    std::optional<std::pair<size_t, size_t>> colunas;
    try {
        PercorreArquivoXml(arquivo, [&](const std::vector<DefCampo>& campos, Valores&& valores, qint64 lidos) {
            if (!colunas)
                colunas.emplace(Coluna(campos, QStringLiteral("CODIGO")), Coluna(campos, QStringLiteral("DESCRICAO")));
            const QString codigo = valores[colunas->first].value_or(QString()).trimmed();
            if (codigo.isEmpty()) throw ErroDataset(QStringLiteral("Field 'HISTO' must have a value"));
            try {
                insere.executa({codigo, std::move(valores[colunas->second])});
                ++resultado.importados;
            } catch (const fb::ErroFirebird& erro) {
                if (!RecusadaPeloBanco(erro)) throw;
                resultado.recusados << codigo;
            }
            if (desdeAcompanhamento.elapsed() < IntervaloAcompanhamentoMs) return;
            desdeAcompanhamento.restart();
            acompanha.progresso(lidos, tamanho);
            if (acompanha.cancelado()) throw Interrompida{};
        });
    } catch (const Interrompida&) {
        transacao.rollback();
        return {.cancelada = true, .importados = 0, .recusados = {}};
    }
    acompanha.progresso(tamanho, tamanho);
    insere.fecha();
    transacao.commit();
    return resultado;
}

void ImportaHistorico(TDM& dm, Dialogos& dialogos) {
    if (HistoricoPadraoPresente(dm)) return;

    const QString arquivo = Retorna_Caminho(QStringLiteral("TD")) + QStringLiteral("QARPA_HISTO.XML");
    if (!QFileInfo::exists(arquivo)) {
        dialogos.mensagem({QApplication::applicationDisplayName(),
                           QStringLiteral("Arquivo \"QARPA_HISTO.XML\" na pasta TABDEF!!!"), Icone::Nenhum,
                           Dono::Aplicacao});
        return;
    }

    ResultadoImportacao resultado;
    {
        // Destroyed also when a step fails, before the error reaches the handler.
        const auto aguarde = std::make_unique<TfrmAguardeVista>();
        aguarde->mostraProgresso(QString::fromUtf8("Importando os históricos padrão"));
        aguarde->show();
        resultado = ImportaArquivoHistorico(
            dm, arquivo,
            {[&aguarde](qint64 lidos, qint64 tamanho) { aguarde->defineProgresso(lidos, tamanho); },
             [&aguarde] { return aguarde->cancelamentoPedido(); }});
    }
    if (resultado.cancelada)
        dialogos.mensagem({QString::fromUtf8("Atenção"),
                           QString::fromUtf8("Importação dos históricos padrão cancelada: a tabela DESHIS ficou como "
                                             "estava. A importação será feita na próxima abertura do módulo."),
                           Icone::Aviso, Dono::Aplicacao});
    if (!resultado.recusados.isEmpty())
        dialogos.mensagem({QString::fromUtf8("Atenção"),
                           QString::fromUtf8("Históricos do arquivo \"QARPA_HISTO.XML\" recusados pelo banco de "
                                             "dados e não importados: ") +
                               resultado.recusados.join(QStringLiteral(", ")),
                           Icone::Aviso, Dono::Aplicacao});
}

}  // namespace qarpa
