/* Accounting database: budget parameters, appropriations, credits and the multi-year plan. */

/* Budget parameters of the year (one row): the budget law and the supplementary credit it allows. */
CREATE TABLE PARAMORC (
    LEI                 VARCHAR(10),
    DTLEI               DATE,
    PERCE               NUMERIC(15,2),  /* percentage of supplementary credit authorised */
    LOCAL_PUBLICACAO    VARCHAR(255)
);

/* Initial budget: one row per appropriation slot (FICHA) of the budget law. */
CREATE TABLE DESORC (
    FICHA               INTEGER NOT NULL,
    EMPRESA             INTEGER,
    CODLO               VARCHAR(7),
    PODER               VARCHAR(2),
    ORGAO               VARCHAR(2),
    UNIDADE             VARCHAR(2),
    FUNCAO              VARCHAR(2),
    SUBFUNCAO           VARCHAR(3),
    PROGRAMA            VARCHAR(4),
    PROJATIV            VARCHAR(4),
    CATEGORIA           VARCHAR(1),
    GRUPO               VARCHAR(1),
    MODALIDADE          VARCHAR(2),
    ELEMENTO            VARCHAR(2),
    DESDOBRO            VARCHAR(2),
    DOTAC               NUMERIC(15,2),
    CONSTRAINT PK_DESORC PRIMARY KEY (FICHA)
);

/* Expenditure appropriations (FICHA): budget ones (EXTRA 'N'), extra-budgetary ones and
   remainders to pay (BALCO '3211...'). */
CREATE TABLE DESDIS (
    FICHA               INTEGER NOT NULL,
    EMPRESA             INTEGER,
    CODLO               VARCHAR(7),
    PODER               VARCHAR(2),
    ORGAO               VARCHAR(2),
    UNIDADE             VARCHAR(2),
    FUNCAO              VARCHAR(2),
    SUBFUNCAO           VARCHAR(3),
    PROGRAMA            VARCHAR(4),
    PROJATIV            VARCHAR(4),
    CFPRO               VARCHAR(16),    /* functional code ff.sss.pppp.aaaa */
    CATEC               VARCHAR(12),    /* economic category c.g.mm.ee.dd */
    CATEGORIA           VARCHAR(1),
    GRUPO               VARCHAR(1),
    MODALIDADE          VARCHAR(2),
    ELEMENTO            VARCHAR(2),
    DESDOBRO            VARCHAR(2),
    TIPO                VARCHAR(2),     /* resource kind: 'EF', 'EI', 'SD', 'FM'... */
    CREDITO             VARCHAR(2),     /* credit type: 'OR', 'ES', 'EX' */
    EXTRA               CHAR(1),        /* 'N' budget, 'S' extra-budgetary */
    RPROC               CHAR(1),        /* 'S' processed remainders */
    BALCO               VARCHAR(20),    /* ledger account */
    BALCO_TCE           VARCHAR(11),    /* court ledger account */
    DOTAC               NUMERIC(15,2),
    GRUPO_TCE           VARCHAR(3),     /* the court's resource source */
    FONGRUPO            VARCHAR(1),
    FONCODIGO           VARCHAR(2),
    FONINDUSO           VARCHAR(4),
    CONSTRAINT PK_DESDIS PRIMARY KEY (FICHA)
);

/* Decrees that open credits. */
CREATE TABLE CADDECRETO (
    DECRETO             INTEGER NOT NULL,
    DTLAN               DATE,
    LEI                 VARCHAR(10),
    DTLEI               DATE,
    CONSTRAINT PK_CADDECRETO PRIMARY KEY (DECRETO)
);

/* Postings of an appropriation: credits, reductions and reallocations, with their decree.
   IE is the kind of posting (1 reduction, 2 to 5 credits by resource, 8 reallocation, 9...). */
CREATE TABLE DESALD (
    CODIGO              INTEGER NOT NULL,
    FICHA               INTEGER,
    DTLAN               DATE,
    DECRETO             INTEGER,
    IE                  INTEGER,
    VALOR               NUMERIC(15,2),
    CONSTRAINT PK_DESALD PRIMARY KEY (CODIGO)
);

/* Multi-year plan (PPA) and guideline law (LDO) registers: the initial law of each module
   (TIPO_LANC 'NV') and its amendments ('IN', 'AL'...). */
CREATE TABLE PPA_CADASTRO (
    CODLEI              INTEGER NOT NULL,
    MODULO              VARCHAR(3),     /* 'PPA' or 'LDO' */
    TIPO_LANC           VARCHAR(2),
    LEI                 VARCHAR(10),
    DTLEI               DATE,
    DTAPROV             DATE,
    ANOINI              VARCHAR(4),     /* first year of the plan */
    DTINIALT            DATE,           /* date an amendment comes into force */
    CONSTRAINT PK_PPA_CADASTRO PRIMARY KEY (CODLEI)
);

/* Programmes of the plan. */
CREATE TABLE PPA_PROGRAMA (
    CODPROG             INTEGER NOT NULL,
    CODLEI              INTEGER,
    PROGRAMA            VARCHAR(4),
    JUSTIF              VARCHAR(1000),
    PPA                 CHAR(1),
    LDO                 CHAR(1),
    TIPO_LANC           VARCHAR(2),
    CODLEI_LDO          INTEGER,
    CONSTRAINT PK_PPA_PROGRAMA PRIMARY KEY (CODPROG)
);

/* Actions of the plan with their values and goals for the four years of the plan. */
CREATE TABLE PPA_ACOES (
    CODACAO             INTEGER NOT NULL,
    CODPROG             INTEGER,
    CODLEI              INTEGER,
    EMPRESA             INTEGER,
    PODER               VARCHAR(2),
    ORGAO               VARCHAR(2),
    UNIDADE             VARCHAR(2),
    FUNCAO              VARCHAR(2),
    SUBFUNCAO           VARCHAR(3),
    PROJATIV            VARCHAR(4),
    TIPO_LANC           VARCHAR(2),
    ANO1                NUMERIC(15,2),
    ANO2                NUMERIC(15,2),
    ANO3                NUMERIC(15,2),
    ANO4                NUMERIC(15,2),
    META1               NUMERIC(15,2),
    META2               NUMERIC(15,2),
    META3               NUMERIC(15,2),
    META4               NUMERIC(15,2),
    CONSTRAINT PK_PPA_ACOES PRIMARY KEY (CODACAO)
);

/* Programme changes made by amendments (SITUACAO 'EX' excluded, 'AL' altered). */
CREATE TABLE PPA_PROGALT (
    CODIGO              INTEGER NOT NULL,
    CODPROG             INTEGER,
    CODLEI              INTEGER,
    SITUACAO            VARCHAR(2),
    CONSTRAINT PK_PPA_PROGALT PRIMARY KEY (CODIGO)
);

/* Action changes made by amendments, with the changed values and goals. */
CREATE TABLE PPA_ACAOALT (
    CODIGO              INTEGER NOT NULL,
    CODACAO             INTEGER,
    CODPROG             INTEGER,
    CODLEI              INTEGER,
    SITUACAO            VARCHAR(2),
    ANO1                NUMERIC(15,2),
    ANO2                NUMERIC(15,2),
    ANO3                NUMERIC(15,2),
    ANO4                NUMERIC(15,2),
    META1               NUMERIC(15,2),
    META2               NUMERIC(15,2),
    META3               NUMERIC(15,2),
    META4               NUMERIC(15,2),
    CONSTRAINT PK_PPA_ACAOALT PRIMARY KEY (CODIGO)
);

/* Plan settings (one row). */
CREATE TABLE PPA_PARAMETRO (
    LDO_ZERO            CHAR(1)         /* 'S': leave out of the LDO actions with no value and goal */
);
