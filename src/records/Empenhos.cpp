#include "Empenhos.h"

#include "Geradores.h"
#include "NumerosContrato.h"
#include "RegrasValor.h"

namespace qorb {

using namespace regras;

namespace {
// The checks of this source, with their codes (RegrasLog.h).
const Regra kAnulacaoLiquidacaoEmpenho01{
    "ANULACAO_LIQUIDACAO_EMPENHO", 1,
    "Histórico da Anulação de Liquidação do Empenho não pode ser vazio"};
const Regra kAnulacaoEmpenho01{"ANULACAO_EMPENHO", 1,
                               "Histórico do Empenho de Anulação não pode ser vazio"};
const Regra kEmpenho01{"EMPENHO", 1, "Histórico do Empenho não Informado"};
const Regra kEmpenho02{"EMPENHO", 2, "Número da Licitação do Empenho não Informado"};
const Regra kEmpenho03{"EMPENHO", 3, "Tipo do Contrato do Empenho não Informado"};
const Regra kLiquidacaoEmpenho01{"LIQUIDACAO_EMPENHO", 1,
                                 "Matricula do Responsável pela Liquidação não Informado"};
const Regra kNotaFiscal01{"NOTA_FISCAL", 1, "Data da Nota Fiscal não pode ser vazia"};
} // namespace

QString numeroDocumento(const QString &numero, const QString &ano) {
    return S(Z(numero, 6) + '/' + ano, 11);
}

bool ocorreEm(const QString &codigo, const QString &lista) {
    return !codigo.isEmpty() && lista.contains(codigo);
}

namespace {

const QString kEmpenho = QStringLiteral("Módulo Contas > Despesa > 1 - Empenho");
const QString kLiquidacao = QStringLiteral("Módulo Contas > Despesa > 2 - Liquidação");

QString semBrancos(QString texto) {
    return texto.remove(' ');
}

// The commitment and liquidation numbers of the current row, from the columns given.
QString numeroEmpenho(const UAplic &a, const QString &ano = QStringLiteral("ANOEMPENHO")) {
    return numeroDocumento(a.campo("EMP_NUMERO"), a.campo(ano));
}

} // namespace

// ---------------------------------------------------------------- EMPENHO

namespace {
// Budget commitments of the month other than annulments and remainders, with a positive value.
constexpr char kEmpenhoSql[] =
    R"sql(SELECT   B.EMPRESA,  A.CODOBRA,  B.ORGAO AS ORG_CODIGO,   B.UNIDADE AS UNOR_CODIGO,  A.NEMPG AS EMP_NUMERO,   EXTRACT(YEAR FROM A.DATAE) AS ANOEMPENHO,   B.FUNCAO AS FN_CODIGO,   B.SUBFUNCAO AS SFN_CODIGO,   B.PROGRAMA AS PRG_CODIGO,   B.PROJATIV AS PRAT_NUMERO,   A.CATEGORIA AS CTEC_CODIGO,   A.GRUPO AS NDESP_CODIGO,   A.MODALIDADE AS MDAP_CODIGO,   A.ELEMENTO AS ELDE_CODIGO,   A.DESDOBRO AS SELDE_CODIGO,   COALESCE(B.GRUPO_TCE,'999') AS FREC_CODIGO,   A.DATAE AS EMP_DATA,   CASE     WHEN A.TPEM = 'ES' THEN '1'     WHEN A.TPEM = 'GL' THEN '2'     WHEN A.TPEM = 'OR' THEN '3'     ELSE '3'   END AS EMP_TIPO,   A.VADEM AS EMP_VALOR,   CAST(SUBSTRING(A.PRODU FROM 1 FOR 255) AS VARCHAR(255)) AS EMP_DESCRICAO,   CASE     WHEN SUBSTRING(A.CATEC FROM 1 FOR 3) = '3.1' THEN 'S'     WHEN SUBSTRING(A.LICIT FROM 1 FOR 1) = '' THEN 'S'     WHEN (A.LICIT IS NULL OR A.LICIT LIKE 'DISPENSA%') THEN 'S'     WHEN A.LICIT LIKE 'INEX%' THEN 'S'     WHEN A.ELEMENTO = '11' THEN 'S'     ELSE 'N'   END AS EMP_COMPRADIRETAPROCESSO,   C.INSMF AS CG_IDENTIFICACAO,   CASE     WHEN A.PROCLIC IS NOT NULL THEN       CASE         WHEN (SELECT CADCLI.TCEMT_NUMLIC FROM CADCLI) = 'M' THEN           '0000000'||SUBSTRING(A.NUMLICMOD FROM 1 FOR 5)||'20'||SUBSTRING(A.NUMLICMOD FROM 6 FOR 2)         ELSE           '00000'||SUBSTRING(A.PROCLIC FROM 1 FOR 6) ||'/20'||SUBSTRING(A.PROCLIC FROM 8 FOR 2)       END   END AS PLIC_NUMERO,   CASE     WHEN G.ESPECIETCE is not null then G.ESPECIETCE     WHEN A.LICIT like 'MAT / SERV - CONVITE' THEN '01'     WHEN A.LICIT like 'OBRA CONVITE' THEN '02'     WHEN A.LICIT like 'MAT / SERV - TOMADA' THEN '03'     WHEN A.LICIT like 'OBRA TOMADA' THEN '04'     WHEN A.LICIT like 'MAT / SERV - CONCORRENCIA' THEN '05'     WHEN A.LICIT like 'OBRA CONCORRENCIA' THEN '06'     WHEN A.LICIT LIKE 'LEIL%' THEN '07'     WHEN A.LICIT LIKE 'DISPENSA%' THEN '08'     WHEN A.LICIT LIKE 'INEX%' THEN '09'     WHEN A.LICIT like 'PREGÃO PRESENCIAL' THEN '12'     WHEN A.LICIT like 'PREGÃO ELETRÔNICO' THEN '13'     ELSE '08'   END  AS MLIC_CODIGO,   CASE     WHEN ((A.CONTRATO IS NOT NULL) or (SUBSTRING(A.CONTRATO FROM 1 FOR 1) <> '')) THEN '1'     ELSE '3'   END AS EMP_INSTRUMENTOCONTRATO,   A.CONTRATO AS CONT_NUMERO,   (select Max(TERMO) From  CONTRATOSADITAMENTO where CONTRATO = D.CODIGO) AS CONT_NUMADITIVO,   CAST(D.TIPOCO AS INTEGER) AS CONT_TIPO,   Coalesce((select first 1     CASE       WHEN (W.VALOR <> 0 AND W.DATAENCERRAMENTO = D.VIGENF) THEN CAST('2' AS INTEGER)       WHEN (W.VALOR <> 0 AND W.DATAENCERRAMENTO <> D.VIGENF) THEN CAST('4' AS INTEGER)       WHEN (W.VALOR = 0 AND W.DATAENCERRAMENTO <> D.VIGENF) THEN CAST('3' AS INTEGER)       ELSE CAST('1' AS INTEGER)     END AS CONT_NATUREZA    From CONTRATOSADITAMENTO W where W.CONTRATO = D.CODIGO   ), '1') AS CONT_NATUREZA,   E.NUMCONV AS CONV_NUMERO,   E.ANO AS ANOCONVENIO,   (select Max(TERMO) From  CADCONVADITAMENTO where CONVENIO = e.CONVENIO) AS CONV_NUMADITIVO,   a.TCEMT_TIPOENG AS Emp_TipoServicoEngenharia,   COALESCE(A.TIPO_FUNDMT,     (CASE        WHEN SUBSTRING(A.CATEC FROM 1 FOR 3) = '3.1' THEN '2'       WHEN SUBSTRING(A.LICIT FROM 1 FOR 1) = '' THEN '2'       WHEN (A.LICIT IS NULL OR A.LICIT LIKE '%24%') THEN '3'       WHEN (A.LICIT IS NULL OR A.LICIT LIKE 'DISPENSA%') THEN '2'       WHEN A.LICIT LIKE 'INEX%' THEN '2'       WHEN A.ELEMENTO = '11' THEN '2'       ELSE '1'     END)   ) AS EMP_FUNDAMENTOCOMPRADIRETA FROM   DESPES A   INNER JOIN DESDIS B ON B.FICHA = A.FICHA   INNER JOIN DESFOR C ON C.CODIF = A.CODIF   LEFT JOIN CONTRATOS D ON D.CODIGO = A.CONTRATO   LEFT JOIN CADCONV E ON E.CONVENIO = A.CONVENIO   LEFT JOIN CADOBRA F ON F.NUMERO = A.CODOBRA   LEFT JOIN CADLIC G ON G.NUMLIC = D.NUMLIC WHERE   B.EXTRA = 'N'   AND A.TPEM NOT IN ('RD','AN')   AND EXTRACT(MONTH FROM A.DATAE) = '{Mes}'   AND EXTRACT(YEAR FROM A.DATAE) = (SELECT CADCLI.MEXER FROM CADCLI)   AND A.VADEM > 0 ORDER BY A.NEMPG, A.DATAE ASCENDING)sql";
} // namespace

void EMPENHO(UAplic &a) {
    gerarArquivo(
        a, "EMPENHO", sqlDoTipo(a, {.mensal = kEmpenhoSql}), true,
        [](UAplic &a, RecordDataset &ds) {
            const QString numero = a.campo("EMP_NUMERO");
            const QString fornecedor = cpfCnpj(a.campo("CG_IDENTIFICACAO"));
            const NumeroConvenio convenio = VerificaCONV_NumAditivo(a, false);
            NumeroContrato contrato;
            if (a.campo("EMP_INSTRUMENTOCONTRATO") == QLatin1String("1"))
                contrato = VerificaCONT_NumAditivo(a, a.campo("CONT_NATUREZA"));

            if (vazio(a.campo("EMP_DESCRICAO")))
                erro(a, kEmpenho01, "Histórico do Empenho não Informado (Empenho: " + numero + ")",
                     kEmpenho);

            const QString assistenciaSocial =
                semBrancos(a.campo("FN_CODIGO")) == QLatin1String("08") ? QStringLiteral("2")
                                                                        : QString();

            // The direct-purchase basis decides whether the process flag and the tender count.
            const QString fundamento = semBrancos(a.campo("EMP_FUNDAMENTOCOMPRADIRETA"));
            QString processo;
            if (!ocorreEm(fundamento, QStringLiteral("1,2")))
                processo = S(a.campo("EMP_COMPRADIRETAPROCESSO"), 1);
            const bool comLicitacao =
                (fundamento == QLatin1String("1") || processo == QLatin1String("S")) &&
                fundamento != QLatin1String("2") && processo != QLatin1String("N");
            if (comLicitacao && vazio(a.campo("PLIC_NUMERO")))
                erro(a, kEmpenho02,
                     "Número da Licitação do Empenho não Informado (Empenho: " + numero + ")",
                     kEmpenho);

            if (!vazio(a.campo("CONT_NUMERO")) && vazio(a.campo("CONT_TIPO")))
                erro(a, kEmpenho03,
                     "Tipo do Contrato do Empenho não Informado (Empenho: " + numero + ")",
                     kEmpenho);

            const QString elemento = a.campo("ELDE_CODIGO");
            const QString chave = Z(elemento, 2) + Z(a.campo("SELDE_CODIGO"), 2);
            QString engenharia;
            if (semBrancos(elemento) == QLatin1String("51") ||
                ocorreEm(chave, QStringLiteral("3606,3622,3905,3916,3921")))
                engenharia = S(a.campo("EMP_TIPOSERVICOENGENHARIA"), 2);

            const bool semContrato = contrato.numero.isEmpty();
            gravar(ds, {{"ORG_Codigo", S(a.campo("ORG_CODIGO"), 2)},
                        {"UNOR_Codigo", Z(a.campo("UNOR_CODIGO"), 3)},
                        {"EMP_Numero", numeroEmpenho(a)},
                        {"FN_Codigo", S(a.campo("FN_CODIGO"), 2)},
                        {"SFN_Codigo", S(a.campo("SFN_CODIGO"), 3)},
                        {"PRG_Codigo", S(a.campo("PRG_CODIGO"), 4)},
                        {"PRAT_Numero", S("0" + a.campo("PRAT_NUMERO"), 5)},
                        {"CTEC_Codigo", S(a.campo("CTEC_CODIGO"), 1)},
                        {"NDESP_Codigo", S(a.campo("NDESP_CODIGO"), 1)},
                        {"MDAP_Codigo", S(a.campo("MDAP_CODIGO"), 2)},
                        {"ELDE_Codigo", S(elemento, 2)},
                        {"SELDE_Codigo", S(a.campo("SELDE_CODIGO"), 2)},
                        {"FREC_Codigo", S(a.campo("FREC_CODIGO"), 3)},
                        {"EMP_BenefAssistenciaSocial", assistenciaSocial},
                        {"EMP_Data", D(a.campo("EMP_DATA"))},
                        {"EMP_Tipo", S(a.campo("EMP_TIPO"), 1)},
                        {"EMP_Valor", V(a.campo("EMP_VALOR"))},
                        {"EMP_Descricao", S(a.campo("EMP_DESCRICAO"), 255)},
                        {"EMP_CompraDiretaProcesso", S(processo, 1)},
                        {"CG_Identificacao", S(fornecedor, 20)},
                        {"PLIC_Numero", comLicitacao ? S(a.campo("PLIC_NUMERO"), 16) : QString()},
                        {"MLIC_Codigo", comLicitacao ? S(a.campo("MLIC_CODIGO"), 2) : QString()},
                        {"EMP_InstrumentoContrato", semContrato ? "3" : "1"},
                        {"CONC_Numero", ""},
                        {"CONC_Tipo", ""},
                        {"CONT_Numero", S(contrato.numero, 16)},
                        {"CONT_NumAditivo", S(contrato.aditivo, 16)},
                        {"CONT_Tipo", semContrato ? QString() : I(a.campo("CONT_TIPO"))},
                        {"CONV_Numero", S(convenio.numero, 16)},
                        {"CONV_NumAditivo", S(convenio.aditivo, 16)},
                        {"EMP_TipoDespesaRPPS", ""},
                        {"EMP_TipoServicoEngenharia", engenharia},
                        {"EMP_FundamentoCompraDireta", I(a.campo("EMP_FUNDAMENTOCOMPRADIRETA"))}});
        });
}

// ---------------------------------------------------------------- EMPENHO_SUBFUNCAO

namespace {
// Every commitment row of the month of the social-security sub-functions 366 and 367.
constexpr char kEmpenhoSubfuncao[] =
    R"sql(SELECT B.EMPRESA, B.ORGAO AS ORG_CODIGO, B.UNIDADE AS UNOR_CODIGO, A.NEMPG AS EMP_NUMERO, EXTRACT(YEAR FROM A.DATAE) AS ANOEMPENHO, CASE WHEN B.TIPO = 'EF' THEN '1' WHEN B.SUBFUNCAO = 367 AND B.TIPO = 'EI' THEN '3' ELSE '2' END AS EMPS_TIPO, A.VADEM AS EMPS_VALOR FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA WHERE B.SUBFUNCAO IN (366,367) AND EXTRACT(MONTH FROM A.DATAE) = '{Mes}' AND EXTRACT(YEAR FROM A.DATAE) = (SELECT CADCLI.MEXER FROM CADCLI))sql";
} // namespace

void EMPENHO_SUBFUNCAO(UAplic &a) {
    gerarArquivo(a, "EMPENHO_SUBFUNCAO", sqlDoTipo(a, {.mensal = kEmpenhoSubfuncao}), true,
                 [](UAplic &a, RecordDataset &ds) {
                     gravar(ds, {{"ORG_Codigo", S(a.campo("ORG_CODIGO"), 2)},
                                 {"UNOR_Codigo", Z(a.campo("UNOR_CODIGO"), 3)},
                                 {"EMP_Numero", numeroEmpenho(a)},
                                 {"EMPS_Tipo", S(a.campo("EMPS_TIPO"), 1)},
                                 {"EMPS_Valor", V(a.campo("EMPS_VALOR"))}});
                 });
}

// ---------------------------------------------------------------- EMPENHO_OBRA_PROJETO

namespace {
// Commitments of the month that carry an engineering type.
constexpr char kEmpenhoObraProjeto[] =
    R"sql(select b.empresa, case when a.tcemt_tipoeng = '03' then '2' else '1' end as EMPOP_TIPO, b.orgao as ORG_CODIGO, '0'||b.unidade As UNOR_CODIGO, A.NEMPG AS EMP_NUMERO, EXTRACT(YEAR FROM A.DATAE) AS ANOEMPENHO, A.tcemt_codgobras AS EMPOP_CODIGO from despes a inner join desdis b on b.ficha = a.ficha where (a.tcemt_tipoeng is not null or substring(a.tcemt_tipoeng from 1 for 1) = '') and extract(month from a.datae) = '{Mes}' and extract(year from a.datae) = (select cadcli.mexer from cadcli) )sql";
} // namespace

void EMPENHO_OBRA_PROJETO(UAplic &a) {
    gerarArquivo(a, "EMPENHO_OBRA_PROJETO", sqlDoTipo(a, {.mensal = kEmpenhoObraProjeto}), true,
                 [](UAplic &a, RecordDataset &ds) {
                     gravar(ds, {{"EMPOP_Tipo", I(a.campo("EMPOP_TIPO"))},
                                 {"ORG_Codigo", S(a.campo("ORG_CODIGO"), 2)},
                                 {"UNOR_Codigo", S(a.campo("UNOR_CODIGO"), 3)},
                                 {"EMP_Numero", numeroEmpenho(a)},
                                 {"EMPOP_Codigo", S(a.campo("EMPOP_CODIGO"), 20)}});
                 });
}

// ---------------------------------------------------------------- ANULACAO_EMPENHO

namespace {
// Annulments of the month of budget commitments that are not remainders; value made positive.
constexpr char kAnulacaoEmpenho[] =
    R"sql(SELECT   B.EMPRESA,   B.ORGAO AS ORG_CODIGO,   B.UNIDADE AS UNOR_CODIGO,   C.NEMPG AS EMP_NUMERO,   A.PKEMP AS ANUL_NUMNOTAANULACAO,   EXTRACT(YEAR FROM C.DATAE) AS ANOEMP,   A.DATAE AS ANUL_DATA,   (A.VADEM * -1) AS ANUL_VALOR,   CAST((SUBSTRING(A.PRODU FROM 1 FOR 120)) AS VARCHAR(120)) AS ANUL_MOTIVO,   CAST(5 AS INTEGER) AS ANUL_CODIGOMOTIVO FROM   DESPES A   INNER JOIN DESDIS B ON B.FICHA = A.FICHA   INNER JOIN DESPES C ON C.PKEMP = A.PKEMPA WHERE   A.TPEM IN ('AN','DA')   AND EXTRACT(MONTH FROM A.DATAE) = '{Mes}'   AND EXTRACT(YEAR FROM A.DATAE) = (SELECT CADCLI.MEXER FROM CADCLI)   AND B.EXTRA = 'N'   AND C.TPEM <> 'RD' ORDER BY   A.DATAE, A.NEMPG)sql";
} // namespace

void ANULACAO_EMPENHO(UAplic &a) {
    gerarArquivo(a, "ANULACAO_EMPENHO", sqlDoTipo(a, {.mensal = kAnulacaoEmpenho}), true,
                 [](UAplic &a, RecordDataset &ds) {
                     const QString ano = a.campo("ANOEMP");
                     if (vazio(a.campo("ANUL_MOTIVO")))
                         erro(a, kAnulacaoEmpenho01,
                              "Histórico do Empenho de Anulação não pode ser vazio (Empenho: " +
                                  Z(a.campo("EMP_NUMERO"), 6) + "/" + ano + ")",
                              kEmpenho);
                     // The note carries the annulled commitment's year, also for an annulment of a
                     // later year.
                     gravar(ds, {{"ORG_Codigo", S(a.campo("ORG_CODIGO"), 2)},
                                 {"UNOR_Codigo", Z(a.campo("UNOR_CODIGO"), 3)},
                                 {"EMP_Numero", numeroDocumento(a.campo("EMP_NUMERO"), ano)},
                                 {"ANUL_NumNotaAnulacao",
                                  numeroDocumento(a.campo("ANUL_NUMNOTAANULACAO"), ano)},
                                 {"ANUL_Data", D(a.campo("ANUL_DATA"))},
                                 {"ANUL_Valor", V(a.campo("ANUL_VALOR"))},
                                 {"ANUL_Motivo", S(a.campo("ANUL_MOTIVO"), 120)},
                                 {"ANUL_CodigoMotivo", I(a.campo("ANUL_CODIGOMOTIVO"))},
                                 {"ANUL_NumProcessoTCE", ""}});
                 });
}

// ---------------------------------------------------------------- LIQUIDACAO_EMPENHO

namespace {
// Positive liquidations of the month of budget commitments, with the entity's certifying
// officer and the commitment's covenant (one row per covenant amendment).
constexpr char kLiquidacaoEmpenho[] =
    R"sql(SELECT   C.EMPRESA,   C.ORGAO AS ORG_CODIGO,   C.UNIDADE AS UNOR_CODIGO,   B.NEMPG AS EMP_NUMERO,   EXTRACT(YEAR FROM B.DATAE) AS ANOEMPENHO,   A.NUMSUB AS LIQ_NUMERO,   EXTRACT(YEAR FROM A.DATAE) AS ANOLIQUIDACAO,   A.DATAE AS LIQ_DATA,   A.VADEM AS LIQ_VALOR,   D.RESP_LIQUIDA AS PESS_MATRICULA,   E.NUMCONV AS CONV_NUMERO,   E.ANO AS ANOCONVENIO,   H.TERMO AS CONV_NUMADITIVO,   CASE     WHEN B.ELEMENTO IN (30,32,35,36,37,38,39,51,52,62) THEN       CASE         WHEN A.DOC LIKE '%NOTA FISCAL%' THEN '1'         WHEN A.DOC LIKE '%RECIBO%' THEN '2'         ELSE '4'       END     ELSE NULL   END AS LIQ_TIPODOCUMENTOHABIL FROM   VIEWLIQ A   INNER JOIN DESPES B ON B.PKEMP = A.PKEMP   INNER JOIN DESDIS C ON C.FICHA = B.FICHA   INNER JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA   LEFT JOIN CADCONV E ON E.CONVENIO = B.CONVENIO   LEFT JOIN CADCONVADITAMENTO H ON H.CONVENIO = E.CONVENIO WHERE   C.EXTRA = 'N'   AND B.TPEM not in ('RD', 'AN', 'DA') AND A.VADEM > 0  AND EXTRACT(MONTH FROM A.DATAE) = '{Mes}'    AND EXTRACT(YEAR FROM A.DATAE) = (SELECT CADCLI.MEXER FROM CADCLI) ORDER BY   A.DATAE,B.NEMPG,A.NUMSUB ASCENDING)sql";
} // namespace

void LIQUIDACAO_EMPENHO(UAplic &a) {
    gerarArquivo(a, "LIQUIDACAO_EMPENHO", sqlDoTipo(a, {.mensal = kLiquidacaoEmpenho}), true,
                 [](UAplic &a, RecordDataset &ds) {
                     const NumeroConvenio convenio = VerificaCONV_NumAditivo(a, false);
                     if (vazio(a.campo("PESS_MATRICULA")))
                         erro(a, kLiquidacaoEmpenho01,
                              "Matricula do Responsável pela Liquidação não Informado",
                              "Módulo TCE/MT > Configurações > Entidades");
                     gravar(ds,
                            {{"ORG_Codigo", S(a.campo("ORG_CODIGO"), 2)},
                             {"UNOR_Codigo", Z(a.campo("UNOR_CODIGO"), 3)},
                             {"EMP_Numero", numeroEmpenho(a)},
                             {"LIQ_Numero",
                              numeroDocumento(a.campo("LIQ_NUMERO"), a.campo("ANOLIQUIDACAO"))},
                             {"LIQ_Data", D(a.campo("LIQ_DATA"))},
                             {"LIQ_Valor", V(a.campo("LIQ_VALOR"))},
                             {"PESS_Matricula", Z(a.campo("PESS_MATRICULA"), 10)},
                             {"LIQ_TipoDocumentoHabil", S(a.campo("LIQ_TIPODOCUMENTOHABIL"), 1)},
                             {"CONV_Numero", S(convenio.numero, 16)},
                             {"CONV_NumAditivo", S(convenio.aditivo, 16)},
                             {"LIQ_DataExigibilidade", ""}});
                 });
}

// ---------------------------------------------------------------- LIQUIDACAO_EMPENHO_FONTE_REC

namespace {
// The same liquidations, each with its appropriation's court resource group.
constexpr char kLiquidacaoFonte[] =
    R"sql(SELECT   C.EMPRESA,   C.ORGAO AS ORG_CODIGO,   C.UNIDADE AS UNOR_CODIGO,   B.NEMPG AS EMP_NUMERO,   EXTRACT(YEAR FROM B.DATAE) AS ANOEMPENHO,   A.NUMSUB AS LIQ_NUMERO,   EXTRACT(YEAR FROM A.DATAE) AS ANOLIQUIDACAO,   COALESCE(C.GRUPO_TCE,'999') AS FREC_CODIGO,   A.VADEM AS LEFR_VALOR FROM   VIEWLIQ A   INNER JOIN DESPES B ON B.PKEMP = A.PKEMP   INNER JOIN DESDIS C ON C.FICHA = B.FICHA   INNER JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA WHERE   C.EXTRA = 'N' AND A.VADEM > 0   AND NOT B.TPEM IN ('RD','DA','AN')   AND EXTRACT(MONTH FROM A.DATAE) = '{Mes}'   AND EXTRACT(YEAR FROM A.DATAE) = (SELECT CADCLI.MEXER FROM CADCLI) ORDER BY A.DATAE,B.NEMPG,A.NUMSUB ASCENDING)sql";
} // namespace

void LIQUIDACAO_EMPENHO_FONTE_REC(UAplic &a) {
    gerarArquivo(a, "LIQUIDACAO_EMPENHO_FONTE_REC", sqlDoTipo(a, {.mensal = kLiquidacaoFonte}),
                 true, [](UAplic &a, RecordDataset &ds) {
                     gravar(ds, {{"ORG_Codigo", S(a.campo("ORG_CODIGO"), 2)},
                                 {"UNOR_Codigo", Z(a.campo("UNOR_CODIGO"), 3)},
                                 {"EMP_Numero", numeroEmpenho(a)},
                                 {"LIQ_Numero",
                                  numeroDocumento(a.campo("LIQ_NUMERO"), a.campo("ANOLIQUIDACAO"))},
                                 {"FREC_Codigo", S(a.campo("FREC_CODIGO"), 3)},
                                 {"LEFR_Valor", V(a.campo("LEFR_VALOR"))}});
                 });
}

// ---------------------------------------------------------------- ITEM_LIQUIDACAO_EMPENHO

namespace {
// Liquidations of the month (entry type 2) and liquidation annulments (type 1, numbered by the
// liquidation they annul, value made positive), with the commitment's element and detail.
constexpr char kItemLiquidacao[] =
    R"sql(SELECT   D.EMPRESA,   D.ORGAO AS ORG_CODIGO,   D.UNIDADE AS UNOR_CODIGO,   B.NEMPG AS EMP_NUMERO,   EXTRACT(YEAR FROM B.DATAE) AS ANOEMPENHO,   C.NUMSUB AS LIQ_NUMERO,   EXTRACT(YEAR FROM C.DATAE) AS ANOLIQUIDACAO,   B.ELEMENTO AS ELDE_CODIGO,   B.DESDOBRO AS SELDE_CODIGO,   SUBSTRING(B.BALCO_TCE FROM 10 FOR 2) AS DELDE_CODIGO,   '2' AS ILIQ_TIPOLANCAMENTO,   '1' AS ILIQ_QUANTIDADE,   '09' AS ILIQ_UNIDADEMEDIDA,   C.DATAE AS ILIQ_DATA,   B.TCEMT_TIPOENG AS EMP_OBRATIPO,   C.VADEM AS ILIQ_VALOR FROM   VIEWLIQ C   INNER JOIN DESPES B ON B.PKEMP = C.PKEMP   INNER JOIN DESDIS D ON D.FICHA = B.FICHA WHERE   D.EXTRA = 'N'   AND B.TPEM not in ('RD', 'AN', 'DA')   AND C.VADEM > 0   AND EXTRACT(MONTH FROM C.DATAE) = '{Mes}'   AND EXTRACT(YEAR FROM C.DATAE) = (SELECT CADCLI.MEXER FROM CADCLI)  UNION ALL  SELECT   D.EMPRESA,   D.ORGAO AS ORG_CODIGO,   D.UNIDADE AS UNOR_CODIGO,   B.NEMPG AS EMP_NUMERO,   EXTRACT(YEAR FROM B.DATAE) AS ANOEMPENHO,   C.NUMSUBA AS LIQ_NUMERO,   EXTRACT(YEAR FROM C.DATAE) AS ANOLIQUIDACAO,   B.ELEMENTO AS ELDE_CODIGO,   B.DESDOBRO AS SELDE_CODIGO,   SUBSTRING(B.BALCO_TCE FROM 10 FOR 2) AS DELDE_CODIGO,   '1' AS ILIQ_TIPOLANCAMENTO,   '1' AS ILIQ_QUANTIDADE,   '09' AS ILIQ_UNIDADEMEDIDA,   C.DATAE AS ILIQ_DATA,   b.TCEMT_TIPOENG AS EMP_OBRATIPO,   (C.VADEM * -1) AS ILIQ_VALOR FROM   VIEWLIQ C   INNER JOIN DESPES B ON B.PKEMP = C.PKEMP   INNER JOIN DESDIS D ON D.FICHA = B.FICHA WHERE   D.EXTRA = 'N'   AND C.VADEM < 0  AND EXTRACT(MONTH FROM C.DATAE) = '{Mes}'   AND EXTRACT(YEAR FROM C.DATAE) = (SELECT CADCLI.MEXER FROM CADCLI) )sql";
} // namespace

void ITEM_LIQUIDACAO_EMPENHO(UAplic &a) {
    gerarArquivo(
        a, "ITEM_LIQUIDACAO_EMPENHO", sqlDoTipo(a, {.mensal = kItemLiquidacao}), true,
        [](UAplic &a, RecordDataset &ds) {
            const QString elemento = S(a.campo("ELDE_CODIGO"), 2);
            QString subelemento = ocorreEm(semBrancos(elemento), QStringLiteral("30,36,39,52"))
                                      ? S(a.campo("SELDE_CODIGO"), 2)
                                      : QStringLiteral("00");
            if (elemento == QLatin1String("30") && subelemento == QLatin1String("09"))
                subelemento = QStringLiteral("99");
            const QString detalhe =
                elemento == QLatin1String("30") &&
                        (subelemento == QLatin1String("01") || subelemento == QLatin1String("39"))
                    ? S(a.campo("DELDE_CODIGO"), 2)
                    : QStringLiteral("00");
            const bool detalhado = detalhe != QLatin1String("00");

            const QString chave = elemento + subelemento;
            QString engenharia;
            if (elemento == QLatin1String("51") ||
                ocorreEm(chave, QStringLiteral("3606,3622,3905,3916")))
                engenharia = a.campo("EMP_OBRATIPO");
            if (Z(engenharia, 3).toInt() == 4 && !ocorreEm(chave, QStringLiteral("3622,3916")))
                engenharia.clear();

            gravar(
                ds,
                {{"ORG_Codigo", S(a.campo("ORG_CODIGO"), 2)},
                 {"UNOR_Codigo", Z(a.campo("UNOR_CODIGO"), 3)},
                 {"EMP_Numero", numeroEmpenho(a)},
                 {"LIQ_Numero", numeroDocumento(a.campo("LIQ_NUMERO"), a.campo("ANOLIQUIDACAO"))},
                 {"ELDE_Codigo", elemento},
                 {"SELDE_Codigo", subelemento},
                 {"DELDE_Codigo", detalhe},
                 {"ILIQ_TipoLancamento", S(a.campo("ILIQ_TIPOLANCAMENTO"), 1)},
                 {"ILIQ_Data", D(a.campo("ILIQ_DATA"))},
                 {"ILIQ_Quantidade", detalhado ? V(a.campo("ILIQ_QUANTIDADE")) : QString()},
                 {"ILIQ_UnidadeMedida",
                  detalhado ? S(a.campo("ILIQ_UNIDADEMEDIDA"), 2) : QStringLiteral("99")},
                 {"ILIQ_Valor", V(a.campo("ILIQ_VALOR"))},
                 {"ILIQ_TipoServicoEngenharia", engenharia.isEmpty() ? QString() : I(engenharia)}});
        });
}

// ---------------------------------------------------------------- NOTA_FISCAL

namespace {
// Invoices launched in the month, with their positive liquidation, the commitment and supplier.
constexpr char kNotaFiscal[] =
    R"sql(SELECT   D.EMPRESA,   D.ORGAO AS ORG_CODIGO,   D.UNIDADE AS UNOR_CODIGO,   C.NEMPG AS EMP_NUMERO,   EXTRACT(YEAR FROM C.DATAE) AS ANOEMPENHO,   B.NUMSUB AS LIQ_NUMERO,   EXTRACT(YEAR FROM B.DATAE) AS ANOLIQUIDACAO,   E.INSMF AS CG_IDENTIFICACAO,   COALESCE(A.SERIE,'NC') AS NTFSC_SERIE,   A.NOTA AS NTFSC_NUMERO,   A.DTLAN AS NTFSC_DATANOTA,   A.VALOR AS NTFSC_VALORNOTA,   A.VALOR AS NTFSC_VALORLIQUIDO,   0.00 AS NTFSC_VALORDESCONTO,   CAST((SUBSTRING(C.PRODU FROM 1 FOR 255)) AS VARCHAR(255)) AS NTFSC_OBJETO FROM   NOTA A   INNER JOIN VIEWLIQ B ON B.PKEMP = A.PKEMP AND B.NUMSUB = A.NUMSUB   INNER JOIN DESPES C ON C.PKEMP = B.PKEMP   INNER JOIN DESDIS D ON D.FICHA = C.FICHA   INNER JOIN DESFOR E ON E.CODIF = C.CODIF WHERE   A.NOTA <> '000000000000'   AND D.EXTRA = 'N' AND B.VADEM > 0   AND EXTRACT(MONTH FROM A.DTLAN) = '{Mes}'   AND EXTRACT(YEAR FROM A.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI) )sql";
} // namespace

void NOTA_FISCAL(UAplic &a) {
    gerarArquivo(a, "NOTA_FISCAL", sqlDoTipo(a, {.mensal = kNotaFiscal}), true,
                 [](UAplic &a, RecordDataset &ds) {
                     const QString fornecedor = cpfCnpj(a.campo("CG_IDENTIFICACAO"));
                     if (vazio(a.campo("NTFSC_DATANOTA")))
                         erro(a, kNotaFiscal01,
                              "Data da Nota Fiscal não pode ser vazia (Empenho n.º " +
                                  a.campo("EMP_NUMERO") + ")",
                              "Módulo Contas > Prestação de Contas > 1 - Adiantamentos");
                     gravar(ds, {{"ORG_Codigo", S(a.campo("ORG_CODIGO"), 2)},
                                 {"UNOR_Codigo", Z(a.campo("UNOR_CODIGO"), 3)},
                                 {"EMP_Numero", numeroEmpenho(a)},
                                 {"LIQ_Numero",
                                  numeroDocumento(a.campo("LIQ_NUMERO"), a.campo("ANOLIQUIDACAO"))},
                                 {"CG_Identificacao", S(fornecedor, 20)},
                                 {"NTFSC_Serie", S(a.campo("NTFSC_SERIE"), 3)},
                                 {"NTFSC_Numero", a.campo("NTFSC_NUMERO").mid(2, 10)},
                                 {"NTFSC_Modelo", "1"},
                                 {"NTFSC_NumeroNFE", ""},
                                 {"NTFSC_NumComprovanteSEFAZMT", ""},
                                 {"NTFSC_DataNota", D(a.campo("NTFSC_DATANOTA"))},
                                 {"NTFSC_ValorNota", V(a.campo("NTFSC_VALORNOTA"))},
                                 {"NTFSC_ValorLiquido", V(a.campo("NTFSC_VALORLIQUIDO"))},
                                 {"NTFSC_ValorDesconto", "0.00"},
                                 {"NTFSC_Objeto", S(a.campo("NTFSC_OBJETO"), 255)}});
                 });
}

// ---------------------------------------------------------------- ANULACAO_LIQUIDACAO_EMPENHO

namespace {
// Liquidation annulments of the month, summed per commitment, annulled liquidation, note, date
// and motive.
constexpr char kAnulacaoLiquidacao[] =
    R"sql(SELECT   D.EMPRESA,   D.ORGAO AS ORG_CODIGO,   D.UNIDADE AS UNOR_CODIGO,   B.NEMPG AS EMP_NUMERO,   EXTRACT(YEAR FROM B.DATAE) AS ANOEMPENHO,   COALESCE(A.NUMSUBA, '1') AS LIQ_NUMERO,   COALESCE(EXTRACT(YEAR FROM E.DATAE), '{Ano}') AS ANOLIQ,   A.NUMSUB AS ANUL_NUMNOTAANULACAO,   A.DATAE AS ANUL_DATA,   Sum((A.VADEM * -1)) AS ANUL_VALOR,   CAST((SUBSTRING(A.PRODU FROM 1 FOR 120)) AS VARCHAR(120)) AS ANUL_MOTIVO FROM   VIEWLIQ A   INNER JOIN DESPES B ON B.PKEMP = A.PKEMP   INNER JOIN DESDIS D ON D.FICHA = B.FICHA   LEFT JOIN VIEWLIQ E ON E.PKEMP = A.PKEMP AND E.NUMSUB = A.NUMSUBA WHERE   A.VADEM < 0   AND EXTRACT(MONTH FROM A.DATAE) = '{Mes}'   AND EXTRACT(YEAR FROM A.DATAE) = (SELECT CADCLI.MEXER FROM CADCLI)   AND (D.EXTRA = 'N') GROUP BY 1,2,3,4,5,6,7,8,9,11)sql";
} // namespace

void ANULACAO_LIQUIDACAO_EMPENHO(UAplic &a) {
    gerarArquivo(
        a, "ANULACAO_LIQUIDACAO_EMPENHO", sqlDoTipo(a, {.mensal = kAnulacaoLiquidacao}), true,
        [](UAplic &a, RecordDataset &ds) {
            if (vazio(a.campo("ANUL_MOTIVO")))
                erro(
                    a, kAnulacaoLiquidacaoEmpenho01,
                    "Histórico da Anulação de Liquidação do Empenho não pode ser vazio (Empenho: " +
                        Z(a.campo("EMP_NUMERO"), 6) + "/" + a.campo("ANOEMPENHO") +
                        ", Liquidação de Anulação: " + Z(a.campo("ANUL_NUMNOTAANULACAO"), 6) + "/" +
                        a.Ano() + ")",
                    kLiquidacao);
            gravar(ds, {{"ORG_Codigo", S(a.campo("ORG_CODIGO"), 2)},
                        {"UNOR_Codigo", Z(a.campo("UNOR_CODIGO"), 3)},
                        {"EMP_Numero", numeroEmpenho(a)},
                        {"LIQ_Numero", numeroDocumento(a.campo("LIQ_NUMERO"), a.campo("ANOLIQ"))},
                        {"ANUL_NumNotaAnulacao",
                         numeroDocumento(a.campo("ANUL_NUMNOTAANULACAO"), a.Ano())},
                        {"ANUL_Data", D(a.campo("ANUL_DATA"))},
                        {"ANUL_Valor", V(a.campo("ANUL_VALOR"))},
                        {"ANUL_Motivo", S(a.campo("ANUL_MOTIVO"), 120)}});
        });
}

// ---------------------------------------------------------------- registration

void registrarGeradoresEmpenhos(RegistroGeradores &r) {
    r.registrar("EMPENHO", EMPENHO);
    r.registrar("EMPENHO_SUBFUNCAO", EMPENHO_SUBFUNCAO);
    r.registrar("EMPENHO_OBRA_PROJETO", EMPENHO_OBRA_PROJETO);
    r.registrar("ANULACAO_EMPENHO", ANULACAO_EMPENHO);
    r.registrar("LIQUIDACAO_EMPENHO", LIQUIDACAO_EMPENHO);
    r.registrar("LIQUIDACAO_EMPENHO_FONTE_REC", LIQUIDACAO_EMPENHO_FONTE_REC);
    r.registrar("ITEM_LIQUIDACAO_EMPENHO", ITEM_LIQUIDACAO_EMPENHO);
    r.registrar("NOTA_FISCAL", NOTA_FISCAL);
    r.registrar("ANULACAO_LIQUIDACAO_EMPENHO", ANULACAO_LIQUIDACAO_EMPENHO);
}

} // namespace qorb
