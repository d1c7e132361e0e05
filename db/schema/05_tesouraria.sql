/* Accounting database: bank and cash accounts, their ledger, transfers and reconciliation. */

/* Bank and cash accounts (BALCO '3111...' is the cash account). CONTA is the reduced
   accounting number, CONTAC the bank's own account number. */
CREATE TABLE DESCON (
    CONTA               INTEGER NOT NULL,
    CONTAC              VARCHAR(20),
    EMPRESA             INTEGER,
    BANCO               VARCHAR(3),
    AGENCIA             VARCHAR(10),
    RECUR               VARCHAR(60),    /* denomination */
    BALCO               VARCHAR(20),
    BALCO_TCE           VARCHAR(11),
    DTLAN               DATE,           /* opening date */
    DATA_ENCERRA        DATE,           /* closing date */
    CONSTRAINT PK_DESCON PRIMARY KEY (CONTA)
);

/* Cash and bank ledger entries per account. */
CREATE TABLE ORDCAI (
    CODIGO              INTEGER NOT NULL,
    CONTA               INTEGER,
    DTLAN               DATE,
    DEBIT               NUMERIC(15,2),
    CREDI               NUMERIC(15,2),
    HISTO               VARCHAR(255),
    CONSTRAINT PK_ORDCAI PRIMARY KEY (CODIGO)
);

/* Transfers between accounts. */
CREATE TABLE TRANSFERENCIA (
    CODIGO              INTEGER NOT NULL,
    NTRANSF             INTEGER,
    CONTAORIGEM         INTEGER,
    CONTADESTINO        INTEGER,
    DTLAN               DATE,
    VALOR               NUMERIC(15,2),
    CONSTRAINT PK_TRANSFERENCIA PRIMARY KEY (CODIGO)
);

/* Financial transfers between entities. */
CREATE TABLE TRANSFENTIDADE (
    TRANSFENTIDADE      INTEGER NOT NULL,
    ENTIDADEORIGEM      INTEGER,
    ENTIDADEDESTINO     INTEGER,
    DTLAN               DATE,
    VALOR               NUMERIC(15,2),
    HISTO               VARCHAR(255),
    CONSTRAINT PK_TRANSFENTIDADE PRIMARY KEY (TRANSFENTIDADE)
);

/* Schedule of financial transfers per entity. */
CREATE TABLE CROTRAN (
    CODIGO              INTEGER NOT NULL,
    EMPRESA             INTEGER,
    STATUS              VARCHAR(20),    /* 'À REPASSAR' or other */
    TOTAL               NUMERIC(15,2),
    CONSTRAINT PK_CROTRAN PRIMARY KEY (CODIGO)
);

/* Pending bank reconciliation items of each account (GRUPO 1 to 4), cleared on DTBAIXA. */
CREATE TABLE CONCILIACAO (
    CODIGO              INTEGER NOT NULL,
    CONTA               INTEGER,
    DTLAN               DATE,
    GRUPO               INTEGER,
    CHEQN               VARCHAR(15),
    DEBIT               NUMERIC(15,2),
    CREDI               NUMERIC(15,2),
    NOME                VARCHAR(60),
    DTBAIXA             DATE,
    CONSTRAINT PK_CONCILIACAO PRIMARY KEY (CODIGO)
);
