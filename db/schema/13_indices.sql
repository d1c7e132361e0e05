/* Indexes of the accounting database on the columns the module's statements join and look up
   by, other than primary keys. In the suite's database they come with its foreign keys; they
   are what keeps a statement that joins two tables which grow with the year (commitments and
   their payment orders, assets and their movements, contracts and their amendments) from
   reading the inner table once per row of the outer one. */

/* Expenditure: commitments by number, by the commitment they annul and by covenant; the
   payment orders, the apportionment and the receipts of withholdings by commitment
   sub-entry; the apportionment by payment order (the pending-payments check). */
CREATE INDEX IDX_DESPES_NEMPG ON DESPES (NEMPG);
CREATE INDEX IDX_DESPES_PKEMPA ON DESPES (PKEMPA);
CREATE INDEX IDX_DESPES_CONVENIO ON DESPES (CONVENIO);
CREATE INDEX IDX_DESPES_FICHA ON DESPES (FICHA);
CREATE INDEX IDX_DESPES_CONTRATO ON DESPES (CONTRATO);
CREATE INDEX IDX_SUBORD_SUBEMPENHO ON SUBORD (PKEMP, NUMSUB);
CREATE INDEX IDX_RATEIO_PAGAMENTO_ORDPG ON RATEIO_PAGAMENTO (ORDPG);
CREATE INDEX IDX_RATEIO_PAGAMENTO_SUB ON RATEIO_PAGAMENTO (PKEMP, NUMSUB);
CREATE INDEX IDX_RECEIT_SUBEMPENHO ON RECEIT (PKEMP, NUMSUB);
CREATE INDEX IDX_DESPESADDOC_SUB ON DESPESADDOC (PKEMP, NUMSUB);
CREATE INDEX IDX_DESPESPRESTACAODOC_PREST ON DESPESPRESTACAODOC (PRESTACAO);

/* Budget credit postings by appropriation and by decree. */
CREATE INDEX IDX_DESALD_FICHA ON DESALD (FICHA);
CREATE INDEX IDX_DESALD_DECRETO ON DESALD (DECRETO);

/* Treasury: the bank ledger and the pending reconciliation items by account. */
CREATE INDEX IDX_ORDCAI_CONTA ON ORDCAI (CONTA, DTLAN);
CREATE INDEX IDX_CONCILIACAO_CONTA ON CONCILIACAO (CONTA);

/* The court-plan journal by bank account (the month's banks and agencies). */
CREATE INDEX IDX_CONDIA_TCE_CONTA ON CONDIA_TCE (CONTA);

/* Suppliers by CPF/CNPJ, their certificates by supplier. */
CREATE INDEX IDX_DESFOR_INSMF ON DESFOR (INSMF);
CREATE INDEX IDX_DESFORCRC_CODIF ON DESFORCRC (CODIF);

/* Bidding processes by process number and by the court's number, their products and
   documents by process, bidders' certificates by supplier; contracts' and covenants'
   amendments by contract and covenant; covenants by number. */
CREATE INDEX IDX_CADLIC_PROCLIC ON CADLIC (PROCLIC);
CREATE INDEX IDX_CADLICITACAO_NLICITACAO ON CADLICITACAO (NLICITACAO);
CREATE INDEX IDX_CADPRO_ITEM ON CADPRO (NUMLIC, ITEM);
CREATE INDEX IDX_DOCUMENTOS_RTF_NUMLIC ON DOCUMENTOS_RTF (NUMLIC);
CREATE INDEX IDX_TCEMT_LICPARTCERT_CODIF ON TCEMT_LICPARTCERT (CODIF);
CREATE INDEX IDX_CONTRATOSADITAMENTO_CONTR ON CONTRATOSADITAMENTO (CONTRATO);
CREATE INDEX IDX_CADCONV_NUMERO ON CADCONV (NUMERO);
CREATE INDEX IDX_CADCONVADITAMENTO_CONV ON CADCONVADITAMENTO (CONVENIO);

/* Assets: movements by asset, vehicles by asset, store requisition items by plate. */
CREATE INDEX IDX_PT_MOVBEM_PAT ON PT_MOVBEM (CODIGO_PAT_MOV);
CREATE INDEX IDX_VEICULO_BEM ON VEICULO (CODIGO_BEM_PAR);
CREATE INDEX IDX_ICADREQ_PLACA ON ICADREQ (PLACA);

/* The module's officials: activities by registration number. */
CREATE INDEX IDX_TCEMT_RESPATIV_MATRICULA ON TCEMT_RESPATIV (PESS_MATRICULA);

/* The month's reading. The statements of a Mensal run select the journal's and the revenue
   entries' rows by "EXTRACT(MONTH FROM ...) = '{Mes}'" (and the previous balances by the months
   before it): an index on that very expression lets the engine read the month's rows alone
   instead of the whole year once per statement block. */
CREATE INDEX IDX_CONDIA_TCE_MES ON CONDIA_TCE COMPUTED BY (EXTRACT(MONTH FROM DATAE));
CREATE INDEX IDX_RECEIT_MES ON RECEIT COMPUTED BY (EXTRACT(MONTH FROM DTLAN));

/* The journal by court account: the cash and store balances read the accounts of one prefix
   ("BALCO LIKE '11111%'"), which the engine reads through this index. */
CREATE INDEX IDX_CONDIA_TCE_BALCO ON CONDIA_TCE (BALCO);

/* The payments of a liquidation: the liquidation view's amount paid and date of payment sum and
   take the latest of the payment sub-entries that name the liquidation ("P.PKEMP = L.PKEMP AND
   P.NUMLIQ = L.NUMSUB"), once per liquidation read; by the commitment alone the engine reads
   every sub-entry of the commitment each time. The liquidation comes first, so that a join on
   the commitment alone keeps the primary key (and the order of the sub-entries it gives). */
CREATE INDEX IDX_DESSUB_LIQ ON DESSUB (NUMLIQ, PKEMP);
