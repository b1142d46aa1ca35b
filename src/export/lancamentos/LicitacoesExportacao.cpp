/*
 * Loads every tender row from one statement into memory. Each row is indexed by its trimmed
 * NLICITACAO and by a process/entity key, and the first row wins when a key repeats. procura
 * matches a journal line to a row by tender number when the line has one, and otherwise by process
 * number. It copies the row's court fields, writes "0" for a missing type, and builds the memo
 * messages when the process or court code is blank and the year test calls for tender data.
 */
#include "export/lancamentos/LicitacoesExportacao.h"

#include "common/ConverteInteiro.h"
#include "common/Funcoes.h"
#include "data/firebird/Comando.h"

namespace qarpa {
namespace {

// Only trailing blanks leave the process, while the entity is trimmed both ways: "000001215  "
// with " 3" gives "000001215/3".
QString ChaveProcesso(const QString& proclic, const QString& empresa)
{
    return SemBrancosFinais(proclic) + QLatin1Char('/') + empresa.trimmed();
}

// The two last digits of the year of a process written NNNNNNN/YYYY.
QString AnoDoProcesso(const QString& processo)
{
    // Slices by position: "0000012/2015" holds the digits at 0 to 6, the slash at 7 and the year
    // at 8 to 11, so mid(10, 2) is "15". A string shorter than 11 yields a partial or empty
    // result.
    return processo.mid(10, 2);
}

// Tender data is reported only for documents after 2014 whose process
// number carries a year after 14.
bool CobraDadosLicitacao(const QString& proclic, const QString& anoDoc)
{
    // Example: anoDoc "2015" with "0000012/2015" (12 units) gives "15", and 15 > 14 holds. A
    // 9-unit "000001215" takes mid(7, 2), also "15". "00012" gives an empty slice, so "00" and
    // false. An anoDoc of 2014 or less returns before the year slice is ever converted.
    const QString processo = proclic.trimmed();
    if (processo.isEmpty() || ConverteInteiro(anoDoc) <= 2014) return false;
    QString ano = processo.size() < 10 ? processo.mid(7, 2) : AnoDoProcesso(processo);
    if (ano.isEmpty()) ano = QStringLiteral("00");
    return ConverteInteiro(ano) > 14;
}

}  // namespace

const QString& SqlLicitacoes()
{
    // Built on the first call only; the initialisation of a function-local static is thread-safe,
    // and callers get a reference to the same text.
    static const QString sql = QStringLiteral(
        "SELECT  Z.NLICITACAO, COALESCE(L.EMPRESA, Z.EMPRESA) EMPRESA, COALESCE(L.PROCLIC, Z.PROCLIC) PROCLIC,"
        " L.ANO AS ANO_MODALIDADE, L.DATAE AS DATALIC,"
        "   CASE  WHEN Z.CHAMADAPUB = 'S' THEN '19' WHEN L.CHAMADAPUB = 'S' THEN '19' WHEN L.REGISTROPRECO = 'S' AND "
        "(Z.MODLIC = 'CON4' or Z.MODLIC = 'CON7') THEN '16' WHEN L.REGISTROPRECO = 'S' AND Z.MODLIC = 'PP01' THEN '17' "
        "WHEN L.REGISTROPRECO = 'S' AND Z.MODLIC = 'PE01' THEN '18' WHEN L.LICIT LIKE '%OUTROS%' THEN '04' WHEN "
        "Z.MODLIC = 'CCO2' THEN '09' WHEN Z.MODLIC = 'CCO5' THEN '09' WHEN Z.MODLIC = 'CCO2' THEN '09' WHEN Z.MODLIC = "
        "'PE01' THEN '15' WHEN Z.MODLIC = 'PP01' THEN '14' WHEN Z.MODLIC = 'LEIL' THEN '13' WHEN Z.MODLIC = 'CS01' THEN "
        "'12' WHEN Z.MODLIC = 'CON4' THEN '11' WHEN Z.MODLIC = 'CON7' THEN '11' WHEN Z.MODLIC = 'TOM3' THEN '10' WHEN "
        "Z.MODLIC = 'TOM6' THEN '10' WHEN Z.MODLIC = 'IN01' THEN '06' WHEN Z.MODLIC = 'DI01' THEN '02' WHEN Z.MODLIC = "
        "'DI02' THEN '02' END MODALIDADE,"
        "  CASE  WHEN L.DISCR7 LIKE 'Menor Preco Unitario' THEN '2'  WHEN L.DISCR7 LIKE 'Menor Preco Global' THEN '2'  "
        "WHEN L.DISCR7 LIKE 'Melhor Tecnica' THEN '3'  WHEN L.DISCR7 LIKE 'Melhor Tecnica Global' THEN '3'  WHEN "
        "L.DISCR7 LIKE 'Tecnica e Preco' THEN '4'  WHEN L.DISCR7 LIKE 'Tecnica e Preco Global' THEN '4'  WHEN L.DISCR7 "
        "LIKE 'Maior Desconto' THEN '2'  WHEN L.DISCR7 LIKE 'Maior Desconto Global' THEN '2'  WHEN L.DISCR7 LIKE "
        "'Menor Acrescimo' THEN '2' WHEN L.DISCR7 LIKE 'Menor Acrescimo Global' THEN '2'  WHEN L.DISCR7 LIKE 'Maior "
        "Preco Global' THEN '1'  END AS TIPO,"
        "    COALESCE(L.NUMPRO, Z.licitacao) AS NUMERO_MODALIDADE,"
        " COALESCE(CAST(SUBSTRING(L.DISCR FROM 1 FOR 100) AS VARCHAR(100)), CAST(SUBSTRING(Z.OBS FROM 1 FOR 100) AS "
        "VARCHAR(100))) AS RESUMO_OBJETO,"
        "L.registropreco,"
        "  CASE  WHEN ((L.DISCR7 LIKE '%GLOBAL%') AND (COALESCE((SELECT FIRST 1 I.NUMLIC FROM CADPROLIC I          "
        "                                          WHERE I.NUMLIC = L.NUMLIC                                        "
        "            AND (I.LOTELIC IS NULL)), '') = '')) THEN '1'  WHEN (L.DISCR7 LIKE '%GLOBAL%') THEN '2'  ELSE "
        "'3'  END AS TIPO_APURACAO,"
        "    CAST(COALESCE((SELECT sum(a.vatof) FROM CADPRO_FINAL A  INNER JOIN CADPRO_STATUS B ON B.NUMLIC = A.NUMLIC "
        "AND B.SESSAO = A.ult_sessao AND B.itemp = A.itemp  WHERE A.subem = 1 AND COALESCE(B.aceito,'S') = 'S'  and "
        "coalesce(b.adjudicado, 'S') = 'S' and A.NUMLIC = L.NUMLIC),0) AS NUMERIC(14,2)) AS VALORADJUDIC,"
        "  '3' as TIPOPUBL,"
        "  (SELECT FIRST 1 P.DTPUB FROM PUBLICLIC P WHERE P.NUMLIC = L.NUMLIC ORDER BY P.CODPUBL) AS DTPUB,"
        " Z.PROCESSO, Z.CODTCE FROM cadlicitacao Z LEFT JOIN CADLIC L ON L.NUMLIC = Z.NUMLIC ");
    return sql;
}

LicitacoesExportacao::LicitacoesExportacao(fb::Transacao& transacao)
{
    // The whole result is read inside the constructor on the caller's transaction, so later
    // lookups never touch the database.
    fb::Comando consulta(transacao, SqlLicitacoes());
    consulta.executa();
    // Indices come from the column names, so the columns of the select can be reordered without
    // touching the reads below.
    const auto coluna = [&consulta](const char* nome) {
        return consulta.indiceColuna(QLatin1String(nome));
    };
    const int nlicitacao = coluna("NLICITACAO"), empresa = coluna("EMPRESA"), proclic = coluna("PROCLIC"),
              datalic = coluna("DATALIC"), tipo = coluna("TIPO"), resumo = coluna("RESUMO_OBJETO"),
              apuracao = coluna("TIPO_APURACAO"), valor = coluna("VALORADJUDIC"), publ = coluna("TIPOPUBL"),
              dtpub = coluna("DTPUB"), processo = coluna("PROCESSO"), codtce = coluna("CODTCE");
    // A NULL value reads as an empty string.
    const auto texto = [&consulta](int indice) { return consulta.valor(indice).value_or(QString()); };
    while (consulta.proxima()) {
        const int linha = int(linhas_.size());
        // The brace order must follow the field order of LinhaLicitacao (tipo, processo, proclic,
        // datalic, resumoObjeto, tipoApuracao, tipoPubl, dtpub, valorAdjudic, codtce).
        linhas_.push_back({texto(tipo), texto(processo), texto(proclic), texto(datalic), texto(resumo),
                           texto(apuracao), texto(publ), texto(dtpub), texto(valor), texto(codtce)});
        const QString numero = texto(nlicitacao).trimmed();
        // The first row wins for a repeated number. A blank NLICITACAO is stored under the empty
        // key, which encontra never looks up.
        if (!porNumero_.contains(numero)) porNumero_.insert(numero, linha);
        const QString chave = ChaveProcesso(texto(proclic), texto(empresa));
        if (!porProcesso_.contains(chave)) porProcesso_.insert(chave, linha);
    }
}

const LinhaLicitacao* LicitacoesExportacao::encontra(const QString& numlic, const QString& proclic,
                                                     const QString& empresa) const
{
    QHash<QString, int>::const_iterator achado;
    // A non-blank numlic decides alone: an unknown number gives nullptr, with no fallback to the
    // process.
    if (!numlic.trimmed().isEmpty()) {
        achado = porNumero_.constFind(numlic.trimmed());
        return achado == porNumero_.constEnd() ? nullptr : &linhas_[achado.value()];
    }
    if (proclic.trimmed().isEmpty()) return nullptr;
    // A process written NNNNNNN/YYYY is registered as NNNNNNNYY.
    const QString processo =
        proclic.trimmed().size() < 10 ? proclic : proclic.left(7) + AnoDoProcesso(proclic);
    achado = porProcesso_.constFind(ChaveProcesso(processo, empresa));
    return achado == porProcesso_.constEnd() ? nullptr : &linhas_[achado.value()];
}

DadosLicitacao LicitacoesExportacao::procura(const QString& numlic, const QString& proclic, const QString& empresa,
                                             const QString& anoDoc) const
{
    // A static, all-empty row stands in when nothing matches, so the same copying below fills
    // every field, and an empty type becomes "0".
    static const LinhaLicitacao nenhuma;
    const LinhaLicitacao* achada = encontra(numlic, proclic, empresa);
    const LinhaLicitacao& l = achada ? *achada : nenhuma;

    DadosLicitacao dados;
    dados.tipo = l.tipo.isEmpty() ? QStringLiteral("0") : l.tipo;
    dados.datalic = l.datalic;
    dados.resumoObjeto = TiraEnter(l.resumoObjeto);
    dados.tipoApuracao = l.tipoApuracao;
    dados.tipoPubl = l.tipoPubl;
    dados.dtpub = l.dtpub;
    dados.valorAdjudic = l.valorAdjudic;
    const bool semProcesso = l.processo.trimmed().isEmpty();
    const bool semCodigo = l.codtce.trimmed().isEmpty();
    // Short-circuit: CobraDadosLicitacao, and the integer conversion that can throw, runs only
    // when the process or the court code is blank.
    const bool cobra = (semProcesso || semCodigo) && CobraDadosLicitacao(proclic, anoDoc);
    if (!semProcesso) {
        dados.processo = l.processo;
    } else {
        // With no PROCESSO on the row, its PROCLIC is written, which is empty when no row matched.
        // It is written only if the line itself has a process number.
        if (!proclic.trimmed().isEmpty()) dados.processo = l.proclic;
        if (cobra)
            dados.mensagemModalidade =
                QStringLiteral("Número da Modalidade de Licitação do QAR não informado (Lic.MORV %1)!").arg(proclic);
    }
    // The court-code message is built only when that code is blank and the year test holds.
    if (!semCodigo) dados.codtce = l.codtce;
    else if (cobra)
        dados.mensagemCodigoTce =
            QStringLiteral("Número de Licitação do QAR de 48 digitos não informado (Lic.MORV %1)!").arg(proclic);
    return dados;
}

}  // namespace qarpa
