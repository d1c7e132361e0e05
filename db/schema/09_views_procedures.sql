/* Accounting database: views and procedures the module reads. */

/* Liquidations of commitments: the sub-entries of kind 'L' (annulments have a negative VADEM),
   with what has been paid of each (payment sub-entries that name it in NUMLIQ) and when. */
CREATE VIEW VIEWLIQ (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, VAPAG, DTPAG, VENCI, DOC, PRODU) AS
SELECT
    L.PKEMP,
    L.NUMSUB,
    L.NUMSUBA,
    L.DATAE,
    L.VADEM,
    COALESCE((SELECT SUM(P.VAPAG) FROM DESSUB P
              WHERE P.PKEMP = L.PKEMP AND P.NUMLIQ = L.NUMSUB AND P.TIPO = 'P'), 0),
    (SELECT MAX(P.DTPAG) FROM DESSUB P
     WHERE P.PKEMP = L.PKEMP AND P.NUMLIQ = L.NUMSUB AND P.TIPO = 'P'),
    L.VENCI,
    L.DOC,
    L.PRODU
FROM DESSUB L
WHERE L.TIPO = 'L';

/* Payments per commitment sub-entry: the sub-entries of kind 'P'. */
CREATE VIEW VIEWVAPAG (PKEMP, NUMSUB, NUMLIQ, DTPAG, VAPAG) AS
SELECT P.PKEMP, P.NUMSUB, P.NUMLIQ, P.DTPAG, P.VAPAG
FROM DESSUB P
WHERE P.TIPO = 'P';

SET TERM ^ ;

/* Bank reconciliation of every account opened up to DATA. Per account it returns the book
   balance (GRUPO 0), the reconciliation items still pending at that date (GRUPO 1 to 4, from
   CONCILIACAO) and the bank statement balance they explain (GRUPO 5, also in SALDOBANCO).
   Items of groups 1 and 4 add credit minus debit to the book balance, groups 2 and 3 debit
   minus credit. */
CREATE PROCEDURE CONCILIA (DATA DATE)
RETURNS (
    CONTA               INTEGER,
    DTLAN               DATE,
    GRUPO               INTEGER,
    CHEQN               VARCHAR(15),
    DEBIT               NUMERIC(15,2),
    CREDI               NUMERIC(15,2),
    SALDO               NUMERIC(15,2),
    SALDOBANCO          NUMERIC(15,2),
    NOME                VARCHAR(60))
AS
DECLARE VARIABLE CONTABIL NUMERIC(15,2);
DECLARE VARIABLE AJUSTE NUMERIC(15,2);
BEGIN
    FOR SELECT C.CONTA FROM DESCON C
        WHERE C.DTLAN <= :DATA OR C.DTLAN IS NULL
        ORDER BY C.CONTA
        INTO :CONTA
    DO
    BEGIN
        SELECT COALESCE(SUM(O.CREDI), 0) - COALESCE(SUM(O.DEBIT), 0)
        FROM ORDCAI O
        WHERE O.CONTA = :CONTA AND O.DTLAN <= :DATA
        INTO :CONTABIL;

        DTLAN = :DATA;
        GRUPO = 0;
        CHEQN = NULL;
        DEBIT = NULL;
        CREDI = NULL;
        SALDO = :CONTABIL;
        SALDOBANCO = NULL;
        NOME = 'SALDO CONTABIL';
        SUSPEND;

        AJUSTE = 0;
        SALDO = NULL;
        FOR SELECT I.DTLAN, I.GRUPO, I.CHEQN, I.DEBIT, I.CREDI, I.NOME
            FROM CONCILIACAO I
            WHERE I.CONTA = :CONTA
              AND I.GRUPO BETWEEN 1 AND 4
              AND I.DTLAN <= :DATA
              AND (I.DTBAIXA IS NULL OR I.DTBAIXA > :DATA)
            ORDER BY I.DTLAN, I.CODIGO
            INTO :DTLAN, :GRUPO, :CHEQN, :DEBIT, :CREDI, :NOME
        DO
        BEGIN
            IF (GRUPO IN (1, 4)) THEN
                AJUSTE = AJUSTE + COALESCE(CREDI, 0) - COALESCE(DEBIT, 0);
            ELSE
                AJUSTE = AJUSTE + COALESCE(DEBIT, 0) - COALESCE(CREDI, 0);
            SUSPEND;
        END

        DTLAN = :DATA;
        GRUPO = 5;
        CHEQN = NULL;
        DEBIT = NULL;
        CREDI = NULL;
        SALDO = :CONTABIL + :AJUSTE;
        SALDOBANCO = :SALDO;
        NOME = 'SALDO BANCARIO';
        SUSPEND;
    END
END^

SET TERM ; ^
