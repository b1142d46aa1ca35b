#include "ExecucaoTeste.h"

#include "config/AmbienteConfig.h"
#include "export/execucao/VerificaArquivoGerado.h"
#include "fixtures/ExecutaSqlTeste.h"

#include <QDir>
#include <QFile>

namespace qarpa::teste {

void GravadorExecucao::statusFechado(int registros, const QString&, ImagemStatus imagem) {
    static const char* const nomes[] = {"preenchendo", "sucesso", "erro", "vazio"};
    status << QStringLiteral("fechado %1 %2").arg(registros).arg(nomes[static_cast<int>(imagem)]);
}

void ExecucaoTeste::recria(int ano) {
    ASSERT_TRUE(raiz.isValid());
    dm.reset();
    bancos = CriaBancosTeste(raiz.filePath(QString::number(ano)), ano);
    destino = raiz.filePath(QStringLiteral("saida%1").arg(ano));
    QDir().mkpath(destino);
    AmbienteConfig ambiente = AmbienteConfigPadrao();
    ambiente.pastaForcada = bancos.pasta;
    DefineAmbienteConfig(ambiente);
    dm = std::make_unique<TDM>(gravador, gravador);
}

void ExecucaoTeste::TearDown() {
    dm.reset();
    DefineAmbienteConfig(AmbienteConfigPadrao());
}

ResultadoExportacao ExecucaoTeste::exporta(const QString& item, int entidade,
                                           const std::function<void(ParametrosExportacao&)>& ajuste) {
    ParametrosExportacao parametros;
    parametros.itemReferencia = item;
    parametros.entidade = entidade;
    parametros.pasta = destino;
    parametros.dataGeracao = QDate(2016, 5, 10);
    if (ajuste) ajuste(parametros);
    gravador.caixas.clear();
    gravador.memo.clear();
    gravador.status.clear();
    ExportacaoEvarda run(*dm, gravador);
    const ResultadoExportacao resultado = run.executa(parametros);
    // The run checks its own file: a problem there is a fault of the writer.
    EXPECT_TRUE(gravador.memo.filter(QString::fromUtf8(PrefixoProblemaArquivoGerado)).isEmpty())
        << gravador.memo.join('\n').toStdString();
    return resultado;
}

QStringList ExecucaoTeste::linhas(const QString& nome) const {
    QFile arquivo(QDir(destino).filePath(nome));
    if (!arquivo.open(QIODevice::ReadOnly)) return {};
    QStringList resultado = QString::fromLatin1(arquivo.readAll()).split(QStringLiteral("\r\n"));
    if (!resultado.isEmpty() && resultado.last().isEmpty()) resultado.removeLast();
    return resultado;
}

void ExecucaoTeste::multiplicaLancamentos(int vezes) {
    QString sql;
    for (int i = 0; i < vezes; ++i)
        sql += QStringLiteral("INSERT INTO CONDIA_TCE SELECT * FROM CONDIA_TCE WHERE DATAE BETWEEN '2016-05-01' AND "
                              "'2016-08-31';\n");
    ExecutaSqlTeste(bancos.host, sql);
}

qint64 ExecucaoTeste::sequenciaGravada(const QString& periodo, const QString& entidade) {
    dm->CdsAux2.Close();
    dm->CdsAux2.CommandText = "SELECT SEQUENCIA FROM QARPA_PARAM WHERE QUAD = ? AND UG = ?";
    dm->CdsAux2.Params = {periodo, entidade};
    dm->CdsAux2.Open();
    const qint64 valor = dm->CdsAux2.vazio() ? -1 : dm->CdsAux2.texto("SEQUENCIA").toLongLong();
    dm->CdsAux2.Close();
    return valor;
}

int ExecucaoTeste::linhasSemPeriodo() {
    dm->CdsAux2.Close();
    dm->CdsAux2.CommandText = "SELECT COUNT(*) AS N FROM QARPA_PARAM WHERE SEQUENCIA IS NULL OR QUAD NOT IN "
                              "('401', '402', '403', '901', '999')";
    dm->CdsAux2.Params.clear();
    dm->CdsAux2.Open();
    const int linhas = dm->CdsAux2.texto("N").toInt();
    dm->CdsAux2.Close();
    return linhas;
}

}  // namespace qarpa::teste
