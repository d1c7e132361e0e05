#include "Adiantamentos.h"

#include "Empenhos.h"
#include "Funcoes.h"
#include "Geradores.h"
#include "Leis.h"
#include "RegrasValor.h"

namespace qorb {

using namespace regras;

namespace {
// The checks of this source, with their codes (RegrasLog.h).
const Regra kGeral10{kPrefixoGeral, 10, "Matricula do Servidor não pode ser vazia"};
const Regra kGeral11{kPrefixoGeral, 11, "Matricula do Servidor não pode ser vazia (sem dígitos)"};
const Regra kAdiantamento01{"ADIANTAMENTO", 1, "Histórico do Empenho não pode ser vazia"};
const Regra kDiaria01{"DIARIA", 1, "Tipo de Identificação do Funcionário não pode ser vazio"};
const Regra kDiaria02{"DIARIA", 2, "A Matricula ou CPF do Funcionário não pode ser vazio"};
const Regra kDiaria03{"DIARIA", 3, "O conteúdo do campo \"DIAR_Objetivo\" é obrigatório"};
const Regra kSolicitacao01{"SOLICITACAO", 1, "Número do Processo não pode ser vazia"};
const Regra kSolicitacao02{"SOLICITACAO", 2, "Matricula do Servidor não pode ser vazia"};
const Regra kSolicitacao03{"SOLICITACAO", 3, "Descrição da Solicitação não pode ser vazia"};
} // namespace

namespace {

const QString kAdiantamentos =
    QStringLiteral("Módulo Contas > Prestação de Contas > 1 - Adiantamentos");
const QString kDiarias = QStringLiteral("Módulo Contas > Liquidação > Diárias");

// The process number of an advance or request: Z(11) of the commitment number, "/", its year.
QString numeroProcesso(const QString &numero, const QString &ano) {
    return Z(numero, 11) + '/' + ano;
}

// A registration as ten digits. Registrations are whole numbers; only their digits count, so a
// registration typed with separators ("12-34") or beyond the 32-bit range keeps its digits.
QString matricula(const QString &registro) {
    return Z(registro, 10);
}

void verificaMatricula(UAplic &a, const QString &registro) {
    if (vazio(registro))
        erro(a, kGeral10,
             "Matricula do Servidor não pode ser vazia (Empenho n.º " +
                 a.campo("SOLIC_NUMPROCESSO") + ")",
             kAdiantamentos);
}

// The accounting files read the registration as a number: one without digits is an ERRO and
// counts as 0.
QString matriculaDaPrestacao(UAplic &a) {
    const QString registro = a.campo("PESS_MATRICULA");
    if (OnlyDigit(registro).isEmpty()) {
        erro(a, kGeral11,
             "Matricula do Servidor não pode ser vazia (Empenho n.º " +
                 a.campo("SOLIC_NUMPROCESSO") + ")",
             kAdiantamentos);
        return matricula(QStringLiteral("0"));
    }
    return matricula(registro);
}

} // namespace

// ---------------------------------------------------------------- ADIANTAMENTO

namespace {
// Advance commitments of the month with their advance data, the budget law and the decrees of
// the appropriation in the month.
constexpr char kAdiantamento[] =
    R"sql(SELECT   C.EMPRESA,   B.NEMPG as SOLIC_NUMPROCESSO,   EXTRACT(YEAR FROM B.DATAE) AS ANOEMP,   A.MATRICULA AS PESS_MATRICULA,   CASE     WHEN A.TIPO = 'M' THEN '1'     ELSE '2'   END AS ADTO_TIPO,   B.DATAE AS ADTO_DATA,   B.VADEM AS ADTO_VALOR,   CAST(SUBSTRING(B.PRODU FROM 1 FOR 120) AS VARCHAR(120)) AS ADTO_OBJETIVO,   (SELECT P.LEI FROM PARAMORC P) AS LEI_NUMERO,   (SELECT EXTRACT(YEAR FROM P.DTLEI) FROM PARAMORC P) AS ANOLEI,   D.DECRETO AS DECRETO,   C.ORGAO AS ORG_CODIGO,   C.UNIDADE AS UNOR_CODIGO,   B.NEMPG AS EMP_NUMERO FROM   DESPESAD A   INNER JOIN DESPES B ON B.PKEMP = A.PKEMP   INNER JOIN DESDIS C ON C.FICHA = B.FICHA   LEFT JOIN DESALD D ON D.FICHA = C.FICHA AND EXTRACT(MONTH FROM D.DTLAN) = '{Mes}' AND EXTRACT(YEAR FROM D.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI) WHERE   EXTRACT(MONTH FROM B.DATAE) = '{Mes}'   AND EXTRACT(YEAR FROM B.DATAE) = (SELECT CADCLI.MEXER FROM CADCLI)   AND B.TPEM = 'AD')sql";
} // namespace

void ADIANTAMENTO(UAplic &a) {
    gerarArquivo(
        a, "ADIANTAMENTO", sqlDoTipo(a, {.mensal = kAdiantamento}), true,
        [](UAplic &a, RecordDataset &ds) {
            if (vazio(a.campo("ADTO_OBJETIVO")))
                erro(a, kAdiantamento01,
                     "Histórico do Empenho não pode ser vazia (Empenho n.º " +
                         a.campo("SOLIC_NUMPROCESSO") + ")",
                     QStringLiteral("Módulo Contas > Despesa > 1 - Empenho"));
            verificaMatricula(a, a.campo("PESS_MATRICULA"));
            const QString lei =
                VerificaLEI(a, a.campo("LEI_NUMERO"), a.campo("ANOLEI"), true, a.campo("EMPRESA"));
            const QString decreto = a.campo("DECRETO");
            gravar(
                ds,
                {{"SOLIC_NumProcesso",
                  numeroProcesso(a.campo("SOLIC_NUMPROCESSO"), a.campo("ANOEMP"))},
                 {"PESS_Matricula", matricula(a.campo("PESS_MATRICULA"))},
                 {"ADTO_Tipo", S(a.campo("ADTO_TIPO"), 1)},
                 {"ADTO_Data", D(a.campo("ADTO_DATA"))},
                 {"ADTO_DataLimite", PegaDia(a.Mes(), a.Ano()) + '/' + a.Mes() + '/' + a.Ano()},
                 {"ADTO_Valor", V(a.campo("ADTO_VALOR"))},
                 {"ADTO_Objetivo", S(a.campo("ADTO_OBJETIVO"), 120)},
                 {"LEI_Numero", S(lei, 10)},
                 {"DECR_Numero",
                  decreto.isEmpty() ? QString() : S(Z(decreto, 5) + '/' + a.campo("ANOLEI"), 10)},
                 {"ORG_Codigo", S(a.campo("ORG_CODIGO"), 2)},
                 {"UNOR_Codigo", Z(a.campo("UNOR_CODIGO"), 3)},
                 {"EMP_Numero", numeroDocumento(a.campo("EMP_NUMERO"), a.campo("ANOEMP"))}});
        });
}

// ---------------------------------------------------------------- PRESTACAO_CONTAS_ADIANTAMENTO

namespace {
// Advances whose accounting falls in the month; every accounting is approved.
constexpr char kPrestacao[] =
    R"sql(SELECT   C.EMPRESA,   B.NEMPG as SOLIC_NUMPROCESSO,  EXTRACT(YEAR FROM B.DATAE) AS ANOEMP,   A.MATRICULA AS PESS_MATRICULA,   CASE     WHEN A.TIPO = 'M' THEN '1'     ELSE '2'   END AS ADTO_TIPO,   A.DTPRESTACAO AS PCAD_DATA,   'S' AS PCAD_APROVADA FROM   DESPESAD A   INNER JOIN DESPES B ON B.PKEMP = A.PKEMP   INNER JOIN DESDIS C ON C.FICHA = B.FICHA WHERE   EXTRACT(MONTH FROM A.DTPRESTACAO) = '{Mes}'   AND EXTRACT(YEAR FROM A.DTPRESTACAO) = (SELECT CADCLI.MEXER FROM CADCLI)   AND B.TPEM = 'AD' )sql";
} // namespace

void PRESTACAO_CONTAS_ADIANTAMENTO(UAplic &a) {
    gerarArquivo(a, "PRESTACAO_CONTAS_ADIANTAMENTO", sqlDoTipo(a, {.mensal = kPrestacao}), true,
                 [](UAplic &a, RecordDataset &ds) {
                     const QString registro = matriculaDaPrestacao(a);
                     gravar(ds, {{"SOLIC_NumProcesso",
                                  numeroProcesso(a.campo("SOLIC_NUMPROCESSO"), a.campo("ANOEMP"))},
                                 {"PESS_Matricula", registro},
                                 {"ADTO_Tipo", S(a.campo("ADTO_TIPO"), 1)},
                                 {"PCAD_Data", D(a.campo("PCAD_DATA"))},
                                 {"PCAD_Aprovada", S(a.campo("PCAD_APROVADA"), 1)},
                                 {"PCAD_MotivoNaoAprovacao", ""},
                                 {"PCAD_Providencias", ""}});
                 });
}

// ---------------------------------------------------------------- PRESTACAO_CONTAS_ADIANT_DOC

namespace {
// The documents of the same accountings (type 9, no creditor identification).
constexpr char kPrestacaoDoc[] =
    R"sql(SELECT   C.EMPRESA,   B.NEMPG as SOLIC_NUMPROCESSO,  EXTRACT(YEAR FROM B.DATAE) AS ANOEMP,   A.MATRICULA AS PESS_MATRICULA,   CASE     WHEN A.TIPO = 'M' THEN '1'     ELSE '2'   END AS ADTO_TIPO,   A.DTPRESTACAO AS PCAD_DATA,   D.DOCUM AS PCADDOC_NumDocumento,   '9' AS PCADDOC_TipoDocumento,   '' AS PCADDOC_CPF_CNPJ,   D.NOME AS PCADDOC_Credor,   D.PRODU AS PCADDOC_ObjetoDespesa,   D.TOTAL AS PCADDOC_Valor FROM   DESPESAD A   LEFT JOIN DESPESADDOC D on D.PKEMP = A.PKEMP and D.NUMSUB = A.NUMSUB   INNER JOIN DESPES B ON B.PKEMP = A.PKEMP   INNER JOIN DESDIS C ON C.FICHA = B.FICHA WHERE   EXTRACT(MONTH FROM A.DTPRESTACAO) = '{Mes}'   AND EXTRACT(YEAR FROM A.DTPRESTACAO) = (SELECT CADCLI.MEXER FROM CADCLI)   AND B.TPEM = 'AD' )sql";
} // namespace

void PRESTACAO_CONTAS_ADIANT_DOC(UAplic &a) {
    gerarArquivo(
        a, "PRESTACAO_CONTAS_ADIANT_DOC", sqlDoTipo(a, {.mensal = kPrestacaoDoc}), true,
        [](UAplic &a, RecordDataset &ds) {
            const QString registro = matriculaDaPrestacao(a);
            const QString tipo = a.campo("PCADDOC_TIPODOCUMENTO");
            const QString credor =
                tipo == QLatin1String("1") ? cpfCnpj(a.campo("PCADDOC_CPF_CNPJ")) : QString();
            gravar(ds, {{"SOLIC_NumProcesso",
                         numeroProcesso(a.campo("SOLIC_NUMPROCESSO"), a.campo("ANOEMP"))},
                        {"PESS_Matricula", registro},
                        {"PCADDOC_NumDocumento", S(a.campo("PCADDOC_NUMDOCUMENTO"), 44)},
                        {"PCADDOC_TipoDocumento", I(tipo)},
                        {"ADTO_Tipo", S(a.campo("ADTO_TIPO"), 1)},
                        {"PCAD_Data", D(a.campo("PCAD_DATA"))},
                        {"PCADDOC_CPF_CNPJ", S(credor, 20)},
                        {"PCADDOC_Credor", S(a.campo("PCADDOC_CREDOR"), 80)},
                        {"PCADDOC_ObjetoDespesa", S(a.campo("PCADDOC_OBJETODESPESA"), 255)},
                        {"PCADDOC_Valor", V(a.campo("PCADDOC_VALOR"))}});
        });
}

// ---------------------------------------------------------------- DEVOLUCAO_ADIANTAMENTO

namespace {
// Annulments (DA) of the month of advance commitments: the returns.
constexpr char kDevolucao[] =
    R"sql(SELECT   D.EMPRESA,   C.NEMPG as SOLIC_NUMPROCESSO,   EXTRACT(YEAR FROM C.DATAE) AS ANOEMP,   A.MATRICULA AS PESS_MATRICULA,   CASE     WHEN A.TIPO = 'M' THEN '1'   ELSE     '2'   END AS ADTO_TIPO,   B.NEMPG AS DVADTO_NUMDOCUMENTO,   '2' AS DVADTO_TIPODOCUMENTO,   B.DATAE AS DVADTO_DATA,  B.VADEM AS DVADTO_VALOR FROM   DESPESAD A   INNER JOIN DESPES B ON B.PKEMPA = A.PKEMP   INNER JOIN DESPES C ON C.PKEMP = A.PKEMP   INNER JOIN DESDIS D ON D.FICHA = B.FICHA WHERE   EXTRACT(MONTH FROM B.DATAE) = '{Mes}'   AND EXTRACT(YEAR FROM B.DATAE) = (SELECT CADCLI.MEXER FROM CADCLI)   AND B.TPEM = 'DA' )sql";
} // namespace

void DEVOLUCAO_ADIANTAMENTO(UAplic &a) {
    gerarArquivo(a, "DEVOLUCAO_ADIANTAMENTO", sqlDoTipo(a, {.mensal = kDevolucao}), true,
                 [](UAplic &a, RecordDataset &ds) {
                     verificaMatricula(a, a.campo("PESS_MATRICULA"));
                     gravar(ds, {{"SOLIC_NumProcesso",
                                  numeroProcesso(a.campo("SOLIC_NUMPROCESSO"), a.campo("ANOEMP"))},
                                 {"PESS_Matricula", matricula(a.campo("PESS_MATRICULA"))},
                                 {"ADTO_Tipo", S(a.campo("ADTO_TIPO"), 1)},
                                 {"DVADTO_Data", D(a.campo("DVADTO_DATA"))},
                                 {"DVADTO_TipoDocumento", S(a.campo("DVADTO_TIPODOCUMENTO"), 1)},
                                 {"DVADTO_NumDocumento", S(a.campo("DVADTO_NUMDOCUMENTO"), 10)},
                                 {"DVADTO_Valor", V(a.campo("DVADTO_VALOR"))}});
                 });
}

// ---------------------------------------------------------------- DIARIA

namespace {
// Per diem whose commitment (category 3.3.90.14) was paid in the month.
constexpr char kDiaria[] =
    R"sql(SELECT   b.EMPRESA,   A.CPF,   D.NEMPG AS SOLIC_NUMPROCESSO,  A.Tipo_Identif AS DIAR_IdentificTipo,   A.MATRICULA,   (select cadcli.cid from cadcli) as cidadeorigem,   EXTRACT(YEAR FROM A.dt_saida) AS ANOEMPENHO,   A.dt_saida AS DIAR_DATASAIDA,   A.DT_CHEGADA AS DIAR_DATARETORNO,   A.VLR_TOTAL AS DIAR_VALOR,   A.qtd AS DIAR_QTDEDIARIA,   SUBSTRING(A.tipodiaria FROM 1 FOR 1) AS CFPESSD_TIPODIARIA,   SUBSTRING(A.NATUREZAdiaria FROM 1 FOR 2) AS CFPESSD_NATUREZADIARIA,   A.cargo_codigo AS CFPESS_CODIGO,   A.datadocumentodiaria AS CFPESSD_DATADOCUMENTODIARIA,   a.CARGOLEICRIACAO AS CFPESSUG_Codigo,   d.dtpag as dt_liquidacao,   A.CIDADE AS DIAR_DESTINO,   A.MOTIVO AS DIAR_OBJETIVO,   B.orgao AS ORG_CODIGO,   B.unidade AS UNOR_CODIGO,   d.NEMPG AS EMP_NUMERO FROM   tcmce_diaria A   LEFT JOIN DESPES D ON D.pkemp = A.pkemp   LEFT JOIN DESDIS B ON B.ficha = D.ficha WHERE   EXTRACT(MONTH FROM d.dtpag) = '{Mes}'   AND EXTRACT(YEAR FROM d.dtpag) = (SELECT CADCLI.MEXER FROM CADCLI)  AND D.CATEC LIKE '%3.3.90.14%' )sql";

// An occupation code of six digits is written NNNN.NN; any other as its digits.
QString codigoCargo(const QString &codigo) {
    const QString d = OnlyDigit(codigo);
    return d.size() == 6 ? d.left(4) + '.' + d.mid(4) : d;
}
} // namespace

void DIARIA(UAplic &a) {
    gerarArquivo(
        a, "DIARIA", sqlDoTipo(a, {.mensal = kDiaria}), true, [](UAplic &a, RecordDataset &ds) {
            const QString tipo = a.campo("DIAR_IDENTIFICTIPO").trimmed();
            const QString cpf = a.campo("CPF");
            const bool porMatricula = tipo == QLatin1String("1");
            QString beneficiado;
            if (porMatricula) {
                beneficiado = OnlyDigit(a.campo("MATRICULA").remove(' '));
                if (!beneficiado.isEmpty())
                    beneficiado = Z(beneficiado, 10);
            } else if (tipo == QLatin1String("2")) {
                beneficiado = OnlyDigit(cpf);
            }
            if (tipo.isEmpty())
                erro(a, kDiaria01,
                     "Tipo de Identificação do Funcionário não pode ser vazio (Nº Empenho: " +
                         a.campo("SOLIC_NUMPROCESSO") + " - CPF: " + cpf +
                         "). Alguns campos deste xml necessitam desta informação para serem "
                         "preenchidos.",
                     kDiarias);
            else if (beneficiado.isEmpty())
                erro(a, kDiaria02,
                     "A Matricula ou CPF do Funcionário não pode ser vazio (CPF: " + cpf + ")",
                     kDiarias);
            if (vazio(a.campo("DIAR_OBJETIVO")))
                erro(a, kDiaria03,
                     "O conteúdo do campo \"DIAR_Objetivo\" (\"\") é obrigatório e deve estar "
                     "preenchido com um valor válido",
                     kDiarias);

            const auto seMatricula = [porMatricula](const QString &valor) {
                return porMatricula ? valor : QString();
            };
            const QString ano = a.campo("ANOEMPENHO");
            gravar(
                ds,
                {{"SOLIC_NumProcesso", numeroProcesso(a.campo("SOLIC_NUMPROCESSO"), ano)},
                 {"DIAR_IdentificBeneficiado", S(beneficiado, 20)},
                 {"DIAR_IdentificTipo", I(tipo)},
                 {"DIAR_DataSaida", D(a.campo("DIAR_DATASAIDA"))},
                 {"DIAR_DataRetorno", D(a.campo("DIAR_DATARETORNO"))},
                 {"DIAR_Valor", V(a.campo("DIAR_VALOR"))},
                 {"DIAR_QtdeDiaria", V1(a.campo("DIAR_QTDEDIARIA"))},
                 {"CFPESSD_TipoDiaria", seMatricula(S(a.campo("CFPESSD_TIPODIARIA"), 1))},
                 {"CFPESSD_NaturezaDiaria", seMatricula(S(a.campo("CFPESSD_NATUREZADIARIA"), 2))},
                 {"CFPESS_Codigo", seMatricula(S(codigoCargo(a.campo("CFPESS_CODIGO")), 7))},
                 {"CFPESSD_DataDocumentoDiaria",
                  seMatricula(D(a.campo("CFPESSD_DATADOCUMENTODIARIA")))},
                 {"CFPESSUG_Codigo", seMatricula(Z(OnlyDigit(a.campo("CFPESSUG_CODIGO")), 10))},
                 {"DIAR_CidadeOrigem", S(a.campo("CIDADEORIGEM"), 50)},
                 {"DIAR_Destino", S(a.campo("DIAR_DESTINO"), 50)},
                 {"DIAR_Objetivo", S(a.campo("DIAR_OBJETIVO"), 120)},
                 {"ORG_Codigo", S(a.campo("ORG_CODIGO"), 2)},
                 {"UNOR_Codigo", Z(a.campo("UNOR_CODIGO"), 3)},
                 {"EMP_Numero", numeroDocumento(a.campo("EMP_NUMERO"), ano)},
                 {"DIAR_DataLiquidacao", D(a.campo("DT_LIQUIDACAO"))}});
        });
}

// ---------------------------------------------------------------- ANULACAO_ESTORNO_DIARIA

namespace {
// Per diem whose commitment, committed in the month, carries an annulled amount.
constexpr char kAnulacaoDiaria[] =
    R"sql(SELECT   B.EMPRESA,   D.NEMPG AS SOLIC_NUMPROCESSO,  A.MATRICULA AS DIAR_IdentificBeneficiado,   EXTRACT(YEAR FROM D.datae) AS ANOEMPENHO,   D.datae AS AEDIAR_Data,   D.anula AS AEDIAR_VALOR,   A.MOTIVO AS AEDIAR_MOTIVO FROM   tcmce_diaria A   LEFT JOIN DESPES D ON D.pkemp = A.pkemp   LEFT JOIN DESDIS B ON B.ficha = D.ficha WHERE   EXTRACT(MONTH FROM d.datae) = '{Mes}'   AND EXTRACT(YEAR FROM d.datae) = (SELECT CADCLI.MEXER FROM CADCLI)   AND D.anula <> 0   AND D.CATEC LIKE '%3.3.90.14%' )sql";
} // namespace

void ANULACAO_ESTORNO_DIARIA(UAplic &a) {
    gerarArquivo(
        a, "ANULACAO_ESTORNO_DIARIA", sqlDoTipo(a, {.mensal = kAnulacaoDiaria}), true,
        [](UAplic &a, RecordDataset &ds) {
            gravar(ds, {{"SOLIC_NumProcesso",
                         numeroProcesso(a.campo("SOLIC_NUMPROCESSO"), a.campo("ANOEMPENHO"))},
                        {"DIAR_IdentificBeneficiado", S(a.campo("DIAR_IDENTIFICBENEFICIADO"), 20)},
                        {"AEDIAR_Data", D(a.campo("AEDIAR_DATA"))},
                        {"AEDIAR_Valor", V(a.campo("AEDIAR_VALOR"))},
                        {"AEDIAR_Motivo", S(a.campo("AEDIAR_MOTIVO"), 120)}});
        });
}

// ---------------------------------------------------------------- SOLICITACAO

namespace {
// Advances whose liquidation was paid in the month (type 2) and per diem paid in the month
// (type 1).
constexpr char kSolicitacao[] =
    R"sql(SELECT   C.EMPRESA,   B.NEMPG AS SOLIC_NUMPROCESSO,   EXTRACT(YEAR FROM B.DATAE) AS ANOEMP,   CAST(V.DTPAG AS DATE) AS SOLIC_DATAPROCESSO,   A.MATRICULA AS PESS_MATRICULA,   '2' AS SOLIC_TIPO,   ' ' AS VEIC_Identificacao,   CAST(SUBSTRING(B.PRODU FROM 1 FOR 255) AS VARCHAR(255)) AS SOLIC_DESCRICAO FROM   VIEWLIQ V   INNER JOIN DESPESAD A ON A.PKEMP = V.PKEMP   INNER JOIN DESPES B ON B.PKEMP = A.PKEMP   INNER JOIN DESDIS C ON C.FICHA = B.FICHA WHERE   EXTRACT(MONTH FROM V.DTPAG) = '{Mes}'   AND EXTRACT(YEAR FROM V.DTPAG) = (SELECT CADCLI.MEXER FROM CADCLI) AND B.TPEM = 'AD' UNION ALL select    B.EMPRESA,   D.nempg AS SOLIC_NUMPROCESSO,   EXTRACT(YEAR FROM D.datae) AS ANOEMP,     CAST(D.dtpag AS DATE) AS SOLIC_DATAPROCESSO,   CAST(A.matricula AS VARCHAR(20)) AS PESS_MATRICULA,   '1' AS SOLIC_TIPO,   ' ' AS VEIC_Identificacao,   CAST(SUBSTRING(A.motivo FROM 1 FOR 255) AS VARCHAR(255)) AS SOLIC_DESCRICAO FROM   tcmce_diaria A   Inner JOIN DESPES D ON D.pkemp = A.pkemp   Inner JOIN DESDIS B ON B.ficha = D.ficha WHERE   EXTRACT(MONTH FROM D.dtpag) ='{Mes}'   AND EXTRACT(YEAR FROM D.dtpag) = (SELECT CADCLI.MEXER FROM CADCLI))sql";
} // namespace

void SOLICITACAO(UAplic &a) {
    gerarArquivo(
        a, "SOLICITACAO", sqlDoTipo(a, {.mensal = kSolicitacao}), true,
        [](UAplic &a, RecordDataset &ds) {
            const QString numero = a.campo("SOLIC_NUMPROCESSO");
            QString processo;
            if (vazio(numero))
                erro(a, kSolicitacao01,
                     "Número do Processo não pode ser vazia (Empenho n.º " + numero + ")",
                     kAdiantamentos);
            else
                processo = numeroProcesso(numero, a.campo("ANOEMP"));
            QString registro = a.campo("PESS_MATRICULA");
            if (vazio(registro)) {
                erro(a, kSolicitacao02,
                     "Matricula do Servidor não pode ser vazia (Empenho n.º " + numero + ")",
                     kAdiantamentos);
                registro.clear();
            } else {
                registro = Z(registro.remove('-'), 10);
            }
            if (vazio(a.campo("SOLIC_DESCRICAO")))
                erro(a, kSolicitacao03,
                     "Descrição da Solicitação não pode ser vazia (Empenho n.º " + numero + ")",
                     kAdiantamentos);
            const QString data = a.campo("SOLIC_DATAPROCESSO");
            gravar(ds, {{"SOLIC_NumProcesso", S(processo, 16)},
                        {"SOLIC_Tipo", S(a.campo("SOLIC_TIPO"), 1)},
                        {"SOLIC_DataProcesso", data.isEmpty() ? QString() : D(data)},
                        {"PESS_Matricula", S(registro, 10)},
                        {"SOLIC_Descricao", S(a.campo("SOLIC_DESCRICAO"), 255)},
                        {"VEIC_Identificacao", S(a.campo("VEIC_IDENTIFICACAO"), 30)}});
        });
}

// ---------------------------------------------------------------- RECIBO_PAGTO_EVENTUAL

namespace {
// Payments of the month of budget commitments of services by individuals (court accounts
// 3339035, 3339036, 3339039), with the liquidation each pays.
constexpr char kRecibo[] =
    R"sql(SELECT distinct   DESDIS.EMPRESA,   despes.balco_tce,   ORDPAG.ORDPGseq as RPGPS_Numero,   DESFOR.INSMF AS CG_IDENTIFICACAO,   DESDIS.ORGAO AS ORG_CODIGO,   DESDIS.UNIDADE AS UNOR_CODIGO,   DESPES.NEMPG AS EMP_NUMERO,   VIEWLIQ.NUMSUB AS LIQ_NUMERO,   EXTRACT(YEAR FROM DESPES.DATAE) AS ANOEMPENHO,   EXTRACT(YEAR FROM VIEWLIQ.DATAE) AS ANOLIQUIDACAO,   VIEWVAPAG.DTPAG as RCPGTOEV_DataEmissao,   tabcatec.nome as RCPGTOEV_Descricao,   VIEWVAPAG.VAPAG as RCPGTOEV_ValorBruto,   VIEWVAPAG.VAPAG as RCPGTOEV_ValorLiquido FROM   VIEWVAPAG   INNER JOIN DESPES ON DESPES.PKEMP = VIEWVAPAG.PKEMP   INNER JOIN DESSUB ON DESSUB.pkemp = VIEWVAPAG.pkemp AND DESSUB.numsub = VIEWVAPAG.numsub   INNER JOIN VIEWLIQ ON VIEWLIQ.pkemp = DESSUB.pkemp  AND VIEWLIQ.numsub = DESSUB.numliq   INNER JOIN DESFOR ON DESFOR.CODIF = DESPES.CODIF   LEFT JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA   LEFT JOIN subord ON SUBORD.pkemp = DESSUB.pkemp AND SUBORD.numsub = DESSUB.numsub   LEFT JOIN ordpag ON ordpag.ordpg = subord.ordpg   LEFT JOIN TABCATEC ON TABCATEC.catec = DESPES.CATEC OR TABCATEC.catec = DESPES.CATEC_ant WHERE   DESDIS.EMPRESA = {Entidade}  AND EXTRACT(MONTH FROM VIEWVAPAG.DTPAG) = '{Mes}'    AND EXTRACT(YEAR FROM VIEWVAPAG.DTPAG) = (SELECT CADCLI.MEXER FROM CADCLI)   AND DESDIS.EXTRA = 'N'   AND (despes.balco_tce LIKE '%3339035%' OR despes.balco_tce LIKE '%3339036%' OR despes.balco_tce LIKE '%3339039%') ORDER BY 1,2,3,4,5,6,7,8,9 )sql";
} // namespace

void RECIBO_PAGTO_EVENTUAL(UAplic &a) {
    gerarArquivo(a, "RECIBO_PAGTO_EVENTUAL", sqlDoTipo(a, {.mensal = kRecibo}), true,
                 [](UAplic &a, RecordDataset &ds) {
                     const QString credor = cpfCnpj(a.campo("CG_IDENTIFICACAO"));
                     gravar(ds, {{"RPGPS_Numero", S(a.campo("RPGPS_NUMERO"), 10)},
                                 {"CG_Identificacao", S(credor, 20)},
                                 {"ORG_Codigo", S(a.campo("ORG_CODIGO"), 2)},
                                 {"UNOR_Codigo", Z(a.campo("UNOR_CODIGO"), 3)},
                                 {"EMP_Numero",
                                  numeroDocumento(a.campo("EMP_NUMERO"), a.campo("ANOEMPENHO"))},
                                 {"LIQ_Numero",
                                  numeroDocumento(a.campo("LIQ_NUMERO"), a.campo("ANOLIQUIDACAO"))},
                                 {"RCPGTOEV_DataEmissao", D(a.campo("RCPGTOEV_DATAEMISSAO"))},
                                 {"RCPGTOEV_Descricao", S(a.campo("RCPGTOEV_DESCRICAO"), 120)},
                                 {"RCPGTOEV_ValorBruto", V(a.campo("RCPGTOEV_VALORBRUTO"))},
                                 {"RCPGTOEV_ValorLiquido", V(a.campo("RCPGTOEV_VALORLIQUIDO"))}});
                 });
}

// ---------------------------------------------------------------- registration

void registrarGeradoresAdiantamentos(RegistroGeradores &r) {
    r.registrar("ADIANTAMENTO", ADIANTAMENTO);
    r.registrar("PRESTACAO_CONTAS_ADIANTAMENTO", PRESTACAO_CONTAS_ADIANTAMENTO);
    r.registrar("PRESTACAO_CONTAS_ADIANT_DOC", PRESTACAO_CONTAS_ADIANT_DOC);
    r.registrar("DEVOLUCAO_ADIANTAMENTO", DEVOLUCAO_ADIANTAMENTO);
    r.registrar("DIARIA", DIARIA);
    r.registrar("ANULACAO_ESTORNO_DIARIA", ANULACAO_ESTORNO_DIARIA);
    r.registrar("SOLICITACAO", SOLICITACAO);
    r.registrar("RECIBO_PAGTO_EVENTUAL", RECIBO_PAGTO_EVENTUAL);
}

} // namespace qorb
