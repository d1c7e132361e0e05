/* The module's own tables: the data the court asks for that the accounting suite does not keep,
   typed in the manual-entry windows. Tables with an integer CODIGO get it from a sequence when
   a row is inserted with CODIGO 0 or null. */

/* Laws and decrees of the entities; a law number is unique across entities. */
CREATE TABLE TCEMT_LEI (
    EMPRESA                 INTEGER NOT NULL,
    LEI_NUMERO              INTEGER NOT NULL,
    ESFERA                  VARCHAR(15),
    NATUREZA                VARCHAR(30),
    DATAAPROVACAO           DATE,
    LEI_ALTERA              VARCHAR(1),
    LEI_NUMEROALT           INTEGER,
    LEI_TIPOALTERA          VARCHAR(10),
    LEI_DATAPUBLICACAO      DATE,
    LEI_VEICCOMUNICACAO     VARCHAR(255),
    CONSTRAINT PK_TCEMT_LEI PRIMARY KEY (LEI_NUMERO)
);

/* Fiscal-responsibility public hearings. */
CREATE TABLE TCEMT_LRF_AUDIENCIA (
    EMPRESA                 INTEGER NOT NULL,
    LRFAP_DATA              DATE NOT NULL,
    LRFAP_EXERCICIO         VARCHAR(4),
    LRFAP_QUADRIMESTRE      VARCHAR(1)
);

/* Publication of the fiscal reports (RREO, RGF). */
CREATE TABLE TCEMT_LRF_ANEXOS (
    EMPRESA                 INTEGER NOT NULL,
    LRFPA_EXERCICIO         VARCHAR(4) NOT NULL,
    LRFPA_TIPO              VARCHAR(4) NOT NULL,
    LRFPA_PERIODO           VARCHAR(1) NOT NULL,
    LRFPA_PERIODICIDADE     VARCHAR(15),
    LRFPA_DATA              DATE,
    LRFPA_VEICCOMUNICACAO   VARCHAR(255)
);

/* Impact estimates. */
CREATE TABLE TCEMT_LRF_ESTIMATIVA (
    CODIGO                  INTEGER NOT NULL,
    ENTIDADE                INTEGER,
    DATA                    DATE,
    TIPO                    INTEGER,
    DECLARACAO              VARCHAR(1),
    ATO                     VARCHAR(255),
    CONSTRAINT PK_TCEMT_LRF_ESTIMATIVA PRIMARY KEY (CODIGO)
);

CREATE SEQUENCE GEN_TCEMT_LRF_ESTIMATIVA;

SET TERM ^ ;
CREATE TRIGGER TCEMT_LRF_ESTIMATIVA_BI FOR TCEMT_LRF_ESTIMATIVA
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
        NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_LRF_ESTIMATIVA;
END^
SET TERM ; ^

/* Non-official banks authorised by law, per month/year (MESANO MM/YYYY; 00 budget, 99 initial load). */
CREATE TABLE TCEMT_BCONOF (
    EMPRESA                 INTEGER NOT NULL,
    CODIGO_BANCO            VARCHAR(3) NOT NULL,
    LEI_NUMERO              INTEGER,
    ANOLEI                  VARCHAR(4),
    MESANO                  VARCHAR(7) NOT NULL
);

/* Inter-municipal consortia. */
CREATE TABLE TCEMT_CONSORCIO (
    EMPRESA                 INTEGER NOT NULL,
    CODIGOMUNICIPIO         VARCHAR(6) NOT NULL,
    DATAINICIO              DATE NOT NULL,
    DATAFIM                 DATE
);

/* Municipal councils. */
CREATE TABLE TCEMT_CONSMUNIC (
    EMPRESA                 INTEGER NOT NULL,
    TIPO_CONSELHO           VARCHAR(30) NOT NULL,
    NATUREZA                VARCHAR(20) NOT NULL,
    DATAINICIO              DATE NOT NULL,
    LEI_NUMERO              INTEGER,
    ANOLEI                  VARCHAR(4)
);

/* Members of the municipal councils. */
CREATE TABLE TCEMT_CONSMEMBRO (
    EMPRESA                 INTEGER NOT NULL,
    TIPO_CONSELHO           VARCHAR(30) NOT NULL,
    NATUREZA                VARCHAR(20) NOT NULL,
    DATAINICIO              DATE NOT NULL,
    NUMDOCUMENTO            VARCHAR(16) NOT NULL,
    CPF                     VARCHAR(14) NOT NULL,
    NOME                    VARCHAR(50),
    TIPO_MEMBRO             VARCHAR(25),
    DATAVIGENCIA            DATE,
    REPRESENTATIVIDADE      VARCHAR(120),
    TIPODOCUMENTO           VARCHAR(10),
    DATADOCUMENTO           DATE
);

/* Meetings of the municipal councils. */
CREATE TABLE TCEMT_CONSREUNIAO (
    EMPRESA                 INTEGER NOT NULL,
    TIPO_CONSELHO           VARCHAR(30) NOT NULL,
    NATUREZA                VARCHAR(20) NOT NULL,
    DATAINICIO              DATE NOT NULL,
    DATAREUNIAO             DATE NOT NULL,
    TIPOREUNIAO             VARCHAR(20)
);

/* Social-security benefits and their laws. */
CREATE TABLE TCEMT_PREVBENEFICIO (
    EMPRESA                 INTEGER NOT NULL,
    TIPOBENEFICIO           VARCHAR(30) NOT NULL,
    LEI_NUMERO              INTEGER NOT NULL,
    ANOLEI                  VARCHAR(4)
);

/* Social-security contribution rates and their laws. */
CREATE TABLE TCEMT_PREVCONTRIBUICAO (
    EMPRESA                 INTEGER NOT NULL,
    TIPOCONTRIBUICAO        VARCHAR(30) NOT NULL,
    LEI_NUMERO              INTEGER NOT NULL,
    ANOLEI                  VARCHAR(4),
    ALIQUOTA                NUMERIC(15,2)
);

/* Social-security expenditure incurred per month. */
CREATE TABLE TCEMT_PREVDESPESA (
    EMPRESA                 INTEGER NOT NULL,
    TIPODESPESA             VARCHAR(30) NOT NULL,
    MES                     VARCHAR(15) NOT NULL,
    VALOR                   NUMERIC(15,2)
);

/* Insured payroll per managing unit and month (MES "01-Janeiro"...). */
CREATE TABLE TCEMT_PREVFOLHA (
    EMPRESA                 INTEGER NOT NULL,
    UGCODIGO                VARCHAR(7) NOT NULL,
    TIPOENTIDADE            VARCHAR(30) NOT NULL,
    TIPORFOLHA              VARCHAR(40) NOT NULL,
    MES                     VARCHAR(15) NOT NULL,
    VALOR                   NUMERIC(15,2)
);

/* Origin of the social-security resources per managing unit and month. */
CREATE TABLE TCEMT_PREVRECURSO (
    EMPRESA                 INTEGER NOT NULL,
    UGCODIGO                VARCHAR(7) NOT NULL,
    TIPOENTIDADE            VARCHAR(30) NOT NULL,
    TIPORECURSO             VARCHAR(40) NOT NULL,
    DATA                    DATE NOT NULL,
    MES                     VARCHAR(15) NOT NULL,
    VALOR                   NUMERIC(15,2)
);

/* Fiscal risks and contingent liabilities of the budget guidelines law. */
CREATE TABLE TCEMT_LDORISCO (
    CODIGO                  INTEGER NOT NULL,
    LEI                     VARCHAR(10),
    TIPO                    INTEGER,
    PASSIVO                 VARCHAR(255),
    VALOR                   NUMERIC(15,2),
    PROVIDENCIA             VARCHAR(255),
    CONSTRAINT PK_TCEMT_LDORISCO PRIMARY KEY (CODIGO)
);

CREATE SEQUENCE GEN_TCEMT_LDORISCO;

SET TERM ^ ;
CREATE TRIGGER TCEMT_LDORISCO_BI FOR TCEMT_LDORISCO
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
        NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_LDORISCO;
END^
SET TERM ; ^

/* Tax active-debt inscriptions (TIPO 1 to 4). */
CREATE TABLE TCEMT_INSCDIVTRIB (
    CODIGO                  INTEGER NOT NULL,
    DATAINSCRICAO           DATE,
    ANOREF                  VARCHAR(4),
    CODRE                   VARCHAR(13),
    TIPO                    VARCHAR(1),
    VALOR                   NUMERIC(15,2),
    EMPRESA                 INTEGER,
    CONSTRAINT PK_TCEMT_INSCDIVTRIB PRIMARY KEY (CODIGO)
);

CREATE SEQUENCE GEN_TCEMT_INSCDIVTRIB;

SET TERM ^ ;
CREATE TRIGGER TCEMT_INSCDIVTRIB_BI FOR TCEMT_INSCDIVTRIB
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
        NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_INSCDIVTRIB;
END^
SET TERM ; ^

/* Non-tax active-debt inscriptions, with the debtor (DESFOR). */
CREATE TABLE TCEMT_INSCDIVNTRIB (
    CODIGO                  INTEGER NOT NULL,
    DATAINSCRICAO           DATE,
    ANOREF                  VARCHAR(4),
    CODRE                   VARCHAR(13),
    VALOR                   NUMERIC(15,2),
    EMPRESA                 INTEGER,
    PROCESSOTCE             VARCHAR(14),
    DESCRICAO               VARCHAR(100),
    CODIF                   INTEGER,
    CONSTRAINT PK_TCEMT_INSCDIVNTRIB PRIMARY KEY (CODIGO)
);

CREATE SEQUENCE GEN_TCEMT_INSCDIVNTRIB;

SET TERM ^ ;
CREATE TRIGGER TCEMT_INSCDIVNTRIB_BI FOR TCEMT_INSCDIVNTRIB
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
        NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_INSCDIVNTRIB;
END^
SET TERM ; ^

/* Write-offs of tax active debt. */
CREATE TABLE TCEMT_BXDIVTRIB (
    CODIGO                  INTEGER NOT NULL,
    DTINSC                  DATE,
    ANOREF                  VARCHAR(4),
    CODRE                   VARCHAR(13),
    TIPO                    VARCHAR(1),
    MODALIDADE              VARCHAR(2),
    DTBAIXA                 DATE,
    VLRPRINCIPAL            NUMERIC(18,2),
    VLRENCARGOS             NUMERIC(18,2),
    MOTIVO                  VARCHAR(120),
    EMPRESA                 INTEGER,
    LEI_NUMERO              INTEGER,
    ANOLEI                  VARCHAR(4),
    CONSTRAINT PK_TCEMT_BXDIVTRIB PRIMARY KEY (CODIGO)
);

CREATE SEQUENCE GEN_TCEMT_BXDIVTRIB;

SET TERM ^ ;
CREATE TRIGGER TCEMT_BXDIVTRIB_BI FOR TCEMT_BXDIVTRIB
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
        NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_BXDIVTRIB;
END^
SET TERM ; ^

/* Write-offs of non-tax active debt; CODINSC is the inscription written off. */
CREATE TABLE TCEMT_BXDIVNTRIB (
    CODIGO                  INTEGER NOT NULL,
    DTINSC                  DATE,
    ANOREF                  VARCHAR(4),
    CODRE                   VARCHAR(13),
    MODALIDADE              VARCHAR(2),
    DTBAIXA                 DATE,
    VLRPRINCIPAL            NUMERIC(18,2),
    VLRENCARGOS             NUMERIC(18,2),
    MOTIVO                  VARCHAR(120),
    EMPRESA                 INTEGER,
    LEI_NUMERO              INTEGER,
    CODINSC                 INTEGER,
    ANOLEI                  VARCHAR(4),
    CONSTRAINT PK_TCEMT_BXDIVNTRIB PRIMARY KEY (CODIGO)
);

CREATE SEQUENCE GEN_TCEMT_BXDIVNTRIB;

SET TERM ^ ;
CREATE TRIGGER TCEMT_BXDIVNTRIB_BI FOR TCEMT_BXDIVNTRIB
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
        NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_BXDIVNTRIB;
END^
SET TERM ; ^

/* Internal-control system (MES 99 marks an initial-load row). */
CREATE TABLE TCEMT_SCI (
    CODIGO                  INTEGER NOT NULL,
    IMPLANTADO              VARCHAR(3),
    MES                     VARCHAR(2),
    ANO                     VARCHAR(4),
    ORGAO                   VARCHAR(1),
    LEI                     VARCHAR(10),
    DTLEI                   DATE,
    EMPRESA                 INTEGER,
    CONSTRAINT PK_TCEMT_SCI PRIMARY KEY (CODIGO)
);

CREATE SEQUENCE GEN_TCEMT_SCI;

SET TERM ^ ;
CREATE TRIGGER TCEMT_SCI_BI FOR TCEMT_SCI
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
        NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_SCI;
END^
SET TERM ; ^

/* Internal-control norms. */
CREATE TABLE TCEMT_CINORMAS (
    CODIGO                  INTEGER NOT NULL,
    SADM                    INTEGER,
    ASSUNTO                 VARCHAR(255),
    DATA_CADASTRO           DATE,
    EMPRESA                 INTEGER,
    CONSTRAINT PK_TCEMT_CINORMAS PRIMARY KEY (CODIGO)
);

CREATE SEQUENCE GEN_TCEMT_CINORMAS;

SET TERM ^ ;
CREATE TRIGGER TCEMT_CINORMAS_BI FOR TCEMT_CINORMAS
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
        NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_CINORMAS;
END^
SET TERM ; ^

/* Internal-control plan: percentage concluded per administrative system and month. */
CREATE TABLE TCEMT_CIPLANO (
    CODIGO                  INTEGER NOT NULL,
    SADM                    INTEGER,
    MES                     VARCHAR(2),
    ANO                     VARCHAR(4),
    PERC                    NUMERIC(15,2),
    EMPRESA                 INTEGER NOT NULL,
    CONSTRAINT PK_TCEMT_CIPLANO PRIMARY KEY (CODIGO)
);

CREATE SEQUENCE GEN_TCEMT_CIPLANO;

SET TERM ^ ;
CREATE TRIGGER TCEMT_CIPLANO_BI FOR TCEMT_CIPLANO
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
        NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_CIPLANO;
END^
SET TERM ; ^

/* Responsible officials, by registration number. */
CREATE TABLE TCEMT_RESP (
    PESS_MATRICULA          VARCHAR(10) NOT NULL,
    NOME                    VARCHAR(60),
    RG                      VARCHAR(20),
    CASADO                  VARCHAR(3),
    CONJUGUE                VARCHAR(60),
    CPFCONJUGUE             VARCHAR(14),
    NOMEPAI                 VARCHAR(60),
    NOMEMAE                 VARCHAR(60),
    ENDERECO                VARCHAR(50),
    COMPLEMENTO             VARCHAR(20),
    BAIRRO                  VARCHAR(30),
    CEP                     VARCHAR(9),
    FONE                    VARCHAR(20),
    CELULAR                 VARCHAR(20),
    EMAIL                   VARCHAR(70),
    CRC                     VARCHAR(16),
    CONSTRAINT PK_TCEMT_RESP PRIMARY KEY (PESS_MATRICULA)
);

/* Pay of the responsible officials (MES 99 marks an initial-load row). */
CREATE TABLE TCEMT_REMRESP (
    CODIGO                  INTEGER NOT NULL,
    MES                     VARCHAR(2),
    ANO                     VARCHAR(4),
    LEI                     VARCHAR(10),
    DTLEI                   DATE,
    EMPRESA                 INTEGER,
    TIPO                    VARCHAR(2),
    DTVIG                   DATE,
    VALOR                   NUMERIC(18,2),
    CONSTRAINT PK_TCEMT_REMRESP PRIMARY KEY (CODIGO)
);

CREATE SEQUENCE GEN_TCEMT_REMRESP;

SET TERM ^ ;
CREATE TRIGGER TCEMT_REMRESP_BI FOR TCEMT_REMRESP
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
        NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_REMRESP;
END^
SET TERM ; ^

/* Activity periods of the responsible officials. */
CREATE TABLE TCEMT_RESPATIV (
    CODIGO                  INTEGER NOT NULL,
    PESS_MATRICULA          VARCHAR(10) NOT NULL,
    TIPO_RESP               VARCHAR(2) NOT NULL,
    TIPO_ATIV               VARCHAR(1) NOT NULL,
    DATA_REF                DATE NOT NULL,
    ORG_CODIGO              VARCHAR(2) NOT NULL,
    ORDENADOR               VARCHAR(3) NOT NULL,
    CONSTRAINT PK_TCEMT_RESPATIV PRIMARY KEY (CODIGO)
);

CREATE SEQUENCE GEN_TCEMT_RESPATIV;

SET TERM ^ ;
CREATE TRIGGER TCEMT_RESPATIV_BI FOR TCEMT_RESPATIV
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
        NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_RESPATIV;
END^
SET TERM ; ^

/* Asset declarations of the officials, per activity period. */
CREATE TABLE TCEMT_RESPBEM (
    CODIGO                  INTEGER NOT NULL,
    CODATIV                 INTEGER,
    DATA_DECL               DATE,
    TIPO_BEM                INTEGER,
    COMPL_BEM               VARCHAR(256),
    REG_CARTORIO            VARCHAR(20),
    CARTORIO                VARCHAR(50),
    ENDERECO                VARCHAR(80),
    DTAQUISICAO             DATE,
    CODIF                   INTEGER,
    VALOR                   NUMERIC(18,2),
    CONSTRAINT PK_TCEMT_RESPBEM PRIMARY KEY (CODIGO)
);

CREATE SEQUENCE GEN_TCEMT_RESPBEM;

SET TERM ^ ;
CREATE TRIGGER TCEMT_RESPBEM_BI FOR TCEMT_RESPBEM
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
        NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_RESPBEM;
END^
SET TERM ; ^

/* Debt balances of the officials, per activity period. */
CREATE TABLE TCEMT_RESPDIV (
    CODIGO                  INTEGER NOT NULL,
    CODATIV                 INTEGER,
    DATASALDO               DATE,
    ORIGEM_DIVIDA           VARCHAR(256),
    VALOR                   NUMERIC(18,2),
    CONSTRAINT PK_TCEMT_RESPDIV PRIMARY KEY (CODIGO)
);

CREATE SEQUENCE GEN_TCEMT_RESPDIV;

SET TERM ^ ;
CREATE TRIGGER TCEMT_RESPDIV_BI FOR TCEMT_RESPDIV
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
        NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_RESPDIV;
END^
SET TERM ; ^

/* Public debt inscriptions. */
CREATE TABLE TCEMT_DIVIDAPUBLICA (
    CODIGO                  INTEGER NOT NULL,
    LEI                     VARCHAR(10),
    DTLEI                   DATE,
    TIPO                    VARCHAR(2),
    OUTRO_TIPO              VARCHAR(50),
    NUMDOCUMENTO            VARCHAR(20),
    TIPOMOEDA               VARCHAR(1),
    VALORAUTORIZADO         NUMERIC(18,2),
    VALORCONTRATADO         NUMERIC(18,2),
    QTDPARCELA              INTEGER,
    VALORPARCELA            NUMERIC(18,2),
    DTPRIMEIRAPARCELA       DATE,
    BANCO                   VARCHAR(3),
    CODIF                   INTEGER,
    CONTRATOTITULO          VARCHAR(1),
    CONTRATO                VARCHAR(7),
    NUMINICIAL              INTEGER,
    EMPRESA                 INTEGER,
    DATAINSC                DATE,
    SEQPRECATORIO           INTEGER,
    CONSTRAINT PK_TCEMT_DIVIDAPUBLICA PRIMARY KEY (CODIGO)
);

CREATE SEQUENCE GEN_TCEMT_DIVIDAPUBLICA;

SET TERM ^ ;
CREATE TRIGGER TCEMT_DIVIDAPUBLICA_BI FOR TCEMT_DIVIDAPUBLICA
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
        NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_DIVIDAPUBLICA;
END^
SET TERM ; ^

/* Balances of the public debts at a reference date. */
CREATE TABLE TCEMT_DIVIDASALDO (
    CODDIVIDA               INTEGER NOT NULL,
    DATAREF                 DATE NOT NULL,
    VALOR                   NUMERIC(18,2),
    QTDPARCELA              INTEGER,
    CONSTRAINT PK_TCEMT_DIVIDASALDO PRIMARY KEY (CODDIVIDA, DATAREF)
);

/* Certificates of the bidders of a process (CADLIC NNNN/YY). */
CREATE TABLE TCEMT_LICPARTCERT (
    CODIGO                  INTEGER NOT NULL,
    CADLIC                  VARCHAR(7) NOT NULL,
    CODIF                   INTEGER NOT NULL,
    NUMCERT                 VARCHAR(25),
    TIPOCERT                VARCHAR(2),
    DATAEMISSAO             DATE,
    DATAVALIDADE            DATE,
    CONSTRAINT PK_TCEMT_LICPARTCERT PRIMARY KEY (CODIGO)
);

CREATE SEQUENCE GEN_TCEMT_LICPARTCERT;

SET TERM ^ ;
CREATE TRIGGER TCEMT_LICPARTCERT_BI FOR TCEMT_LICPARTCERT
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
        NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_LICPARTCERT;
END^
SET TERM ; ^

/* Miscellaneous documents; the window numbers CODIGO itself. */
CREATE TABLE TCEMT_DOCDIVERSOS (
    CODIGO                  INTEGER NOT NULL,
    DD_NUMERO               VARCHAR(16) NOT NULL,
    DD_EXERCICIO            VARCHAR(4) NOT NULL,
    DD_MESCOMPETENCIA       INTEGER NOT NULL,
    TDD_CODIGO              INTEGER,
    DD_NOMEARQPDF           VARCHAR(19),
    TIPO                    VARCHAR(15) DEFAULT 'MENSAL' NOT NULL,
    DATA_TEMP               DATE,
    CONSTRAINT PK_TCEMT_DOCDIVERSOS PRIMARY KEY (CODIGO)
);

/* Per-diem allowances of earlier versions (no window keeps it any more). */
CREATE TABLE TCEMT_DIARIA (
    CODIGO                  INTEGER NOT NULL,
    EMPRESA                 INTEGER NOT NULL,
    EMPENHO                 INTEGER NOT NULL,
    FICHA                   INTEGER NOT NULL,
    MATRICULA               VARCHAR(10),
    CARGO_CODIGO            VARCHAR(7),
    DATASAIDA               DATE,
    DATARETORNO             DATE,
    VALOR                   NUMERIC(15,2),
    QUANTIDADE              NUMERIC(15,1),
    TIPODIARIA              VARCHAR(30),
    NATUREZADIARIA          VARCHAR(30),
    DATADOCUMENTODIARIA     DATE,
    DESTINO                 VARCHAR(50),
    OBJETIVO                VARCHAR(120),
    DATA_EMP                DATE,
    BENEFICIARIO            VARCHAR(100),
    CFPESSUG_CODIGO         VARCHAR(10),
    DT_LIQUIDACAO           DATE,
    CONSTRAINT PK_TCEMT_DIARIA PRIMARY KEY (CODIGO)
);

CREATE SEQUENCE GEN_TCEMT_DIARIA;

SET TERM ^ ;
CREATE TRIGGER TCEMT_DIARIA_BI FOR TCEMT_DIARIA
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
        NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_DIARIA;
END^
SET TERM ; ^

/* Details of the manual entries point at their masters; a master row can be renumbered. */
ALTER TABLE TCEMT_RESPBEM ADD CONSTRAINT FK_TCEMT_RESPBEM_ATIV
    FOREIGN KEY (CODATIV) REFERENCES TCEMT_RESPATIV (CODIGO) ON UPDATE CASCADE;
ALTER TABLE TCEMT_RESPDIV ADD CONSTRAINT FK_TCEMT_RESPDIV_ATIV
    FOREIGN KEY (CODATIV) REFERENCES TCEMT_RESPATIV (CODIGO) ON UPDATE CASCADE;
ALTER TABLE TCEMT_DIVIDASALDO ADD CONSTRAINT FK_TCEMT_DIVIDASALDO_DIVIDA
    FOREIGN KEY (CODDIVIDA) REFERENCES TCEMT_DIVIDAPUBLICA (CODIGO) ON UPDATE CASCADE;
