/*
 * Registers seven generators of procurement committee and bidder files. Each is built by
 * gerarArquivo from an SQL text filtered on the reference date in {DTemp}, plus a lambda that
 * turns each result row, read through a.campo, into one record written with gravar. Shared helpers
 * keep the act number, the bidder identification and the blank-free flag test the same across
 * files. Several generators also check that the PDF a row names sits in the type folder and log a
 * warning or error under the Regra constants. numeroPortaria instead throws DadoInvalido.
 * PARTICIPACAO_PROC_LICIT_ITEM reads a setting first and fills {ColunaItem} before the query is
 * built.
 */
#include "ComissoesLicitacao.h"

#include "BaseDados.h"
#include "Funcoes.h"
#include "Licitacoes.h"
#include "RegrasValor.h"

#include <stdexcept>

namespace qorb {

using namespace regras;

namespace {
// The checks of this source, with their codes (RegrasLog.h).
const Regra kComissaoProcLicit01{
    "COMISSAO_PROC_LICIT", 1, "Arquivo referente Portaria de Comissão de Licitação não encontrado"};
// Each Regra pairs a source name and a check number with its default text; the source names are
// the file names generated below.
const Regra kConvidadoProcLicit01{"CONVIDADO_PROC_LICIT", 1,
                                  "Arquivo referente ao Convite da Licitação não encontrado"};
// The certificate file has two checks under one source name, numbered 1 (missing PDF) and 2
// (missing certificate number).
const Regra kParticipanteProcLicitCertid01{
    "PARTICIPANTE_PROC_LICIT_CERTID", 1,
    "Arquivo referente ao texto de Participantes de Processo Licitatório não encontrado"};
const Regra kParticipanteProcLicitCertid02{"PARTICIPANTE_PROC_LICIT_CERTID", 2,
                                           "Numero da Certidão da Licitação não Informado"};
} // namespace

namespace {

// Menu path given as the way to fix both certificate checks, the missing PDF and the missing
// number.
const QString kImprimirCertidao =
    QStringLiteral("Módulo Compras > 04-Licitações > 04.10-Documentos Personalizados > "
                   "04.10.01-Imprimir Documentos (Certidão) para Licitação");

// The committee's act number: its digits as eleven, "/", the act year. An act without any digit
// is not a number: the run ends with the message.
QString numeroPortaria(const UAplic &a) {
    // Any portaria with at least one digit passes, e.g. "Port. 12"; a blank one or one with
    // letters only throws. The message names the file, the row and, when the query has that
    // column, the act date, so the user can find the committee.
    const QString portaria = a.campo("CMPLIC_NUMPORTARIA");
    if (OnlyDigit(portaria).isEmpty())
        throw DadoInvalido(
            a.ArqXML() + ", registro " + QString::number(a.RecNo()) + ": a Comissão de Licitação" +
                (a.temCampo(QStringLiteral("CMPLIC_DATAPORTARIA"))
                     ? " de " + a.campo("CMPLIC_DATAPORTARIA")
                     : QString()) +
                " tem o número de Portaria \"" + portaria +
                "\", que deve ter o número do ato (com dígitos). O arquivo não foi gerado.",
            QStringLiteral("Módulo Compras > 04-Licitações > Comissão de Licitação: informe o "
                           "número da Portaria da comissão"));
    // Both the committee and the member queries select ANOPORTARIA with EXTRACT(YEAR ...) of the
    // act date, so the two files build the same number for the same act and stay linked.
    return Z(portaria, 11) + QLatin1Char('/') + a.campo("ANOPORTARIA");
}

// Upper case without blanks ("s " -> "S").
QString semBrancos(const QString &texto) {
    // Used on the S/N flags, so " s", "S " and "s" all compare equal to "S".
    QString t = texto.toUpper();
    t.remove(QLatin1Char(' '));
    return t;
}

QString identificacao(const UAplic &a) {
    // CG_IDENTIFICACAO is a CPF assembled in the member query and DESFOR.INSMF in the others;
    // going through one call keeps the identification alike in every file that writes it.
    return S(cpfCnpj(a.campo("CG_IDENTIFICACAO")), 20);
}

} // namespace

// ---------------------------------------------------------------- COMISSAO_PROC_LICIT

namespace {
// The committees of the processes sent on the reference date (of every entity).
constexpr char kComissao[] =
    R"sql(SELECT DISTINCT   A.PORTARIA AS CMPLIC_NUMPORTARIA,  EXTRACT(YEAR FROM A.DATA) AS ANOPORTARIA,   A.DATA AS CMPLIC_DATAPORTARIA FROM   COMISSAO A   INNER JOIN LICITCOMISS B ON B.codcomiss = A.codcomiss   INNER JOIN CADLIC C ON C.NUMLIC = B.NUMLIC WHERE   C.DTENVIO_TCE = '{DTemp}' )sql";
} // namespace

// One record per committee linked to a process sent on the reference date. The PDF name joins Ano,
// two characters of DTemp from index 3 and the row number: with Ano "2024" and DTemp "31/05/2024",
// mid(3, 2) gives "05", so the name starts "CMPLIC_202405_".
void COMISSAO_PROC_LICIT(UAplic &a) {
    gerarArquivo(a, "COMISSAO_PROC_LICIT", sqlDoTipo(a, {.tempestivo = kComissao}), false,
                 [](UAplic &a, RecordDataset &ds) {
                     // Taken first so the warning can quote the act number, and so a committee
                     // without a numbered act stops the generator before anything is logged for
                     // the row.
                     const QString portaria = numeroPortaria(a);
                     const QString pdf = "CMPLIC_" + a.Ano() + a.DTemp().mid(3, 2) + "_" +
                                         Z(QString::number(a.RecNo()), 5) + ".PDF";
                     // A missing PDF is only a warning: the record is still written with the name
                     // the PDF should have, and the message shows the full path from Caminho and
                     // Pasta.
                     if (!existeNaPastaDoTipo(a, pdf))
                         advertencia(a, kComissaoProcLicit01,
                                     "Arquivo " + a.Caminho() + a.Pasta() + pdf +
                                         " referente Portaria de Comissão de Licitação n.º " +
                                         portaria + " não encontrado",
                                     QString());
                     // The act number written here is what the member file repeats, which ties
                     // each member to this committee.
                     gravar(ds, {{"CMPLIC_NumPortaria", S(portaria, 16)},
                                 {"CMPLIC_DataPortaria", D(a.campo("CMPLIC_DATAPORTARIA"))},
                                 {"CMPLIC_NomeArqPDF", pdf}});
                 });
}

// ---------------------------------------------------------------- MEMBRO_COMISSAO_PROC_LICIT

namespace {
// The members of the committees of the exercise year, with their function.
constexpr char kMembro[] =
    R"sql(SELECT DISTINCT   B.PORTARIA AS CMPLIC_NUMPORTARIA,   EXTRACT(YEAR FROM B.DATA) AS ANOPORTARIA,   '1' AS MCMPLIC_TIPO, A.CODIGO AS MCMPLIC_NUMSEQUENCIAL,   CASE     WHEN A.CARGO LIKE 'PREG%' THEN '2'     WHEN A.CARGO LIKE 'SECRET%' THEN '3'     WHEN A.CARGO LIKE 'PRESID%' THEN '2'     ELSE '1'   END AS MCMPLIC_FUNCAO,   SUBSTRING(REPLACE(REPLACE(A.CPF, '.', ''), '-', '') FROM 1 FOR 3)||'.'||  SUBSTRING(REPLACE(REPLACE(A.CPF, '.', ''), '-', '') FROM 4 FOR 3)||'.'||  SUBSTRING(REPLACE(REPLACE(A.CPF, '.', ''), '-', '') FROM 7 FOR 3)||'-'||  SUBSTRING(REPLACE(REPLACE(A.CPF, '.', ''), '-', '') FROM 10 FOR 2) AS CG_Identificacao,  A.NOME AS MCMPLIC_NOME FROM   MEMBROS A   INNER JOIN COMISSAO B ON B.CODCOMISS = A.CODCOMISS   INNER JOIN LICITCOMISS c ON C.codcomiss = B.codcomiss   INNER JOIN CADLIC D ON D.NUMLIC =C.NUMLIC WHERE   D.DTENVIO_TCE = '{DTemp}'   AND EXTRACT(YEAR FROM B.DATA) = (SELECT CADCLI.MEXER FROM CADCLI) ORDER BY A.CODIGO ASCENDING)sql";
} // namespace

// Each member row carries its committee's act number from numeroPortaria, with the same throw on a
// blank act. The query keeps only committees whose act year equals CADCLI.MEXER and maps CARGO to
// the function: PREG% and PRESID% give 2, SECRET% gives 3, anything else 1. MCMPLIC_TIPO is always
// '1' from the query.
void MEMBRO_COMISSAO_PROC_LICIT(UAplic &a) {
    gerarArquivo(a, "MEMBRO_COMISSAO_PROC_LICIT", sqlDoTipo(a, {.tempestivo = kMembro}), false,
                 [](UAplic &a, RecordDataset &ds) {
                     gravar(ds, {{"CMPLIC_NumPortaria", S(numeroPortaria(a), 16)},
                                 {"MCMPLIC_Tipo", S(a.campo("MCMPLIC_TIPO"), 1)},
                                 {"MCMPLIC_NumSequencial", I(a.campo("MCMPLIC_NUMSEQUENCIAL"))},
                                 {"MCMPLIC_Funcao", S(a.campo("MCMPLIC_FUNCAO"), 1)},
                                 {"CG_Identificacao", identificacao(a)}});
                 });
}

// ---------------------------------------------------------------- CONVIDADO_PROC_LICIT

namespace {
// The invitations printed for each process (document types 6 and 7), whose number is the
// supplier invited.
constexpr char kConvidado[] =
    R"sql(SELECT   COALESCE(D.EMPRESA,   (SELECT CADCLI.EMPRESA FROM CADCLI)) AS EMPRESA,   CASE      WHEN (SELECT CADCLI.TCEMT_NUMLIC FROM CADCLI) = 'M' THEN SUBSTRING(E.LICITACAO FROM 1 FOR 10)     ELSE SUBSTRING(B.PROCLIC FROM 1 FOR 6)    END AS PLIC_NUMERO,   C.CODIF,  EXTRACT(YEAR FROM B.DATAE) AS ANOLICITACAO,   EXTRACT(MONTH FROM B.DATAE) AS MESLICITACAO,   CASE      WHEN B.ESPECIETCE is not null then B.ESPECIETCE     WHEN B.LICIT like 'MAT / SERV - CONVITE' THEN '01'     WHEN B.LICIT like 'OBRA CONVITE' THEN '02'     WHEN B.LICIT like 'MAT / SERV - TOMADA' THEN '03'     WHEN B.LICIT like 'OBRA TOMADA' THEN '04'     WHEN B.LICIT like 'MAT / SERV - CONCORRENCIA' THEN '05'     WHEN B.LICIT like 'OBRA CONCORRENCIA' THEN '06'     WHEN B.LICIT LIKE 'LEIL%' THEN '07'     WHEN B.LICIT LIKE 'DISPENSA%' THEN '08'     WHEN B.LICIT LIKE 'INEX%' THEN '09'     WHEN B.LICIT like 'PREGÃO PRESENCIAL' THEN '12'     WHEN B.LICIT like 'PREGÃO ELETRÔNICO' THEN '13'     ELSE '08'   END AS MLIC_CODIGO,   C.INSMF AS CG_IDENTIFICACAO,   A.DATADOC AS CVLIC_DATARECCONVITE FROM    DOCUMENTOS_RTF A   INNER JOIN CADLIC B ON B.NUMLIC = A.NUMLIC   INNER JOIN DESFOR C ON C.CODIF = A.NUMERO   LEFT JOIN CENTROCUSTO D ON D.CODCCUSTO = B.CODCCUSTO   LEFT JOIN CADLICITACAO E ON E.NUMLIC = B.NUMLIC WHERE    B.DTENVIO_TCE = '{DTemp}'   AND A.TIPO IN (6,7)  )sql";
} // namespace

// One record per invitation document (DOCUMENTOS_RTF types 6 and 7) of a process sent on the
// reference date, the document's NUMERO being the supplier's CODIF. The PDF name uses the process
// year, its month and the row number, so it follows the row order of the query.
void CONVIDADO_PROC_LICIT(UAplic &a) {
    gerarArquivo(a, "CONVIDADO_PROC_LICIT", sqlDoTipo(a, {.tempestivo = kConvidado}), true,
                 [](UAplic &a, RecordDataset &ds) {
                     const QString pdf = "CVLIC_" + Z(a.campo("ANOLICITACAO"), 4) +
                                         Z(a.campo("MESLICITACAO"), 2) + "_" +
                                         Z(QString::number(a.RecNo()), 5) + ".PDF";
                     // A missing invitation PDF warns and the record is still written. Both the
                     // warning and the record take numeroLicitacao, so the process number in the
                     // message is the one written to PLIC_Numero.
                     if (!existeNaPastaDoTipo(a, pdf))
                         advertencia(a, kConvidadoProcLicit01,
                                     "Arquivo " + a.Caminho() + a.Pasta() + pdf +
                                         " referente ao Convite da Licitação n.º " +
                                         numeroLicitacao(a) + " não encontrado",
                                     QString());
                     gravar(ds, {{"PLIC_Numero", S(numeroLicitacao(a), 16)},
                                 {"MLIC_Codigo", S(a.campo("MLIC_CODIGO"), 2)},
                                 {"CG_Identificacao", identificacao(a)},
                                 {"CVLIC_DataRecConvite", D(a.campo("CVLIC_DATARECCONVITE"))},
                                 {"CVLIC_NomeArqPDF", pdf}});
                 });
}

// ---------------------------------------------------------------- PARTICIPANTE_PROC_LICIT

namespace {
// The participants of each process.
constexpr char kParticipante[] =
    R"sql(SELECT DISTINCT   COALESCE(CENTROCUSTO.EMPRESA,(SELECT CADCLI.EMPRESA FROM CADCLI)) AS EMPRESA,   CASE     WHEN (SELECT CADCLI.TCEMT_NUMLIC FROM CADCLI) = 'M' THEN SUBSTRING(E.LICITACAO FROM 1 FOR 10)     ELSE SUBSTRING(CADLIC.PROCLIC FROM 1 FOR 6)   END AS PLIC_NUMERO,   EXTRACT(YEAR FROM CADLIC.DATAE) AS ANOLICITACAO,   CASE     WHEN CADLIC.ESPECIETCE is not null then CADLIC.ESPECIETCE     WHEN CADLIC.LICIT like 'MAT / SERV - CONVITE' THEN '01'     WHEN CADLIC.LICIT like 'OBRA CONVITE' THEN '02'     WHEN CADLIC.LICIT like 'MAT / SERV - TOMADA' THEN '03'     WHEN CADLIC.LICIT like 'OBRA TOMADA' THEN '04'     WHEN CADLIC.LICIT like 'MAT / SERV - CONCORRENCIA' THEN '05'     WHEN CADLIC.LICIT like 'OBRA CONCORRENCIA' THEN '06'     WHEN CADLIC.LICIT LIKE 'LEIL%' THEN '07'     WHEN CADLIC.LICIT LIKE 'DISPENSA%' THEN '08'     WHEN CADLIC.LICIT LIKE 'INEX%' THEN '09'     WHEN CADLIC.LICIT like 'PREGÃO PRESENCIAL' THEN '12'     WHEN CADLIC.LICIT like 'PREGÃO ELETRÔNICO' THEN '13'     ELSE '08'   END AS MLIC_CODIGO,   DESFOR.INSMF AS CG_IDENTIFICACAO,   '1' AS PTPLIC_TIPO FROM   PROLIC   INNER JOIN CADLIC ON CADLIC.NUMLIC = PROLIC.NUMLIC   LEFT JOIN CENTROCUSTO ON CENTROCUSTO.CODCCUSTO = CADLIC.CODCCUSTO   INNER JOIN DESFOR ON DESFOR.CODIF = PROLIC.CODIF   LEFT JOIN CADLICITACAO E ON E.NUMLIC = CADLIC.NUMLIC WHERE   CADLIC.DTENVIO_TCE = '{DTemp}' ORDER BY CADLIC.NUMPRO)sql";
} // namespace

// One record per process and bidder in PROLIC; DISTINCT in the query keeps a bidder once per
// process. No PDF is checked, PTPLIC_Tipo is always '1' from the query, and
// PPLIC_NumDAMCustoCopiaEdital is always written empty.
void PARTICIPANTE_PROC_LICIT(UAplic &a) {
    gerarArquivo(a, "PARTICIPANTE_PROC_LICIT", sqlDoTipo(a, {.tempestivo = kParticipante}), true,
                 [](UAplic &a, RecordDataset &ds) {
                     gravar(ds, {{"PLIC_Numero", S(numeroLicitacao(a), 16)},
                                 {"MLIC_Codigo", S(a.campo("MLIC_CODIGO"), 2)},
                                 {"CG_Identificacao", identificacao(a)},
                                 {"PTPLIC_Tipo", S(a.campo("PTPLIC_TIPO"), 1)},
                                 {"PPLIC_NumDAMCustoCopiaEdital", QString()}});
                 });
}

// ---------------------------------------------------------------- PARTICIPANTE_PROC_LICIT_CERTID

namespace {
// The participants of each process with the certificates typed for them (TCEMT_LICPARTCERT).
constexpr char kParticipanteCertidao[] =
    R"sql(SELECT DISTINCT   COALESCE(CENTROCUSTO.EMPRESA, (SELECT CADCLI.EMPRESA FROM CADCLI)) AS EMPRESA,   CASE     WHEN (SELECT CADCLI.TCEMT_NUMLIC FROM CADCLI) = 'M' THEN SUBSTRING(E.LICITACAO FROM 1 FOR 10)     ELSE SUBSTRING(CADLIC.PROCLIC FROM 1 FOR 6)   END AS PLIC_NUMERO,   EXTRACT(YEAR FROM CADLIC.DATAE) AS ANOLICITACAO,   EXTRACT(MONTH FROM CADLIC.DATAE) AS MESLICITACAO,   CASE     WHEN CADLIC.ESPECIETCE is not null then CADLIC.ESPECIETCE     WHEN CADLIC.LICIT like 'MAT / SERV - CONVITE' THEN '01'     WHEN CADLIC.LICIT like 'OBRA CONVITE' THEN '02'     WHEN CADLIC.LICIT like 'MAT / SERV - TOMADA' THEN '03'     WHEN CADLIC.LICIT like 'OBRA TOMADA' THEN '04'     WHEN CADLIC.LICIT like 'MAT / SERV - CONCORRENCIA' THEN '05'     WHEN CADLIC.LICIT like 'OBRA CONCORRENCIA' THEN '06'     WHEN CADLIC.LICIT LIKE 'LEIL%' THEN '07'     WHEN CADLIC.LICIT LIKE 'DISPENSA%' THEN '08'     WHEN CADLIC.LICIT LIKE 'INEX%' THEN '09'     WHEN CADLIC.LICIT like 'PREGÃO PRESENCIAL' THEN '12'     WHEN CADLIC.LICIT like 'PREGÃO ELETRÔNICO' THEN '13'     ELSE '08'   END AS MLIC_CODIGO,   DESFOR.INSMF AS CG_IDENTIFICACAO,   L.numcert AS CERTP_NUMERO,   L.TIPOCERT AS TCERT_CODIGO,   L.DATAEMISSAO AS CERTP_DATAEMISSAO,   L.DATAVALIDADE AS CERTP_DATAVALIDADE FROM   PROLIC   INNER JOIN CADLIC ON CADLIC.NUMLIC = PROLIC.NUMLIC   LEFT JOIN CENTROCUSTO ON CENTROCUSTO.CODCCUSTO = CADLIC.CODCCUSTO   INNER JOIN DESFOR ON DESFOR.CODIF = PROLIC.CODIF   left JOIN TCEMT_LICPARTCERT L ON '00'||L.CADLIC = CADLIC.proclic AND L.CODIF = PROLIC.CODIF   LEFT JOIN CADLICITACAO E ON E.NUMLIC = CADLIC.NUMLIC WHERE   CADLIC.DTENVIO_TCE = '{DTemp}' ORDER BY CADLIC.NUMPRO)sql";
} // namespace

// The bidders again, each with the certificate typed for it, joined when '00' followed by
// TCEMT_LICPARTCERT.CADLIC equals PROCLIC and CODIF matches. The LEFT JOIN keeps bidders with no
// certificate; their CERTP_NUMERO comes back empty and triggers the error below.
void PARTICIPANTE_PROC_LICIT_CERTID(UAplic &a) {
    gerarArquivo(
        a, "PARTICIPANTE_PROC_LICIT_CERTID", sqlDoTipo(a, {.tempestivo = kParticipanteCertidao}),
        true, [](UAplic &a, RecordDataset &ds) {
            // Read once and reused in the warning, the error and the record.
            const QString licitacao = numeroLicitacao(a);
            // Unlike the other PDF names, this one is built from PLIC_NUMERO, not the row number,
            // so every bidder row of one process looks for the same certificate PDF.
            const QString pdf = "CERTP_" + a.campo("ANOLICITACAO") + Z(a.campo("MESLICITACAO"), 2) +
                                "_" + Z(a.campo("PLIC_NUMERO"), 5) + ".PDF";
            // A missing certificate PDF warns and points to kImprimirCertidao, where it can be
            // printed.
            if (!existeNaPastaDoTipo(a, pdf))
                advertencia(a, kParticipanteProcLicitCertid01,
                            "Arquivo " + a.Caminho() + a.Pasta() + pdf +
                                " referente ao texto de Participantes de Processo Licitatório não "
                                "encontrado (Licitação n.º " +
                                licitacao + ")",
                            kImprimirCertidao);
            // A blank number is logged with erro and written as read. A shorter one gets leading
            // zeros up to 25 characters: "4711" becomes 21 zeros followed by "4711". A number of
            // 25 or more characters is left unchanged.
            QString certidao = a.campo("CERTP_NUMERO");
            if (vazio(certidao))
                erro(a, kParticipanteProcLicitCertid02,
                     "Numero da Certidão da Licitação Nº.: " + licitacao +
                         " não Informado e é necessário.",
                     kImprimirCertidao);
            else if (certidao.size() < 25)
                certidao = QString(25 - certidao.size(), QLatin1Char('0')) + certidao;
            // The record is written even when the certificate number was reported missing; the
            // logged error is what marks the row.
            gravar(ds, {{"PLIC_Numero", S(licitacao, 16)},
                        {"MLIC_Codigo", S(a.campo("MLIC_CODIGO"), 2)},
                        {"CG_Identificacao", identificacao(a)},
                        {"CERTP_Numero", certidao},
                        {"TCERT_Codigo", S(a.campo("TCERT_CODIGO"), 2)},
                        {"CERTP_DataEmissao", D(a.campo("CERTP_DATAEMISSAO"))},
                        {"CERTP_DataValidade", D(a.campo("CERTP_DATAVALIDADE"))},
                        {"CERTP_NomeArqPDF", pdf}});
        });
}

// ---------------------------------------------------------------- PARTICIPACAO_PROC_LICIT_ITEM

namespace {
// The procurement settings: whether bids are grouped by the item's mask.
constexpr char kAgrupamento[] =
    R"sql(SELECT COALESCE(AGRUPACAO, '1') AS AGRUPACAO FROM PARAMCOPRAS WHERE ID = 1)sql";
// The bids per item and bidder, with what the winner quoted. Each bid is joined to its own
// item and that item's lot (joined to every lot of the process, a bid would be repeated once per
// lot).
constexpr char kParticipacaoItem[] =
    R"sql(SELECT DISTINCT   CADLIC.PROCLIC,   COALESCE(CENTROCUSTO.EMPRESA,(SELECT CADCLI.EMPRESA FROM CADCLI)) AS EMPRESA,   CASE     WHEN (SELECT CADCLI.TCEMT_NUMLIC FROM CADCLI) = 'M' THEN SUBSTRING(CADLICITACAO.LICITACAO FROM 1 FOR 10)     ELSE SUBSTRING(CADLIC.PROCLIC FROM 1 FOR 6)   END AS PLIC_NUMERO,   cadest.disc1,   CASE     WHEN CADLIC.ESPECIETCE is not null then CADLIC.ESPECIETCE     WHEN CADLIC.LICIT like 'MAT / SERV - CONVITE' THEN '01'      WHEN CADLIC.LICIT like 'OBRA CONVITE' THEN '02'     WHEN CADLIC.LICIT like 'MAT / SERV - TOMADA' THEN '03'     WHEN CADLIC.LICIT like 'OBRA TOMADA' THEN '04'      WHEN CADLIC.LICIT like 'MAT / SERV - CONCORRENCIA' THEN '05'      WHEN CADLIC.LICIT like 'OBRA CONCORRENCIA' THEN '06'      WHEN CADLIC.LICIT LIKE 'LEIL%' THEN '07'     WHEN CADLIC.LICIT LIKE 'DISPENSA%' THEN '08'      WHEN CADLIC.LICIT LIKE 'INEX%' THEN '09'      WHEN CADLIC.LICIT like 'PREGÃO PRESENCIAL' THEN '12'      WHEN CADLIC.LICIT like 'PREGÃO ELETRÔNICO' THEN '13'      ELSE '08'   END AS MLIC_CODIGO,   CADLIC.DATAE AS PLIC_DATA,   '1' AS PLIC_SITUACAO,   EXTRACT(YEAR FROM CADLIC.DATAE) AS ANOLICITACAO,    Cadprolic.LOTELIC AS PLICLOTE_NumeroLote, {ColunaItem} AS IPLIC_NUMEROITEM,   DESFOR.INSMF AS CG_IDENTIFICACAO,   CASE     WHEN CADPRO.SUBEM = '1' THEN 'S'     ELSE 'N'   END AS PCPLIC_VENCEDOR,   CADLIC.DTHOM AS PLIC_DATASITUACAOPLS,   CASE     WHEN CADLIC.COMP IN (0,1,2) THEN '5'     ELSE '6'   END AS PLIC_SITUACAOPLS,   CADLIC.DTENV AS PCPLIC_DATAPROPOSTA,   CASE     WHEN CADEST.TIPOPRO  = 'S' then '1'     ELSE '2'   END PCPLIC_TIPOPARTICIPACAO,    CASE     WHEN PROLIC.STATUS = 'A' THEN 'S'    ELSE 'N'   END AS PCPLIC_HABILITADO,   Sum(COALESCE(CADPRO.QUAN1,0)) AS PCPLIC_QUANTIDADECOTADA,   Sum(COALESCE(CADPRO.VATO1,0)) AS PCPLIC_VALORCOTADO,   Sum(COALESCE(CADPRO.VATO1,0)) AS PCPLIC_ValorPropostaOriginal FROM   CADPRO   LEFT JOIN CADLIC ON CADLIC.NUMLIC = CADPRO.NUMLIC   LEFT JOIN DESFOR ON DESFOR.CODIF = CADPRO.CODIF   LEFT JOIN CADEST ON CADEST.CADPRO = CADPRO.CADPRO   LEFT JOIN CENTROCUSTO ON CENTROCUSTO.CODCCUSTO = CADPRO.CODCCUSTO   LEFT JOIN DESDIS ON DESDIS.FICHA = CADPRO.FICHA   LEFT JOIN CADPROLIC ON CADPROLIC.NUMLIC = CADPRO.NUMLIC and CADPROLIC.ITEM = CADPRO.ITEM   LEFT JOIN CADLOTELIC ON CADLOTELIC.NUMLIC = CADPROLIC.NUMLIC and CADLOTELIC.LOTELIC = CADPROLIC.LOTELIC   LEFT JOIN CADLICITACAO CADLICITACAO ON CADLICITACAO.NUMLIC = CADLIC.NUMLIC   LEFT JOIN PROLIC ON PROLIC.NUMLIC = CADPRO.NUMLIC AND PROLIC.CODIF = CADPRO.CODIF WHERE   CADLIC.DTENVIO_TCE = '{DTemp}' Group by   CADLIC.PROCLIC, CENTROCUSTO.EMPRESA, CADLICITACAO.LICITACAO, CADLIC.LICIT, CADLIC.ESPECIETCE, CADLIC.DATAE, CADLIC.COMP,   cadest.disc1,   CADPROLIC.LOTELIC, {ColunaItem}, DESFOR.INSMF, CADPRO.SUBEM, CADLIC.DTHOM, CADLIC.DTENV, CADEST.TIPOPRO,   PROLIC.STATUS ORDER BY CADLIC.PROCLIC, {ColunaItem})sql";
} // namespace

// The bids per item and bidder. The setting picks which column numbers the items, so grouped bids
// follow the item mask when grouping is on.
void PARTICIPACAO_PROC_LICIT_ITEM(UAplic &a) {
    // The query turns a null AGRUPACAO into '1'. Only the exact value "1" after digit filtering
    // and blank removal picks CADPRO.ITEM_MASK; any other value picks CADPRO.ITEM.
    QString agrupamento =
        OnlyDigit(DM().abrir(QString::fromUtf8(kAgrupamento)).primeiro("AGRUPACAO"));
    agrupamento.remove(QLatin1Char(' '));
    const QString coluna = agrupamento == QLatin1String("1") ? QStringLiteral(" CADPRO.ITEM_MASK ")
                                                             : QStringLiteral(" CADPRO.ITEM ");
    // The chosen column fills every {ColunaItem}, in the select, the GROUP BY and the ORDER BY, so
    // the item number written, the grouping of the sums and the order all use the same column.
    gerarArquivo(
        a, "PARTICIPACAO_PROC_LICIT_ITEM",
        sqlDoTipo(a, {.tempestivo = kParticipacaoItem}, {{"ColunaItem", coluna}}), true,
        [](UAplic &a, RecordDataset &ds) {
            // verificaLote runs for each row, and its result, not the raw PLICLOTE_NumeroLote
            // column, is what is written.
            const QString lote = verificaLote(a);
            // PCPLIC_Vencedor is 'S' when CADPRO.SUBEM is '1'. Only a winning bid carries its
            // summed quantity and values; a losing bid gets zero, V of an empty string, in all
            // three value fields.
            const bool vencedor = semBrancos(a.campo("PCPLIC_VENCEDOR")) == QLatin1String("S");
            const QString zero = V(QString());
            // PCPLIC_TipoValor is fixed at "1" and both percentage fields are written empty.
            gravar(ds, {{"PLIC_Numero", S(numeroLicitacao(a), 16)},
                        {"MLIC_Codigo", S(a.campo("MLIC_CODIGO"), 2)},
                        {"PLIC_Data", D(a.campo("PLIC_DATA"))},
                        {"PLIC_Situacao", I(a.campo("PLIC_SITUACAO"))},
                        {"PLICLOTE_NumeroLote", lote},
                        {"IPLIC_NumeroItem", I(a.campo("IPLIC_NUMEROITEM"))},
                        {"CG_Identificacao", identificacao(a)},
                        {"PCPLIC_Vencedor", S(a.campo("PCPLIC_VENCEDOR"), 1)},
                        {"PLIC_DataSituacaoPLS", D(a.campo("PLIC_DATASITUACAOPLS"))},
                        {"PLIC_SituacaoPLS", I(a.campo("PLIC_SITUACAOPLS"))},
                        {"PCPLIC_DataProposta", D(a.campo("PCPLIC_DATAPROPOSTA"))},
                        {"PCPLIC_QuantidadeCotada",
                         vencedor ? V(a.campo("PCPLIC_QUANTIDADECOTADA")) : zero},
                        {"PCPLIC_ValorCotado", vencedor ? V(a.campo("PCPLIC_VALORCOTADO")) : zero},
                        {"PCPLIC_TipoParticipacao", S(a.campo("PCPLIC_TIPOPARTICIPACAO"), 1)},
                        {"PCPLIC_Habilitado", S(a.campo("PCPLIC_HABILITADO"), 1)},
                        {"PCPLIC_TipoValor", QStringLiteral("1")},
                        {"PCPLIC_Percentual", QString()},
                        {"PCPLIC_ValorPropostaOriginal",
                         vencedor ? V(a.campo("PCPLIC_VALORPROPOSTAORIGINAL")) : zero},
                        {"PCPLIC_PercentualPropostaOrig", QString()}});
        });
}

// ---------------------------------------------------------------- PARTICIPACAO_PROC_LICIT_LOTE

namespace {
// The bids per lot and bidder, summed over the lot's items (joined to every bid of the process,
// each lot would sum the bids of the other lots too).
constexpr char kParticipacaoLote[] =
    R"sql(SELECT DISTINCT   A.PROCLIC,   COALESCE(A.EMPRESA,(SELECT CADCLI.EMPRESA FROM CADCLI)) AS EMPRESA,  CASE     WHEN (SELECT CADCLI.TCEMT_NUMLIC FROM CADCLI) = 'M' THEN SUBSTRING(E.LICITACAO FROM 1 FOR 10)     ELSE SUBSTRING(A.PROCLIC FROM 1 FOR 6)   END AS PLIC_NUMERO,   EXTRACT(YEAR FROM A.DATAE) AS ANOLICITACAO,   CASE     WHEN A.ESPECIETCE is not null then A.ESPECIETCE     WHEN A.LICIT like 'MAT / SERV - CONVITE' THEN '01'     WHEN A.LICIT like 'OBRA CONVITE' THEN '02'     WHEN A.LICIT like 'MAT / SERV - TOMADA' THEN '03'     WHEN A.LICIT like 'OBRA TOMADA' THEN '04'     WHEN A.LICIT like 'MAT / SERV - CONCORRENCIA' THEN '05'     WHEN A.LICIT like 'OBRA CONCORRENCIA' THEN '06'     WHEN A.LICIT LIKE 'LEIL%' THEN '07'     WHEN A.LICIT LIKE 'DISPENSA%' THEN '08'     WHEN A.LICIT LIKE 'INEX%' THEN '09'     WHEN A.LICIT like 'PREGÃO PRESENCIAL' THEN '12'     WHEN A.LICIT like 'PREGÃO ELETRÔNICO' THEN '13'     ELSE '08'   END AS MLIC_CODIGO,   A.DATAE AS PLIC_DATA,   '1' AS PLIC_SITUACAO,   C.LOTELIC AS PLICLOTE_NumeroLote,   CASE     WHEN G.SUBEM = '1' THEN 'S'     ELSE 'N'   END AS PCPLICLOTE_Vencedor,   CASE     WHEN D.STATUS = 'A' THEN 'S'    ELSE 'N'   END AS PCPLICLOTE_Habilitado,   CASE     WHEN A.COMP IN (0,1,2) THEN '5'     ELSE '6'   END AS PLIC_SITUACAOPLS,   A.DTHOM AS PLIC_DATASITUACAOPLS,   H.INSMF AS CG_IDENTIFICACAO,   A.DTENV AS PCPLICLOTE_DataProposta,   SUM(COALESCE(G.VATO1,0)) AS PCPLICLOTE_ValorCotado,   CASE     WHEN I.TIPOPRO  = 'S' then '1'     ELSE '2'   END PCPLICLOTE_TipoParticipacao,   Sum(COALESCE(G.VATO1,0)) AS PCPLICLOTE_ValorPropostaOrig FROM   CADLIC A   LEFT JOIN CADLOTELIC C ON C.NUMLIC = A.NUMLIC   LEFT JOIN CADLICITACAO E ON E.NUMLIC = A.NUMLIC   LEFT JOIN CADPROLIC F ON F.NUMLIC = A.NUMLIC and C.LOTELIC = F.LOTELIC   LEFT JOIN CADPRO G ON G.NUMLIC = A.NUMLIC AND G.ITEM = F.ITEM   LEFT JOIN PROLIC D ON D.NUMLIC = G.NUMLIC AND D.CODIF = G.CODIF   LEFT JOIN DESFOR H ON H.CODIF = G.CODIF   LEFT JOIN CADEST I ON I.CADPRO = G.CADPRO WHERE   A.DTENVIO_TCE = '{DTemp}' GROUP BY   A.EMPRESA, E.LICITACAO, A.PROCLIC, A.DATAE, A.LICIT, A.ESPECIETCE, A.COMP, C.LOTELIC, G.SUBEM,   D.STATUS, H.INSMF, A.DTHOM, A.DTENV, I.TIPOPRO )sql";
} // namespace

// One record per lot and bidder, with the bids summed over the lot's items through CADPROLIC. Here
// the habilitado flag, not the winner flag, decides whether the values are written, and a bidder
// that is not qualified gets empty strings rather than the zero the item file writes.
void PARTICIPACAO_PROC_LICIT_LOTE(UAplic &a) {
    gerarArquivo(
        a, "PARTICIPACAO_PROC_LICIT_LOTE", sqlDoTipo(a, {.tempestivo = kParticipacaoLote}), true,
        [](UAplic &a, RecordDataset &ds) {
            const QString lote = verificaLote(a);
            const bool habilitado =
                semBrancos(a.campo("PCPLICLOTE_HABILITADO")) == QLatin1String("S");
            // As in the item file, PCPLICLOTE_TipoValor is fixed at "1" and both percentage fields
            // are written empty.
            gravar(ds,
                   {{"PLIC_Numero", S(numeroLicitacao(a), 16)},
                    {"MLIC_Codigo", S(a.campo("MLIC_CODIGO"), 2)},
                    {"PLIC_Data", D(a.campo("PLIC_DATA"))},
                    {"PLIC_Situacao", I(a.campo("PLIC_SITUACAO"))},
                    {"CG_Identificacao", identificacao(a)},
                    {"PLICLOTE_NumeroLote", lote},
                    {"PCPLICLOTE_Vencedor", S(a.campo("PCPLICLOTE_VENCEDOR"), 1)},
                    {"PLIC_DataSituacaoPLS", D(a.campo("PLIC_DATASITUACAOPLS"))},
                    {"PLIC_SituacaoPLS", I(a.campo("PLIC_SITUACAOPLS"))},
                    {"PCPLICLOTE_DataProposta", D(a.campo("PCPLICLOTE_DATAPROPOSTA"))},
                    {"PCPLICLOTE_TipoValor", QStringLiteral("1")},
                    {"PCPLICLOTE_Percentual", QString()},
                    {"PCPLICLOTE_ValorCotado",
                     habilitado ? V(a.campo("PCPLICLOTE_VALORCOTADO")) : QString()},
                    {"PCPLICLOTE_TipoParticipacao", S(a.campo("PCPLICLOTE_TIPOPARTICIPACAO"), 1)},
                    {"PCPLICLOTE_Habilitado", S(a.campo("PCPLICLOTE_HABILITADO"), 1)},
                    {"PCPLICLOTE_ValorPropostaOrig",
                     habilitado ? V(a.campo("PCPLICLOTE_VALORPROPOSTAORIG")) : QString()},
                    {"PCPLICLOTE_PercPropostaOrig", QString()}});
        });
}

// Each name given to registrar is the same string its generator passes to gerarArquivo and uses as
// a Regra source.
void registrarGeradoresComissoesLicitacao(RegistroGeradores &r) {
    r.registrar("COMISSAO_PROC_LICIT", COMISSAO_PROC_LICIT);
    r.registrar("MEMBRO_COMISSAO_PROC_LICIT", MEMBRO_COMISSAO_PROC_LICIT);
    r.registrar("CONVIDADO_PROC_LICIT", CONVIDADO_PROC_LICIT);
    r.registrar("PARTICIPANTE_PROC_LICIT", PARTICIPANTE_PROC_LICIT);
    r.registrar("PARTICIPANTE_PROC_LICIT_CERTID", PARTICIPANTE_PROC_LICIT_CERTID);
    r.registrar("PARTICIPACAO_PROC_LICIT_ITEM", PARTICIPACAO_PROC_LICIT_ITEM);
    r.registrar("PARTICIPACAO_PROC_LICIT_LOTE", PARTICIPACAO_PROC_LICIT_LOTE);
}

} // namespace qorb
