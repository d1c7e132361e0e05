-- Annex filling and value entry, annex reports, the term of balance verification and the
-- stored report layouts.
-- Each entry is a line '-- @ name' followed by the statement as the program sends it, with
-- sample values (month 03, day 31, year 2012, entity 1, 05.03.2012...) where the run splices its own.

-- @ MontaDadosAnexos entidades
SELECT * FROM TABEMPRESA 

-- @ MontaDadosAnexos entidade
SELECT * FROM TABEMPRESA  WHERE  EMPRESA = 1 

-- @ MontaDadosAnexos VII EDUCACAO patronal
SELECT   'EDUCACAO' AS DESCRICAO,   COALESCE((    SELECT ED_VALOR1     FROM       TCEMT_ANX_VII T     WHERE       ENTIDADE = 1      AND MES = '02'       AND ANO = '2012'   ), 0) AS VALORMESANTES,   Coalesce((    SELECT       COALESCE(SUM(V.VADEM) - SUM(V.VAPAG), 0) AS VALORANTES     FROM       VIEWLIQ AS V       INNER JOIN DESPES ON DESPES.PKEMP = V.PKEMP       INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA     WHERE       DESDIS.EMPRESA = 1      AND V.DATAE >= '01.02.2012'       AND V.DATAE <= '29.02.2012'   AND DESDIS.FUNCAO CONTAINING '12'   AND ((UPPER(DESDIS.TIPO) CONTAINING UPPER('EI')) OR (UPPER(DESDIS.TIPO) CONTAINING UPPER('EF')))   AND COALESCE(DESPES.CATEC,DESPES.CATEC_ANT) CONTAINING '3.1.91.13'   ),0) AS VALORANTES,   Coalesce(Sum(V.VADEM),0) AS VALORLIQUI,   Coalesce(Sum(V.VAPAG),0) AS VALORPAGOS,    Coalesce(SUM(V.VADEM) - SUM(V.VAPAG),0) AS VALORPAGAR from   VIEWLIQ AS V   INNER JOIN DESPES ON DESPES.PKEMP = V.PKEMP   INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA where   DESDIS.EMPRESA = 1   and V.DATAE >= '01.03.2012'   and V.DATAE <= '31.03.2012'   AND DESDIS.FUNCAO CONTAINING '12'   AND ((UPPER(DESDIS.TIPO) CONTAINING UPPER('EI')) OR (UPPER(DESDIS.TIPO) CONTAINING UPPER('EF')))   AND COALESCE(DESPES.CATEC,DESPES.CATEC_ANT) CONTAINING '3.1.91.13' 

-- @ MontaDadosAnexos VII EDUCACAO servidores
SELECT   'EDUCACAO' AS DESCRICAO,   COALESCE((    SELECT ED_VALOR5     FROM       TCEMT_ANX_VII T     WHERE       ENTIDADE = 1      AND MES = '02'       AND ANO = '2012'   ), 0) AS VALORMESANTES,   Coalesce((    SELECT       COALESCE(SUM(V.VADEM) - SUM(V.VAPAG), 0) AS VALORANTES     FROM       VIEWLIQ AS V       INNER JOIN DESPES ON DESPES.PKEMP = V.PKEMP       INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA     WHERE       DESDIS.EMPRESA = 1      AND V.DATAE >= '01.02.2012'       AND V.DATAE <= '29.02.2012'   AND DESDIS.FUNCAO CONTAINING '12'   AND ((UPPER(DESDIS.TIPO) CONTAINING UPPER('EI')) OR (UPPER(DESDIS.TIPO) CONTAINING UPPER('EF')))   AND COALESCE(DESPES.CATEC,DESPES.CATEC_ANT) CONTAINING '3.1.91.13'   AND DESDIS.Extra = 'S'   ),0) AS VALORANTES,   Coalesce(Sum(V.VADEM),0) AS VALORLIQUI,   Coalesce(Sum(V.VAPAG),0) AS VALORPAGOS,    Coalesce(SUM(V.VADEM) - SUM(V.VAPAG),0) AS VALORPAGAR from   VIEWLIQ AS V   INNER JOIN DESPES ON DESPES.PKEMP = V.PKEMP   INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA where   DESDIS.EMPRESA = 1   and V.DATAE >= '01.03.2012'   and V.DATAE <= '31.03.2012'   AND DESDIS.FUNCAO CONTAINING '12'   AND ((UPPER(DESDIS.TIPO) CONTAINING UPPER('EI')) OR (UPPER(DESDIS.TIPO) CONTAINING UPPER('EF')))   AND COALESCE(DESPES.CATEC,DESPES.CATEC_ANT) CONTAINING '3.1.91.13'   AND DESDIS.Extra = 'S' 

-- @ MontaDadosAnexos VII SAUDE patronal
SELECT   'SAUDE' AS DESCRICAO,   COALESCE((    SELECT SA_VALOR1     FROM       TCEMT_ANX_VII T     WHERE       ENTIDADE = 1      AND MES = '02'       AND ANO = '2012'   ), 0) AS VALORMESANTES,   Coalesce((    SELECT       COALESCE(SUM(V.VADEM) - SUM(V.VAPAG), 0) AS VALORANTES     FROM       VIEWLIQ AS V       INNER JOIN DESPES ON DESPES.PKEMP = V.PKEMP       INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA     WHERE       DESDIS.EMPRESA = 1      AND V.DATAE >= '01.02.2012'       AND V.DATAE <= '29.02.2012'   and DESDIS.FUNCAO CONTAINING '10'   and (UPPER(DESDIS.TIPO) CONTAINING UPPER('SD'))   AND COALESCE(DESPES.CATEC,DESPES.CATEC_ANT) CONTAINING '3.1.91.13'   ),0) AS VALORANTES,   Coalesce(Sum(V.VADEM),0) AS VALORLIQUI,   Coalesce(Sum(V.VAPAG),0) AS VALORPAGOS,    Coalesce(SUM(V.VADEM) - SUM(V.VAPAG),0) AS VALORPAGAR from   VIEWLIQ AS V   INNER JOIN DESPES ON DESPES.PKEMP = V.PKEMP   INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA where   DESDIS.EMPRESA = 1   and V.DATAE >= '01.03.2012'   and V.DATAE <= '31.03.2012'   and DESDIS.FUNCAO CONTAINING '10'   and (UPPER(DESDIS.TIPO) CONTAINING UPPER('SD'))   AND COALESCE(DESPES.CATEC,DESPES.CATEC_ANT) CONTAINING '3.1.91.13' 

-- @ MontaDadosAnexos VII SAUDE servidores
SELECT   'SAUDE' AS DESCRICAO,   COALESCE((    SELECT SA_VALOR5     FROM       TCEMT_ANX_VII T     WHERE       ENTIDADE = 1      AND MES = '02'       AND ANO = '2012'   ), 0) AS VALORMESANTES,   Coalesce((    SELECT       COALESCE(SUM(V.VADEM) - SUM(V.VAPAG), 0) AS VALORANTES     FROM       VIEWLIQ AS V       INNER JOIN DESPES ON DESPES.PKEMP = V.PKEMP       INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA     WHERE       DESDIS.EMPRESA = 1      AND V.DATAE >= '01.02.2012'       AND V.DATAE <= '29.02.2012'   and DESDIS.FUNCAO CONTAINING '10'   and (UPPER(DESDIS.TIPO) CONTAINING UPPER('SD'))   AND COALESCE(DESPES.CATEC,DESPES.CATEC_ANT) CONTAINING '3.1.91.13'   AND DESDIS.Extra = 'S'   ),0) AS VALORANTES,   Coalesce(Sum(V.VADEM),0) AS VALORLIQUI,   Coalesce(Sum(V.VAPAG),0) AS VALORPAGOS,    Coalesce(SUM(V.VADEM) - SUM(V.VAPAG),0) AS VALORPAGAR from   VIEWLIQ AS V   INNER JOIN DESPES ON DESPES.PKEMP = V.PKEMP   INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA where   DESDIS.EMPRESA = 1   and V.DATAE >= '01.03.2012'   and V.DATAE <= '31.03.2012'   and DESDIS.FUNCAO CONTAINING '10'   and (UPPER(DESDIS.TIPO) CONTAINING UPPER('SD'))   AND COALESCE(DESPES.CATEC,DESPES.CATEC_ANT) CONTAINING '3.1.91.13'   AND DESDIS.Extra = 'S' 

-- @ MontaDadosAnexos VII FUNDEB patronal
SELECT   'FUNDEB' AS DESCRICAO,   COALESCE((    SELECT FU_VALOR1     FROM       TCEMT_ANX_VII T     WHERE       ENTIDADE = 1      AND MES = '02'       AND ANO = '2012'   ), 0) AS VALORMESANTES,   Coalesce((    SELECT       COALESCE(SUM(V.VADEM) - SUM(V.VAPAG), 0) AS VALORANTES     FROM       VIEWLIQ AS V       INNER JOIN DESPES ON DESPES.PKEMP = V.PKEMP       INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA     WHERE       DESDIS.EMPRESA = 1      AND V.DATAE >= '01.02.2012'       AND V.DATAE <= '29.02.2012'   and DESDIS.FUNCAO CONTAINING '12'   and ((UPPER(DESDIS.TIPO) CONTAINING UPPER('FM')) )   AND COALESCE(DESPES.CATEC,DESPES.CATEC_ANT) CONTAINING '3.1.91.13'   ),0) AS VALORANTES,   Coalesce(Sum(V.VADEM),0) AS VALORLIQUI,   Coalesce(Sum(V.VAPAG),0) AS VALORPAGOS,    Coalesce(SUM(V.VADEM) - SUM(V.VAPAG),0) AS VALORPAGAR from   VIEWLIQ AS V   INNER JOIN DESPES ON DESPES.PKEMP = V.PKEMP   INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA where   DESDIS.EMPRESA = 1   and V.DATAE >= '01.03.2012'   and V.DATAE <= '31.03.2012'   and DESDIS.FUNCAO CONTAINING '12'   and ((UPPER(DESDIS.TIPO) CONTAINING UPPER('FM')) )   AND COALESCE(DESPES.CATEC,DESPES.CATEC_ANT) CONTAINING '3.1.91.13' 

-- @ MontaDadosAnexos VII FUNDEB servidores
SELECT   'FUNDEB' AS DESCRICAO,   COALESCE((    SELECT FU_VALOR5     FROM       TCEMT_ANX_VII T     WHERE       ENTIDADE = 1      AND MES = '02'       AND ANO = '2012'   ), 0) AS VALORMESANTES,   Coalesce((    SELECT       COALESCE(SUM(V.VADEM) - SUM(V.VAPAG), 0) AS VALORANTES     FROM       VIEWLIQ AS V       INNER JOIN DESPES ON DESPES.PKEMP = V.PKEMP       INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA     WHERE       DESDIS.EMPRESA = 1      AND V.DATAE >= '01.02.2012'       AND V.DATAE <= '29.02.2012'   and DESDIS.FUNCAO CONTAINING '12'   and ((UPPER(DESDIS.TIPO) CONTAINING UPPER('FM')) )   AND COALESCE(DESPES.CATEC,DESPES.CATEC_ANT) CONTAINING '3.1.91.13'   AND DESDIS.Extra = 'S'   ),0) AS VALORANTES,   Coalesce(Sum(V.VADEM),0) AS VALORLIQUI,   Coalesce(Sum(V.VAPAG),0) AS VALORPAGOS,    Coalesce(SUM(V.VADEM) - SUM(V.VAPAG),0) AS VALORPAGAR from   VIEWLIQ AS V   INNER JOIN DESPES ON DESPES.PKEMP = V.PKEMP   INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA where   DESDIS.EMPRESA = 1   and V.DATAE >= '01.03.2012'   and V.DATAE <= '31.03.2012'   and DESDIS.FUNCAO CONTAINING '12'   and ((UPPER(DESDIS.TIPO) CONTAINING UPPER('FM')) )   AND COALESCE(DESPES.CATEC,DESPES.CATEC_ANT) CONTAINING '3.1.91.13'   AND DESDIS.Extra = 'S' 

-- @ MontaDadosAnexos VII DEMAIS patronal
SELECT   'DEMAIS' AS DESCRICAO,   COALESCE((    SELECT DE_VALOR1     FROM       TCEMT_ANX_VII T     WHERE       ENTIDADE = 1      AND MES = '02'       AND ANO = '2012'   ), 0) AS VALORMESANTES,   Coalesce((    SELECT       COALESCE(SUM(V.VADEM) - SUM(V.VAPAG), 0) AS VALORANTES     FROM       VIEWLIQ AS V       INNER JOIN DESPES ON DESPES.PKEMP = V.PKEMP       INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA     WHERE       DESDIS.EMPRESA = 1      AND V.DATAE >= '01.02.2012'       AND V.DATAE <= '29.02.2012'   and ((NOT DESDIS.FUNCAO CONTAINING '10') AND (NOT DESDIS.FUNCAO CONTAINING '12'))   AND COALESCE(DESPES.CATEC,DESPES.CATEC_ANT) CONTAINING '3.1.91.13'   ),0) AS VALORANTES,   Coalesce(Sum(V.VADEM),0) AS VALORLIQUI,   Coalesce(Sum(V.VAPAG),0) AS VALORPAGOS,    Coalesce(SUM(V.VADEM) - SUM(V.VAPAG),0) AS VALORPAGAR from   VIEWLIQ AS V   INNER JOIN DESPES ON DESPES.PKEMP = V.PKEMP   INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA where   DESDIS.EMPRESA = 1   and V.DATAE >= '01.03.2012'   and V.DATAE <= '31.03.2012'   and ((NOT DESDIS.FUNCAO CONTAINING '10') AND (NOT DESDIS.FUNCAO CONTAINING '12'))   AND COALESCE(DESPES.CATEC,DESPES.CATEC_ANT) CONTAINING '3.1.91.13' 

-- @ MontaDadosAnexos VII DEMAIS servidores
SELECT   'DEMAIS' AS DESCRICAO,   COALESCE((    SELECT DE_VALOR5     FROM       TCEMT_ANX_VII T     WHERE       ENTIDADE = 1      AND MES = '02'       AND ANO = '2012'   ), 0) AS VALORMESANTES,   Coalesce((    SELECT       COALESCE(SUM(V.VADEM) - SUM(V.VAPAG), 0) AS VALORANTES     FROM       VIEWLIQ AS V       INNER JOIN DESPES ON DESPES.PKEMP = V.PKEMP       INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA     WHERE       DESDIS.EMPRESA = 1      AND V.DATAE >= '01.02.2012'       AND V.DATAE <= '29.02.2012'     AND DESDIS.balco_tce = '21111019900'   AND DESDIS.Extra = 'S'   ),0) AS VALORANTES,   Coalesce(Sum(V.VADEM),0) AS VALORLIQUI,   Coalesce(Sum(V.VAPAG),0) AS VALORPAGOS,    Coalesce(SUM(V.VADEM) - SUM(V.VAPAG),0) AS VALORPAGAR from   VIEWLIQ AS V   INNER JOIN DESPES ON DESPES.PKEMP = V.PKEMP   INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA where   DESDIS.EMPRESA = 1   and V.DATAE >= '01.03.2012'   and V.DATAE <= '31.03.2012'     AND DESDIS.balco_tce = '21111019900'   AND DESDIS.Extra = 'S' 

-- @ MontaDadosAnexos VIII EDUCACAO patronal
SELECT   'EDUCACAO' AS DESCRICAO,   COALESCE((    SELECT ED_VALOR1     FROM       TCEMT_ANX_VIII T     WHERE       ENTIDADE = 1      AND MES = '02'       AND ANO = '2012'   ), 0) AS VALORMESANTES,   Coalesce((    SELECT       COALESCE(SUM(V.VADEM) - SUM(V.VAPAG), 0) AS VALORANTES     FROM       VIEWLIQ AS V       INNER JOIN DESPES ON DESPES.PKEMP = V.PKEMP       INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA     WHERE       DESDIS.EMPRESA = 1      AND V.DATAE >= '01.02.2012'       AND V.DATAE <= '29.02.2012'   AND DESDIS.FUNCAO CONTAINING '12'   AND ((UPPER(DESDIS.TIPO) CONTAINING UPPER('EI')) OR (UPPER(DESDIS.TIPO) CONTAINING UPPER('EF')))   AND COALESCE(DESPES.CATEC,DESPES.CATEC_ANT) CONTAINING '3.1.90.13'   ),0) AS VALORANTES,   Coalesce(Sum(V.VADEM),0) AS VALORLIQUI,   Coalesce(Sum(V.VAPAG),0) AS VALORPAGOS,    Coalesce(SUM(V.VADEM) - SUM(V.VAPAG),0) AS VALORPAGAR from   VIEWLIQ AS V   INNER JOIN DESPES ON DESPES.PKEMP = V.PKEMP   INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA where   DESDIS.EMPRESA = 1   and V.DATAE >= '01.03.2012'   and V.DATAE <= '31.03.2012'   AND DESDIS.FUNCAO CONTAINING '12'   AND ((UPPER(DESDIS.TIPO) CONTAINING UPPER('EI')) OR (UPPER(DESDIS.TIPO) CONTAINING UPPER('EF')))   AND COALESCE(DESPES.CATEC,DESPES.CATEC_ANT) CONTAINING '3.1.90.13' 

-- @ MontaDadosAnexos VIII EDUCACAO servidores
SELECT   'EDUCACAO' AS DESCRICAO,   COALESCE((    SELECT ED_VALOR5     FROM       TCEMT_ANX_VIII T     WHERE       ENTIDADE = 1      AND MES = '02'       AND ANO = '2012'   ), 0) AS VALORMESANTES,   Coalesce((    SELECT       COALESCE(SUM(V.VADEM) - SUM(V.VAPAG), 0) AS VALORANTES     FROM       VIEWLIQ AS V       INNER JOIN DESPES ON DESPES.PKEMP = V.PKEMP       INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA     WHERE       DESDIS.EMPRESA = 1      AND V.DATAE >= '01.02.2012'       AND V.DATAE <= '29.02.2012'   AND DESDIS.FUNCAO CONTAINING '12'   AND ((UPPER(DESDIS.TIPO) CONTAINING UPPER('EI')) OR (UPPER(DESDIS.TIPO) CONTAINING UPPER('EF')))   AND COALESCE(DESPES.CATEC,DESPES.CATEC_ANT) CONTAINING '3.1.90.13'   AND DESDIS.Extra = 'S'   ),0) AS VALORANTES,   Coalesce(Sum(V.VADEM),0) AS VALORLIQUI,   Coalesce(Sum(V.VAPAG),0) AS VALORPAGOS,    Coalesce(SUM(V.VADEM) - SUM(V.VAPAG),0) AS VALORPAGAR from   VIEWLIQ AS V   INNER JOIN DESPES ON DESPES.PKEMP = V.PKEMP   INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA where   DESDIS.EMPRESA = 1   and V.DATAE >= '01.03.2012'   and V.DATAE <= '31.03.2012'   AND DESDIS.FUNCAO CONTAINING '12'   AND ((UPPER(DESDIS.TIPO) CONTAINING UPPER('EI')) OR (UPPER(DESDIS.TIPO) CONTAINING UPPER('EF')))   AND COALESCE(DESPES.CATEC,DESPES.CATEC_ANT) CONTAINING '3.1.90.13'   AND DESDIS.Extra = 'S' 

-- @ MontaDadosAnexos VIII SAUDE patronal
SELECT   'SAUDE' AS DESCRICAO,   COALESCE((    SELECT SA_VALOR1     FROM       TCEMT_ANX_VIII T     WHERE       ENTIDADE = 1      AND MES = '02'       AND ANO = '2012'   ), 0) AS VALORMESANTES,   Coalesce((    SELECT       COALESCE(SUM(V.VADEM) - SUM(V.VAPAG), 0) AS VALORANTES     FROM       VIEWLIQ AS V       INNER JOIN DESPES ON DESPES.PKEMP = V.PKEMP       INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA     WHERE       DESDIS.EMPRESA = 1      AND V.DATAE >= '01.02.2012'       AND V.DATAE <= '29.02.2012'   and DESDIS.FUNCAO CONTAINING '10'   and (UPPER(DESDIS.TIPO) CONTAINING UPPER('SD'))   AND COALESCE(DESPES.CATEC,DESPES.CATEC_ANT) CONTAINING '3.1.90.13'   ),0) AS VALORANTES,   Coalesce(Sum(V.VADEM),0) AS VALORLIQUI,   Coalesce(Sum(V.VAPAG),0) AS VALORPAGOS,    Coalesce(SUM(V.VADEM) - SUM(V.VAPAG),0) AS VALORPAGAR from   VIEWLIQ AS V   INNER JOIN DESPES ON DESPES.PKEMP = V.PKEMP   INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA where   DESDIS.EMPRESA = 1   and V.DATAE >= '01.03.2012'   and V.DATAE <= '31.03.2012'   and DESDIS.FUNCAO CONTAINING '10'   and (UPPER(DESDIS.TIPO) CONTAINING UPPER('SD'))   AND COALESCE(DESPES.CATEC,DESPES.CATEC_ANT) CONTAINING '3.1.90.13' 

-- @ MontaDadosAnexos VIII SAUDE servidores
SELECT   'SAUDE' AS DESCRICAO,   COALESCE((    SELECT SA_VALOR5     FROM       TCEMT_ANX_VIII T     WHERE       ENTIDADE = 1      AND MES = '02'       AND ANO = '2012'   ), 0) AS VALORMESANTES,   Coalesce((    SELECT       COALESCE(SUM(V.VADEM) - SUM(V.VAPAG), 0) AS VALORANTES     FROM       VIEWLIQ AS V       INNER JOIN DESPES ON DESPES.PKEMP = V.PKEMP       INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA     WHERE       DESDIS.EMPRESA = 1      AND V.DATAE >= '01.02.2012'       AND V.DATAE <= '29.02.2012'   and DESDIS.FUNCAO CONTAINING '10'   and (UPPER(DESDIS.TIPO) CONTAINING UPPER('SD'))   AND COALESCE(DESPES.CATEC,DESPES.CATEC_ANT) CONTAINING '3.1.90.13'   AND DESDIS.Extra = 'S'   ),0) AS VALORANTES,   Coalesce(Sum(V.VADEM),0) AS VALORLIQUI,   Coalesce(Sum(V.VAPAG),0) AS VALORPAGOS,    Coalesce(SUM(V.VADEM) - SUM(V.VAPAG),0) AS VALORPAGAR from   VIEWLIQ AS V   INNER JOIN DESPES ON DESPES.PKEMP = V.PKEMP   INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA where   DESDIS.EMPRESA = 1   and V.DATAE >= '01.03.2012'   and V.DATAE <= '31.03.2012'   and DESDIS.FUNCAO CONTAINING '10'   and (UPPER(DESDIS.TIPO) CONTAINING UPPER('SD'))   AND COALESCE(DESPES.CATEC,DESPES.CATEC_ANT) CONTAINING '3.1.90.13'   AND DESDIS.Extra = 'S' 

-- @ MontaDadosAnexos VIII FUNDEB patronal
SELECT   'FUNDEB' AS DESCRICAO,   COALESCE((    SELECT FU_VALOR1     FROM       TCEMT_ANX_VIII T     WHERE       ENTIDADE = 1      AND MES = '02'       AND ANO = '2012'   ), 0) AS VALORMESANTES,   Coalesce((    SELECT       COALESCE(SUM(V.VADEM) - SUM(V.VAPAG), 0) AS VALORANTES     FROM       VIEWLIQ AS V       INNER JOIN DESPES ON DESPES.PKEMP = V.PKEMP       INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA     WHERE       DESDIS.EMPRESA = 1      AND V.DATAE >= '01.02.2012'       AND V.DATAE <= '29.02.2012'   and DESDIS.FUNCAO CONTAINING '12'   and ((UPPER(DESDIS.TIPO) CONTAINING UPPER('FM')) )   AND COALESCE(DESPES.CATEC,DESPES.CATEC_ANT) CONTAINING '3.1.90.13'   ),0) AS VALORANTES,   Coalesce(Sum(V.VADEM),0) AS VALORLIQUI,   Coalesce(Sum(V.VAPAG),0) AS VALORPAGOS,    Coalesce(SUM(V.VADEM) - SUM(V.VAPAG),0) AS VALORPAGAR from   VIEWLIQ AS V   INNER JOIN DESPES ON DESPES.PKEMP = V.PKEMP   INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA where   DESDIS.EMPRESA = 1   and V.DATAE >= '01.03.2012'   and V.DATAE <= '31.03.2012'   and DESDIS.FUNCAO CONTAINING '12'   and ((UPPER(DESDIS.TIPO) CONTAINING UPPER('FM')) )   AND COALESCE(DESPES.CATEC,DESPES.CATEC_ANT) CONTAINING '3.1.90.13' 

-- @ MontaDadosAnexos VIII FUNDEB servidores
SELECT   'FUNDEB' AS DESCRICAO,   COALESCE((    SELECT FU_VALOR5     FROM       TCEMT_ANX_VIII T     WHERE       ENTIDADE = 1      AND MES = '02'       AND ANO = '2012'   ), 0) AS VALORMESANTES,   Coalesce((    SELECT       COALESCE(SUM(V.VADEM) - SUM(V.VAPAG), 0) AS VALORANTES     FROM       VIEWLIQ AS V       INNER JOIN DESPES ON DESPES.PKEMP = V.PKEMP       INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA     WHERE       DESDIS.EMPRESA = 1      AND V.DATAE >= '01.02.2012'       AND V.DATAE <= '29.02.2012'   and DESDIS.FUNCAO CONTAINING '12'   and ((UPPER(DESDIS.TIPO) CONTAINING UPPER('FM')) )   AND COALESCE(DESPES.CATEC,DESPES.CATEC_ANT) CONTAINING '3.1.90.13'   AND DESDIS.Extra = 'S'   ),0) AS VALORANTES,   Coalesce(Sum(V.VADEM),0) AS VALORLIQUI,   Coalesce(Sum(V.VAPAG),0) AS VALORPAGOS,    Coalesce(SUM(V.VADEM) - SUM(V.VAPAG),0) AS VALORPAGAR from   VIEWLIQ AS V   INNER JOIN DESPES ON DESPES.PKEMP = V.PKEMP   INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA where   DESDIS.EMPRESA = 1   and V.DATAE >= '01.03.2012'   and V.DATAE <= '31.03.2012'   and DESDIS.FUNCAO CONTAINING '12'   and ((UPPER(DESDIS.TIPO) CONTAINING UPPER('FM')) )   AND COALESCE(DESPES.CATEC,DESPES.CATEC_ANT) CONTAINING '3.1.90.13'   AND DESDIS.Extra = 'S' 

-- @ MontaDadosAnexos VIII DEMAIS patronal
SELECT   'DEMAIS' AS DESCRICAO,   COALESCE((    SELECT DE_VALOR1     FROM       TCEMT_ANX_VIII T     WHERE       ENTIDADE = 1      AND MES = '02'       AND ANO = '2012'   ), 0) AS VALORMESANTES,   Coalesce((    SELECT       COALESCE(SUM(V.VADEM) - SUM(V.VAPAG), 0) AS VALORANTES     FROM       VIEWLIQ AS V       INNER JOIN DESPES ON DESPES.PKEMP = V.PKEMP       INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA     WHERE       DESDIS.EMPRESA = 1      AND V.DATAE >= '01.02.2012'       AND V.DATAE <= '29.02.2012'   and ((NOT DESDIS.FUNCAO CONTAINING '10') AND (NOT DESDIS.FUNCAO CONTAINING '12'))   AND COALESCE(DESPES.CATEC,DESPES.CATEC_ANT) CONTAINING '3.1.90.13'   ),0) AS VALORANTES,   Coalesce(Sum(V.VADEM),0) AS VALORLIQUI,   Coalesce(Sum(V.VAPAG),0) AS VALORPAGOS,    Coalesce(SUM(V.VADEM) - SUM(V.VAPAG),0) AS VALORPAGAR from   VIEWLIQ AS V   INNER JOIN DESPES ON DESPES.PKEMP = V.PKEMP   INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA where   DESDIS.EMPRESA = 1   and V.DATAE >= '01.03.2012'   and V.DATAE <= '31.03.2012'   and ((NOT DESDIS.FUNCAO CONTAINING '10') AND (NOT DESDIS.FUNCAO CONTAINING '12'))   AND COALESCE(DESPES.CATEC,DESPES.CATEC_ANT) CONTAINING '3.1.90.13' 

-- @ MontaDadosAnexos VIII DEMAIS servidores
SELECT   'DEMAIS' AS DESCRICAO,   COALESCE((    SELECT DE_VALOR5     FROM       TCEMT_ANX_VIII T     WHERE       ENTIDADE = 1      AND MES = '02'       AND ANO = '2012'   ), 0) AS VALORMESANTES,   Coalesce((    SELECT       COALESCE(SUM(V.VADEM) - SUM(V.VAPAG), 0) AS VALORANTES     FROM       VIEWLIQ AS V       INNER JOIN DESPES ON DESPES.PKEMP = V.PKEMP       INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA     WHERE       DESDIS.EMPRESA = 1      AND V.DATAE >= '01.02.2012'       AND V.DATAE <= '29.02.2012'     AND DESDIS.balco_tce = '21111019900'   AND DESDIS.Extra = 'S'   ),0) AS VALORANTES,   Coalesce(Sum(V.VADEM),0) AS VALORLIQUI,   Coalesce(Sum(V.VAPAG),0) AS VALORPAGOS,    Coalesce(SUM(V.VADEM) - SUM(V.VAPAG),0) AS VALORPAGAR from   VIEWLIQ AS V   INNER JOIN DESPES ON DESPES.PKEMP = V.PKEMP   INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA where   DESDIS.EMPRESA = 1   and V.DATAE >= '01.03.2012'   and V.DATAE <= '31.03.2012'     AND DESDIS.balco_tce = '21111019900'   AND DESDIS.Extra = 'S' 

-- @ TDM CdsVII
SELECT * FROM TCEMT_ANX_VII ORDER BY CODIGO ASC

-- @ TDM CdsVIII
SELECT * FROM TCEMT_ANX_VIII ORDER BY CODIGO ASC

-- @ TDM CdsXXIII
SELECT * FROM TCEMT_ANX_XXIII ORDER BY CODIGO ASC

-- @ TDM CdsXXIV
SELECT * FROM TCEMT_ANX_XXIV ORDER BY CODIGO ASC

-- @ TDM CdsXXV
SELECT * FROM TCEMT_ANX_XXV ORDER BY CODIGO ASC

-- @ TDM CdsXXIX
SELECT * FROM TCEMT_ANX_XXIX ORDER BY CODIGO ASCENDING

-- @ TDM CdsXXX
SELECT * FROM TCEMT_ANX_XXX ORDER BY CODIGO ASCENDING

-- @ TDM CdsXXXII
SELECT * FROM  TCEMT_ANX_XXXII ORDER BY CODIGO ASCENDING

-- @ TDM CdsXXXIII
SELECT * FROM TCEMT_ANX_XXXIII ORDER BY CODIGO ASCENDING

-- @ TDM CdsXXXIV
SELECT * FROM TCEMT_ANX_XXXIV ORDER BY CODIGO ASCENDING

-- @ TDM CdsXLI
SELECT * FROM TCEMT_ANX_XLI ORDER BY CODIGO ASCENDING

-- @ TDM CdsXLII
SELECT * FROM TCEMT_ANX_XLII ORDER BY MES,ANO,ENTIDADE ASCENDING

-- @ TFrmDig entidade
select empresa,nome from TABEMPRESA where empresa = '1' 

-- @ Anexo I consolidado
SELECT A.EMPRESA AS ENTIDADE, A.nome_autorid as NOME,CAST(A.cargo_autorid as VARCHAR(45)) AS CARGO,A.rg_autorid as RG,A.cpf_autorid AS cpf,A.end_autorid as endereco,A.fone_autorid as TELEFONE,A.filiacao_autorid as FILIACAO,CAST('Mandato '||A.inimandato_autorid||'/'||A.fimmandato_autorid as varchar(20)) as periodo,a.email_autorid as email FROM TABEMPRESA A where a.nome_autorid is not null union SELECT A.EMPRESA AS ENTIDADE, A.nome_cont as NOME,CAST('CONTADOR' as VARCHAR(45)) AS CARGO,A.rg_cont as RG,A.cpf_cont AS cpf,A.end_cont as endereco,A.fone_cont as TELEFONE,A.filiacao_cont as FILIACAO,CAST('Mandato '||A.inimandato_cont||'/'||A.fimmandato_cont as varchar(20)) as periodo,a.email_cont as email FROM TABEMPRESA A where a.nome_cont is not null union SELECT A.EMPRESA AS ENTIDADE, A.nome_tesou as NOME,CAST(A.cargo_tesou as VARCHAR(45)) AS CARGO,A.rg_tesou as RG,A.cpf_tesou AS cpf,A.end_tesou as endereco,A.fone_tesou as TELEFONE,A.filiacao_tesou as FILIACAO,CAST('Mandato '||A.inimandato_tesou||'/'||A.fimmandato_tesou as varchar(20)) as periodo,a.email_tesou as email FROM TABEMPRESA A where a.nome_tesou is not null union SELECT A.EMPRESA AS ENTIDADE, A.nome_ordena as NOME,CAST(A.cargo_ordena as VARCHAR(45)) AS CARGO,A.rg_ordena as RG,A.cpf_ordena AS cpf,A.end_ordena as endereco,A.fone_ordena as TELEFONE,A.filiacao_ordena as FILIACAO,CAST('Mandato '||A.inimandato_ordena||'/'||A.fimmandato_ordena as varchar(20)) as periodo,a.email_ordena as email FROM TABEMPRESA A where a.nome_ordena is not null union SELECT A.EMPRESA AS ENTIDADE, A.nome_finan as NOME,CAST(A.cargo_finan as VARCHAR(45)) AS CARGO,A.rg_finan as RG,A.cpf_finan AS cpf,A.end_finan as endereco,A.fone_finan as TELEFONE,A.filiacao_finan as FILIACAO,CAST('Mandato '||A.inimandato_finan||'/'||A.fimmandato_finan as varchar(20)) as periodo,a.email_finan as email FROM TABEMPRESA A where a.nome_finan is not null order by 1 asc

-- @ Anexo I entidade
SELECT A.EMPRESA AS ENTIDADE, A.nome_autorid as NOME,CAST(A.cargo_autorid as VARCHAR(45)) AS CARGO,A.rg_autorid as RG,A.cpf_autorid AS cpf,A.end_autorid as endereco,A.fone_autorid as TELEFONE,A.filiacao_autorid as FILIACAO,CAST('Mandato '||A.inimandato_autorid||'/'||A.fimmandato_autorid as varchar(20)) as periodo,a.email_autorid as email FROM TABEMPRESA A where a.nome_autorid is not null AND A.EMPRESA = '1' union SELECT A.EMPRESA AS ENTIDADE, A.nome_cont as NOME,CAST('CONTADOR' as VARCHAR(45)) AS CARGO,A.rg_cont as RG,A.cpf_cont AS cpf,A.end_cont as endereco,A.fone_cont as TELEFONE,A.filiacao_cont as FILIACAO,CAST('Mandato '||A.inimandato_cont||'/'||A.fimmandato_cont as varchar(20)) as periodo,a.email_cont as email FROM TABEMPRESA A where a.nome_cont is not null AND A.EMPRESA = '1' union SELECT A.EMPRESA AS ENTIDADE, A.nome_tesou as NOME,CAST(A.cargo_tesou as VARCHAR(45)) AS CARGO,A.rg_tesou as RG,A.cpf_tesou AS cpf,A.end_tesou as endereco,A.fone_tesou as TELEFONE,A.filiacao_tesou as FILIACAO,CAST('Mandato '||A.inimandato_tesou||'/'||A.fimmandato_tesou as varchar(20)) as periodo,a.email_tesou as email FROM TABEMPRESA A where a.nome_tesou is not null AND A.EMPRESA = '1' union SELECT A.EMPRESA AS ENTIDADE, A.nome_ordena as NOME,CAST(A.cargo_ordena as VARCHAR(45)) AS CARGO,A.rg_ordena as RG,A.cpf_ordena AS cpf,A.end_ordena as endereco,A.fone_ordena as TELEFONE,A.filiacao_ordena as FILIACAO,CAST('Mandato '||A.inimandato_ordena||'/'||A.fimmandato_ordena as varchar(20)) as periodo,a.email_ordena as email FROM TABEMPRESA A where a.nome_ordena is not null AND A.EMPRESA = '1' union SELECT A.EMPRESA AS ENTIDADE, A.nome_finan as NOME,CAST(A.cargo_finan as VARCHAR(45)) AS CARGO,A.rg_finan as RG,A.cpf_finan AS cpf,A.end_finan as endereco,A.fone_finan as TELEFONE,A.filiacao_finan as FILIACAO,CAST('Mandato '||A.inimandato_finan||'/'||A.fimmandato_finan as varchar(20)) as periodo,a.email_finan as email FROM TABEMPRESA A where a.nome_finan is not null AND A.EMPRESA = '1' order by 1 asc

-- @ Anexo II saldo ate consolidado
SELECT   A.BALCO,   CAST(SUM(A.DEBIT) AS NUMERIC(18,2)) as DEBITOATE,   CAST(SUM(A.credi) AS NUMERIC(18,2)) AS CREDITOATE FROM   CONPLA_TCE_MES A WHERE   A.MES <= '3'   AND A.MES <> 0 group by A.BALCO

-- @ Anexo II saldo ate entidade
SELECT   A.BALCO,   CAST(SUM(A.DEBIT) AS NUMERIC(18,2)) as DEBITOATE,   CAST(SUM(A.credi) AS NUMERIC(18,2)) AS CREDITOATE FROM   CONPLA_TCE_MES A WHERE   A.MES <= '3'   AND A.MES <> 0   AND A.UG = '1' group by A.BALCO

-- @ Anexo II consolidado
SELECT   A.BALCO,   A.BALCO||' - '||B.TITCO AS CONTA,   CASE     WHEN CAST(SUM(A.SALDO_INICIAL) AS NUMERIC(18,2)) < 0 THEN CAST(SUM(A.SALDO_INICIAL) AS NUMERIC(18,2))* -1     ELSE CAST(0 AS NUMERIC(18,2))   END SALDOINICIALCREDITO,   CASE     WHEN CAST(SUM(A.SALDO_INICIAL) AS NUMERIC(18,2)) > 0 THEN CAST(SUM(A.SALDO_INICIAL) AS NUMERIC(18,2))     ELSE CAST(0 AS NUMERIC(18,2))   END AS SALDOINICIALDEBITO,   CAST(SUM(A.DEBIT) AS NUMERIC(18,2)) AS DEBITOMES,   CAST(SUM(A.CREDI) AS NUMERIC(18,2)) AS CREDITOMES,   CASE     WHEN CAST(SUM(A.SALDO_FINAL) AS NUMERIC(18,2)) < 0 THEN CAST(SUM(A.SALDO_FINAL) AS NUMERIC(18,2)) * -1     ELSE CAST(0 AS NUMERIC(18,2))   END AS SALDOFINALCREDITO,   CASE     WHEN CAST(SUM(A.SALDO_FINAL) AS NUMERIC(18,2)) > 0 THEN CAST(SUM(A.SALDO_FINAL) AS NUMERIC(18,2))     ELSE CAST(0 AS NUMERIC(18,2))   END AS SALDOFINALDEBITO,   B.D_C FROM   CONPLA_TCE_MES A   INNER JOIN CONPLA_TCE B ON A.BALCO = B.BALCO WHERE   A.MES = '3' GROUP BY   A.BALCO, B.TITCO, B.D_C ORDER BY   A.BALCO ASC

-- @ Anexo II entidade
SELECT   A.BALCO,   A.BALCO||' - '||B.TITCO AS CONTA,   CASE     WHEN CAST(SUM(A.SALDO_INICIAL) AS NUMERIC(18,2)) < 0 THEN CAST(SUM(A.SALDO_INICIAL) AS NUMERIC(18,2))* -1     ELSE CAST(0 AS NUMERIC(18,2))   END SALDOINICIALCREDITO,   CASE     WHEN CAST(SUM(A.SALDO_INICIAL) AS NUMERIC(18,2)) > 0 THEN CAST(SUM(A.SALDO_INICIAL) AS NUMERIC(18,2))     ELSE CAST(0 AS NUMERIC(18,2))   END AS SALDOINICIALDEBITO,   CAST(SUM(A.DEBIT) AS NUMERIC(18,2)) AS DEBITOMES,   CAST(SUM(A.CREDI) AS NUMERIC(18,2)) AS CREDITOMES,   CASE     WHEN CAST(SUM(A.SALDO_FINAL) AS NUMERIC(18,2)) < 0 THEN CAST(SUM(A.SALDO_FINAL) AS NUMERIC(18,2)) * -1     ELSE CAST(0 AS NUMERIC(18,2))   END AS SALDOFINALCREDITO,   CASE     WHEN CAST(SUM(A.SALDO_FINAL) AS NUMERIC(18,2)) > 0 THEN CAST(SUM(A.SALDO_FINAL) AS NUMERIC(18,2))     ELSE CAST(0 AS NUMERIC(18,2))   END AS SALDOFINALDEBITO,   B.D_C FROM   CONPLA_TCE_MES A   INNER JOIN CONPLA_TCE B ON A.BALCO = B.BALCO WHERE   A.MES = '3'   AND A.UG = '1' GROUP BY   A.BALCO, B.TITCO, B.D_C ORDER BY   A.BALCO ASC

-- @ Anexo II analiticas consolidado
SELECT   A.BALCO,   A.BALCO||' - '||B.TITCO AS CONTA,   CASE     WHEN CAST(SUM(A.SALDO_INICIAL) AS NUMERIC(18,2)) < 0 THEN CAST(SUM(A.SALDO_INICIAL) AS NUMERIC(18,2))* -1     ELSE CAST(0 AS NUMERIC(18,2))   END SALDOINICIALCREDITO,   CASE     WHEN CAST(SUM(A.SALDO_INICIAL) AS NUMERIC(18,2)) > 0 THEN CAST(SUM(A.SALDO_INICIAL) AS NUMERIC(18,2))     ELSE CAST(0 AS NUMERIC(18,2))   END AS SALDOINICIALDEBITO,   CAST(SUM(A.DEBIT) AS NUMERIC(18,2)) AS DEBITOMES,   CAST(SUM(A.CREDI) AS NUMERIC(18,2)) AS CREDITOMES,   CASE     WHEN CAST(SUM(A.SALDO_FINAL) AS NUMERIC(18,2)) < 0 THEN CAST(SUM(A.SALDO_FINAL) AS NUMERIC(18,2)) * -1     ELSE CAST(0 AS NUMERIC(18,2))   END AS SALDOFINALCREDITO,   CASE     WHEN CAST(SUM(A.SALDO_FINAL) AS NUMERIC(18,2)) > 0 THEN CAST(SUM(A.SALDO_FINAL) AS NUMERIC(18,2))     ELSE CAST(0 AS NUMERIC(18,2))   END AS SALDOFINALDEBITO,   B.D_C FROM   CONPLA_TCE_MES A   INNER JOIN CONPLA_TCE B ON A.BALCO = B.BALCO WHERE   A.MES = '3'   AND B.GRUPO = 'F' GROUP BY   A.BALCO, B.TITCO, B.D_C ORDER BY   A.BALCO ASC

-- @ Anexo II analiticas entidade
SELECT   A.BALCO,   A.BALCO||' - '||B.TITCO AS CONTA,   CASE     WHEN CAST(SUM(A.SALDO_INICIAL) AS NUMERIC(18,2)) < 0 THEN CAST(SUM(A.SALDO_INICIAL) AS NUMERIC(18,2))* -1     ELSE CAST(0 AS NUMERIC(18,2))   END SALDOINICIALCREDITO,   CASE     WHEN CAST(SUM(A.SALDO_INICIAL) AS NUMERIC(18,2)) > 0 THEN CAST(SUM(A.SALDO_INICIAL) AS NUMERIC(18,2))     ELSE CAST(0 AS NUMERIC(18,2))   END AS SALDOINICIALDEBITO,   CAST(SUM(A.DEBIT) AS NUMERIC(18,2)) AS DEBITOMES,   CAST(SUM(A.CREDI) AS NUMERIC(18,2)) AS CREDITOMES,   CASE     WHEN CAST(SUM(A.SALDO_FINAL) AS NUMERIC(18,2)) < 0 THEN CAST(SUM(A.SALDO_FINAL) AS NUMERIC(18,2)) * -1     ELSE CAST(0 AS NUMERIC(18,2))   END AS SALDOFINALCREDITO,   CASE     WHEN CAST(SUM(A.SALDO_FINAL) AS NUMERIC(18,2)) > 0 THEN CAST(SUM(A.SALDO_FINAL) AS NUMERIC(18,2))     ELSE CAST(0 AS NUMERIC(18,2))   END AS SALDOFINALDEBITO,   B.D_C FROM   CONPLA_TCE_MES A   INNER JOIN CONPLA_TCE B ON A.BALCO = B.BALCO WHERE   A.MES = '3'   AND A.UG = '1'   AND B.GRUPO = 'F' GROUP BY   A.BALCO, B.TITCO, B.D_C ORDER BY   A.BALCO ASC

-- @ Anexo III saldo ate consolidado
SELECT A.BALCO, CAST(SUM(A.DEBIT) AS NUMERIC(18,2)) as DEBITOATE, CAST(SUM(A.credi) AS NUMERIC(18,2)) AS CREDITOATE FROM CONPLA_TCE_MES A WHERE A.MES<='3' AND A.MES <> 0 group by A.BALCO

-- @ Anexo III saldo ate entidade
SELECT A.BALCO, CAST(SUM(A.DEBIT) AS NUMERIC(18,2)) as DEBITOATE, CAST(SUM(A.credi) AS NUMERIC(18,2)) AS CREDITOATE FROM CONPLA_TCE_MES A WHERE A.MES<='3' AND A.MES <> 0 AND A.UG= '1' group by A.BALCO

-- @ Anexo III consolidado
SELECT a.balco, a.balco||' - '||B.TITCO as conta,case when b.d_c = 'C' then CAST(sum(a.saldo_inicial) AS NUMERIC(18,2)) else CAST(0 AS NUMERIC(18,2)) end saldoinicialcredito, case when b.d_c = 'D' then CAST(sum(a.saldo_inicial) AS NUMERIC(18,2)) else CAST(0 AS NUMERIC(18,2)) end as saldoinicialdebito, cast(sum(a.debit) as numeric(18,2)) as debitomes, cast(sum(a.credi) as numeric(18,2)) as creditomes, case when b.d_c = 'C' then cast(sum(a.saldo_final) as numeric(18,2)) else CAST(0 AS NUMERIC(18,2)) end as saldofinalcredito,case when b.d_c = 'D' then cast(sum(a.saldo_final) as numeric(18,2)) else CAST(0 AS NUMERIC(18,2)) end as saldofinaldebito, B.D_C FROM CONPLA_TCE_MES A INNER JOIN CONPLA_TCE B ON A.BALCO=B.BALCO WHERE A.MES='3' AND B.GRUPO = 'O' GROUP BY A.BALCO, B.TITCO, B.D_C ORDER BY A.BALCO ASC

-- @ Anexo III entidade
SELECT a.balco, a.balco||' - '||B.TITCO as conta,case when b.d_c = 'C' then CAST(sum(a.saldo_inicial) AS NUMERIC(18,2)) else CAST(0 AS NUMERIC(18,2)) end saldoinicialcredito, case when b.d_c = 'D' then CAST(sum(a.saldo_inicial) AS NUMERIC(18,2)) else CAST(0 AS NUMERIC(18,2)) end as saldoinicialdebito, cast(sum(a.debit) as numeric(18,2)) as debitomes, cast(sum(a.credi) as numeric(18,2)) as creditomes, case when b.d_c = 'C' then cast(sum(a.saldo_final) as numeric(18,2)) else CAST(0 AS NUMERIC(18,2)) end as saldofinalcredito,case when b.d_c = 'D' then cast(sum(a.saldo_final) as numeric(18,2)) else CAST(0 AS NUMERIC(18,2)) end as saldofinaldebito, B.D_C FROM CONPLA_TCE_MES A INNER JOIN CONPLA_TCE B ON A.BALCO=B.BALCO WHERE A.MES='3' AND B.GRUPO = 'O' AND A.UG= '1' GROUP BY A.BALCO, B.TITCO, B.D_C ORDER BY A.BALCO ASC

-- @ Anexo IV consolidado
select a.datae, e.nome as entidade, d.titco as finalidade, (select cast(substring(z.produ from 1 for 255) as varchar(255)) from despes z where z.pkemp = a.pkemp) as fundamento, sum(a.vadem) as valor from despes a inner join desdis b on b.ficha = a.ficha inner join tabempresa c on c.empresa = b.empresa inner join conpla d on d.balco = b.balco inner join desfor e on e.codif = a.codif where substring(b.balco from 1 for 4) = '3237' and extract(month from a.datae) = '03' and extract(year from a.datae) = (select cadcli.mexer from cadcli) and b.extra = 'S' group by a.datae, e.nome, d.titco,a.pkemp

-- @ Anexo IV entidade
select a.datae, e.nome as entidade, d.titco as finalidade, (select cast(substring(z.produ from 1 for 255) as varchar(255)) from despes z where z.pkemp = a.pkemp) as fundamento, sum(a.vadem) as valor from despes a inner join desdis b on b.ficha = a.ficha inner join tabempresa c on c.empresa = b.empresa inner join conpla d on d.balco = b.balco inner join desfor e on e.codif = a.codif where substring(b.balco from 1 for 4) = '3237' and extract(month from a.datae) = '03' and extract(year from a.datae) = (select cadcli.mexer from cadcli) and b.extra = 'S' AND B.EMPRESA = '1' group by a.datae, e.nome, d.titco,a.pkemp

-- @ Anexo V consolidado
select a.dtlan, c.nome as entidade, sum(a.varec) as valor, d.titco as finalidade, a.histo as fundamento from receit a inner join recdis b on b.ficha = a.ficha inner join transfentidade tr on tr.transfentidade = a.transfentidade inner join tabempresa c on c.empresa = tr.entidadeorigem inner join conpla d on d.balco = b.balco where substring(b.balco from 1 for 4) = '3237' and extract(month from a.dtlan) = '03' and extract(year from a.dtlan) = (SELECT CADCLI.MEXER FROM CADCLI) and b.extra = 'S' group by a.dtlan, c.nome, d.titco, a.histo

-- @ Anexo V entidade
select a.dtlan, c.nome as entidade, sum(a.varec) as valor, d.titco as finalidade, a.histo as fundamento from receit a inner join recdis b on b.ficha = a.ficha inner join transfentidade tr on tr.transfentidade = a.transfentidade inner join tabempresa c on c.empresa = tr.entidadeorigem inner join conpla d on d.balco = b.balco where substring(b.balco from 1 for 4) = '3237' and extract(month from a.dtlan) = '03' and extract(year from a.dtlan) = (SELECT CADCLI.MEXER FROM CADCLI) and b.extra = 'S' AND B.EMPRESA = '1' group by a.dtlan, c.nome, d.titco, a.histo

-- @ Anexo VI consolidado
select a.balco||' - '||b.titco as identificacao, a.saldo_inicial, a.credi as retencoes,  a.debit as recolhimentos, a.saldo_final from conpla_tce_mes a inner join conpla_tce b on b.balco = a.balco where A.mes ='03' and (exists(select extra.balco_tce from extra where extra.balco_tce = a.balco))

-- @ Anexo VI entidade
select a.balco||' - '||b.titco as identificacao, a.saldo_inicial, a.credi as retencoes,  a.debit as recolhimentos, a.saldo_final from conpla_tce_mes a inner join conpla_tce b on b.balco = a.balco where A.mes ='03'  and a.ug = '1' and (exists(select extra.balco_tce from extra where extra.balco_tce = a.balco))

-- @ Anexo VII consolidado
SELECT   Coalesce(Sum(ED_VALOR1), 0) AS ED_VALOR1,  Coalesce(Sum(ED_VALOR2), 0) AS ED_VALOR2,  Coalesce(Sum(ED_VALOR3), 0) AS ED_VALOR3,  Coalesce(Sum(ED_VALOR4), 0) AS ED_VALOR4,  Coalesce(Sum(ED_VALOR5), 0) AS ED_VALOR5,  Coalesce(Sum(ED_VALOR6), 0) AS ED_VALOR6,  Coalesce(Sum(ED_VALOR7), 0) AS ED_VALOR7,  Coalesce(Sum(ED_VALOR8), 0) AS ED_VALOR8,  Coalesce(Sum(SA_VALOR1), 0) AS SA_VALOR1,  Coalesce(Sum(SA_VALOR2), 0) AS SA_VALOR2,  Coalesce(Sum(SA_VALOR3), 0) AS SA_VALOR3,  Coalesce(Sum(SA_VALOR4), 0) AS SA_VALOR4,  Coalesce(Sum(SA_VALOR5), 0) AS SA_VALOR5,  Coalesce(Sum(SA_VALOR6), 0) AS SA_VALOR6,  Coalesce(Sum(SA_VALOR7), 0) AS SA_VALOR7,  Coalesce(Sum(SA_VALOR8), 0) AS SA_VALOR8,  Coalesce(Sum(FU_VALOR1), 0) AS FU_VALOR1,  Coalesce(Sum(FU_VALOR2), 0) AS FU_VALOR2,  Coalesce(Sum(FU_VALOR3), 0) AS FU_VALOR3,  Coalesce(Sum(FU_VALOR4), 0) AS FU_VALOR4,  Coalesce(Sum(FU_VALOR5), 0) AS FU_VALOR5,  Coalesce(Sum(FU_VALOR6), 0) AS FU_VALOR6,  Coalesce(Sum(FU_VALOR7), 0) AS FU_VALOR7,  Coalesce(Sum(FU_VALOR8), 0) AS FU_VALOR8,  Coalesce(Sum(DE_VALOR1), 0) AS DE_VALOR1,  Coalesce(Sum(DE_VALOR2), 0) AS DE_VALOR2,  Coalesce(Sum(DE_VALOR3), 0) AS DE_VALOR3,  Coalesce(Sum(DE_VALOR4), 0) AS DE_VALOR4,  Coalesce(Sum(DE_VALOR5), 0) AS DE_VALOR5,  Coalesce(Sum(DE_VALOR6), 0) AS DE_VALOR6,  Coalesce(Sum(DE_VALOR7), 0) AS DE_VALOR7,  Coalesce(Sum(DE_VALOR8), 0) AS DE_VALOR8 FROM   TCEMT_ANX_VII WHERE   MES = '03'   AND ANO = (SELECT CADCLI.MEXER FROM CADCLI) 

-- @ Anexo VII entidade
SELECT   Coalesce(Sum(ED_VALOR1), 0) AS ED_VALOR1,  Coalesce(Sum(ED_VALOR2), 0) AS ED_VALOR2,  Coalesce(Sum(ED_VALOR3), 0) AS ED_VALOR3,  Coalesce(Sum(ED_VALOR4), 0) AS ED_VALOR4,  Coalesce(Sum(ED_VALOR5), 0) AS ED_VALOR5,  Coalesce(Sum(ED_VALOR6), 0) AS ED_VALOR6,  Coalesce(Sum(ED_VALOR7), 0) AS ED_VALOR7,  Coalesce(Sum(ED_VALOR8), 0) AS ED_VALOR8,  Coalesce(Sum(SA_VALOR1), 0) AS SA_VALOR1,  Coalesce(Sum(SA_VALOR2), 0) AS SA_VALOR2,  Coalesce(Sum(SA_VALOR3), 0) AS SA_VALOR3,  Coalesce(Sum(SA_VALOR4), 0) AS SA_VALOR4,  Coalesce(Sum(SA_VALOR5), 0) AS SA_VALOR5,  Coalesce(Sum(SA_VALOR6), 0) AS SA_VALOR6,  Coalesce(Sum(SA_VALOR7), 0) AS SA_VALOR7,  Coalesce(Sum(SA_VALOR8), 0) AS SA_VALOR8,  Coalesce(Sum(FU_VALOR1), 0) AS FU_VALOR1,  Coalesce(Sum(FU_VALOR2), 0) AS FU_VALOR2,  Coalesce(Sum(FU_VALOR3), 0) AS FU_VALOR3,  Coalesce(Sum(FU_VALOR4), 0) AS FU_VALOR4,  Coalesce(Sum(FU_VALOR5), 0) AS FU_VALOR5,  Coalesce(Sum(FU_VALOR6), 0) AS FU_VALOR6,  Coalesce(Sum(FU_VALOR7), 0) AS FU_VALOR7,  Coalesce(Sum(FU_VALOR8), 0) AS FU_VALOR8,  Coalesce(Sum(DE_VALOR1), 0) AS DE_VALOR1,  Coalesce(Sum(DE_VALOR2), 0) AS DE_VALOR2,  Coalesce(Sum(DE_VALOR3), 0) AS DE_VALOR3,  Coalesce(Sum(DE_VALOR4), 0) AS DE_VALOR4,  Coalesce(Sum(DE_VALOR5), 0) AS DE_VALOR5,  Coalesce(Sum(DE_VALOR6), 0) AS DE_VALOR6,  Coalesce(Sum(DE_VALOR7), 0) AS DE_VALOR7,  Coalesce(Sum(DE_VALOR8), 0) AS DE_VALOR8 FROM   TCEMT_ANX_VII WHERE   MES = '03'   AND ANO = (SELECT CADCLI.MEXER FROM CADCLI) AND ENTIDADE = '1' 

-- @ Anexo VIII consolidado
SELECT   Coalesce(Sum(ED_VALOR1), 0) AS ED_VALOR1,  Coalesce(Sum(ED_VALOR2), 0) AS ED_VALOR2,  Coalesce(Sum(ED_VALOR3), 0) AS ED_VALOR3,  Coalesce(Sum(ED_VALOR4), 0) AS ED_VALOR4,  Coalesce(Sum(ED_VALOR5), 0) AS ED_VALOR5,  Coalesce(Sum(ED_VALOR6), 0) AS ED_VALOR6,  Coalesce(Sum(ED_VALOR7), 0) AS ED_VALOR7,  Coalesce(Sum(ED_VALOR8), 0) AS ED_VALOR8,  Coalesce(Sum(SA_VALOR1), 0) AS SA_VALOR1,  Coalesce(Sum(SA_VALOR2), 0) AS SA_VALOR2,  Coalesce(Sum(SA_VALOR3), 0) AS SA_VALOR3,  Coalesce(Sum(SA_VALOR4), 0) AS SA_VALOR4,  Coalesce(Sum(SA_VALOR5), 0) AS SA_VALOR5,  Coalesce(Sum(SA_VALOR6), 0) AS SA_VALOR6,  Coalesce(Sum(SA_VALOR7), 0) AS SA_VALOR7,  Coalesce(Sum(SA_VALOR8), 0) AS SA_VALOR8,  Coalesce(Sum(FU_VALOR1), 0) AS FU_VALOR1,  Coalesce(Sum(FU_VALOR2), 0) AS FU_VALOR2,  Coalesce(Sum(FU_VALOR3), 0) AS FU_VALOR3,  Coalesce(Sum(FU_VALOR4), 0) AS FU_VALOR4,  Coalesce(Sum(FU_VALOR5), 0) AS FU_VALOR5,  Coalesce(Sum(FU_VALOR6), 0) AS FU_VALOR6,  Coalesce(Sum(FU_VALOR7), 0) AS FU_VALOR7,  Coalesce(Sum(FU_VALOR8), 0) AS FU_VALOR8,  Coalesce(Sum(DE_VALOR1), 0) AS DE_VALOR1,  Coalesce(Sum(DE_VALOR2), 0) AS DE_VALOR2,  Coalesce(Sum(DE_VALOR3), 0) AS DE_VALOR3,  Coalesce(Sum(DE_VALOR4), 0) AS DE_VALOR4,  Coalesce(Sum(DE_VALOR5), 0) AS DE_VALOR5,  Coalesce(Sum(DE_VALOR6), 0) AS DE_VALOR6,  Coalesce(Sum(DE_VALOR7), 0) AS DE_VALOR7,  Coalesce(Sum(DE_VALOR8), 0) AS DE_VALOR8 FROM   TCEMT_ANX_VIII WHERE   MES = '03'   AND ANO = (SELECT CADCLI.MEXER FROM CADCLI) 

-- @ Anexo VIII entidade
SELECT   Coalesce(Sum(ED_VALOR1), 0) AS ED_VALOR1,  Coalesce(Sum(ED_VALOR2), 0) AS ED_VALOR2,  Coalesce(Sum(ED_VALOR3), 0) AS ED_VALOR3,  Coalesce(Sum(ED_VALOR4), 0) AS ED_VALOR4,  Coalesce(Sum(ED_VALOR5), 0) AS ED_VALOR5,  Coalesce(Sum(ED_VALOR6), 0) AS ED_VALOR6,  Coalesce(Sum(ED_VALOR7), 0) AS ED_VALOR7,  Coalesce(Sum(ED_VALOR8), 0) AS ED_VALOR8,  Coalesce(Sum(SA_VALOR1), 0) AS SA_VALOR1,  Coalesce(Sum(SA_VALOR2), 0) AS SA_VALOR2,  Coalesce(Sum(SA_VALOR3), 0) AS SA_VALOR3,  Coalesce(Sum(SA_VALOR4), 0) AS SA_VALOR4,  Coalesce(Sum(SA_VALOR5), 0) AS SA_VALOR5,  Coalesce(Sum(SA_VALOR6), 0) AS SA_VALOR6,  Coalesce(Sum(SA_VALOR7), 0) AS SA_VALOR7,  Coalesce(Sum(SA_VALOR8), 0) AS SA_VALOR8,  Coalesce(Sum(FU_VALOR1), 0) AS FU_VALOR1,  Coalesce(Sum(FU_VALOR2), 0) AS FU_VALOR2,  Coalesce(Sum(FU_VALOR3), 0) AS FU_VALOR3,  Coalesce(Sum(FU_VALOR4), 0) AS FU_VALOR4,  Coalesce(Sum(FU_VALOR5), 0) AS FU_VALOR5,  Coalesce(Sum(FU_VALOR6), 0) AS FU_VALOR6,  Coalesce(Sum(FU_VALOR7), 0) AS FU_VALOR7,  Coalesce(Sum(FU_VALOR8), 0) AS FU_VALOR8,  Coalesce(Sum(DE_VALOR1), 0) AS DE_VALOR1,  Coalesce(Sum(DE_VALOR2), 0) AS DE_VALOR2,  Coalesce(Sum(DE_VALOR3), 0) AS DE_VALOR3,  Coalesce(Sum(DE_VALOR4), 0) AS DE_VALOR4,  Coalesce(Sum(DE_VALOR5), 0) AS DE_VALOR5,  Coalesce(Sum(DE_VALOR6), 0) AS DE_VALOR6,  Coalesce(Sum(DE_VALOR7), 0) AS DE_VALOR7,  Coalesce(Sum(DE_VALOR8), 0) AS DE_VALOR8 FROM   TCEMT_ANX_VIII WHERE   MES = '03'   AND ANO = (SELECT CADCLI.MEXER FROM CADCLI) AND ENTIDADE = '1' 

-- @ Anexo IX consolidado
select A.NEMPG,A.DATAE AS DATA_EMPENHO, B.NOME AS BENEFICIARIO, A.CATEC AS ELEMENTO_DESPESA, A.VADEM AS VALOR, A.DATAE AS DATA_RECEBIMENTO, CAST('31/03/2012' AS VARCHAR(10)) AS PRAZO from despes A INNER JOIN DESFOR B ON B.CODIF = A.CODIF INNER JOIN DESDIS C ON C.FICHA = A.FICHA INNER JOIN DESPESAD D ON D.PKEMP = A.PKEMP WHERE A.TPEM = 'AD' AND D.TIPO = 'M' AND EXTRACT(MONTH FROM A.DATAE) = '03'

-- @ Anexo IX entidade
select A.NEMPG,A.DATAE AS DATA_EMPENHO, B.NOME AS BENEFICIARIO, A.CATEC AS ELEMENTO_DESPESA, A.VADEM AS VALOR, A.DATAE AS DATA_RECEBIMENTO, CAST('31/03/2012' AS VARCHAR(10)) AS PRAZO from despes A INNER JOIN DESFOR B ON B.CODIF = A.CODIF INNER JOIN DESDIS C ON C.FICHA = A.FICHA INNER JOIN DESPESAD D ON D.PKEMP = A.PKEMP WHERE A.TPEM = 'AD' AND D.TIPO = 'M' AND C.EMPRESA = '1' AND EXTRACT(MONTH FROM A.DATAE) = '03'

-- @ Anexo X consolidado
select     B.EMPRESA,     A.nempg AS NEMPG,     A.datae AS DATA_EMPENHO,     T.nome as BENEFICIARIO,     T.vlr_total AS VALOR,     coalesce(T.cidade,'') || ' - ' || coalesce(T.uf,'') AS DESTINO,     T.motivo AS MOTIVO,     T.qtd AS DIARIAS,     T.dt_saida AS DATASAIDA,     T.dt_chegada AS DATARETORNO from     DESPES A     INNER JOIN TCMCE_DIARIA T ON T.pkemp = A.pkemp     INNER JOIN DESDIS B ON B.FICHA = A.FICHA WHERE     EXTRACT(MONTH FROM A.datae) = '03'     AND EXTRACT(YEAR FROM A.datae) = (SELECT CADCLI.MEXER FROM CADCLI)     AND A.CATEC LIKE '%3.3.90.14%' 

-- @ Anexo X entidade
select     B.EMPRESA,     A.nempg AS NEMPG,     A.datae AS DATA_EMPENHO,     T.nome as BENEFICIARIO,     T.vlr_total AS VALOR,     coalesce(T.cidade,'') || ' - ' || coalesce(T.uf,'') AS DESTINO,     T.motivo AS MOTIVO,     T.qtd AS DIARIAS,     T.dt_saida AS DATASAIDA,     T.dt_chegada AS DATARETORNO from     DESPES A     INNER JOIN TCMCE_DIARIA T ON T.pkemp = A.pkemp     INNER JOIN DESDIS B ON B.FICHA = A.FICHA WHERE     EXTRACT(MONTH FROM A.datae) = '03'     AND EXTRACT(YEAR FROM A.datae) = (SELECT CADCLI.MEXER FROM CADCLI)     AND A.CATEC LIKE '%3.3.90.14%' AND B.EMPRESA = '1' 

-- @ Anexo XVI
SELECT   A.LICIT||' - '||A.PROCLIC AS MODALIDADE,   A.DTPUB, A.TIPOPUBL, A.DISCR FROM   CADLIC A WHERE   EXTRACT(MONTH FROM A.DATAE) = '03'

-- @ Anexo XVII consolidado
SELECT DISTINCT   CAST(CADLIC.LICIT||'-'||CADLIC.PROCLIC AS VARCHAR(40)) AS MODALIDADE,   CADLIC.DTHOM,  CADEST.DISC1 AS OBJETO,  DESFOR.INSMF,  CASE     WHEN CADPRO.SUBEM = '1' THEN 'X'     ELSE NULL   END AS VENCEDOR,   CASE     WHEN CADPRO.SUBEM = '1' THEN COALESCE(CADPRO.VAUN1,0)     ELSE NULL   END AS VALOR_VENCEDOR FROM   CADPRO   INNER JOIN CADEST ON CADPRO.CADPRO = CADEST.CADPRO   INNER JOIN DESFOR ON DESFOR.CODIF = CADPRO.CODIF   INNER JOIN CADLIC ON CADLIC.NUMLIC = CADPRO.NUMLIC   LEFT JOIN DESDIS ON DESDIS.FICHA = CADPRO.FICHA WHERE   (CADLIC.DTADJ IS NOT NULL)   AND (EXTRACT(MONTH FROM CADLIC.DTHOM) = '03')   AND CADPRO.SUBEM = 1 ORDER BY CADLIC.PROCLIC, DESFOR.CODIF

-- @ Anexo XVII entidade
SELECT DISTINCT   CAST(CADLIC.LICIT||'-'||CADLIC.PROCLIC AS VARCHAR(40)) AS MODALIDADE,   CADLIC.DTHOM,  CADEST.DISC1 AS OBJETO,  DESFOR.INSMF,  CASE     WHEN CADPRO.SUBEM = '1' THEN 'X'     ELSE NULL   END AS VENCEDOR,   CASE     WHEN CADPRO.SUBEM = '1' THEN COALESCE(CADPRO.VAUN1,0)     ELSE NULL   END AS VALOR_VENCEDOR FROM   CADPRO   INNER JOIN CADEST ON CADPRO.CADPRO = CADEST.CADPRO   INNER JOIN DESFOR ON DESFOR.CODIF = CADPRO.CODIF   INNER JOIN CADLIC ON CADLIC.NUMLIC = CADPRO.NUMLIC   LEFT JOIN DESDIS ON DESDIS.FICHA = CADPRO.FICHA WHERE   (CADLIC.DTADJ IS NOT NULL)   AND (EXTRACT(MONTH FROM CADLIC.DTHOM) = '03')   AND CADPRO.SUBEM = 1 AND (DESDIS.EMPRESA = '1' OR DESDIS.EMPRESA IS NULL) ORDER BY CADLIC.PROCLIC, DESFOR.CODIF

-- @ Anexo XVIII consolidado
SELECT DISTINCT   A.CODIGO AS CONTRATO, A.DTASSI AS DATA_CONTRATO,   C.NOME AS CREDOR, A.OBJETO, A.VALCON AS VALOR, A.VIGENI AS VIGENCIA,   B.NEMPG||'/'||EXTRACT(YEAR FROM B.DATAE) AS EMPENHO,  B.VADEM AS VALOR_EMPENHO, D.PROCLIC AS NUMERO_LICITACAO,  B.CONVENIO AS CONVENIO FROM   CONTRATOS A   LEFT JOIN DESPES B ON B.CONTRATO = A.CODIGO   LEFT JOIN DESFOR C ON C.CODIF = A.CODIF   LEFT JOIN CADLICITACAO D ON D.NLICITACAO = A.NUMLIC WHERE   EXTRACT(MONTH FROM A.DTASSI) = '03'   AND EXTRACT(YEAR FROM A.DTASSI) = (SELECT CADCLI.MEXER FROM CADCLI) ORDER BY A.CODIGO ASCENDING

-- @ Anexo XVIII entidade
SELECT DISTINCT   A.CODIGO AS CONTRATO, A.DTASSI AS DATA_CONTRATO,   C.NOME AS CREDOR, A.OBJETO, A.VALCON AS VALOR, A.VIGENI AS VIGENCIA,   B.NEMPG||'/'||EXTRACT(YEAR FROM B.DATAE) AS EMPENHO,  B.VADEM AS VALOR_EMPENHO, D.PROCLIC AS NUMERO_LICITACAO,  B.CONVENIO AS CONVENIO FROM   CONTRATOS A   LEFT JOIN DESPES B ON B.CONTRATO = A.CODIGO   LEFT JOIN DESFOR C ON C.CODIF = A.CODIF   LEFT JOIN CADLICITACAO D ON D.NLICITACAO = A.NUMLIC WHERE   EXTRACT(MONTH FROM A.DTASSI) = '03'   AND EXTRACT(YEAR FROM A.DTASSI) = (SELECT CADCLI.MEXER FROM CADCLI) AND A.EMPRESA = '1' ORDER BY A.CODIGO ASCENDING

-- @ Anexo XIX consolidado
SELECT DISTINCT 'ADITAMENTO Nº '||A.TERMO AS TIPO, A.CONTRATO AS CONTRATO,CAST(SUBSTRING(A.descricao FROM 1 FOR 255) AS VARCHAR(255)) AS MOTIVO,A.dtlan AS VIGENCIA, A.VALOR,B.NEMPG||'/'||EXTRACT(YEAR FROM B.DATAE) AS EMPENHO FROM CONTRATOSADITAMENTO A INNER JOIN CONTRATOS CON ON CON.CODIGO = A.CONTRATO LEFT JOIN DESPES B ON B.CONTRATO = A.CONTRATO WHERE EXTRACT(MONTH FROM A.DTLAN) = '03' AND EXTRACT(YEAR FROM A.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI) 

-- @ Anexo XIX entidade
SELECT DISTINCT 'ADITAMENTO Nº '||A.TERMO AS TIPO, A.CONTRATO AS CONTRATO,CAST(SUBSTRING(A.descricao FROM 1 FOR 255) AS VARCHAR(255)) AS MOTIVO,A.dtlan AS VIGENCIA, A.VALOR,B.NEMPG||'/'||EXTRACT(YEAR FROM B.DATAE) AS EMPENHO FROM CONTRATOSADITAMENTO A INNER JOIN CONTRATOS CON ON CON.CODIGO = A.CONTRATO LEFT JOIN DESPES B ON B.CONTRATO = A.CONTRATO WHERE EXTRACT(MONTH FROM A.DTLAN) = '03' AND EXTRACT(YEAR FROM A.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI) AND CON.EMPRESA = '1' 

-- @ Anexo XX consolidado
select a.numconv, a.data,c.nome as convenente, b.nome as concedente, a.especif as objeto, a.nome as area, a.valor, a.data as vigencia,substring(a.tipopres from 5 for 20) as prazo from cadconv a inner join desfor b on b.codif = a.codif_conc inner join desfor c on c.codif = a.codif where extract(month from a.data) = '03' and extract(year from a.data) = (select cadcli.mexer from cadcli) 

-- @ Anexo XX entidade
select a.numconv, a.data,c.nome as convenente, b.nome as concedente, a.especif as objeto, a.nome as area, a.valor, a.data as vigencia,substring(a.tipopres from 5 for 20) as prazo from cadconv a inner join desfor b on b.codif = a.codif_conc inner join desfor c on c.codif = a.codif where extract(month from a.data) = '03' and extract(year from a.data) = (select cadcli.mexer from cadcli) AND A.EMPRESA = '1' 

-- @ Anexo XXI consolidado
select 'Aditamento n.º '||a.termo as tipo,b.numconv,b.nome as ident,cast(substring(a.descricao from 1 for 255) as varchar(255)) as motivo,a.dtlan as vigencia,a.valor,(select first 1 des.nempg from despes des where des.convenio = a.convenio) as nempg from cadconvaditamento a inner join cadconv b on b.convenio = a.convenio where extract(month from a.dtlan) = '03' and extract(year from a.dtlan) = (select cadcli.mexer from cadcli) 

-- @ Anexo XXI entidade
select 'Aditamento n.º '||a.termo as tipo,b.numconv,b.nome as ident,cast(substring(a.descricao from 1 for 255) as varchar(255)) as motivo,a.dtlan as vigencia,a.valor,(select first 1 des.nempg from despes des where des.convenio = a.convenio) as nempg from cadconvaditamento a inner join cadconv b on b.convenio = a.convenio where extract(month from a.dtlan) = '03' and extract(year from a.dtlan) = (select cadcli.mexer from cadcli) AND B.EMPRESA = '1' 

-- @ Anexo XXII consolidado
select a.numconv, a.nome, b.datae, cast(0 as numeric(18,2)) as valor_recebido,cast(sum(b.vadem) as numeric(18,2)) as valor_concedido from cadconv a inner join despes b on b.convenio = a.convenio where extract(month from b.datae) = '03' and extract(year from b.datae) = (select cadcli.mexer from cadcli) group by a.numconv, a.nome, b.datae union select a.numconv, a.nome, c.dtlan, cast(sum(c.varec) as numeric(18,2)) as valor_recebido, cast(0 as numeric(18,2)) as valor_concedido from cadconv a inner join receit c on c.convenio = a.convenio and c.convenio is not null where extract(month from c.dtlan) = '03' and extract(year from c.dtlan) = (select cadcli.mexer from cadcli) group by a.numconv, a.nome, c.dtlan

-- @ Anexo XXII entidade
select a.numconv, a.nome, b.datae, cast(0 as numeric(18,2)) as valor_recebido,cast(sum(b.vadem) as numeric(18,2)) as valor_concedido from cadconv a inner join despes b on b.convenio = a.convenio where extract(month from b.datae) = '03' and extract(year from b.datae) = (select cadcli.mexer from cadcli) AND A.EMPRESA = '1' group by a.numconv, a.nome, b.datae union select a.numconv, a.nome, c.dtlan, cast(sum(c.varec) as numeric(18,2)) as valor_recebido, cast(0 as numeric(18,2)) as valor_concedido from cadconv a inner join receit c on c.convenio = a.convenio and c.convenio is not null where extract(month from c.dtlan) = '03' and extract(year from c.dtlan) = (select cadcli.mexer from cadcli) AND A.EMPRESA = '1' group by a.numconv, a.nome, c.dtlan

-- @ Anexo XXVI consolidado
select CASE   WHEN UPPER(B.ORIG_PAT) = 'D' THEN 'DOAÇÃO'   WHEN UPPER(B.ORIG_PAT) = 'F' THEN 'FAB. PRÓPRIA'   WHEN UPPER(B.ORIG_PAT) = 'P' THEN 'PERMUTA'   WHEN UPPER(B.ORIG_PAT) = 'O' THEN 'COMODATO'   ELSE 'COMPRA' END AS FORMA, b.codigo_gru_pat||'/'||b.chapa_pat as reg, b.discr_pat, a.valor_mov,b.nempg_pat from pt_movbem a inner join pt_cadpat  b on b.codigo_pat = a.codigo_pat_mov inner join pt_cadpats c on c.codigo_set = b.codigo_set_atu_pat inner join pt_cadpatd d on d.codigo_des = c.codigo_des_set where a.tipo_mov = 'A' and extract(month from a.data_mov) = '03' and extract(year from a.data_mov) = (select cadcli.mexer from cadcli) 

-- @ Anexo XXVI entidade
select CASE   WHEN UPPER(B.ORIG_PAT) = 'D' THEN 'DOAÇÃO'   WHEN UPPER(B.ORIG_PAT) = 'F' THEN 'FAB. PRÓPRIA'   WHEN UPPER(B.ORIG_PAT) = 'P' THEN 'PERMUTA'   WHEN UPPER(B.ORIG_PAT) = 'O' THEN 'COMODATO'   ELSE 'COMPRA' END AS FORMA, b.codigo_gru_pat||'/'||b.chapa_pat as reg, b.discr_pat, a.valor_mov,b.nempg_pat from pt_movbem a inner join pt_cadpat  b on b.codigo_pat = a.codigo_pat_mov inner join pt_cadpats c on c.codigo_set = b.codigo_set_atu_pat inner join pt_cadpatd d on d.codigo_des = c.codigo_des_set where a.tipo_mov = 'A' and extract(month from a.data_mov) = '03' and extract(year from a.data_mov) = (select cadcli.mexer from cadcli) AND d.empresa_des = '1' 

-- @ Anexo XXVII consolidado
select e.descricao_bai as motivo_baixa,b.codigo_gru_pat||'/'||b.chapa_pat as reg, b.discr_pat,a.valor_mov from pt_movbem a inner join pt_cadpat  b on b.codigo_pat = a.codigo_pat_mov inner join pt_cadpats c on c.codigo_set = b.codigo_set_atu_pat inner join pt_cadpatd d on d.codigo_des = c.codigo_des_set inner join pt_cadbai e on e.codigo_bai = a.codigo_bai_mov where a.tipo_mov = 'B' and extract(month from a.data_mov) = '03' and extract(year from a.data_mov) = (select cadcli.mexer from cadcli) 

-- @ Anexo XXVII entidade
select e.descricao_bai as motivo_baixa,b.codigo_gru_pat||'/'||b.chapa_pat as reg, b.discr_pat,a.valor_mov from pt_movbem a inner join pt_cadpat  b on b.codigo_pat = a.codigo_pat_mov inner join pt_cadpats c on c.codigo_set = b.codigo_set_atu_pat inner join pt_cadpatd d on d.codigo_des = c.codigo_des_set inner join pt_cadbai e on e.codigo_bai = a.codigo_bai_mov where a.tipo_mov = 'B' and extract(month from a.data_mov) = '03' and extract(year from a.data_mov) = (select cadcli.mexer from cadcli) AND D.EMPRESA_DES = '1' 

-- @ Anexo XXVIII consolidado
select a.banco,coalesce(a.agencia,'00000') as agencia,coalesce(a.contac,a.conta) as conta,a.recur as denominacao,cast((select (sum(b.credi) - sum(b.debit)) from ordcai b where b.conta = a.conta and b.dtlan <='31.03.2012') as numeric(18,2)) as disponivel,cast(0 as numeric(18,2)) as aplicacao,(select sum(c.saldobanco) from concilia('31.03.2012') c where c.grupo = 5 and c.conta = a.conta) as conciliado from descon a where substring(a.balco from 1 for 4) not in ('3114','3111') union all select a.banco,coalesce(a.agencia,'00000') as agencia,coalesce(a.contac,a.conta) as conta,a.recur as denominacao,cast(0 as numeric(18,2)) as disponivel,cast((select (sum(b.credi) - sum(b.debit)) from ordcai b where b.conta = a.conta and b.dtlan <='31.03.2012') as numeric(18,2)) as aplicacao,(select sum(c.saldobanco) from concilia('31.03.2012') c where c.grupo = 5 and c.conta = a.conta) as conciliado from descon a where substring(a.balco from 1 for 4) = '3114' 

-- @ Anexo XXVIII entidade
select a.banco,coalesce(a.agencia,'00000') as agencia,coalesce(a.contac,a.conta) as conta,a.recur as denominacao,cast((select (sum(b.credi) - sum(b.debit)) from ordcai b where b.conta = a.conta and b.dtlan <='31.03.2012') as numeric(18,2)) as disponivel,cast(0 as numeric(18,2)) as aplicacao,(select sum(c.saldobanco) from concilia('31.03.2012') c where c.grupo = 5 and c.conta = a.conta) as conciliado from descon a where substring(a.balco from 1 for 4) not in ('3114','3111') AND A.EMPRESA = '1' union all select a.banco,coalesce(a.agencia,'00000') as agencia,coalesce(a.contac,a.conta) as conta,a.recur as denominacao,cast(0 as numeric(18,2)) as disponivel,cast((select (sum(b.credi) - sum(b.debit)) from ordcai b where b.conta = a.conta and b.dtlan <='31.03.2012') as numeric(18,2)) as aplicacao,(select sum(c.saldobanco) from concilia('31.03.2012') c where c.grupo = 5 and c.conta = a.conta) as conciliado from descon a where substring(a.balco from 1 for 4) = '3114' AND A.EMPRESA = '1' 

-- @ Anexo XXIII consolidado
SELECT * FROM TCEMT_ANX_XXIII WHERE MES = '03' AND ANO = (SELECT CADCLI.MEXER FROM CADCLI) 

-- @ Anexo XXIII entidade
SELECT * FROM TCEMT_ANX_XXIII WHERE MES = '03' AND ANO = (SELECT CADCLI.MEXER FROM CADCLI) AND ENTIDADE = '1' 

-- @ Anexo XXX consolidado
SELECT * FROM TCEMT_ANX_XXX WHERE MES = '03' AND ANO = (SELECT CADCLI.MEXER FROM CADCLI) 

-- @ Anexo XXX entidade
SELECT * FROM TCEMT_ANX_XXX WHERE MES = '03' AND ANO = (SELECT CADCLI.MEXER FROM CADCLI) AND ENTIDADE = '1' 

-- @ Anexo XXXII consolidado
SELECT * FROM TCEMT_ANX_XXXII WHERE MES = '03' AND ANO = (SELECT CADCLI.MEXER FROM CADCLI) 

-- @ Anexo XXXII entidade
SELECT * FROM TCEMT_ANX_XXXII WHERE MES = '03' AND ANO = (SELECT CADCLI.MEXER FROM CADCLI) AND ENTIDADE = '1' 

-- @ Anexo XXXIII consolidado
SELECT * FROM TCEMT_ANX_XXXIII WHERE MES = '03' AND ANO = (SELECT CADCLI.MEXER FROM CADCLI) 

-- @ Anexo XXXIII entidade
SELECT * FROM TCEMT_ANX_XXXIII WHERE MES = '03' AND ANO = (SELECT CADCLI.MEXER FROM CADCLI) AND ENTIDADE = '1' 

-- @ Anexo XXXIV entidade
SELECT * FROM TCEMT_ANX_XXXIV WHERE MES = '03' AND ANO = (SELECT CADCLI.MEXER FROM CADCLI) AND ENTIDADE = '1' 

-- @ Anexo XLI consolidado
SELECT * FROM TCEMT_ANX_XLI WHERE MES = '03' AND ANO = (SELECT CADCLI.MEXER FROM CADCLI) 

-- @ Anexo XLI entidade
SELECT * FROM TCEMT_ANX_XLI WHERE MES = '03' AND ANO = (SELECT CADCLI.MEXER FROM CADCLI) AND ENTIDADE = '1' 

-- @ Anexo XLII consolidado
SELECT * FROM TCEMT_ANX_XLII WHERE MES = '03' AND ANO = (SELECT CADCLI.MEXER FROM CADCLI) 

-- @ Anexo XLII entidade
SELECT * FROM TCEMT_ANX_XLII WHERE MES = '03' AND ANO = (SELECT CADCLI.MEXER FROM CADCLI) AND ENTIDADE = '1' 

-- @ Anexo XXIV consolidado
SELECT * FROM TCEMT_ANX_XXIV WHERE EXTRACT(MONTH FROM DATA) = '03' AND EXTRACT(YEAR FROM DATA) = (SELECT CADCLI.MEXER FROM CADCLI) 

-- @ Anexo XXIV entidade
SELECT * FROM TCEMT_ANX_XXIV WHERE EXTRACT(MONTH FROM DATA) = '03' AND EXTRACT(YEAR FROM DATA) = (SELECT CADCLI.MEXER FROM CADCLI) AND ENTIDADE = '1' 

-- @ Anexo XXV consolidado
SELECT * FROM TCEMT_ANX_XXV WHERE EXTRACT(MONTH FROM DATA) = '03' AND EXTRACT(YEAR FROM DATA) = (SELECT CADCLI.MEXER FROM CADCLI) 

-- @ Anexo XXV entidade
SELECT * FROM TCEMT_ANX_XXV WHERE EXTRACT(MONTH FROM DATA) = '03' AND EXTRACT(YEAR FROM DATA) = (SELECT CADCLI.MEXER FROM CADCLI) AND ENTIDADE = '1' 

-- @ Anexo XXIX consolidado
SELECT * FROM TCEMT_ANX_XXIX WHERE EXTRACT(MONTH FROM DATA) = '03' AND EXTRACT(YEAR FROM DATA) = (SELECT CADCLI.MEXER FROM CADCLI) 

-- @ Anexo XXIX entidade
SELECT * FROM TCEMT_ANX_XXIX WHERE EXTRACT(MONTH FROM DATA) = '03' AND EXTRACT(YEAR FROM DATA) = (SELECT CADCLI.MEXER FROM CADCLI) AND ENTIDADE = '1' 

-- @ Termo de Verificacao de Saldo consolidado
SELECT SUM(ORDCAI.CREDI)-SUM(ORDCAI.DEBIT) AS SALDOCAIXA, (SELECT SUM(ORDCAI.CREDI)-SUM(ORDCAI.DEBIT) FROM ORDCAI INNER JOIN DESCON ON DESCON.CONTA=ORDCAI.CONTA WHERE SUBSTRING(DESCON.BALCO FROM 1 FOR 4) <> '3111' AND ORDCAI.DTLAN<='31.03.2012') AS SALDOCORRENTE, (SUM(ORDCAI.CREDI)-SUM(ORDCAI.DEBIT)) + (SELECT SUM(ORDCAI.CREDI)-SUM(ORDCAI.DEBIT) FROM ORDCAI INNER JOIN DESCON ON DESCON.CONTA=ORDCAI.CONTA WHERE SUBSTRING(DESCON.BALCO FROM 1 FOR 4) <> '3111' AND ORDCAI.DTLAN<='31.03.2012') AS SALDOTOTAL FROM ORDCAI INNER JOIN DESCON ON DESCON.CONTA=ORDCAI.CONTA WHERE DESCON.BALCO LIKE '3111%' AND ORDCAI.DTLAN<='31.03.2012' 

-- @ Termo de Verificacao de Saldo entidade
SELECT SUM(ORDCAI.CREDI)-SUM(ORDCAI.DEBIT) AS SALDOCAIXA, (SELECT SUM(ORDCAI.CREDI)-SUM(ORDCAI.DEBIT) FROM ORDCAI INNER JOIN DESCON ON DESCON.CONTA=ORDCAI.CONTA WHERE SUBSTRING(DESCON.BALCO FROM 1 FOR 4) <> '3111' AND descon.EMPRESA = '1' AND ORDCAI.DTLAN<='31.03.2012') AS SALDOCORRENTE, (SUM(ORDCAI.CREDI)-SUM(ORDCAI.DEBIT)) + (SELECT SUM(ORDCAI.CREDI)-SUM(ORDCAI.DEBIT) FROM ORDCAI INNER JOIN DESCON ON DESCON.CONTA=ORDCAI.CONTA WHERE SUBSTRING(DESCON.BALCO FROM 1 FOR 4) <> '3111' AND descon.EMPRESA = '1' AND ORDCAI.DTLAN<='31.03.2012') AS SALDOTOTAL FROM ORDCAI INNER JOIN DESCON ON DESCON.CONTA=ORDCAI.CONTA WHERE DESCON.BALCO LIKE '3111%' AND ORDCAI.DTLAN<='31.03.2012' AND descon.EMPRESA = '1' 

-- @ RB_RELATORIOS cdsItem
SELECT * FROM RB_RELATORIOS WHERE PASTA = 0 AND FORMULARIO =:FORM AND COMPONENTE =:REPORT

-- @ RB_RELATORIOS CarregarLayoutPadrao
SELECT * FROM RB_RELATORIOS WHERE  PASTA = 0 AND FORMULARIO =:FORM AND COMPONENTE =:REPORT AND PADRAO = 'S'

