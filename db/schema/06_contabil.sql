/* Accounting database: the suite's chart, the court's chart and the court-plan journal. */

/* The suite's chart of accounts. */
CREATE TABLE CONPLA (
    BALCO               VARCHAR(20) NOT NULL,
    TITCO               VARCHAR(100),
    CONSTRAINT PK_CONPLA PRIMARY KEY (BALCO)
);

/* The court's chart of accounts: eleven-digit codes, TIPO 'A' analytic / 'S' synthetic,
   D_C nature, GRUPO 'F' financial / 'O' budgetary. */
CREATE TABLE CONPLA_TCE (
    BALCO               VARCHAR(11) NOT NULL,
    TITCO               VARCHAR(100),
    TIPO                CHAR(1),
    D_C                 CHAR(1),
    GRUPO               CHAR(1),
    CONSTRAINT PK_CONPLA_TCE PRIMARY KEY (BALCO)
);

/* Monthly balances of the court's chart per entity (UG). */
CREATE TABLE CONPLA_TCE_MES (
    UG                  INTEGER NOT NULL,
    MES                 SMALLINT NOT NULL,
    BALCO               VARCHAR(11) NOT NULL,
    SALDO_INICIAL       NUMERIC(15,2),
    DEBIT               NUMERIC(15,2),
    CREDI               NUMERIC(15,2),
    SALDO_FINAL         NUMERIC(15,2),
    CONSTRAINT PK_CONPLA_TCE_MES PRIMARY KEY (UG, MES, BALCO)
);

/* Extra-budgetary accounts of the court's chart. */
CREATE TABLE EXTRA (
    BALCO_TCE           VARCHAR(11) NOT NULL,
    NOME                VARCHAR(100),
    CONSTRAINT PK_EXTRA PRIMARY KEY (BALCO_TCE)
);

/* The court-plan daily journal ("Diário Aplic"). IE is the kind of entry: 0, 1 and 2
   opening entries, 4, 10, 32, 33 movements, 34 closing entries. */
CREATE TABLE CONDIA_TCE (
    CODIGO              INTEGER NOT NULL,
    UG                  INTEGER,        /* entity */
    BALCO               VARCHAR(11),
    DATAE               DATE,
    IE                  INTEGER,
    EVENTO              VARCHAR(5),
    SEQUENCIA           INTEGER,
    DEBIT               NUMERIC(15,2),
    CREDI               NUMERIC(15,2),
    DISCRI              VARCHAR(255),   /* history */
    CONTA               INTEGER,        /* bank account of the entry (DESCON) */
    CONSTRAINT PK_CONDIA_TCE PRIMARY KEY (CODIGO)
);
