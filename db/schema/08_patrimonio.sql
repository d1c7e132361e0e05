/* Accounting database: assets, their movements and committees, store requisitions and fleet. */

/* Departments and sectors; a department gives the entity, organ and unit of its assets. */
CREATE TABLE PT_CADPATD (
    CODIGO_DES          INTEGER NOT NULL,
    NOME_DES            VARCHAR(60),
    EMPRESA_DES         INTEGER,
    ORGAO_DES           VARCHAR(2),
    UNIDADE_DES         VARCHAR(2),
    CONSTRAINT PK_PT_CADPATD PRIMARY KEY (CODIGO_DES)
);

CREATE TABLE PT_CADPATS (
    CODIGO_SET          INTEGER NOT NULL,
    CODIGO_DES_SET      INTEGER,
    NOSET_SET           VARCHAR(60),
    CONSTRAINT PK_PT_CADPATS PRIMARY KEY (CODIGO_SET)
);

/* Asset register. ORIG_PAT: 'C' purchase, 'D' donation, 'F', 'P', 'O' loan (comodato).
   BALCO_PAT '3311...' movable, '3312...' immovable. */
CREATE TABLE PT_CADPAT (
    CODIGO_PAT          INTEGER NOT NULL,
    EMPRESA_PAT         INTEGER,
    CODIGO_GRU_PAT      VARCHAR(5),     /* group */
    CHAPA_PAT           VARCHAR(10),    /* plate number */
    DISCR_PAT           VARCHAR(255),
    DATAE_PAT           DATE,
    ORIG_PAT            CHAR(1),
    ORIGTIPO_PAT        VARCHAR(20),    /* loan origin: 'CEDIDO', 'RECEBIDO' */
    BALCO_PAT           VARCHAR(20),
    CODIGO_SET_PAT      INTEGER,
    CODIGO_SET_ATU_PAT  INTEGER,
    CODIGO_FOR_PAT      INTEGER,
    NOTA_PAT            VARCHAR(10),
    CPFCNPJ_DOACAO_PAT  VARCHAR(20),
    NOME_DOACAO_PAT     VARCHAR(60),
    PROPRI_PAT          VARCHAR(120),   /* location of an immovable asset */
    LEI_PAT             VARCHAR(10),    /* law or loan term NNNNN/YYYY */
    DATA_LEI_PAT        DATE,
    DTPRAZOCOM_PAT      DATE,           /* end of a loan */
    NEMPG_PAT           INTEGER,
    CONSTRAINT PK_PT_CADPAT PRIMARY KEY (CODIGO_PAT)
);

/* Write-off kinds. */
CREATE TABLE PT_CADBAI (
    CODIGO_BAI          INTEGER NOT NULL,
    DESCRICAO_BAI       VARCHAR(60),
    CONSTRAINT PK_PT_CADBAI PRIMARY KEY (CODIGO_BAI)
);

/* Asset revaluation committees and their members. */
CREATE TABLE PT_COMISSAO_REAV (
    CODIGO_COM          INTEGER NOT NULL,
    PORTARIA_COM        VARCHAR(16),
    DTPORTARIA_COM      DATE,
    CONSTRAINT PK_PT_COMISSAO_REAV PRIMARY KEY (CODIGO_COM)
);

CREATE TABLE PT_MEMBRO_COM_REAV (
    CODIGO_MEM          INTEGER NOT NULL,
    CODIGO_COM_MEM      INTEGER,
    MATRIC_MEM          VARCHAR(10),
    CONSTRAINT PK_PT_MEMBRO_COM_REAV PRIMARY KEY (CODIGO_MEM)
);

/* Asset movements: 'A' acquisition, 'B' write-off, 'R' revaluation (negative = depreciation). */
CREATE TABLE PT_MOVBEM (
    CODIGO_MOV          INTEGER NOT NULL,
    CODIGO_PAT_MOV      INTEGER,
    TIPO_MOV            CHAR(1),
    DATA_MOV            DATE,
    VALOR_MOV           NUMERIC(15,2),
    CODIGO_BAI_MOV      INTEGER,
    CODIGO_COM_MOV      INTEGER,
    DOCUMENTO_MOV       VARCHAR(10),
    NUMLIC_MOV          VARCHAR(10),
    PROCLIC_MOV         VARCHAR(9),
    BOLETIM_OCORRENCIA_MOV VARCHAR(20),
    PROC_ADM_MOV        VARCHAR(16),
    CONSTRAINT PK_PT_MOVBEM PRIMARY KEY (CODIGO_MOV)
);

/* Commitments of an asset. */
CREATE TABLE PT_CADPAT_EMPEN (
    CODIGO_PAT_PTE      INTEGER NOT NULL,
    NEMPG_PTE           INTEGER NOT NULL,
    ANOEMP_PTE          VARCHAR(4) NOT NULL,
    CONSTRAINT PK_PT_CADPAT_EMPEN PRIMARY KEY (CODIGO_PAT_PTE, NEMPG_PTE, ANOEMP_PTE)
);

/* Vehicles of the fleet, tied to their asset. */
CREATE TABLE VEICULO (
    PLACA               VARCHAR(8) NOT NULL,
    CODIGO_BEM_PAR      INTEGER,
    CODIGO_TIPO_VEI     VARCHAR(2),
    COMBUSTIVEL         CHAR(1),        /* 'A', 'D', 'G', 'F' */
    MODELO              VARCHAR(120),
    ANO                 VARCHAR(4),
    RENAVAM             VARCHAR(11),
    HORIMETRO           CHAR(1),
    CONSMAX             NUMERIC(15,2),
    DTPAGODPVAT         DATE,
    VRPAGODPVAT         NUMERIC(15,2),
    CONSTRAINT PK_VEICULO PRIMARY KEY (PLACA)
);

/* Gate log of vehicle trips. */
CREATE TABLE PORTARIA (
    CODIGO              INTEGER NOT NULL,
    PLACA               VARCHAR(8),
    SAIDA               TIMESTAMP,
    KMINI               VARCHAR(15),
    KMFIM               VARCHAR(15),
    CONSTRAINT PK_PORTARIA PRIMARY KEY (CODIGO)
);

/* Purchase orders. */
CREATE TABLE FCADPED (
    NUMPED              INTEGER NOT NULL,
    FICHA               INTEGER,
    ELEMENTO            VARCHAR(2),
    DESDOBRO            VARCHAR(2),
    BALCO_TCE           VARCHAR(11),
    CONSTRAINT PK_FCADPED PRIMARY KEY (NUMPED)
);

/* Store requisitions (NUM '00000' holds the opening balance) and their items. */
CREATE TABLE REQUI (
    REQUI               INTEGER NOT NULL,
    NUM                 VARCHAR(5),
    DATAE               DATE,
    NUMPED              INTEGER,
    SAID                CHAR(1),        /* 'S' issue */
    CONSTRAINT PK_REQUI PRIMARY KEY (REQUI)
);

CREATE TABLE ICADREQ (
    CODIGO              INTEGER NOT NULL,
    REQUI               INTEGER,
    CADPRO              VARCHAR(15),
    CODCCUSTO           INTEGER,
    QUAN2               NUMERIC(15,3),
    VATO1               NUMERIC(15,2),
    VATO2               NUMERIC(15,2),
    PLACA               VARCHAR(8),
    CONSTRAINT PK_ICADREQ PRIMARY KEY (CODIGO)
);
