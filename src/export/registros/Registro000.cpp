// Record 000, "000 - Identificação das Informações": the file's identity
// (year, municipality, sphere, layout generation, period and run date).
#include "data/BaseDados.h"
#include "export/formato/Layouts.h"
#include "export/registros/Registros.h"

namespace qarpa {
namespace {

// The columns of the first row, empty texts when there is none.
QStringList PrimeiraLinha(DatasetCliente& consulta, const QString& sql, const QStringList& colunas) {
    QStringList valores;
    consulta.Close();
    consulta.CommandText = sql;
    consulta.Params.clear();
    consulta.Open();
    for (const QString& coluna : colunas) valores << (consulta.vazio() ? QString() : consulta.texto(coluna));
    consulta.Close();
    return valores;
}

// The layout generation follows the year of the client record.
int AnoExercicio(TDM& dm) {
    if (!dm.QrCliente.ativo()) dm.QrCliente.Open();
    return dm.QrCliente.vazio() ? 0 : dm.QrCliente.texto(QStringLiteral("MEXER")).trimmed().toInt();
}

}  // namespace

void Registro_000(const DadosExportacao& dados, TDM& dm, SaidaRegistros& saida) {
    saida.andamento.CRIAR_ARQ(QString::fromUtf8("000 - Identificação das Informações"));
    saida.andamento.progressoLinhas(0, 1);

    const QStringList cliente = PrimeiraLinha(dm.CdsAux, "SELECT * FROM CADCLI ", {"MEXER", "COD_MUNIC"});
    const QStringList entidade = PrimeiraLinha(
        dm.CdsAux, "SELECT * FROM TABEMPRESA WHERE EMPRESA = (SELECT CADCLI.EMPRESA FROM CADCLI) ", {"TIPO"});

    const ValoresRegistro valores{
        {"MEXER", cliente[0]},
        {"COD_MUNIC", cliente[1]},
        {"TIPO_ENTIDADE", entidade[0] == QLatin1String("2") ? "2" : "1"},
        {"REFERENCIA", dados.retificadora ? QStringLiteral("998") : dados.Referencia},
        {"DATA_GERACAO", dados.dataGeracao.toString(QStringLiteral("dd/MM/yyyy"))},
        {"DECLARACAO", dados.declaracao.left(20)},
    };
    saida.Arquivo.escreveRegistro(LayoutRegistro000(AnoExercicio(dm), dados.Referencia), valores);
    saida.Sequencia = saida.Arquivo.linhas();

    saida.andamento.progressoLinhas(1, 1);
    saida.andamento.Fecha_arq(1);
}

}  // namespace qarpa
