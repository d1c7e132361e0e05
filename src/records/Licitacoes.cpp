#include "Licitacoes.h"

#include "RegrasValor.h"

#include <QRegularExpression>
#include <QSet>
#include <cstdlib>

namespace qorb {

using namespace regras;

namespace {
// The checks of this source, with their codes (RegrasLog.h).
const Regra kGeral15{kPrefixoGeral, 15, "Numero do Lote da Licitação não Informado e é necessário"};
const Regra kGeral16{kPrefixoGeral, 16, "Numero do Lote da Licitação com caracteres inválidos"};
const Regra kItemProcLicit01{"ITEM_PROC_LICIT", 1,
                             "Unidade de Medida ou Código do TCE da Unidade de Medida não "
                             "informado para o item da Licitação"};
const Regra kProcessoLicitatorioDocumento01{
    "PROCESSO_LICITATORIO_DOCUMENTO", 1,
    "Arquivo referente ao texto de Processo Licitatório não encontrado"};
const Regra kProcessoLicitatorioDocumento02{
    "PROCESSO_LICITATORIO_DOCUMENTO", 2,
    "Tipo de Documento do TCE não informado no código do Documento do QORB"};
const Regra kProcLicitLote01{"PROC_LICIT_LOTE", 1,
                             "Descrição do Lote da Licitação não Informado e é necessário"};
} // namespace

const QString kResolverLote = QStringLiteral(
    "Inclua o Lote nos itens em Compras > 04-Licitações > 04.03-Itens do Lote > Coluna Lote "
    "(Caso não tenha lote cadastrado, será necessário cadastrar um antes)");

QString numeroLicitacao(const UAplic &a) {
    return Z(a.campo("PLIC_NUMERO"), 11) + QLatin1Char('/') + a.campo("ANOLICITACAO");
}

QString verificaLote(UAplic &a) {
    QString lote = a.campo("PLICLOTE_NUMEROLOTE");
    const QString processo = a.campo("PROCLIC");
    if (vazio(lote)) {
        erro(a, kGeral15,
             "Numero do Lote da Licitação Nº.: " + processo + " não Informado e é necessário.",
             kResolverLote);
    } else {
        bool letra = false;
        for (QChar c : lote)
            letra = letra || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                    (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
        if (letra) {
            erro(a, kGeral16,
                 "Numero do Lote da Licitação Nº.: " + processo + " com caracteres inválidos.",
                 QStringLiteral("Informar somente Números no Lote nos itens em Compras > "
                                "04-Licitações > 04.03-Itens do Lote > Coluna Lote (Caso não "
                                "tenha lote cadastrado, será necessário cadastrar um antes)"));
            lote.clear();
        }
    }
    return I(lote.trimmed());
}

namespace {

// Whether the written modality code is 08 or 09 (dispensation, unenforceability).
bool dispensaOuInexigibilidade(const QString &modalidade) {
    return !modalidade.isEmpty() && QStringLiteral("08,09").contains(modalidade);
}

// Upper case without blanks ("o " -> "O").
QString semBrancos(const QString &texto) {
    QString t = texto.toUpper();
    t.remove(QLatin1Char(' '));
    return t;
}

// An amount as the session reads it ("1234,56"), rounded to the nearest whole number, a value
// exactly halfway going to the even neighbour, given back as the session's text ("1235").
QString inteiroMaisProximoPar(const QString &valor) {
    QString t = valor.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    const bool negativo = t.startsWith(QLatin1Char('-'));
    if (negativo)
        t.remove(0, 1);
    const qsizetype ponto = t.indexOf(QLatin1Char('.'));
    qint64 inteiro = (ponto < 0 ? t : t.left(ponto)).toLongLong();
    const QString fracao = ponto < 0 ? QString() : (t.mid(ponto + 1) + QStringLiteral("00"));
    const int centesimos = fracao.left(2).toInt();
    const bool resto = fracao.mid(2).contains(QRegularExpression(QStringLiteral("[1-9]")));
    if (centesimos > 50 || (centesimos == 50 && (resto || inteiro % 2 == 1)))
        ++inteiro;
    return (negativo && inteiro != 0 ? QStringLiteral("-") : QString()) + QString::number(inteiro);
}

} // namespace

// ---------------------------------------------------------------- PROCESSO_LICITATORIO

namespace {
// The bidding processes sent to the court on the reference date.
constexpr char kProcesso[] =
    R"sql(SELECT   COALESCE(D.EMPRESA,(SELECT CADCLI.EMPRESA FROM CADCLI)) AS EMPRESA,   CASE     WHEN (SELECT CADCLI.TCEMT_NUMLIC FROM CADCLI) = 'M' THEN SUBSTRING(E.LICITACAO FROM 1 FOR 10)     ELSE SUBSTRING(A.PROCLIC FROM 1 FOR 6)   END AS PLIC_NUMERO,   EXTRACT(MONTH FROM A.DATAE) AS MESLICITACAO,   EXTRACT(YEAR FROM A.DATAE) AS ANOLICITACAO,   CASE     WHEN A.ESPECIETCE is not null then A.ESPECIETCE     WHEN A.LICIT like 'MAT / SERV - CONVITE' THEN '01'     WHEN A.LICIT like 'OBRA CONVITE' THEN '02'     WHEN A.LICIT like 'MAT / SERV - TOMADA' THEN '03'     WHEN A.LICIT like 'OBRA TOMADA' THEN '04'     WHEN A.LICIT like 'MAT / SERV - CONCORRENCIA' THEN '05'     WHEN A.LICIT like 'OBRA CONCORRENCIA' THEN '06'     WHEN A.LICIT LIKE 'LEIL%' THEN '07'     WHEN A.LICIT LIKE 'DISPENSA%' THEN '08'     WHEN A.LICIT LIKE 'INEX%' THEN '09'     WHEN A.LICIT like 'PREGÃO PRESENCIAL' THEN '12'     WHEN A.LICIT like 'PREGÃO ELETRÔNICO' THEN '13'     ELSE '08'   END AS MLIC_CODIGO FROM   CADLIC A   LEFT JOIN CENTROCUSTO D ON D.CODCCUSTO = A.CODCCUSTO   LEFT JOIN CADLICITACAO E ON E.NUMLIC = A.NUMLIC WHERE   A.DTENVIO_TCE = '{DTemp}' )sql";
} // namespace

void PROCESSO_LICITATORIO(UAplic &a) {
    QSet<QString> gravados;
    gerarArquivo(a, "PROCESSO_LICITATORIO", sqlDoTipo(a, {.tempestivo = kProcesso}), true,
                 [&gravados](UAplic &a, RecordDataset &ds) {
                     const QString numero = S(numeroLicitacao(a), 16);
                     if (gravados.contains(numero))
                         return;
                     gravados.insert(numero);
                     gravar(ds, {{"PLIC_Numero", numero},
                                 {"MLIC_Codigo", S(a.campo("MLIC_CODIGO"), 2)},
                                 {"CG_Identificacao", QString()}});
                 });
}

// ---------------------------------------------------------------- PROCESSO_LICITATORIO_DOCUMENTO

namespace {
// The documents printed for each process, with its situation and first publication.
constexpr char kDocumento[] =
    R"sql(SELECT DISTINCT   COALESCE(D.EMPRESA,(SELECT CADCLI.EMPRESA FROM CADCLI)) AS EMPRESA,   CASE     WHEN (SELECT CADCLI.TCEMT_NUMLIC FROM CADCLI) = 'M' THEN SUBSTRING(E.LICITACAO FROM 1 FOR 10)     ELSE SUBSTRING(A.PROCLIC FROM 1 FOR 6)   END AS PLIC_NUMERO,   EXTRACT(MONTH FROM A.DATAE) AS MESLICITACAO,   EXTRACT(YEAR FROM A.DATAE) AS ANOLICITACAO,   CASE     WHEN A.ESPECIETCE is not null then A.ESPECIETCE     WHEN A.LICIT like 'MAT / SERV - CONVITE' THEN '01'     WHEN A.LICIT like 'OBRA CONVITE' THEN '02'     WHEN A.LICIT like 'MAT / SERV - TOMADA' THEN '03'     WHEN A.LICIT like 'OBRA TOMADA' THEN '04'     WHEN A.LICIT like 'MAT / SERV - CONCORRENCIA' THEN '05'     WHEN A.LICIT like 'OBRA CONCORRENCIA' THEN '06'     WHEN A.LICIT LIKE 'LEIL%' THEN '07'     WHEN A.LICIT LIKE 'DISPENSA%' THEN '08'     WHEN A.LICIT LIKE 'INEX%' THEN '09'     WHEN A.LICIT like 'PREGÃO PRESENCIAL' THEN '12'     WHEN A.LICIT like 'PREGÃO ELETRÔNICO' THEN '13'     ELSE '08'   END AS MLIC_CODIGO,   CASE     WHEN A.COMP IN (0,1) THEN '1'     WHEN A.COMP = 2 THEN '2'     WHEN A.COMP = 3 THEN 5     ELSE 9   END AS PLIC_SITUACAO,   A.DTHOM AS PLIC_DATASITUACAO,   C.CODIGO_TCE AS PLICDOC_TipoDocumento,   C.CODIGO AS CODIGO_QORB,   B.Numero as PLICDOC_NumeroDocumento,   (SELECT FIRST 1 NOMPUBL FROM PUBLICLIC P WHERE P.NUMLIC = A.NUMLIC) AS PLICDOC_VeicComunicacao FROM   CADLIC A   LEFT JOIN CENTROCUSTO D ON D.CODCCUSTO = A.CODCCUSTO   LEFT JOIN CADLICITACAO E ON E.NUMLIC = A.NUMLIC   LEFT JOIN DOCUMENTOS_RTF B ON B.NUMLIC = A.NUMLIC   LEFT JOIN MODELO_RTF C ON C.CODIGO = B.TIPO WHERE   A.DTENVIO_TCE = '{DTemp}' )sql";
} // namespace

void PROCESSO_LICITATORIO_DOCUMENTO(UAplic &a) {
    gerarArquivo(
        a, "PROCESSO_LICITATORIO_DOCUMENTO", sqlDoTipo(a, {.tempestivo = kDocumento}), true,
        [](UAplic &a, RecordDataset &ds) {
            const QString pdf = "PLICDOC_" + a.Ano() + a.DTemp().mid(3, 2) + "_" +
                                Z(QString::number(a.RecNo()), 5) + ".PDF";
            if (!existeNaPastaDoTipo(a, pdf))
                advertencia(a, kProcessoLicitatorioDocumento01,
                            "Arquivo " + a.Caminho() + a.Pasta() + pdf +
                                " referente ao texto de Processo Licitatório não encontrado "
                                "(Licitação n.º " +
                                numeroLicitacao(a) + ")",
                            "Módulo Compras > 04-Licitações > 04.10-Documentos Personalizados > "
                            "04.10.01-Imprimir Documentos para Licitação");
            const QString tipo = a.campo("PLICDOC_TIPODOCUMENTO");
            if (vazio(tipo) || tipo.trimmed() == QLatin1String("0"))
                erro(a, kProcessoLicitatorioDocumento02,
                     "Tipo de Documento do TCE não informado no código do Documento do QORB "
                     "Nº.: " +
                         a.campo("CODIGO_QORB") + " e é necessário.",
                     "Inclua o Código do TCE nos Lançamentos Manuais deste Sistema. Lanç. Manual "
                     "> 15-Documentos > Parametrização dos Documentos");
            gravar(ds, {{"PLIC_Numero", S(numeroLicitacao(a), 16)},
                        {"MLIC_Codigo", S(a.campo("MLIC_CODIGO"), 2)},
                        {"PLIC_Situacao", I(a.campo("PLIC_SITUACAO").trimmed())},
                        {"PLIC_DataSituacao", D(a.campo("PLIC_DATASITUACAO"))},
                        {"PLICDOC_TipoDocumento", I(tipo)},
                        {"PLICDOC_NumeroDocumento", S(a.campo("PLICDOC_NUMERODOCUMENTO"), 20)},
                        {"PLICDOC_NomeArqPDF", S(pdf, 24)},
                        {"PLICDOC_VeicComunicacao", S(a.campo("PLICDOC_VEICCOMUNICACAO"), 255)}});
        });
}

// ---------------------------------------------------------------- PROCESSO_LICITATORIO_DOTACAO

namespace {
// The budget allocations of the bids of each process.
constexpr char kDotacao[] =
    R"sql(SELECT DISTINCT   COALESCE(D.EMPRESA,(SELECT CADCLI.EMPRESA FROM CADCLI)) AS EMPRESA,   CASE     WHEN (SELECT CADCLI.TCEMT_NUMLIC FROM CADCLI) = 'M' THEN SUBSTRING(E.LICITACAO FROM 1 FOR 10)     ELSE SUBSTRING(CADLIC.PROCLIC FROM 1 FOR 6)   END AS PLIC_NUMERO,   EXTRACT(YEAR FROM CADLIC.DATAE) AS ANOLICITACAO,   CASE     WHEN CADLIC.ESPECIETCE is not null then CADLIC.ESPECIETCE     WHEN CADLIC.LICIT like 'MAT / SERV - CONVITE' THEN '01'     WHEN CADLIC.LICIT like 'OBRA CONVITE' THEN '02'     WHEN CADLIC.LICIT like 'MAT / SERV - TOMADA' THEN '03'     WHEN CADLIC.LICIT like 'OBRA TOMADA' THEN '04'     WHEN CADLIC.LICIT like 'MAT / SERV - CONCORRENCIA' THEN '05'     WHEN CADLIC.LICIT like 'OBRA CONCORRENCIA' THEN '06'     WHEN CADLIC.LICIT LIKE 'LEIL%' THEN '07'     WHEN CADLIC.LICIT LIKE 'DISPENSA%' THEN '08'     WHEN CADLIC.LICIT LIKE 'INEX%' THEN '09'     WHEN CADLIC.LICIT like 'PREGÃO PRESENCIAL' THEN '12'     WHEN CADLIC.LICIT like 'PREGÃO ELETRÔNICO' THEN '13'     ELSE '08'   END AS MLIC_CODIGO,   CASE     WHEN CADPRO.FICHA IS NOT NULL THEN       DESDIS.PODER||'.0'||DESDIS.ORGAO||'.'||DESDIS.FUNCAO||'.'||      DESDIS.SUBFUNCAO||'.'||DESDIS.PROGRAMA||'.0'||DESDIS.PROJATIV||'.'||      DESDIS.CATEGORIA||'.'||DESDIS.GRUPO||'.'||DESDIS.MODALIDADE||'.'||      DESDIS.ELEMENTO||'.'||DESDIS.DESDOBRO   END AS DOT_CODIGORESUMIDO FROM   CADPRO   INNER JOIN CADEST ON CADEST.CADPRO = CADPRO.CADPRO   LEFT JOIN DESDIS ON DESDIS.FICHA = CADPRO.FICHA   INNER JOIN CADLIC ON CADLIC.NUMLIC = CADPRO.NUMLIC   LEFT JOIN CENTROCUSTO D ON D.CODCCUSTO = CADLIC.CODCCUSTO   LEFT JOIN CADLICITACAO E ON E.NUMLIC = CADLIC.NUMLIC WHERE   CADLIC.DTENVIO_TCE = '{DTemp}' )sql";
} // namespace

void PROCESSO_LICITATORIO_DOTACAO(UAplic &a) {
    gerarArquivo(a, "PROCESSO_LICITATORIO_DOTACAO", sqlDoTipo(a, {.tempestivo = kDotacao}), true,
                 [](UAplic &a, RecordDataset &ds) {
                     gravar(ds, {{"PLIC_Numero", S(numeroLicitacao(a), 16)},
                                 {"MLIC_Codigo", S(a.campo("MLIC_CODIGO"), 2)},
                                 {"DOT_CodigoResumido", S(a.campo("DOT_CODIGORESUMIDO"), 37)}});
                 });
}

// ---------------------------------------------------------------- PROCESSO_LICITATORIO_SITUACAO

namespace {
// The processes homologated (situation 3) or otherwise closed (4).
constexpr char kSituacao[] =
    R"sql(SELECT   COALESCE(D.EMPRESA,(SELECT CADCLI.EMPRESA FROM CADCLI)) AS EMPRESA,   CASE     WHEN (SELECT CADCLI.TCEMT_NUMLIC FROM CADCLI) = 'M' THEN SUBSTRING(E.LICITACAO FROM 1 FOR 10)     ELSE SUBSTRING(A.PROCLIC FROM 1 FOR 6)   END AS PLIC_NUMERO,   EXTRACT(YEAR FROM A.DATAE) AS ANOLICITACAO,   CASE     WHEN A.ESPECIETCE is not null then A.ESPECIETCE     WHEN A.LICIT like 'MAT / SERV - CONVITE' THEN '01'     WHEN A.LICIT like 'OBRA CONVITE' THEN '02'     WHEN A.LICIT like 'MAT / SERV - TOMADA' THEN '03'     WHEN A.LICIT like 'OBRA TOMADA' THEN '04'     WHEN A.LICIT like 'MAT / SERV - CONCORRENCIA' THEN '05'     WHEN A.LICIT like 'OBRA CONCORRENCIA' THEN '06'     WHEN A.LICIT LIKE 'LEIL%' THEN '07'     WHEN A.LICIT LIKE 'DISPENSA%' THEN '08'     WHEN A.LICIT LIKE 'INEX%' THEN '09'     WHEN A.LICIT like 'PREGÃO PRESENCIAL' THEN '12'     WHEN A.LICIT like 'PREGÃO ELETRÔNICO' THEN '13'     ELSE '08'   END AS MLIC_CODIGO,   CASE     WHEN A.COMP = 3 THEN 5     ELSE 9   END AS PLIC_SITUACAO,   A.DTADJ AS PLIC_DATAADJUDICACAO,   A.DTHOM AS PLIC_DATASITUACAO,   A.DTENC AS PLIC_DATAJULGAMENTOPROPOSTA FROM   CADLIC A   LEFT JOIN CENTROCUSTO D ON D.CODCCUSTO = A.CODCCUSTO   LEFT JOIN CADLICITACAO E ON E.NUMLIC = A.NUMLIC WHERE   A.DTENVIO_TCE = '{DTemp}'   AND A.COMP IN (3,4))sql";
} // namespace

void PROCESSO_LICITATORIO_SITUACAO(UAplic &a) {
    gerarArquivo(a, "PROCESSO_LICITATORIO_SITUACAO", sqlDoTipo(a, {.tempestivo = kSituacao}), true,
                 [](UAplic &a, RecordDataset &ds) {
                     const QString modalidade = S(a.campo("MLIC_CODIGO"), 2);
                     const QString situacao = I(a.campo("PLIC_SITUACAO").trimmed());
                     gravar(ds, {{"PLIC_Numero", S(numeroLicitacao(a), 16)},
                                 {"MLIC_Codigo", modalidade},
                                 {"PLIC_Situacao", situacao},
                                 {"PLIC_DataSituacao", D(a.campo("PLIC_DATASITUACAO"))},
                                 {"PLIC_DataAdjudicacao", situacao == QLatin1String("5")
                                                              ? D(a.campo("PLIC_DATAADJUDICACAO"))
                                                              : QString()},
                                 {"PLIC_DataJulgamentoProposta",
                                  dispensaOuInexigibilidade(modalidade)
                                      ? D(a.campo("PLIC_DATAJULGAMENTOPROPOSTA"))
                                      : QString()}});
                 });
}

// ---------------------------------------------------------------- PROC_LICIT_LOTE

namespace {
// The lots of each process with their summed item quantities and estimated values.
constexpr char kLote[] =
    R"sql(SELECT distinct   A.PROCLIC,   COALESCE(D.EMPRESA,(SELECT CADCLI.EMPRESA FROM CADCLI)) AS EMPRESA,  CASE     WHEN (SELECT CADCLI.TCEMT_NUMLIC FROM CADCLI) = 'M' THEN SUBSTRING(E.LICITACAO FROM 1 FOR 10)     ELSE SUBSTRING(A.PROCLIC FROM 1 FOR 6)   END AS PLIC_NUMERO,   EXTRACT(YEAR FROM A.DATAE) AS ANOLICITACAO,   CASE     WHEN A.ESPECIETCE is not null then A.ESPECIETCE     WHEN A.LICIT like 'MAT / SERV - CONVITE' THEN '01'     WHEN A.LICIT like 'OBRA CONVITE' THEN '02'     WHEN A.LICIT like 'MAT / SERV - TOMADA' THEN '03'     WHEN A.LICIT like 'OBRA TOMADA' THEN '04'     WHEN A.LICIT like 'MAT / SERV - CONCORRENCIA' THEN '05'     WHEN A.LICIT like 'OBRA CONCORRENCIA' THEN '06'     WHEN A.LICIT LIKE 'LEIL%' THEN '07'     WHEN A.LICIT LIKE 'DISPENSA%' THEN '08'     WHEN A.LICIT LIKE 'INEX%' THEN '09'     WHEN A.LICIT like 'PREGÃO PRESENCIAL' THEN '12'     WHEN A.LICIT like 'PREGÃO ELETRÔNICO' THEN '13'     ELSE '08'   END AS MLIC_CODIGO,   A.DATAE AS PLIC_DATA,   '1' AS PLIC_SITUACAO,   C.LOTELIC AS PLICLOTE_NumeroLote,   C.DESCR AS PLICLOTE_DescricaoLote,   SUM(F.QUAN1) AS PLICLOTE_QuantidadeItem,   SUM(F.VATOMED1) AS PLICLOTE_ValEstimado FROM   CADLIC A   LEFT JOIN CADLOTELIC C ON C.NUMLIC = A.NUMLIC   LEFT JOIN CENTROCUSTO D ON D.CODCCUSTO = A.CODCCUSTO   LEFT JOIN CADLICITACAO E ON E.NUMLIC = A.NUMLIC   LEFT JOIN CADPROLIC F ON F.NUMLIC = A.NUMLIC and C.LOTELIC = F.LOTELIC WHERE   A.DTENVIO_TCE = '{DTemp}' GROUP BY   D.EMPRESA, E.LICITACAO, A.PROCLIC, A.DATAE, A.LICIT, A.ESPECIETCE, A.COMP, C.LOTELIC, C.DESCR)sql";
} // namespace

void PROC_LICIT_LOTE(UAplic &a) {
    gerarArquivo(a, "PROC_LICIT_LOTE", sqlDoTipo(a, {.tempestivo = kLote}), true,
                 [](UAplic &a, RecordDataset &ds) {
                     const QString lote = verificaLote(a);
                     if (vazio(a.campo("PLICLOTE_DESCRICAOLOTE")))
                         erro(a, kProcLicitLote01,
                              "Descrição do Lote da Licitação Nº.: " + a.campo("PROCLIC") +
                                  " não Informado e é necessário.",
                              kResolverLote);
                     gravar(ds,
                            {{"PLIC_Numero", S(numeroLicitacao(a), 16)},
                             {"MLIC_Codigo", S(a.campo("MLIC_CODIGO"), 2)},
                             {"PLIC_Data", D(a.campo("PLIC_DATA"))},
                             {"PLIC_Situacao", I(a.campo("PLIC_SITUACAO"))},
                             {"PLICLOTE_NumeroLote", lote},
                             {"PLICLOTE_DescricaoLote", S(a.campo("PLICLOTE_DESCRICAOLOTE"), 255)},
                             {"PLICLOTE_QuantidadeItem", V(a.campo("PLICLOTE_QUANTIDADEITEM"))},
                             {"PLICLOTE_ValEstimado",
                              V(inteiroMaisProximoPar(a.campo("PLICLOTE_VALESTIMADO")))}});
                 });
}

// ---------------------------------------------------------------- PROC_LICIT_ABERTURA_RETIFIC

namespace {
// The opening data of each process, with its committee's act.
constexpr char kAbertura[] =
    R"sql(SELECT distinct   A.PROCLIC,   COALESCE(A.EMPRESA,(SELECT CADCLI.EMPRESA FROM CADCLI)) AS EMPRESA,  CASE     WHEN (SELECT CADCLI.TCEMT_NUMLIC FROM CADCLI) = 'M' THEN SUBSTRING(E.LICITACAO FROM 1 FOR 10)     ELSE SUBSTRING(A.PROCLIC FROM 1 FOR 6)   END AS PLIC_NUMERO,   EXTRACT(YEAR FROM A.DATAE) AS ANOLICITACAO,   CASE     WHEN A.ESPECIETCE is not null then A.ESPECIETCE     WHEN A.LICIT like 'MAT / SERV - CONVITE' THEN '01'     WHEN A.LICIT like 'OBRA CONVITE' THEN '02'     WHEN A.LICIT like 'MAT / SERV - TOMADA' THEN '03'     WHEN A.LICIT like 'OBRA TOMADA' THEN '04'     WHEN A.LICIT like 'MAT / SERV - CONCORRENCIA' THEN '05'     WHEN A.LICIT like 'OBRA CONCORRENCIA' THEN '06'     WHEN A.LICIT LIKE 'LEIL%' THEN '07'     WHEN A.LICIT LIKE 'DISPENSA%' THEN '08'     WHEN A.LICIT LIKE 'INEX%' THEN '09'     WHEN A.LICIT like 'PREGÃO PRESENCIAL' THEN '12'     WHEN A.LICIT like 'PREGÃO ELETRÔNICO' THEN '13'     ELSE '08'   END AS MLIC_CODIGO,   A.DATAE AS PLIC_DATA,   CASE     WHEN A.COMP IN (0,1) THEN '1'     WHEN A.COMP = 3 THEN '5'     WHEN A.COMP = 4 THEN '9'   END AS PLIC_SITUACAO,   CASE      WHEN UPPER(A.DISCR7) like 'MELHOR TECNICA' THEN '2'     WHEN UPPER(A.DISCR7) like 'TECNICA E PRECO' THEN '3'     ELSE '1'   END AS PLIC_TIPO,   A.DTENC AS PLIC_DATALIMENTRPROPOSTA,  A.REGISTROPRECO AS PLIC_REGISTROPRECO,  A.PARECERRESP AS PLIC_NOMERESPJURIDICO,   A.PARECERRESPTPDOC AS TIPOOAB,   A.PARECERRESPDOC AS PLIC_NUMOAB,   (SELECT COALESCE(SUM(CAST(CADPROLIC.vatomed1 AS NUMERIC(14,2))),0) FROM CADPROLIC WHERE CADPROLIC.NUMLIC = A.NUMLIC) AS PLIC_VALORESTIMADO,  A.DISCR AS PLIC_OBJETO,  A.DISCR AS PLIC_MOTIVO,  C.PORTARIA AS CMPLIC_NUMPORTARIA,   EXTRACT(YEAR FROM C.DATA) AS ANOPORTARIA FROM   CADLIC A   LEFT JOIN LICITCOMISS B ON B.NUMLIC = A.NUMLIC   LEFT JOIN COMISSAO C ON C.CODCOMISS = B.CODCOMISS   LEFT JOIN CADLICITACAO E ON E.NUMLIC = A.NUMLIC WHERE   A.DTENVIO_TCE = '{DTemp}'   AND A.COMP in (0,1,2,3,4))sql";
} // namespace

void PROC_LICIT_ABERTURA_RETIFIC(UAplic &a) {
    gerarArquivo(
        a, "PROC_LICIT_ABERTURA_RETIFIC", sqlDoTipo(a, {.tempestivo = kAbertura}), true,
        [](UAplic &a, RecordDataset &ds) {
            const QString modalidade = S(a.campo("MLIC_CODIGO"), 2);
            const bool dispensa = dispensaOuInexigibilidade(modalidade);
            const bool advogado = semBrancos(a.campo("TIPOOAB")) == QLatin1String("O");
            gravar(
                ds,
                {{"PLIC_Numero", S(numeroLicitacao(a), 16)},
                 {"MLIC_Codigo", modalidade},
                 {"PLIC_Data", D(a.campo("PLIC_DATA"))},
                 {"PLIC_Situacao", I(a.campo("PLIC_SITUACAO"))},
                 {"PLIC_Tipo", dispensa ? QString() : S(a.campo("PLIC_TIPO"), 1)},
                 {"PLIC_DataLimEntrProposta",
                  dispensa ? QString() : S(a.campo("PLIC_DATALIMENTRPROPOSTA"), 10)},
                 {"PLIC_RegistroPreco", dispensa ? QString() : S(a.campo("PLIC_REGISTROPRECO"), 1)},
                 {"PLIC_NomeRespJuridico",
                  advogado ? S(a.campo("PLIC_NOMERESPJURIDICO"), 50) : QString()},
                 {"PLIC_NumOAB", advogado ? Z(a.campo("PLIC_NUMOAB"), 10) : QString()},
                 {"PLIC_ValorEstimado", V(a.campo("PLIC_VALORESTIMADO"))},
                 {"PLIC_ValorCustoCopia", V(QString())},
                 {"PLIC_Objeto", S(a.campo("PLIC_OBJETO"), 255)},
                 {"PLIC_Motivo", dispensa ? S(a.campo("PLIC_MOTIVO"), 120) : QString()},
                 {"CMPLIC_NumPortaria",
                  S(Z(a.campo("CMPLIC_NUMPORTARIA"), 11) + "/" + a.campo("ANOPORTARIA"), 16)},
                 {"PLIC_LoteItem", QStringLiteral("2")}});
        });
}

// ---------------------------------------------------------------- ITEM_PROC_LICIT

namespace {
// The items of each process with their product, expense element and unit of measure.
constexpr char kItem[] =
    R"sql(SELECT DISTINCT   CADLIC.PROCLIC,   COALESCE(CENTROCUSTO.EMPRESA,(SELECT CADCLI.EMPRESA FROM CADCLI)) AS EMPRESA,   CASE     WHEN (SELECT CADCLI.TCEMT_NUMLIC FROM CADCLI) = 'M' THEN SUBSTRING(E.LICITACAO FROM 1 FOR 10)     ELSE SUBSTRING(CADLIC.PROCLIC FROM 1 FOR 6)   END AS PLIC_NUMERO,   CASE     WHEN CADLIC.ESPECIETCE is not null then CADLIC.ESPECIETCE     WHEN CADLIC.LICIT like 'MAT / SERV - CONVITE' THEN '01'      WHEN CADLIC.LICIT like 'OBRA CONVITE' THEN '02'     WHEN CADLIC.LICIT like 'MAT / SERV - TOMADA' THEN '03'     WHEN CADLIC.LICIT like 'OBRA TOMADA' THEN '04'      WHEN CADLIC.LICIT like 'MAT / SERV - CONCORRENCIA' THEN '05'      WHEN CADLIC.LICIT like 'OBRA CONCORRENCIA' THEN '06'      WHEN CADLIC.LICIT LIKE 'LEIL%' THEN '07'     WHEN CADLIC.LICIT LIKE 'DISPENSA%' THEN '08'      WHEN CADLIC.LICIT LIKE 'INEX%' THEN '09'      WHEN CADLIC.LICIT like 'PREGÃO PRESENCIAL' THEN '12'      WHEN CADLIC.LICIT like 'PREGÃO ELETRÔNICO' THEN '13'      ELSE '08'   END AS MLIC_CODIGO,   CADLIC.DATAE AS PLIC_DATA,   '1' AS PLIC_SITUACAO,     EXTRACT(YEAR FROM CADLIC.DATAE) AS ANOLICITACAO,    Cadprolic.LOTELIC AS PLICLOTE_NumeroLote,   CADPROLIC.ITEM AS IPLIC_NUMEROITEM,   CADEST.DISC1 AS IPLIC_DESCRICAOITEM,   CADPROLIC.ELEMENTO AS ELDE_CODIGO,   CADPROLIC.DESDOBRO AS SELDE_CODIGO,   COALESCE(SUBSTRING(CADPROLIC.BALCO_TCE FROM 10 FOR 2),'00') AS DELDE_CODIGO,   COALESCE(CADUNIMEDIDA.TCEMT_COD, '00') AS IPLIC_UNIDADEMEDIDA,   CADPROLIC.quan1 AS IPLIC_QUANTIDADE,   COALESCE(CADPROLIC.vatomed1,0) AS IPLIC_VALORESTIMADO FROM   CADPROLIC   INNER JOIN CADLIC ON CADLIC.NUMLIC = CADPROLIC.NUMLIC   INNER JOIN CADEST ON CADEST.CADPRO = CADPROLIC.CADPRO   LEFT JOIN DESDIS ON DESDIS.FICHA = CADPROLIC.FICHA   LEFT JOIN CENTROCUSTO ON CENTROCUSTO.CODCCUSTO = CADLIC.CODCCUSTO   LEFT JOIN CADUNIMEDIDA ON CADUNIMEDIDA.SIGLA = CADEST.UNID1   LEFT JOIN CADLICITACAO E ON E.NUMLIC = CADLIC.NUMLIC WHERE   CADLIC.DTENVIO_TCE = '{DTemp}' ORDER BY CADLIC.PROCLIC, CADPROLIC.ITEM)sql";
} // namespace

void ITEM_PROC_LICIT(UAplic &a) {
    gerarArquivo(
        a, "ITEM_PROC_LICIT", sqlDoTipo(a, {.tempestivo = kItem}), true,
        [](UAplic &a, RecordDataset &ds) {
            const QString lote = verificaLote(a);
            const QString unidade = a.campo("IPLIC_UNIDADEMEDIDA");
            if (vazio(unidade))
                erro(a, kItemProcLicit01,
                     "Unidade de Medida ou Código do TCE da Unidade de Medida não informado para "
                     "o item " +
                         a.campo("IPLIC_NUMEROITEM") + " - " + a.campo("IPLIC_DESCRICAOITEM") +
                         " da Licitação n.º " + numeroLicitacao(a),
                     "Entre no Módulo Compras e clique no Menu “Cadastros Auxiliares > Produtos "
                     "> Cadastro de Unidades de Medida” e verifique!!!");
            const QString modalidade = S(a.campo("MLIC_CODIGO"), 2);
            const QString modalidadeZ = Z(modalidade, 2);
            const bool comElemento = !QStringLiteral("07,14,20").contains(modalidadeZ);
            const QString subElemento = comElemento ? S(a.campo("DELDE_CODIGO"), 2) : QString();
            QString digitosSub = Z(subElemento, 2);
            const QString unidadeEscrita =
                digitosSub == QLatin1String("00") ? QStringLiteral("99") : S(Z(unidade, 2), 2);
            gravar(ds, {{"PLIC_Numero", S(numeroLicitacao(a), 16)},
                        {"MLIC_Codigo", modalidade},
                        {"PLIC_Data", D(a.campo("PLIC_DATA"))},
                        {"PLIC_Situacao", I(a.campo("PLIC_SITUACAO"))},
                        {"PLICLOTE_NumeroLote", lote},
                        {"IPLIC_NumeroItem", I(a.campo("IPLIC_NUMEROITEM"))},
                        {"IPLIC_DescricaoItem", S(a.campo("IPLIC_DESCRICAOITEM"), 255)},
                        {"ELDE_Codigo", comElemento ? S(a.campo("ELDE_CODIGO"), 2) : QString()},
                        {"SELDE_Codigo", comElemento ? S(a.campo("SELDE_CODIGO"), 2) : QString()},
                        {"DELDE_Codigo", subElemento},
                        {"IPLIC_Quantidade", V(a.campo("IPLIC_QUANTIDADE"))},
                        {"IPLIC_UnidadeMedida", unidadeEscrita},
                        {"IPLIC_ValEstimado", V(a.campo("IPLIC_VALORESTIMADO"))}});
        });
}

void registrarGeradoresLicitacoes(RegistroGeradores &r) {
    r.registrar("PROCESSO_LICITATORIO", PROCESSO_LICITATORIO);
    r.registrar("PROC_LICIT_ABERTURA_RETIFIC", PROC_LICIT_ABERTURA_RETIFIC);
    r.registrar("PROCESSO_LICITATORIO_DOCUMENTO", PROCESSO_LICITATORIO_DOCUMENTO);
    r.registrar("PROCESSO_LICITATORIO_DOTACAO", PROCESSO_LICITATORIO_DOTACAO);
    r.registrar("PROCESSO_LICITATORIO_SITUACAO", PROCESSO_LICITATORIO_SITUACAO);
    r.registrar("PROC_LICIT_LOTE", PROC_LICIT_LOTE);
    r.registrar("ITEM_PROC_LICIT", ITEM_PROC_LICIT);
}

} // namespace qorb
