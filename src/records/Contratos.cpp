#include "Contratos.h"

#include "Funcoes.h"
#include "NumerosContrato.h"
#include "RegrasValor.h"

namespace qorb {

using namespace regras;

namespace {
// The checks of this source, with their codes (RegrasLog.h).
const Regra kGeral12{kPrefixoGeral, 12,
                     "Indicativo: Crie ou altere Arquivo confome solicitado pelo Aplic"};
const Regra kGeral13{kPrefixoGeral, 13, "Tipo do Contrato não pode ser vazio"};
const Regra kGeral14{kPrefixoGeral, 14, "CPF/CNPJ do Contratado não pode ser vazio"};
const Regra kContratadoCertidao01{"CONTRATADO_CERTIDAO", 1,
                                  "O Código da Certidão do Contratado não pode ser vazio"};
const Regra kContratadoCertidao02{"CONTRATADO_CERTIDAO", 2,
                                  "Tipo de Certidão do Contratado não pode ser vazio"};
const Regra kContrato01{"CONTRATO", 1, "Data de Assinatura do Contrato não pode ser vazia"};
const Regra kContrato02{"CONTRATO", 2, "Data de Vencimento do Contrato não pode ser vazia"};
const Regra kContrato03{"CONTRATO", 3,
                        "Nome do Responsável Juridico do Contrato não pode ser vazio (OAB)"};
const Regra kContrato04{"CONTRATO", 4,
                        "Nome do Responsável Juridico do Contrato não pode ser vazio"};
const Regra kContrato05{"CONTRATO", 5, "Objetivo do Contrato não pode ser vazio"};
const Regra kPublicacaoContrato01{"PUBLICACAO_CONTRATO", 1,
                                  "Veículo de Publicação do Contrato não pode informado"};
} // namespace

namespace {

const QString kContratos = QStringLiteral("Módulo Contas > Cadastros Auxiliares > 12 - Contratos");

// The attachment a contract row names: prefix + exercise year + month of the run + "_" + a
// five-digit number + ".PDF" (the month is "99" in a Carga Inicial run).
QString anexo(const UAplic &a, const char *prefixo, const QString &numero) {
    return QLatin1String(prefixo) + a.Ano() + a.Mes() + QLatin1Char('_') + numero +
           QStringLiteral(".PDF");
}

// The warning for an attachment that is not in the output folder of the run.
void procuraAnexo(UAplic &a, const QString &nome, const QString &contrato) {
    if (!existeNaPastaDoTipo(a, nome))
        advertencia(a, kGeral12,
                    "Indicativo: Crie ou altere Arquivo " + nome + " confome solicitado pelo Aplic",
                    "Contrato n.º " + contrato);
}

// The contract type is missing.
void verificaTipo(UAplic &a, const NumeroContrato &n) {
    if (vazio(a.campo("CONT_TIPO")))
        erro(a, kGeral13, "Tipo do Contrato n.º " + n.numero + " não pode ser vazio", kContratos);
}

// The contractor's CPF/CNPJ, punctuated; missing is an error.
QString identificacaoContratado(UAplic &a) {
    const QString id = cpfCnpj(a.campo("CG_IDENTIFICACAO"));
    if (vazio(id))
        erro(a, kGeral14,
             "CPF/CNPJ do Contratado (Código: " + a.campo("CODIF") + ") não pode ser vazio",
             kContratos);
    return id;
}

// Upper case without blanks ("o " -> "O").
QString semBrancos(const QString &texto) {
    QString t = texto.toUpper();
    t.remove(QLatin1Char(' '));
    return t;
}

} // namespace

// ---------------------------------------------------------------- CONTRATO

namespace {
// Contracts and each of their amendments, with the legal officer of the bidding, the covenant
// whose number is the contract code and the bidding's number and modality.
constexpr char kContrato[] =
    R"sql(SELECT   A.empresa,   SUBSTRING(A.CODIGO FROM 1 FOR 4) AS CONTRATO,   A.CODIGO AS CONT_NUMERO,   C.TERMO AS CONT_NUMADITIVO,   CAST(A.TIPOCO AS INTEGER) AS CONT_TIPO,   CASE     WHEN (Coalesce(C.VALOR,0) <> 0 AND C.DATAENCERRAMENTO = A.VIGENF) THEN CAST('2' AS INTEGER)     WHEN (Coalesce(C.VALOR,0) <> 0 AND C.DATAENCERRAMENTO <> A.VIGENF) THEN CAST('4' AS INTEGER)     WHEN (Coalesce(C.VALOR,0) = 0 AND C.DATAENCERRAMENTO <> A.VIGENF) THEN CAST('3' AS INTEGER)     ELSE CAST('1' AS INTEGER)   END AS CONT_NATUREZA,   A.DTASSI AS CONT_DATAASSINATURA,   COALESCE(A.VIGENF, C.DATAENCERRAMENTO) AS CONT_DATAVENCIMENTO,   A.OBJETI AS CONT_OBJETIVO,   COALESCE(B.NOME,A.RESPON) AS CONT_NOMERESPJURIDICO,   E.PARECERRESP AS CONT_NOMERESPJURIDICO1,   E.PARECERRESPTPDOC AS TIPOOAB,   E.PARECERRESPDOC AS CONT_NUMOAB,   CAST(NULL AS NUMERIC(3,2)) AS CONT_PERCCAUCAO,   CAST('1' AS VARCHAR(1)) AS TMO_CODIGO,   A.VALCON AS CONT_VALOR,   G.NUMCONV AS CONV_NUMERO,   G.ANO AS ANOCONVENIO,   H.TERMO AS CONV_NUMADITIVO,   CASE     WHEN E.PROCLIC IS NOT NULL THEN       CASE         WHEN (SELECT CADCLI.TCEMT_NUMLIC FROM CADCLI) = 'M' THEN           '0000000'||SUBSTRING(A.NUMLICMOD FROM 1 FOR 5)||'20'||SUBSTRING(A.NUMLICMOD FROM 6 FOR 2)         ELSE             '00000'||SUBSTRING(A.PROCLIC FROM 1 FOR 6) ||'/20'||SUBSTRING(A.PROCLIC FROM 8 FOR 2)       END   END AS PLIC_NUMERO,   CASE     WHEN E.ESPECIETCE is not null then E.ESPECIETCE     WHEN A.FLEGAL like 'DISPENSA%' THEN '08'     WHEN A.FLEGAL like 'INEXIGIBILIDADE%' THEN '09'     WHEN A.MODALI like 'MAT / SERV - CONVITE%' THEN '01'     WHEN A.MODALI like 'OBRA CONVITE%' THEN '02'     WHEN A.MODALI like 'MAT / SERV - TOMADA%' THEN '03'     WHEN A.MODALI like 'OBRA TOMADA%' THEN '04'     WHEN A.MODALI like 'MAT / SERV - CONCORRENCIA%' THEN '05'     WHEN A.MODALI like 'OBRA CONCORRENCIA%' THEN '06'     WHEN A.MODALI like 'PREGÃO PRESENCIAL%' THEN '12'     WHEN A.MODALI like 'PREGÃO ELETRÔNICO%' THEN '13'     ELSE '08'   END AS MLIC_CODIGO,   CAST('C'||SUBSTRING(A.CODIGO FROM 1 FOR 4)||'-'||SUBSTRING(A.CODIGO FROM 6 FOR 2)||'.PDF' AS VARCHAR(21)) AS CONT_NOMEARQTEXTO,   CAST('A'||SUBSTRING(C.TERMO FROM 1 FOR 5)||'-'||SUBSTRING(C.TERMO FROM 7 FOR 2)||'.PDF' AS VARCHAR(21)) AS CONT_NOMEARQTEXTOFUNDAMENTO,   A.CPFLEG AS CG_IDENTIFICACAO,   CAST(NULL AS VARCHAR(11)) AS ECTCE_CODIGO_DEBITO,   CAST(NULL AS VARCHAR(11)) AS ECTCE_CODIGO_CREDITO FROM   CONTRATOS A   LEFT JOIN DESFOR D ON D.CODIF = A.CODIF   LEFT JOIN DESFOR B ON B.INSMF = A.CPFLEG   LEFT JOIN CADLIC E ON E.NUMLIC = A.NUMLIC   LEFT JOIN CONTRATOSADITAMENTO C ON C.CONTRATO = A.CODIGO   LEFT JOIN CADCONV G ON G.NUMERO = A.CODIGO   LEFT JOIN CADCONVADITAMENTO H ON H.CONVENIO = G.CONVENIO )sql";
// Carga Inicial: contracts signed up to the exercise year and in force in it.
constexpr char kContratoCarga[] =
    R"sql( WHERE EXTRACT(YEAR FROM A.DTASSI) <= (SELECT CADCLI.MEXER FROM CADCLI) AND EXTRACT(YEAR FROM A.VIGENF) >= (SELECT CADCLI.MEXER FROM CADCLI) )sql";
// Mensal: contracts signed, or amended, in the month of the exercise year.
constexpr char kContratoMensal[] =
    R"sql( WHERE ((EXTRACT(MONTH FROM A.DTASSI) = '{Mes}') or (EXTRACT(MONTH FROM c.datainsc) = '{Mes}'))   AND EXTRACT(YEAR FROM A.DTASSI) = (SELECT CADCLI.MEXER FROM CADCLI) )sql";
} // namespace

void CONTRATO(UAplic &a) {
    const QString sql = preencher(a, kContrato) +
                        sqlDoTipo(a, {.cargaInicial = kContratoCarga, .mensal = kContratoMensal});
    gerarArquivo(a, "CONTRATO", sql, true, [](UAplic &a, RecordDataset &ds) {
        const QString natureza = a.campo("CONT_NATUREZA");
        const NumeroContrato cont = VerificaCONT_NumAditivo(a, natureza);
        const NumeroConvenio conv = VerificaCONV_NumAditivo(a, false);
        if (vazio(a.campo("CONT_DATAASSINATURA")))
            erro(a, kContrato01,
                 "Data de Assinatura do Contrato não pode ser vazia (Contrato: " + cont.numero +
                     ")",
                 kContratos);
        QString vencimento;
        if (natureza != QLatin1String("2") && natureza != QLatin1String("5")) {
            if (vazio(a.campo("CONT_DATAVENCIMENTO")))
                erro(a, kContrato02,
                     "Data de Vencimento do Contrato não pode ser vazia (Contrato: " + cont.numero +
                         ")",
                     kContratos);
            vencimento = a.campo("CONT_DATAVENCIMENTO");
        }
        QString responsavel, oab;
        const QString semResponsavel =
            "Nome do Responsável Juridico do Contrato não pode ser vazio (Contrato: " +
            cont.numero + ")";
        if (semBrancos(a.campo("TIPOOAB")) == QLatin1String("O")) {
            responsavel = a.campo("CONT_NOMERESPJURIDICO1");
            oab = S(Z(a.campo("CONT_NUMOAB"), 10), 10);
            if (vazio(responsavel))
                erro(a, kContrato03, semResponsavel,
                     "Módulo Compras > 04 - Licitações > 04.01 - Abrir Licitação por "
                     "Solicitação > Aba Parecer");
        } else {
            responsavel = a.campo("CONT_NOMERESPJURIDICO");
            if (vazio(responsavel))
                erro(a, kContrato04, semResponsavel, kContratos);
        }
        if (vazio(a.campo("CONT_OBJETIVO")))
            erro(a, kContrato05,
                 "Objetivo do Contrato não pode ser vazio (Contrato: " + cont.numero + ")",
                 kContratos);
        const QString numeroAnexo = Z(a.campo("CONT_NUMERO").left(4), 5);
        const QString pdf = anexo(a, "CONT_", numeroAnexo);
        procuraAnexo(a, pdf, cont.numero);
        QString fundamento;
        if (!conv.aditivo.isEmpty()) {
            fundamento = anexo(a, "FDMT_", numeroAnexo);
            procuraAnexo(a, fundamento, cont.numero);
        }
        gravar(ds, {{"CONT_Numero", S(cont.numero, 16)},
                    {"CONT_NumAditivo", S(cont.aditivo, 16)},
                    {"CONT_Tipo", I(a.campo("CONT_TIPO"))},
                    {"CONT_Natureza", S(natureza, 1)},
                    {"CONT_DataAssinatura", D(a.campo("CONT_DATAASSINATURA"))},
                    {"CONT_DataVencimento", D(vencimento)},
                    {"CONT_Objetivo", S(a.campo("CONT_OBJETIVO"), 255)},
                    {"CONT_NomeRespJuridico", S(responsavel, 50)},
                    {"CONT_NumOAB", oab},
                    {"CONT_PercCaucao", V(a.campo("CONT_PERCCAUCAO"))},
                    {"TMO_Codigo", S(a.campo("TMO_CODIGO"), 1)},
                    {"CONT_Valor", V(a.campo("CONT_VALOR"))},
                    {"CONV_Numero", S(conv.numero, 16)},
                    {"CONV_NumAditivo", S(conv.aditivo, 16)},
                    {"PLIC_Numero", S(a.campo("PLIC_NUMERO"), 16)},
                    {"MLIC_Codigo", S(a.campo("MLIC_CODIGO"), 2)},
                    {"CONT_NomeArqPDF", pdf},
                    {"CONT_NomeArqPDFFundamento", fundamento},
                    {"CONC_Numero", QString()},
                    {"CONC_Tipo", QString()},
                    {"CG_Identificacao", S(cpfCnpj(a.campo("CG_IDENTIFICACAO")), 20)}});
    });
}

// ---------------------------------------------------------------- CONTRATADO

namespace {
// The contractor of each contract row.
constexpr char kContratado[] =
    R"sql(SELECT   A.empresa,   A.CODIGO AS CONT_NUMERO,   C.TERMO AS CONT_NUMADITIVO,   CAST(A.TIPOCO AS INTEGER) AS CONT_TIPO,   CASE     WHEN (C.VALOR <> 0 AND C.DATAENCERRAMENTO = A.VIGENF) THEN CAST('2' AS INTEGER)     WHEN (C.VALOR <> 0 AND C.DATAENCERRAMENTO <> A.VIGENF) THEN CAST('4' AS INTEGER)     WHEN (C.VALOR = 0 AND C.DATAENCERRAMENTO <> A.VIGENF) THEN CAST('3' AS INTEGER)     ELSE CAST('1' AS INTEGER)   END AS CONT_NATUREZA,   A.CODIF,   B.INSMF AS CG_IDENTIFICACAO FROM   CONTRATOS A   INNER JOIN DESFOR B ON B.CODIF = A.CODIF   LEFT JOIN CONTRATOSADITAMENTO C ON C.CONTRATO = A.CODIGO )sql";
// Carga Inicial: contracts signed before the exercise year and in force in it.
constexpr char kContratadoCarga[] =
    R"sql( WHERE EXTRACT(YEAR FROM A.DTASSI) < (SELECT CADCLI.MEXER FROM CADCLI) AND EXTRACT(YEAR FROM A.VIGENF) >= (SELECT CADCLI.MEXER FROM CADCLI) )sql";
// Mensal: contracts signed in the month.
constexpr char kContratadoMensal[] =
    R"sql( WHERE EXTRACT(MONTH FROM A.DTASSI)= '{Mes}' AND EXTRACT(YEAR FROM A.DTASSI) = (SELECT CADCLI.MEXER FROM CADCLI) )sql";
} // namespace

void CONTRATADO(UAplic &a) {
    const QString sql = preencher(a, kContratado) + sqlDoTipo(a, {.cargaInicial = kContratadoCarga,
                                                                  .mensal = kContratadoMensal});
    gerarArquivo(a, "CONTRATADO", sql, true, [](UAplic &a, RecordDataset &ds) {
        const NumeroContrato cont = VerificaCONT_NumAditivo(a, a.campo("CONT_NATUREZA"));
        verificaTipo(a, cont);
        const QString id = identificacaoContratado(a);
        gravar(ds, {{"CONT_Numero", S(cont.numero, 16)},
                    {"CONT_NumAditivo", S(cont.aditivo, 16)},
                    {"CONT_Tipo", S(a.campo("CONT_TIPO"), 1)},
                    {"CG_Identificacao", S(id, 20)}});
    });
}

// ---------------------------------------------------------------- CONTRATADO_CERTIDAO

namespace {
// The registration certificates of the contractor of each contract row.
constexpr char kContratadoCertidao[] =
    R"sql(SELECT   A.empresa,   A.CODIGO AS CONT_NUMERO,   C.TERMO AS CONT_NUMADITIVO,   CAST(A.TIPOCO AS INTEGER) AS CONT_TIPO,   CASE     WHEN (C.VALOR <> 0 AND C.DATAENCERRAMENTO = A.VIGENF) THEN CAST('2' AS INTEGER)     WHEN (C.VALOR <> 0 AND C.DATAENCERRAMENTO <> A.VIGENF) THEN CAST('4' AS INTEGER)     WHEN (C.VALOR = 0 AND C.DATAENCERRAMENTO <> A.VIGENF) THEN CAST('3' AS INTEGER)     ELSE CAST('1' AS INTEGER)   END AS CONT_NATUREZA,   A.CODIF,   B.INSMF AS CG_IDENTIFICACAO,   D.DOCNUMCRC AS CCERT_Numero,   D.TIPOCERT_TCE AS TCERT_Codigo,   D.DATAEMICRC AS CCERT_DataEmissao,   D.DATAFIM AS CCERT_DataValidade FROM   CONTRATOS A   INNER JOIN DESFOR B ON B.CODIF = A.CODIF   LEFT JOIN CONTRATOSADITAMENTO C ON C.CONTRATO = A.CODIGO   LEFT JOIN DESFORCRC D ON D.CODIF = B.CODIF )sql";
// Carga Inicial: contracts signed before the exercise year, whatever their final date.
constexpr char kContratadoCertidaoCarga[] =
    R"sql( WHERE EXTRACT(YEAR FROM A.DTASSI) < (SELECT CADCLI.MEXER FROM CADCLI) )sql";
// Mensal: contracts signed in the month.
constexpr char kContratadoCertidaoMensal[] =
    R"sql( WHERE EXTRACT(MONTH FROM A.DTASSI)= '{Mes}' AND EXTRACT(YEAR FROM A.DTASSI) = (SELECT CADCLI.MEXER FROM CADCLI) )sql";
} // namespace

void CONTRATADO_CERTIDAO(UAplic &a) {
    const QString sql =
        preencher(a, kContratadoCertidao) + sqlDoTipo(a, {.cargaInicial = kContratadoCertidaoCarga,
                                                          .mensal = kContratadoCertidaoMensal});
    gerarArquivo(a, "CONTRATADO_CERTIDAO", sql, true, [](UAplic &a, RecordDataset &ds) {
        const NumeroContrato cont = VerificaCONT_NumAditivo(a, a.campo("CONT_NATUREZA"));
        const QString codigo = a.campo("CODIF");
        QString certidao;
        if (vazio(a.campo("CCERT_NUMERO")))
            erro(a, kContratadoCertidao01,
                 "O Código da Certidão do Contratado (Código: " + codigo + ") não pode ser vazio",
                 kContratos);
        else
            certidao = Z(a.campo("CCERT_NUMERO"), 25);
        const QString id = identificacaoContratado(a);
        if (vazio(a.campo("TCERT_CODIGO")))
            erro(a, kContratadoCertidao02,
                 "Tipo de Certidão do Contratado (Código: " + codigo + ") não pode ser vazio",
                 "Módulo Contas > Cadastros Auxiliares > 3 - Fornecedores > Certidão de "
                 "Regsitro Cadastral do Fornecedor");
        verificaTipo(a, cont);
        gravar(ds, {{"CONT_Numero", S(cont.numero, 16)},
                    {"CONT_NumAditivo", S(cont.aditivo, 16)},
                    {"CONT_Tipo", I(a.campo("CONT_TIPO"))},
                    {"CG_Identificacao", S(id, 20)},
                    {"CCERT_Numero", certidao},
                    {"TCERT_Codigo", S(a.campo("TCERT_CODIGO"), 2)},
                    {"CCERT_DataEmissao", D(a.campo("CCERT_DATAEMISSAO"))},
                    {"CCERT_DataValidade", D(a.campo("CCERT_DATAVALIDADE"))}});
    });
}

// ---------------------------------------------------------------- PUBLICACAO_CONTRATO

namespace {
// Contracts published in the month of the exercise year.
constexpr char kPublicacaoContrato[] =
    R"sql(SELECT   A.empresa,   A.CODIGO AS CONT_NUMERO,   C.TERMO AS CONT_NUMADITIVO,   CAST(A.TIPOCO AS INTEGER) AS CONT_TIPO,   CASE     WHEN (C.VALOR <> 0 AND C.DATAENCERRAMENTO = A.VIGENF) THEN CAST('2' AS INTEGER)     WHEN (C.VALOR <> 0 AND C.DATAENCERRAMENTO <> A.VIGENF) THEN CAST('4' AS INTEGER)     WHEN (C.VALOR = 0 AND C.DATAENCERRAMENTO <> A.VIGENF) THEN CAST('3' AS INTEGER)     ELSE CAST('1' AS INTEGER)   END AS CONT_NATUREZA,   A.DTPUBL AS PCONT_DATA,   '1' AS PCONT_TIPO,   A.VEICPUB AS PCONT_VEICCOMUNICACAO FROM   CONTRATOS A   LEFT JOIN CONTRATOSADITAMENTO C ON C.CONTRATO = A.CODIGO WHERE   EXTRACT(MONTH FROM A.DTPUBL) = '{Mes}'   AND EXTRACT(YEAR FROM A.DTPUBL) = (SELECT CADCLI.MEXER FROM CADCLI))sql";
} // namespace

void PUBLICACAO_CONTRATO(UAplic &a) {
    gerarArquivo(
        a, "PUBLICACAO_CONTRATO", sqlDoTipo(a, {.mensal = kPublicacaoContrato}), true,
        [](UAplic &a, RecordDataset &ds) {
            const NumeroContrato cont = VerificaCONT_NumAditivo(a, a.campo("CONT_NATUREZA"));
            const QString codigo = a.campo("CONT_NUMERO");
            const QString pdf = anexo(a, "PUBLCONT_", Z(codigo, 5));
            procuraAnexo(a, pdf, codigo);
            if (vazio(a.campo("PCONT_VEICCOMUNICACAO")))
                erro(a, kPublicacaoContrato01,
                     "Veículo de Publicação do Contrato não pode informado (Contrato "
                     "n.º " +
                         codigo + ")",
                     "Módulo Contas > Prestação de Contas > 1 - Adiantamentos");
            gravar(ds, {{"CONT_Numero", S(cont.numero, 16)},
                        {"CONT_NumAditivo", S(cont.aditivo, 16)},
                        {"CONT_Tipo", S(a.campo("CONT_TIPO"), 1)},
                        {"PCONT_Data", D(a.campo("PCONT_DATA"))},
                        {"PCONT_Tipo", S(a.campo("PCONT_TIPO"), 1)},
                        {"PCONT_VeicComunicacao", S(a.campo("PCONT_VEICCOMUNICACAO"), 255)},
                        {"PCONT_NomeArqPDF", pdf}});
        });
}

// ---------------------------------------------------------------- CONTRATO_APOSTILAMENTO

namespace {
// Price-adjustment annotations of the contracts.
constexpr char kApostilamento[] =
    R"sql(SELECT   B.EMPRESA,  SUBSTRING(A.TERMO FROM 1 FOR 5) AS TERMO,   B.CODIGO AS CONT_NUMERO,   C.TERMO AS CONT_NUMADITIVO,   CAST(B.TIPOCO AS INTEGER) AS CONT_TIPO,    CASE     WHEN (C.VALOR <> 0 AND C.DATAENCERRAMENTO = b.VIGENF) THEN CAST('2' AS INTEGER)     WHEN (C.VALOR <> 0 AND C.DATAENCERRAMENTO <> b.VIGENF) THEN CAST('4' AS INTEGER)     WHEN (C.VALOR = 0 AND C.DATAENCERRAMENTO <> b.VIGENF) THEN CAST('3' AS INTEGER)     ELSE CAST('1' AS INTEGER)   END AS CONT_NATUREZA,   '000000'||SUBSTRING(A.TERMO FROM 1 FOR 5)||'/'||EXTRACT(YEAR FROM A.DTLAN) AS CONTA_NUMERO,   A.DTLAN AS CONTA_DATA,   A.VALOR AS CONTA_VALOR FROM   CONTRATOSAPOSTILAMENTO A   INNER JOIN CONTRATOS B ON B.CODIGO = A.contrato   LEFT JOIN CONTRATOSADITAMENTO C ON C.CONTRATO = B.CODIGO )sql";
// Carga Inicial: of contracts signed before the exercise year and in force in it.
constexpr char kApostilamentoCarga[] =
    R"sql( WHERE EXTRACT(YEAR FROM B.DTASSI) < (SELECT CADCLI.MEXER FROM CADCLI) AND EXTRACT(YEAR FROM B.VIGENF) >= (SELECT CADCLI.MEXER FROM CADCLI) )sql";
// Mensal: annotations entered in the month, of contracts signed in the exercise year.
constexpr char kApostilamentoMensal[] =
    R"sql( WHERE EXTRACT(MONTH FROM A.DTLAN)= '{Mes}' AND EXTRACT(YEAR FROM B.DTASSI) = (SELECT CADCLI.MEXER FROM CADCLI) )sql";
} // namespace

void CONTRATO_APOSTILAMENTO(UAplic &a) {
    const QString sql =
        preencher(a, kApostilamento) +
        sqlDoTipo(a, {.cargaInicial = kApostilamentoCarga, .mensal = kApostilamentoMensal});
    gerarArquivo(a, "CONTRATO_APOSTILAMENTO", sql, true, [](UAplic &a, RecordDataset &ds) {
        const NumeroContrato cont = VerificaCONT_NumAditivo(a, a.campo("CONT_NATUREZA"));
        const QString pdf = anexo(a, "CONTA_", Z(a.campo("TERMO").left(5), 5));
        procuraAnexo(a, pdf, a.campo("CONT_NUMERO"));
        gravar(ds, {{"CONT_Numero", S(cont.numero, 16)},
                    {"CONT_NumAditivo", S(cont.aditivo, 16)},
                    {"CONT_Tipo", I(a.campo("CONT_TIPO"))},
                    {"CONTA_Numero", S(a.campo("CONTA_NUMERO"), 16)},
                    {"CONTA_Data", D(a.campo("CONTA_DATA"))},
                    {"CONTA_NomeArqPDF", pdf},
                    {"CONTA_Valor", V(a.campo("CONTA_VALOR"))}});
    });
}

// ---------------------------------------------------------------- CONTRATO_DOTACAO

namespace {
// Budget allocations of the contracts, cut into the court's parts.
constexpr char kContratoDotacao[] =
    R"sql(SELECT   B.EMPRESA,  B.CODIGO AS CONT_NUMERO,   C.TERMO AS CONT_NUMADITIVO,   CAST(B.TIPOCO AS INTEGER) AS CONT_TIPO,   CASE     WHEN (C.VALOR <> 0 AND C.DATAENCERRAMENTO = b.VIGENF) THEN CAST('2' AS INTEGER)     WHEN (C.VALOR <> 0 AND C.DATAENCERRAMENTO <> b.VIGENF) THEN CAST('4' AS INTEGER)     WHEN (C.VALOR = 0 AND C.DATAENCERRAMENTO <> b.VIGENF) THEN CAST('3' AS INTEGER)     ELSE CAST('1' AS INTEGER)   END AS CONT_NATUREZA,   SUBSTRING(A.CODLO FROM 3 FOR 2) AS ORG_CODIGO,   '0'||SUBSTRING(A.CODLO FROM 5 FOR 2) AS UNOR_CODIGO,   SUBSTRING(A.CFPRO FROM 1 FOR 2) AS FN_CODIGO,   SUBSTRING(A.CFPRO FROM 4 FOR 3) AS SFN_CODIGO,   SUBSTRING(A.CFPRO FROM 8 FOR 4) AS PRG_CODIGO,   '0'||SUBSTRING(A.CFPRO FROM 13 FOR 4) AS PRAT_CODIGO,   SUBSTRING(A.CATEC FROM 1 FOR 1) AS CTEC_CODIGO,   SUBSTRING(A.CATEC FROM 3 FOR 1) AS NDESP_CODIGO,   SUBSTRING(A.CATEC FROM 5 FOR 2) AS MDAP_CODIGO,   SUBSTRING(A.CATEC FROM 8 FOR 2) AS ELDE_CODIGO,   SUBSTRING(A.CATEC FROM 11 FOR 2) AS SELDE_CODIGO,   '1' AS CONTD_NATUREZAVALOR, COALESCE(A.VALOR,0) AS CONTD_VALOR FROM   CONTRATOS_DOTACAO A   INNER JOIN CONTRATOS B ON B.CODIGO = A.contrato   LEFT JOIN CONTRATOSADITAMENTO C ON C.CONTRATO = B.CODIGO )sql";
// Carga Inicial: of contracts signed before the exercise year and in force in it.
constexpr char kContratoDotacaoCarga[] =
    R"sql( WHERE EXTRACT(YEAR FROM B.DTASSI) < (SELECT CADCLI.MEXER FROM CADCLI) AND EXTRACT(YEAR FROM B.VIGENF) >= (SELECT CADCLI.MEXER FROM CADCLI) )sql";
// Mensal: of contracts signed in the month.
constexpr char kContratoDotacaoMensal[] =
    R"sql( WHERE EXTRACT(MONTH FROM B.DTASSI)= '{Mes}' AND EXTRACT(YEAR FROM B.DTASSI) = (SELECT CADCLI.MEXER FROM CADCLI) )sql";
} // namespace

void CONTRATO_DOTACAO(UAplic &a) {
    const QString sql =
        preencher(a, kContratoDotacao) +
        sqlDoTipo(a, {.cargaInicial = kContratoDotacaoCarga, .mensal = kContratoDotacaoMensal});
    gerarArquivo(a, "CONTRATO_DOTACAO", sql, true, [](UAplic &a, RecordDataset &ds) {
        const NumeroContrato cont = VerificaCONT_NumAditivo(a, a.campo("CONT_NATUREZA"));
        gravar(ds, {{"CONT_Numero", S(cont.numero, 16)},
                    {"CONT_NumAditivo", S(cont.aditivo, 16)},
                    {"CONT_Tipo", I(a.campo("CONT_TIPO"))},
                    {"ORG_Codigo", S(a.campo("ORG_CODIGO"), 2)},
                    {"UNOR_Codigo", S(a.campo("UNOR_CODIGO"), 3)},
                    {"FN_Codigo", S(a.campo("FN_CODIGO"), 2)},
                    {"SFN_Codigo", S(a.campo("SFN_CODIGO"), 3)},
                    {"PRG_Codigo", S(a.campo("PRG_CODIGO"), 4)},
                    {"PRAT_Numero", S(a.campo("PRAT_CODIGO"), 5)},
                    {"CTEC_Codigo", S(a.campo("CTEC_CODIGO"), 1)},
                    {"NDESP_Codigo", S(a.campo("NDESP_CODIGO"), 1)},
                    {"MDAP_Codigo", S(a.campo("MDAP_CODIGO"), 2)},
                    {"ELDE_Codigo", S(a.campo("ELDE_CODIGO"), 2)},
                    {"SELDE_Codigo", S(a.campo("SELDE_CODIGO"), 2)},
                    {"CONTD_NaturezaValor", S(a.campo("CONTD_NATUREZAVALOR"), 1)},
                    {"CONTD_Valor", V(a.campo("CONTD_VALOR"))}});
    });
}

void registrarGeradoresContratos(RegistroGeradores &r) {
    r.registrar("CONTRATO", CONTRATO);
    r.registrar("CONTRATADO", CONTRATADO);
    r.registrar("CONTRATADO_CERTIDAO", CONTRATADO_CERTIDAO);
    r.registrar("PUBLICACAO_CONTRATO", PUBLICACAO_CONTRATO);
    r.registrar("CONTRATO_APOSTILAMENTO", CONTRATO_APOSTILAMENTO);
    r.registrar("CONTRATO_DOTACAO", CONTRATO_DOTACAO);
}

} // namespace qorb
