/* Accounting database: client, entities and shared registers.
   Firebird 3, dialect 3, database character set WIN1252. */

/* The client: one row describing the public body that owns the database. */
CREATE TABLE CADCLI (
    CLNT1               VARCHAR(60),    /* client name */
    MEXER               CHAR(4),        /* exercise year */
    CGC                 VARCHAR(18),    /* CNPJ */
    ENDERE              VARCHAR(60),    /* address */
    CID                 VARCHAR(40),    /* city */
    EMPRESA             INTEGER,        /* the client's own entity */
    AUTORIZN            VARCHAR(60),    /* authorising officer: name and title */
    AUTORIZC            VARCHAR(60),
    PREN                VARCHAR(60),    /* authority (mayor, president): name, title, CPF */
    PRE                 VARCHAR(60),
    CPFPRE              VARCHAR(14),
    CONN                VARCHAR(60),    /* accountant */
    CON                 VARCHAR(60),
    CPFCON              VARCHAR(14),
    TESN                VARCHAR(60),    /* treasurer */
    TES                 VARCHAR(60),
    DFIN                VARCHAR(60),    /* finance officer */
    DFI                 VARCHAR(60),
    BLOQBANCO           CHAR(1),        /* 'S' while the database is locked for maintenance */
    BLOQNOME            VARCHAR(30),    /* who locked it */
    BLOQMSG             VARCHAR(255),   /* and why */
    TCEMT_NIVELDETALHA  CHAR(1),        /* court detail level: 'M' modality, 'E' element */
    TCEMT_CONTA         CHAR(1),        /* bank account form: 'R' reduced, 'C' complete */
    TCEMT_NUMLIC        CHAR(1)         /* procurement numbering: 'S' sequential, 'M' by modality */
);

/* Accounting entities (prefecture, chamber, funds...) with their officers. */
CREATE TABLE TABEMPRESA (
    EMPRESA             INTEGER NOT NULL,
    NOME                VARCHAR(80),
    ENDERECO            VARCHAR(60),
    BAIRRO              VARCHAR(60),
    CEP                 VARCHAR(9),
    FONE                VARCHAR(15),
    FAX                 VARCHAR(15),
    CGC                 VARCHAR(18),
    MNOME               CHAR(1),        /* 'T': reports carry the entity's own name */
    TIPO                INTEGER,        /* kind of entity; 7 and 9 are funds */
    COD_TCE             VARCHAR(10),    /* the court's code of the entity */
    RESP_LIQUIDA        VARCHAR(20),    /* registration of the officer who certifies liquidations */
    NOME_AUTORID        VARCHAR(40),
    CPF_AUTORID         VARCHAR(14),
    RG_AUTORID          VARCHAR(15),
    END_AUTORID         VARCHAR(80),
    FONE_AUTORID        VARCHAR(13),
    FILIACAO_AUTORID    VARCHAR(255),
    EMAIL_AUTORID       VARCHAR(30),
    CARGO_AUTORID       VARCHAR(45),
    INIMANDATO_AUTORID  VARCHAR(4),
    FIMMANDATO_AUTORID  VARCHAR(4),
    NOME_CONT           VARCHAR(40),
    CPF_CONT            VARCHAR(14),
    RG_CONT             VARCHAR(15),
    END_CONT            VARCHAR(80),
    FONE_CONT           VARCHAR(13),
    FILIACAO_CONT       VARCHAR(255),
    EMAIL_CONT          VARCHAR(30),
    INIMANDATO_CONT     VARCHAR(4),
    FIMMANDATO_CONT     VARCHAR(4),
    CRC_CONT            VARCHAR(20),
    UF_CRC_CONT         VARCHAR(2),
    NOME_TESOU          VARCHAR(40),
    CPF_TESOU           VARCHAR(14),
    RG_TESOU            VARCHAR(15),
    END_TESOU           VARCHAR(80),
    FONE_TESOU          VARCHAR(13),
    FILIACAO_TESOU      VARCHAR(255),
    EMAIL_TESOU         VARCHAR(30),
    CARGO_TESOU         VARCHAR(45),
    INIMANDATO_TESOU    VARCHAR(4),
    FIMMANDATO_TESOU    VARCHAR(4),
    NOME_ORDENA         VARCHAR(40),
    CPF_ORDENA          VARCHAR(14),
    RG_ORDENA           VARCHAR(15),
    END_ORDENA          VARCHAR(80),
    FONE_ORDENA         VARCHAR(13),
    FILIACAO_ORDENA     VARCHAR(255),
    EMAIL_ORDENA        VARCHAR(30),
    CARGO_ORDENA        VARCHAR(45),
    INIMANDATO_ORDENA   VARCHAR(4),
    FIMMANDATO_ORDENA   VARCHAR(4),
    MATR_ORDENA         VARCHAR(10),
    NOME_FINAN          VARCHAR(40),
    CPF_FINAN           VARCHAR(14),
    RG_FINAN            VARCHAR(15),
    END_FINAN           VARCHAR(80),
    FONE_FINAN          VARCHAR(13),
    FILIACAO_FINAN      VARCHAR(255),
    EMAIL_FINAN         VARCHAR(30),
    CARGO_FINAN         VARCHAR(45),
    INIMANDATO_FINAN    VARCHAR(4),
    FIMMANDATO_FINAN    VARCHAR(4),
    CONSTRAINT PK_TABEMPRESA PRIMARY KEY (EMPRESA)
);

/* The body's crest, printed on report headers. */
CREATE TABLE LOGO (
    CODIGO              INTEGER,
    LOGO                BLOB SUB_TYPE 0
);

/* Authorising officers by period and entity. */
CREATE TABLE ORDENPER (
    CODIGO              INTEGER NOT NULL,
    EMPRESA             INTEGER,
    PERINICI            DATE,
    PERFINAL            DATE,
    AUTORIZADOR_NOME    VARCHAR(60),
    AUTORIZADOR_CARGO   VARCHAR(60),
    CONSTRAINT PK_ORDENPER PRIMARY KEY (CODIGO)
);

/* Authorising officer of a budget unit. */
CREATE TABLE TABAUTORIZADOR (
    CODLO               VARCHAR(7) NOT NULL,
    NOME                VARCHAR(60),
    CARGO               VARCHAR(60),
    CONSTRAINT PK_TABAUTORIZADOR PRIMARY KEY (CODLO)
);

/* Organs, per power; CODAUDESP is the court's organ type. */
CREATE TABLE TABORGAO (
    PODER               VARCHAR(2) NOT NULL,
    ORGAO               VARCHAR(3) NOT NULL,
    NOME                VARCHAR(80),
    CODAUDESP           INTEGER,
    CONSTRAINT PK_TABORGAO PRIMARY KEY (PODER, ORGAO)
);

/* Budget units (CODLO = power + organ + unit) and the law that created each. */
CREATE TABLE TABUNIDADE (
    CODLO               VARCHAR(7) NOT NULL,
    PODER               VARCHAR(2),
    ORGAO               VARCHAR(2),
    UNIDADE             VARCHAR(2),
    NOME                VARCHAR(60),
    LEI_NUMERO          INTEGER,
    DT_LEI              DATE,
    CONSTRAINT PK_TABUNIDADE PRIMARY KEY (CODLO)
);

/* Programmes of the budget. */
CREATE TABLE TABPROGRAMA (
    PROGRAMA            VARCHAR(4) NOT NULL,
    NOME                VARCHAR(120),
    OBJETIVO            VARCHAR(1000),
    CONSTRAINT PK_TABPROGRAMA PRIMARY KEY (PROGRAMA)
);

/* Projects, activities and special operations (TIPO '1' project, '2' activity). */
CREATE TABLE TABPROJATIV (
    PROJATIV            VARCHAR(4) NOT NULL,
    NOME                VARCHAR(120),
    TIPO                CHAR(1),
    UNIDADE_MT          VARCHAR(2),     /* the court's unit of measure of the indicator */
    INDICADOR           VARCHAR(255),
    CONSTRAINT PK_TABPROJATIV PRIMARY KEY (PROJATIV)
);

/* Expenditure categories (economic classification d.d.dd.dd.dd). */
CREATE TABLE TABCATEC (
    CATEC               VARCHAR(12) NOT NULL,
    NOME                VARCHAR(120),
    CONSTRAINT PK_TABCATEC PRIMARY KEY (CATEC)
);

/* Municipalities (IBGE code). */
CREATE TABLE TABMUNICIPIO (
    CODIGO              VARCHAR(7) NOT NULL,
    UF                  VARCHAR(2),
    NOMECIDADE          VARCHAR(60),
    CONSTRAINT PK_TABMUNICIPIO PRIMARY KEY (CODIGO)
);

/* Suppliers and creditors, shared by every entity. */
CREATE TABLE DESFOR (
    CODIF               INTEGER NOT NULL,
    NOME                VARCHAR(60),
    INSMF               VARCHAR(20),    /* CPF or CNPJ, punctuated */
    CODTIP              VARCHAR(2),     /* '01' individual, '02' company */
    TIPO_EMPRESA        VARCHAR(3),     /* 'ME', 'EPP' */
    TIPO_EMPRESA_TCE    VARCHAR(1),
    SIMPLESNACIONAL     CHAR(1),
    NACIONALIDADE       VARCHAR(20),
    ENDER               VARCHAR(50),
    NUMERO              VARCHAR(10),
    COMPL               VARCHAR(20),
    BAIRRO              VARCHAR(30),
    CEPCI               VARCHAR(40),    /* city name */
    CODCIDADE           VARCHAR(7),
    UF                  VARCHAR(2),
    CEP                 VARCHAR(9),
    TELEF               VARCHAR(20),
    FAX                 VARCHAR(20),
    EMAIL               VARCHAR(70),
    INSCIM              VARCHAR(20),
    INEST               VARCHAR(20),
    DTCAD               DATE,           /* registration date */
    CONSTRAINT PK_DESFOR PRIMARY KEY (CODIF)
);

/* Partners of suppliers (each partner is a supplier too). */
CREATE TABLE DESFOR_SOCIOS (
    CODIF               INTEGER NOT NULL,
    CODIF_SOCIO         INTEGER NOT NULL,
    DT_JUNTACOMER       DATE,
    CONSTRAINT PK_DESFOR_SOCIOS PRIMARY KEY (CODIF, CODIF_SOCIO)
);

/* Supplier registration certificates. */
CREATE TABLE DESFORCRC (
    CODIGO              INTEGER NOT NULL,
    CODIF               INTEGER,
    DOCNUMCRC           VARCHAR(25),
    TIPOCERT_TCE        VARCHAR(2),
    DATAEMICRC          DATE,
    DATAFIM             DATE,
    CONSTRAINT PK_DESFORCRC PRIMARY KEY (CODIGO)
);

/* Bank agencies. */
CREATE TABLE AGENCIA (
    AGENCIA             VARCHAR(10) NOT NULL,
    BANCO               VARCHAR(3),
    NOMEAGENCIA         VARCHAR(60),
    CONSTRAINT PK_AGENCIA PRIMARY KEY (AGENCIA)
);

/* Cost centres, with the entity, organ and unit they belong to. */
CREATE TABLE CENTROCUSTO (
    CODCCUSTO           INTEGER NOT NULL,
    NOME                VARCHAR(60),
    EMPRESA             INTEGER,
    ORGAO               VARCHAR(2),
    UNIDADE             VARCHAR(2),
    CONSTRAINT PK_CENTROCUSTO PRIMARY KEY (CODCCUSTO)
);
