#include "Registro.h"

#include "Equivalentes.h"
#include "Funcoes.h"
#include "Leis.h"
#include "RegrasValor.h"

#include <QRegularExpression>

namespace qorb {

using namespace regras;

namespace {
// The checks of this source, with their codes (RegrasLog.h).
const Regra kAgencia01{"AGENCIA", 1, "Codigo do Banco não pode ser vazio"};
const Regra kAgencia02{"AGENCIA", 2,
                       "Codigo do Banco não encontrado nas Tabela de Bancos do Aplic"};
const Regra kAgencia03{"AGENCIA", 3, "Codigo do Agência não pode ser vazio"};
const Regra kBancoNaoOficial01{
    "BANCO_NAO_OFICIAL", 1,
    "Codigo do Banco não encontrado nas Tabela de Bancos não Oficial do Aplic"};
const Regra kCadastroGeral01{"CADASTRO_GERAL", 1, "Tipo do Fornecedor Inválido"};
const Regra kCadastroGeral02{"CADASTRO_GERAL", 2,
                             "Tipo de Empresa do Fornecedor não pode ser vazia"};
const Regra kCadastroGeral03{"CADASTRO_GERAL", 3, "Nacionalidade do Fornecedor não pode ser vazio"};
const Regra kCadastroGeral04{"CADASTRO_GERAL", 4, "Nome do Fornecedor não pode ser vazio"};
const Regra kCadastroGeral05{"CADASTRO_GERAL", 5, "Endereco do Fornecedor não pode ser vazio"};
const Regra kCadastroGeral06{"CADASTRO_GERAL", 6,
                             "Bairro do Endereço do Fornecedor não pode ser vazio"};
const Regra kCadastroGeral07{"CADASTRO_GERAL", 7, "Cidade do Fornecedor não pode ser vazio"};
const Regra kCadastroGeral08{"CADASTRO_GERAL", 8,
                             "Código do Municipio do Fornecedor não pode ser vazio"};
const Regra kCadastroGeral09{"CADASTRO_GERAL", 9, "CEP da Cidade do Fornecedor não pode ser vazio"};
const Regra kCadastroGeral10{"CADASTRO_GERAL", 10, "CEP da Cidade do Fornecedor inválido"};
const Regra kCadastroGeral11{"CADASTRO_GERAL", 11, "UF da Cidade do Fornecedor não pode ser vazio"};
const Regra kCadastroGeral12{"CADASTRO_GERAL", 12,
                             "Tipo de Empresa do Fornecedor deve ser um número"};
const Regra kCadastroGeralSocio01{"CADASTRO_GERAL_SOCIO", 1,
                                  "CPF/CNPJ do Fornecedor não pode ser vazio"};
const Regra kCadastroGeralSocio02{"CADASTRO_GERAL_SOCIO", 2,
                                  "CPF/CNPJ do Fornecedor (sócio) não pode ser vazio"};
const Regra kCadastroGeralSocio03{"CADASTRO_GERAL_SOCIO", 3,
                                  "Nome do Fornecedor (sócio) não pode ser vazio"};
const Regra kContaBancaria01{"CONTA_BANCARIA", 1, "CNPJ da Entidade não pode ser vazio"};
const Regra kContaBancaria02{"CONTA_BANCARIA", 2, "Codigo do Banco não pode ser vazio"};
const Regra kContaBancaria03{"CONTA_BANCARIA", 3,
                             "Codigo do Banco não encontrado nas Tabela de Bancos do Aplic"};
const Regra kContaBancaria04{"CONTA_BANCARIA", 4, "Codigo do Agência não pode ser vazio"};
const Regra kContaBancariaInativa01{"CONTA_BANCARIA_INATIVA", 1,
                                    "Codigo do Banco não pode ser vazio"};
const Regra kContaBancariaInativa02{"CONTA_BANCARIA_INATIVA", 2,
                                    "Codigo do Banco não encontrado nas Tabela de Bancos do Aplic"};
const Regra kContaBancariaInativa03{"CONTA_BANCARIA_INATIVA", 3,
                                    "Codigo do Agência não pode ser vazio"};
const Regra kOrgao01{"ORGAO", 1, "Nome do Orgão não pode ser vazio"};
const Regra kOrgaoTipo01{"ORGAO_TIPO", 1, "Tipo do Orgão não pode ser vazio"};
const Regra kProdutoUnidadeMedida01{
    "PRODUTO_UNIDADE_MEDIDA", 1, "Unidade de Medida do TCE/MT do Indicador da Ação não Informado"};
const Regra kProdutoUnidadeMedida02{"PRODUTO_UNIDADE_MEDIDA", 2, "Indicador da Ação não Informado"};
const Regra kPrograma01{"PROGRAMA", 1, "Objetivo do Programa não pode ser vazio"};
const Regra kPrograma02{"PROGRAMA", 2, "Nome do Programa não pode ser vazio"};
const Regra kUnidadeOrcamentaria01{
    "UNIDADE_ORCAMENTARIA", 1, "Data da Lei da Unidade Orçamentária do Orgão não pode ser vazio"};
const Regra kUnidadeOrcamentaria02{"UNIDADE_ORCAMENTARIA", 2, "Nome do Orgão não pode ser vazio"};
} // namespace

namespace {

const QString kDespesa =
    QStringLiteral("Módulo Contas > Cadastros Auxiliares > 1 - Tabela da Despesa");
const QString kContaCorrente = QStringLiteral("Módulo Contas > Conta Corrente > Manutenção");
const QString kFornecedores =
    QStringLiteral("Módulo Contas > Cadastros Auxiliares > 3 - Fornecedores");

} // namespace

// ---------------------------------------------------------------- ORGAO

namespace {
// Mensal: organs that received credits during the year and had postings in the month.
constexpr char kOrgaoMensal[] =
    R"sql(SELECT DISTINCT   A.EMPRESA, A.ORGAO AS ORG_CODIGO,   B.NOME AS ORG_NOME FROM   DESDIS A   INNER JOIN TABORGAO B ON B.ORGAO = A.ORGAO WHERE   A.ORGAO NOT IN (SELECT DISTINCT Z.ORGAO FROM DESORC Z WHERE Z.EMPRESA = A.EMPRESA)   AND A.DOTAC = 0   AND A.FICHA IN (    SELECT       Y.FICHA     FROM       DESALD Y     WHERE       EXTRACT(MONTH FROM Y.DTLAN) = '{Mes}'       AND EXTRACT(YEAR FROM Y.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI)))sql";
// Other types: the organs of the budget.
constexpr char kOrgao[] =
    R"sql(SELECT DISTINCT   A.EMPRESA,   A.ORGAO AS ORG_CODIGO,   B.NOME AS ORG_NOME FROM   DESORC A   INNER JOIN TABORGAO B ON B.ORGAO = A.ORGAO)sql";
} // namespace

void ORGAO(UAplic &a) {
    gerarArquivo(
        a, "ORGAO",
        sqlDoTipo(a, {.cargaInicial = kOrgao, .orcamento = kOrgao, .mensal = kOrgaoMensal}), true,
        [](UAplic &a, RecordDataset &ds) {
            if (vazio(a.campo("ORG_NOME")))
                erro(a, kOrgao01,
                     "Nome do Orgão não pode ser vazio (Poder:" + a.campo("ORG_CODIGO") + ")",
                     kDespesa);
            gravar(ds, {{"ORG_Codigo", S(a.campo("ORG_CODIGO"), 2)},
                        {"ORG_Nome", S(a.campo("ORG_NOME"), 120)}});
        });
}

// ---------------------------------------------------------------- ORGAO_TIPO

namespace {
constexpr char kOrgaoTipoMensal[] =
    R"sql(SELECT DISTINCT   A.EMPRESA,   A.ORGAO AS ORG_CODIGO,   B.CODAUDESP AS ORG_TIPO FROM   DESDIS A   INNER JOIN TABORGAO B ON B.ORGAO = A.ORGAO WHERE   A.ORGAO NOT IN (SELECT DISTINCT Z.ORGAO FROM DESORC Z WHERE Z.EMPRESA = A.EMPRESA)   AND A.DOTAC = 0   AND A.FICHA IN (SELECT Y.FICHA FROM DESALD Y                 WHERE EXTRACT(MONTH FROM Y.DTLAN) = '{Mes}'                 AND EXTRACT(YEAR FROM Y.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI)))sql";
constexpr char kOrgaoTipo[] =
    R"sql(SELECT DISTINCT   A.EMPRESA,   A.ORGAO AS ORG_CODIGO,   B.CODAUDESP AS ORG_TIPO FROM   DESORC A   INNER JOIN TABORGAO B ON B.ORGAO = A.ORGAO)sql";
} // namespace

void ORGAO_TIPO(UAplic &a) {
    gerarArquivo(
        a, "ORGAO_TIPO", sqlDoTipo(a, {.orcamento = kOrgaoTipo, .mensal = kOrgaoTipoMensal}), true,
        [](UAplic &a, RecordDataset &ds) {
            if (vazio(a.campo("ORG_TIPO")))
                erro(a, kOrgaoTipo01,
                     "Tipo do Orgão não pode ser vazio (Orgao:" + a.campo("ORG_CODIGO") + ")",
                     "Módulo Aplic > Configurações > Tipo de Orgão");
            gravar(ds, {{"ORG_Codigo", S(a.campo("ORG_CODIGO"), 2)},
                        {"ORG_Tipo", I(a.campo("ORG_TIPO"))}});
        });
}

// ---------------------------------------------------------------- UNIDADE_ORCAMENTARIA

namespace {
// Mensal: units that received credits during the year and had postings in the month; the law
// year is the approval year of the unit's law.
constexpr char kUnidadeMensal[] =
    R"sql(SELECT DISTINCT   A.EMPRESA,   A.ORGAO AS ORG_CODIGO,   A.UNIDADE AS UNOR_CODIGO,   B.NOME AS UNOR_NOME,   B.LEI_NUMERO AS LEI_NUMERO,   EXTRACT(YEAR FROM C.DATAAPROVACAO) AS ANOLEI  FROM   DESDIS A   INNER JOIN TABUNIDADE B ON B.ORGAO = A.ORGAO AND B.UNIDADE = A.UNIDADE   LEFT JOIN TCEMT_LEI C ON C.LEI_NUMERO = B.LEI_NUMERO WHERE   A.ORGAO||A.UNIDADE NOT IN (    SELECT DISTINCT       Z.ORGAO||Z.UNIDADE     FROM       DESORC Z     WHERE       Z.EMPRESA = A.EMPRESA   )   AND A.DOTAC = 0   AND A.FICHA IN (    SELECT       Y.FICHA     FROM       DESALD Y     WHERE       EXTRACT(MONTH FROM Y.DTLAN) = '{Mes}'       AND EXTRACT(YEAR FROM Y.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI)   ) )sql";
// Other types: units of the plan's actions outside the budget, and the units of the budget; the
// law year is the year of the unit's law date.
constexpr char kUnidade[] =
    R"sql(SELECT DISTINCT   A.EMPRESA,   A.ORGAO AS ORG_CODIGO,   A.UNIDADE AS UNOR_CODIGO,   B.NOME AS UNOR_NOME,   B.LEI_NUMERO AS LEI_NUMERO,   EXTRACT(YEAR FROM B.DT_LEI) AS ANOLEI  FROM   PPA_ACOES A   LEFT JOIN TABUNIDADE B ON B.PODER = A.PODER AND B.ORGAO = A.ORGAO AND B.UNIDADE = A.UNIDADE   LEFT JOIN TCEMT_LEI C ON C.LEI_NUMERO = B.LEI_NUMERO WHERE   NOT EXISTS (SELECT Z.CODLO FROM DESORC Z WHERE Z.ORGAO = A.ORGAO AND Z.UNIDADE = A.UNIDADE)  UNION  SELECT DISTINCT   A.EMPRESA,   A.ORGAO AS ORG_CODIGO,   A.UNIDADE AS UNOR_CODIGO,   B.NOME AS UNOR_NOME,   B.LEI_NUMERO AS LEI_NUMERO,   EXTRACT(YEAR FROM B.DT_LEI) AS ANOLEI  FROM   DESORC A   LEFT JOIN TABUNIDADE B ON B.PODER = A.PODER AND B.ORGAO = A.ORGAO AND B.UNIDADE = A.UNIDADE   LEFT JOIN TCEMT_LEI C ON C.LEI_NUMERO = B.LEI_NUMERO )sql";
} // namespace

void UNIDADE_ORCAMENTARIA(UAplic &a) {
    gerarArquivo(
        a, "UNIDADE_ORCAMENTARIA",
        sqlDoTipo(a, {.cargaInicial = kUnidade, .orcamento = kUnidade, .mensal = kUnidadeMensal}),
        true, [](UAplic &a, RecordDataset &ds) {
            const QString unidade = a.campo("ORG_CODIGO") + "." + Z(a.campo("UNOR_CODIGO"), 3);
            QString lei;
            if (vazio(a.campo("ANOLEI")))
                erro(a, kUnidadeOrcamentaria01,
                     "Data da Lei da Unidade Orçamentária do Orgão não pode ser vazio (Orgão:" +
                         unidade + ")",
                     "Menu Lanç. Manual > 07 - Unidade Orçamentária");
            else
                lei = VerificaLEI(a, a.campo("LEI_NUMERO"), a.campo("ANOLEI"), true,
                                  a.campo("EMPRESA"));
            if (vazio(a.campo("UNOR_NOME")))
                erro(a, kUnidadeOrcamentaria02,
                     "Nome do Orgão não pode ser vazio (Orgão:" + unidade + ")", kDespesa);
            gravar(ds, {{"ORG_Codigo", S(a.campo("ORG_CODIGO"), 2)},
                        {"UNOR_Codigo", Z(a.campo("UNOR_CODIGO"), 3)},
                        {"UNOR_Nome", S(a.campo("UNOR_NOME"), 120)},
                        {"LEI_Numero", lei}});
        });
}

// ---------------------------------------------------------------- AGENCIA

namespace {
constexpr char kAgencia[] =
    R"sql(SELECT DISTINCT   b.empresa,   b.banco AS BCO_CODIGO,   A.agencia as agn_codigo,   SUBSTRING(A.nomeagencia from 1 for 50) as agn_nome FROM   AGENCIA A   INNER JOIN descon b on b.agencia = a.agencia WHERE b.banco <> '000' )sql";
// Mensal: only agencies of accounts with postings in the month.
constexpr char kAgenciaMensal[] =
    R"sql(  AND B.CONTA IN (SELECT CONDIA_TCE.CONTA FROM CONDIA_TCE WHERE EXTRACT(YEAR FROM CONDIA_TCE.DATAE) = (SELECT CADCLI.MEXER FROM CADCLI) AND EXTRACT(MONTH FROM CONDIA_TCE.DATAE) = '{Mes}') )sql";
} // namespace

void AGENCIA(UAplic &a) {
    const QString sql =
        preencher(a, kAgencia) +
        sqlDoTipo(a, {.cargaInicial = " ", .orcamento = " ", .mensal = kAgenciaMensal});
    gerarArquivo(a, "AGENCIA", "banco", sql, true, [](UAplic &a, RecordDataset &ds) {
        const QString banco = a.campo("BCO_CODIGO");
        if (vazio(banco))
            erro(a, kAgencia01, "Codigo do Banco não pode ser vazio", kContaCorrente);
        else if (!bancoNoAplic(a, banco))
            erro(a, kAgencia02,
                 "Codigo do Banco não encontrado nas Tabela de Bancos do Aplic - Agência:" +
                     a.campo("AGN_CODIGO"),
                 kContaCorrente);
        if (vazio(a.campo("AGN_CODIGO")))
            erro(a, kAgencia03, "Codigo do Agência não pode ser vazio", kContaCorrente);
        gravar(ds, {{"BCO_Codigo", S(banco, 3)},
                    {"AGN_Codigo", S(a.campo("AGN_CODIGO"), 10)},
                    {"AGN_Nome", S(a.campo("AGN_NOME"), 50)}});
    });
}

// ---------------------------------------------------------------- CONTA_BANCARIA

namespace {
// The account number is CONTA or, with the client's setting TCEMT_CONTA "C", the bank's own
// number CONTAC; the resource nature comes from the court ledger account.
constexpr char kContaBancaria[] =
    R"sql(SELECT   A.EMPRESA,   A.BANCO AS BCO_CODIGO,   A.AGENCIA AS AGN_CODIGO,   CASE     WHEN (SELECT CADCLI.TCEMT_CONTA FROM CADCLI) = 'C' THEN A.CONTAC     ELSE A.CONTA   END AS CCBCO_NUMERO,   CASE     WHEN A.BALCO LIKE '3114%' THEN '1'     WHEN (A.BALCO LIKE '3112%' OR (A.BALCO LIKE '3113%')) THEN '3'     WHEN A.BALCO LIKE '3121%' THEN '4'      ELSE '3'   END AS CCBCO_TIPO,   CAST(A.DTLAN AS DATE) AS CCBCO_DATAABERTURA,   B.CGC AS CG_IDENTIFICACAO,   'S' AS CB_CONTAUG,   CASE     WHEN A.BALCO_TCE IN ('11112030301','11113030301') THEN '1'     WHEN A.BALCO_TCE IN ('11112030302','11112030303','11112030304','11112030399') THEN '2'     WHEN A.BALCO_TCE IN ('11113030302','11113030303','11113030304','11113030399') THEN '2'     WHEN A.BALCO_TCE LIKE '111120302%' THEN '3'     WHEN A.BALCO_TCE LIKE '1111302%' THEN '3'     WHEN A.BALCO_TCE LIKE '111120301%' THEN '4'     WHEN A.BALCO_TCE IN ('11112010101') THEN '6'     WHEN A.BALCO_TCE IN ('11112010102') THEN '7'     WHEN A.BALCO_TCE IN ('11112010103') THEN '8'     ELSE '5'   END AS CCBCO_NATUREZARECURSO,   A.BALCO_TCE AS ECTCE_CODIGO FROM   DESCON A   INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA WHERE   NOT A.BALCO LIKE '3111%' )sql";
// Mensal: accounts opened in the month.
constexpr char kContaBancariaMensal[] =
    R"sql( AND EXTRACT(MONTH FROM A.DTLAN) = '{Mes}' AND EXTRACT(YEAR FROM A.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI) AND A.DTLAN <> '01.01.2009' )sql";
// Other types: accounts existing at the start of the year.
constexpr char kContaBancariaOutros[] = R"sql( AND A.DTLAN <= '01.01.{Ano}' )sql";
} // namespace

void CONTA_BANCARIA(UAplic &a) {
    const QString sql =
        preencher(a, kContaBancaria) + sqlDoTipo(a, {.cargaInicial = kContaBancariaOutros,
                                                     .orcamento = kContaBancariaOutros,
                                                     .mensal = kContaBancariaMensal});
    gerarArquivo(a, "CONTA_BANCARIA", "banco", sql, true, [](UAplic &a, RecordDataset &ds) {
        const QString conta = a.campo("CCBCO_NUMERO");
        const QString cnpj = cpfCnpj(a.campo("CG_IDENTIFICACAO"));
        const QString banco = a.campo("BCO_CODIGO");
        if (vazio(cnpj))
            erro(a, kContaBancaria01, "CNPJ da Entidade não pode ser vazio (Conta: " + conta + ")",
                 kContaCorrente);
        if (vazio(banco))
            erro(a, kContaBancaria02, "Codigo do Banco não pode ser vazio (Conta: " + conta + ")",
                 kContaCorrente);
        else if (!bancoNoAplic(a, banco))
            erro(a, kContaBancaria03,
                 "Codigo do Banco não encontrado nas Tabela de Bancos do Aplic",
                 kContaCorrente + " (Conta: " + conta + ")");
        if (vazio(a.campo("AGN_CODIGO")))
            erro(a, kContaBancaria04, "Codigo do Agência não pode ser vazio (Conta: " + conta + ")",
                 kContaCorrente);
        gravar(ds, {{"BCO_Codigo", S(banco, 3)},
                    {"AGN_Codigo", S(a.campo("AGN_CODIGO"), 10)},
                    {"CCBCO_Numero", S(conta, 16)},
                    {"CCBCO_Tipo", "3"},
                    {"CCBCO_DataAbertura", D(a.campo("CCBCO_DATAABERTURA"))},
                    {"CG_Identificacao", S(cnpj, 20)},
                    {"CB_ContaUG", S(a.campo("CB_CONTAUG"), 1)},
                    {"CCBCO_NaturezaRecurso", S(a.campo("CCBCO_NATUREZARECURSO"), 1)},
                    {"ECTCE_Codigo", S(a.campo("ECTCE_CODIGO"), 11)}});
    });
}

// ---------------------------------------------------------------- CONTA_BANCARIA_INATIVA

namespace {
// Accounts closed in the month; the inactivation date written is the opening date DTLAN.
constexpr char kContaBancariaInativa[] =
    R"sql(SELECT   A.EMPRESA,   A.BANCO AS BCO_CODIGO,   A.AGENCIA AS AGN_CODIGO,   CASE WHEN (SELECT CADCLI.TCEMT_CONTA FROM CADCLI) = 'C' THEN A.CONTAC   ELSE A.CONTA END AS CCBCO_NUMERO,   CASE   WHEN A.BALCO LIKE '3114%' THEN '1'   WHEN (A.BALCO LIKE '3112%' OR (A.BALCO LIKE '3113%')) THEN '3'   WHEN A.BALCO LIKE '3121%' THEN '4'    ELSE '3'   END AS CCBCO_TIPO,   CAST(A.DTLAN AS DATE) AS CCBCOI_DATAINATIVACAO,   CAST('CONTA DESATIVADA' AS VARCHAR(30)) AS CCBCOI_MOTIVOINATIVACAO FROM   DESCON A WHERE   NOT A.BALCO LIKE '3111%'   AND EXTRACT(MONTH FROM A.DATA_ENCERRA) = '{Mes}'   AND EXTRACT(YEAR FROM A.DATA_ENCERRA) = (SELECT CADCLI.MEXER FROM CADCLI))sql";
} // namespace

void CONTA_BANCARIA_INATIVA(UAplic &a) {
    gerarArquivo(
        a, "CONTA_BANCARIA_INATIVA", "banco", preencher(a, kContaBancariaInativa), true,
        [](UAplic &a, RecordDataset &ds) {
            const QString conta = a.campo("CCBCO_NUMERO");
            const QString banco = a.campo("BCO_CODIGO");
            if (vazio(banco))
                erro(a, kContaBancariaInativa01,
                     "Codigo do Banco não pode ser vazio (Conta: " + conta + ")", kContaCorrente);
            else if (!bancoNoAplic(a, banco))
                erro(a, kContaBancariaInativa02,
                     "Codigo do Banco não encontrado nas Tabela de Bancos do Aplic",
                     kContaCorrente);
            if (vazio(a.campo("AGN_CODIGO")))
                erro(a, kContaBancariaInativa03,
                     "Codigo do Agência não pode ser vazio (Conta: " + conta + ")", kContaCorrente);
            gravar(ds, {{"BCO_Codigo", S(banco, 3)},
                        {"AGN_Codigo", S(a.campo("AGN_CODIGO"), 10)},
                        {"CCBCO_Numero", S(conta, 16)},
                        {"CCBCO_Tipo", "3"},
                        {"CCBCOI_DataInativacao", D(a.campo("CCBCOI_DATAINATIVACAO"))},
                        {"CCBCOI_MotivoInativacao", S(a.campo("CCBCOI_MOTIVOINATIVACAO"), 120)}});
        });
}

// ---------------------------------------------------------------- BANCO_NAO_OFICIAL

namespace {
// The manual entries of the run's month and year: {Mes}/{Ano} (00 in Orçamento, 99 in Carga
// Inicial).
constexpr char kBancoNaoOficial[] =
    R"sql(SELECT   A.EMPRESA,   A.CODIGO_BANCO AS BCONOF_CODIGO,   A.LEI_NUMERO,   A.ANOLEI FROM   TCEMT_BCONOF A WHERE   MESANO = '{Mes}/{Ano}')sql";
} // namespace

void BANCO_NAO_OFICIAL(UAplic &a) {
    gerarArquivo(a, "BANCO_NAO_OFICIAL", "banco", preencher(a, kBancoNaoOficial), true,
                 [](UAplic &a, RecordDataset &ds) {
                     const QString banco = a.campo("BCONOF_CODIGO");
                     if (!bancoNaoOficialNoAplic(a, banco))
                         erro(a, kBancoNaoOficial01,
                              "Codigo do Banco (" + banco +
                                  ") não encontrado nas Tabela de Bancos não Oficial do Aplic",
                              "Módulo TCE/MT > Lançamento Manual > 1 Bancos não Oficiais");
                     gravar(ds, {{"BCONOF_Codigo", S(banco, 3)},
                                 {"LEI_Numero",
                                  S(numeroLei(a.campo("LEI_NUMERO"), a.campo("ANOLEI")), 10)}});
                 });
}

// ---------------------------------------------------------------- CADASTRO_GERAL

namespace {
// Suppliers are shared by every entity: no entity filter.
constexpr char kCadastroGeral[] =
    R"sql(SELECT   A.CODIF,   A.INSMF AS CG_IDENTIFICACAO,   CASE     WHEN A.CODTIP = '02' THEN 1     WHEN A.CODTIP = '01' THEN 2   END AS CG_TIPOPESSOA,   COALESCE(A.TIPO_EMPRESA_TCE, '4') CG_TIPOEMPRESA,   CASE     WHEN substring(A.NACIONALIDADE from 1 for 1) = '1' then '1'     WHEN substring(A.NACIONALIDADE from 1 for 1) = '2' then '2'     ELSE '1'   END AS CG_NACIONALIDADE,   A.NOME AS CG_NOME,   A.ENDER AS CG_ENDERECO,   A.NUMERO AS CG_NUMERO,   A.COMPL AS CG_COMPLEMENTO,   A.BAIRRO AS CG_BAIRRO,   A.CEPCI AS CG_CIDADE,   Coalesce(A.codcidade, (select Max(T.CODIGO) from tabmunicipio as t where t.UF = A.uf and t.nomecidade = A.CEPCI)) as CG_CodMunicipio,   A.UF AS CG_UF,   A.CEP AS CG_CEP,   A.TELEF AS CG_FONE,   A.FAX AS CG_CELFONE,   A.EMAIL AS CG_EMAIL,   CASE     WHEN A.TIPO_EMPRESA= 'ME' THEN '1'     WHEN A.TIPO_EMPRESA= 'EPP' THEN '2'     ELSE '3'   END AS CG_MICROPEQUENAEMPRESA,   A.SIMPLESNACIONAL AS CG_SIMPLESNACIONAL,   A.inscim as CG_InscricaoMunicipal,   A.inest as CG_InscricaoEstadual FROM   DESFOR A )sql";
// Carga Inicial: registered up to the first day of the year.
constexpr char kCadastroGeralCarga[] = R"sql( WHERE A.DTCAD <= '01.01.{Ano}' )sql";
// Mensal: registered in the month.
constexpr char kCadastroGeralMensal[] =
    R"sql( WHERE   EXTRACT(YEAR FROM A.DTCAD) = (SELECT CADCLI.MEXER FROM CADCLI)   AND EXTRACT(MONTH FROM A.DTCAD) = '{Mes}' )sql";
// Tempestivos: taking part in, or holding documents of, a tender sent to the court on the date.
constexpr char kCadastroGeralTempestivo[] =
    R"sql( WHERE   ((EXISTS(    SELECT       Z.CODIF     FROM       DESFOR Z       INNER JOIN PROLIC W ON W.CODIF = Z.CODIF       INNER JOIN CADLIC Y ON Y.NUMLIC = W.NUMLIC     WHERE       Y.DTENVIO_TCE = '{DTemp}'       AND Z.CODIF = A.CODIF))   OR    (EXISTS(    SELECT       Z.CODIF     FROM       DESFOR Z       INNER JOIN DOCUMENTOS_RTF W ON W.NUMERO = Z.CODIF       INNER JOIN CADLIC Y ON Y.NUMLIC = W.NUMLIC     WHERE       Y.DTENVIO_TCE = '{DTemp}'       AND Z.CODIF = A.CODIF) )  ) )sql";
} // namespace

void CADASTRO_GERAL(UAplic &a) {
    const QString sql =
        preencher(a, kCadastroGeral) + sqlDoTipo(a, {.cargaInicial = kCadastroGeralCarga,
                                                     .mensal = kCadastroGeralMensal,
                                                     .tempestivo = kCadastroGeralTempestivo});
    gerarArquivo(a, "CADASTRO_GERAL", sql, false, [](UAplic &a, RecordDataset &ds) {
        const QString n = a.campo("CODIF");
        const IdentificacaoFornecedor id = verificaIdentificacaoFornecedor(
            a, a.campo("CG_IDENTIFICACAO"), a.campo("CG_TIPOPESSOA"), n);
        if (vazio(id.tipoPessoa))
            erro(a, kCadastroGeral01, "Tipo do Fornecedor n.º " + n + " Inválido",
                 kFornecedores + " - Informar(1 para Pessoa Juridica ou 2 para Pessoa Fisica)");
        // Only companies carry the company type, and only micro and small companies the
        // small-company code and the Simples option.
        QString tipoEmpresa, microPequena, simples;
        if (id.tipoPessoa == QLatin1String("2")) {
            tipoEmpresa = a.campo("CG_TIPOEMPRESA");
            if (vazio(tipoEmpresa)) {
                erro(a, kCadastroGeral02,
                     "Tipo de Empresa do Fornecedor n.º " + n + " não pode ser vazia",
                     kFornecedores);
            } else if (!QRegularExpression(QStringLiteral("^\\s*\\d{1,9}\\s*$"))
                            .match(tipoEmpresa)
                            .hasMatch()) {
                // The court field is an integer: the value is reported, never written.
                erro(a, kCadastroGeral12,
                     "Tipo de Empresa do Fornecedor n.º " + n + " inválido (TIPO_EMPRESA_TCE: \"" +
                         tipoEmpresa + "\"): deve ser um número (1 a 4)",
                     kFornecedores);
                tipoEmpresa.clear();
            }
            if (!tipoEmpresa.isEmpty() && QStringLiteral("1,2").contains(tipoEmpresa)) {
                microPequena = a.campo("CG_MICROPEQUENAEMPRESA");
                if (!microPequena.isEmpty() && QStringLiteral("1,2").contains(microPequena)) {
                    simples = a.campo("CG_SIMPLESNACIONAL");
                    if (vazio(simples))
                        simples = QStringLiteral("N");
                } else {
                    microPequena.clear();
                }
            }
        }
        if (vazio(a.campo("CG_NACIONALIDADE")))
            erro(a, kCadastroGeral03,
                 "Nacionalidade do Fornecedor n.º " + n + "  não pode ser vazio", kFornecedores);
        struct Obrigatorio {
            const char *coluna;
            const char *texto;
            const Regra &regra;
        };
        static const Obrigatorio obrigatorios[] = {
            {"CG_NOME", "Nome do Fornecedor n.º ", kCadastroGeral04},
            {"CG_ENDERECO", "Endereco do Fornecedor n.º ", kCadastroGeral05},
            {"CG_BAIRRO", "Bairro do Endereço do Fornecedor n.º ", kCadastroGeral06},
            {"CG_CIDADE", "Cidade do Fornecedor n.º ", kCadastroGeral07},
            {"CG_CODMUNICIPIO", "Código do Municipio do Fornecedor n.º ", kCadastroGeral08},
        };
        for (const Obrigatorio &o : obrigatorios)
            if (vazio(a.campo(o.coluna)))
                erro(a, o.regra, o.texto + n + " não pode ser vazio", kFornecedores);
        const QString codigoPostal = cep(a.campo("CG_CEP"));
        if (vazio(codigoPostal))
            erro(a, kCadastroGeral09,
                 "CEP da Cidade do Fornecedor n.º " + n + " não pode ser vazio", kFornecedores);
        else if (codigoPostal.size() != 9)
            erro(a, kCadastroGeral10,
                 "CEP da Cidade do Fornecedor n.º " + n + " inválido (" + codigoPostal + ")",
                 kFornecedores);
        if (vazio(a.campo("CG_UF")))
            erro(a, kCadastroGeral11, "UF da Cidade do Fornecedor n.º " + n + " não pode ser vazio",
                 kFornecedores);
        gravar(ds,
               {{"CG_Identificacao", S(id.identificacao, 20)},
                {"CG_TipoPessoa", S(id.tipoPessoa, 1)},
                {"CG_TipoEmpresa", tipoEmpresa.isEmpty() ? QString() : I(tipoEmpresa)},
                {"CG_Nacionalidade", S(a.campo("CG_NACIONALIDADE"), 1)},
                {"CG_Nome", S(a.campo("CG_NOME"), 60)},
                {"CG_Endereco", S(a.campo("CG_ENDERECO") + "," + a.campo("CG_NUMERO"), 50)},
                {"CG_Complemento", S(a.campo("CG_COMPLEMENTO"), 20)},
                {"CG_Bairro", S(a.campo("CG_BAIRRO"), 30)},
                {"CG_CEP", S(codigoPostal, 9)},
                {"CG_Fone", S(a.campo("CG_FONE"), 20)},
                {"CG_CelFone", S(a.campo("CG_CELFONE"), 20)},
                {"CG_Email", S(a.campo("CG_EMAIL"), 70)},
                {"CG_MicroPequenaEmpresa", microPequena.isEmpty() ? QString() : I(microPequena)},
                {"CG_OptanteSimplesNacional", S(simples, 1)},
                {"CG_CodMunicipio", S(OnlyDigit(a.campo("CG_CODMUNICIPIO")), 6)}});
    });
}

// ---------------------------------------------------------------- CADASTRO_GERAL_SOCIO

namespace {
constexpr char kSocio[] =
    R"sql(SELECT   A.CODIF,   A.CODIF_SOCIO,   B.INSMF AS CG_IDENTIFICACAO,   C.INSMF AS CGS_IDENTIFICACAO,   A.DT_JUNTACOMER AS CGS_DATAJUNTACOMERCIAL,   COALESCE(C.NACIONALIDADE, '1') AS CGS_NACIONALIDADE,   C.NOME AS CGS_NOME FROM   DESFOR_SOCIOS A   INNER JOIN DESFOR B ON B.CODIF = A.CODIF   INNER JOIN DESFOR C ON C.CODIF = A.CODIF_SOCIO )sql";
constexpr char kSocioCarga[] = R"sql( WHERE B.DTCAD <= '01.01.{Ano}' )sql";
constexpr char kSocioMensal[] =
    R"sql(WHERE   EXTRACT(YEAR FROM B.DTCAD) = (SELECT CADCLI.MEXER FROM CADCLI)   AND EXTRACT(MONTH FROM B.DTCAD) = '{Mes}' )sql";
constexpr char kSocioTempestivo[] =
    R"sql(WHERE   ((EXISTS (     SELECT       Z.CODIF     FROM DESFOR Z       INNER JOIN PROLIC W ON W.CODIF = Z.CODIF       INNER JOIN CADLIC Y ON Y.NUMLIC = W.NUMLIC     WHERE       Y.DTENVIO_TCE = '{DTemp}'       AND Z.CODIF = A.CODIF   ))   OR (EXISTS(     SELECT       Z.CODIF     FROM       DESFOR Z       INNER JOIN DOCUMENTOS_RTF W ON W.NUMERO = Z.CODIF       INNER JOIN CADLIC Y ON Y.NUMLIC = W.NUMLIC     WHERE       Y.DTENVIO_TCE = '{DTemp}'       AND Z.CODIF = A.CODIF)   )) )sql";
} // namespace

void CADASTRO_GERAL_SOCIO(UAplic &a) {
    const QString sql = preencher(a, kSocio) + sqlDoTipo(a, {.cargaInicial = kSocioCarga,
                                                             .mensal = kSocioMensal,
                                                             .tempestivo = kSocioTempestivo});
    gerarArquivo(a, "CADASTRO_GERAL_SOCIO", sql, false, [](UAplic &a, RecordDataset &ds) {
        const QString fornecedor = cpfCnpj(a.campo("CG_IDENTIFICACAO"));
        const QString socio = cpfCnpj(a.campo("CGS_IDENTIFICACAO"));
        if (vazio(fornecedor))
            erro(a, kCadastroGeralSocio01,
                 "CPF/CNPJ do Fornecedor (Código: " + a.campo("CODIF") + ") não pode ser vazio",
                 kFornecedores);
        if (vazio(socio))
            erro(a, kCadastroGeralSocio02,
                 "CPF/CNPJ do Fornecedor (Código: " + a.campo("CODIF_SOCIO") +
                     ") não pode ser vazio",
                 kFornecedores);
        if (vazio(a.campo("CGS_NOME")))
            erro(a, kCadastroGeralSocio03,
                 "Nome do Fornecedor (Código: " + a.campo("CODIF_SOCIO") + ") não pode ser vazio",
                 kFornecedores);
        gravar(ds, {{"CG_Identificacao", S(fornecedor, 20)},
                    {"CGS_Identificacao", S(socio, 20)},
                    {"CGS_DataJuntaComercial", S(a.campo("CGS_DATAJUNTACOMERCIAL"), 10)},
                    {"CGS_Nome", S(a.campo("CGS_NOME"), 50)},
                    {"CGS_Nacionalidade", S(a.campo("CGS_NACIONALIDADE"), 1)}});
    });
}

// ---------------------------------------------------------------- PROGRAMA

namespace {
// Orçamento: the programmes of the budget.
constexpr char kProgramaOrcamento[] =
    R"sql(SELECT DISTINCT A.EMPRESA, A.PROGRAMA AS PRG_CODIGO, B.NOME AS PRG_DESCRICAO, CAST(SUBSTRING(B.OBJETIVO FROM 1 FOR 255) AS VARCHAR(255)) AS PRG_OBJETIVO FROM DESORC A INNER JOIN TABPROGRAMA B ON B.PROGRAMA = A.PROGRAMA)sql";
// Mensal: programmes that received credits during the year and had postings in the month.
constexpr char kProgramaMensal[] =
    R"sql(SELECT DISTINCT A.EMPRESA, A.PROGRAMA AS PRG_CODIGO, B.NOME AS PRG_DESCRICAO, CAST(SUBSTRING(B.OBJETIVO FROM 1 FOR 255) AS VARCHAR(255)) AS PRG_OBJETIVO FROM DESDIS A INNER JOIN TABPROGRAMA B ON B.PROGRAMA = A.PROGRAMA WHERE A.PROGRAMA NOT IN (SELECT DISTINCT Z.PROGRAMA FROM DESORC Z WHERE Z.EMPRESA = A.EMPRESA) AND A.DOTAC = 0 AND A.FICHA IN (SELECT Y.FICHA FROM DESALD Y                 WHERE EXTRACT(MONTH FROM Y.DTLAN) = '{Mes}'                 AND EXTRACT(YEAR FROM Y.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI)))sql";
} // namespace

void PROGRAMA(UAplic &a) {
    gerarArquivo(a, "PROGRAMA",
                 sqlDoTipo(a, {.orcamento = kProgramaOrcamento, .mensal = kProgramaMensal}), true,
                 [](UAplic &a, RecordDataset &ds) {
                     if (vazio(a.campo("PRG_OBJETIVO")))
                         erro(a, kPrograma01, "Objetivo do Programa não pode ser vazio",
                              "Módulo Orçamento > Despesa > Metas e Indicadores ");
                     if (vazio(a.campo("PRG_DESCRICAO")))
                         erro(a, kPrograma02, "Nome do Programa não pode ser vazio",
                              "Módulo Orçamento > Despesa > Tabela da Despesa");
                     gravar(ds, {{"PRG_Codigo", S(a.campo("PRG_CODIGO"), 4)},
                                 {"PRG_Descricao", S(a.campo("PRG_DESCRICAO"), 120)},
                                 {"PRG_Objetivo", S(a.campo("PRG_OBJETIVO"), 255)}});
                 });
}

// ---------------------------------------------------------------- PROJETO_ATIVIDADE

namespace {
// Orçamento: the actions of the multi-year plan. The action number is the code with a "0" in
// front; the type is "1" (project), "2" (activity) or "9".
constexpr char kProjetoOrcamento[] =
    R"sql(SELECT DISTINCT   C.PROGRAMA AS PRG_CODIGO,   A.ORGAO AS ORG_CODIGO,   A.EMPRESA,   '0'||A.PROJATIV AS PRAT_NUMERO,   CASE     WHEN B.TIPO = '1' THEN '1'     WHEN B.TIPO = '2' THEN '2'     ELSE '9'   END AS TPRAT_CODIGO,   B.NOME AS PRAT_DESCRICAO,   B.NOME AS PRAT_OBJETIVO,   A.PROJATIV FROM   PPA_ACOES A   INNER JOIN TABPROJATIV B ON B.PROJATIV = A.PROJATIV   INNER JOIN PPA_PROGRAMA C ON C.CODPROG = A.CODPROG )sql";
// Mensal: actions of appropriations outside the budget with postings in the month.
constexpr char kProjetoMensal[] =
    R"sql(SELECT DISTINCT   A.PROGRAMA AS PRG_CODIGO,   A.ORGAO AS ORG_CODIGO,   A.EMPRESA,'0'||A.PROJATIV AS PRAT_NUMERO,   CASE     WHEN B.TIPO = '1' THEN '1'     WHEN B.TIPO = '2' THEN '2'     ELSE '9'   END AS TPRAT_CODIGO,   B.NOME AS PRAT_DESCRICAO,   B.NOME AS PRAT_OBJETIVO,   A.PROJATIV FROM   DESDIS A   INNER JOIN TABPROJATIV B ON B.PROJATIV = A.PROJATIV   INNER JOIN DESALD C ON C.FICHA = A.FICHA WHERE   A.FICHA NOT IN (SELECT C.FICHA FROM DESORC C)   AND EXTRACT(MONTH FROM C.DTLAN) = '{Mes}'   AND EXTRACT(YEAR FROM C.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI))sql";
} // namespace

void PROJETO_ATIVIDADE(UAplic &a) {
    gerarArquivo(a, "PROJETO_ATIVIDADE",
                 sqlDoTipo(a, {.orcamento = kProjetoOrcamento, .mensal = kProjetoMensal}), true,
                 [](UAplic &a, RecordDataset &ds) {
                     gravar(ds, {{"PRAT_Numero", S(a.campo("PRAT_NUMERO"), 5)},
                                 {"PRG_Codigo", S(a.campo("PRG_CODIGO"), 4)},
                                 {"TPRAT_Codigo", S(a.campo("TPRAT_CODIGO"), 1)},
                                 {"PRAT_Descricao", S(a.campo("PRAT_DESCRICAO"), 120)},
                                 {"PRAT_Objetivo", S(a.campo("PRAT_OBJETIVO"), 255)},
                                 {"ORG_Codigo", S(a.campo("ORG_CODIGO"), 2)},
                                 {"PRUM_Codigo", S(a.campo("PROJATIV"), 10)}});
                 });
}

// ---------------------------------------------------------------- PRODUTO_UNIDADE_MEDIDA

namespace {
// The same actions as PROJETO_ATIVIDADE, with the court unit of measure and the indicator.
constexpr char kProdutoOrcamento[] =
    R"sql(SELECT DISTINCT   A.EMPRESA,   '0'||A.PROJATIV AS PRAT_NUMERO,   CASE     WHEN B.TIPO = '1' THEN '1'     WHEN B.TIPO = '2' THEN '2'     ELSE '9'   END AS TPRAT_CODIGO,   B.NOME AS PRAT_DESCRICAO,   B.NOME AS PRAT_OBJETIVO,   B.UNIDADE_MT,   B.INDICADOR,   A.PROJATIV FROM   PPA_ACOES A   INNER JOIN TABPROJATIV B ON B.PROJATIV = A.PROJATIV   INNER JOIN PPA_PROGRAMA C ON C.CODPROG = A.CODPROG  )sql";
constexpr char kProdutoMensal[] =
    R"sql(SELECT DISTINCT   A.EMPRESA,'0'||A.PROJATIV AS PRAT_NUMERO,   CASE     WHEN B.TIPO = '1' THEN '1'     WHEN B.TIPO = '2' THEN '2'     ELSE '9'   END AS TPRAT_CODIGO,   B.NOME AS PRAT_DESCRICAO,   B.NOME AS PRAT_OBJETIVO,   B.UNIDADE_MT,   B.INDICADOR,   A.PROJATIV FROM   DESDIS A   INNER JOIN TABPROJATIV B ON B.PROJATIV = A.PROJATIV   INNER JOIN DESALD C ON C.FICHA = A.FICHA WHERE   A.FICHA NOT IN (SELECT C.FICHA FROM DESORC C)   AND EXTRACT(MONTH FROM C.DTLAN) = '{Mes}'   AND EXTRACT(YEAR FROM C.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI))sql";
} // namespace

void PRODUTO_UNIDADE_MEDIDA(UAplic &a) {
    gerarArquivo(
        a, "PRODUTO_UNIDADE_MEDIDA",
        sqlDoTipo(a, {.orcamento = kProdutoOrcamento, .mensal = kProdutoMensal}), true,
        [](UAplic &a, RecordDataset &ds) {
            const QString acao = a.campo("PROJATIV");
            const QString resolver = QStringLiteral(
                "Módulo PPA/LDO > Tabelas Auxiliares > 06 - Projeto/Atividade/Operação Especial");
            if (vazio(a.campo("UNIDADE_MT")))
                erro(a, kProdutoUnidadeMedida01,
                     "Unidade de Medida do TCE/MT do Indicador da Ação n.º " + acao +
                         " não Informado",
                     resolver);
            if (vazio(a.campo("INDICADOR")))
                erro(a, kProdutoUnidadeMedida02, "Indicador da Ação n.º " + acao + " não Informado",
                     resolver);
            gravar(ds, {{"PRUM_Codigo", S(acao, 10)},
                        {"UNMED_Codigo", S(a.campo("UNIDADE_MT"), 2)},
                        {"PRUM_DescricaoProduto", S(a.campo("INDICADOR"), 255)}});
        });
}

// ---------------------------------------------------------------- UG_DESPESA

namespace {
// Liquidations of the month of every entity of type 7 or 9 (funds), each under its court code.
constexpr char kUgDespesa[] =
    R"sql(SELECT C.EMPRESA, C.COD_TCE AS UG_CODIGO, B.FUNCAO AS FN_CODIGO, B.SUBFUNCAO AS SFN_CODIGO, A.CATEGORIA AS CTEC_CODIGO, A.GRUPO AS NDESP_CODIGO, A.MODALIDADE AS MDAP_CODIGO, A.ELEMENTO AS ELDE_CODIGO, EXTRACT(MONTH FROM V.DATAE) AS UGDESP_MESREFERENCIA, SUM(V.VADEM) AS UGDESP_VALOR FROM VIEWLIQ V INNER JOIN DESPES A ON A.PKEMP = V.PKEMP INNER JOIN DESDIS B ON B.FICHA = A.FICHA INNER JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA WHERE B.EXTRA = 'N' AND C.TIPO IN (7,9) AND EXTRACT(MONTH FROM V.DATAE) = '{Mes}' AND EXTRACT(YEAR FROM V.DATAE) = (SELECT CADCLI.MEXER FROM CADCLI) GROUP BY 1,2,3,4,5,6,7,8,9)sql";
// The same rows, reading the funds' liquidations alone: the court's inner joins, which let the
// engine read every sub-entry of the year and look its commitment, slot and entity up, written as
// left joins from the entity with the rows that found no slot, commitment or liquidation dropped
// (the view's key is never null), so the engine reads the entities, the slots of the funds, their
// commitments by the slot and their liquidations by the commitment. The groups are unique, so
// the rows come in the GROUP BY's order whatever the plan.
constexpr char kUgDespesaJuncao[] =
    "FROM VIEWLIQ V INNER JOIN DESPES A ON A.PKEMP = V.PKEMP INNER JOIN DESDIS B ON B.FICHA = "
    "A.FICHA INNER JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA WHERE B.EXTRA = 'N'";
constexpr char kUgDespesaPelaEntidade[] =
    "FROM TABEMPRESA C LEFT JOIN DESDIS B ON B.EMPRESA = C.EMPRESA LEFT JOIN DESPES A ON A.FICHA = "
    "B.FICHA LEFT JOIN VIEWLIQ V ON V.PKEMP = A.PKEMP WHERE V.PKEMP IS NOT NULL AND B.EXTRA = 'N'";
} // namespace

void UG_DESPESA(UAplic &a) {
    const QString sql =
        enviarTrocando(preencher(a, kUgDespesa), kUgDespesaJuncao, kUgDespesaPelaEntidade);
    gerarArquivo(a, "UG_DESPESA", sql, false, [](UAplic &a, RecordDataset &ds) {
        const QString ug = S(a.campo("UG_CODIGO"), 7);
        const QString fn = S(a.campo("FN_CODIGO"), 2);
        const QString sfn = S(a.campo("SFN_CODIGO"), 3);
        const QString ctec = S(a.campo("CTEC_CODIGO"), 1);
        const QString ndesp = S(a.campo("NDESP_CODIGO"), 1);
        const QString mdap = S(a.campo("MDAP_CODIGO"), 2);
        const QString elde = S(a.campo("ELDE_CODIGO"), 2);
        const QString resumido = QStringList{ug, fn, sfn, ctec, ndesp, mdap, elde}.join('.');
        gravar(ds, {{"UG_Codigo", ug},
                    {"FN_Codigo", fn},
                    {"SFN_Codigo", sfn},
                    {"CTEC_Codigo", ctec},
                    {"NDESP_Codigo", ndesp},
                    {"MDAP_Codigo", mdap},
                    {"ELDE_Codigo", elde},
                    {"UGDESP_MesReferencia", S(a.campo("UGDESP_MESREFERENCIA"), 2)},
                    {"UGDESP_Valor", V(a.campo("UGDESP_VALOR"))},
                    {"UGDESP_CodigoResumido", S(resumido, 24)}});
    });
}

// ---------------------------------------------------------------- UG_RECEITA

namespace {
// Budget revenue of the month of every entity of type 7 or 9, by revenue code.
constexpr char kUgReceita[] =
    R"sql(SELECT C.EMPRESA, C.COD_TCE AS UG_CODIGO, B.CODRE AS ESPRC_CODIGO, EXTRACT(MONTH FROM A.DTLAN) AS UGREC_MESREFERENCIA, SUM(A.VAREC) AS UGREC_VALOR FROM RECEIT A INNER JOIN RECDIS B ON B.FICHA = A.FICHA INNER JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA WHERE B.EXTRA = 'N' AND C.TIPO IN (7,9) AND EXTRACT(MONTH FROM A.DTLAN) = '{Mes}' AND EXTRACT(YEAR FROM A.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI) GROUP BY 1,2,3,4 )sql";

// The revenue code dddd.dd.dd.dd with its first four digits separated: d.d.d.d.dd.dd.dd.
QString codigoReceitaPontuado(const QString &codigo) {
    return codigo.mid(0, 1) + '.' + codigo.mid(1, 1) + '.' + codigo.mid(2, 1) + '.' +
           codigo.mid(3, 1) + codigo.mid(4, 9);
}
} // namespace

void UG_RECEITA(UAplic &a) {
    gerarArquivo(
        a, "UG_RECEITA", preencher(a, kUgReceita), false, [](UAplic &a, RecordDataset &ds) {
            gravar(ds, {{"UG_Codigo", S(a.campo("UG_CODIGO"), 7)},
                        {"ESPRC_Codigo", S(codigoReceitaPontuado(a.campo("ESPRC_CODIGO")), 16)},
                        {"UGREC_MesReferencia", Z(a.campo("UGREC_MESREFERENCIA"), 2)},
                        {"UGREC_Valor", V(a.campo("UGREC_VALOR"))}});
        });
}

// ---------------------------------------------------------------- registration

void registrarGeradoresRegistro(RegistroGeradores &r) {
    r.registrar("ORGAO", ORGAO);
    r.registrar("ORGAO_TIPO", ORGAO_TIPO);
    r.registrar("UNIDADE_ORCAMENTARIA", UNIDADE_ORCAMENTARIA);
    r.registrar("AGENCIA", AGENCIA);
    r.registrar("CONTA_BANCARIA", CONTA_BANCARIA);
    r.registrar("CONTA_BANCARIA_INATIVA", CONTA_BANCARIA_INATIVA);
    r.registrar("BANCO_NAO_OFICIAL", BANCO_NAO_OFICIAL);
    r.registrar("CADASTRO_GERAL", CADASTRO_GERAL);
    r.registrar("CADASTRO_GERAL_SOCIO", CADASTRO_GERAL_SOCIO);
    r.registrar("PROGRAMA", PROGRAMA);
    r.registrar("PROJETO_ATIVIDADE", PROJETO_ATIVIDADE);
    r.registrar("PRODUTO_UNIDADE_MEDIDA", PRODUTO_UNIDADE_MEDIDA);
    r.registrar("UG_DESPESA", UG_DESPESA);
    r.registrar("UG_RECEITA", UG_RECEITA);
}

} // namespace qorb
