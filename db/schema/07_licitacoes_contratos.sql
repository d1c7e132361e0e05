/* Accounting database: procurement (processes, items, lots, bids, committees and documents),
   contracts and covenants. */

/* Products and their units of measure. */
CREATE TABLE CADEST (
    CADPRO              VARCHAR(15) NOT NULL,
    DISC1               VARCHAR(255),
    UNID1               VARCHAR(5),
    TIPOPRO             CHAR(1),        /* 'S' service, 'C' fuel... */
    CONSTRAINT PK_CADEST PRIMARY KEY (CADPRO)
);

CREATE TABLE CADUNIMEDIDA (
    SIGLA               VARCHAR(5) NOT NULL,
    DESCRICAO           VARCHAR(40),
    TCEMT_COD           VARCHAR(2),     /* the court's unit code */
    CONSTRAINT PK_CADUNIMEDIDA PRIMARY KEY (SIGLA)
);

/* Bidding processes. DTENVIO_TCE is the date the process is sent to the court. */
CREATE TABLE CADLIC (
    NUMLIC              INTEGER NOT NULL,
    PROCLIC             VARCHAR(9),     /* process number NNNNNN/YY */
    NUMPRO              INTEGER,
    EMPRESA             INTEGER,
    CODCCUSTO           INTEGER,
    DATAE               DATE,
    LICIT               VARCHAR(40),    /* modality text */
    ESPECIETCE          VARCHAR(2),     /* the court's modality code */
    COMP                INTEGER,        /* situation: 0, 1 open, 2, 3 homologated, 4 ... */
    DISCR               VARCHAR(1000),  /* object */
    DISCR7              VARCHAR(40),    /* judgement type */
    DTPUB               DATE,
    TIPOPUBL            VARCHAR(60),
    DTENC               DATE,
    DTENV               DATE,
    DTADJ               DATE,
    DTHOM               DATE,
    DTENVIO_TCE         DATE,
    REGISTROPRECO       CHAR(1),
    PARECERRESP         VARCHAR(50),
    PARECERRESPTPDOC    VARCHAR(5),
    PARECERRESPDOC      VARCHAR(20),
    CONSTRAINT PK_CADLIC PRIMARY KEY (NUMLIC)
);

/* Official bidding number of a process. */
CREATE TABLE CADLICITACAO (
    NUMLIC              INTEGER NOT NULL,
    NLICITACAO          INTEGER,
    LICITACAO           VARCHAR(10),
    PROCLIC             VARCHAR(9),
    CONSTRAINT PK_CADLICITACAO PRIMARY KEY (NUMLIC)
);

/* Lots of a process. */
CREATE TABLE CADLOTELIC (
    NUMLIC              INTEGER NOT NULL,
    LOTELIC             VARCHAR(5) NOT NULL,
    DESCR               VARCHAR(255),
    CONSTRAINT PK_CADLOTELIC PRIMARY KEY (NUMLIC, LOTELIC)
);

/* Items of a process, with estimated quantity and value. */
CREATE TABLE CADPROLIC (
    NUMLIC              INTEGER NOT NULL,
    ITEM                INTEGER NOT NULL,
    CADPRO              VARCHAR(15),
    LOTELIC             VARCHAR(5),
    FICHA               INTEGER,
    ELEMENTO            VARCHAR(2),
    DESDOBRO            VARCHAR(2),
    BALCO_TCE           VARCHAR(11),
    QUAN1               NUMERIC(15,3),
    VATOMED1            NUMERIC(15,2),
    CONSTRAINT PK_CADPROLIC PRIMARY KEY (NUMLIC, ITEM)
);

/* Bids: an item quoted by a supplier (SUBEM '1' for the winning bid). */
CREATE TABLE CADPRO (
    CODIGO              INTEGER NOT NULL,
    NUMLIC              INTEGER,
    CODIF               INTEGER,
    CADPRO              VARCHAR(15),
    ITEM                INTEGER,
    ITEM_MASK           VARCHAR(10),
    FICHA               INTEGER,
    CODCCUSTO           INTEGER,
    QUAN1               NUMERIC(15,3),
    VAUN1               NUMERIC(15,4),
    VATO1               NUMERIC(15,2),
    SUBEM               CHAR(1),
    CONSTRAINT PK_CADPRO PRIMARY KEY (CODIGO)
);

/* Participants of a process (STATUS 'A' qualified). */
CREATE TABLE PROLIC (
    NUMLIC              INTEGER NOT NULL,
    CODIF               INTEGER NOT NULL,
    STATUS              CHAR(1),
    CONSTRAINT PK_PROLIC PRIMARY KEY (NUMLIC, CODIF)
);

/* Document models of the procurement module; CODIGO_TCE is the court's document type. */
CREATE TABLE MODELO_RTF (
    CODIGO              INTEGER NOT NULL,
    TITULO              VARCHAR(80),
    CABECALHO           CHAR(1),
    MODALIDADE          VARCHAR(4),
    PAR1                CHAR(1),
    PAR2                CHAR(1),
    PAR3                CHAR(1),
    PAR4                CHAR(1),
    PAR5                CHAR(1),
    PAR6                CHAR(1),
    PAR7                CHAR(1),
    PAR8                CHAR(1),
    PAR9                CHAR(1),
    PAR10               CHAR(1),
    LISTAR              CHAR(1),
    CODIGO_TCE          INTEGER,
    CONSTRAINT PK_MODELO_RTF PRIMARY KEY (CODIGO)
);

/* Documents printed for a process (NUMERO holds the supplier of an invitation). */
CREATE TABLE DOCUMENTOS_RTF (
    CODIGO              INTEGER NOT NULL,
    NUMLIC              INTEGER,
    TIPO                INTEGER,        /* MODELO_RTF.CODIGO */
    NUMERO              INTEGER,
    DATADOC             DATE,
    CONSTRAINT PK_DOCUMENTOS_RTF PRIMARY KEY (CODIGO)
);

/* Publications of a process. */
CREATE TABLE PUBLICLIC (
    CODIGO              INTEGER NOT NULL,
    NUMLIC              INTEGER,
    NOMPUBL             VARCHAR(255),
    DTPUBL              DATE,
    CONSTRAINT PK_PUBLICLIC PRIMARY KEY (CODIGO)
);

/* Bidding committees, their processes and members. */
CREATE TABLE COMISSAO (
    CODCOMISS           INTEGER NOT NULL,
    PORTARIA            VARCHAR(16),
    DATA                DATE,
    CONSTRAINT PK_COMISSAO PRIMARY KEY (CODCOMISS)
);

CREATE TABLE LICITCOMISS (
    NUMLIC              INTEGER NOT NULL,
    CODCOMISS           INTEGER NOT NULL,
    CONSTRAINT PK_LICITCOMISS PRIMARY KEY (NUMLIC, CODCOMISS)
);

CREATE TABLE MEMBROS (
    CODIGO              INTEGER NOT NULL,
    CODCOMISS           INTEGER,
    NOME                VARCHAR(60),
    CPF                 VARCHAR(14),
    CARGO               VARCHAR(40),
    CONSTRAINT PK_MEMBROS PRIMARY KEY (CODIGO)
);

/* Procurement settings (row ID 1). */
CREATE TABLE PARAMCOPRAS (
    ID                  INTEGER NOT NULL,
    AGRUPACAO           VARCHAR(1),
    CONSTRAINT PK_PARAMCOPRAS PRIMARY KEY (ID)
);

/* Public works. */
CREATE TABLE CADOBRA (
    NUMERO              INTEGER NOT NULL,
    DESCRICAO           VARCHAR(255),
    CONSTRAINT PK_CADOBRA PRIMARY KEY (NUMERO)
);

/* Contracts (CODIGO 'NNNN/YY'). */
CREATE TABLE CONTRATOS (
    CODIGO              VARCHAR(7) NOT NULL,
    EMPRESA             INTEGER,
    CODIF               INTEGER,
    TIPOCO              VARCHAR(2),     /* contract type */
    DTASSI              DATE,
    VIGENI              DATE,
    VIGENF              DATE,
    OBJETI              VARCHAR(255),
    OBJETO              VARCHAR(255),
    VALCON              NUMERIC(15,2),
    RESPON              VARCHAR(50),
    CPFLEG              VARCHAR(20),    /* legal representative's tax number */
    NUMLIC              INTEGER,
    PROCLIC             VARCHAR(9),
    NUMLICMOD           VARCHAR(7),
    FLEGAL              VARCHAR(60),    /* legal basis */
    MODALI              VARCHAR(40),
    DTPUBL              DATE,
    VEICPUB             VARCHAR(255),
    CONSTRAINT PK_CONTRATOS PRIMARY KEY (CODIGO)
);

/* Contract amendments (TERMO 'NNNNN/YY'). */
CREATE TABLE CONTRATOSADITAMENTO (
    CODIGO              INTEGER NOT NULL,
    CONTRATO            VARCHAR(7),
    TERMO               VARCHAR(8),
    DTLAN               DATE,
    DATAINSC            DATE,
    DATAENCERRAMENTO    DATE,
    VALOR               NUMERIC(15,2),
    DESCRICAO           VARCHAR(1000),
    CONSTRAINT PK_CONTRATOSADITAMENTO PRIMARY KEY (CODIGO)
);

/* Price-adjustment annotations of contracts. */
CREATE TABLE CONTRATOSAPOSTILAMENTO (
    CODIGO              INTEGER NOT NULL,
    CONTRATO            VARCHAR(7),
    TERMO               VARCHAR(8),
    DTLAN               DATE,
    VALOR               NUMERIC(15,2),
    CONSTRAINT PK_CONTRATOSAPOSTILAMENTO PRIMARY KEY (CODIGO)
);

/* Budget allocations of contracts. */
CREATE TABLE CONTRATOS_DOTACAO (
    CODIGO              INTEGER NOT NULL,
    CONTRATO            VARCHAR(7),
    CODLO               VARCHAR(7),
    CFPRO               VARCHAR(16),
    CATEC               VARCHAR(12),
    VALOR               NUMERIC(15,2),
    CONSTRAINT PK_CONTRATOS_DOTACAO PRIMARY KEY (CODIGO)
);

/* Covenants: grantor (CODIF_CONC) and beneficiary (CODIF) with their kinds and shares. */
CREATE TABLE CADCONV (
    CONVENIO            INTEGER NOT NULL,
    NUMCONV             INTEGER,
    ANO                 VARCHAR(4),
    NUMERO              VARCHAR(7),     /* contract code of the covenant, when it has one */
    EMPRESA             INTEGER,
    NOME                VARCHAR(120),
    TIPO                VARCHAR(20),
    MODALIDADE          VARCHAR(20),
    CODIF               INTEGER,
    CODIF_CONC          INTEGER,
    TIPOFAVOREC         VARCHAR(20),
    TIPOCONC            VARCHAR(20),
    PARTICFAVOR         NUMERIC(15,2),
    PARTICCONC          NUMERIC(15,2),
    DATA                DATE,
    DTVENC              DATE,
    DTPUB               DATE,
    ESPECIF             VARCHAR(255),   /* object */
    VALOR               NUMERIC(15,2),
    NUMPARCELA          INTEGER,
    TIPOPRES            VARCHAR(30),
    CONTA               INTEGER,
    BALCO               VARCHAR(20),
    LEGISLACAONUM       VARCHAR(12),
    NUMOBRA             INTEGER,
    FUNCAO              VARCHAR(2),
    CONSTRAINT PK_CADCONV PRIMARY KEY (CONVENIO)
);

/* Covenant amendments. */
CREATE TABLE CADCONVADITAMENTO (
    CODIGO              INTEGER NOT NULL,
    CONVENIO            INTEGER,
    TERMO               VARCHAR(8),
    DTLAN               DATE,
    DATAENCERRAMENTO    DATE,
    VALOR               NUMERIC(15,2),
    DESCRICAO           VARCHAR(1000),
    CONSTRAINT PK_CADCONVADITAMENTO PRIMARY KEY (CODIGO)
);
