// The registry generators on small fixtures: each case adds a few rows to the base, runs the
// generator alone through a whole run and checks the file's records and the log lines.
#include "GeradorFixture.h"

using namespace qorb;

namespace {

// Short names for the remittance types, so each case names its run in one word. The initial-load
// cases read the registry up to the year, not the month. CADASTRO_GERAL writes the seven suppliers
// registered before 2012, in code order 1 to 6 and then 8, and leaves out supplier 7, registered
// on 2012-03-05. AGENCIA writes agencies 2222, 1234-5 and 0987, but not the cash agency 0000 and
// not entity 2's 3333. Run for entity 2, ORGAO gives only organ 03 and CONTA_BANCARIA gives only
// account 20.
const TipoRemessa Carga = TipoRemessa::CargaInicial;
// The budget cases take what the entity's budget holds. ORGAO writes organs 01 and 02 from entity
// 1's DESORC, not entity 2's 03. CONTA_BANCARIA writes accounts 1, 2, 3, 7, 8 and 9. It leaves out
// cash account 4, account 5 (opened on 2012-03-10) and entity 2's account 20. BANCO_NAO_OFICIAL
// writes the two banks of entity 1 whose MESANO is '00/2012' and skips law 1202 of '03/2012'. A
// law number is padded to five digits before its year, so law 1200 of 2011 comes out as
// 01200/2011.
const TipoRemessa Orcamento = TipoRemessa::Orcamento;
// The monthly cases, with March 2012 rows, keep only what moved in the month. ORGAO writes organ
// 05, created by credit and posted on 2012-03-12. It skips 06, posted in February, and 01, which
// is in the budget despite its March credit posting. AGENCIA writes only 1234-5, the agency of
// account 1, which has a journal entry on 2012-03-05. UG_DESPESA sums the fund's March
// liquidations, 1000.50 + 200 = 1200.50, leaving out February's 99 and entity 1's 300. UG_RECEITA
// sums 500 + 250.25 = 750.25, leaving out the April receipt and extra-budgetary slot 41.
const TipoRemessa Mensal = TipoRemessa::Mensal;
// The Tempestivos CADASTRO_GERAL case runs for entity 2 and still expects two suppliers. One is
// supplier 1, whose tender 1 belongs to entity 1 and has DTENVIO_TCE 2012-03-05. The other is
// supplier 7, registered in March. Supplier 2 is absent; its tender 2 was sent on 2012-04-05. The
// Tempestivos CADASTRO_GERAL_SOCIO case writes the partners of suppliers 1 and 7 together. It
// repeats, at record 2, the two errors of the empty partner 6 that the initial load gives.
const TipoRemessa Tempestivos = TipoRemessa::Tempestivos;

// Menu paths that end the expected log lines. Each line is the severity, the 1-based position of
// the record in the file, the message and this path, joined by '|'. kDespesa ends the empty-name
// errors of organs and budget units. In UNIDADE_ORCAMENTARIA_Orcamento the unit of organ 07 comes
// only from a plan action and is the third record. Its empty name is therefore logged as ERRO|3,
// beside the error for its law 777, which TCEMT_LEI lacks.
const QString kDespesa = "Módulo Contas > Cadastros Auxiliares > 1 - Tabela da Despesa";
// kContaCorrente ends the bank and agency errors of AGENCIA, CONTA_BANCARIA and
// CONTA_BANCARIA_INATIVA. An agency error names the account inside the message, as "(Conta: 3)". A
// bank error in CONTA_BANCARIA puts the account after this path instead, as kContaCorrente + "
// (Conta: 2)". The Orcamento rows are accounts 1, 2, 3, 7, 8 and 9, so account 8 is at position 5.
// Both its bank 999, absent from the table, and its missing agency are logged as ERRO|5.
const QString kContaCorrente = "Módulo Contas > Conta Corrente > Manutenção";
// kFornecedores ends every supplier and partner error. In the supplier load, the error position is
// the record's place, not the supplier's code. Supplier 8 is the seventh row written, so its
// invalid CPF is ERRO|7 while the message says n.º 8. Supplier 6 has only a CEP. It draws nine
// errors on record 6, in a fixed order: document, type, name, address, district, city,
// municipality code, CEP and UF.
const QString kFornecedores = "Módulo Contas > Cadastros Auxiliares > 3 - Fornecedores";

// Organs: 01 and 02 in the budget of entity 1 (02 without name and type), 03 in the budget of
// entity 2; 05 and 06 created by credit during the year (DOTAC 0) with postings in March and in
// February; 01 also has a credit-created appropriation in March (it is in the budget).
const QString kOrgaos = R"(
INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODAUDESP) VALUES ('01', '01', 'GABINETE DO PREFEITO', 1);
INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODAUDESP) VALUES ('01', '02', NULL, NULL);
INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODAUDESP) VALUES ('02', '03', 'CAMARA', 2);
INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODAUDESP) VALUES ('01', '05', 'SECRETARIA DE OBRAS', 3);
INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODAUDESP) VALUES ('01', '06', 'SECRETARIA DE ESPORTES', 3);
INSERT INTO DESORC (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, PROGRAMA, DOTAC) VALUES (1, 1, '01', '01', '01', '0001', 100);
INSERT INTO DESORC (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, PROGRAMA, DOTAC) VALUES (2, 1, '01', '02', '01', '0002', 100);
INSERT INTO DESORC (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, PROGRAMA, DOTAC) VALUES (3, 2, '02', '03', '01', '0003', 100);
INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, PROGRAMA, PROJATIV, EXTRA, DOTAC) VALUES (10, 1, '01', '05', '01', '0004', '1002', 'N', 0);
INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, PROGRAMA, PROJATIV, EXTRA, DOTAC) VALUES (11, 1, '01', '06', '01', '0005', '1003', 'N', 0);
INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, PROGRAMA, PROJATIV, EXTRA, DOTAC) VALUES (12, 1, '01', '01', '01', '0001', '2001', 'N', 0);
INSERT INTO DESALD (CODIGO, FICHA, DTLAN, IE, VALOR) VALUES (1, 10, '2012-03-12', 3, 1000);
INSERT INTO DESALD (CODIGO, FICHA, DTLAN, IE, VALOR) VALUES (2, 11, '2012-02-10', 3, 1000);
INSERT INTO DESALD (CODIGO, FICHA, DTLAN, IE, VALOR) VALUES (3, 12, '2012-03-15', 3, 500);
)";

// Budget units with and without a law, one of entity 2's law, and one of a plan action only.
const QString kUnidades = R"(
INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, ESFERA, NATUREZA, DATAAPROVACAO) VALUES (1, 1010, '3-Municipal', '2-Criação', '2009-03-10');
INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, ESFERA, NATUREZA, DATAAPROVACAO) VALUES (2, 2020, '3-Municipal', '2-Criação', '2010-03-10');
INSERT INTO TABUNIDADE (CODLO, PODER, ORGAO, UNIDADE, NOME, LEI_NUMERO, DT_LEI) VALUES ('010101', '01', '01', '01', 'GABINETE', 1010, '2009-03-10');
INSERT INTO TABUNIDADE (CODLO, PODER, ORGAO, UNIDADE, NOME, LEI_NUMERO, DT_LEI) VALUES ('010201', '01', '02', '01', 'SECRETARIA SEM LEI', NULL, NULL);
INSERT INTO TABUNIDADE (CODLO, PODER, ORGAO, UNIDADE, NOME, LEI_NUMERO, DT_LEI) VALUES ('010701', '01', '07', '01', NULL, 777, '2010-05-05');
INSERT INTO TABUNIDADE (CODLO, PODER, ORGAO, UNIDADE, NOME, LEI_NUMERO, DT_LEI) VALUES ('010501', '01', '05', '01', 'OBRAS', 1010, '2009-03-10');
INSERT INTO TABUNIDADE (CODLO, PODER, ORGAO, UNIDADE, NOME, LEI_NUMERO, DT_LEI) VALUES ('010502', '01', '05', '02', 'ESTRADAS', 2020, '2010-03-10');
INSERT INTO PPA_ACOES (CODACAO, CODPROG, CODLEI, EMPRESA, PODER, ORGAO, UNIDADE, PROJATIV, TIPO_LANC) VALUES (90, 1, 1, 1, '01', '07', '01', '2090', 'NV');
INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA, DOTAC) VALUES (13, 1, '01', '05', '02', 'N', 0);
INSERT INTO DESALD (CODIGO, FICHA, DTLAN, IE, VALOR) VALUES (4, 13, '2012-03-20', 3, 10);
)";

// Agencies and accounts of entity 1 (a bank absent from the court table, a blank bank, an
// account without agency, the cash account, an account opened in March, one closed in March)
// and an account of entity 2.
const QString kContas = R"(
INSERT INTO AGENCIA (AGENCIA, BANCO, NOMEAGENCIA) VALUES ('1234-5', '001', 'AGENCIA CENTRO DE SANTA AURORA DO NORTE - MATO GROSSO');
INSERT INTO AGENCIA (AGENCIA, BANCO, NOMEAGENCIA) VALUES ('0987', '999', 'AGENCIA DO BANCO DESCONHECIDO');
INSERT INTO AGENCIA (AGENCIA, BANCO, NOMEAGENCIA) VALUES ('2222', '', 'AGENCIA SEM BANCO');
INSERT INTO AGENCIA (AGENCIA, BANCO, NOMEAGENCIA) VALUES ('0000', '000', 'CAIXA DA TESOURARIA');
INSERT INTO AGENCIA (AGENCIA, BANCO, NOMEAGENCIA) VALUES ('3333', '104', 'AGENCIA DA CAMARA');
INSERT INTO DESCON (CONTA, CONTAC, EMPRESA, BANCO, AGENCIA, BALCO, BALCO_TCE, DTLAN) VALUES (1, '12345-6', 1, '001', '1234-5', '311200001', '11112030301', '2011-05-10');
INSERT INTO DESCON (CONTA, CONTAC, EMPRESA, BANCO, AGENCIA, BALCO, BALCO_TCE, DTLAN) VALUES (2, '555-1', 1, '999', '0987', '312100001', '11112030302', '2011-01-01');
INSERT INTO DESCON (CONTA, CONTAC, EMPRESA, BANCO, AGENCIA, BALCO, BALCO_TCE, DTLAN) VALUES (3, '888-0', 1, '104', NULL, '311400001', '11112010101', '2012-01-01');
INSERT INTO DESCON (CONTA, CONTAC, EMPRESA, BANCO, AGENCIA, BALCO, BALCO_TCE, DTLAN) VALUES (4, NULL, 1, '000', '0000', '311100001', '11111010000', '2011-01-01');
INSERT INTO DESCON (CONTA, CONTAC, EMPRESA, BANCO, AGENCIA, BALCO, BALCO_TCE, DTLAN) VALUES (5, '9876-5', 1, '001', '1234-5', '311300005', '111120302', '2012-03-10');
INSERT INTO DESCON (CONTA, CONTAC, EMPRESA, BANCO, AGENCIA, BALCO, BALCO_TCE, DTLAN, DATA_ENCERRA) VALUES (7, '777-7', 1, '001', '1234-5', '311200007', '11112030301', '2010-02-01', '2012-03-15');
INSERT INTO DESCON (CONTA, CONTAC, EMPRESA, BANCO, AGENCIA, BALCO, BALCO_TCE, DTLAN, DATA_ENCERRA) VALUES (8, '888-8', 1, '999', NULL, '311200008', '11112030301', '2010-02-01', '2012-03-20');
INSERT INTO DESCON (CONTA, CONTAC, EMPRESA, BANCO, AGENCIA, BALCO, BALCO_TCE, DTLAN) VALUES (9, '1-9', 1, '', '2222', '311200009', '11112030301', '2011-01-01');
INSERT INTO DESCON (CONTA, CONTAC, EMPRESA, BANCO, AGENCIA, BALCO, BALCO_TCE, DTLAN) VALUES (20, '20-0', 2, '104', '3333', '311200020', '11112030301', '2011-01-01');
INSERT INTO CONDIA_TCE (CODIGO, UG, BALCO, DATAE, IE, DEBIT, CREDI, CONTA) VALUES (1, 1, '11112030301', '2012-03-05', 4, 10, 0, 1);
INSERT INTO CONDIA_TCE (CODIGO, UG, BALCO, DATAE, IE, DEBIT, CREDI, CONTA) VALUES (2, 1, '11112030302', '2012-02-05', 4, 10, 0, 2);
)";

// Suppliers: registered before the year (valid CNPJ of a micro company, a CPF of type "01", a
// CPF without type whose city code comes from the municipality table, an invalid CNPJ, a CEI,
// one with nothing filled in, an invalid CPF), one registered in March.
const QString kDadosFornecedores = R"(
INSERT INTO TABMUNICIPIO (CODIGO, UF, NOMECIDADE) VALUES ('5199999', 'MT', 'SANTA AURORA DO NORTE');
INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP, TIPO_EMPRESA, TIPO_EMPRESA_TCE, SIMPLESNACIONAL, NACIONALIDADE, ENDER, NUMERO, COMPL, BAIRRO, CEPCI, CODCIDADE, UF, CEP, TELEF, FAX, EMAIL, DTCAD)
  VALUES (1, 'CONSTRUTORA AURORA LTDA', '11222333000181', NULL, 'ME', '1', NULL, '1-BRASILEIRA', 'RUA DAS PALMEIRAS', '100', 'SALA 2', 'CENTRO', 'SANTA AURORA DO NORTE', '5199999', 'MT', '78000000', '(66) 3555-0001', '(66) 99999-0001', 'contato@aurora.com.br', '2010-01-15');
INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP, TIPO_EMPRESA_TCE, NACIONALIDADE, ENDER, NUMERO, BAIRRO, CEPCI, CODCIDADE, UF, CEP, DTCAD)
  VALUES (2, 'JOAO DA SILVA', '529.982.247-25', '01', NULL, '2-ESTRANGEIRA', 'AV BRASIL', '15', 'JARDIM', 'CUIABA', '5103403', 'MT', '78005-100', '2011-02-01');
INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP, ENDER, NUMERO, BAIRRO, CEPCI, UF, CEP, DTCAD)
  VALUES (3, 'MARIA SOUZA', '12345678909', NULL, 'RUA B', 'S/N', 'NORTE', 'SANTA AURORA DO NORTE', 'MT', '78000000', '2012-01-01');
INSERT INTO DESFOR (CODIF, NOME, INSMF, ENDER, NUMERO, BAIRRO, CEPCI, CODCIDADE, UF, CEP, DTCAD)
  VALUES (4, 'EMPRESA FANTASMA', '11.222.333/0001-00', 'RUA C', '1', 'SUL', 'CUIABA', '5103403', 'MT', '78000000', '2011-03-01');
INSERT INTO DESFOR (CODIF, NOME, INSMF, ENDER, NUMERO, BAIRRO, CEPCI, CODCIDADE, UF, CEP, DTCAD)
  VALUES (5, 'OBRA MATRICULADA', '12.345.67890-12', 'RUA D', '2', 'LESTE', 'CUIABA', '5103403', 'MT', '78000000', '2011-03-01');
INSERT INTO DESFOR (CODIF, CEP, DTCAD) VALUES (6, '7800000', '2011-03-01');
INSERT INTO DESFOR (CODIF, NOME, INSMF, ENDER, NUMERO, BAIRRO, CEPCI, CODCIDADE, UF, CEP, DTCAD)
  VALUES (8, 'CPF REPETIDO', '111.111.111-11', 'RUA E', '3', 'OESTE', 'CUIABA', '5103403', 'MT', '78000000', '2011-03-01');
INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP, TIPO_EMPRESA, TIPO_EMPRESA_TCE, SIMPLESNACIONAL, ENDER, NUMERO, BAIRRO, CEPCI, CODCIDADE, UF, CEP, DTCAD)
  VALUES (7, 'PAPELARIA NOVA EPP', '04.567.890/0001-79', NULL, 'EPP', '2', 'S', 'RUA F', '4', 'CENTRO', 'CUIABA', '5103403', 'MT', '78000-000', '2012-03-05');
INSERT INTO DESFOR_SOCIOS (CODIF, CODIF_SOCIO, DT_JUNTACOMER) VALUES (1, 3, '2005-06-07');
INSERT INTO DESFOR_SOCIOS (CODIF, CODIF_SOCIO, DT_JUNTACOMER) VALUES (1, 6, NULL);
INSERT INTO DESFOR_SOCIOS (CODIF, CODIF_SOCIO, DT_JUNTACOMER) VALUES (7, 2, '2012-03-01');
INSERT INTO CADLIC (NUMLIC, EMPRESA, DTENVIO_TCE) VALUES (1, 1, '2012-03-05');
INSERT INTO CADLIC (NUMLIC, EMPRESA, DTENVIO_TCE) VALUES (2, 1, '2012-04-05');
INSERT INTO PROLIC (NUMLIC, CODIF) VALUES (1, 1);
INSERT INTO PROLIC (NUMLIC, CODIF) VALUES (2, 2);
INSERT INTO DOCUMENTOS_RTF (CODIGO, NUMLIC, NUMERO) VALUES (1, 1, 7);
)";

// Programmes and actions of the budget, of the plan and of a credit-created appropriation.
const QString kProgramas = R"(
INSERT INTO TABPROGRAMA (PROGRAMA, NOME, OBJETIVO) VALUES ('0001', 'ADMINISTRACAO GERAL', RPAD('PROMOVER A GESTAO ', 300, '.'));
INSERT INTO TABPROGRAMA (PROGRAMA, NOME, OBJETIVO) VALUES ('0002', NULL, NULL);
INSERT INTO TABPROGRAMA (PROGRAMA, NOME, OBJETIVO) VALUES ('0003', 'LEGISLATIVO', 'LEGISLAR');
INSERT INTO TABPROGRAMA (PROGRAMA, NOME, OBJETIVO) VALUES ('0004', 'INFRAESTRUTURA', 'PAVIMENTAR VIAS');
INSERT INTO TABPROGRAMA (PROGRAMA, NOME, OBJETIVO) VALUES ('0005', 'ESPORTE', 'INCENTIVAR O ESPORTE');
INSERT INTO TABPROJATIV (PROJATIV, NOME, TIPO, UNIDADE_MT, INDICADOR) VALUES ('2001', 'MANUTENCAO DO GABINETE', '2', '01', 'GABINETE MANTIDO');
INSERT INTO TABPROJATIV (PROJATIV, NOME, TIPO, UNIDADE_MT, INDICADOR) VALUES ('1001', 'CONSTRUCAO DE ESCOLA', '1', NULL, NULL);
INSERT INTO TABPROJATIV (PROJATIV, NOME, TIPO, UNIDADE_MT, INDICADOR) VALUES ('0001', 'AMORTIZACAO DA DIVIDA', '3', '02', 'DIVIDA AMORTIZADA');
INSERT INTO TABPROJATIV (PROJATIV, NOME, TIPO, UNIDADE_MT, INDICADOR) VALUES ('1002', 'PAVIMENTACAO URBANA', '1', '03', 'METROS PAVIMENTADOS');
INSERT INTO TABPROJATIV (PROJATIV, NOME, TIPO, UNIDADE_MT, INDICADOR) VALUES ('1003', 'GINASIO', '1', '04', 'GINASIO CONSTRUIDO');
INSERT INTO PPA_PROGRAMA (CODPROG, CODLEI, PROGRAMA, PPA, LDO, TIPO_LANC) VALUES (1, 1, '0001', 'S', 'S', 'NV');
INSERT INTO PPA_PROGRAMA (CODPROG, CODLEI, PROGRAMA, PPA, LDO, TIPO_LANC) VALUES (2, 1, '0002', 'S', 'S', 'NV');
INSERT INTO PPA_ACOES (CODACAO, CODPROG, CODLEI, EMPRESA, ORGAO, PROJATIV, TIPO_LANC) VALUES (1, 1, 1, 1, '01', '2001', 'NV');
INSERT INTO PPA_ACOES (CODACAO, CODPROG, CODLEI, EMPRESA, ORGAO, PROJATIV, TIPO_LANC) VALUES (2, 2, 1, 1, '02', '1001', 'NV');
INSERT INTO PPA_ACOES (CODACAO, CODPROG, CODLEI, EMPRESA, ORGAO, PROJATIV, TIPO_LANC) VALUES (3, 2, 1, 1, '02', '0001', 'NV');
INSERT INTO PPA_ACOES (CODACAO, CODPROG, CODLEI, EMPRESA, ORGAO, PROJATIV, TIPO_LANC) VALUES (4, 1, 1, 2, '03', '2001', 'NV');
)";

// Liquidations and revenue of March of the fund (entity 3, type 9), and of the prefecture.
const QString kFundos = R"(
INSERT INTO DESDIS (FICHA, EMPRESA, FUNCAO, SUBFUNCAO, EXTRA, DOTAC) VALUES (30, 3, '09', '272', 'N', 1000);
INSERT INTO DESDIS (FICHA, EMPRESA, FUNCAO, SUBFUNCAO, EXTRA, DOTAC) VALUES (31, 1, '04', '122', 'N', 1000);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO) VALUES (1, 1, 30, '2012-02-01', 'OR', 2000, '3', '1', '90', '01');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO) VALUES (2, 2, 31, '2012-02-01', 'OR', 2000, '3', '3', '90', '39');
INSERT INTO DESSUB (PKEMP, NUMSUB, TIPO, DATAE, VADEM) VALUES (1, 1, 'L', '2012-03-10', 1000.50);
INSERT INTO DESSUB (PKEMP, NUMSUB, TIPO, DATAE, VADEM) VALUES (1, 2, 'L', '2012-03-20', 200);
INSERT INTO DESSUB (PKEMP, NUMSUB, TIPO, DATAE, VADEM) VALUES (1, 3, 'L', '2012-02-10', 99);
INSERT INTO DESSUB (PKEMP, NUMSUB, TIPO, DATAE, VADEM) VALUES (2, 1, 'L', '2012-03-10', 300);
INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (40, 3, '1721.01.02.00', 'N');
INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (41, 3, '1721.01.03.00', 'S');
INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (1, 40, '2012-03-05', 500);
INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (2, 40, '2012-03-25', 250.25);
INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (3, 40, '2012-04-02', 1);
INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (4, 41, '2012-03-05', 80);
)";

// Records of the initial load for the seven suppliers registered before the year. Fourteen bare
// digits get CNPJ punctuation and eleven get CPF punctuation. ENDER and NUMERO are joined with a
// comma, so supplier 6's empty address becomes ",". An eight-digit CEP gains its dash, while
// supplier 6's seven digits stay as typed. A seven-digit city code keeps its first six digits.
// Supplier 3 has no CODCIDADE and gets 519999 from TABMUNICIPIO. A null nationality comes out as
// 1. Supplier 1's null Simples flag becomes N. Supplier 5 gets no CG_TipoPessoa.
const QString kRowsCarga =
    R"(<ROW CG_Identificacao="11.222.333/0001-81" CG_TipoPessoa="2" CG_TipoEmpresa="1" CG_Nacionalidade="1" CG_Nome="CONSTRUTORA AURORA LTDA" CG_Endereco="RUA DAS PALMEIRAS,100" CG_Complemento="SALA 2" CG_Bairro="CENTRO" CG_CEP="78000-000" CG_Fone="(66) 3555-0001" CG_CelFone="(66) 99999-0001" CG_Email="contato@aurora.com.br" CG_MicroPequenaEmpresa="1" CG_OptanteSimplesNacional="N" CG_CodMunicipio="519999"/>)"
    R"(<ROW CG_Identificacao="529.982.247-25" CG_TipoPessoa="2" CG_TipoEmpresa="4" CG_Nacionalidade="2" CG_Nome="JOAO DA SILVA" CG_Endereco="AV BRASIL,15" CG_Bairro="JARDIM" CG_CEP="78005-100" CG_CodMunicipio="510340"/>)"
    R"(<ROW CG_Identificacao="123.456.789-09" CG_TipoPessoa="1" CG_Nacionalidade="1" CG_Nome="MARIA SOUZA" CG_Endereco="RUA B,S/N" CG_Bairro="NORTE" CG_CEP="78000-000" CG_CodMunicipio="519999"/>)"
    R"(<ROW CG_Identificacao="11.222.333/0001-00" CG_TipoPessoa="2" CG_TipoEmpresa="4" CG_Nacionalidade="1" CG_Nome="EMPRESA FANTASMA" CG_Endereco="RUA C,1" CG_Bairro="SUL" CG_CEP="78000-000" CG_CodMunicipio="510340"/>)"
    R"(<ROW CG_Identificacao="12.345.67890-12" CG_Nacionalidade="1" CG_Nome="OBRA MATRICULADA" CG_Endereco="RUA D,2" CG_Bairro="LESTE" CG_CEP="78000-000" CG_CodMunicipio="510340"/>)"
    R"(<ROW CG_Nacionalidade="1" CG_Endereco="," CG_CEP="7800000"/>)"
    R"(<ROW CG_Identificacao="111.111.111-11" CG_TipoPessoa="1" CG_Nacionalidade="1" CG_Nome="CPF REPETIDO" CG_Endereco="RUA E,3" CG_Bairro="OESTE" CG_CEP="78000-000" CG_CodMunicipio="510340"/>)";

// Supplier 7, registered on 2012-03-05. Its row is shared by the monthly and Tempestivos cases, so
// both expect the same text. Its EPP type gives CG_MicroPequenaEmpresa 2, where supplier 1's ME
// gives 1. Its TIPO_EMPRESA_TCE '2' comes out as CG_TipoEmpresa 2. Its dashed CEP stays as it is,
// its 'S' Simples flag is kept, and its null nationality is written as 1.
const QString kRowPapelaria =
    R"(<ROW CG_Identificacao="04.567.890/0001-79" CG_TipoPessoa="2" CG_TipoEmpresa="2" CG_Nacionalidade="1" CG_Nome="PAPELARIA NOVA EPP" CG_Endereco="RUA F,4" CG_Bairro="CENTRO" CG_CEP="78000-000" CG_MicroPequenaEmpresa="2" CG_OptanteSimplesNacional="S" CG_CodMunicipio="510340"/>)";

// Each case gives, in order: its name, the file registered, the remittance type, the SQL added to
// the base, the expected records concatenated, and the expected log lines in order. A trailing
// number of 2 makes the run see entity 2's data. Expected fields are cut to their widths. Agency
// 1234-5's name stops at 50 characters, at "MATO GRO". Programme 0001's 300-character objective
// becomes 255: "PROMOVER A GESTAO " (18) plus 237 dots. Organ 02, with a null type, is written as
// ORG_Tipo 0 and logged.
const std::vector<CasoGerador> kCasos = {
    {"ORGAO_Orcamento",
     "ORGAO",
     Orcamento,
     kOrgaos,
     R"(<ROW ORG_Codigo="01" ORG_Nome="GABINETE DO PREFEITO"/><ROW ORG_Codigo="02"/>)",
     {"ERRO|2|Nome do Orgão não pode ser vazio (Poder:02)|" + kDespesa}},
    {"ORGAO_CargaInicialDaCamara",
     "ORGAO",
     Carga,
     kOrgaos,
     R"(<ROW ORG_Codigo="03" ORG_Nome="CAMARA"/>)",
     {},
     2},
    {"ORGAO_MensalSoOrgaosCriadosComLancamentoNoMes",
     "ORGAO",
     Mensal,
     kOrgaos,
     R"(<ROW ORG_Codigo="05" ORG_Nome="SECRETARIA DE OBRAS"/>)",
     {}},

    {"ORGAO_TIPO_Orcamento",
     "ORGAO_TIPO",
     Orcamento,
     kOrgaos,
     R"(<ROW ORG_Codigo="01" ORG_Tipo="1"/><ROW ORG_Codigo="02" ORG_Tipo="0"/>)",
     {"ERRO|2|Tipo do Orgão não pode ser vazio (Orgao:02)|Módulo Aplic > Configurações > Tipo de "
      "Orgão"}},
    {"ORGAO_TIPO_Mensal",
     "ORGAO_TIPO",
     Mensal,
     kOrgaos,
     R"(<ROW ORG_Codigo="05" ORG_Tipo="3"/>)",
     {}},

    {"UNIDADE_ORCAMENTARIA_Orcamento",
     "UNIDADE_ORCAMENTARIA",
     Orcamento,
     kOrgaos + kUnidades,
     R"(<ROW ORG_Codigo="01" UNOR_Codigo="001" UNOR_Nome="GABINETE" LEI_Numero="01010/2009"/>)"
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" UNOR_Nome="SECRETARIA SEM LEI"/>)"
     R"(<ROW ORG_Codigo="07" UNOR_Codigo="001"/>)",
     {"ERRO|2|Data da Lei da Unidade Orçamentária do Orgão não pode ser vazio (Orgão:02.001)|"
      "Menu Lanç. Manual > 07 - Unidade Orçamentária",
      "ERRO|3|Lei não esta cadastrada na tabela de Leis (Lei:777)|"
      "Módulo   TCE - MT > Lançamento Manual > Lei ",
      "ERRO|3|Nome do Orgão não pode ser vazio (Orgão:07.001)|" + kDespesa}},
    {"UNIDADE_ORCAMENTARIA_MensalLeiDeOutraEntidade",
     "UNIDADE_ORCAMENTARIA",
     Mensal,
     kOrgaos + kUnidades,
     R"(<ROW ORG_Codigo="05" UNOR_Codigo="001" UNOR_Nome="OBRAS" LEI_Numero="01010/2009"/>)"
     R"(<ROW ORG_Codigo="05" UNOR_Codigo="002" UNOR_Nome="ESTRADAS"/>)",
     {"ERRO|2|Lei não esta cadastrada na tabela de Leis (Lei:2020)|"
      "Módulo   TCE - MT > Lançamento Manual > Lei "}},

    {"AGENCIA_CargaInicial",
     "AGENCIA",
     Carga,
     kContas,
     R"(<ROW AGN_Codigo="2222" AGN_Nome="AGENCIA SEM BANCO"/>)"
     R"(<ROW BCO_Codigo="001" AGN_Codigo="1234-5" AGN_Nome="AGENCIA CENTRO DE SANTA AURORA DO NORTE - MATO GRO"/>)"
     R"(<ROW BCO_Codigo="999" AGN_Codigo="0987" AGN_Nome="AGENCIA DO BANCO DESCONHECIDO"/>)",
     {"ERRO|1|Codigo do Banco não pode ser vazio|" + kContaCorrente,
      "ERRO|3|Codigo do Banco não encontrado nas Tabela de Bancos do Aplic - Agência:0987|" +
          kContaCorrente}},
    {"AGENCIA_MensalSoContasComLancamentoNoMes",
     "AGENCIA",
     Mensal,
     kContas,
     R"(<ROW BCO_Codigo="001" AGN_Codigo="1234-5" AGN_Nome="AGENCIA CENTRO DE SANTA AURORA DO NORTE - MATO GRO"/>)",
     {}},

    {"CONTA_BANCARIA_Orcamento",
     "CONTA_BANCARIA",
     Orcamento,
     kContas,
     R"(<ROW BCO_Codigo="001" AGN_Codigo="1234-5" CCBCO_Numero="1" CCBCO_Tipo="3" CCBCO_DataAbertura="10/05/2011" CG_Identificacao="11.222.333/0001-81" CB_ContaUG="S" CCBCO_NaturezaRecurso="1" ECTCE_Codigo="11112030301"/>)"
     R"(<ROW BCO_Codigo="999" AGN_Codigo="0987" CCBCO_Numero="2" CCBCO_Tipo="3" CCBCO_DataAbertura="01/01/2011" CG_Identificacao="11.222.333/0001-81" CB_ContaUG="S" CCBCO_NaturezaRecurso="2" ECTCE_Codigo="11112030302"/>)"
     R"(<ROW BCO_Codigo="104" CCBCO_Numero="3" CCBCO_Tipo="3" CCBCO_DataAbertura="01/01/2012" CG_Identificacao="11.222.333/0001-81" CB_ContaUG="S" CCBCO_NaturezaRecurso="6" ECTCE_Codigo="11112010101"/>)"
     R"(<ROW BCO_Codigo="001" AGN_Codigo="1234-5" CCBCO_Numero="7" CCBCO_Tipo="3" CCBCO_DataAbertura="01/02/2010" CG_Identificacao="11.222.333/0001-81" CB_ContaUG="S" CCBCO_NaturezaRecurso="1" ECTCE_Codigo="11112030301"/>)"
     R"(<ROW BCO_Codigo="999" CCBCO_Numero="8" CCBCO_Tipo="3" CCBCO_DataAbertura="01/02/2010" CG_Identificacao="11.222.333/0001-81" CB_ContaUG="S" CCBCO_NaturezaRecurso="1" ECTCE_Codigo="11112030301"/>)"
     R"(<ROW AGN_Codigo="2222" CCBCO_Numero="9" CCBCO_Tipo="3" CCBCO_DataAbertura="01/01/2011" CG_Identificacao="11.222.333/0001-81" CB_ContaUG="S" CCBCO_NaturezaRecurso="1" ECTCE_Codigo="11112030301"/>)",
     {"ERRO|2|Codigo do Banco não encontrado nas Tabela de Bancos do Aplic|" + kContaCorrente +
          " (Conta: 2)",
      "ERRO|3|Codigo do Agência não pode ser vazio (Conta: 3)|" + kContaCorrente,
      "ERRO|5|Codigo do Banco não encontrado nas Tabela de Bancos do Aplic|" + kContaCorrente +
          " (Conta: 8)",
      "ERRO|5|Codigo do Agência não pode ser vazio (Conta: 8)|" + kContaCorrente,
      "ERRO|6|Codigo do Banco não pode ser vazio (Conta: 9)|" + kContaCorrente}},
    {"CONTA_BANCARIA_MensalContaDoBancoComTCEMT_CONTA_C",
     "CONTA_BANCARIA",
     Mensal,
     kContas + "UPDATE CADCLI SET TCEMT_CONTA = 'C';",
     R"(<ROW BCO_Codigo="001" AGN_Codigo="1234-5" CCBCO_Numero="9876-5" CCBCO_Tipo="3" CCBCO_DataAbertura="10/03/2012" CG_Identificacao="11.222.333/0001-81" CB_ContaUG="S" CCBCO_NaturezaRecurso="3" ECTCE_Codigo="111120302"/>)",
     {}},
    {"CONTA_BANCARIA_EntidadeSemCNPJ",
     "CONTA_BANCARIA",
     Carga,
     kContas,
     R"(<ROW BCO_Codigo="104" AGN_Codigo="3333" CCBCO_Numero="20" CCBCO_Tipo="3" CCBCO_DataAbertura="01/01/2011" CB_ContaUG="S" CCBCO_NaturezaRecurso="1" ECTCE_Codigo="11112030301"/>)",
     {"ERRO|1|CNPJ da Entidade não pode ser vazio (Conta: 20)|" + kContaCorrente},
     2},

    {"CONTA_BANCARIA_INATIVA_Mensal",
     "CONTA_BANCARIA_INATIVA",
     Mensal,
     kContas,
     R"(<ROW BCO_Codigo="001" AGN_Codigo="1234-5" CCBCO_Numero="7" CCBCO_Tipo="3" CCBCOI_DataInativacao="01/02/2010" CCBCOI_MotivoInativacao="CONTA DESATIVADA"/>)"
     R"(<ROW BCO_Codigo="999" CCBCO_Numero="8" CCBCO_Tipo="3" CCBCOI_DataInativacao="01/02/2010" CCBCOI_MotivoInativacao="CONTA DESATIVADA"/>)",
     {"ERRO|2|Codigo do Banco não encontrado nas Tabela de Bancos do Aplic|" + kContaCorrente,
      "ERRO|2|Codigo do Agência não pode ser vazio (Conta: 8)|" + kContaCorrente}},

    {"BANCO_NAO_OFICIAL_Orcamento",
     "BANCO_NAO_OFICIAL",
     Orcamento,
     R"(
INSERT INTO TCEMT_BCONOF (EMPRESA, CODIGO_BANCO, LEI_NUMERO, ANOLEI, MESANO) VALUES (1, '756', 1200, '2011', '00/2012');
INSERT INTO TCEMT_BCONOF (EMPRESA, CODIGO_BANCO, LEI_NUMERO, ANOLEI, MESANO) VALUES (1, '001', 1201, '2011', '00/2012');
INSERT INTO TCEMT_BCONOF (EMPRESA, CODIGO_BANCO, LEI_NUMERO, ANOLEI, MESANO) VALUES (1, '756', 1202, '2012', '03/2012');
INSERT INTO TCEMT_BCONOF (EMPRESA, CODIGO_BANCO, LEI_NUMERO, ANOLEI, MESANO) VALUES (2, '756', 1203, '2011', '00/2012');
)",
     R"(<ROW BCONOF_Codigo="756" LEI_Numero="01200/2011"/><ROW BCONOF_Codigo="001" LEI_Numero="01201/2011"/>)",
     {"ERRO|2|Codigo do Banco (001) não encontrado nas Tabela de Bancos não Oficial do Aplic|"
      "Módulo TCE/MT > Lançamento Manual > 1 Bancos não Oficiais"}},

    {"CADASTRO_GERAL_CargaInicial",
     "CADASTRO_GERAL",
     Carga,
     kDadosFornecedores,
     kRowsCarga,
     {"ERRO|4|CNPJ do Fornecedor n.º 4 Inválido|" + kFornecedores,
      "ERRO|5|CPF/CNPJ do Fornecedor n.º 5 Inválido|" + kFornecedores,
      "ERRO|5|Tipo do Fornecedor n.º 5 Inválido|" + kFornecedores +
          " - Informar(1 para Pessoa Juridica ou 2 para Pessoa Fisica)",
      "ERRO|6|CPF/CNPJ do Fornecedor n.º 6 não pode ser vazio|" + kFornecedores,
      "ERRO|6|Tipo do Fornecedor n.º 6 Inválido|" + kFornecedores +
          " - Informar(1 para Pessoa Juridica ou 2 para Pessoa Fisica)",
      "ERRO|6|Nome do Fornecedor n.º 6 não pode ser vazio|" + kFornecedores,
      "ERRO|6|Endereco do Fornecedor n.º 6 não pode ser vazio|" + kFornecedores,
      "ERRO|6|Bairro do Endereço do Fornecedor n.º 6 não pode ser vazio|" + kFornecedores,
      "ERRO|6|Cidade do Fornecedor n.º 6 não pode ser vazio|" + kFornecedores,
      "ERRO|6|Código do Municipio do Fornecedor n.º 6 não pode ser vazio|" + kFornecedores,
      "ERRO|6|CEP da Cidade do Fornecedor n.º 6 inválido (7800000)|" + kFornecedores,
      "ERRO|6|UF da Cidade do Fornecedor n.º 6 não pode ser vazio|" + kFornecedores,
      "ERRO|7|CPF do Fornecedor n.º 8 Inválido|" + kFornecedores}},
    {"CADASTRO_GERAL_Mensal", "CADASTRO_GERAL", Mensal, kDadosFornecedores, kRowPapelaria, {}},
    {"CADASTRO_GERAL_TempestivosSemFiltroDeEntidade",
     "CADASTRO_GERAL",
     Tempestivos,
     kDadosFornecedores,
     R"(<ROW CG_Identificacao="11.222.333/0001-81" CG_TipoPessoa="2" CG_TipoEmpresa="1" CG_Nacionalidade="1" CG_Nome="CONSTRUTORA AURORA LTDA" CG_Endereco="RUA DAS PALMEIRAS,100" CG_Complemento="SALA 2" CG_Bairro="CENTRO" CG_CEP="78000-000" CG_Fone="(66) 3555-0001" CG_CelFone="(66) 99999-0001" CG_Email="contato@aurora.com.br" CG_MicroPequenaEmpresa="1" CG_OptanteSimplesNacional="N" CG_CodMunicipio="519999"/>)" +
         kRowPapelaria,
     {},
     2},

    {"CADASTRO_GERAL_SOCIO_CargaInicial",
     "CADASTRO_GERAL_SOCIO",
     Carga,
     kDadosFornecedores,
     R"(<ROW CG_Identificacao="11.222.333/0001-81" CGS_Identificacao="123.456.789-09" CGS_DataJuntaComercial="07/06/2005" CGS_Nome="MARIA SOUZA" CGS_Nacionalidade="1"/>)"
     R"(<ROW CG_Identificacao="11.222.333/0001-81" CGS_Nacionalidade="1"/>)",
     {"ERRO|2|CPF/CNPJ do Fornecedor (Código: 6) não pode ser vazio|" + kFornecedores,
      "ERRO|2|Nome do Fornecedor (Código: 6) não pode ser vazio|" + kFornecedores}},
    {"CADASTRO_GERAL_SOCIO_Mensal",
     "CADASTRO_GERAL_SOCIO",
     Mensal,
     kDadosFornecedores,
     R"(<ROW CG_Identificacao="04.567.890/0001-79" CGS_Identificacao="529.982.247-25" CGS_DataJuntaComercial="01/03/2012" CGS_Nome="JOAO DA SILVA" CGS_Nacionalidade="2"/>)",
     {}},
    {"CADASTRO_GERAL_SOCIO_Tempestivos",
     "CADASTRO_GERAL_SOCIO",
     Tempestivos,
     kDadosFornecedores,
     R"(<ROW CG_Identificacao="11.222.333/0001-81" CGS_Identificacao="123.456.789-09" CGS_DataJuntaComercial="07/06/2005" CGS_Nome="MARIA SOUZA" CGS_Nacionalidade="1"/>)"
     R"(<ROW CG_Identificacao="11.222.333/0001-81" CGS_Nacionalidade="1"/>)"
     R"(<ROW CG_Identificacao="04.567.890/0001-79" CGS_Identificacao="529.982.247-25" CGS_DataJuntaComercial="01/03/2012" CGS_Nome="JOAO DA SILVA" CGS_Nacionalidade="2"/>)",
     {"ERRO|2|CPF/CNPJ do Fornecedor (Código: 6) não pode ser vazio|" + kFornecedores,
      "ERRO|2|Nome do Fornecedor (Código: 6) não pode ser vazio|" + kFornecedores}},

    {"PROGRAMA_Orcamento",
     "PROGRAMA",
     Orcamento,
     kOrgaos + kProgramas,
     "<ROW PRG_Codigo=\"0001\" PRG_Descricao=\"ADMINISTRACAO GERAL\" PRG_Objetivo=\"PROMOVER A "
     "GESTAO " +
         QString(237, '.') + "\"/><ROW PRG_Codigo=\"0002\"/>",
     {"ERRO|2|Objetivo do Programa não pode ser vazio|"
      "Módulo Orçamento > Despesa > Metas e Indicadores ",
      "ERRO|2|Nome do Programa não pode ser vazio|Módulo Orçamento > Despesa > Tabela da Despesa"}},
    {"PROGRAMA_Mensal",
     "PROGRAMA",
     Mensal,
     kOrgaos + kProgramas,
     R"(<ROW PRG_Codigo="0004" PRG_Descricao="INFRAESTRUTURA" PRG_Objetivo="PAVIMENTAR VIAS"/>)",
     {}},

    {"PROJETO_ATIVIDADE_Orcamento",
     "PROJETO_ATIVIDADE",
     Orcamento,
     kProgramas,
     R"(<ROW PRAT_Numero="00001" PRG_Codigo="0002" TPRAT_Codigo="9" PRAT_Descricao="AMORTIZACAO DA DIVIDA" PRAT_Objetivo="AMORTIZACAO DA DIVIDA" ORG_Codigo="02" PRUM_Codigo="0001"/>)"
     R"(<ROW PRAT_Numero="01001" PRG_Codigo="0002" TPRAT_Codigo="1" PRAT_Descricao="CONSTRUCAO DE ESCOLA" PRAT_Objetivo="CONSTRUCAO DE ESCOLA" ORG_Codigo="02" PRUM_Codigo="1001"/>)"
     R"(<ROW PRAT_Numero="02001" PRG_Codigo="0001" TPRAT_Codigo="2" PRAT_Descricao="MANUTENCAO DO GABINETE" PRAT_Objetivo="MANUTENCAO DO GABINETE" ORG_Codigo="01" PRUM_Codigo="2001"/>)",
     {},
     1,
     true},
    {"PROJETO_ATIVIDADE_Mensal",
     "PROJETO_ATIVIDADE",
     Mensal,
     kOrgaos + kProgramas,
     R"(<ROW PRAT_Numero="02001" PRG_Codigo="0001" TPRAT_Codigo="2" PRAT_Descricao="MANUTENCAO DO GABINETE" PRAT_Objetivo="MANUTENCAO DO GABINETE" ORG_Codigo="01" PRUM_Codigo="2001"/>)"
     R"(<ROW PRAT_Numero="01002" PRG_Codigo="0004" TPRAT_Codigo="1" PRAT_Descricao="PAVIMENTACAO URBANA" PRAT_Objetivo="PAVIMENTACAO URBANA" ORG_Codigo="05" PRUM_Codigo="1002"/>)",
     {}},

    {"PRODUTO_UNIDADE_MEDIDA_Orcamento",
     "PRODUTO_UNIDADE_MEDIDA",
     Orcamento,
     kProgramas,
     R"(<ROW PRUM_Codigo="0001" UNMED_Codigo="02" PRUM_DescricaoProduto="DIVIDA AMORTIZADA"/>)"
     R"(<ROW PRUM_Codigo="1001"/>)"
     R"(<ROW PRUM_Codigo="2001" UNMED_Codigo="01" PRUM_DescricaoProduto="GABINETE MANTIDO"/>)",
     {"ERRO|2|Unidade de Medida do TCE/MT do Indicador da Ação n.º 1001 não Informado|"
      "Módulo PPA/LDO > Tabelas Auxiliares > 06 - Projeto/Atividade/Operação Especial",
      "ERRO|2|Indicador da Ação n.º 1001 não Informado|"
      "Módulo PPA/LDO > Tabelas Auxiliares > 06 - Projeto/Atividade/Operação Especial"}},
    {"PRODUTO_UNIDADE_MEDIDA_Mensal",
     "PRODUTO_UNIDADE_MEDIDA",
     Mensal,
     kOrgaos + kProgramas,
     R"(<ROW PRUM_Codigo="1002" UNMED_Codigo="03" PRUM_DescricaoProduto="METROS PAVIMENTADOS"/>)"
     R"(<ROW PRUM_Codigo="2001" UNMED_Codigo="01" PRUM_DescricaoProduto="GABINETE MANTIDO"/>)",
     {}},

    {"UG_DESPESA_MensalDosFundosSemFiltroDeEntidade",
     "UG_DESPESA",
     Mensal,
     kFundos,
     R"(<ROW UG_Codigo="3333333" FN_Codigo="09" SFN_Codigo="272" CTEC_Codigo="3" NDESP_Codigo="1" MDAP_Codigo="90" ELDE_Codigo="01" UGDESP_MesReferencia="3" UGDESP_Valor="1200.50" UGDESP_CodigoResumido="3333333.09.272.3.1.90.01"/>)",
     {}},
    {"UG_RECEITA_MensalDosFundosSemFiltroDeEntidade",
     "UG_RECEITA",
     Mensal,
     kFundos,
     R"(<ROW UG_Codigo="3333333" ESPRC_Codigo="1.7.2.1.01.02.00" UGREC_MesReferencia="03" UGREC_Valor="750.25"/>)",
     {}},
};

// Empty fixture. The parameter is the whole case, so a new entry in kCasos becomes a new test
// without any change here.
class Registro : public testing::TestWithParam<CasoGerador> {};

} // namespace

// The one test every entry of kCasos runs. Because the expected records are written out in full,
// their formatting is part of what each case asserts.
TEST_P(Registro, GravaOsRegistrosEOLog) {
    // Codes must appear padded as the expectations show. Unit '01' becomes UNOR_Codigo 001. Action
    // 2001 becomes PRAT_Numero 02001, and its action type '3' becomes TPRAT_Codigo 9. Revenue code
    // 1721.01.02.00 becomes 1.7.2.1.01.02.00. With CADCLI.TCEMT_CONTA set to 'C', account 5 is
    // numbered by its CONTAC, 9876-5, instead of 5. Unit 05.002 uses law 2020, which is entity
    // 2's, so it logs the law error and is written without LEI_Numero.
    verificarCaso(GetParam());
}

// Google Test requires each generated test name to be unique and made only of letters, digits and
// underscores. Every case name in kCasos keeps to that, and a new case must do the same.
INSTANTIATE_TEST_SUITE_P(Casos, Registro, testing::ValuesIn(kCasos), nomeDoCaso);
