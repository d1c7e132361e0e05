/* Accounting database: commitments, their sub-entries (liquidations and payments), payment
   orders, withholdings, advances and per diem. */

/* Commitments (empenhos). TPEM: 'OR' ordinary, 'ES' estimative, 'GL' global, 'AD' advance,
   'AN'/'DA' annulments (PKEMPA points at the annulled commitment), 'RD' remainders. */
CREATE TABLE DESPES (
    PKEMP               INTEGER NOT NULL,
    NEMPG               INTEGER,        /* commitment number */
    FICHA               INTEGER,
    DATAE               DATE,
    TPEM                VARCHAR(2),
    VADEM               NUMERIC(15,2),
    ANULA               NUMERIC(15,2),  /* annulled amount */
    CODIF               INTEGER,
    PRODU               VARCHAR(2000),  /* history */
    CATEC               VARCHAR(12),
    CATEC_ANT           VARCHAR(12),    /* former category of a remainder */
    CFPRO               VARCHAR(16),
    CFPRO_ANT           VARCHAR(16),
    CODLO_ANT           VARCHAR(7),
    CATEGORIA           VARCHAR(1),
    GRUPO               VARCHAR(1),
    MODALIDADE          VARCHAR(2),
    ELEMENTO            VARCHAR(2),
    DESDOBRO            VARCHAR(2),
    BALCO_TCE           VARCHAR(11),
    GRUPO_TCE           VARCHAR(5),
    LICIT               VARCHAR(40),    /* tender modality text */
    PROCLIC             VARCHAR(9),     /* tender process NNNNNN/YY */
    NUMLICMOD           VARCHAR(7),     /* tender number by modality NNNNNYY */
    CONTRATO            VARCHAR(7),
    CONVENIO            INTEGER,
    CODOBRA             INTEGER,
    PKEMPA              INTEGER,
    DTPAG               DATE,
    TCEMT_TIPOENG       VARCHAR(2),     /* engineering-service type */
    TCEMT_CODGOBRAS     VARCHAR(20),    /* works code */
    TCEMT_DIVIDA        INTEGER,        /* public debt paid by the commitment */
    TIPO_FUNDMT         VARCHAR(1),     /* basis of a direct purchase */
    CONSTRAINT PK_DESPES PRIMARY KEY (PKEMP)
);

/* Sub-entries of a commitment: liquidations (TIPO 'L') and payments (TIPO 'P'). A payment
   names the liquidation it pays (NUMLIQ); an annulling sub-entry names the one it annuls (NUMSUBA). */
CREATE TABLE DESSUB (
    PKEMP               INTEGER NOT NULL,
    NUMSUB              INTEGER NOT NULL,
    TIPO                CHAR(1),
    DATAE               DATE,
    VADEM               NUMERIC(15,2),  /* liquidated amount (negative for an annulment) */
    VAPAG               NUMERIC(15,2),  /* paid amount */
    DTPAG               DATE,
    NUMLIQ              INTEGER,
    NUMSUBA             INTEGER,
    DOC                 VARCHAR(60),    /* supporting document text */
    PRODU               VARCHAR(2000),
    VENCI               DATE,           /* due date */
    PARCELA_DIVIDA      INTEGER,        /* public-debt instalment */
    CONSTRAINT PK_DESSUB PRIMARY KEY (PKEMP, NUMSUB)
);

/* Withholdings of a sub-entry, received by a revenue slot (RECDIS.FICHA). */
CREATE TABLE DESCSUB (
    PKEMP               INTEGER NOT NULL,
    NUMSUB              INTEGER NOT NULL,
    FICHA               INTEGER NOT NULL,
    VALOR               NUMERIC(15,2),
    CONSTRAINT PK_DESCSUB PRIMARY KEY (PKEMP, NUMSUB, FICHA)
);

/* Invoices of the liquidations. */
CREATE TABLE NOTA (
    CODIGO              INTEGER NOT NULL,
    PKEMP               INTEGER,
    NUMSUB              INTEGER,
    NOTA                VARCHAR(12),
    SERIE               VARCHAR(3),
    DTLAN               DATE,
    VALOR               NUMERIC(15,2),
    CONSTRAINT PK_NOTA PRIMARY KEY (CODIGO)
);

/* Advance data of a commitment (TIPO 'M' gives advance type 1). */
CREATE TABLE DESPESAD (
    PKEMP               INTEGER NOT NULL,
    NUMSUB              INTEGER NOT NULL,
    MATRICULA           VARCHAR(20),
    TIPO                CHAR(1),
    DTPRESTACAO         DATE,           /* date of the accounting */
    CONSTRAINT PK_DESPESAD PRIMARY KEY (PKEMP, NUMSUB)
);

/* Documents of an advance's accounting. */
CREATE TABLE DESPESADDOC (
    CODIGO              INTEGER NOT NULL,
    PKEMP               INTEGER,
    NUMSUB              INTEGER,
    DOCUM               VARCHAR(44),
    NOME                VARCHAR(80),
    PRODU               VARCHAR(255),
    TOTAL               NUMERIC(15,2),
    CONSTRAINT PK_DESPESADDOC PRIMARY KEY (CODIGO)
);

/* Accountability of transfers paid under covenants, and its documents. */
CREATE TABLE DESPESPRESTACAO (
    PRESTACAO           INTEGER NOT NULL,
    PKEMP               INTEGER,
    NUMSUB              INTEGER,
    CONSTRAINT PK_DESPESPRESTACAO PRIMARY KEY (PRESTACAO)
);

CREATE TABLE DESPESPRESTACAODOC (
    CODIGO              INTEGER NOT NULL,
    PRESTACAO           INTEGER,
    DOCUM               VARCHAR(44),
    ORIGEM              CHAR(1),
    TOTAL               NUMERIC(15,2),
    CONSTRAINT PK_DESPESPRESTACAODOC PRIMARY KEY (CODIGO)
);

/* Per-diem allowances of a commitment. */
CREATE TABLE TCMCE_DIARIA (
    CODIGO              INTEGER NOT NULL,
    PKEMP               INTEGER,
    NOME                VARCHAR(100),
    CPF                 VARCHAR(14),
    MATRICULA           VARCHAR(20),
    TIPO_IDENTIF        CHAR(1),        /* '1' registration, '2' CPF */
    CARGO_CODIGO        VARCHAR(7),
    CARGOLEICRIACAO     VARCHAR(10),
    DT_SAIDA            DATE,
    DT_CHEGADA          DATE,
    VLR_TOTAL           NUMERIC(15,2),
    QTD                 NUMERIC(15,1),
    TIPODIARIA          VARCHAR(30),
    NATUREZADIARIA      VARCHAR(30),
    DATADOCUMENTODIARIA DATE,
    CIDADE              VARCHAR(50),
    UF                  VARCHAR(2),
    MOTIVO              VARCHAR(255),
    CONSTRAINT PK_TCMCE_DIARIA PRIMARY KEY (CODIGO)
);

/* Payment orders (COMP 'S' settled). */
CREATE TABLE ORDPAG (
    ORDPG               INTEGER NOT NULL,
    ORDPGSEQ            INTEGER,
    DTPAG               DATE,
    VALOR               NUMERIC(15,2),
    COMP                CHAR(1),
    PRODU               VARCHAR(2000),
    CONSTRAINT PK_ORDPAG PRIMARY KEY (ORDPG)
);

/* Sub-entries paid by each payment order. */
CREATE TABLE SUBORD (
    ORDPG               INTEGER NOT NULL,
    PKEMP               INTEGER NOT NULL,
    NUMSUB              INTEGER NOT NULL,
    CONSTRAINT PK_SUBORD PRIMARY KEY (ORDPG, PKEMP, NUMSUB)
);

/* Apportionment of payment orders over commitments and bank or cash accounts
   (positive VALOR pays, negative annuls). */
CREATE TABLE RATEIO_PAGAMENTO (
    ID                  INTEGER NOT NULL,
    ORDPG               INTEGER,
    PKEMP               INTEGER,
    NUMSUB              INTEGER,
    NEMPG               INTEGER,
    EMPRESA             INTEGER,
    DTLAN               DATE,
    CONTA               INTEGER,
    CHEQN               VARCHAR(15),
    VALOR               NUMERIC(15,2),
    CONSTRAINT PK_RATEIO_PAGAMENTO PRIMARY KEY (ID)
);

/* Enrolment of the remainders to pay at the end of the year. */
CREATE TABLE FRESPA (
    PKEMP               INTEGER NOT NULL,
    EMPRESA             INTEGER,
    NEMPG               INTEGER,
    DATAE               DATE,
    CODIF               INTEGER,
    CODLO_ANT           VARCHAR(7),
    CFPRO_ANT           VARCHAR(16),
    CFPRO               VARCHAR(16),
    PROCESSADO          NUMERIC(15,2),
    NPROCESSADO         NUMERIC(15,2),
    CONSTRAINT PK_FRESPA PRIMARY KEY (PKEMP)
);
