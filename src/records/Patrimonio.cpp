#include "Patrimonio.h"

#include "Funcoes.h"
#include "Leis.h"
#include "RegrasValor.h"

#include <QDate>
#include <QVariant>
#include <stdexcept>

namespace qorb {

using namespace regras;

namespace {
// The checks of this source, with their codes (RegrasLog.h).
const Regra kGeral21{kPrefixoGeral, 21, "Número do Termo do Comodato não pode ser vazio"};
const Regra kGeral22{kPrefixoGeral, 22, "Número do Termo não pode ser vazio"};
const Regra kGeral23{kPrefixoGeral, 23, "Tipo do Comodato não pode ser vazio"};
const Regra kBaixaBensImoveis01{"BAIXA_BENS_IMOVEIS", 1,
                                "Número da Licitação não informado para o Imóvel"};
const Regra kBaixaBensMoveis01{
    "BAIXA_BENS_MOVEIS", 1, "Identificação do Fornecedor não Encontrado no Cadastro do Patrimônio"};
const Regra kBensMoveis01{"BENS_MOVEIS", 1, "Descrição do Bem não pode ser vazio"};
const Regra kBensMoveis02{"BENS_MOVEIS", 2, "Campo Nota Fiscal não pode ser vazio"};
const Regra kBensMoveis03{"BENS_MOVEIS", 3,
                          "Número do CPF/CPNJ do Doador do Bem não pode ser vazio"};
const Regra kBensMoveis04{"BENS_MOVEIS", 4, "Nome do Doador do Bem não pode ser vazio"};
const Regra kBensMoveisEmpenho01{"BENS_MOVEIS_EMPENHO", 1, "Número do Empenho não pode ser vazio"};
const Regra kBensMoveisEmpenho02{"BENS_MOVEIS_EMPENHO", 2, "Código do Orgão não pode ser vazio"};
const Regra kBensMoveisEmpenho03{"BENS_MOVEIS_EMPENHO", 3, "Código da Unidade não pode ser vazio"};
} // namespace

namespace {

const QString kCadastroBens =
    QStringLiteral("Módulo Patrimônio > Menu Patrimônio > Cadastro de Bens");
const QString kAlterePatrimonio = QStringLiteral(
    "Entre no Módulo Patrimônio > Menu Patrimônio > Cadastro de Bens e altere o patrimônio ");

// The asset number the files carry: group and plate number, digits only, padded to 20.
QString numeroBem(const QString &grupoChapa) {
    return S(Z(grupoChapa, 20), 20);
}

// The commitment as the asset files write it: Z(6) of the number, "/", its year.
QString numeroEmpenhoBem(const QString &numero, const QString &ano) {
    return S(Z(numero, 6), 6) + QLatin1Char('/') + ano;
}

// A date column read as dd/mm/yyyy; a text that is not a date ends the run.
QDate dataDaColuna(const UAplic &a, const QString &texto, const QString &coluna) {
    const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        throw std::runtime_error(("'" + texto + "' não é uma data válida (" + coluna + ", " +
                                  a.ArqXML() + ", registro " + QString::number(a.RecNo()) + ")")
                                     .toStdString());
    return d;
}

} // namespace

QString AchaCNPJFornecedor(UAplic &a, const QString &cnpj) {
    // The tax number is bound, never spliced; each number is looked up once per run.
    return a
        .consultaDaExecucao(
            QStringLiteral("Select FIRST 1 NOME from DESFOR where insmf = ?  Order by codif "),
            {cnpj})
        .primeiro(QStringLiteral("NOME"));
}

QString VerificaCOMD_NumTermo(UAplic &a, const QString &rotulo) {
    const QString digitos = OnlyDigit(a.campo("COMD_NUMTERMO"));
    if (digitos.left(5).count(QLatin1Char('0')) != digitos.left(5).size())
        return Z(digitos, 11) + QLatin1Char('/') + a.campo("ANO");
    if (rotulo.isEmpty())
        erro(a, kGeral21, QStringLiteral("Número do Termo do Comodato não pode ser vazio"),
             QStringLiteral(" "));
    else
        erro(a, kGeral22, QStringLiteral("Número do Termo não pode ser vazio"),
             kAlterePatrimonio + "Grupo/Chapa: " + rotulo);
    return QString();
}

// ---------------------------------------------------------------- BENS_MOVEIS

namespace {
// Carga Inicial: movable assets acquired before the exercise, valued by their movements up to
// its first day. Assets received on loan are left out.
constexpr char kBensMoveisCarga[] =
    R"sql(SELECT   A.EMPRESA_PAT AS EMPRESA,   A.CODIGO_GRU_PAT||A.CHAPA_PAT AS MOV_NUMRP,   CAST('GRUPO: '||A.CODIGO_GRU_PAT||' - CHAPA: '||A.CHAPA_PAT AS VARCHAR(40)) AS CODIGO,   SUBSTRING(A.DISCR_PAT FROM 1 FOR 120) AS MOV_DESCRICAO,   (SELECT      SUM(B.valor_mov)    FROM      PT_MOVBEM B    WHERE      B.CODIGO_PAT_MOV = A.codigo_pat      AND B.DATA_MOV < '01.01.'||(SELECT CADCLI.mexer FROM CADCLI)   ) AS VALOR,   CAST(A.DATAE_PAT AS DATE) AS MOV_DATAAQUISICAO,   CASE     WHEN A.ORIG_PAT = 'C' THEN '1'     WHEN A.ORIG_PAT = 'D' THEN '2'     WHEN A.ORIG_PAT = 'F' THEN '3'     WHEN A.ORIG_PAT = 'P' THEN '4'     ELSE '1'   END AS MOV_TIPOAQUISICAO,   A.cpfcnpj_doacao_pat as MOV_CPF_CNPJPESSOA,   A.NOME_DOACAO_PAT AS MOV_NOMEPESSOA,   A.nota_pat AS MOV_NUMNF FROM   PT_CADPAT A   INNER JOIN PT_CADPATS B ON B.codigo_set = A.codigo_set_pat   INNER JOIN PT_CADPATD C ON C.codigo_des = B.codigo_des_set WHERE   EXTRACT(YEAR FROM A.DATAE_PAT) < (SELECT CADCLI.MEXER FROM CADCLI)   AND A.BALCO_PAT LIKE '3311%'   AND NOT (A.ORIG_PAT = 'O' AND UPPER(A.origtipo_pat) = 'RECEBIDO') )sql";
// Mensal: movable assets acquired in the month, valued by their acquisition movements.
constexpr char kBensMoveisMensal[] =
    R"sql(SELECT   A.EMPRESA_PAT AS EMPRESA,   A.CODIGO_GRU_PAT||A.CHAPA_PAT AS MOV_NUMRP,   CAST('GRUPO: '||A.CODIGO_GRU_PAT||' - CHAPA: '||A.CHAPA_PAT AS VARCHAR(40)) AS CODIGO,   SUBSTRING(A.DISCR_PAT FROM 1 FOR 120) AS MOV_DESCRICAO,   (SELECT      SUM(Z.valor_mov)    FROM      PT_MOVBEM Z    WHERE      Z.CODIGO_PAT_MOV = A.codigo_pat      AND Z.tipo_mov = 'A'   ) AS VALOR,   CAST(A.DATAE_PAT AS DATE) AS MOV_DATAAQUISICAO,   CASE     WHEN A.ORIG_PAT = 'C' THEN '1'     WHEN A.ORIG_PAT = 'D' THEN '2'     WHEN A.ORIG_PAT = 'F' THEN '3'     WHEN A.ORIG_PAT = 'P' THEN '4'     ELSE '1'   END AS MOV_TIPOAQUISICAO,   A.cpfcnpj_doacao_pat as MOV_CPF_CNPJPESSOA,   A.NOME_DOACAO_PAT AS MOV_NOMEPESSOA,   A.nota_pat AS MOV_NUMNF FROM   PT_CADPAT A   INNER JOIN PT_CADPATS B ON B.codigo_set = A.codigo_set_pat   INNER JOIN PT_CADPATD C ON C.codigo_des = B.codigo_des_set WHERE   EXTRACT(MONTH FROM A.DATAE_PAT) = '{Mes}'   AND EXTRACT(YEAR FROM A.DATAE_PAT) = (SELECT CADCLI.MEXER FROM CADCLI)   AND A.BALCO_PAT LIKE '3311%'   AND NOT (A.ORIG_PAT = 'O' AND UPPER(A.origtipo_pat) = 'RECEBIDO') )sql";

struct Doador {
    QString identificacao;
    QString nome;
};

// The donor of a donated asset: the punctuated tax number and the name, or the name of the first
// supplier registered under that number.
Doador doador(UAplic &a, const QString &cpfCnpjDoador, const QString &nome) {
    Doador d{cpfCnpj(cpfCnpjDoador), nome};
    if (vazio(d.nome))
        d.nome = AchaCNPJFornecedor(a, d.identificacao);
    return d;
}
} // namespace

void BENS_MOVEIS(UAplic &a) {
    const QString sql =
        sqlDoTipo(a, {.cargaInicial = kBensMoveisCarga, .mensal = kBensMoveisMensal});
    gerarArquivo(a, "BENS_MOVEIS", sql, true, [](UAplic &a, RecordDataset &ds) {
        const QString codigo = a.campo("CODIGO");
        const QString tipo = a.campo("MOV_TIPOAQUISICAO");
        QString notaFiscal;
        Doador d;
        if (vazio(a.campo("MOV_DESCRICAO")))
            erro(a, kBensMoveis01, "Descrição do Bem não pode ser vazio (" + codigo + ")",
                 kCadastroBens);
        if (tipo == QLatin1String("1")) {
            notaFiscal = a.campo("MOV_NUMNF");
            const QDate aquisicao =
                dataDaColuna(a, a.campo("MOV_DATAAQUISICAO"), QStringLiteral("MOV_DATAAQUISICAO"));
            if (aquisicao >= QDate(2006, 1, 1) && vazio(notaFiscal))
                erro(a, kBensMoveis02, "Campo Nota Fiscal não pode ser vazio (" + codigo + ")",
                     kCadastroBens);
        } else if (tipo == QLatin1String("2")) {
            d = doador(a, a.campo("MOV_CPF_CNPJPESSOA"), a.campo("MOV_NOMEPESSOA"));
            const QString resolver = kCadastroBens + " (" + codigo + ")";
            if (vazio(d.identificacao))
                erro(a, kBensMoveis03,
                     QStringLiteral("Número do CPF/CPNJ do Doador do Bem não pode ser vazio"),
                     resolver);
            if (vazio(d.nome))
                erro(a, kBensMoveis04, QStringLiteral("Nome do Doador do Bem não pode ser vazio"),
                     resolver);
        }
        gravar(ds, {{"MOV_NumRP", numeroBem(a.campo("MOV_NUMRP"))},
                    {"MOV_Descricao", S(a.campo("MOV_DESCRICAO"), 120)},
                    {"MOV_DataAquisicao", D(a.campo("MOV_DATAAQUISICAO"))},
                    {"MOV_ValAquisicao", V(a.campo("VALOR"))},
                    {"MOV_TipoAquisicao", I(tipo)},
                    {"INV_NumPortaria", QString()},
                    {"INV_DataInicio", QString()},
                    {"MOV_NumNF", S(notaFiscal, 10)},
                    {"MOV_Motivo", tipo == QLatin1String("4")
                                       ? QStringLiteral("Incorporação de Balanço")
                                       : QString()},
                    {"MOV_CPF_CNPJPessoa", S(d.identificacao, 20)},
                    {"MOV_NomePessoa", S(d.nome, 60)},
                    {"DVPB_NumSequencial", QString()}});
    });
}

// ---------------------------------------------------------------- BENS_IMOVEIS

namespace {
constexpr char kBensImoveisCarga[] =
    R"sql(SELECT   A.EMPRESA_PAT AS EMPRESA,   A.CODIGO_GRU_PAT||A.CHAPA_PAT AS IMOV_MATRICULA,   SUBSTRING(A.DISCR_PAT FROM 1 FOR 120) AS IMOV_DESCRICAO,   A.PROPRI_PAT as IMOV_LOCALIZACAO,   (SELECT      SUM(B.valor_mov)    FROM      PT_MOVBEM B    WHERE      B.CODIGO_PAT_MOV = A.codigo_pat      AND B.DATA_MOV < '01.01.'||(SELECT CADCLI.mexer FROM CADCLI)   ) AS VALOR,   CAST(A.DATAE_PAT AS DATE) AS IMOV_DATAAQUISICAO,   CASE     WHEN A.ORIG_PAT = 'C' THEN '1'     WHEN A.ORIG_PAT = 'D' THEN '2'     WHEN A.ORIG_PAT = 'F' THEN '3'     WHEN A.ORIG_PAT = 'P' THEN '4'     ELSE '1'   END AS IMOV_TIPOAQUISICAO,   A.cpfcnpj_doacao_pat as IMOV_CPF_CNPJPESSOA,   A.nome_doacao_pat AS IMOV_NOMEPESSOA,   SUBSTRING(A.LEI_PAT FROM 1 FOR 5) AS LEI_NUMERO,   SUBSTRING(A.LEI_PAT FROM 7 FOR 4) AS ANOLEI,   C.ORGAO_DES AS ORG_CODIGO,   C.UNIDADE_DES AS UNOR_CODIGO,   A.nempg_pat AS EMP_NUMERO,   EXTRACT(YEAR FROM A.DATAE_PAT) AS ANOEMPENHO FROM   PT_CADPAT A   INNER JOIN PT_CADPATS B ON B.codigo_set = A.codigo_set_pat   INNER JOIN PT_CADPATD C ON C.codigo_des = B.codigo_des_set WHERE   EXTRACT(YEAR FROM A.DATAE_PAT) < (SELECT CADCLI.MEXER FROM CADCLI)   AND A.BALCO_PAT LIKE '3312%'   AND NOT (A.ORIG_PAT = 'O' AND UPPER(A.origtipo_pat) = 'RECEBIDO') )sql";
constexpr char kBensImoveisMensal[] =
    R"sql(SELECT   A.EMPRESA_PAT AS EMPRESA,   A.CODIGO_GRU_PAT||A.CHAPA_PAT AS IMOV_MATRICULA,   SUBSTRING(A.DISCR_PAT FROM 1 FOR 120) AS IMOV_DESCRICAO,   A.PROPRI_PAT as IMOV_LOCALIZACAO,   (SELECT      SUM(B.valor_mov)    FROM      PT_MOVBEM B    WHERE      B.CODIGO_PAT_MOV = A.codigo_pat      AND B.TIPO_MOV = 'A'   ) AS VALOR,   CAST(A.DATAE_PAT AS DATE) AS IMOV_DATAAQUISICAO,   CASE     WHEN A.ORIG_PAT = 'C' THEN '1'     WHEN A.ORIG_PAT = 'D' THEN '2'     WHEN A.ORIG_PAT = 'F' THEN '3'     WHEN A.ORIG_PAT = 'P' THEN '4'     ELSE '1'   END AS IMOV_TIPOAQUISICAO,   A.cpfcnpj_doacao_pat as IMOV_CPF_CNPJPESSOA,   A.nome_doacao_pat AS IMOV_NOMEPESSOA,   SUBSTRING(A.LEI_PAT FROM 1 FOR 5) AS LEI_NUMERO,   SUBSTRING(A.LEI_PAT FROM 7 FOR 4) AS ANOLEI,   C.ORGAO_DES AS ORG_CODIGO,   C.UNIDADE_DES AS UNOR_CODIGO,   A.nempg_pat AS EMP_NUMERO,   EXTRACT(YEAR FROM A.DATAE_PAT) AS ANOEMPENHO FROM   PT_CADPAT A   INNER JOIN PT_CADPATS B ON B.codigo_set = A.codigo_set_pat   INNER JOIN PT_CADPATD C ON C.codigo_des = B.codigo_des_set WHERE   EXTRACT(MONTH FROM A.DATAE_PAT) = '{Mes}'   AND EXTRACT(YEAR FROM A.DATAE_PAT) = (SELECT CADCLI.MEXER FROM CADCLI)   AND A.BALCO_PAT LIKE '3312%'   AND NOT (A.ORIG_PAT = 'O' AND UPPER(A.origtipo_pat) = 'RECEBIDO') )sql";
} // namespace

void BENS_IMOVEIS(UAplic &a) {
    const QString sql =
        sqlDoTipo(a, {.cargaInicial = kBensImoveisCarga, .mensal = kBensImoveisMensal});
    gerarArquivo(a, "BENS_IMOVEIS", sql, true, [](UAplic &a, RecordDataset &ds) {
        const QString lei =
            VerificaLEI(a, a.campo("LEI_NUMERO"), a.campo("ANOLEI"), false, a.campo("EMPRESA"));
        const QString tipo = a.campo("IMOV_TIPOAQUISICAO");
        Doador d;
        if (tipo == QLatin1String("2"))
            d = doador(a, a.campo("IMOV_CPF_CNPJPESSOA"), a.campo("IMOV_NOMEPESSOA"));
        gravar(ds, {{"IMOV_Matricula", numeroBem(a.campo("IMOV_MATRICULA"))},
                    {"IMOV_Cartorio", QString()},
                    {"IMOV_Descricao", S(a.campo("IMOV_DESCRICAO"), 120)},
                    {"IMOV_Localizacao", S(a.campo("IMOV_LOCALIZACAO"), 120)},
                    {"IMOV_Valor", V(a.campo("VALOR"))},
                    {"IMOV_DataAquisicao", D(a.campo("IMOV_DATAAQUISICAO"))},
                    {"IMOV_TipoAquisicao", I(tipo)},
                    {"IMOV_CPF_CNPJPessoa", S(d.identificacao, 20)},
                    {"IMOV_NomePessoa", S(d.nome, 60)},
                    {"LEI_Numero", S(lei, 10)},
                    {"IMOV_Motivo", QString()},
                    {"DVPB_NumSequencial", QString()}});
    });
}

// ---------------------------------------------------------------- BAIXA_BENS_MOVEIS

namespace {
// Write-offs of movable assets in the month; the modality comes from the write-off kind's name.
constexpr char kBaixaBensMoveis[] =
    R"sql(SELECT   B.empresa_pat as empresa,   B.codigo_gru_pat||B.chapa_pat AS MOV_NUMRP,   A.data_mov AS BXMOV_DATA,   A.valor_mov * -1 AS BXMOV_VALOR,   CASE     WHEN UPPER(C.descricao_bai) LIKE '%VENDA%' THEN '1'     WHEN UPPER(C.descricao_bai) LIKE '%DOAÇÃO%' THEN '2'     WHEN UPPER(C.descricao_bai) LIKE '%DOACAO%' THEN '2'     WHEN UPPER(C.descricao_bai) LIKE '%FURTO%' THEN '3'     WHEN UPPER(C.descricao_bai) LIKE '%ROUB%' THEN '3'     WHEN UPPER(C.descricao_bai) LIKE '%INCINERAÇÃO%' THEN '4'     WHEN UPPER(C.descricao_bai) LIKE '%INCINERACAO%' THEN '4'     WHEN UPPER(C.descricao_bai) LIKE '%PERMUTA%' THEN '6'     WHEN UPPER(C.descricao_bai) LIKE '%DEVOL%' THEN '11'     WHEN UPPER(C.descricao_bai) LIKE '%ESTORNO%' THEN '11'     ELSE '5'   END AS BXMOV_MODALIDADEBAIXA,   CASE     WHEN (SELECT CADCLI.TCEMT_NUMLIC FROM CADCLI) = 'M' THEN SUBSTRING(F.LICITACAO FROM 1 FOR 10)     ELSE SUBSTRING(A.NUMLIC_MOV FROM 1 FOR 6)   END AS PLIC_NUMERO,   A.documento_mov AS LEI_NUMERO,   EXTRACT(year FROM A.DATA_MOV) AS ANOLEI,   EXTRACT(YEAR FROM D.DATAE) AS ANOLICITACAO,   CASE     WHEN D.ESPECIETCE is not null then D.ESPECIETCE     WHEN D.LICIT like 'MAT / SERV - CONVITE' THEN '01'     WHEN D.LICIT like 'OBRA CONVITE' THEN '02'     WHEN D.LICIT like 'MAT / SERV - TOMADA' THEN '03'     WHEN D.LICIT like 'OBRA TOMADA' THEN '04'     WHEN D.LICIT like 'MAT / SERV - CONCORRENCIA' THEN '05'     WHEN D.LICIT like 'OBRA CONCORRENCIA' THEN '06'     WHEN D.LICIT LIKE 'LEIL%' THEN '07'     WHEN D.LICIT LIKE 'DISPENSA%' THEN '08'     WHEN D.LICIT LIKE 'INEX%' THEN '09'     WHEN D.LICIT like 'PREGÃO PRESENCIAL' THEN '12'     WHEN D.LICIT like 'PREGÃO ELETRÔNICO' THEN '13'     ELSE '08'   END  AS MLIC_CODIGO,   A.BOLETIM_OCORRENCIA_MOV AS BXMOV_NUMBOLETIMOCORRENCIA,   A.PROC_ADM_MOV AS BXMOV_NUMPROCADMINISTRATIVO,   E.INSMF AS CG_IDENTIFICACAO FROM   PT_MOVBEM A   INNER JOIN PT_CADPAT B ON B.CODIGO_PAT = A.codigo_pat_mov   INNER JOIN pt_cadbai c ON C.codigo_bai = A.codigo_bai_mov   LEFT JOIN CADLIC D ON D.PROCLIC = A.PROCLIC_MOV   LEFT JOIN DESFOR E ON E.CODIF = B.CODIGO_FOR_PAT   LEFT JOIN CADLICITACAO F ON F.NUMLIC = D.NUMLIC WHERE   B.balco_pat LIKE '3311%'   AND A.tipo_mov = 'B'   AND EXTRACT(MONTH FROM A.data_mov) = '{Mes}'   AND EXTRACT(YEAR FROM A.data_mov) = (SELECT CADCLI.MEXER FROM CADCLI))sql";
} // namespace

void BAIXA_BENS_MOVEIS(UAplic &a) {
    gerarArquivo(
        a, "BAIXA_BENS_MOVEIS", sqlDoTipo(a, {.mensal = kBaixaBensMoveis}), true,
        [](UAplic &a, RecordDataset &ds) {
            const QString lei =
                VerificaLEI(a, a.campo("LEI_NUMERO"), a.campo("ANOLEI"), false, a.campo("EMPRESA"));
            // The modality is a CHAR of the widest code: "1 " for 1.
            const QString modalidade = a.campo("BXMOV_MODALIDADEBAIXA").trimmed();
            const bool venda = modalidade == QLatin1String("1");
            const bool furto = modalidade == QLatin1String("3");
            QString fornecedor;
            if (venda || modalidade == QLatin1String("2") || modalidade == QLatin1String("6")) {
                fornecedor = cpfCnpj(a.campo("CG_IDENTIFICACAO"));
                if (vazio(fornecedor))
                    erro(a, kBaixaBensMoveis01,
                         "Identificação do Fornecedor não Encontrado no Cadastro do Patrimônio "
                         "(Patrimônio n.º " +
                             a.campo("MOV_NUMRP") + ")!!!",
                         QStringLiteral("Entre no Módulo Patrimônio > Menu Patrimônio > Cadastro "
                                        "de Bens e informe o Fornecedor."));
            }
            const QString licitacao =
                S(Z(a.campo("PLIC_NUMERO"), 5) + QLatin1Char('/') + a.campo("ANOLICITACAO"), 10);
            gravar(ds, {{"MOV_NumRP", numeroBem(a.campo("MOV_NUMRP"))},
                        {"BXMOV_Data", D(a.campo("BXMOV_DATA"))},
                        {"BXMOV_Valor", V(a.campo("BXMOV_VALOR"))},
                        {"BXMOV_ModalidadeBaixa", I(modalidade)},
                        {"LEI_Numero", S(lei, 10)},
                        {"BXMOV_NumPortaria", QString()},
                        {"BXMOV_DataPortaria", QString()},
                        {"PLIC_Numero", venda ? licitacao : QString()},
                        {"MLIC_Codigo", venda ? S(a.campo("MLIC_CODIGO"), 2) : QString()},
                        {"BXMOV_NumBoletimOcorrencia",
                         furto ? S(a.campo("BXMOV_NUMBOLETIMOCORRENCIA"), 20) : QString()},
                        {"BXMOV_NumProcAdministrativo",
                         furto ? S(a.campo("BXMOV_NUMPROCADMINISTRATIVO"), 16) : QString()},
                        {"CG_Identificacao", S(fornecedor, 20)}});
        });
}

// ---------------------------------------------------------------- BAIXA_BENS_IMOVEIS

namespace {
constexpr char kBaixaBensImoveis[] =
    R"sql(SELECT   B.empresa_pat AS EMPRESA,  B.codigo_gru_pat||B.chapa_pat AS IMOV_MATRICULA,   A.data_mov AS BXIMOV_DATA,   A.valor_mov * -1 AS BXIMOV_VALOR,   CASE WHEN UPPER(C.descricao_bai) LIKE '%PERMUTA%' THEN '1'     WHEN UPPER(C.descricao_bai) LIKE '%DAÇÃO%' THEN '2'     WHEN UPPER(C.descricao_bai) LIKE '%PAGAMENTO%' THEN '2'     WHEN UPPER(C.descricao_bai) LIKE '%DOAÇÃO%' THEN '3'     WHEN UPPER(C.descricao_bai) LIKE '%DOACAO%' THEN '3'     WHEN UPPER(C.descricao_bai) LIKE '%VEND%' THEN '4'     WHEN UPPER(C.descricao_bai) LIKE '%DEVOL%' THEN '9'     WHEN UPPER(C.descricao_bai) LIKE '%ESTORNO%' THEN '9'     ELSE '6'   END AS BXIMOV_MODALIDADEBAIXA,   CASE     WHEN (SELECT CADCLI.TCEMT_NUMLIC FROM CADCLI) = 'M' THEN SUBSTRING(E.LICITACAO FROM 1 FOR 10)     ELSE SUBSTRING(A.NUMLIC_MOV FROM 1 FOR 6)   END AS PLIC_NUMERO,   EXTRACT(YEAR FROM D.DATAE) AS ANOLICITACAO,   CASE     WHEN D.ESPECIETCE is not null then D.ESPECIETCE     WHEN D.LICIT like 'MAT / SERV - CONVITE' THEN '01'     WHEN D.LICIT like 'OBRA CONVITE' THEN '02'     WHEN D.LICIT like 'MAT / SERV - TOMADA' THEN '03'     WHEN D.LICIT like 'OBRA TOMADA' THEN '04'     WHEN D.LICIT like 'MAT / SERV - CONCORRENCIA' THEN '05'     WHEN D.LICIT like 'OBRA CONCORRENCIA' THEN '06'     WHEN D.LICIT LIKE 'LEIL%' THEN '07'     WHEN D.LICIT LIKE 'DISPENSA%' THEN '08'     WHEN D.LICIT LIKE 'INEX%' THEN '09'     WHEN D.LICIT like 'PREGÃO PRESENCIAL' THEN '12'     WHEN D.LICIT like 'PREGÃO ELETRÔNICO' THEN '13'     ELSE '08'   END  AS MLIC_CODIGO,   A.documento_mov AS LEI_NUMERO,   EXTRACT(year FROM A.DATA_MOV) AS ANOLEI FROM   PT_MOVBEM A INNER JOIN PT_CADPAT B ON B.CODIGO_PAT = A.codigo_pat_mov   INNER JOIN pt_cadbai c ON C.codigo_bai = A.codigo_bai_mov   LEFT JOIN CADLIC D ON D.PROCLIC = A.PROCLIC_MOV   LEFT JOIN CADLICITACAO E ON E.NUMLIC = D.NUMLIC WHERE   B.balco_pat LIKE '3312%'   AND A.tipo_mov = 'B'   AND EXTRACT(MONTH FROM A.data_mov) = '{Mes}'   AND EXTRACT(YEAR FROM A.data_mov) = (SELECT CADCLI.MEXER FROM CADCLI))sql";
} // namespace

void BAIXA_BENS_IMOVEIS(UAplic &a) {
    gerarArquivo(a, "BAIXA_BENS_IMOVEIS", sqlDoTipo(a, {.mensal = kBaixaBensImoveis}), true,
                 [](UAplic &a, RecordDataset &ds) {
                     const QString lei = VerificaLEI(a, a.campo("LEI_NUMERO"), a.campo("ANOLEI"),
                                                     true, a.campo("EMPRESA"));
                     const QString modalidade = a.campo("BXIMOV_MODALIDADEBAIXA").trimmed();
                     QString licitacao, modalidadeLicitacao;
                     if (modalidade == QLatin1String("4")) {
                         if (!vazio(a.campo("PLIC_NUMERO"))) {
                             licitacao = S(Z(a.campo("PLIC_NUMERO"), 11) + QLatin1Char('/') +
                                               a.campo("ANOLICITACAO"),
                                           16);
                             modalidadeLicitacao = S(a.campo("MLIC_CODIGO"), 2);
                         } else {
                             erro(a, kBaixaBensImoveis01,
                                  "Número da Licitação não informado para o Imóvel n.º " +
                                      Z(a.campo("IMOV_MATRICULA"), 20) + ")",
                                  QStringLiteral("Módulo Patrimônio"));
                         }
                     }
                     gravar(ds, {{"IMOV_Matricula", numeroBem(a.campo("IMOV_MATRICULA"))},
                                 {"BXIMOV_Data", S(a.campo("BXIMOV_DATA"), 10)},
                                 {"BXIMOV_Valor", V(a.campo("BXIMOV_VALOR"))},
                                 {"BXIMOV_ModalidadeBaixa", S(modalidade, 1)},
                                 {"LEI_Numero", S(lei, 10)},
                                 {"PLIC_Numero", licitacao},
                                 {"MLIC_Codigo", modalidadeLicitacao}});
                 });
}

// ---------------------------------------------------------------- BENS_MOVEIS_EMPENHO

namespace {
// Purchased movable assets of the month with their commitments.
constexpr char kBensMoveisEmpenho[] =
    R"sql(SELECT DISTINCT   A.EMPRESA_PAT AS EMPRESA,   A.CODIGO_GRU_PAT||A.CHAPA_PAT AS MOV_NUMRP,   D.nempg_pte AS EMP_NUMERO,   D.anoemp_pte AS ANOEMP,   E.orgao AS ORG_CODIGO,   E.unidade AS UNOR_CODIGO FROM   PT_CADPAT A   INNER JOIN PT_CADPATS B ON B.CODIGO_SET = A.CODIGO_SET_PAT   INNER JOIN PT_CADPATD C ON C.CODIGO_DES = B.CODIGO_DES_SET   LEFT JOIN PT_CADPAT_EMPEN D ON D.codigo_pat_pte = A.codigo_pat   LEFT JOIN DESPES F ON F.NEMPG = D.nempg_pte   LEFT JOIN DESDIS E ON E.ficha = F.ficha WHERE   EXTRACT(MONTH FROM A.DATAE_PAT) = '{Mes}'   AND A.ORIG_PAT = 'C'   AND EXTRACT(YEAR FROM A.DATAE_PAT) = (SELECT CADCLI.MEXER FROM CADCLI)   AND A.BALCO_PAT LIKE '3311%' )sql";
} // namespace

void BENS_MOVEIS_EMPENHO(UAplic &a) {
    gerarArquivo(
        a, "BENS_MOVEIS_EMPENHO", sqlDoTipo(a, {.mensal = kBensMoveisEmpenho}), true,
        [](UAplic &a, RecordDataset &ds) {
            const QString resolver = kAlterePatrimonio + "Grupo/Chapa: " + a.campo("MOV_NUMRP");
            if (vazio(a.campo("EMP_NUMERO")))
                erro(a, kBensMoveisEmpenho01,
                     QStringLiteral("Número do Empenho não pode ser vazio"), resolver);
            if (vazio(a.campo("ORG_CODIGO")))
                erro(a, kBensMoveisEmpenho02, QStringLiteral("Código do Orgão não pode ser vazio"),
                     resolver);
            if (vazio(a.campo("UNOR_CODIGO")))
                erro(a, kBensMoveisEmpenho03,
                     QStringLiteral("Código da Unidade não pode ser vazio"), resolver);
            gravar(ds, {{"MOV_NumRP", numeroBem(a.campo("MOV_NUMRP"))},
                        {"ORG_Codigo", S(a.campo("ORG_CODIGO"), 2)},
                        {"UNOR_Codigo", S("0" + a.campo("UNOR_CODIGO"), 3)},
                        {"Emp_Numero",
                         S(numeroEmpenhoBem(a.campo("EMP_NUMERO"), a.campo("ANOEMP")), 11)}});
        });
}

// ---------------------------------------------------------------- BENS_IMOVEIS_EMPENHO

namespace {
// Immovable assets of the month whose commitment exists in their acquisition year.
constexpr char kBensImoveisEmpenho[] =
    R"sql(SELECT DISTINCT   A.EMPRESA_PAT AS EMPRESA,   A.CODIGO_GRU_PAT||A.CHAPA_PAT AS IMOV_Matricula,   A.nempg_pat AS EMP_NUMERO,   EXTRACT(YEAR FROM D.DATAE) AS ANOEMP,   E.ORGAO AS ORG_CODIGO,   E.unidade AS UNOR_CODIGO FROM   PT_CADPAT A   LEFT JOIN DESPES D ON D.NEMPG = A.NEMPG_PAT AND EXTRACT(YEAR FROM D.DATAE) = EXTRACT(YEAR FROM A.datae_pat) AND D.VADEM > 0 AND D.tpem <> 'EX'   LEFT JOIN DESDIS E ON E.FICHA = D.FICHA AND E.EMPRESA = A.EMPRESA_pat WHERE   EXTRACT(MONTH FROM A.DATAE_PAT) = '{Mes}'   AND EXTRACT(YEAR FROM A.DATAE_PAT) = (SELECT CADCLI.MEXER FROM CADCLI)   AND A.BALCO_PAT LIKE '3312%'   and D.PKEMP IS NOT NULL)sql";
} // namespace

void BENS_IMOVEIS_EMPENHO(UAplic &a) {
    gerarArquivo(a, "BENS_IMOVEIS_EMPENHO", sqlDoTipo(a, {.mensal = kBensImoveisEmpenho}), true,
                 [](UAplic &a, RecordDataset &ds) {
                     gravar(ds,
                            {{"IMOV_Matricula", S(a.campo("IMOV_MATRICULA"), 20)},
                             {"ORG_Codigo", S(a.campo("ORG_CODIGO"), 2)},
                             {"UNOR_Codigo", S("0" + a.campo("UNOR_CODIGO"), 3)},
                             {"Emp_Numero",
                              S(numeroEmpenhoBem(a.campo("EMP_NUMERO"), a.campo("ANOEMP")), 11)}});
                 });
}

// ---------------------------------------------------------------- COMODATO_BENS

namespace {
// Loan terms (comodato) of assets acquired before the exercise / in the month.
constexpr char kComodatoCarga[] =
    R"sql(SELECT distinct   A.EMPRESA_PAT AS EMPRESA,   coalesce(SUBSTRING(A.LEI_PAT FROM 1 FOR 5),0) AS COMD_NumTermo,   EXTRACT(YEAR FROM A.DATA_LEI_PAT) AS ANO,   A.DATA_LEI_PAT as COMD_DataTermo,   A.dtprazocom_pat AS COMD_DataPrazo FROM   PT_CADPAT A WHERE   EXTRACT(YEAR FROM A.DATAE_PAT) < (SELECT CADCLI.MEXER FROM CADCLI)   AND (A.ORIG_PAT = 'O'))sql";
constexpr char kComodatoMensal[] =
    R"sql(SELECT distinct   A.EMPRESA_PAT AS EMPRESA,   COALESCE(SUBSTRING(A.LEI_PAT FROM 1 FOR 5),0) AS COMD_NumTermo,   EXTRACT(YEAR FROM A.DATA_LEI_PAT) AS ANO,   A.DATA_LEI_PAT as COMD_DataTermo,   A.dtprazocom_pat AS COMD_DataPrazo FROM   PT_CADPAT A WHERE   EXTRACT(MONTH FROM A.DATAE_PAT) = '{Mes}'   AND EXTRACT(YEAR FROM A.DATAE_PAT) = (SELECT CADCLI.MEXER FROM CADCLI)   AND (A.ORIG_PAT = 'O'))sql";
} // namespace

void COMODATO_BENS(UAplic &a) {
    gerarArquivo(a, "COMODATO_BENS",
                 sqlDoTipo(a, {.cargaInicial = kComodatoCarga, .mensal = kComodatoMensal}), true,
                 [](UAplic &a, RecordDataset &ds) {
                     const QString termo = VerificaCOMD_NumTermo(a, QString());
                     gravar(ds, {{"COMD_NumTermo", S(termo, 16)},
                                 {"COMD_DataTermo", D(a.campo("COMD_DATATERMO"))},
                                 {"COMD_DataPrazo", D(a.campo("COMD_DATAPRAZO"))}});
                 });
}

// ---------------------------------------------------------------- ITEM_COMODATO_BENS_*

namespace {
constexpr char kItemComodatoMoveisCarga[] =
    R"sql(SELECT   A.EMPRESA_PAT AS EMPRESA,   A.CODIGO_GRU_PAT AS GRUPO,   A.CHAPA_PAT AS CHAPA,   COALESCE(SUBSTRING(A.LEI_PAT FROM 1 FOR 5), 0) AS COMD_NumTermo,   EXTRACT(YEAR FROM A.DATA_LEI_PAT) AS ANO,   A.CODIGO_PAT AS ICOMD_Sequencial,   CASE     WHEN SUBSTRING(UPPER(A.origtipo_pat) FROM 1 FOR 1) = 'C' THEN '1'      WHEN SUBSTRING(UPPER(A.origtipo_pat) FROM 1 FOR 1) = 'R' THEN '2'   END AS ICOMD_Tipo,   CASE     WHEN SUBSTRING(UPPER(A.origtipo_pat) FROM 1 FOR 1) = 'C' THEN A.CODIGO_GRU_PAT||A.CHAPA_PAT     ELSE NULL   END AS MOV_NUMRP,   CASE     WHEN SUBSTRING(UPPER(A.origtipo_pat) FROM 1 FOR 1) = 'R' THEN SUBSTRING(A.DISCR_PAT FROM 1 FOR 120)     ELSE NULL   END AS ICOMD_DESCRICAO,   B.NOSET_SET AS ICOMD_LOCAL,   (SELECT SUM(Z.valor_mov)     FROM       PT_MOVBEM Z     WHERE       Z.CODIGO_PAT_MOV = A.codigo_pat       AND Z.tipo_mov = 'A'   ) AS ICOMD_Valor,   C.PLACA AS VEIC_IDENTIFICACAO FROM   PT_CADPAT A   LEFT JOIN PT_CADPATS B ON B.codigo_set = A.codigo_set_pat   LEFT JOIN VEICULO C ON C.codigo_bem_par = A.codigo_pat WHERE   EXTRACT(YEAR FROM A.DATAE_PAT) < (SELECT CADCLI.MEXER FROM CADCLI)    AND A.BALCO_PAT LIKE '3311%' AND (A.ORIG_PAT= 'O'))sql";
constexpr char kItemComodatoMoveisMensal[] =
    R"sql(SELECT   A.EMPRESA_PAT AS EMPRESA,   A.CODIGO_GRU_PAT AS GRUPO, A.CHAPA_PAT AS CHAPA,   COALESCE(SUBSTRING(A.LEI_PAT FROM 1 FOR 5), 0) AS COMD_NumTermo,   EXTRACT(YEAR FROM A.DATA_LEI_PAT) AS ANO,   A.CODIGO_PAT AS ICOMD_Sequencial,   CASE     WHEN SUBSTRING(UPPER(A.origtipo_pat) FROM 1 FOR 1) = 'C' THEN '1'      WHEN SUBSTRING(UPPER(A.origtipo_pat) FROM 1 FOR 1) = 'R' THEN '2'   END AS ICOMD_Tipo,   CASE     WHEN SUBSTRING(UPPER(A.origtipo_pat) FROM 1 FOR 1) = 'C' THEN A.CODIGO_GRU_PAT||A.CHAPA_PAT     ELSE NULL   END AS MOV_NUMRP,   CASE     WHEN SUBSTRING(UPPER(A.origtipo_pat) FROM 1 FOR 1) = 'R' THEN SUBSTRING(A.DISCR_PAT FROM 1 FOR 120)     ELSE NULL   END AS ICOMD_DESCRICAO,   B.NOSET_SET AS ICOMD_LOCAL,   ( SELECT       SUM(Z.valor_mov)     FROM       PT_MOVBEM Z     WHERE       Z.CODIGO_PAT_MOV = A.codigo_pat       AND Z.tipo_mov = 'A'   ) AS ICOMD_Valor,   C.PLACA AS VEIC_IDENTIFICACAO FROM   PT_CADPAT A   LEFT JOIN PT_CADPATS B ON B.codigo_set = A.codigo_set_pat   LEFT JOIN VEICULO C ON C.codigo_bem_par = A.codigo_pat WHERE   EXTRACT(YEAR FROM A.DATAE_PAT) = (SELECT CADCLI.MEXER FROM CADCLI)    AND EXTRACT(MONTH FROM A.DATAE_PAT) = '{Mes}'   AND A.BALCO_PAT LIKE '3311%' AND (A.ORIG_PAT= 'O'))sql";
constexpr char kItemComodatoImoveisCarga[] =
    R"sql(SELECT   A.EMPRESA_PAT AS EMPRESA,  A.CODIGO_GRU_PAT AS GRUPO,   A.CHAPA_PAT AS CHAPA,   COALESCE(SUBSTRING(A.LEI_PAT FROM 1 FOR 5), 0) AS COMD_NumTermo,   EXTRACT(YEAR FROM A.DATA_LEI_PAT) AS ANO,    A.CODIGO_PAT AS ICOMD_Sequencial,   CASE      WHEN SUBSTRING(UPPER(A.origtipo_pat) FROM 1 FOR 1) = 'C' THEN '1'     WHEN SUBSTRING(UPPER(A.origtipo_pat) FROM 1 FOR 1) = 'R' THEN '2'   END AS ICOMD_Tipo,   CASE    WHEN SUBSTRING(UPPER(A.origtipo_pat) FROM 1 FOR 1) = 'C' THEN A.CODIGO_GRU_PAT||A.CHAPA_PAT   ELSE NULL END AS IMOV_MATRICULA,   CASE    WHEN SUBSTRING(UPPER(A.origtipo_pat) FROM 1 FOR 1) = 'R' THEN SUBSTRING(A.DISCR_PAT FROM 1 FOR 120)   ELSE NULL END AS ICOMD_DESCRICAO,    B.NOSET_SET AS ICOMD_LOCAL,   (SELECT SUM(B.valor_mov) FROM PT_MOVBEM B WHERE B.CODIGO_PAT_MOV = A.codigo_pat    AND B.TIPO_MOV = 'A') AS ICOMD_VALOR FROM   PT_CADPAT A    LEFT JOIN PT_CADPATS B ON B.codigo_set = A.codigo_set_pat  WHERE   EXTRACT(YEAR FROM A.DATAE_PAT) < (SELECT CADCLI.MEXER FROM CADCLI)   AND A.BALCO_PAT LIKE '3312%'  AND A.ORIG_PAT = 'O' )sql";
constexpr char kItemComodatoImoveisMensal[] =
    R"sql(SELECT   A.EMPRESA_PAT AS EMPRESA,  A.CODIGO_GRU_PAT AS GRUPO,   A.CHAPA_PAT AS CHAPA,   COALESCE(SUBSTRING(A.LEI_PAT FROM 1 FOR 5), 0) AS COMD_NumTermo,   EXTRACT(YEAR FROM A.DATA_LEI_PAT) AS ANO,    A.CODIGO_PAT AS ICOMD_Sequencial,   CASE      WHEN SUBSTRING(UPPER(A.origtipo_pat) FROM 1 FOR 1) = 'C' THEN '1'     WHEN SUBSTRING(UPPER(A.origtipo_pat) FROM 1 FOR 1) = 'R' THEN '2'   END AS ICOMD_Tipo,   CASE      WHEN SUBSTRING(UPPER(A.origtipo_pat) FROM 1 FOR 1) = 'C' THEN A.CODIGO_GRU_PAT||A.CHAPA_PAT     ELSE NULL   END AS IMOV_MATRICULA,   CASE      WHEN SUBSTRING(UPPER(A.origtipo_pat) FROM 1 FOR 1) = 'R' THEN SUBSTRING(A.DISCR_PAT FROM 1 FOR 120)     ELSE NULL   END AS ICOMD_DESCRICAO,    B.NOSET_SET AS ICOMD_LOCAL,   (SELECT SUM(B.valor_mov) FROM PT_MOVBEM B WHERE B.CODIGO_PAT_MOV = A.codigo_pat    AND B.TIPO_MOV = 'A') AS ICOMD_VALOR FROM   PT_CADPAT A    LEFT JOIN PT_CADPATS B ON B.codigo_set = A.codigo_set_pat  WHERE   EXTRACT(MONTH FROM A.DATAE_PAT) = '{Mes}'   AND EXTRACT(YEAR FROM A.DATAE_PAT) = (SELECT CADCLI.MEXER FROM CADCLI)   AND A.BALCO_PAT LIKE '3312%'  AND A.ORIG_PAT = 'O' )sql";

// The loan term of an item and the check of its kind (1 lent, 2 received).
QString termoDoItem(UAplic &a) {
    const QString grupo = a.campo("GRUPO");
    const QString chapa = a.campo("CHAPA");
    const QString termo = VerificaCOMD_NumTermo(a, grupo + "/" + chapa);
    if (vazio(a.campo("ICOMD_TIPO")))
        erro(a, kGeral23, QStringLiteral("Tipo do Comodato não pode ser vazio"),
             kAlterePatrimonio + "Grupo: " + grupo + " Chapa: " + chapa);
    return termo;
}
} // namespace

void ITEM_COMODATO_BENS_MOVEIS(UAplic &a) {
    const QString sql = sqlDoTipo(
        a, {.cargaInicial = kItemComodatoMoveisCarga, .mensal = kItemComodatoMoveisMensal});
    gerarArquivo(a, "ITEM_COMODATO_BENS_MOVEIS", sql, true, [](UAplic &a, RecordDataset &ds) {
        const QString termo = termoDoItem(a);
        const QString tipo = a.campo("ICOMD_TIPO");
        gravar(ds, {{"COMD_NumTermo", S(termo, 16)},
                    {"ICOMD_Sequencial", I(a.campo("ICOMD_SEQUENCIAL"))},
                    {"ICOMD_Tipo", S(tipo, 1)},
                    {"MOV_NumRP",
                     tipo == QLatin1String("1") ? numeroBem(a.campo("MOV_NUMRP")) : QString()},
                    {"ICOMD_Descricao",
                     tipo == QLatin1String("2") ? S(a.campo("ICOMD_DESCRICAO"), 120) : QString()},
                    {"ICOMD_Local", S(a.campo("ICOMD_LOCAL"), 120)},
                    {"ICOMD_Valor", V(a.campo("ICOMD_VALOR"))},
                    {"VEIC_Identificacao", S(a.campo("VEIC_IDENTIFICACAO"), 30)}});
    });
}

void ITEM_COMODATO_BENS_IMOVEIS(UAplic &a) {
    const QString sql = sqlDoTipo(
        a, {.cargaInicial = kItemComodatoImoveisCarga, .mensal = kItemComodatoImoveisMensal});
    gerarArquivo(a, "ITEM_COMODATO_BENS_IMOVEIS", sql, true, [](UAplic &a, RecordDataset &ds) {
        const QString termo = termoDoItem(a);
        const QString tipo = a.campo("ICOMD_TIPO");
        gravar(ds, {{"COMD_NumTermo", S(termo, 16)},
                    {"ICOMD_Sequencial", I(a.campo("ICOMD_SEQUENCIAL"))},
                    {"ICOMD_Tipo", S(tipo, 1)},
                    {"IMOV_Matricula",
                     tipo == QLatin1String("1") ? numeroBem(a.campo("IMOV_MATRICULA")) : QString()},
                    {"ICOMD_Descricao",
                     tipo == QLatin1String("2") ? S(a.campo("ICOMD_DESCRICAO"), 120) : QString()},
                    {"ICOMD_Local", S(a.campo("ICOMD_LOCAL"), 120)},
                    {"ICOMD_Valor", V(a.campo("ICOMD_VALOR"))}});
    });
}

// ---------------------------------------------------------------- registration

void registrarGeradoresPatrimonio(RegistroGeradores &r) {
    r.registrar("BENS_MOVEIS", BENS_MOVEIS);
    r.registrar("BENS_IMOVEIS", BENS_IMOVEIS);
    r.registrar("BAIXA_BENS_MOVEIS", BAIXA_BENS_MOVEIS);
    r.registrar("BAIXA_BENS_IMOVEIS", BAIXA_BENS_IMOVEIS);
    r.registrar("BENS_MOVEIS_EMPENHO", BENS_MOVEIS_EMPENHO);
    r.registrar("BENS_IMOVEIS_EMPENHO", BENS_IMOVEIS_EMPENHO);
    r.registrar("COMODATO_BENS", COMODATO_BENS);
    r.registrar("ITEM_COMODATO_BENS_MOVEIS", ITEM_COMODATO_BENS_MOVEIS);
    r.registrar("ITEM_COMODATO_BENS_IMOVEIS", ITEM_COMODATO_BENS_IMOVEIS);
}

} // namespace qorb
