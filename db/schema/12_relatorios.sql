/* Stored report layouts. */

/* Report layouts kept in the database. A report's layouts are the rows with PASTA 0 and its
   window (FORMULARIO) and report component (COMPONENTE), both upper case; PADRAO 'S' marks the
   default one; CHAVE_TAVORIN is set on layouts supplied with the product. */
CREATE TABLE RB_RELATORIOS (
    PASTA                   INTEGER NOT NULL,
    CODIGO                  INTEGER NOT NULL,
    NOME                    VARCHAR(60) NOT NULL,
    TAMANHO                 INTEGER,
    TIPO                    INTEGER NOT NULL,
    MODIFICADO              TIMESTAMP NOT NULL,
    EXCLUIDO                TIMESTAMP,
    LAYOUT                  BLOB SUB_TYPE 0,
    FORMULARIO              VARCHAR(100),
    PADRAO                  VARCHAR(1),
    COMPONENTE              VARCHAR(100),
    CHAVE_TAVORIN           INTEGER,
    CONSTRAINT PK_RB_RELATORIOS PRIMARY KEY (CODIGO)
);

CREATE SEQUENCE GEN_RB_RELATORIOS;

SET TERM ^ ;
CREATE TRIGGER RB_RELATORIOS_BI FOR RB_RELATORIOS
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
        NEW.CODIGO = NEXT VALUE FOR GEN_RB_RELATORIOS;
END^
SET TERM ; ^

