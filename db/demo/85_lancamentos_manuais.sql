/* Demo install, 85: the court data Santa Aurora do Norte keeps in the module's own manual-entry
   windows (TCEMT_ tables), exercise 2012: councils, fiscal-responsibility hearings, publications,
   estimates and risks, consortia, the social-security regime, internal control and the
   responsible officials. Rows are of the prefecture (entity 1) unless said otherwise; tables
   numbered by a sequence get CODIGO 0, so that the windows go on numbering after them.

   Planted faults of this script (the generation log must show them):
   - council: the school-meals council of 19 March 2012 names law 1191, which is not in the law
     table: "Lei não esta cadastrada na tabela de Leis (Lei:1191)" (CONSELHO_MUNICIPAL, Mensal);
   - social security: the employer contribution rate names law 1192, not in the law table
     (PREVIDENCIA_CONTRIBUICAO, Mensal of January);
   - internal control: the March row of the internal-control system names law 1193, not in the
     law table (CONTROLE_INTERNO_SCI, Mensal);
   - officials: the vice-mayor's pay of March names law 1194, not in the law table
     (REMUNERACAO_RESPONSAVEL, Mensal); the new sports secretary authorises expenditure and his
     act of appointment (RESPATIV_201203_00001.PDF) is not in the output folder
     (RESPONSAVEL_PERIODO_ATIVIDADE, warning);
   - fiscal responsibility: the impact estimate of 14 March has no attached declaration
     ("Indicativo: Crie ou altere Arquivo LRFEI_2_03_2012.PDF confome solicitado pelo Aplic",
     LRF_ESTIMATIVA_IMPACTO, warning), nor has the hearing of 29 March its minutes
     (LRF_AUDIENCIA_PUBLICA, warning).
   The PCCS law file is always sent without records, and the justification of documents not sent
   is typed in its own window into the output folder, not kept in the database. */

/* ---------------------------------------------------------------- laws the entries name */

INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, ESFERA, NATUREZA, DATAAPROVACAO, LEI_ALTERA, LEI_NUMEROALT, LEI_TIPOALTERA, LEI_DATAPUBLICACAO, LEI_VEICCOMUNICACAO)
  VALUES (1, 1031, '3-Municipal', '2-Criação', '2005-04-12', 'N', NULL, NULL, '2005-04-13', 'MURAL DA PREFEITURA MUNICIPAL');
INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, ESFERA, NATUREZA, DATAAPROVACAO, LEI_ALTERA, LEI_NUMEROALT, LEI_TIPOALTERA, LEI_DATAPUBLICACAO, LEI_VEICCOMUNICACAO)
  VALUES (1, 1032, '3-Municipal', '2-Criação', '2006-05-10', 'N', NULL, NULL, '2006-05-11', 'MURAL DA PREFEITURA MUNICIPAL');
INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, ESFERA, NATUREZA, DATAAPROVACAO, LEI_ALTERA, LEI_NUMEROALT, LEI_TIPOALTERA, LEI_DATAPUBLICACAO, LEI_VEICCOMUNICACAO)
  VALUES (1, 1033, '3-Municipal', '2-Criação', '2009-04-14', 'N', NULL, NULL, '2009-04-15', 'JORNAL DIÁRIO DE AURORA');
INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, ESFERA, NATUREZA, DATAAPROVACAO, LEI_ALTERA, LEI_NUMEROALT, LEI_TIPOALTERA, LEI_DATAPUBLICACAO, LEI_VEICCOMUNICACAO)
  VALUES (1, 1034, '3-Municipal', '16-Alter.Estrutura Administ.', '2011-11-20', 'N', NULL, NULL, '2011-11-21', 'JORNAL DIÁRIO DE AURORA');

/* ---------------------------------------------------------------- municipal councils */

/* The health council (law 1031) and the school-meals council (planted: law 1191 unregistered),
   both installed in March 2012; the health council's members and its first meeting. */
INSERT INTO TCEMT_CONSMUNIC (EMPRESA, TIPO_CONSELHO, NATUREZA, DATAINICIO, LEI_NUMERO, ANOLEI)
  VALUES (1, '04-Saúde', '04-Deliberativo', '2012-03-06', 1031, '2005');
INSERT INTO TCEMT_CONSMUNIC (EMPRESA, TIPO_CONSELHO, NATUREZA, DATAINICIO, LEI_NUMERO, ANOLEI)
  VALUES (1, '03-Merenda Escolar', '01-Fiscal', '2012-03-19', 1191, '2012');

INSERT INTO TCEMT_CONSMEMBRO (EMPRESA, TIPO_CONSELHO, NATUREZA, DATAINICIO, NUMDOCUMENTO, CPF, NOME, TIPO_MEMBRO, DATAVIGENCIA, REPRESENTATIVIDADE, TIPODOCUMENTO, DATADOCUMENTO)
  VALUES (1, '04-Saúde', '04-Deliberativo', '2012-03-06', '112', '504.607.080-40', 'HELENA MARQUES DA COSTA', '1-Membro Designado', '2014-03-05', 'GESTORES - SECRETARIA MUNICIPAL DE SAÚDE', '1-Decreto', '2012-03-02');
INSERT INTO TCEMT_CONSMEMBRO (EMPRESA, TIPO_CONSELHO, NATUREZA, DATAINICIO, NUMDOCUMENTO, CPF, NOME, TIPO_MEMBRO, DATAVIGENCIA, REPRESENTATIVIDADE, TIPODOCUMENTO, DATADOCUMENTO)
  VALUES (1, '04-Saúde', '04-Deliberativo', '2012-03-06', '112', '210.230.450-79', 'MARIA APARECIDA DOS SANTOS', '2-Membro Representante', '2014-03-05', 'USUÁRIOS - ASSOCIAÇÃO DE MORADORES DO CENTRO', '1-Decreto', '2012-03-02');
INSERT INTO TCEMT_CONSMEMBRO (EMPRESA, TIPO_CONSELHO, NATUREZA, DATAINICIO, NUMDOCUMENTO, CPF, NOME, TIPO_MEMBRO, DATAVIGENCIA, REPRESENTATIVIDADE, TIPODOCUMENTO, DATADOCUMENTO)
  VALUES (1, '04-Saúde', '04-Deliberativo', '2012-03-06', '112', '109.120.340-76', 'JOÃO BATISTA FERREIRA', '2-Membro Representante', '2014-03-05', 'TRABALHADORES DA SAÚDE', '1-Decreto', '2012-03-02');

INSERT INTO TCEMT_CONSREUNIAO (EMPRESA, TIPO_CONSELHO, NATUREZA, DATAINICIO, DATAREUNIAO, TIPOREUNIAO)
  VALUES (1, '04-Saúde', '04-Deliberativo', '2012-03-06', '2012-03-20', '2-Ordinárias');

/* ---------------------------------------------------------------- fiscal responsibility */

/* The hearing on the targets of the third four-month period of 2011, held in March. */
INSERT INTO TCEMT_LRF_AUDIENCIA (EMPRESA, LRFAP_DATA, LRFAP_EXERCICIO, LRFAP_QUADRIMESTRE)
  VALUES (1, '2012-03-29', '2011', '3');

/* The first bimonthly RREO of 2012 and the last RGF of 2011, published in March. */
INSERT INTO TCEMT_LRF_ANEXOS (EMPRESA, LRFPA_EXERCICIO, LRFPA_TIPO, LRFPA_PERIODO, LRFPA_PERIODICIDADE, LRFPA_DATA, LRFPA_VEICCOMUNICACAO)
  VALUES (1, '2012', 'RREO', '1', 'Bimestral', '2012-03-30', 'DIÁRIO OFICIAL DE CONTAS DO TCE-MT');
INSERT INTO TCEMT_LRF_ANEXOS (EMPRESA, LRFPA_EXERCICIO, LRFPA_TIPO, LRFPA_PERIODO, LRFPA_PERIODICIDADE, LRFPA_DATA, LRFPA_VEICCOMUNICACAO)
  VALUES (1, '2011', 'RGF', '3', 'Quadrimestral', '2012-03-30', 'JORNAL DIÁRIO DE AURORA');

/* Impact estimates: the teachers' pay rise of the 2012 budget (November 2011, Orçamento) and the
   new sports department (March 2012, Mensal). */
INSERT INTO TCEMT_LRF_ESTIMATIVA (CODIGO, ENTIDADE, DATA, TIPO, DECLARACAO, ATO)
  VALUES (0, 1, '2011-11-08', 1, 'S', 'LEI 1101/2011 - REAJUSTE DOS PROFISSIONAIS DO MAGISTÉRIO');
INSERT INTO TCEMT_LRF_ESTIMATIVA (CODIGO, ENTIDADE, DATA, TIPO, DECLARACAO, ATO)
  VALUES (0, 1, '2012-03-14', 2, 'S', 'LEI 1108/2012 - CRIAÇÃO DA SECRETARIA MUNICIPAL DE ESPORTE E LAZER');

/* Fiscal risks of the 2012 guideline law (law 1075). */
INSERT INTO TCEMT_LDORISCO (CODIGO, LEI, TIPO, PASSIVO, VALOR, PROVIDENCIA)
  VALUES (0, '1075', 1, 'DEMANDAS JUDICIAIS TRABALHISTAS EM CURSO', 180000.00, 'UTILIZAÇÃO DA RESERVA DE CONTINGÊNCIA');
INSERT INTO TCEMT_LDORISCO (CODIGO, LEI, TIPO, PASSIVO, VALOR, PROVIDENCIA)
  VALUES (0, '1075', 2, 'FRUSTRAÇÃO DA ARRECADAÇÃO DO FPM', 350000.00, 'LIMITAÇÃO DE EMPENHO E MOVIMENTAÇÃO FINANCEIRA');

/* ---------------------------------------------------------------- inter-municipal consortia */

/* The regional health consortium with Sinop (from March 2012 to the end of the year) and the
   road-works consortium with Cuiabá (2009 to March 2012), by the six-digit IBGE code. */
INSERT INTO TCEMT_CONSORCIO (EMPRESA, CODIGOMUNICIPIO, DATAINICIO, DATAFIM) VALUES (1, '510790', '2012-03-01', '2012-12-31');
INSERT INTO TCEMT_CONSORCIO (EMPRESA, CODIGOMUNICIPIO, DATAINICIO, DATAFIM) VALUES (1, '510340', '2009-07-01', '2012-03-31');

/* ---------------------------------------------------------------- social security */

/* Benefits and contribution rates of the own regime (sent in January); planted: the employer
   rate names law 1192, not in the law table. */
INSERT INTO TCEMT_PREVBENEFICIO (EMPRESA, TIPOBENEFICIO, LEI_NUMERO, ANOLEI) VALUES (1, '01-Salário Família', 1032, '2006');
INSERT INTO TCEMT_PREVBENEFICIO (EMPRESA, TIPOBENEFICIO, LEI_NUMERO, ANOLEI) VALUES (1, '04-Auxílio Doença', 1032, '2006');
INSERT INTO TCEMT_PREVCONTRIBUICAO (EMPRESA, TIPOCONTRIBUICAO, LEI_NUMERO, ANOLEI, ALIQUOTA) VALUES (1, '2-Servidor', 1032, '2006', 11.00);
INSERT INTO TCEMT_PREVCONTRIBUICAO (EMPRESA, TIPOCONTRIBUICAO, LEI_NUMERO, ANOLEI, ALIQUOTA) VALUES (1, '1-Patronal', 1192, '2011', 13.50);

/* Insured payroll and origin of the resources of the prefecture's managing unit (1100101). */
INSERT INTO TCEMT_PREVFOLHA (EMPRESA, UGCODIGO, TIPOENTIDADE, TIPORFOLHA, MES, VALOR) VALUES (1, '1100101', '1-Prefeitura', '1-Servidor', '02-Fevereiro', 405870.10);
INSERT INTO TCEMT_PREVFOLHA (EMPRESA, UGCODIGO, TIPOENTIDADE, TIPORFOLHA, MES, VALOR) VALUES (1, '1100101', '1-Prefeitura', '1-Servidor', '03-Março', 412350.75);
INSERT INTO TCEMT_PREVFOLHA (EMPRESA, UGCODIGO, TIPOENTIDADE, TIPORFOLHA, MES, VALOR) VALUES (1, '1100101', '1-Prefeitura', '2-Inativo', '03-Março', 35210.40);
INSERT INTO TCEMT_PREVFOLHA (EMPRESA, UGCODIGO, TIPOENTIDADE, TIPORFOLHA, MES, VALOR) VALUES (2, '1100102', '2-Câmara', '1-Servidor', '03-Março', 58200.00);
INSERT INTO TCEMT_PREVRECURSO (EMPRESA, UGCODIGO, TIPOENTIDADE, TIPORECURSO, DATA, MES, VALOR) VALUES (1, '1100101', '1-Prefeitura', '1-Servidor', '2012-03-05', '03-Março', 45358.58);
INSERT INTO TCEMT_PREVRECURSO (EMPRESA, UGCODIGO, TIPOENTIDADE, TIPORECURSO, DATA, MES, VALOR) VALUES (1, '1100101', '1-Prefeitura', '2-Patronal', '2012-03-05', '03-Março', 55667.35);

/* ---------------------------------------------------------------- internal control */

/* Norms: the routines of the system (2011, initial load) and the control of assets (March). */
INSERT INTO TCEMT_CINORMAS (CODIGO, SADM, ASSUNTO, DATA_CADASTRO, EMPRESA)
  VALUES (0, 2, 'INSTRUÇÃO NORMATIVA SCI 01/2011 - ROTINAS DO SISTEMA DE CONTROLE INTERNO', '2011-06-15', 1);
INSERT INTO TCEMT_CINORMAS (CODIGO, SADM, ASSUNTO, DATA_CADASTRO, EMPRESA)
  VALUES (0, 3, 'INSTRUÇÃO NORMATIVA SPA 01/2012 - CONTROLE DOS BENS PATRIMONIAIS', '2012-03-12', 1);

/* Plan: the initial position (month 99) and March. */
INSERT INTO TCEMT_CIPLANO (CODIGO, SADM, MES, ANO, PERC, EMPRESA) VALUES (0, 2, '99', '2012', 10.00, 1);
INSERT INTO TCEMT_CIPLANO (CODIGO, SADM, MES, ANO, PERC, EMPRESA) VALUES (0, 2, '03', '2012', 25.00, 1);
INSERT INTO TCEMT_CIPLANO (CODIGO, SADM, MES, ANO, PERC, EMPRESA) VALUES (0, 3, '03', '2012', 40.50, 1);

/* The system: established by law 1033 (initial load); in March reorganised by law 1193, which is
   not in the law table (planted). */
INSERT INTO TCEMT_SCI (CODIGO, IMPLANTADO, MES, ANO, ORGAO, LEI, DTLEI, EMPRESA) VALUES (0, 'SIM', '99', '2012', '1', '1033', '2009-04-14', 1);
INSERT INTO TCEMT_SCI (CODIGO, IMPLANTADO, MES, ANO, ORGAO, LEI, DTLEI, EMPRESA) VALUES (0, 'SIM', '03', '2012', '1', '1193', '2012-02-27', 1);

/* ---------------------------------------------------------------- responsible officials */

/* The mayor (000001), the accountant (000002, CRC), the treasurer (000003) and the new sports
   secretary (000004). Responsibility types: 01 mayor, 03 secretary, 04 treasurer, 06 accountant. */
INSERT INTO TCEMT_RESP (PESS_MATRICULA, NOME, RG, CASADO, CONJUGUE, CPFCONJUGUE, NOMEPAI, NOMEMAE, ENDERECO, COMPLEMENTO, BAIRRO, CEP, FONE, CELULAR, EMAIL, CRC)
  VALUES ('000001', 'ANTÔNIO CARLOS PEREIRA', '1234567 SSP/MT', 'SIM', 'LÚCIA HELENA PEREIRA', '311.340.560-28', 'JOSÉ CARLOS PEREIRA', 'ANA MARIA PEREIRA', 'RUA DAS ACÁCIAS, 45', NULL, 'CENTRO', '78599-000', '(66)3591-1010', '(66)99901-1010', 'prefeito@aurora.mt.gov.br', NULL);
INSERT INTO TCEMT_RESP (PESS_MATRICULA, NOME, RG, CASADO, CONJUGUE, CPFCONJUGUE, NOMEPAI, NOMEMAE, ENDERECO, COMPLEMENTO, BAIRRO, CEP, FONE, CELULAR, EMAIL, CRC)
  VALUES ('000002', 'MARIANA LOPES DE ALMEIDA', '2345678 SSP/MT', 'NÃO', NULL, NULL, 'ROBERTO DE ALMEIDA', 'SÔNIA LOPES DE ALMEIDA', 'RUA DOS IPÊS, 120', 'APTO 2', 'CENTRO', '78599-000', '(66)3591-1020', '(66)99901-1020', 'contabil@aurora.mt.gov.br', '012345/O-6');
INSERT INTO TCEMT_RESP (PESS_MATRICULA, NOME, RG, CASADO, CONJUGUE, CPFCONJUGUE, NOMEPAI, NOMEMAE, ENDERECO, COMPLEMENTO, BAIRRO, CEP, FONE, CELULAR, EMAIL, CRC)
  VALUES ('000003', 'JOSÉ ROBERTO SANTANA', '3456789 SSP/MT', 'SIM', 'CLÁUDIA SANTANA', '412.450.670-87', 'PEDRO SANTANA', 'MARIA JOSÉ SANTANA', 'RUA DO COMÉRCIO, 300', NULL, 'CENTRO', '78599-000', '(66)3591-1030', NULL, 'tesouraria@aurora.mt.gov.br', NULL);
INSERT INTO TCEMT_RESP (PESS_MATRICULA, NOME, RG, CASADO, CONJUGUE, CPFCONJUGUE, NOMEPAI, NOMEMAE, ENDERECO, COMPLEMENTO, BAIRRO, CEP, FONE, CELULAR, EMAIL, CRC)
  VALUES ('000004', 'LUIZ FERNANDO GOMES', '5678901 SSP/MT', 'SIM', 'PATRÍCIA GOMES DA SILVA', '173.205.080-52', 'FERNANDO GOMES', 'TEREZA GOMES', 'RUA DAS ORQUÍDEAS, 300', NULL, 'JARDIM DAS FLORES', '78599-000', NULL, '(66)99903-3333', 'esporte@aurora.mt.gov.br', NULL);

/* Activity periods (TIPO_ATIV 1 start, 2 end): the mayor and the accountant since 2009; in March
   the new sports secretary starts (an expense authoriser; planted: no act of appointment in the
   output folder), the accountant is re-appointed to the restructured finance department and the
   treasurer leaves. */
INSERT INTO TCEMT_RESPATIV (CODIGO, PESS_MATRICULA, TIPO_RESP, TIPO_ATIV, DATA_REF, ORG_CODIGO, ORDENADOR) VALUES (0, '000001', '01', '1', '2009-01-01', '01', 'SIM');
INSERT INTO TCEMT_RESPATIV (CODIGO, PESS_MATRICULA, TIPO_RESP, TIPO_ATIV, DATA_REF, ORG_CODIGO, ORDENADOR) VALUES (0, '000002', '06', '1', '2009-01-02', '02', 'NÃO');
INSERT INTO TCEMT_RESPATIV (CODIGO, PESS_MATRICULA, TIPO_RESP, TIPO_ATIV, DATA_REF, ORG_CODIGO, ORDENADOR) VALUES (0, '000004', '03', '1', '2012-03-05', '06', 'SIM');
INSERT INTO TCEMT_RESPATIV (CODIGO, PESS_MATRICULA, TIPO_RESP, TIPO_ATIV, DATA_REF, ORG_CODIGO, ORDENADOR) VALUES (0, '000002', '06', '1', '2012-03-06', '02', 'NÃO');
INSERT INTO TCEMT_RESPATIV (CODIGO, PESS_MATRICULA, TIPO_RESP, TIPO_ATIV, DATA_REF, ORG_CODIGO, ORDENADOR) VALUES (0, '000003', '04', '2', '2012-03-30', '02', 'NÃO');

/* The sports secretary's debt balance and declared house at the start of his period (3); the
   house was bought from supplier 4. */
INSERT INTO TCEMT_RESPDIV (CODIGO, CODATIV, DATASALDO, ORIGEM_DIVIDA, VALOR)
  VALUES (0, 3, '2012-03-05', 'FINANCIAMENTO HABITACIONAL - CAIXA ECONÔMICA FEDERAL', 98500.00);
INSERT INTO TCEMT_RESPBEM (CODIGO, CODATIV, DATA_DECL, TIPO_BEM, COMPL_BEM, REG_CARTORIO, CARTORIO, ENDERECO, DTAQUISICAO, CODIF, VALOR)
  VALUES (0, 3, '2012-03-05', 1, 'CASA RESIDENCIAL - LOTE 12 QUADRA 4, JARDIM DAS FLORES', 'M-12.345', 'CARTÓRIO DO 1º OFÍCIO DE SANTA AURORA DO NORTE', 'RUA DAS ORQUÍDEAS, 300', '2008-09-10', 4, 185000.00);

/* Pay of the officials (law 1034): the mayor's at the start of the year (initial load); in March
   the new secretary's, and the vice-mayor's under law 1194, not in the law table (planted). */
INSERT INTO TCEMT_REMRESP (CODIGO, MES, ANO, LEI, DTLEI, EMPRESA, TIPO, DTVIG, VALOR) VALUES (0, '99', '2012', '1034', '2011-11-20', 1, '01', '2012-01-01', 20000.00);
INSERT INTO TCEMT_REMRESP (CODIGO, MES, ANO, LEI, DTLEI, EMPRESA, TIPO, DTVIG, VALOR) VALUES (0, '03', '2012', '1034', '2011-11-20', 1, '03', '2012-03-05', 9500.00);
INSERT INTO TCEMT_REMRESP (CODIGO, MES, ANO, LEI, DTLEI, EMPRESA, TIPO, DTVIG, VALOR) VALUES (0, '03', '2012', '1194', '2012-03-02', 1, '02', '2012-03-01', 10000.00);
