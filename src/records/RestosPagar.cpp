/*
 * Builds the three remainder-payable files: the enrolment of remainders, their movements in the
 * month, and the items liquidated in the month. Each generator picks the statement for the run's
 * type with sqlDoTipo, and the two monthly ones then pass it through enviarTrocando to swap court
 * joins for joins that start from the slot. gerarArquivo runs the statement and calls the
 * generator's lambda once per row. The lambda logs its checks on that row and appends one record
 * with gravar, with the fields in the layout's order. numeroEmpenho and verificaUnidade keep the
 * commitment number and the organ/unit checks identical across the files, and the last function
 * registers the three generators under their file names.
 */
#include "RestosPagar.h"

#include "Empenhos.h"
#include "Equivalentes.h"
#include "Geradores.h"
#include "NumerosContrato.h"
#include "RegrasValor.h"

namespace qorb {

using namespace regras;

namespace {
// The checks of this source, with their codes (RegrasLog.h).
const Regra kGeral25{kPrefixoGeral, 25, "Unidade Orçamentária Inválido (órgão não informado)"};
// Both checks share the general prefix and differ only in the number: 25 is raised for a missing
// organ and 26 for a missing unit. The per-row text that names the commitment is built in
// verificaUnidade.
const Regra kGeral26{kPrefixoGeral, 26, "Unidade Orçamentária Inválido (unidade não informada)"};
} // namespace

namespace {

// Every EMP_Numero field in this source comes from here, so a commitment is numbered the same way
// in all three files. The number and its year are joined by numeroDocumento.
QString numeroEmpenho(const UAplic &a) {
    return numeroDocumento(a.campo("EMP_NUMERO"), a.campo("ANOEMPENHO"));
}

// A remainder's organ and unit come from its former location code: each one missing is an
// ERRO naming the commitment with five digits.
void verificaUnidade(UAplic &a) {
    // Worked example: EMP_NUMERO "123" and ANOEMPENHO "2023" give Z "00123", then "00123/2023",
    // which is ten characters and survives S(…, 11). A number longer than five digits keeps its
    // rightmost five ("1234567" becomes "34567"), so only a year longer than five characters is
    // cut.
    const QString texto = "Unidade Orçamentária Inválido (Empenho n.º " +
                          S(Z(a.campo("EMP_NUMERO"), 5) + "/" + a.campo("ANOEMPENHO"), 11) + ")";
    // The same text and the same module path serve both checks, so a row missing both organ and
    // unit gets two ERROs that differ only in their rule.
    const QString resolver = QStringLiteral("Módulo Contas > Despesa > Empenho");
    // trimmed() makes a code of blanks count as missing. The two tests are independent and neither
    // stops the row, so the caller still writes the record after logging.
    if (a.campo("ORG_CODIGO").trimmed().isEmpty())
        erro(a, kGeral25, texto, resolver);
    if (a.campo("UNOR_CODIGO").trimmed().isEmpty())
        erro(a, kGeral26, texto, resolver);
}

} // namespace

// ---------------------------------------------------------------- INSCRICAO_RESTO_PAGAR

namespace {
// Carga Inicial: commitments of earlier years held in remainder appropriations, processed ones
// as type 2 and the others as type 1.
constexpr char kInscricaoCarga[] =
    R"sql(SELECT   C.EMPRESA,   SUBSTRING(A.CODLO_ANT FROM 3 FOR 2) AS ORG_CODIGO,    SUBSTRING(A.CODLO_ANT FROM 5 FOR 2) AS UNOR_CODIGO,    A.NEMPG AS EMP_NUMERO,    EXTRACT(YEAR FROM A.DATAE) AS ANOEMPENHO,    '2' AS IRP_TIPO,    A.DATAE AS IRP_DATA,    A.VADEM AS IRP_VALOR,   B.INSMF AS CG_IDENTIFICACAO,    SUBSTRING(A.CFPRO_ANT FROM 1 FOR 2) AS FN_CODIGO,   SUBSTRING(A.CFPRO_ANT FROM 4 FOR 3) AS SFN_CODIGO,   COALESCE(A.GRUPO_TCE,'999') AS FREC_CODIGO,     D.NUMCONV AS CONV_NUMERO,   D.ANO AS ANOCONVENIO,   H.TERMO AS CONV_NUMADITIVO FROM   DESPES A   INNER JOIN DESFOR B ON B.CODIF = A.CODIF    INNER JOIN DESDIS C ON C.FICHA = A.FICHA   LEFT JOIN CADCONV D ON D.CONVENIO = A.CONVENIO   LEFT JOIN CADCONVADITAMENTO H ON H.CONVENIO = D.CONVENIO WHERE   EXTRACT(YEAR FROM A.DATAE) < (SELECT CADCLI.MEXER FROM CADCLI)    AND A.VADEM > 0 AND C.RPROC = 'S'   AND C.EXTRA = 'S' AND C.BALCO LIKE '3211%'  UNION ALL  SELECT   C.EMPRESA,   SUBSTRING(A.CODLO_ANT FROM 3 FOR 2) AS ORG_CODIGO,    SUBSTRING(A.CODLO_ANT FROM 5 FOR 2) AS UNOR_CODIGO,    A.NEMPG AS EMP_NUMERO,    EXTRACT(YEAR FROM A.DATAE) AS ANOEMPENHO,    '1' AS IRP_TIPO,     A.DATAE AS IRP_DATA,    A.VADEM AS IRP_VALOR,   B.INSMF AS CG_IDENTIFICACAO,    SUBSTRING(A.CFPRO_ANT FROM 1 FOR 2) AS FN_CODIGO,   SUBSTRING(A.CFPRO_ANT FROM 4 FOR 3) AS SFN_CODIGO,   COALESCE(A.GRUPO_TCE,'999') AS FREC_CODIGO,    D.NUMCONV AS CONV_NUMERO,   D.ANO AS ANOCONVENIO,   H.TERMO AS CONV_NUMADITIVO FROM   DESPES A   INNER JOIN DESFOR B ON B.CODIF = A.CODIF    INNER JOIN DESDIS C ON C.FICHA = A.FICHA   LEFT JOIN CADCONV D ON D.CONVENIO = A.CONVENIO   LEFT JOIN CADCONVADITAMENTO H ON H.CONVENIO = D.CONVENIO WHERE   EXTRACT(YEAR FROM A.DATAE) < (SELECT CADCLI.MEXER FROM CADCLI)    AND A.VADEM > 0 AND (C.RPROC = 'N' or C.RPROC IS NULL)   AND C.EXTRA = 'S' AND C.BALCO LIKE '3211%' )sql";
// Mensal (December): the year's enrolment, processed and non-processed amounts.
constexpr char kInscricaoMensal[] =
    R"sql(SELECT   A.EMPRESA,   SUBSTRING(A.CODLO_ANT FROM 3 FOR 2) AS ORG_CODIGO,   SUBSTRING(A.CODLO_ANT FROM 5 FOR 2) AS UNOR_CODIGO,   A.NEMPG AS EMP_NUMERO,   EXTRACT(YEAR FROM A.DATAE) AS ANOEMPENHO,   '2' AS IRP_TIPO,   A.DATAE AS IRP_DATA,   A.PROCESSADO AS IRP_VALOR,   B.INSMF AS CG_IDENTIFICACAO,   SUBSTRING(COALESCE(A.CFPRO_ANT, A.CFPRO) FROM 1 FOR 2) AS FN_CODIGO,   SUBSTRING(COALESCE(A.CFPRO_ANT, A.CFPRO) FROM 4 FOR 3) AS SFN_CODIGO,   COALESCE(C.GRUPO_TCE,'999') AS FREC_CODIGO,   D.NUMCONV AS CONV_NUMERO,   H.TERMO AS CONV_NUMADITIVO,   D.ANO AS ANOCONVENIO FROM   FRESPA A   INNER JOIN DESFOR B ON B.CODIF = A.CODIF   INNER JOIN DESPES C ON C.PKEMP = A.PKEMP   LEFT JOIN CADCONV D ON D.CONVENIO = C.CONVENIO   LEFT JOIN CADCONVADITAMENTO H ON H.CONVENIO = D.CONVENIO WHERE   EXTRACT(YEAR FROM A.DATAE) = (SELECT CADCLI.MEXER FROM CADCLI)   AND A.PROCESSADO > 0  UNION ALL  SELECT   A.EMPRESA,   SUBSTRING(A.CODLO_ANT FROM 3 FOR 2) AS ORG_CODIGO,   SUBSTRING(A.CODLO_ANT FROM 5 FOR 2) AS UNOR_CODIGO,   A.NEMPG AS EMP_NUMERO,   EXTRACT(YEAR FROM A.DATAE) AS ANOEMPENHO,   '1' AS IRP_TIPO,   A.DATAE AS IRP_DATA,   A.NPROCESSADO AS IRP_VALOR,   B.INSMF AS CG_IDENTIFICACAO,   SUBSTRING(COALESCE(A.CFPRO_ANT, A.CFPRO) FROM 1 FOR 2) AS FN_CODIGO,   SUBSTRING(COALESCE(A.CFPRO_ANT, A.CFPRO) FROM 4 FOR 3) AS SFN_CODIGO,   COALESCE(D.GRUPO_TCE,'999') AS FREC_CODIGO,   E.NUMCONV AS CONV_NUMERO,   H.TERMO AS CONV_NUMADITIVO,   E.ANO AS ANOCONVENIO FROM   FRESPA A   INNER JOIN DESFOR B ON B.CODIF = A.CODIF   INNER JOIN DESPES C ON C.PKEMP = A.PKEMP   INNER JOIN DESDIS D ON D.FICHA = C.FICHA   LEFT JOIN CADCONV E ON E.CONVENIO = C.CONVENIO   LEFT JOIN CADCONVADITAMENTO H ON H.CONVENIO = E.CONVENIO WHERE   EXTRACT(YEAR FROM A.DATAE) = (SELECT CADCLI.MEXER FROM CADCLI)   AND A.NPROCESSADO > 0 )sql";
} // namespace

// Serves Carga Inicial and Mensal. An Orçamento or Tempestivo run reaches sqlDoTipo with no
// statement listed and raises ErroGerador there. A Mensal run outside December never reaches
// sqlDoTipo.
void INSCRICAO_RESTO_PAGAR(UAplic &a) {
    // Called once for each row of the statement. Every field read here is a column alias of both
    // statements, so the same lambda serves both types.
    const auto porLinha = [](UAplic &a, RecordDataset &ds) {
        // Masked before the cut: a 14-digit CNPJ becomes 18 characters and an 11-digit CPF 14,
        // both within the 20 kept below. Any other digit count stays bare.
        const QString credor = cpfCnpj(a.campo("CG_IDENTIFICACAO"));
        // The agreement number and amendment of the current row, read through
        // VerificaCONV_NumAditivo. Its numero and aditivo fill the two CONV fields, each cut to 16
        // characters.
        const NumeroConvenio convenio = VerificaCONV_NumAditivo(a, false);
        // Fields are in layout order, which gravar enforces. UNOR_CODIGO is two characters taken
        // from CODLO_ANT, so Z pads it, "05" becoming "005". An IRP_VALOR of "1234,5" is written
        // "1234.50". The last two fields are empty text, so they are written as null fields on
        // every record.
        gravar(ds, {{"ORG_Codigo", S(a.campo("ORG_CODIGO"), 2)},
                    {"UNOR_Codigo", Z(a.campo("UNOR_CODIGO"), 3)},
                    {"EMP_Numero", numeroEmpenho(a)},
                    {"IRP_Tipo", S(a.campo("IRP_TIPO"), 1)},
                    {"IRP_Data", D(a.campo("IRP_DATA"))},
                    {"IRP_Valor", V(a.campo("IRP_VALOR"))},
                    {"CG_Identificacao", S(credor, 20)},
                    {"FN_Codigo", S(a.campo("FN_CODIGO"), 2)},
                    {"SFN_Codigo", S(a.campo("SFN_CODIGO"), 3)},
                    {"FREC_Codigo", S(a.campo("FREC_CODIGO"), 3)},
                    {"CONV_Numero", S(convenio.numero, 16)},
                    {"CONV_NumAditivo", S(convenio.aditivo, 16)},
                    {"IRP_DataExigibilidade", ""},
                    {"IRP_DescricaoEmpenho", ""}});
    };
    // Months are compared as text, so the test depends on Mes() giving "12" with two digits. Carga
    // Inicial ignores the month and always goes on to gerarArquivo.
    if (mensal(a) && a.Mes() != QLatin1String("12")) {
        // The enrolment is reported in December: in any other month no statement runs and the
        // file has no records.
        a.setArqXML(QStringLiteral("INSCRICAO_RESTO_PAGAR.XML"));
        // When CRIAR_ARQ reports false, this month's file is left without the closing step.
        if (!a.CRIAR_ARQ())
            return;
        // Nothing is appended to this dataset, so the file closed with it carries the layout and
        // no record.
        RecordDataset ds = criarDataset(u"INSCRICAO_RESTO_PAGAR");
        a.Fecha_arq(0, ds);
        // Returning here keeps gerarArquivo from opening the same file a second time.
        return;
    }
    // Carga Inicial reads commitments dated before the MEXER year from DESPES, with a positive
    // VADEM, in slots with EXTRA 'S' and BALCO 3211%. Mensal reads FRESPA rows dated in that year.
    // Both statements give the processed rows (type 2) and then the non-processed ones (type 1)
    // through UNION ALL, so a commitment with both amounts yields two records.
    gerarArquivo(a, "INSCRICAO_RESTO_PAGAR",
                 sqlDoTipo(a, {.cargaInicial = kInscricaoCarga, .mensal = kInscricaoMensal}), true,
                 porLinha);
}

// ---------------------------------------------------------------- MOVIMENTO_RESTO_PAGAR

namespace {
// Seven blocks over remainder appropriations: cancellations (1), liquidations (4), liquidation
// annulments (9), payments from the cash account (3) and from other accounts (2), and payment
// annulments (5).
constexpr char kMovimento[] =
    R"sql(SELECT   B.EMPRESA,    CAST(SUBSTRING(A.CODLO_ANT FROM 3 FOR 2) AS VARCHAR(2)) AS ORG_CODIGO,    CAST(SUBSTRING(A.CODLO_ANT FROM 5 FOR 2) AS VARCHAR(2)) AS UNOR_CODIGO,    A.NEMPG AS EMP_NUMERO,    CAST(EXTRACT(YEAR FROM D.DATAE) AS VARCHAR(4)) AS ANOEMPENHO,    CAST(     CASE       WHEN B.RPROC = 'S' THEN 2       ELSE 1     END AS VARCHAR(1)   ) AS IRP_TIPO,    CAST(A.DATAE AS DATE) AS MOVRP_DATA,    CAST(1 AS VARCHAR(1)) AS TMOVRP_MODALIDADEMOVIMENTO,    CAST(SUBSTRING(A.PRODU FROM 1 FOR 255) AS VARCHAR(255)) AS MOVRP_MOTIVOCANCELAMENTO,    CAST(NULL AS VARCHAR(255)) AS MOVRP_JustificativaForaOrdem,    A.VADEM * -1 AS MOVRP_VALOR  FROM   DESPES A    INNER JOIN DESDIS B ON B.FICHA = A.FICHA    LEFT JOIN DESPES D ON D.PKEMPA = A.PKEMP  WHERE   B.EXTRA = 'S' AND B.BALCO LIKE '3211%'   AND A.VADEM < 0 AND EXTRACT(MONTH FROM A.DATAE) = '{Mes}'   AND EXTRACT(YEAR FROM A.DATAE) = (SELECT CADCLI.MEXER FROM CADCLI)    UNION ALL    SELECT   B.EMPRESA,    CAST(SUBSTRING(A.CODLO_ANT FROM 3 FOR 2) AS VARCHAR(2)) AS ORG_CODIGO,    CAST(SUBSTRING(A.CODLO_ANT FROM 5 FOR 2) AS VARCHAR(2)) AS UNOR_CODIGO,    A.NEMPG AS EMP_NUMERO,   CAST(EXTRACT(YEAR FROM A.DATAE) AS VARCHAR(4)) AS ANOEMPENHO,    CAST(     CASE       WHEN B.RPROC = 'S' THEN 2       ELSE 1     END AS VARCHAR(1)   ) AS IRP_TIPO,    CAST(V.DATAE AS DATE) AS MOVRP_DATA,    CAST(4 AS VARCHAR(1)) AS TMOVRP_MODALIDADEMOVIMENTO,    CAST(NULL AS VARCHAR(255)) AS MOVRP_MOTIVOCANCELAMENTO,    CAST(NULL AS VARCHAR(255)) AS MOVRP_JustificativaForaOrdem,    SUM(V.VADEM) AS MOVRP_VALOR  FROM   VIEWLIQ V    INNER JOIN DESPES A ON A.PKEMP = V.PKEMP    INNER JOIN DESDIS B ON B.FICHA = A.FICHA  WHERE   B.EXTRA = 'S' AND B.BALCO LIKE '3211%'   AND EXTRACT(MONTH FROM V.DATAE) =  '{Mes}'   AND V.VADEM > 0   AND EXTRACT(YEAR FROM V.DATAE) = (SELECT CADCLI.MEXER FROM CADCLI)  GROUP BY   1,2,3,4,5,6,7,8   UNION ALL    SELECT   B.EMPRESA,    CAST(SUBSTRING(A.CODLO_ANT FROM 3 FOR 2) AS VARCHAR(2)) AS ORG_CODIGO,    CAST(SUBSTRING(A.CODLO_ANT FROM 5 FOR 2) AS VARCHAR(2)) AS UNOR_CODIGO,    A.NEMPG AS EMP_NUMERO,    CAST(EXTRACT(YEAR FROM A.DATAE) AS VARCHAR(4)) AS ANOEMPENHO,    CAST(     CASE       WHEN B.RPROC = 'S' THEN 2        ELSE 1     END AS VARCHAR(1)   ) AS IRP_TIPO,    CAST(V.DATAE AS DATE) AS MOVRP_DATA,    CAST(9 AS VARCHAR(1)) AS TMOVRP_MODALIDADEMOVIMENTO,    CAST(NULL AS VARCHAR(255)) AS MOVRP_MOTIVOCANCELAMENTO,    CAST(NULL AS VARCHAR(255)) AS MOVRP_JustificativaForaOrdem,    SUM(V.VADEM) * -1 AS MOVRP_VALOR  FROM   VIEWLIQ V    INNER JOIN DESPES A ON A.PKEMP = V.PKEMP    INNER JOIN DESDIS B ON B.FICHA = A.FICHA  WHERE   B.EXTRA = 'S'   AND B.BALCO LIKE '3211%'   AND EXTRACT(MONTH FROM V.DATAE) = '{Mes}'   AND V.VADEM < 0    AND EXTRACT(YEAR FROM V.DATAE) = (SELECT CADCLI.MEXER FROM CADCLI)  GROUP BY   1,2,3,4,5,6,7,8    UNION ALL    SELECT   A.EMPRESA,   CAST(SUBSTRING(C.CODLO_ANT FROM 3 FOR 2) AS VARCHAR(2)) AS ORG_CODIGO,   CAST(SUBSTRING(C.CODLO_ANT FROM 5 FOR 2) AS VARCHAR(2)) AS UNOR_CODIGO,   A.NEMPG AS EMP_NUMERO,     CAST(EXTRACT(YEAR FROM C.DATAE) AS VARCHAR(4)) AS ANOEMPENHO,   CAST(     CASE       WHEN D.RPROC = 'S' THEN 2         ELSE 1     END AS VARCHAR(1)   ) AS IRP_TIPO,    CAST(A.DTLAN AS DATE) AS MOVRP_DATA,   CAST(     CASE       WHEN SUM(A.VALOR) > 0 THEN 3       WHEN SUM(A.VALOR) < 0 THEN 5       END AS VARCHAR(1)   ) AS TMOVRP_MODALIDADEMOVIMENTO,     CAST(NULL AS VARCHAR(255)) AS MOVRP_MOTIVOCANCELAMENTO,     CAST(SUBSTRING(C.PRODU FROM 1 FOR 255) AS VARCHAR(255)) AS MOVRP_JustificativaForaOrdem,    sum(A.VALOR) AS MOVRP_VALOR FROM   RATEIO_PAGAMENTO  A   INNER JOIN DESSUB B ON B.PKEMP = A.PKEMP AND B.NUMSUB = A.NUMSUB   INNER JOIN DESPES C ON C.PKEMP = A.PKEMP   INNER JOIN DESDIS D ON D.FICHA = C.FICHA   INNER JOIN DESCON E ON E.CONTA = A.CONTA WHERE   D.EXTRA = 'S'   AND D.BALCO LIKE '3211%'    AND E.BALCO LIKE '3111%'    AND EXTRACT(MONTH FROM A.DTLAN) = '{Mes}'   AND A.VALOR > 0   AND EXTRACT(YEAR FROM A.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI) GROUP BY   A.EMPRESA,   SUBSTRING(C.CODLO_ANT FROM 3 FOR 2),SUBSTRING(C.CODLO_ANT FROM 5 FOR 2),   A.NEMPG,EXTRACT(YEAR FROM C.DATAE),   CASE WHEN D.RPROC = 'S' THEN 2     ELSE 1 END, A.DTLAN, C.PRODU  UNION ALL SELECT   A.EMPRESA,   CAST(SUBSTRING(C.CODLO_ANT FROM 3 FOR 2) AS VARCHAR(2)) AS ORG_CODIGO,   CAST(SUBSTRING(C.CODLO_ANT FROM 5 FOR 2) AS VARCHAR(2)) AS UNOR_CODIGO,   A.NEMPG AS EMP_NUMERO,     CAST(EXTRACT(YEAR FROM C.DATAE) AS VARCHAR(4)) AS ANOEMPENHO,   CAST(     CASE       WHEN D.RPROC = 'S' THEN 2         ELSE 1     END AS VARCHAR(1)   ) AS IRP_TIPO,    CAST(A.DTLAN AS DATE) AS MOVRP_DATA,   CAST(     CASE       WHEN SUM(A.VALOR) > 0 THEN 3       WHEN SUM(A.VALOR) < 0 THEN 5       END AS VARCHAR(1)   ) AS TMOVRP_MODALIDADEMOVIMENTO,     CAST(NULL AS VARCHAR(255)) AS MOVRP_MOTIVOCANCELAMENTO,     CAST(SUBSTRING(C.PRODU FROM 1 FOR 255) AS VARCHAR(255)) AS MOVRP_JustificativaForaOrdem,    sum(A.VALOR) AS MOVRP_VALOR FROM   RATEIO_PAGAMENTO  A   INNER JOIN DESSUB B ON B.PKEMP = A.PKEMP AND B.NUMSUB = A.NUMSUB   INNER JOIN DESPES C ON C.PKEMP = A.PKEMP   INNER JOIN DESDIS D ON D.FICHA = C.FICHA   INNER JOIN DESCON E ON E.CONTA = A.CONTA WHERE   D.EXTRA = 'S'   AND D.BALCO LIKE '3211%'    AND E.BALCO LIKE '3111%'    AND EXTRACT(MONTH FROM A.DTLAN) = '{Mes}'   AND A.VALOR < 0   AND EXTRACT(YEAR FROM A.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI) GROUP BY   A.EMPRESA,   SUBSTRING(C.CODLO_ANT FROM 3 FOR 2),SUBSTRING(C.CODLO_ANT FROM 5 FOR 2),   A.NEMPG,EXTRACT(YEAR FROM C.DATAE),   CASE WHEN D.RPROC = 'S' THEN 2     ELSE 1 END, A.DTLAN, C.PRODU  UNION ALL SELECT   A.EMPRESA,   CAST(SUBSTRING(C.CODLO_ANT FROM 3 FOR 2) AS VARCHAR(2)) AS ORG_CODIGO,   CAST(SUBSTRING(C.CODLO_ANT FROM 5 FOR 2) AS VARCHAR(2)) AS UNOR_CODIGO,   A.NEMPG AS EMP_NUMERO,     CAST(EXTRACT(YEAR FROM C.DATAE) AS VARCHAR(4)) AS ANOEMPENHO,   CAST(     CASE       WHEN D.RPROC = 'S' THEN 2         ELSE 1     END AS VARCHAR(1)   ) AS IRP_TIPO,    CAST(A.DTLAN AS DATE) AS MOVRP_DATA,   CAST(     CASE       WHEN SUM(A.VALOR) > 0 THEN 2       WHEN SUM(A.VALOR) < 0 THEN 5       END AS VARCHAR(1)   ) AS TMOVRP_MODALIDADEMOVIMENTO,     CAST(NULL AS VARCHAR(255)) AS MOVRP_MOTIVOCANCELAMENTO,     CAST(SUBSTRING(C.PRODU FROM 1 FOR 255) AS VARCHAR(255)) AS MOVRP_JustificativaForaOrdem,    sum(A.VALOR) AS MOVRP_VALOR FROM   RATEIO_PAGAMENTO  A   INNER JOIN DESSUB B ON B.PKEMP = A.PKEMP AND B.NUMSUB = A.NUMSUB   INNER JOIN DESPES C ON C.PKEMP = A.PKEMP   INNER JOIN DESDIS D ON D.FICHA = C.FICHA   INNER JOIN DESCON E ON E.CONTA = A.CONTA WHERE   D.EXTRA = 'S'   AND D.BALCO LIKE '3211%'    AND NOT E.BALCO LIKE '3111%'    AND EXTRACT(MONTH FROM A.DTLAN) = '{Mes}'   AND A.VALOR > 0   AND EXTRACT(YEAR FROM A.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI) GROUP BY   A.EMPRESA,   SUBSTRING(C.CODLO_ANT FROM 3 FOR 2),SUBSTRING(C.CODLO_ANT FROM 5 FOR 2),   A.NEMPG,EXTRACT(YEAR FROM C.DATAE),   CASE WHEN D.RPROC = 'S' THEN 2     ELSE 1 END, A.DTLAN, C.PRODU  UNION ALL SELECT   A.EMPRESA,   CAST(SUBSTRING(C.CODLO_ANT FROM 3 FOR 2) AS VARCHAR(2)) AS ORG_CODIGO,   CAST(SUBSTRING(C.CODLO_ANT FROM 5 FOR 2) AS VARCHAR(2)) AS UNOR_CODIGO,   A.NEMPG AS EMP_NUMERO,     CAST(EXTRACT(YEAR FROM C.DATAE) AS VARCHAR(4)) AS ANOEMPENHO,   CAST(     CASE       WHEN D.RPROC = 'S' THEN 2         ELSE 1     END AS VARCHAR(1)   ) AS IRP_TIPO,    CAST(A.DTLAN AS DATE) AS MOVRP_DATA,   CAST(     CASE       WHEN SUM(A.VALOR) > 0 THEN 2       WHEN SUM(A.VALOR) < 0 THEN 5       END AS VARCHAR(1)   ) AS TMOVRP_MODALIDADEMOVIMENTO,     CAST(NULL AS VARCHAR(255)) AS MOVRP_MOTIVOCANCELAMENTO,     CAST(SUBSTRING(C.PRODU FROM 1 FOR 255) AS VARCHAR(255)) AS MOVRP_JustificativaForaOrdem,    sum(A.VALOR) AS MOVRP_VALOR FROM   RATEIO_PAGAMENTO  A   INNER JOIN DESSUB B ON B.PKEMP = A.PKEMP AND B.NUMSUB = A.NUMSUB   INNER JOIN DESPES C ON C.PKEMP = A.PKEMP   INNER JOIN DESDIS D ON D.FICHA = C.FICHA   INNER JOIN DESCON E ON E.CONTA = A.CONTA WHERE   D.EXTRA = 'S'   AND D.BALCO LIKE '3211%'    AND NOT E.BALCO LIKE '3111%'    AND EXTRACT(MONTH FROM A.DTLAN) = '{Mes}'   AND A.VALOR < 0   AND EXTRACT(YEAR FROM A.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI) GROUP BY   A.EMPRESA,   SUBSTRING(C.CODLO_ANT FROM 3 FOR 2),SUBSTRING(C.CODLO_ANT FROM 5 FOR 2),   A.NEMPG,EXTRACT(YEAR FROM C.DATAE),   CASE WHEN D.RPROC = 'S' THEN 2     ELSE 1 END, A.DTLAN, C.PRODU)sql";
// The same rows, reading the remainders' own liquidations and payments: in the blocks of the
// liquidations (4, 9) and of the payments (2, 3, 5), which group their rows, the court's inner
// joins written as left joins from the slot with the rows that found no match dropped (the keys
// of the view, of the sub-entries and of the accounts are never null), so the engine reads the
// remainder slots, their commitments by the slot and their liquidations and apportioned payments
// by the commitment instead of every sub-entry and payment of the year. Each of these blocks
// gives unique groups in its GROUP BY's order whatever the plan; the cancellations' block, whose
// rows come in the order the engine reads them, is left as it is.
constexpr char kMovimentoLiquidacoes[] =
    "FROM   VIEWLIQ V    INNER JOIN DESPES A ON A.PKEMP = V.PKEMP    INNER JOIN DESDIS B ON "
    "B.FICHA = A.FICHA  WHERE   B.EXTRA = 'S'";
// The LEFT JOINs run from the slot outward. V.PKEMP IS NOT NULL then drops every row that has no
// liquidation, and with it every row with no commitment, which gives back exactly the inner-join
// rows. The text ends on the same B.EXTRA condition as the text it replaces, so each block's
// remaining "AND …" conditions still follow it. Both texts are written with kMovimento's own
// spacing, so editing one without the other breaks the match.
constexpr char kMovimentoLiquidacoesPelaFicha[] =
    "FROM DESDIS B LEFT JOIN DESPES A ON A.FICHA = B.FICHA LEFT JOIN VIEWLIQ V ON V.PKEMP = "
    "A.PKEMP WHERE V.PKEMP IS NOT NULL AND B.EXTRA = 'S'";
// This text occurs in each of the four payment blocks of kMovimento, spacing included, and ends on
// D.EXTRA so that each block's own account and sign conditions continue after it.
constexpr char kMovimentoPagamentos[] =
    "FROM   RATEIO_PAGAMENTO  A   INNER JOIN DESSUB B ON B.PKEMP = A.PKEMP AND B.NUMSUB = "
    "A.NUMSUB   INNER JOIN DESPES C ON C.PKEMP = A.PKEMP   INNER JOIN DESDIS D ON D.FICHA = "
    "C.FICHA   INNER JOIN DESCON E ON E.CONTA = A.CONTA WHERE   D.EXTRA = 'S'";
// B is joined on A's keys, so B.PKEMP IS NOT NULL also requires a payment and a commitment.
// E.CONTA IS NOT NULL requires an account, and together they reproduce the inner joins. The
// blocks' E.BALCO conditions still follow after D.EXTRA and split the cash account from the
// others.
constexpr char kMovimentoPagamentosPelaFicha[] =
    "FROM DESDIS D LEFT JOIN DESPES C ON C.FICHA = D.FICHA LEFT JOIN RATEIO_PAGAMENTO A ON "
    "A.PKEMP = C.PKEMP LEFT JOIN DESSUB B ON B.PKEMP = A.PKEMP AND B.NUMSUB = A.NUMSUB LEFT JOIN "
    "DESCON E ON E.CONTA = A.CONTA WHERE B.PKEMP IS NOT NULL AND E.CONTA IS NOT NULL AND D.EXTRA "
    "= 'S'";
} // namespace

// Only the Mensal type has a statement. Any other run type raises ErroGerador in sqlDoTipo, before
// enviarTrocando is reached.
void MOVIMENTO_RESTO_PAGAR(UAplic &a) {
    // The placeholders are filled first, the month among them, and each court join is then paired
    // with its slot-first form. The cancellations' block starts FROM DESPES and matches neither
    // pair.
    const QString sql = enviarTrocando(sqlDoTipo(a, {.mensal = kMovimento}),
                                       {{kMovimentoLiquidacoes, kMovimentoLiquidacoesPelaFicha},
                                        {kMovimentoPagamentos, kMovimentoPagamentosPelaFicha}});
    // Rows come in UNION ALL order: cancellations, liquidations, liquidation annulments, cash
    // payments and annulments, then the other accounts' payments and annulments.
    gerarArquivo(a, "MOVIMENTO_RESTO_PAGAR", sql, true, [](UAplic &a, RecordDataset &ds) {
        // Logs on the row but does not skip it, so a remainder without organ or unit is still
        // written, with those fields null.
        verificaUnidade(a);
        // Read once and used both for the blank test and for the field text below.
        const QString orgao = a.campo("ORG_CODIGO");
        const QString unidade = a.campo("UNOR_CODIGO");
        // Always set by the statement. Each payment block filters VALOR by sign before summing, so
        // its CASE never falls through to NULL.
        const QString modalidade = a.campo("TMOVRP_MODALIDADEMOVIMENTO");
        // Blanks are removed from the modality before ocorreEm compares it with the list "2,3".
        // The result decides whether the justification field gets text.
        const bool pagamento = ocorreEm(QString(modalidade).remove(' '), QStringLiteral("2,3"));
        // A blank organ or unit gives a null field here, whereas S and Z of a blank would give
        // text (Z of "" pads to "000"). The cancellation reason comes cut to 255 by the statement
        // and is cut to 120 here. Only the cancellations' block selects one, so the other blocks
        // write a null field. Notification and law fields are always null.
        gravar(ds, {{"ORG_Codigo", orgao.trimmed().isEmpty() ? QString() : S(orgao, 2)},
                    {"UNOR_Codigo", unidade.trimmed().isEmpty() ? QString() : Z(unidade, 3)},
                    {"EMP_Numero", numeroEmpenho(a)},
                    {"IRP_Tipo", S(a.campo("IRP_TIPO"), 1)},
                    {"MOVRP_Data", D(a.campo("MOVRP_DATA"))},
                    {"TMOVRP_ModalidadeMovimento", I(modalidade)},
                    {"MOVRP_Valor", V(a.campo("MOVRP_VALOR"))},
                    {"MOVRP_MotivoCancelamento", S(a.campo("MOVRP_MOTIVOCANCELAMENTO"), 120)},
                    {"MOVRP_DocNotificacao", ""},
                    {"MOVRP_DataDocNotificacao", ""},
                    {"MOVRP_JustificativaForaOrdem",
                     pagamento ? S(a.campo("MOVRP_JUSTIFICATIVAFORAORDEM"), 255) : QString()},
                    {"LEI_Numero", ""},
                    {"DECR_Numero", ""}});
    });
}

// ---------------------------------------------------------------- ITEM_RESTO_PAGAR_NAO_PROCESSADO

namespace {
// Liquidations of the month of remainder appropriations, per commitment, element, date and type.
constexpr char kItemResto[] =
    R"sql(SELECT C.EMPRESA,     CAST(SUBSTRING(B.CODLO_ANT FROM 3 FOR 2) AS VARCHAR(2)) AS ORG_CODIGO,     CAST(SUBSTRING(B.CODLO_ANT FROM 5 FOR 2) AS VARCHAR(2)) AS UNOR_CODIGO,     B.NEMPG AS EMP_NUMERO,     SUBSTRING(B.CATEC_ANT FROM 8 FOR 2) AS ELDE_CODIGO,     SUBSTRING(B.CATEC_ANT FROM 11 FOR 2) AS SELDE_CODIGO,     A.DATAE AS MOVRP_DATA,     EXTRACT(YEAR FROM B.DATAE) AS ANOEMPENHO,     CASE WHEN c.rproc = 'S' THEN '2'     ELSE '1' END AS IRP_TIPO,     '4' AS TMOVRP_MODALIDADEMOVIMENTO,     '00' AS DELDE_CODIGO,     '1' AS IRP_QUANTIDADE, '09' AS IRP_UNIDADEMEDIDA,     SUM(A.VADEM) AS IRP_VALOR     FROM VIEWLIQ A     INNER JOIN DESPES B ON B.PKEMP = A.PKEMP     INNER JOIN DESDIS C ON C.FICHA = B.FICHA     WHERE C.BALCO LIKE '3211%'     AND EXTRACT(MONTH FROM A.DATAE) = '{Mes}'     AND EXTRACT(YEAR FROM A.DATAE) = (SELECT CADCLI.MEXER FROM CADCLI)     GROUP BY 1,2,3,4,5,6,7,8,9)sql";
// The same rows, reading the remainders' liquidations alone: the court's inner joins, which let
// the engine read every sub-entry of the year and look its commitment and slot up, written as
// left joins from the slot with the rows that found no commitment or liquidation dropped (the
// view's key is never null), so the engine reads the remainder slots, their commitments by the
// slot and their liquidations by the commitment. The groups are unique, so the rows come in the
// GROUP BY's order whatever the plan.
constexpr char kItemRestoJuncao[] =
    "FROM VIEWLIQ A     INNER JOIN DESPES B ON B.PKEMP = A.PKEMP     INNER JOIN DESDIS C ON "
    "C.FICHA = B.FICHA     WHERE C.BALCO LIKE '3211%'";
// The text ends on C.BALCO, the last condition of the text it replaces, so the month and year
// conditions that follow still attach. A.PKEMP IS NOT NULL drops slots with no commitment or no
// liquidation. Unlike the movement blocks, this statement has no EXTRA filter.
constexpr char kItemRestoPelaFicha[] =
    "FROM DESDIS C LEFT JOIN DESPES B ON B.FICHA = C.FICHA LEFT JOIN VIEWLIQ A ON A.PKEMP = "
    "B.PKEMP WHERE A.PKEMP IS NOT NULL AND C.BALCO LIKE '3211%'";
} // namespace

// Mensal only, as with the movements. Other run types raise ErroGerador in sqlDoTipo.
void ITEM_RESTO_PAGAR_NAO_PROCESSADO(UAplic &a) {
    // A single replacement, so the court text and its slot-first form are passed directly rather
    // than as a list of pairs.
    gerarArquivo(
        a, "ITEM_RESTO_PAGAR_NAO_PROCESSADO",
        enviarTrocando(sqlDoTipo(a, {.mensal = kItemResto}), kItemRestoJuncao, kItemRestoPelaFicha),
        true, [](UAplic &a, RecordDataset &ds) {
            // The same organ/unit ERROs as the movements file. The row is still written with
            // whatever codes it has.
            verificaUnidade(a);
            // The statement selects DELDE_CODIGO as the literal '00', so every row of it gives
            // "00" here.
            const QString detalhe = S(a.campo("DELDE_CODIGO"), 2);
            // False for every row of this statement, so IRP_QUANTIDADE ('1') and IRP_UNIDADEMEDIDA
            // ('09') are never written. Each record carries a null quantity and unit "99".
            const bool detalhado = detalhe != QLatin1String("00");
            // Unlike the movements file, organ and unit go through S and Z even when blank. A
            // blank unit is written "000".
            gravar(ds, {{"ORG_Codigo", S(a.campo("ORG_CODIGO"), 2)},
                        {"UNOR_Codigo", Z(a.campo("UNOR_CODIGO"), 3)},
                        {"EMP_Numero", numeroEmpenho(a)},
                        {"IRP_Tipo", S(a.campo("IRP_TIPO"), 1)},
                        {"MOVRP_Data", D(a.campo("MOVRP_DATA"))},
                        {"TMOVRP_ModalidadeMovimento", S(a.campo("TMOVRP_MODALIDADEMOVIMENTO"), 1)},
                        {"ELDE_Codigo", S(a.campo("ELDE_CODIGO"), 2)},
                        {"SELDE_Codigo", S(a.campo("SELDE_CODIGO"), 2)},
                        {"DELDE_Codigo", detalhe},
                        {"IRP_Quantidade", detalhado ? V(a.campo("IRP_QUANTIDADE")) : QString()},
                        {"IRP_UnidadeMedida",
                         detalhado ? S(a.campo("IRP_UNIDADEMEDIDA"), 2) : QStringLiteral("99")},
                        {"IRP_Valor", V(a.campo("IRP_VALOR"))}});
        });
}

// ---------------------------------------------------------------- registration

void registrarGeradoresRestosPagar(RegistroGeradores &r) {
    // Each generator is registered under the same file name it hands to gerarArquivo.
    r.registrar("INSCRICAO_RESTO_PAGAR", INSCRICAO_RESTO_PAGAR);
    r.registrar("MOVIMENTO_RESTO_PAGAR", MOVIMENTO_RESTO_PAGAR);
    r.registrar("ITEM_RESTO_PAGAR_NAO_PROCESSADO", ITEM_RESTO_PAGAR_NAO_PROCESSADO);
}

} // namespace qorb
