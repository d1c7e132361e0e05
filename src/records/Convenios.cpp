#include "Convenios.h"

#include "Decimal.h"
#include "Leis.h"
#include "NumerosContrato.h"
#include "RegrasValor.h"

#include <cmath>

namespace qorb {

using namespace regras;

namespace {
// The checks of this source, with their codes (RegrasLog.h).
const Regra kConvenio01{"CONVENIO", 1, "Modalidade do Convênio não Informado"};
const Regra kConvenio02{"CONVENIO", 2, "Data de Inicio não Informado"};
const Regra kConvenio03{"CONVENIO", 3, "Data de Encerramento não Informado"};
const Regra kConvenio04{"CONVENIO", 4, "Data de Publicação do Convênio não Informado"};
const Regra kConvenio05{"CONVENIO", 5, "Objetivo do Convênio não Informado"};
const Regra kConvenio06{"CONVENIO", 6, "Arquivo referente ao texto de Convênio não encontrado"};
const Regra kConvenio07{"CONVENIO", 7, "Área de Aplicação do Convênio não Informado"};
const Regra kPrestacaoContasConvenio01{
    "PRESTACAO_CONTAS_CONVENIO", 1,
    "Origem do Recurso do da Prestação do Convênio não pode ser vazia"};
} // namespace

namespace {

const QString kConvenios = QStringLiteral("Módulo Contas > Cadastros Auxiliares > 8 - Convênios");

// The participant's tax number punctuated, as every participant file writes it.
QString identificacao(const UAplic &a) {
    return S(cpfCnpj(a.campo("CG_IDENTIFICACAO")), 20);
}

// An amount as the session reads it ("1234,5"), in cents; empty is zero.
qint64 centavos(const QString &valor) {
    return centavosDoTexto(valor);
}

} // namespace

// ---------------------------------------------------------------- CONVENIO

namespace {
// The covenants (one row per amendment term they carry) and, after the union, one row per
// amendment with its nature and value.
constexpr char kConvenio[] =
    R"sql(SELECT   A.EMPRESA,   A.NUMCONV AS CONV_NUMERO,   A.ANO AS ANOCONVENIO,   H.TERMO AS CONV_NUMADITIVO,   CAST('1' AS VARCHAR(1)) AS CONV_NATUREZA,   CASE     WHEN SUBSTRING(A.TIPO FROM 1 FOR 1) IN (1,2,3) THEN '2'     ELSE '1'   END AS CONV_TIPO,   SUBSTRING(A.MODALIDADE FROM 1 FOR 1) AS CONV_MODALIDADE,   A.TIPOFAVOREC,   A.TIPOCONC,   A.PARTICFAVOR,   A.PARTICCONC,   CAST('1' AS VARCHAR(1)) AS TMO_CODIGO,   CAST(A.DATA AS DATE) AS CONV_DATAASSINATURA,   CAST(A.DTVENC AS DATE) AS CONV_DATAVENCIMENTO,   CAST(A.ESPECIF AS VARCHAR(255)) AS CONV_OBJETIVO,   CAST(A.DTPUB AS DATE) AS CONV_DATAPUBLICACAO,   CAST(NULL AS VARCHAR(1)) AS CONV_TIPOADITIVOVALOR,   A.VALOR AS CONV_VALOR,   CASE     WHEN A.MODALIDADE <> '2' THEN A.NUMPARCELA     ELSE CAST(NULL AS INTEGER)   END AS CONV_NUMPARCELA,   SUBSTRING(A.TIPOPRES FROM 1 FOR 2) AS CONV_TIPOPRESTACAOCONTAS,   B.BANCO AS BCO_CODIGO,   B.AGENCIA AS AGN_CODIGO,   CASE     WHEN (SELECT CADCLI.TCEMT_CONTA FROM CADCLI) = 'C' THEN B.CONTAC     ELSE A.CONTA   END AS CCBCO_NUMERO,   CASE     WHEN A.BALCO LIKE '3114%' THEN '1'     WHEN (A.BALCO LIKE '3112%' OR (A.BALCO LIKE '3113%')) THEN '3'     WHEN A.BALCO LIKE '3121%' THEN '4'     ELSE '3'   END CCBCO_TIPO,   CAST(SUBSTRING(A.LEGISLACAONUM FROM 5 FOR 5) AS VARCHAR(5)) AS LEI_NUMERO,   CAST('20'||SUBSTRING(A.LEGISLACAONUM FROM 11 FOR 2) AS VARCHAR(4)) AS ANOLEI,   CASE     WHEN A.NUMOBRA IS NULL THEN 'N'     ELSE 'S'   END AS CONV_OBRA,   A.FUNCAO AS CONV_AREAAPLICACAO FROM   CADCONV A   LEFT JOIN DESCON B ON B.CONTA = A.CONTA   LEFT JOIN CADCONVADITAMENTO H ON H.CONVENIO = A.CONVENIO {Filtro}  UNION ALL  SELECT   A.EMPRESA,   A.NUMCONV AS CONV_NUMERO,   A.ANO AS ANOCONVENIO,   C.TERMO AS CONV_NUMADITIVO,   CAST(   CASE     WHEN C.valor <> 0 AND C.dataencerramento > A.DTVENC THEN '4'     WHEN C.VALOR = 0 AND C.dataencerramento > A.DTVENC THEN '3'     WHEN C.VALOR <> 0 AND C.dataencerramento = A.DTVENC THEN '2'   else '5'   END AS VARCHAR(1)) AS CONV_NATUREZA,   CASE     WHEN SUBSTRING(A.TIPO FROM 1 FOR 1) IN (1,2,3) THEN '2'     ELSE '1'   END AS CONV_TIPO,   SUBSTRING(A.MODALIDADE FROM 1 FOR 1) AS CONV_MODALIDADE,   A.TIPOFAVOREC,  A.TIPOCONC,  A.PARTICFAVOR,  A.PARTICCONC,  CAST('1' AS VARCHAR(1)) AS TMO_CODIGO,   CAST(C.DTLAN AS DATE) AS CONV_DATAASSINATURA,   CAST(C.DATAENCERRAMENTO AS DATE) AS CONV_DATAVENCIMENTO,   CAST(SUBSTRING(C.DESCRICAO FROM 1 FOR 255) AS VARCHAR(255)) AS CONV_OBJETIVO,   CAST(C.DTLAN AS DATE) AS CONV_DATAPUBLICACAO,   CAST(     CASE       WHEN C.VALOR > 0 THEN 1       WHEN C.VALOR < 0 THEN 2       ELSE NULL     END AS VARCHAR(1)   ) AS CONV_TIPOADITIVOVALOR,   C.VALOR AS CONV_VALOR,   CASE     WHEN A.MODALIDADE <> '2' THEN A.NUMPARCELA     ELSE CAST(NULL AS INTEGER)   END AS CONV_NUMPARCELA,  SUBSTRING(A.TIPOPRES FROM 1 FOR 2) AS CONV_TIPOPRESTACAOCONTAS,   B.BANCO AS BCO_CODIGO,   B.AGENCIA AS AGN_CODIGO,   CASE     WHEN (SELECT CADCLI.TCEMT_CONTA FROM CADCLI) = 'C' THEN B.CONTAC     ELSE A.CONTA   END AS CCBCO_NUMERO,   CASE     WHEN A.BALCO LIKE '3114%' THEN '1'     WHEN (A.BALCO LIKE '3112%' OR (A.BALCO LIKE '3113%')) THEN '3'     WHEN A.BALCO LIKE '3121%' THEN '4'     ELSE '3'   END CCBCO_TIPO,   CAST(SUBSTRING(A.LEGISLACAONUM FROM 5 FOR 5) AS VARCHAR(5)) AS LEI_NUMERO,   CAST('20'||SUBSTRING(A.LEGISLACAONUM FROM 11 FOR 2) AS VARCHAR(4)) AS ANOLEI,  CASE     WHEN A.NUMOBRA IS NULL THEN 'N'     ELSE 'S'   END AS CONV_OBRA,   A.FUNCAO AS CONV_AREAAPLICACAO FROM   CADCONV A   LEFT JOIN DESCON B ON B.CONTA = A.CONTA   INNER JOIN CADCONVADITAMENTO C ON C.CONVENIO = A.CONVENIO {FiltroAditivo})sql";
// Carga Inicial: covenants signed before the exercise year and in force in it.
constexpr char kConvenioCarga[] =
    R"sql(WHERE EXTRACT(YEAR FROM A.DTVENC) >= (SELECT CADCLI.MEXER FROM CADCLI) AND EXTRACT(YEAR FROM A.DATA) < (SELECT CADCLI.MEXER FROM CADCLI) )sql";
constexpr char kConvenioAditivoCarga[] =
    R"sql(WHERE EXTRACT(YEAR FROM C.DATAENCERRAMENTO) >= (SELECT CADCLI.MEXER FROM CADCLI) AND EXTRACT(YEAR FROM C.DTLAN) < (SELECT CADCLI.MEXER FROM CADCLI) )sql";
// Mensal: covenants signed and amendments entered in the month.
constexpr char kConvenioMensal[] =
    R"sql(WHERE EXTRACT(MONTH FROM A.DATA) = '{Mes}' AND EXTRACT(YEAR FROM A.DATA) = (SELECT CADCLI.MEXER FROM CADCLI) )sql";
constexpr char kConvenioAditivoMensal[] =
    R"sql(WHERE EXTRACT(MONTH FROM C.DTLAN) = '{Mes}' AND EXTRACT(YEAR FROM C.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI) )sql";
} // namespace

void CONVENIO(UAplic &a) {
    const QString sql = sqlDoTipo(
        a, {.cargaInicial = kConvenio, .mensal = kConvenio},
        {{"Filtro", QString::fromUtf8(
                        doTipo(a, {.cargaInicial = kConvenioCarga, .mensal = kConvenioMensal}))},
         {"FiltroAditivo", QString::fromUtf8(doTipo(a, {.cargaInicial = kConvenioAditivoCarga,
                                                        .mensal = kConvenioAditivoMensal}))}});
    gerarArquivo(a, "CONVENIO", sql, true, [](UAplic &a, RecordDataset &ds) {
        const QString numero = a.campo("CONV_NUMERO");
        const QString sufixo = " (Convênio n.º " + numero + ")";
        const QString modalidade = a.campo("CONV_MODALIDADE");
        if (vazio(modalidade))
            erro(a, kConvenio01, "Modalidade do Convênio não Informado" + sufixo, kConvenios);
        // Shares per participant kind (1 federal, 2 state, 3 municipal, 4 non-governmental):
        // the beneficiary's and the grantor's, added when both are of the same kind.
        const QString tipoFavorecido = a.campo("TIPOFAVOREC").left(1);
        const QString tipoConcedente = a.campo("TIPOCONC").left(1);
        const qint64 favorecido = centavos(a.campo("PARTICFAVOR"));
        const qint64 concedente = centavos(a.campo("PARTICCONC"));
        QString participacao[4];
        for (int k = 0; k < 4; ++k) {
            const QString tipo = QString::number(k + 1);
            qint64 soma = 0;
            if (tipoFavorecido == tipo)
                soma += favorecido;
            if (tipoConcedente == tipo)
                soma += concedente;
            participacao[k] = V(textoDeCentavos(soma));
        }
        if (vazio(a.campo("CONV_DATAASSINATURA")))
            erro(a, kConvenio02, "Data de Inicio não Informado" + sufixo, kConvenios);
        if (vazio(a.campo("CONV_DATAVENCIMENTO")))
            erro(a, kConvenio03, "Data de Encerramento não Informado" + sufixo, kConvenios);
        if (vazio(a.campo("CONV_DATAPUBLICACAO")))
            erro(a, kConvenio04, "Data de Publicação do Convênio não Informado" + sufixo,
                 kConvenios);
        if (vazio(a.campo("CONV_OBJETIVO")))
            erro(a, kConvenio05, "Objetivo do Convênio não Informado" + sufixo, kConvenios);
        const QString pdf =
            "CONV_" + a.Ano() + a.Mes() + "_" + Z(QString::number(a.RecNo()), 5) + ".PDF";
        if (!existeNaPastaDoTipo(a, pdf))
            advertencia(a, kConvenio06,
                        "Arquivo " + a.Caminho() + a.Pasta() + pdf +
                            " referente ao texto de Convênio não encontrado" + sufixo,
                        kConvenios);
        if (vazio(a.campo("CONV_AREAAPLICACAO")))
            erro(a, kConvenio07, "Área de Aplicação do Convênio não Informado" + sufixo,
                 kConvenios);
        const QString lei =
            VerificaLEI(a, a.campo("LEI_NUMERO"), a.campo("ANOLEI"), false, a.campo("EMPRESA"));
        const NumeroConvenio conv = VerificaCONV_NumAditivo(a, true);
        gravar(ds, {{"CONV_Numero", S(conv.numero, 16)},
                    {"CONV_NumAditivo", S(conv.aditivo, 16)},
                    {"CONV_Natureza", S(a.campo("CONV_NATUREZA"), 1)},
                    {"CONV_Tipo", S(a.campo("CONV_TIPO"), 1)},
                    {"CONV_Modalidade", S(modalidade, 1)},
                    {"CONV_ParticFederal", participacao[0]},
                    {"CONV_ParticEstadual", participacao[1]},
                    {"CONV_ParticMunicipal", participacao[2]},
                    {"CONV_ParticNaoGovernamental", participacao[3]},
                    {"TMO_Codigo", S(a.campo("TMO_CODIGO"), 1)},
                    {"CONV_DataAssinatura", D(a.campo("CONV_DATAASSINATURA"))},
                    {"CONV_DataVencimento", D(a.campo("CONV_DATAVENCIMENTO"))},
                    {"CONV_Objetivo", S(a.campo("CONV_OBJETIVO"), 255)},
                    {"CONV_DataPublicacao", D(a.campo("CONV_DATAPUBLICACAO"))},
                    {"CONV_TipoAditivoValor", S(a.campo("CONV_TIPOADITIVOVALOR"), 1)},
                    {"CONV_Valor", V(a.campo("CONV_VALOR"))},
                    {"CONV_NumParcela", modalidade.left(1) == QLatin1String("2")
                                            ? QString()
                                            : I(a.campo("CONV_NUMPARCELA"))},
                    {"CONV_TipoPrestacaoContas", S(a.campo("CONV_TIPOPRESTACAOCONTAS"), 2)},
                    {"CONV_NomeArqPDF", pdf},
                    {"BCO_Codigo", S(a.campo("BCO_CODIGO"), 3)},
                    {"AGN_Codigo", S(a.campo("AGN_CODIGO"), 10)},
                    {"CCBCO_Numero", S(a.campo("CCBCO_NUMERO"), 16)},
                    {"CCBCO_Tipo", QStringLiteral("3")},
                    {"LEI_Numero", S(lei, 10)},
                    {"CONV_Obra", S(a.campo("CONV_OBRA"), 1)},
                    {"CONV_AreaAplicacao", S(a.campo("CONV_AREAAPLICACAO"), 2)}});
    });
}

// ---------------------------------------------------------------- PARTICIPANTE_CONVENIO

namespace {
// The grantor's share, then the beneficiary's, of each covenant.
constexpr char kParticipanteConvenio[] =
    R"sql(SELECT   A.EMPRESA,   SUBSTRING(A.MODALIDADE FROM 1 FOR 1) AS MODALIDADE,  A.NUMCONV AS CONV_NUMERO,   A.ANO AS ANOCONVENIO,   H.TERMO AS CONV_NUMADITIVO,   C.INSMF AS CG_IDENTIFICACAO,   COALESCE(A.PARTICCONC,0) AS PCONV_PERCPARTICIP,   CASE     WHEN COALESCE(A.VALOR,0) <> 0 THEN (A.VALOR/100) * A.PARTICCONC     ELSE 0   END AS PCONV_VALORPARTICIP FROM   CADCONV A   LEFT JOIN DESCON B ON B.CONTA = A.CONTA   INNER JOIN DESFOR C ON C.CODIF = A.CODIF_CONC   LEFT JOIN CADCONVADITAMENTO H ON H.CONVENIO = A.CONVENIO {Filtro} UNION ALL SELECT   A.EMPRESA,   SUBSTRING(A.MODALIDADE FROM 1 FOR 1) AS MODALIDADE,  A.NUMCONV AS CONV_NUMERO,   A.ANO AS ANOCONVENIO,   H.TERMO AS CONV_NUMADITIVO,   C.INSMF AS CG_IDENTIFICACAO,   COALESCE(A.PARTICFAVOR,0) AS PCONV_PERCPARTICIP,   CASE     WHEN COALESCE(A.VALOR,0) <> 0 THEN (A.VALOR/100) * A.PARTICFAVOR     ELSE 0   END AS PCONV_VALORPARTICIP FROM   CADCONV A   LEFT JOIN DESCON B ON B.CONTA = A.CONTA   INNER JOIN DESFOR C ON C.CODIF = A.CODIF   LEFT JOIN CADCONVADITAMENTO H ON H.CONVENIO = A.CONVENIO {Filtro})sql";
} // namespace

void PARTICIPANTE_CONVENIO(UAplic &a) {
    const QString sql =
        sqlDoTipo(a, {.cargaInicial = kParticipanteConvenio, .mensal = kParticipanteConvenio},
                  {{"Filtro", QString::fromUtf8(doTipo(a, {.cargaInicial = kConvenioCarga,
                                                           .mensal = kConvenioMensal}))}});
    gerarArquivo(a, "PARTICIPANTE_CONVENIO", sql, true, [](UAplic &a, RecordDataset &ds) {
        const NumeroConvenio conv = VerificaCONV_NumAditivo(a, true);
        const bool semValores = a.campo("MODALIDADE") == QLatin1String("2");
        gravar(
            ds,
            {{"CONV_Numero", S(conv.numero, 16)},
             {"CONV_NumAditivo", S(conv.aditivo, 16)},
             {"CG_Identificacao", identificacao(a)},
             {"PCONV_PercParticip", semValores ? QString() : V(a.campo("PCONV_PERCPARTICIP"))},
             {"PCONV_ValorParticip", semValores ? QString() : V(a.campo("PCONV_VALORPARTICIP"))}});
    });
}

// ---------------------------------------------------------------- PARTICIPANTE_CONVENIO_CERTIDAO

namespace {
// The registration certificates of the grantor, then of the beneficiary.
constexpr char kParticipanteConvenioCertidao[] =
    R"sql(SELECT   A.EMPRESA,   A.NUMCONV AS CONV_NUMERO,   A.ANO AS ANOCONVENIO,   H.TERMO AS CONV_NUMADITIVO,   C.INSMF AS CG_IDENTIFICACAO,   D.DOCNUMCRC AS PCONVC_Numero,   CASE     WHEN D.TIPOCERT_TCE = '01' THEN '1'     WHEN D.TIPOCERT_TCE = '02' THEN '2'     WHEN D.TIPOCERT_TCE = '03' THEN '3'     WHEN D.TIPOCERT_TCE = '04' THEN '4'     WHEN D.TIPOCERT_TCE = '05' THEN '5'     WHEN D.TIPOCERT_TCE = '06' THEN '6'     WHEN D.TIPOCERT_TCE = '07' THEN '7'     WHEN D.TIPOCERT_TCE = '08' THEN '8'     WHEN D.TIPOCERT_TCE = '09' THEN '9'     WHEN D.TIPOCERT_TCE = '10' THEN '10'     WHEN D.TIPOCERT_TCE = '11' THEN '11'     WHEN D.TIPOCERT_TCE = '12' THEN '12'     ELSE NULL   END  AS TCERT_Codigo,   D.DATAEMICRC AS PCONVC_DataEmissao,   D.DATAFIM AS PCONVC_DataValidade FROM   CADCONV A   LEFT JOIN DESCON B ON B.CONTA = A.CONTA   INNER JOIN DESFOR C ON C.CODIF = A.CODIF_CONC   INNER JOIN DESFORCRC D ON D.CODIF = A.CODIF_CONC   LEFT JOIN CADCONVADITAMENTO H ON H.CONVENIO = A.CONVENIO {Filtro} UNION ALL SELECT   A.EMPRESA,   A.NUMCONV AS CONV_NUMERO,   A.ANO AS ANOCONVENIO,   H.TERMO AS CONV_NUMADITIVO,   C.INSMF AS CG_IDENTIFICACAO,   D.DOCNUMCRC AS PCONVC_Numero,   CASE     WHEN D.TIPOCERT_TCE = '01' THEN '1'     WHEN D.TIPOCERT_TCE = '02' THEN '2'     WHEN D.TIPOCERT_TCE = '03' THEN '3'     WHEN D.TIPOCERT_TCE = '04' THEN '4'     WHEN D.TIPOCERT_TCE = '05' THEN '5'     WHEN D.TIPOCERT_TCE = '06' THEN '6'     WHEN D.TIPOCERT_TCE = '07' THEN '7'     WHEN D.TIPOCERT_TCE = '08' THEN '8'     WHEN D.TIPOCERT_TCE = '09' THEN '9'     WHEN D.TIPOCERT_TCE = '10' THEN '10'     WHEN D.TIPOCERT_TCE = '11' THEN '11'     WHEN D.TIPOCERT_TCE = '12' THEN '12'     ELSE NULL   END  AS TCERT_Codigo,   D.DATAEMICRC AS PCONVC_DataEmissao,   D.DATAFIM AS PCONVC_DataValidade FROM   CADCONV A   LEFT JOIN DESCON B ON B.CONTA = A.CONTA   INNER JOIN DESFOR C ON C.CODIF = A.CODIF   INNER JOIN DESFORCRC D ON D.CODIF = A.CODIF   LEFT JOIN CADCONVADITAMENTO H ON H.CONVENIO = A.CONVENIO {Filtro})sql";
constexpr char kCertidaoCarga[] =
    R"sql(  WHERE EXTRACT(YEAR FROM A.DTVENC) >= (SELECT CADCLI.MEXER FROM CADCLI)   AND EXTRACT(YEAR FROM A.DATA) < (SELECT CADCLI.MEXER FROM CADCLI) )sql";
constexpr char kCertidaoMensal[] =
    R"sql(WHERE   EXTRACT(MONTH FROM A.DATA) = '{Mes}'   AND EXTRACT(YEAR FROM A.DATA) = (SELECT CADCLI.MEXER FROM CADCLI) )sql";
} // namespace

void PARTICIPANTE_CONVENIO_CERTIDAO(UAplic &a) {
    const QString sql = sqlDoTipo(
        a, {.cargaInicial = kParticipanteConvenioCertidao, .mensal = kParticipanteConvenioCertidao},
        {{"Filtro", QString::fromUtf8(
                        doTipo(a, {.cargaInicial = kCertidaoCarga, .mensal = kCertidaoMensal}))}});
    gerarArquivo(a, "PARTICIPANTE_CONVENIO_CERTIDAO", sql, true, [](UAplic &a, RecordDataset &ds) {
        const NumeroConvenio conv = VerificaCONV_NumAditivo(a, true);
        gravar(ds, {{"CONV_Numero", S(conv.numero, 16)},
                    {"CONV_NumAditivo", S(conv.aditivo, 16)},
                    {"CG_Identificacao", identificacao(a)},
                    {"PCONVC_Numero", S(a.campo("PCONVC_NUMERO"), 25)},
                    // The statement's CASE pads "1" to "9" with a blank.
                    {"TCERT_Codigo", S(a.campo("TCERT_CODIGO").trimmed(), 2)},
                    {"PCONVC_DataEmissao", D(a.campo("PCONVC_DATAEMISSAO"))},
                    {"PCONVC_DataValidade", D(a.campo("PCONVC_DATAVALIDADE"))}});
    });
}

// ---------------------------------------------------------------- PRESTACAO_CONTAS_CONVENIO

namespace {
// Accountability documents of the payments made under covenants of types 4 to 6: of covenants
// signed in the month, then of amendments entered in the month.
constexpr char kPrestacaoContasConvenio[] =
    R"sql(SELECT   CC.EMPRESA,   CC.NUMCONV AS CONV_NUMERO,   CC.ANO AS ANOCONVENIO,   H.TERMO AS CONV_NUMADITIVO,   DS.NUMSUB PCCONV_NumParcela,   DS.DTPAG AS PCCONV_Data,   DPPD.ORIGEM AS PCCONV_OrigemRecurso,   DPPD.DOCUM AS PCCONV_NumProtocolo,   '' AS PCCONV_NumOficioEncamin,   '' AS PCCONV_DataOficioEncamin,   DPPD.TOTAL AS PCCONV_Valor,   'S' AS PCCONV_Aprovada,   '' AS PCCONV_MotivoNaoAprovacao,   '' AS PCCONV_Providencias,   '0' AS PCCONV_RendimentoAplicacao FROM   CADCONV CC   LEFT JOIN DESCON DC ON DC.CONTA = CC.CONTA   INNER JOIN DESPES DP ON DP.CONVENIO = CC.CONVENIO   INNER JOIN DESSUB DS ON DS.PKEMP = DP.PKEMP   INNER JOIN DESPESPRESTACAO DPP ON DPP.PKEMP = DS.PKEMP AND DPP.NUMSUB = DS.NUMSUB   INNER JOIN DESPESPRESTACAODOC DPPD ON DPPD.PRESTACAO = DPP.PRESTACAO   LEFT JOIN CADCONVADITAMENTO H ON H.CONVENIO = CC.CONVENIO WHERE   EXTRACT(MONTH FROM CC.DATA) = '{Mes}'   AND EXTRACT(YEAR FROM CC.DATA) = (SELECT CADCLI.MEXER FROM CADCLI)   AND CC.tipo IN ('4','5','6')  UNION ALL  SELECT   CC.EMPRESA,   CC.NUMCONV AS CONV_NUMERO,   CC.ANO AS ANOCONVENIO,   CA.TERMO AS CONV_NUMADITIVO,   DS.NUMSUB PCCONV_NumParcela,   DS.DTPAG AS PCCONV_Data,   DPPD.ORIGEM AS PCCONV_OrigemRecurso,   DPPD.DOCUM AS PCCONV_NumProtocolo,   '' AS PCCONV_NumOficioEncamin,   '' AS PCCONV_DataOficioEncamin,   DPPD.TOTAL AS PCCONV_Valor,   'S' AS PCCONV_Aprovada,   '' AS PCCONV_MotivoNaoAprovacao,   '' AS PCCONV_Providencias,   '0' AS PCCONV_RendimentoAplicacao FROM   CADCONV CC   LEFT JOIN DESCON DC ON DC.CONTA = CC.CONTA   INNER JOIN CADCONVADITAMENTO CA ON CA.CONVENIO = CC.CONVENIO   INNER JOIN DESPES DP ON DP.CONVENIO = CC.CONVENIO   INNER JOIN DESSUB DS ON DS.PKEMP = DP.PKEMP   INNER JOIN DESPESPRESTACAO DPP ON DPP.PKEMP = DS.PKEMP AND DPP.NUMSUB = DS.NUMSUB   INNER JOIN DESPESPRESTACAODOC DPPD ON DPPD.PRESTACAO = DPP.PRESTACAO WHERE   EXTRACT(MONTH FROM CA.DTLAN) = '{Mes}'   AND EXTRACT(YEAR FROM CA.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI)   AND CC.tipo IN ('4','5','6') )sql";
} // namespace

void PRESTACAO_CONTAS_CONVENIO(UAplic &a) {
    gerarArquivo(
        a, "PRESTACAO_CONTAS_CONVENIO", sqlDoTipo(a, {.mensal = kPrestacaoContasConvenio}), true,
        [](UAplic &a, RecordDataset &ds) {
            const NumeroConvenio conv = VerificaCONV_NumAditivo(a, true);
            if (vazio(a.campo("PCCONV_ORIGEMRECURSO")))
                erro(a, kPrestacaoContasConvenio01,
                     "Origem do Recurso do da Prestação do Convênio não pode ser vazia "
                     "(Convênio n.º " +
                         a.campo("CONV_NUMERO") + ")",
                     "Módulo Contas > Prestação de Contas > AUX/SUBVENÇÃO/CONTRIBUIÇÕES - "
                     "CONCEDIDOS > Prestação de Contas ");
            const QString oficio = a.campo("PCCONV_DATAOFICIOENCAMIN");
            bool temDigito = false;
            for (QChar c : oficio)
                temDigito = temDigito || c.isDigit();
            QString aprovada = a.campo("PCCONV_APROVADA");
            const bool naoAprovada = aprovada.remove(QLatin1Char(' ')) == QLatin1String("N");
            gravar(ds,
                   {{"CONV_Numero", S(conv.numero, 16)},
                    {"CONV_NumAditivo", S(conv.aditivo, 16)},
                    {"PCCONV_NumParcela", I(a.campo("PCCONV_NUMPARCELA"))},
                    {"PCCONV_Data", D(a.campo("PCCONV_DATA"))},
                    {"PCCONV_OrigemRecurso", S(a.campo("PCCONV_ORIGEMRECURSO"), 1)},
                    {"PCCONV_NumProtocolo",
                     S(Z(a.campo("PCCONV_NUMPROTOCOLO"), 11) + "/" + a.campo("ANOCONVENIO"), 16)},
                    {"PCCONV_NumOficioEncamin", S(a.campo("PCCONV_NUMOFICIOENCAMIN"), 16)},
                    {"PCCONV_DataOficioEncamin", temDigito ? D(oficio) : D(QString())},
                    {"PCCONV_Valor", V(a.campo("PCCONV_VALOR"))},
                    {"PCCONV_Aprovada", S(a.campo("PCCONV_APROVADA"), 1)},
                    {"PCCONV_MotivoNaoAprovacao",
                     naoAprovada ? S(a.campo("PCCONV_MOTIVONAOAPROVACAO"), 250) : QString()},
                    {"PCCONV_Providencias",
                     naoAprovada ? S(a.campo("PCCONV_PROVIDENCIAS"), 250) : QString()},
                    {"PCCONV_RendimentoAplicacao", V(a.campo("PCCONV_RENDIMENTOAPLICACAO"))}});
        });
}

// ---------------------------------------------------------------- PUBLICACAO_CONVENIO

namespace {
// Covenants published in the month of the exercise year.
constexpr char kPublicacaoConvenio[] =
    R"sql(SELECT   A.EMPRESA,   A.NUMCONV AS CONV_NUMERO,   A.ANO AS ANOCONVENIO,   H.TERMO AS CONV_NUMADITIVO,   A.DTPUB AS PCONV_DATA, '1' AS PCONV_TIPO,   'NÃO CONSTA' AS PCONV_VEICCOMUNICACAO FROM   CADCONV A   LEFT JOIN CADCONVADITAMENTO H ON H.CONVENIO = A.CONVENIO WHERE   EXTRACT(MONTH FROM A.DTPUB) = '{Mes}'   AND EXTRACT(YEAR FROM A.DTPUB) = (SELECT CADCLI.MEXER FROM CADCLI))sql";
} // namespace

void PUBLICACAO_CONVENIO(UAplic &a) {
    gerarArquivo(a, "PUBLICACAO_CONVENIO", sqlDoTipo(a, {.mensal = kPublicacaoConvenio}), true,
                 [](UAplic &a, RecordDataset &ds) {
                     const NumeroConvenio conv = VerificaCONV_NumAditivo(a, true);
                     gravar(ds,
                            {{"CONV_Numero", S(conv.numero, 16)},
                             {"CONV_NumAditivo", S(conv.aditivo, 16)},
                             {"PCONV_Data", D(a.campo("PCONV_DATA"))},
                             {"PCONV_Tipo", S(a.campo("PCONV_TIPO"), 1)},
                             {"PCONV_VeicComunicacao", S(a.campo("PCONV_VEICCOMUNICACAO"), 255)}});
                 });
}

void registrarGeradoresConvenios(RegistroGeradores &r) {
    r.registrar("CONVENIO", CONVENIO);
    r.registrar("PARTICIPANTE_CONVENIO", PARTICIPANTE_CONVENIO);
    r.registrar("PARTICIPANTE_CONVENIO_CERTIDAO", PARTICIPANTE_CONVENIO_CERTIDAO);
    r.registrar("PRESTACAO_CONTAS_CONVENIO", PRESTACAO_CONTAS_CONVENIO);
    r.registrar("PUBLICACAO_CONVENIO", PUBLICACAO_CONVENIO);
}

} // namespace qorb
