/* Accounting database: revenue codes, revenue slots, forecast and collected revenue. */

/* Revenue codes (dddd.dd.dd.dd); CODRENUMERO is the code without punctuation. */
CREATE TABLE RECTAB (
    CODRE               VARCHAR(13) NOT NULL,
    NOMRE               VARCHAR(60),
    CODRENUMERO         VARCHAR(10),
    CONSTRAINT PK_RECTAB PRIMARY KEY (CODRE)
);

/* Revenue slots (FICHA): budget revenue (EXTRA 'N') and extra-budgetary receipts. */
CREATE TABLE RECDIS (
    FICHA               INTEGER NOT NULL,
    EMPRESA             INTEGER,
    CODRE               VARCHAR(13),
    EXTRA               CHAR(1),
    BALCO               VARCHAR(20),
    BALCO_TCE           VARCHAR(11),
    TOTOR               NUMERIC(15,2),  /* forecast */
    GRUPO_TCE           VARCHAR(3),     /* the court's resource source */
    FONGRUPO            VARCHAR(1),
    FONCODIGO           VARCHAR(2),
    FONINDUSO           VARCHAR(4),
    CONSTRAINT PK_RECDIS PRIMARY KEY (FICHA)
);

/* Revenue entries; an annulling entry names the entry it annuls (NLANC_ANULA). */
CREATE TABLE RECEIT (
    NLANC               INTEGER NOT NULL,
    NLANC_ANULA         INTEGER,
    FICHA               INTEGER,
    CONTA               INTEGER,        /* bank or cash account (DESCON) */
    DTLAN               DATE,
    VAREC               NUMERIC(15,2),
    HISTO               VARCHAR(255),
    PKEMP               INTEGER,        /* withholding: the commitment sub-entry it comes from */
    NUMSUB              INTEGER,
    CONVENIO            INTEGER,
    TRANSFENTIDADE      INTEGER,
    CONSTRAINT PK_RECEIT PRIMARY KEY (NLANC)
);

/* Revenue codes of each entity's budget. */
CREATE TABLE RECORC (
    EMPRESA             INTEGER NOT NULL,
    CODRE               VARCHAR(13) NOT NULL,
    CONSTRAINT PK_RECORC PRIMARY KEY (EMPRESA, CODRE)
);

/* Revenue forecast per code, yearly and month by month. */
CREATE TABLE PREREC (
    CODRE               VARCHAR(13) NOT NULL,
    TOTAL               NUMERIC(15,2),
    VJANEIRO            NUMERIC(15,2),
    VFEVEREIRO          NUMERIC(15,2),
    VMARCO              NUMERIC(15,2),
    VABRIL              NUMERIC(15,2),
    VMAIO               NUMERIC(15,2),
    VJUNHO              NUMERIC(15,2),
    VJULHO              NUMERIC(15,2),
    VAGOSTO             NUMERIC(15,2),
    VSETEMBRO           NUMERIC(15,2),
    VOUTUBRO            NUMERIC(15,2),
    VNOVEMBRO           NUMERIC(15,2),
    VDEZEMBRO           NUMERIC(15,2),
    CONSTRAINT PK_PREREC PRIMARY KEY (CODRE)
);
