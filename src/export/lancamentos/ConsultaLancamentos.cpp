/*
 * Builds the two statement texts for the journal entries: the full entry select with its lookups,
 * and a count over the journal and its entity only. Both end in "WHERE A.SEQUENCIA IS NOT NULL "
 * with a trailing blank, and the caller's filter is appended verbatim, so it must be empty or
 * continue that WHERE clause. Both texts use the aliases A and B for the journal and the entity,
 * so a filter naming only those columns fits either statement. A filter naming any other alias of
 * the full select (C to L) would not resolve in the count.
 */
#include "export/lancamentos/ConsultaLancamentos.h"

namespace qarpa {
namespace {

// Word for word as the host suite writes it, but for the document-type
// column: the suite's text read A.NDOC AS NDOC_TIPO, which put the leftmost
// digits of the document number in the two-digit type field.
const QString sqlLancamentos = QStringLiteral(
    "SELECT A.SEQUENCIA, A.CHAVE, A.FICHA_REC, A.FICHA_DES, A.EVENTO AS EVMORV, A.GRUPO AS GRUPOMORV,"
    " CASE WHEN B.TIPO = 2 THEN 2 ELSE 1 END AS PODER, B.CODAUDESP AS ORGAOQAR, A.DATAE AS DATA_LANCAMENTO, A.EVTCE, A.BALCO,"
    " CASE WHEN A.credi <> 0 THEN 'C' WHEN A.DEBIT <> 0 THEN 'D' END OPERACAO, A.histotce, A.DISCRI AS HISTOTCE_COMPLEM,"
    " CASE WHEN A.DEBIT <> 0 THEN A.DEBIT WHEN A.CREDI <> 0 THEN A.CREDI END AS VALOR,"
    "  CASE WHEN A.IE = 2 then COALESCE(E.ESFERA, F.ESFERA) ELSE COALESCE(C.ESFERA, D.ESFERA) END AS ESFERA,"
    "  CASE WHEN B.ADM = 'D' THEN '1' WHEN B.ADM = 'I' THEN '2' END AS ADM,"
    "  A.CDFUNCAO, A.CDSUBFUNCAO, A.CDPROGRAMA, G.NOME AS NOME_PROGRAMA, A.CDPROJATIV, H.NOME AS NOME_PROJATIV, A.FONINDUSO, A.FONGRUPO, A.FONCODIGO,"
    "  A.decreto_tipoalt as tipo_alteracao_orc, A.NUMEROATO AS LEI,  A.ATO_DATA AS DATA_LEI, a.decreto, A.DECRETO_DATA, "
    " case when a.ndoc_tipo = '01' then a.ndoc when a.ndoc_tipo = '02' then a.ndoc when a.ndoc_tipo = '03' then a.ndoc when a.ndoc_tipo = '04' then a.ndoc when a.ndoc_tipo = '05' then a.ordpgseq when a.ndoc_tipo = '06' then a.ordpgseq when a.ndoc_tipo = '07' then a.ndoc  when a.ndoc_tipo = '08' then a.ndoc when a.ndoc_tipo = '09' then a.ndoc||'/'||coalesce(a.numliq,0) when a.ndoc_tipo = '10' then a.ndoc||'/'||coalesce(a.numliq,0) end as numero_documento,"
    " A.NDOC_TIPO, coalesce(a.ano_doc, '0000') as ano_doc, J.NUMLIC,"
    "  CASE WHEN (select first 1 nota.nota from nota where nota.pkemp = a.pkemp and nota.numsub = a.numliq) IS NOT NULL THEN '01' else null END  AS TIPO_DOC_FISCAL,"
    " (select first 1 nota.serie from nota where nota.pkemp = a.pkemp and nota.numsub = a.numliq) as serie_nota,"
    " (select first 1 nota.nota from nota where nota.pkemp = a.pkemp and nota.numsub = a.numliq) as numero_nota,"
    " (select first 1 nota.dtlan from nota where nota.pkemp = a.pkemp and nota.numsub = a.numliq) as data_nota,"
    " (select first 1 nota.icms_retido from nota where nota.pkemp = a.pkemp and nota.numsub = a.numliq) as icms_retido,"
    " (select first 1 nota.icms_destacado from nota where nota.pkemp = a.pkemp and nota.numsub = a.numliq) as icms_nota,"
    " (select first 1 nota.serie_selo from nota where nota.pkemp = a.pkemp and nota.numsub = a.numliq) as serie_selo,"
    " (select first 1 nota.numero_selo from nota where nota.pkemp = a.pkemp and nota.numsub = a.numliq) as numero_selo,"
    " (select first 1 extract(month from nota.dtlan)||extract(year from nota.dtlan) from nota where nota.pkemp = a.pkemp and nota.numsub = a.numliq) as periodo_referencia,"
    " (select first 1 nota.codigo_cfop from nota where nota.pkemp = a.pkemp and nota.numsub = a.numliq) as cfop,"
    " (select first 1 nota.iss_destacado from nota where nota.pkemp = a.pkemp and nota.numsub = a.numliq) as iss_nota,"
    " (select first 1 nota.inss_destacado from nota where nota.pkemp = a.pkemp and nota.numsub = a.numliq) as inss_nota,"
    " (select first 1 nota.validade_nota from nota where nota.pkemp = a.pkemp) as validade_nota,"
    "  A.tpem_ndoc,"
    "  CASE WHEN J.CHAMADAPUB = 'S' THEN '19' WHEN L.REGISTROPRECO = 'S' AND J.LICIT LIKE '%CONCORR%' THEN '16' WHEN L.REGISTROPRECO = 'S' AND J.LICIT LIKE '%PREGÃO PRES%' THEN '17' WHEN L.REGISTROPRECO = 'S' AND J.LICIT LIKE '%PREGÃO ELETR%' THEN '18' WHEN J.LICIT LIKE '%PREGÃO ELETR%' THEN '15' WHEN J.LICIT LIKE '%PREGÃO PRES%' THEN '14' WHEN J.LICIT LIKE '%LEIL%' THEN '13' WHEN J.LICIT LIKE '%CONCUR%' THEN '12' WHEN J.LICIT LIKE '%CONCORR%' THEN '11' WHEN J.LICIT LIKE '%TOMADA%' THEN '10' WHEN J.LICIT LIKE '%CONVITE%' THEN '09' WHEN J.LICIT LIKE '%INEXIG%' THEN '06' WHEN J.LICIT LIKE '%DISPENSA%' THEN '02' WHEN J.LICIT LIKE '%OUTROS%' THEN '04' END MODALIDADE,"
    " COALESCE(J.PROCLIC, A.NUMLIC) PROCLIC,"
    "  a.banco, a.agencia, a.dvagencia, a.conta_xml, a.dvconta_xml, a.forn_ident, I.nome as nome_fornec, A.DOC_FIN, A.DOC_FIN_TIPO, A.CDCATEC, COALESCE(A.SUBDESDOBRO,'00') AS SUBDESDOBRO,"
    " A.CODRE, A.UG AS EMPRESA"
    "  FROM CONDIA_TCE A INNER JOIN TABEMPRESA B ON B.EMPRESA = A.UG LEFT JOIN DESDIS C ON C.FICHA = A.FICHA_DES LEFT JOIN RECDIS D ON D.FICHA = A.FICHA_REC LEFT JOIN DESORC E ON E.FICHA = A.FICHA_DES LEFT JOIN RECORC F ON F.FICHA = A.FICHA_REC LEFT JOIN TABPROGRAMA G ON G.PROGRAMA = A.CDPROGRAMA LEFT JOIN TABPROJATIV H ON H.PROJATIV = A.CDPROJATIV LEFT JOIN DESFOR I ON I.CODIF = A.CODIF"
    " LEFT JOIN DESPES J ON J.PKEMP = A.PKEMP LEFT JOIN CADLICITACAO K ON K.PROCLIC = COALESCE(J.PROCLIC, A.NUMLIC) AND K.EMPRESA = A.UG LEFT JOIN CADLIC L ON L.NUMLIC = K.NUMLIC WHERE A.SEQUENCIA IS NOT NULL ");

}  // namespace

// Keeps the inner join to TABEMPRESA, since it can drop journal rows that have no entity, and
// leaves out every left-joined lookup, so the engine has less to read than in the full select.
QString SqlContagemLancamentos(const QString& filtro)
{
    return QStringLiteral("SELECT COUNT(*) FROM CONDIA_TCE A INNER JOIN TABEMPRESA B ON B.EMPRESA = A.UG"
                          " WHERE A.SEQUENCIA IS NOT NULL ") +
           filtro;
}

// The blank after the filter keeps the filter's last token from running into "order". With
// referencia "901" and filtro "AND A.UG = 1", the text ends "... IS NOT NULL AND A.UG = 1 order by
// a.chave ". With any other reference, such as "100", there is no ORDER BY and rows come in
// whatever order the engine delivers them.
QString SqlLancamentos(const QString& referencia, const QString& filtro)
{
    // An exact comparison: a reference with blanks around it, such as " 901", does not get the
    // ordering.
    const bool loa = referencia == QLatin1String("901");
    return sqlLancamentos + filtro + QLatin1Char(' ') + (loa ? QStringLiteral("order by a.chave ") : QString());
}

}  // namespace qarpa
