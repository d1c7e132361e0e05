/* Annex tables: the values typed (or filled automatically) for the court's annexes.
   CODIGO is given by a sequence when a row is inserted with CODIGO 0 or null. */

/* Annex VII: social-security contributions to the own scheme (RPPS); one row per entity and month, eight values per area
   (ED education, SA health, FU Fundef, DE others): 1-4 employer, 5-8 employees. */
CREATE TABLE TCEMT_ANX_VII (
    CODIGO                  INTEGER NOT NULL,
    ENTIDADE                INTEGER NOT NULL,
    MES                     VARCHAR(2),
    ANO                     VARCHAR(4),
    ED_VALOR1               NUMERIC(15,2),
    ED_VALOR2               NUMERIC(15,2),
    ED_VALOR3               NUMERIC(15,2),
    ED_VALOR4               NUMERIC(15,2),
    ED_VALOR5               NUMERIC(15,2),
    ED_VALOR6               NUMERIC(15,2),
    ED_VALOR7               NUMERIC(15,2),
    ED_VALOR8               NUMERIC(15,2),
    SA_VALOR1               NUMERIC(15,2),
    SA_VALOR2               NUMERIC(15,2),
    SA_VALOR3               NUMERIC(15,2),
    SA_VALOR4               NUMERIC(15,2),
    SA_VALOR5               NUMERIC(15,2),
    SA_VALOR6               NUMERIC(15,2),
    SA_VALOR7               NUMERIC(15,2),
    SA_VALOR8               NUMERIC(15,2),
    FU_VALOR1               NUMERIC(15,2),
    FU_VALOR2               NUMERIC(15,2),
    FU_VALOR3               NUMERIC(15,2),
    FU_VALOR4               NUMERIC(15,2),
    FU_VALOR5               NUMERIC(15,2),
    FU_VALOR6               NUMERIC(15,2),
    FU_VALOR7               NUMERIC(15,2),
    FU_VALOR8               NUMERIC(15,2),
    DE_VALOR1               NUMERIC(15,2),
    DE_VALOR2               NUMERIC(15,2),
    DE_VALOR3               NUMERIC(15,2),
    DE_VALOR4               NUMERIC(15,2),
    DE_VALOR5               NUMERIC(15,2),
    DE_VALOR6               NUMERIC(15,2),
    DE_VALOR7               NUMERIC(15,2),
    DE_VALOR8               NUMERIC(15,2),
    CONSTRAINT PK_TCEMT_ANX_VII PRIMARY KEY (CODIGO)
);

CREATE SEQUENCE GEN_TCEMT_ANX_VII;

SET TERM ^ ;
CREATE TRIGGER TCEMT_ANX_VII_BI FOR TCEMT_ANX_VII
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
        NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_ANX_VII;
END^
SET TERM ; ^

/* Annex VIII: contributions to the general scheme (RGPS - INSS); one row per entity and month, eight values per area
   (ED education, SA health, FU Fundef, DE others): 1-4 employer, 5-8 employees. */
CREATE TABLE TCEMT_ANX_VIII (
    CODIGO                  INTEGER NOT NULL,
    ENTIDADE                INTEGER NOT NULL,
    MES                     VARCHAR(2),
    ANO                     VARCHAR(4),
    ED_VALOR1               NUMERIC(15,2),
    ED_VALOR2               NUMERIC(15,2),
    ED_VALOR3               NUMERIC(15,2),
    ED_VALOR4               NUMERIC(15,2),
    ED_VALOR5               NUMERIC(15,2),
    ED_VALOR6               NUMERIC(15,2),
    ED_VALOR7               NUMERIC(15,2),
    ED_VALOR8               NUMERIC(15,2),
    SA_VALOR1               NUMERIC(15,2),
    SA_VALOR2               NUMERIC(15,2),
    SA_VALOR3               NUMERIC(15,2),
    SA_VALOR4               NUMERIC(15,2),
    SA_VALOR5               NUMERIC(15,2),
    SA_VALOR6               NUMERIC(15,2),
    SA_VALOR7               NUMERIC(15,2),
    SA_VALOR8               NUMERIC(15,2),
    FU_VALOR1               NUMERIC(15,2),
    FU_VALOR2               NUMERIC(15,2),
    FU_VALOR3               NUMERIC(15,2),
    FU_VALOR4               NUMERIC(15,2),
    FU_VALOR5               NUMERIC(15,2),
    FU_VALOR6               NUMERIC(15,2),
    FU_VALOR7               NUMERIC(15,2),
    FU_VALOR8               NUMERIC(15,2),
    DE_VALOR1               NUMERIC(15,2),
    DE_VALOR2               NUMERIC(15,2),
    DE_VALOR3               NUMERIC(15,2),
    DE_VALOR4               NUMERIC(15,2),
    DE_VALOR5               NUMERIC(15,2),
    DE_VALOR6               NUMERIC(15,2),
    DE_VALOR7               NUMERIC(15,2),
    DE_VALOR8               NUMERIC(15,2),
    CONSTRAINT PK_TCEMT_ANX_VIII PRIMARY KEY (CODIGO)
);

CREATE SEQUENCE GEN_TCEMT_ANX_VIII;

SET TERM ^ ;
CREATE TRIGGER TCEMT_ANX_VIII_BI FOR TCEMT_ANX_VIII
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
        NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_ANX_VIII;
END^
SET TERM ; ^

/* Annex XXIII: tax executions started in the year. */
CREATE TABLE TCEMT_ANX_XXIII (
    CODIGO                  INTEGER NOT NULL,
    ENTIDADE                INTEGER NOT NULL,
    PROCESSO                VARCHAR(20),
    EXCECUTADO              VARCHAR(255),
    VALOR                   NUMERIC(15,2),
    SITUACAO                VARCHAR(100),
    MES                     VARCHAR(2),
    ANO                     VARCHAR(4),
    CONSTRAINT PK_TCEMT_ANX_XXIII PRIMARY KEY (CODIGO)
);

CREATE SEQUENCE GEN_TCEMT_ANX_XXIII;

SET TERM ^ ;
CREATE TRIGGER TCEMT_ANX_XXIII_BI FOR TCEMT_ANX_XXIII
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
        NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_ANX_XXIII;
END^
SET TERM ; ^

/* Annex XXIV: fiscal benefits granted. */
CREATE TABLE TCEMT_ANX_XXIV (
    CODIGO                  INTEGER NOT NULL,
    ENTIDADE                INTEGER NOT NULL,
    DATA                    DATE,
    SEGMENTO                VARCHAR(255),
    VIGENCIA                DATE,
    VALOR                   NUMERIC(15,2),
    TIPOBENEFICIO           VARCHAR(50),
    FINALIDADE              VARCHAR(255),
    LEI                     VARCHAR(20),
    CONSTRAINT PK_TCEMT_ANX_XXIV PRIMARY KEY (CODIGO)
);

CREATE SEQUENCE GEN_TCEMT_ANX_XXIV;

SET TERM ^ ;
CREATE TRIGGER TCEMT_ANX_XXIV_BI FOR TCEMT_ANX_XXIV
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
        NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_ANX_XXIV;
END^
SET TERM ; ^

/* Annex XXV: beneficiaries of fiscal benefits (EMPRESA is the beneficiary company). */
CREATE TABLE TCEMT_ANX_XXV (
    CODIGO                  INTEGER NOT NULL,
    ENTIDADE                INTEGER NOT NULL,
    LEI                     VARCHAR(20),
    DATA                    DATE,
    EMPRESA                 VARCHAR(255),
    VIGENCIA                DATE,
    CONSTRAINT PK_TCEMT_ANX_XXV PRIMARY KEY (CODIGO)
);

CREATE SEQUENCE GEN_TCEMT_ANX_XXV;

SET TERM ^ ;
CREATE TRIGGER TCEMT_ANX_XXV_BI FOR TCEMT_ANX_XXV
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
        NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_ANX_XXV;
END^
SET TERM ; ^

/* Annex XXIX: special account audits started in the month. */
CREATE TABLE TCEMT_ANX_XXIX (
    CODIGO                  INTEGER NOT NULL,
    ENTIDADE                INTEGER NOT NULL,
    DATA                    DATE,
    PROCESSO                VARCHAR(20),
    MOTIVO                  VARCHAR(255),
    RESPONSAVEL             VARCHAR(50),
    CONSTRAINT PK_TCEMT_ANX_XXIX PRIMARY KEY (CODIGO)
);

CREATE SEQUENCE GEN_TCEMT_ANX_XXIX;

SET TERM ^ ;
CREATE TRIGGER TCEMT_ANX_XXIX_BI FOR TCEMT_ANX_XXIX
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
        NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_ANX_XXIX;
END^
SET TERM ; ^

/* Annex XXX: special account audits concluded in the month. */
CREATE TABLE TCEMT_ANX_XXX (
    CODIGO                  INTEGER NOT NULL,
    ENTIDADE                INTEGER NOT NULL,
    PROCESSO                VARCHAR(20),
    PERIODO                 VARCHAR(50),
    MOTIVO                  VARCHAR(100),
    RESPONSAVEL             VARCHAR(100),
    CPF                     VARCHAR(14),
    ENDRESP                 VARCHAR(100),
    CONCLUSAO               VARCHAR(255),
    VALOR                   NUMERIC(15,2),
    PROCESSO_TCE            VARCHAR(20),
    MES                     VARCHAR(2),
    ANO                     VARCHAR(4),
    CONSTRAINT PK_TCEMT_ANX_XXX PRIMARY KEY (CODIGO)
);

CREATE SEQUENCE GEN_TCEMT_ANX_XXX;

SET TERM ^ ;
CREATE TRIGGER TCEMT_ANX_XXX_BI FOR TCEMT_ANX_XXX
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
        NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_ANX_XXX;
END^
SET TERM ; ^

/* Annex XXXII: use of the social-security resources. */
CREATE TABLE TCEMT_ANX_XXXII (
    CODIGO                  INTEGER NOT NULL,
    ENTIDADE                INTEGER NOT NULL,
    MES                     VARCHAR(2),
    ANO                     VARCHAR(4),
    VL_PROV                 NUMERIC(15,2),
    VL_OUTR                 NUMERIC(15,2),
    VL_DADM                 NUMERIC(15,2),
    VL_DAPL                 NUMERIC(15,2),
    CONSTRAINT PK_TCEMT_ANX_XXXII PRIMARY KEY (CODIGO)
);

CREATE SEQUENCE GEN_TCEMT_ANX_XXXII;

SET TERM ^ ;
CREATE TRIGGER TCEMT_ANX_XXXII_BI FOR TCEMT_ANX_XXXII
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
        NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_ANX_XXXII;
END^
SET TERM ; ^

/* Annex XXXIII: pay used as the base of the social-security contribution. */
CREATE TABLE TCEMT_ANX_XXXIII (
    CODIGO                  INTEGER NOT NULL,
    ENTIDADE                INTEGER NOT NULL,
    MES                     VARCHAR(2),
    ANO                     VARCHAR(4),
    VL_PREF                 NUMERIC(15,2),
    VL_CAMA                 NUMERIC(15,2),
    VL_ADMI                 NUMERIC(15,2),
    VL_INAT                 NUMERIC(15,2),
    CONSTRAINT PK_TCEMT_ANX_XXXIII PRIMARY KEY (CODIGO)
);

CREATE SEQUENCE GEN_TCEMT_ANX_XXXIII;

SET TERM ^ ;
CREATE TRIGGER TCEMT_ANX_XXXIII_BI FOR TCEMT_ANX_XXXIII
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
        NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_ANX_XXXIII;
END^
SET TERM ; ^

/* Annex XXXIV: contribution rates to the own scheme and their legal basis. */
CREATE TABLE TCEMT_ANX_XXXIV (
    CODIGO                  INTEGER NOT NULL,
    ENTIDADE                INTEGER NOT NULL,
    MES                     VARCHAR(2),
    ANO                     VARCHAR(4),
    AL_PATRONAL             NUMERIC(15,2),
    FU_PATRONAL             VARCHAR(255),
    AL_SERVIDOR             NUMERIC(15,2),
    FU_SERVIDOR             VARCHAR(255),
    AL_INATIVOS             NUMERIC(15,2),
    FU_INATIVOS             VARCHAR(255),
    AL_PENSIONI             NUMERIC(15,2),
    FU_PENSIONI             VARCHAR(255),
    CONSTRAINT PK_TCEMT_ANX_XXXIV PRIMARY KEY (CODIGO)
);

CREATE SEQUENCE GEN_TCEMT_ANX_XXXIV;

SET TERM ^ ;
CREATE TRIGGER TCEMT_ANX_XXXIV_BI FOR TCEMT_ANX_XXXIV
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
        NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_ANX_XXXIV;
END^
SET TERM ; ^

/* Annex XLI: expenditure on running the own scheme. */
CREATE TABLE TCEMT_ANX_XLI (
    CODIGO                  INTEGER NOT NULL,
    ENTIDADE                INTEGER NOT NULL,
    MES                     VARCHAR(2),
    ANO                     VARCHAR(4),
    DESCRICAO               VARCHAR(60),
    VALOR                   NUMERIC(15,2),
    CONSTRAINT PK_TCEMT_ANX_XLI PRIMARY KEY (CODIGO)
);

CREATE SEQUENCE GEN_TCEMT_ANX_XLI;

SET TERM ^ ;
CREATE TRIGGER TCEMT_ANX_XLI_BI FOR TCEMT_ANX_XLI
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
        NEW.CODIGO = NEXT VALUE FOR GEN_TCEMT_ANX_XLI;
END^
SET TERM ; ^

/* Annex XLII: justifications for documents not sent (no code; MOTIVO is a memo). */
CREATE TABLE TCEMT_ANX_XLII (
    MES                     VARCHAR(2) NOT NULL,
    ANO                     VARCHAR(4) NOT NULL,
    N_ITEM                  INTEGER NOT NULL,
    ENTIDADE                INTEGER NOT NULL,
    DOCUMENTO               VARCHAR(255),
    MOTIVO                  BLOB SUB_TYPE TEXT
);

