#include "Pagamentos.h"

#include "Decimal.h"
#include "Empenhos.h"
#include "Funcoes.h"
#include "Geradores.h"
#include "NumerosContrato.h"
#include "RegrasValor.h"

#include <QHash>
#include <cmath>
#include <concepts>

namespace qorb {

using namespace regras;

namespace {

QString numeroEmpenho(const UAplic &a) {
    return numeroDocumento(a.campo("EMP_NUMERO"), a.campo("ANOEMPENHO"));
}
QString numeroLiquidacao(const UAplic &a) {
    return numeroDocumento(a.campo("LIQ_NUMERO"), a.campo("ANOLIQUIDACAO"));
}
QString numeroPagamento(const UAplic &a) {
    return numeroDocumento(a.campo("PGTO_NUMERO"), a.campo("ANOPAGAMENTO"));
}

// An amount in whole cents, so that sums of amounts do not drift.
qint64 centavos(const QString &valor) {
    return centavosDoTexto(valor);
}

// Appends a record of a payment document: the file's own fields, then the paying account (bank,
// agency, account and type 3 when paid through a bank, nothing when paid in cash) and the
// creditor's account, which is never sent.
template <std::same_as<Campo>... Proprios>
void gravarComConta(RecordDataset &ds, const UAplic &a, bool banco, const Proprios &...proprios) {
    gravar(ds, {proprios...,
                {"BCO_Codigo", banco ? S(a.campo("BCO_CODIGO"), 3) : QString()},
                {"AGN_Codigo", banco ? S(a.campo("AGN_CODIGO"), 10) : QString()},
                {"CCBCO_Numero", banco ? S(a.campo("CCBCO_NUMERO"), 16) : QString()},
                {"CCBCO_Tipo", banco ? QStringLiteral("3") : QString()},
                {"BCO_CodigoCredor", ""},
                {"AGN_CodigoCredor", ""},
                {"CCBCO_NumeroCredor", ""},
                {"CCBCO_TipoCredor", ""}});
}

} // namespace

// ---------------------------------------------------------------- PAGAMENTO_EMPENHO

namespace {
// Positive apportionments of the month of budget commitments, summed per order and date, one
// row per covenant amendment of the commitment.
constexpr char kPagamento[] =
    R"sql(SELECT   D.EMPRESA,    A.ORDPG AS PGTO_NUMERO,   EXTRACT(YEAR FROM A.DTLAN) AS ANOPAGAMENTO,   A.DTLAN AS PGTO_DATA,   SUM(A.VALOR) AS PGTO_VALOR,   E.NUMCONV AS CONV_NUMERO,   E.ANO AS ANOCONVENIO,   H.TERMO AS CONV_NUMADITIVO FROM   RATEIO_PAGAMENTO A   INNER JOIN SUBORD B ON B.ORDPG = A.ORDPG    INNER JOIN DESPES C ON C.PKEMP = B.PKEMP    INNER JOIN DESDIS D ON D.FICHA = C.FICHA    LEFT JOIN CADCONV E ON E.CONVENIO = C.CONVENIO    LEFT JOIN CADCONVADITAMENTO H ON H.CONVENIO = E.CONVENIO WHERE   EXTRACT(MONTH FROM A.DTLAN) = '{Mes}'   AND EXTRACT(YEAR FROM A.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI)   AND C.TPEM NOT IN ('RD','AN','DA')   AND D.EXTRA = 'N'    AND A.VALOR > 0 GROUP BY D.EMPRESA, A.ORDPG, A.DTLAN, E.NUMCONV, E.ANO, H.Termo ORDER BY 3,2 ASCENDING)sql";
} // namespace

void PAGAMENTO_EMPENHO(UAplic &a) {
    gerarArquivo(a, "PAGAMENTO_EMPENHO", sqlDoTipo(a, {.mensal = kPagamento}), true,
                 [](UAplic &a, RecordDataset &ds) {
                     const NumeroConvenio convenio = VerificaCONV_NumAditivo(a, false);
                     gravar(ds, {{"PGTO_Numero", numeroPagamento(a)},
                                 {"PGTO_Data", D(a.campo("PGTO_DATA"))},
                                 {"PGTO_Valor", V(a.campo("PGTO_VALOR"))},
                                 {"CONV_Numero", S(convenio.numero, 16)},
                                 {"CONV_NumAditivo", S(convenio.aditivo, 16)}});
                 });
}

// ---------------------------------------------------------------- PAGAMENTO_EMPENHO_DOCUMENTO

namespace {
// The same apportionments with their bank or cash account: cheque, payment order or cash.
constexpr char kPagamentoDocumento[] =
    R"sql(SELECT   A.EMPRESA,  CASE     WHEN NOT C.BALCO LIKE '3111%' AND (A.CHEQN IS NULL or SUBSTRING(A.CHEQN FROM 1 FOR 1) ='') THEN A.ORDPG     WHEN NOT C.BALCO LIKE '3111%' AND (A.CHEQN IS NOT NULL) THEN A.CHEQN     ELSE 'DINHEIRO'   END AS PGTODOC_NUMDOCUMENTO,     CASE     WHEN NOT C.BALCO LIKE '3111%' AND (A.CHEQN IS NULL or SUBSTRING(A.CHEQN FROM 1 FOR 1) ='') THEN '5'     WHEN NOT C.BALCO LIKE '3111%' AND (A.CHEQN IS NOT NULL) THEN '1'     ELSE '3'   END AS PGTODOC_TIPODOCUMENTO,   A.ORDPG AS PGTO_NUMERO,    EXTRACT(YEAR FROM A.DTLAN) AS ANOPAGAMENTO,    CASE       WHEN C.BALCO NOT LIKE '3111%' THEN C.BANCO     END AS BCO_CODIGO,     CASE      WHEN C.BALCO NOT LIKE '3111%' THEN C.AGENCIA      ELSE ' '   END AS AGN_CODIGO,     CASE       WHEN C.BALCO NOT LIKE '3111%' THEN       CASE WHEN (SELECT CADCLI.TCEMT_CONTA FROM CADCLI) = 'C' THEN C.CONTAC          ELSE C.CONTA     END   END AS CCBCO_NUMERO,     CASE       WHEN C.BALCO LIKE '3114%' THEN '1'       WHEN (C.BALCO LIKE '3112%' OR (C.BALCO LIKE '3113%')) THEN '3'       WHEN C.BALCO LIKE '3121%' THEN '4'        ELSE '3'     END AS CCBCO_TIPO,     SUM(A.VALOR) AS PGTODOC_VALOR   FROM   RATEIO_PAGAMENTO A    INNER JOIN SUBORD B ON B.ORDPG = A.ORDPG    INNER JOIN DESCON C ON C.CONTA = A.CONTA    INNER JOIN DESPES E ON E.PKEMP = A.PKEMP    INNER JOIN DESDIS F ON F.FICHA = E.FICHA   WHERE   E.TPEM NOT IN ('RD','AN','DA')   AND F.EXTRA = 'N'    AND A.VALOR > 0   AND EXTRACT(MONTH FROM A.DTLAN) ='{Mes}'   AND EXTRACT(YEAR FROM A.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI)  GROUP BY 1,2,3,4,5,6,7,8,9, C.CONTA, C.CONTAC, C.BALCO  )sql";
} // namespace

void PAGAMENTO_EMPENHO_DOCUMENTO(UAplic &a) {
    // Rows of one document (number, type, payment) fold into the record written first: its
    // amount grows, its bank fields stay those of the first row.
    QHash<QString, int> documentos;
    gerarArquivo(a, "PAGAMENTO_EMPENHO_DOCUMENTO", sqlDoTipo(a, {.mensal = kPagamentoDocumento}),
                 true, [&documentos](UAplic &a, RecordDataset &ds) {
                     QString documento = a.campo("PGTODOC_NUMDOCUMENTO");
                     QString tipo;
                     if (!documento.trimmed().isEmpty()) {
                         documento = S(documento, 20);
                         tipo = S(a.campo("PGTODOC_TIPODOCUMENTO"), 1);
                     } else {
                         documento = S(a.campo("PGTO_NUMERO"), 20);
                         tipo = QStringLiteral("5");
                     }
                     const QString pagamento = numeroPagamento(a);
                     const QString chave = documento + QChar(0) + tipo + QChar(0) + pagamento;
                     const auto existente = documentos.constFind(chave);
                     if (existente != documentos.constEnd()) {
                         const int linha = *existente;
                         const qint64 soma = centavos(ds.value(linha, u"PGTODOC_Valor")) +
                                             centavos(a.campo("PGTODOC_VALOR"));
                         ds.setValue(linha, u"PGTODOC_Valor", V(textoDeCentavos(soma)));
                         return;
                     }
                     const bool banco = tipo != QLatin1String("3");
                     documentos.insert(chave, ds.rowCount());
                     gravarComConta(ds, a, banco, Campo{"PGTODOC_NumDocumento", documento},
                                    Campo{"PGTODOC_TipoDocumento", tipo},
                                    Campo{"PGTO_Numero", pagamento},
                                    Campo{"PGTODOC_Valor", V(a.campo("PGTODOC_VALOR"))});
                 });
}

// ---------------------------------------------------------------- PAGAMENTO_EMPENHO_LIQUIDACAO

namespace {
// The liquidation each positive apportionment of the month pays, through its sub-entry.
constexpr char kPagamentoLiquidacao[] =
    R"sql(SELECT   D.EMPRESA,   D.ORGAO AS ORG_CODIGO,    D.UNIDADE AS UNOR_CODIGO,    C.NEMPG AS EMP_NUMERO,    EXTRACT(YEAR FROM C.DATAE) AS ANOEMPENHO,    E.NUMSUB AS LIQ_NUMERO,    EXTRACT(YEAR FROM E.DATAE) AS ANOLIQUIDACAO,    A.ORDPG AS PGTO_NUMERO,   EXTRACT(YEAR FROM A.DTLAN) AS ANOPAGAMENTO FROM   RATEIO_PAGAMENTO A   INNER JOIN DESSUB F ON F.PKEMP = A.PKEMP AND F.NUMSUB = A.NUMSUB   INNER JOIN VIEWLIQ E ON E.PKEMP = F.PKEMP AND E.NUMSUB = F.NUMLIQ    INNER JOIN DESPES C ON C.PKEMP = A.PKEMP    INNER JOIN DESDIS D ON D.FICHA = C.FICHA  WHERE   EXTRACT(MONTH FROM A.DTLAN) = '{Mes}'   AND EXTRACT(YEAR FROM A.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI)   AND C.TPEM NOT IN ('RD','AN','DA')   AND D.EXTRA = 'N'   AND A.VALOR > 0 GROUP BY 1,2,3,4,5,6,7,8,9)sql";
} // namespace

void PAGAMENTO_EMPENHO_LIQUIDACAO(UAplic &a) {
    gerarArquivo(a, "PAGAMENTO_EMPENHO_LIQUIDACAO", sqlDoTipo(a, {.mensal = kPagamentoLiquidacao}),
                 true, [](UAplic &a, RecordDataset &ds) {
                     gravar(ds, {{"ORG_Codigo", S(a.campo("ORG_CODIGO"), 2)},
                                 {"UNOR_Codigo", Z(a.campo("UNOR_CODIGO"), 3)},
                                 {"EMP_Numero", numeroEmpenho(a)},
                                 {"LIQ_Numero", numeroLiquidacao(a)},
                                 {"PGTO_Numero", numeroPagamento(a)},
                                 {"PGTO_JustificativaForaOrdem", ""}});
                 });
}

// ---------------------------------------------------------------- ANULACAO_PAGAMENTO_EMPENHO

namespace {
// Negative apportionments of the month, with the payment they annul; amounts made positive.
constexpr char kAnulacaoPagamento[] =
    R"sql(SELECT   Coalesce(G.EMPRESA, i.empresa)as Empresa,   Coalesce(E.ORDPG, k.ordpg) AS PGTO_NUMERO,   Coalesce(EXTRACT(YEAR FROM E.DTPAG), EXTRACT(YEAR FROM l.DTPAG)) AS ANOPAGAMENTO,   case     when A.ORDPG = 0 then a.pkemp     else A.ORDPG   end AS ANUL_NUMNOTAANULACAO,   EXTRACT(YEAR FROM A.DTLAN) AS ANOANULACAO,   A.DTLAN AS ANUL_DATA,    Sum((A.VALOR *-1)) AS ANUL_VALOR,    case     when b.produ is null then CAST(SUBSTRING(l.PRODU FROM 1 FOR 120) AS VARCHAR(120))     else CAST(SUBSTRING(B.PRODU FROM 1 FOR 120) AS VARCHAR(120))   end AS ANUL_MOTIVO FROM   RATEIO_PAGAMENTO A   LEFT JOIN ORDPAG B ON B.ORDPG = A.ORDPG   LEFT JOIN DESSUB C ON C.PKEMP = A.PKEMP AND C.NUMSUB = A.NUMSUB   LEFT JOIN SUBORD D ON D.PKEMP = C.PKEMP AND D.NUMSUB = C.NUMSUBA    LEFT JOIN ORDPAG E ON E.ORDPG = D.ORDPG AND E.COMP = 'S'    LEFT JOIN DESPES F ON F.PKEMP = D.PKEMP    LEFT JOIN DESDIS G ON G.FICHA = F.FICHA    LEFT JOIN DESPES h ON h.pkemp = a.PKEMP    LEFT JOIN DESDIS i ON i.FICHA = h.FICHA    LEFT JOIN SUBORD k ON k.PKEMP = h.pkempa    LEFT JOIN ORDPAG l ON l.ORDPG = k.ORDPG  WHERE   A.VALOR < 0   AND EXTRACT(MONTH FROM A.DTLAN) = '{Mes}'    AND EXTRACT(YEAR FROM A.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI)   group by 1,2,3,4,5,6, 8 )sql";
} // namespace

void ANULACAO_PAGAMENTO_EMPENHO(UAplic &a) {
    gerarArquivo(
        a, "ANULACAO_PAGAMENTO_EMPENHO", sqlDoTipo(a, {.mensal = kAnulacaoPagamento}), true,
        [](UAplic &a, RecordDataset &ds) {
            gravar(ds, {{"PGTO_Numero", numeroPagamento(a)},
                        {"ANUL_NumNotaAnulacao",
                         numeroDocumento(a.campo("ANUL_NUMNOTAANULACAO"), a.campo("ANOANULACAO"))},
                        {"ANUL_Data", D(a.campo("ANUL_DATA"))},
                        {"ANUL_Valor", V(a.campo("ANUL_VALOR"))},
                        {"ANUL_Motivo", QStringLiteral("ANULAÇÃO DE PAGAMENTO")}});
        });
}

// ---------------------------------------------------------------- DESCONTO_LIQUIDADO

namespace {
// Withholdings of the sub-entries paid by the month's settled orders, per liquidation and type.
constexpr char kDescontoLiquidado[] =
    R"sql(SELECT   D.empresa,   D.ORGAO AS ORG_CODIGO,   D.UNIDADE AS UNOR_CODIGO,   B.NEMPG AS EMP_NUMERO,   EXTRACT(YEAR FROM B.DATAE) AS ANOEMPENHO,   A.NUMSUB AS LIQ_NUMERO,   EXTRACT(YEAR FROM A.DATAE) AS ANOLIQUIDACAO,   CASE     WHEN B.ELEMENTO = '11' THEN '1'     ELSE '5'   END AS DLIQ_ORIGEMDESCONTO,   CASE     WHEN E.BALCO_TCE = '21111060000' THEN '08'     WHEN E.BALCO_TCE LIKE '2111102%' THEN '05'     WHEN E.BALCO_TCE LIKE '2111301%' THEN '05'     WHEN E.BALCO_TCE LIKE '2111201%' THEN '06'     WHEN E.BALCO_TCE LIKE '2111202%' THEN '06'     WHEN E.BALCO_TCE LIKE '2111302%' THEN '06'     WHEN E.BALCO_TCE LIKE '2111101%' THEN '10'     WHEN E.BALCO_TCE LIKE '2111103%' THEN '13'     WHEN E.BALCO_TCE LIKE '2111107%' THEN '17'     WHEN E.CODRE LIKE '9113.05%' THEN '14'     WHEN E.CODRE LIKE '1112.04.31%' THEN '06'      WHEN E.CODRE LIKE '1112.04.32%' THEN '06'     WHEN E.CODRE LIKE '1112.04.34%' THEN '06'     ELSE '98'   END AS TDBG_CODIGO,   SUBSTRING('DESCONTO DE EMPENHO' FROM 1 FOR 255) AS TDBG_OUTRO,   COALESCE(SUM(C.VALOR),0) AS DLIQ_VALOR FROM DESCSUB C   INNER JOIN SUBORD W ON W.PKEMP = C.PKEMP AND W.NUMSUB = C.NUMSUB   INNER JOIN DESSUB H ON H.PKEMP = C.PKEMP AND H.NUMSUB = C.NUMSUB   INNER JOIN ORDPAG Y ON Y.ORDPG = W.ORDPG   INNER JOIN VIEWLIQ A ON A.PKEMP = C.PKEMP AND A.NUMSUB = H.NUMLIQ   INNER  JOIN DESPES B ON B.PKEMP = A.PKEMP   LEFT JOIN DESDIS D ON D.FICHA = B.FICHA   LEFT JOIN RECDIS E ON E.FICHA = C.FICHA   LEFT JOIN RECTAB F ON F.CODRE = E.CODRE WHERE   Y.VALOR >= 0   AND D.EXTRA = 'N'   AND EXTRACT(MONTH FROM Y.DTPAG) = '{Mes}'   AND EXTRACT(YEAR FROM Y.DTPAG) = (SELECT CADCLI.MEXER FROM CADCLI)   AND Y.COMP = 'S' GROUP BY 1,2,3,4,5,6,7,8,9 ORDER BY 1,2,3,4,5,6,7,8,9 )sql";
} // namespace

void DESCONTO_LIQUIDADO(UAplic &a) {
    gerarArquivo(
        a, "DESCONTO_LIQUIDADO", sqlDoTipo(a, {.mensal = kDescontoLiquidado}), true,
        [](UAplic &a, RecordDataset &ds) {
            const QString tipo = S(a.campo("TDBG_CODIGO"), 2);
            gravar(ds, {{"ORG_Codigo", S(a.campo("ORG_CODIGO"), 2)},
                        {"UNOR_Codigo", Z(a.campo("UNOR_CODIGO"), 3)},
                        {"EMP_Numero", numeroEmpenho(a)},
                        {"LIQ_Numero", numeroLiquidacao(a)},
                        {"DLIQ_OrigemDesconto", S(a.campo("DLIQ_ORIGEMDESCONTO"), 1)},
                        {"TDBG_Codigo", tipo},
                        {"TDBG_Outro",
                         tipo == QLatin1String("98") ? S(a.campo("TDBG_OUTRO"), 255) : QString()},
                        {"DLIQ_Valor", V(a.campo("DLIQ_VALOR"))}});
        });
}

// ---------------------------------------------------------------- DESCONTO_LIQUIDADO_PAGO

namespace {
// Withholdings paid over by the month's settled orders of value zero or more, with the revenue
// entry that received them and its account.
constexpr char kDescontoPago[] =
    R"sql(SELECT F.empresa,   CASE WHEN F.BALCO LIKE '3211%' THEN CAST(SUBSTRING(E.CODLO_ANT FROM 3 FOR 2) AS VARCHAR(2))   ELSE CAST(F.ORGAO AS VARCHAR(2)) END AS ORG_CODIGO,   CASE WHEN F.BALCO LIKE '3211%' THEN CAST(SUBSTRING(E.CODLO_ANT FROM 5 FOR 2) AS VARCHAR(2))   ELSE CAST(F.UNIDADE AS VARCHAR(2)) END AS UNOR_CODIGO,   E.NEMPG AS EMP_NUMERO,   EXTRACT(YEAR FROM E.DATAE) AS ANOEMPENHO,   I.NUMSUB AS LIQ_NUMERO, EXTRACT(YEAR FROM I.DATAE) AS ANOLIQUIDACAO,   CASE WHEN E.ELEMENTO = '11' THEN '1'   ELSE '5' END AS DLIQ_ORIGEMDESCONTO,   CASE WHEN D.BALCO_TCE = '21111060000' THEN '08'     WHEN D.BALCO_TCE LIKE '2111102%' THEN '05'     WHEN D.BALCO_TCE LIKE '2111201%' THEN '06'     WHEN D.BALCO_TCE LIKE '2111202%' THEN '06'     WHEN D.BALCO_TCE LIKE '2111302%' THEN '06'     WHEN D.BALCO_TCE LIKE '2111101%' THEN '10'     WHEN D.BALCO_TCE LIKE '2111103%' THEN '13'     WHEN D.BALCO_TCE LIKE '2111107%' THEN '17'     WHEN D.CODRE LIKE '9113.05%' THEN '14'     WHEN D.CODRE LIKE '1112.04.31%' THEN '06'     WHEN D.CODRE LIKE '1112.04.32%' THEN '06'     WHEN D.CODRE LIKE '1112.04.34%' THEN '06'     ELSE '98'   END AS TDBG_CODIGO,   G.NLANC AS DLP_NUMSEQUENCIAL,   C.DTPAG AS DLP_DATA, EXTRACT(YEAR FROM C.DTPAG) AS DLP_EXERCICIOREFERENCIA,   EXTRACT(MONTH FROM C.DTPAG) AS DLP_MESREFERENCIA,   CASE     WHEN J.BALCO LIKE '3111%' THEN  '3'     ELSE '5'   END AS DLP_TIPODOCUMENTO,   J.BANCO AS BCO_CODIGO,   J.AGENCIA AS AGN_CODIGO,   CASE     WHEN (SELECT CADCLI.TCEMT_CONTA FROM CADCLI) = 'C' THEN J.CONTAC     ELSE G.CONTA   END AS CCBCO_NUMERO,   CASE WHEN J.BALCO LIKE '3114%' THEN '1'     WHEN (J.BALCO LIKE '3112%' OR (J.BALCO LIKE '3113%')) THEN '3'     WHEN J.BALCO LIKE '3121%' THEN '4'     WHEN J.BALCO LIKE '3111%' THEN NULL     ELSE '3'   END AS CCBCO_TIPO,   SUM(A.VALOR) DLP_VALOR FROM   DESCSUB A   INNER JOIN SUBORD B ON B.PKEMP = A.PKEMP AND B.NUMSUB = A.NUMSUB   INNER JOIN ORDPAG C ON C.ORDPG = B.ORDPG   INNER JOIN RECDIS D ON D.FICHA = A.FICHA   INNER JOIN DESPES E ON E.PKEMP = B.PKEMP   INNER JOIN DESDIS F ON F.FICHA = E.FICHA   LEFT JOIN RECEIT G ON G.PKEMP = A.PKEMP AND G.NUMSUB = A.NUMSUB AND G.FICHA = A.FICHA   INNER JOIN DESSUB H ON H.PKEMP = A.PKEMP AND H.NUMSUB = A.NUMSUB   INNER JOIN VIEWLIQ I ON I.PKEMP = H.PKEMP AND I.NUMSUB = H.NUMLIQ   INNER JOIN DESCON J ON J.CONTA = G.CONTA WHERE   C.COMP = 'S'   AND C.VALOR >= 0   AND EXTRACT(MONTH FROM C.DTPAG) = '{Mes}'   AND EXTRACT(YEAR FROM C.DTPAG) = (SELECT CADCLI.MEXER FROM CADCLI)   AND (F.EXTRA = 'N' OR F.BALCO LIKE '3211%') GROUP BY F.EMPRESA, F.BALCO, F.ORGAO, F.UNIDADE, E.CODLO_ANT, E.NEMPG, E.DATAE, I.NUMSUB,   C.DTPAG, I.DATAE, E.ELEMENTO, E.BALCO_TCE, D.BALCO_TCE, D.CODRE, G.NLANC, C.DTPAG, J.BANCO, J.AGENCIA,   G.CONTA, J.BALCO, J.CONTAC )sql";
// December 2011: December's settled orders with a positive value, and besides the zero-value
// settled orders of the whole year.
constexpr char kDescontoPagoDezembro2011[] =
    R"sql(SELECT F.empresa,   CASE WHEN F.BALCO LIKE '3211%' THEN CAST(SUBSTRING(E.CODLO_ANT FROM 3 FOR 2) AS VARCHAR(2))   ELSE CAST(F.ORGAO AS VARCHAR(2)) END AS ORG_CODIGO,   CASE WHEN F.BALCO LIKE '3211%' THEN CAST(SUBSTRING(E.CODLO_ANT FROM 5 FOR 2) AS VARCHAR(2))   ELSE CAST(F.UNIDADE AS VARCHAR(2)) END AS UNOR_CODIGO,   E.NEMPG AS EMP_NUMERO,   EXTRACT(YEAR FROM E.DATAE) AS ANOEMPENHO,   I.NUMSUB AS LIQ_NUMERO, EXTRACT(YEAR FROM I.DATAE) AS ANOLIQUIDACAO,   CASE WHEN E.ELEMENTO = '11' THEN '1'   ELSE '5' END AS DLIQ_ORIGEMDESCONTO,   CASE WHEN D.BALCO_TCE = '21111060000' THEN '08'     WHEN D.BALCO_TCE LIKE '2111102%' THEN '05'     WHEN D.BALCO_TCE LIKE '2111201%' THEN '06'     WHEN D.BALCO_TCE LIKE '2111202%' THEN '06'     WHEN D.BALCO_TCE LIKE '2111302%' THEN '06'     WHEN D.BALCO_TCE LIKE '2111101%' THEN '10'     WHEN D.BALCO_TCE LIKE '2111103%' THEN '13'     WHEN D.BALCO_TCE LIKE '2111107%' THEN '17'     WHEN D.CODRE LIKE '9113.05%' THEN '14'     WHEN D.CODRE LIKE '1112.04.31%' THEN '06'     WHEN D.CODRE LIKE '1112.04.32%' THEN '06'     WHEN D.CODRE LIKE '1112.04.34%' THEN '06'     ELSE '98'   END AS TDBG_CODIGO,   G.NLANC AS DLP_NUMSEQUENCIAL,   C.DTPAG AS DLP_DATA, EXTRACT(YEAR FROM C.DTPAG) AS DLP_EXERCICIOREFERENCIA,   EXTRACT(MONTH FROM C.DTPAG) AS DLP_MESREFERENCIA,   CASE     WHEN J.BALCO LIKE '3111%' THEN  '3'     ELSE '5'   END AS DLP_TIPODOCUMENTO,   J.BANCO AS BCO_CODIGO,   J.AGENCIA AS AGN_CODIGO,   CASE     WHEN (SELECT CADCLI.TCEMT_CONTA FROM CADCLI) = 'C' THEN J.CONTAC     ELSE G.CONTA   END AS CCBCO_NUMERO,   CASE WHEN J.BALCO LIKE '3114%' THEN '1'     WHEN (J.BALCO LIKE '3112%' OR (J.BALCO LIKE '3113%')) THEN '3'     WHEN J.BALCO LIKE '3121%' THEN '4'     WHEN J.BALCO LIKE '3111%' THEN NULL     ELSE '3'   END AS CCBCO_TIPO,   SUM(A.VALOR) DLP_VALOR FROM   DESCSUB A   INNER JOIN SUBORD B ON B.PKEMP = A.PKEMP AND B.NUMSUB = A.NUMSUB   INNER JOIN ORDPAG C ON C.ORDPG = B.ORDPG   INNER JOIN RECDIS D ON D.FICHA = A.FICHA   INNER JOIN DESPES E ON E.PKEMP = B.PKEMP   INNER JOIN DESDIS F ON F.FICHA = E.FICHA   LEFT JOIN RECEIT G ON G.PKEMP = A.PKEMP AND G.NUMSUB = A.NUMSUB AND G.FICHA = A.FICHA   INNER JOIN DESSUB H ON H.PKEMP = A.PKEMP AND H.NUMSUB = A.NUMSUB   INNER JOIN VIEWLIQ I ON I.PKEMP = H.PKEMP AND I.NUMSUB = H.NUMLIQ   INNER JOIN DESCON J ON J.CONTA = G.CONTA WHERE   C.COMP = 'S'   AND C.VALOR > 0   AND EXTRACT(MONTH FROM C.DTPAG) = '12'   AND EXTRACT(YEAR FROM C.DTPAG) = (SELECT CADCLI.MEXER FROM CADCLI)   AND (F.EXTRA = 'N' OR F.BALCO LIKE '3211%') GROUP BY F.EMPRESA, F.BALCO, F.ORGAO, F.UNIDADE, E.CODLO_ANT, E.NEMPG, E.DATAE, I.NUMSUB,   C.DTPAG, I.DATAE, E.ELEMENTO, E.BALCO_TCE, D.BALCO_TCE, D.CODRE, G.NLANC, C.DTPAG, J.BANCO, J.AGENCIA,   G.CONTA, J.BALCO, J.CONTAC  UNION ALL SELECT F.empresa,   CASE WHEN F.BALCO LIKE '3211%' THEN CAST(SUBSTRING(E.CODLO_ANT FROM 3 FOR 2) AS VARCHAR(2))   ELSE CAST(F.ORGAO AS VARCHAR(2)) END AS ORG_CODIGO,   CASE WHEN F.BALCO LIKE '3211%' THEN CAST(SUBSTRING(E.CODLO_ANT FROM 5 FOR 2) AS VARCHAR(2))   ELSE CAST(F.UNIDADE AS VARCHAR(2)) END AS UNOR_CODIGO,   E.NEMPG AS EMP_NUMERO,   EXTRACT(YEAR FROM E.DATAE) AS ANOEMPENHO,   I.NUMSUB AS LIQ_NUMERO, EXTRACT(YEAR FROM I.DATAE) AS ANOLIQUIDACAO,   CASE WHEN E.ELEMENTO = '11' THEN '1'   ELSE '5' END AS DLIQ_ORIGEMDESCONTO,   CASE WHEN D.BALCO_TCE = '21111060000' THEN '08'     WHEN D.BALCO_TCE LIKE '2111102%' THEN '05'     WHEN D.BALCO_TCE LIKE '2111201%' THEN '06'     WHEN D.BALCO_TCE LIKE '2111202%' THEN '06'     WHEN D.BALCO_TCE LIKE '2111302%' THEN '06'     WHEN D.BALCO_TCE LIKE '2111101%' THEN '10'     WHEN D.BALCO_TCE LIKE '2111103%' THEN '13'     WHEN D.BALCO_TCE LIKE '2111107%' THEN '17'     WHEN D.CODRE LIKE '9113.05%' THEN '14'     WHEN D.CODRE LIKE '1112.04.31%' THEN '06'     WHEN D.CODRE LIKE '1112.04.32%' THEN '06'     WHEN D.CODRE LIKE '1112.04.34%' THEN '06'     ELSE '98'   END AS TDBG_CODIGO,   G.NLANC AS DLP_NUMSEQUENCIAL,   C.DTPAG AS DLP_DATA, EXTRACT(YEAR FROM C.DTPAG) AS DLP_EXERCICIOREFERENCIA,   EXTRACT(MONTH FROM C.DTPAG) AS DLP_MESREFERENCIA,   CASE     WHEN J.BALCO LIKE '3111%' THEN  '3'     ELSE '5'   END AS DLP_TIPODOCUMENTO,   J.BANCO AS BCO_CODIGO,   J.AGENCIA AS AGN_CODIGO,   CASE     WHEN (SELECT CADCLI.TCEMT_CONTA FROM CADCLI) = 'C' THEN J.CONTAC     ELSE G.CONTA   END AS CCBCO_NUMERO,   CASE WHEN J.BALCO LIKE '3114%' THEN '1'     WHEN (J.BALCO LIKE '3112%' OR (J.BALCO LIKE '3113%')) THEN '3'     WHEN J.BALCO LIKE '3121%' THEN '4'     WHEN J.BALCO LIKE '3111%' THEN NULL     ELSE '3'   END AS CCBCO_TIPO,   SUM(A.VALOR) DLP_VALOR FROM   DESCSUB A   INNER JOIN SUBORD B ON B.PKEMP = A.PKEMP AND B.NUMSUB = A.NUMSUB   INNER JOIN ORDPAG C ON C.ORDPG = B.ORDPG   INNER JOIN RECDIS D ON D.FICHA = A.FICHA   INNER JOIN DESPES E ON E.PKEMP = B.PKEMP   INNER JOIN DESDIS F ON F.FICHA = E.FICHA   LEFT JOIN RECEIT G ON G.PKEMP = A.PKEMP AND G.NUMSUB = A.NUMSUB AND G.FICHA = A.FICHA   INNER JOIN DESSUB H ON H.PKEMP = A.PKEMP AND H.NUMSUB = A.NUMSUB   INNER JOIN VIEWLIQ I ON I.PKEMP = H.PKEMP AND I.NUMSUB = H.NUMLIQ   INNER JOIN DESCON J ON J.CONTA = G.CONTA WHERE   C.COMP = 'S'   AND C.VALOR = 0   AND EXTRACT(YEAR FROM C.DTPAG) = (SELECT CADCLI.MEXER FROM CADCLI)   AND (F.EXTRA = 'N' OR F.BALCO LIKE '3211%') GROUP BY F.EMPRESA, F.BALCO, F.ORGAO, F.UNIDADE, E.CODLO_ANT, E.NEMPG, E.DATAE, I.NUMSUB,   C.DTPAG, I.DATAE, E.ELEMENTO, E.BALCO_TCE, D.BALCO_TCE, D.CODRE, G.NLANC, C.DTPAG, J.BANCO, J.AGENCIA,   G.CONTA, J.BALCO, J.CONTAC )sql";
} // namespace

void DESCONTO_LIQUIDADO_PAGO(UAplic &a) {
    const bool dezembro2011 = a.Mes() == QLatin1String("12") && a.Ano() == QLatin1String("2011");
    const QString sql =
        sqlDoTipo(a, {.mensal = dezembro2011 ? kDescontoPagoDezembro2011 : kDescontoPago});
    gerarArquivo(a, "DESCONTO_LIQUIDADO_PAGO", sql, true, [](UAplic &a, RecordDataset &ds) {
        // A cash account has no account type: then no bank fields.
        const bool banco = !a.campo("CCBCO_TIPO").isEmpty();
        gravarComConta(
            ds, a, banco, Campo{"ORG_Codigo", S(a.campo("ORG_CODIGO"), 2)},
            Campo{"UNOR_Codigo", Z(a.campo("UNOR_CODIGO"), 3)},
            Campo{"EMP_Numero", numeroEmpenho(a)}, Campo{"LIQ_Numero", numeroLiquidacao(a)},
            Campo{"DLIQ_OrigemDesconto", S(a.campo("DLIQ_ORIGEMDESCONTO"), 1)},
            Campo{"TDBG_Codigo", S(a.campo("TDBG_CODIGO"), 2)},
            Campo{"DLP_NumSequencial", I(a.campo("DLP_NUMSEQUENCIAL"))},
            Campo{"DLP_ExercicioReferencia", S(a.campo("DLP_EXERCICIOREFERENCIA"), 4)},
            Campo{"DLP_MesReferencia", Z(a.campo("DLP_MESREFERENCIA"), 2)},
            Campo{"DLP_Data", D(a.campo("DLP_DATA"))}, Campo{"DLP_Valor", V(a.campo("DLP_VALOR"))},
            Campo{"DLP_TipoDocumento", S(a.campo("DLP_TIPODOCUMENTO"), 1)});
    });
}

// ---------------------------------------------------------------- ANULACAO_ESTORNO_DESC_LIQUIDAD

namespace {
// Withholdings of the liquidations annulled in the month, made positive.
constexpr char kEstornoDescLiquidado[] =
    R"sql(SELECT   D.empresa,   D.ORGAO AS ORG_CODIGO,   D.UNIDADE AS UNOR_CODIGO,   B.NEMPG AS EMP_NUMERO,   EXTRACT(YEAR FROM B.DATAE) AS ANOEMPENHO,   G.NUMSUB AS LIQ_NUMERO,   EXTRACT(YEAR FROM G.DATAE) AS ANOLIQUIDACAO,   CASE     WHEN B.ELEMENTO = '11' THEN '1'     ELSE '5'   END AS DLIQ_ORIGEMDESCONTO,   CASE     WHEN E.BALCO_TCE = '21111060000' THEN '08'     WHEN E.BALCO_TCE LIKE '2111102%' THEN '05'     WHEN E.BALCO_TCE LIKE '2111201%' THEN '06'     WHEN E.BALCO_TCE LIKE '2111202%' THEN '06'     WHEN E.BALCO_TCE LIKE '2111302%' THEN '06'     WHEN E.BALCO_TCE LIKE '2111101%' THEN '10'     WHEN E.BALCO_TCE LIKE '2111103%' THEN '13'     WHEN E.BALCO_TCE LIKE '2111107%' THEN '17'     WHEN E.CODRE LIKE '9113.05%' THEN '14'     WHEN E.CODRE LIKE '1112.04.31%' THEN '06'     WHEN E.CODRE LIKE '1112.04.32%' THEN '06'     WHEN E.CODRE LIKE '1112.04.34%' THEN '06'     ELSE '98'   END AS TDBG_CODIGO,   SUBSTRING('ESTORNO DE DESCONTO LIQUIDADO' FROM 1 FOR 255) AS AEDLIQ_MOTIVO,   (COALESCE(SUM(C.VALOR),0) * -1) AS AEDLIQ_VALOR FROM   VIEWLIQ A   INNER JOIN DESPES B ON B.PKEMP = A.PKEMP   INNER JOIN DESCSUB C ON C.PKEMP = A.PKEMP AND C.NUMSUB = A.NUMSUB   INNER JOIN DESDIS D ON D.FICHA = B.FICHA   INNER JOIN RECDIS E ON E.FICHA = C.FICHA   LEFT JOIN RECTAB F ON F.CODRE = E.CODRE   INNER JOIN DESSUB G ON G.PKEMP = A.PKEMP AND G.NUMSUBA = A.NUMSUB WHERE   EXTRACT(MONTH FROM A.DATAE) = '{Mes}'   AND EXTRACT(YEAR FROM A.DATAE) = (SELECT CADCLI.MEXER FROM CADCLI)   AND A.VADEM < 0   AND (D.EXTRA = 'N' OR D.BALCO LIKE '3211%') GROUP BY   1,2,3,4,5,6,7,8,9,10)sql";
} // namespace

void ANULACAO_ESTORNO_DESC_LIQUIDAD(UAplic &a) {
    gerarArquivo(a, "ANULACAO_ESTORNO_DESC_LIQUIDAD",
                 sqlDoTipo(a, {.mensal = kEstornoDescLiquidado}), true,
                 [](UAplic &a, RecordDataset &ds) {
                     gravar(ds, {{"ORG_Codigo", S(a.campo("ORG_CODIGO"), 2)},
                                 {"UNOR_Codigo", Z(a.campo("UNOR_CODIGO"), 3)},
                                 {"EMP_Numero", numeroEmpenho(a)},
                                 {"LIQ_Numero", numeroLiquidacao(a)},
                                 {"DLIQ_OrigemDesconto", S(a.campo("DLIQ_ORIGEMDESCONTO"), 1)},
                                 {"TDBG_Codigo", S(a.campo("TDBG_CODIGO"), 2)},
                                 {"AEDLIQ_Motivo", S(a.campo("AEDLIQ_MOTIVO"), 255)},
                                 {"AEDLIQ_Valor", V(a.campo("AEDLIQ_VALOR"))}});
                 });
}

// ---------------------------------------------------------------- ANULACAO_ESTORNO_DESC_LIQ_PAGO

namespace {
// Withholdings of the month's settled orders with a negative value, made positive.
constexpr char kEstornoDescPago[] =
    R"sql(SELECT   F.empresa,   CASE     WHEN F.BALCO LIKE '3211%' THEN SUBSTRING(E.CODLO_ANT FROM 3 FOR 2)     ELSE F.ORGAO   END AS ORG_CODIGO,   CASE     WHEN F.BALCO LIKE '3211%' THEN SUBSTRING(E.CODLO_ANT FROM 5 FOR 2)     ELSE F.UNIDADE END AS UNOR_CODIGO,   E.NEMPG AS EMP_NUMERO,   EXTRACT(YEAR FROM E.DATAE) AS ANOEMPENHO,   A.NUMSUB AS LIQ_NUMERO,   EXTRACT(YEAR FROM I.DATAE) AS ANOLIQUIDACAO,   CASE     WHEN E.ELEMENTO = '11' THEN '1'     ELSE '5'   END AS DLIQ_ORIGEMDESCONTO,   CASE     WHEN D.BALCO_TCE = '21111060000' THEN '08'     WHEN D.BALCO_TCE LIKE '2111102%' THEN '05'     WHEN D.BALCO_TCE LIKE '2111201%' THEN '06'     WHEN D.BALCO_TCE LIKE '2111202%' THEN '06'     WHEN D.BALCO_TCE LIKE '2111302%' THEN '06'     WHEN D.BALCO_TCE LIKE '2111101%' THEN '10'     WHEN D.BALCO_TCE LIKE '2111103%' THEN '13'     WHEN D.BALCO_TCE LIKE '2111107%' THEN '17'     WHEN D.CODRE LIKE '9113.05%' THEN '14'     WHEN D.CODRE LIKE '1112.04.31%' THEN '06'     WHEN D.CODRE LIKE '1112.04.32%' THEN '06'     WHEN D.CODRE LIKE '1112.04.34%' THEN '06'     ELSE '98'   END AS TDBG_CODIGO,   G.NLANC AS DLP_NUMSEQUENCIAL,   'ANULAÇÃO DE PAGAMENTO' AS AEDLP_MOTIVO,   (A.VALOR * -1) AS AEDLP_VALOR FROM   DESCSUB A   INNER JOIN SUBORD B ON B.PKEMP = A.PKEMP AND B.NUMSUB = A.NUMSUB   INNER JOIN ORDPAG C ON C.ORDPG = B.ORDPG   INNER JOIN RECDIS D ON D.FICHA = A.FICHA   INNER JOIN DESPES E ON E.PKEMP = B.PKEMP   INNER JOIN DESDIS F ON F.FICHA = E.FICHA   INNER JOIN DESSUB I ON I.PKEMP = A.PKEMP AND I.NUMSUBA = A.NUMSUB   INNER JOIN RECEIT G ON G.PKEMP = I.PKEMP AND G.NUMSUB = I.NUMSUB AND G.FICHA = A.FICHA   INNER JOIN DESCON J ON J.CONTA = G.CONTA WHERE   C.COMP = 'S'   AND C.VALOR < 0   AND EXTRACT(MONTH FROM C.DTPAG) = '{Mes}'   AND EXTRACT(YEAR FROM C.DTPAG) = (SELECT CADCLI.MEXER FROM CADCLI)   AND (F.EXTRA = 'N' OR F.BALCO LIKE '3211%'))sql";
} // namespace

void ANULACAO_ESTORNO_DESC_LIQ_PAGO(UAplic &a) {
    gerarArquivo(a, "ANULACAO_ESTORNO_DESC_LIQ_PAGO", sqlDoTipo(a, {.mensal = kEstornoDescPago}),
                 true, [](UAplic &a, RecordDataset &ds) {
                     gravar(ds, {{"ORG_Codigo", S(a.campo("ORG_CODIGO"), 2)},
                                 {"UNOR_Codigo", Z(a.campo("UNOR_CODIGO"), 3)},
                                 {"EMP_Numero", numeroEmpenho(a)},
                                 {"LIQ_Numero", numeroLiquidacao(a)},
                                 {"DLIQ_OrigemDesconto", S(a.campo("DLIQ_ORIGEMDESCONTO"), 1)},
                                 {"TDBG_Codigo", S(a.campo("TDBG_CODIGO"), 2)},
                                 {"DLP_NumSequencial", I(a.campo("DLP_NUMSEQUENCIAL"))},
                                 {"AEDLP_Motivo", S(a.campo("AEDLP_MOTIVO"), 255)},
                                 {"AEDLP_Valor", V(a.campo("AEDLP_VALOR"))}});
                 });
}

// ---------------------------------------------------------------- registration

void registrarGeradoresPagamentos(RegistroGeradores &r) {
    r.registrar("PAGAMENTO_EMPENHO", PAGAMENTO_EMPENHO);
    r.registrar("PAGAMENTO_EMPENHO_DOCUMENTO", PAGAMENTO_EMPENHO_DOCUMENTO);
    r.registrar("PAGAMENTO_EMPENHO_LIQUIDACAO", PAGAMENTO_EMPENHO_LIQUIDACAO);
    r.registrar("ANULACAO_PAGAMENTO_EMPENHO", ANULACAO_PAGAMENTO_EMPENHO);
    r.registrar("DESCONTO_LIQUIDADO", DESCONTO_LIQUIDADO);
    r.registrar("DESCONTO_LIQUIDADO_PAGO", DESCONTO_LIQUIDADO_PAGO);
    r.registrar("ANULACAO_ESTORNO_DESC_LIQUIDAD", ANULACAO_ESTORNO_DESC_LIQUIDAD);
    r.registrar("ANULACAO_ESTORNO_DESC_LIQ_PAGO", ANULACAO_ESTORNO_DESC_LIQ_PAGO);
}

} // namespace qorb
