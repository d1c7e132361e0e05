// The annexes of the court as data: captions, statements, entity conditions and columns.
#include "AnexosRelatorio.h"

namespace qorb {

namespace {

using C = ColunaAnexo;

ColunaAnexo col(const QString &titulo, const QString &campo, double peso = 1) {
    C c;
    c.titulo = titulo;
    c.campo = campo;
    c.peso = peso;
    return c;
}
ColunaAnexo valor(const QString &titulo, const QString &campo, double peso = 1) {
    C c = col(titulo, campo, peso);
    c.valor = true;
    return c;
}
ColunaAnexo fmt(ColunaAnexo c, const QString &formato) {
    c.formato = formato;
    return c;
}
ColunaAnexo memo(ColunaAnexo c) {
    c.memo = true;
    return c;
}
ColunaAnexo grupo(ColunaAnexo c, const QString &g) {
    c.grupo = g;
    return c;
}

const QString kNumero = QStringLiteral("#000000");

// Anexo I: one selection per officer slot of TABEMPRESA.
QString sqlAnexoI() {
    QStringList partes;
    for (const char *s : {"autorid", "cont", "tesou", "ordena", "finan"}) {
        const QString suf = QString::fromLatin1(s);
        const QString cargo = suf == QLatin1String("cont")
                                  ? QStringLiteral("CAST('CONTADOR' as VARCHAR(45))")
                                  : QStringLiteral("CAST(A.cargo_%1 as VARCHAR(45))").arg(suf);
        partes << QStringLiteral(
                      "SELECT A.EMPRESA AS ENTIDADE, A.nome_%1 as NOME,%2 AS CARGO,A.rg_%1 as "
                      "RG,A.cpf_%1 AS cpf,A.end_%1 as endereco,A.fone_%1 as "
                      "TELEFONE,A.filiacao_%1 as FILIACAO,CAST('Mandato '||A.inimandato_%1||'/"
                      "'||A.fimmandato_%1 as varchar(20)) as periodo,a.email_%1 as email FROM "
                      "TABEMPRESA A where a.nome_%1 is not null {F}")
                      .arg(suf, cargo);
    }
    return partes.join(QStringLiteral("union ")) + QStringLiteral("order by 1 asc");
}

// Anexos VII and VIII: the sums of the 32 values of the month.
QString sqlAnexoVII(const QString &numeral) {
    QStringList cols;
    for (const char *p : {"ED", "SA", "FU", "DE"})
        for (int n = 1; n <= 8; ++n) {
            const QString c = QStringLiteral("%1_VALOR%2").arg(QString::fromLatin1(p)).arg(n);
            cols << QStringLiteral("  Coalesce(Sum(%1), 0) AS %1").arg(c);
        }
    return QStringLiteral("SELECT ") + cols.join(QLatin1Char(',')) +
           QStringLiteral(" FROM   TCEMT_ANX_%1 WHERE   MES = '{MM}'   AND ANO = (SELECT "
                          "CADCLI.MEXER FROM CADCLI) {F}")
               .arg(numeral);
}

QString sqlPorMes(const QString &numeral) {
    return QStringLiteral("SELECT * FROM TCEMT_ANX_%1 WHERE MES = '{MM}' AND ANO = (SELECT "
                          "CADCLI.MEXER FROM CADCLI) {F}")
        .arg(numeral);
}
QString sqlPorData(const QString &numeral) {
    return QStringLiteral("SELECT * FROM TCEMT_ANX_%1 WHERE EXTRACT(MONTH FROM DATA) = '{MM}' AND "
                          "EXTRACT(YEAR FROM DATA) = (SELECT CADCLI.MEXER FROM CADCLI) {F}")
        .arg(numeral);
}

std::vector<ColunaAnexo> colunasBalancete(const QString &sistema) {
    const QString ant = QStringLiteral("Saldo do Mês Anterior R$");
    const QString deb = QStringLiteral("Movimento a Débito R$");
    const QString cre = QStringLiteral("Movimento a Crédito R$");
    const QString fin = QStringLiteral("Saldo Atual R$");
    return {col(QStringLiteral("Contas Analíticas e \nSintéticas do Sistema\n") + sistema,
                QStringLiteral("CONTA"), 3.2),
            grupo(valor(QStringLiteral("Devedor"), QStringLiteral("SALDOINICIALDEBITO")), ant),
            grupo(valor(QStringLiteral("Credor"), QStringLiteral("SALDOINICIALCREDITO")), ant),
            grupo(valor(QStringLiteral("No Mês"), QStringLiteral("DEBITOMES")), deb),
            grupo(valor(QStringLiteral("Até o Mês"), QStringLiteral("DEBITOATE")), deb),
            grupo(valor(QStringLiteral("No Mês"), QStringLiteral("CREDITOMES")), cre),
            grupo(valor(QStringLiteral("Até o Mês"), QStringLiteral("CREDITOATE")), cre),
            grupo(valor(QStringLiteral("Devedor"), QStringLiteral("SALDOFINALDEBITO")), fin),
            grupo(valor(QStringLiteral("Credor"), QStringLiteral("SALDOFINALCREDITO")), fin)};
}

std::vector<ColunaAnexo> colunasRepasse(const QString &data) {
    return {fmt(col(QStringLiteral("Data"), data, 0.8), QStringLiteral("dd/mm/yyyy")),
            col(QStringLiteral("Entidade Beneficiária"), QStringLiteral("ENTIDADE"), 2.2),
            valor(QStringLiteral("Valor"), QStringLiteral("VALOR")),
            memo(col(QStringLiteral("Finalidade"), QStringLiteral("FINALIDADE"), 2)),
            memo(col(QStringLiteral("Fundamento Legal"), QStringLiteral("FUNDAMENTO"), 2.5))};
}

// Anexos VII and VIII: the four areas by the eight values.
void gradePrevidencia(DescritorAnexo &d, const QString &fundo) {
    d.forma = FormaAnexo::Linhas;
    d.rotuloLinhas = QStringLiteral("SEGURADOS");
    const QString pat = QStringLiteral("PATRONAL");
    const QString ser = QStringLiteral("SERVIDORES");
    const char *titulos[8] = {"Saldo Anterior não Transferido",
                              "Liquidado no Mês R$",
                              "Transferido no Mês R$",
                              "Saldo Devedor para o Mês Seguinte",
                              "Saldo Anterior não recolhido",
                              "Retido no Mês R$",
                              "Recolhido no Mês R$",
                              "Saldo Devedor para o Mês Seguinte"};
    d.colunas.push_back(col(QString(), QString(), 1.6));
    for (int n = 0; n < 8; ++n)
        d.colunas.push_back(
            grupo(valor(QString::fromUtf8(titulos[n]), QString(), 1), n < 4 ? pat : ser));
    const std::pair<QString, QString> areas[4] = {{QStringLiteral("Educação"), "ED"},
                                                  {QStringLiteral("Saúde"), "SA"},
                                                  {fundo, "FU"},
                                                  {QStringLiteral("Demais Segurados"), "DE"}};
    for (const auto &[rotulo, prefixo] : areas) {
        LinhaAnexo l{rotulo, {}};
        for (int n = 1; n <= 8; ++n)
            l.campos << QStringLiteral("%1_VALOR%2").arg(prefixo).arg(n);
        d.linhas.push_back(l);
    }
}

std::vector<DescritorAnexo> montar() {
    std::vector<DescritorAnexo> v;
    const auto novo = [&v](const QString &numeral, const QString &item, const QString &subtitulo,
                           const QString &prefixo) -> DescritorAnexo & {
        DescritorAnexo d;
        d.numeral = numeral;
        d.item = QStringLiteral("Anexo %1 - %2").arg(numeral, item);
        d.subtitulo = subtitulo;
        d.prefixoEntidade = prefixo;
        v.push_back(d);
        return v.back();
    };

    {
        DescritorAnexo &d = novo("I", "Cadastro dos Responsáveis", "Cadastro dos Responsáveis",
                                 "AND A.EMPRESA = '");
        d.sql = sqlAnexoI();
        d.forma = FormaAnexo::Bloco;
        d.colunas = {col("NOME", "NOME"),
                     col("CARGO", "CARGO"),
                     col("RG", "RG"),
                     col("CPF", "CPF"),
                     col("ENDERECO", "ENDERECO"),
                     col("TELEFONE", "TELEFONE"),
                     memo(col("FILIAÇÃO", "FILIACAO")),
                     col("PERÍODO CARGO/MANDATO", "PERIODO"),
                     col("E-MAIL", "EMAIL")};
    }
    {
        DescritorAnexo &d =
            novo("II", "Balancete de Verificação do Sistema Financeiro",
                 "Balancete de Verificação do Sistema Financeiro", "  AND A.UG = '");
        d.contasAnaliticas = true;
        d.sqlSaldoAte = QStringLiteral(
            "SELECT   A.BALCO,   CAST(SUM(A.DEBIT) AS NUMERIC(18,2)) as DEBITOATE,   "
            "CAST(SUM(A.credi) AS NUMERIC(18,2)) AS CREDITOATE FROM   CONPLA_TCE_MES A WHERE   "
            "A.MES <= '{M}'   AND A.MES <> 0 {F}group by A.BALCO");
        d.sql = QStringLiteral(
            "SELECT   A.BALCO,   A.BALCO||' - '||B.TITCO AS CONTA,   CASE     WHEN "
            "CAST(SUM(A.SALDO_INICIAL) AS NUMERIC(18,2)) < 0 THEN CAST(SUM(A.SALDO_INICIAL) AS "
            "NUMERIC(18,2))* -1     ELSE CAST(0 AS NUMERIC(18,2))   END SALDOINICIALCREDITO,   "
            "CASE     WHEN CAST(SUM(A.SALDO_INICIAL) AS NUMERIC(18,2)) > 0 THEN "
            "CAST(SUM(A.SALDO_INICIAL) AS NUMERIC(18,2))     ELSE CAST(0 AS NUMERIC(18,2))   END "
            "AS SALDOINICIALDEBITO,   CAST(SUM(A.DEBIT) AS NUMERIC(18,2)) AS DEBITOMES,   "
            "CAST(SUM(A.CREDI) AS NUMERIC(18,2)) AS CREDITOMES,   CASE     WHEN "
            "CAST(SUM(A.SALDO_FINAL) AS NUMERIC(18,2)) < 0 THEN CAST(SUM(A.SALDO_FINAL) AS "
            "NUMERIC(18,2)) * -1     ELSE CAST(0 AS NUMERIC(18,2))   END AS SALDOFINALCREDITO,   "
            "CASE     WHEN CAST(SUM(A.SALDO_FINAL) AS NUMERIC(18,2)) > 0 THEN "
            "CAST(SUM(A.SALDO_FINAL) AS NUMERIC(18,2))     ELSE CAST(0 AS NUMERIC(18,2))   END AS "
            "SALDOFINALDEBITO,   B.D_C FROM   CONPLA_TCE_MES A   INNER JOIN CONPLA_TCE B ON "
            "A.BALCO = B.BALCO WHERE   A.MES = '{M}' {F}{A}GROUP BY   A.BALCO, B.TITCO, B.D_C "
            "ORDER BY   A.BALCO ASC");
        d.colunas = colunasBalancete("Financeiro");
    }
    {
        DescritorAnexo &d = novo("III", "Balancete de Verificação do Sistema Orçamentário",
                                 "Balancete de Verificação do Sistema Orçamentário", "AND A.UG= '");
        d.sqlSaldoAte = QStringLiteral(
            "SELECT A.BALCO, CAST(SUM(A.DEBIT) AS NUMERIC(18,2)) as DEBITOATE, "
            "CAST(SUM(A.credi) AS NUMERIC(18,2)) AS CREDITOATE FROM CONPLA_TCE_MES A WHERE "
            "A.MES<='{M}' AND A.MES <> 0 {F}group by A.BALCO");
        d.sql = QStringLiteral(
            "SELECT a.balco, a.balco||' - '||B.TITCO as conta,case when b.d_c = 'C' then "
            "CAST(sum(a.saldo_inicial) AS NUMERIC(18,2)) else CAST(0 AS NUMERIC(18,2)) end "
            "saldoinicialcredito, case when b.d_c = 'D' then CAST(sum(a.saldo_inicial) AS "
            "NUMERIC(18,2)) else CAST(0 AS NUMERIC(18,2)) end as saldoinicialdebito, "
            "cast(sum(a.debit) as numeric(18,2)) as debitomes, cast(sum(a.credi) as "
            "numeric(18,2)) as creditomes, case when b.d_c = 'C' then cast(sum(a.saldo_final) as "
            "numeric(18,2)) else CAST(0 AS NUMERIC(18,2)) end as saldofinalcredito,case when "
            "b.d_c = 'D' then cast(sum(a.saldo_final) as numeric(18,2)) else CAST(0 AS "
            "NUMERIC(18,2)) end as saldofinaldebito, B.D_C FROM CONPLA_TCE_MES A INNER JOIN "
            "CONPLA_TCE B ON A.BALCO=B.BALCO WHERE A.MES='{M}' AND B.GRUPO = 'O' {F}GROUP BY "
            "A.BALCO, B.TITCO, B.D_C ORDER BY A.BALCO ASC");
        d.colunas = colunasBalancete("Orçamentário");
    }
    {
        DescritorAnexo &d =
            novo("IV", "Identificação das Ocorrências Mensais Relativas aos Repasses Concedidos",
                 "Demonstrativo Analítico das Ocorrências Mensais Relativas aos Repasses "
                 "Concedidos",
                 "AND B.EMPRESA = '");
        d.sql = QStringLiteral(
            "select a.datae, e.nome as entidade, d.titco as finalidade, (select "
            "cast(substring(z.produ from 1 for 255) as varchar(255)) from despes z where z.pkemp "
            "= a.pkemp) as fundamento, sum(a.vadem) as valor from despes a inner join desdis b on "
            "b.ficha = a.ficha inner join tabempresa c on c.empresa = b.empresa inner join "
            "conpla d on d.balco = b.balco inner join desfor e on e.codif = a.codif where "
            "substring(b.balco from 1 for 4) = '3237' and extract(month from a.datae) = '{MM}' "
            "and extract(year from a.datae) = (select cadcli.mexer from cadcli) and b.extra = "
            "'S' {F}group by a.datae, e.nome, d.titco,a.pkemp");
        d.colunas = colunasRepasse("DATAE");
    }
    {
        DescritorAnexo &d =
            novo("V", "Demonstrativo Analítico dos Repasses Recebidos",
                 "Demonstrativo Analítico dos Repasses Recebidos", "AND B.EMPRESA = '");
        d.sql = QStringLiteral(
            "select a.dtlan, c.nome as entidade, sum(a.varec) as valor, d.titco as finalidade, "
            "a.histo as fundamento from receit a inner join recdis b on b.ficha = a.ficha inner "
            "join transfentidade tr on tr.transfentidade = a.transfentidade inner join "
            "tabempresa c on c.empresa = tr.entidadeorigem inner join conpla d on d.balco = "
            "b.balco where substring(b.balco from 1 for 4) = '3237' and extract(month from "
            "a.dtlan) = '{MM}' and extract(year from a.dtlan) = (SELECT CADCLI.MEXER FROM "
            "CADCLI) and b.extra = 'S' {F}group by a.dtlan, c.nome, d.titco, a.histo");
        d.colunas = colunasRepasse("DTLAN");
    }
    {
        DescritorAnexo &d =
            novo("VI",
                 "Demonstrativo Analítico das Ocorrências Mensais relativas as Receitas e "
                 "Despesas Extra-Orçamentárias",
                 "Demonstrativo Analítico das Ocorrências Mensais Relativas a Receitas e "
                 "Despesas Extra-Orçamentárias",
                 " and a.ug = '");
        d.sql = QStringLiteral(
            "select a.balco||' - '||b.titco as identificacao, a.saldo_inicial, a.credi as "
            "retencoes,  a.debit as recolhimentos, a.saldo_final from conpla_tce_mes a inner "
            "join conpla_tce b on b.balco = a.balco where A.mes ='{MM}' {F}and (exists(select "
            "extra.balco_tce from extra where extra.balco_tce = a.balco))");
        d.colunas = {col("Identificação Individualizada", "IDENTIFICACAO", 3.5),
                     valor("Saldo Mês Anterior (R$)", "SALDO_INICIAL"),
                     valor("Retenções no Mês (R$)", "RETENCOES"),
                     valor("Recolhimento no Mês (R$)", "RECOLHIMENTOS"),
                     valor("Saldo até o Mês (R$)", "SALDO_FINAL")};
    }
    const QString previdencia =
        QStringLiteral("Demonstrativo Analítico das Ocorrências Mensais Relativas às Contribuições "
                       "Previdenciárias");
    {
        DescritorAnexo &d = novo("VII",
                                 "Demonstrativo Analítico das Ocorrências Mensais relativas às "
                                 "Contribuições Previdenciárias ao RPPS",
                                 previdencia, "AND ENTIDADE = '");
        d.cabecalhoJanela = QStringLiteral("Anexo VII - RPPS");
        d.subtitulo2 = QStringLiteral("ao Regime Próprio de Previdência Social (RPPS)");
        d.sql = sqlAnexoVII("VII");
        d.digitacao = QStringLiteral("TFrmDigVII");
        gradePrevidencia(d, QStringLiteral("Fundeb 60%"));
    }
    {
        DescritorAnexo &d = novo("VIII",
                                 "Demonstrativo Analítico das Ocorrências Mensais relativas às "
                                 "Contribuições Previdenciárias ao RGPS - INSS",
                                 previdencia, "AND ENTIDADE = '");
        d.cabecalhoJanela = QStringLiteral("Anexo VIII - RGPS INSS");
        d.subtitulo2 = QStringLiteral("ao Regime Geral de Previdência Social (RGPS - INSS)");
        d.sql = sqlAnexoVII("VIII");
        d.digitacao = QStringLiteral("TFrmDigVIII");
        gradePrevidencia(d, QStringLiteral("Fundef 60%"));
    }
    {
        DescritorAnexo &d =
            novo("IX",
                 "Demonstrativo Analítico das Ocorrências Mensais relativas a Adiantamentos "
                 "Concedidos",
                 "Demonstrativo Analítico das Ocorrências Mensais Relativas a Adiantamentos "
                 "Concedidos",
                 "AND C.EMPRESA = '");
        d.sql = QStringLiteral(
            "select A.NEMPG,A.DATAE AS DATA_EMPENHO, B.NOME AS BENEFICIARIO, A.CATEC AS "
            "ELEMENTO_DESPESA, A.VADEM AS VALOR, A.DATAE AS DATA_RECEBIMENTO, CAST('{D}' AS "
            "VARCHAR(10)) AS PRAZO from despes A INNER JOIN DESFOR B ON B.CODIF = A.CODIF INNER "
            "JOIN DESDIS C ON C.FICHA = A.FICHA INNER JOIN DESPESAD D ON D.PKEMP = A.PKEMP WHERE "
            "A.TPEM = 'AD' AND D.TIPO = 'M' {F}AND EXTRACT(MONTH FROM A.DATAE) = '{MM}'");
        d.colunas = {fmt(col("Nº Empenho", "NEMPG", 0.8), kNumero),
                     fmt(col("Data", "DATA_EMPENHO", 0.8), "dd/mm/yyyy"),
                     col("Beneficiário", "BENEFICIARIO", 2.6),
                     col("Elemento Despesa", "ELEMENTO_DESPESA", 1.2),
                     valor("Valor R$", "VALOR"),
                     fmt(col("Data Recebimento", "DATA_RECEBIMENTO", 0.9), "dd/mm/yyyy"),
                     col("Prazo Prestação de Contas", "PRAZO", 1.1)};
    }
    {
        DescritorAnexo &d = novo(
            "X", "Demonstrativo Analítico das Ocorrências Mensais Relativas a Diárias Concedidas",
            "Demonstrativo Analítico das Ocorrências Mensais Relativas a Diárias Concedidas",
            "AND B.EMPRESA = '");
        d.sql = QStringLiteral(
            "select     B.EMPRESA,     A.nempg AS NEMPG,     A.datae AS DATA_EMPENHO,     "
            "T.nome as BENEFICIARIO,     T.vlr_total AS VALOR,     coalesce(T.cidade,'') || ' - "
            "' || coalesce(T.uf,'') AS DESTINO,     T.motivo AS MOTIVO,     T.qtd AS DIARIAS,    "
            " T.dt_saida AS DATASAIDA,     T.dt_chegada AS DATARETORNO from     DESPES A     "
            "INNER JOIN TCMCE_DIARIA T ON T.pkemp = A.pkemp     INNER JOIN DESDIS B ON B.FICHA = "
            "A.FICHA WHERE     EXTRACT(MONTH FROM A.datae) = '{MM}'     AND EXTRACT(YEAR FROM "
            "A.datae) = (SELECT CADCLI.MEXER FROM CADCLI)     AND A.CATEC LIKE '%3.3.90.14%' "
            "{F}");
        d.digitacao = QStringLiteral("Diaria");
        ColunaAnexo periodo = fmt(col("Período Viagem", "DATASAIDA", 1.6), "dd/mm/yyyy");
        periodo.separador = QStringLiteral("à");
        periodo.campo3 = QStringLiteral("DATARETORNO");
        d.colunas = {fmt(col("Nº Empenho", "NEMPG", 0.8), kNumero),
                     fmt(col("Data", "DATA_EMPENHO", 0.8), "dd/mm/yyyy"),
                     valor("Valor R$", "VALOR"),
                     col("Beneficiário", "BENEFICIARIO", 2),
                     col("Localidade/Destino", "DESTINO", 1.5),
                     memo(col("Motivo Viagem", "MOTIVO", 2)),
                     periodo,
                     fmt(col("Qtde. Diárias", "DIARIAS", 0.6), "0.##")};
    }
    {
        DescritorAnexo &d = novo("XVI",
                                 "Demonstrativo Analítico das Ocorrências Mensais relativas aos "
                                 "Procedimentos Licitatórios Abertos",
                                 "Demonstrativo Analítico das Ocorrências Mensais relativas aos "
                                 "Procedimentos Licitatórios Abertos",
                                 QString());
        d.cabecalhoJanela = QStringLiteral("Anexo XVI TESTE");
        d.semEntidade = true;
        d.sql = QStringLiteral("SELECT   A.LICIT||' - '||A.PROCLIC AS MODALIDADE,   A.DTPUB, "
                               "A.TIPOPUBL, A.DISCR FROM   CADLIC A WHERE   EXTRACT(MONTH FROM "
                               "A.DATAE) = '{MM}'");
        d.colunas = {col("Modalidade e Nº Procedimento", "MODALIDADE", 1.5),
                     fmt(col("Data Publ.Convite/Edital", "DTPUB", 1), "dd/mm/yyyy"),
                     col("Veículo Comunicação", "TIPOPUBL", 1.2), memo(col("Objeto", "DISCR", 4))};
    }
    {
        DescritorAnexo &d = novo("XVII",
                                 "Demonstrativo Analítico das Ocorrências Mensais relativas aos "
                                 "Procedimentos Licitatórios Homologados",
                                 "Demonstrativo Analítico das Ocorrências Mensais Relativas aos "
                                 "Procedimentos Licitatórios Homologados",
                                 "AND (DESDIS.EMPRESA = '");
        d.sufixoEntidade = QStringLiteral("' OR DESDIS.EMPRESA IS NULL) ");
        d.sql = QStringLiteral(
            "SELECT DISTINCT   CAST(CADLIC.LICIT||'-'||CADLIC.PROCLIC AS VARCHAR(40)) AS "
            "MODALIDADE,   CADLIC.DTHOM,  CADEST.DISC1 AS OBJETO,  DESFOR.INSMF,  CASE     WHEN "
            "CADPRO.SUBEM = '1' THEN 'X'     ELSE NULL   END AS VENCEDOR,   CASE     WHEN "
            "CADPRO.SUBEM = '1' THEN COALESCE(CADPRO.VAUN1,0)     ELSE NULL   END AS "
            "VALOR_VENCEDOR FROM   CADPRO   INNER JOIN CADEST ON CADPRO.CADPRO = CADEST.CADPRO   "
            "INNER JOIN DESFOR ON DESFOR.CODIF = CADPRO.CODIF   INNER JOIN CADLIC ON "
            "CADLIC.NUMLIC = CADPRO.NUMLIC   LEFT JOIN DESDIS ON DESDIS.FICHA = CADPRO.FICHA "
            "WHERE   (CADLIC.DTADJ IS NOT NULL)   AND (EXTRACT(MONTH FROM CADLIC.DTHOM) = '{MM}')  "
            " AND CADPRO.SUBEM = 1 {F}ORDER BY CADLIC.PROCLIC, DESFOR.CODIF");
        d.colunas = {col("Modalidade e N.º Procedimento", "MODALIDADE", 1.5),
                     fmt(col("Data Homologação", "DTHOM", 0.9), "dd/mm/yyyy"),
                     memo(col("Objeto", "OBJETO", 3)),
                     grupo(col("CNPJ/Identificação", "INSMF", 1.3), "Participantes"),
                     grupo(col("Vencedor", "VENCEDOR", 0.6), "Participantes"),
                     valor("Valor Proposta Vencedora (R$)", "VALOR_VENCEDOR", 1.2)};
    }
    {
        DescritorAnexo &d = novo("XVIII",
                                 "Demonstrativo Analítico das Ocorrências Mensais relativas a "
                                 "Contratos e Instrumentos Congêneres",
                                 "Demonstrativo Analítico das Ocorrências Mensais Relativas a "
                                 "Contratos e Instrumentos Congêneres",
                                 "AND A.EMPRESA = '");
        d.sql = QStringLiteral(
            "SELECT DISTINCT   A.CODIGO AS CONTRATO, A.DTASSI AS DATA_CONTRATO,   C.NOME AS "
            "CREDOR, A.OBJETO, A.VALCON AS VALOR, A.VIGENI AS VIGENCIA,   "
            "B.NEMPG||'/'||EXTRACT(YEAR FROM B.DATAE) AS EMPENHO,  B.VADEM AS VALOR_EMPENHO, "
            "D.PROCLIC AS NUMERO_LICITACAO,  B.CONVENIO AS CONVENIO FROM   CONTRATOS A   LEFT "
            "JOIN DESPES B ON B.CONTRATO = A.CODIGO   LEFT JOIN DESFOR C ON C.CODIF = A.CODIF   "
            "LEFT JOIN CADLICITACAO D ON D.NLICITACAO = A.NUMLIC WHERE   EXTRACT(MONTH FROM "
            "A.DTASSI) = '{MM}'   AND EXTRACT(YEAR FROM A.DTASSI) = (SELECT CADCLI.MEXER FROM "
            "CADCLI) {F}ORDER BY A.CODIGO ASCENDING");
        d.colunas = {col("Nº Contrato", "CONTRATO", 0.8),
                     fmt(col("Data", "DATA_CONTRATO", 0.8), "dd/mm/yyyy"),
                     col("Credor", "CREDOR", 1.8),
                     memo(col("Objeto", "OBJETO", 2.4)),
                     valor("Valor Contrato R$", "VALOR"),
                     fmt(col("Data Vig.", "VIGENCIA", 0.8), "dd/mm/yyyy"),
                     col("N.º NE/ANO", "EMPENHO", 0.9),
                     valor("Valor NE (R$)", "VALOR_EMPENHO"),
                     col("Proc. Licit.", "NUMERO_LICITACAO", 0.8),
                     col("Nº Convênio", "CONVENIO", 0.8)};
    }
    {
        DescritorAnexo &d = novo("XIX",
                                 "Demonstrativo Analítico das Ocorrências Mensais relativas a "
                                 "Alterações Contratuais",
                                 "Demonstrativo Analítico das Ocorrências Mensais Relativas a "
                                 "Alterações Contratuais",
                                 "AND CON.EMPRESA = '");
        d.sql = QStringLiteral(
            "SELECT DISTINCT 'ADITAMENTO Nº '||A.TERMO AS TIPO, A.CONTRATO AS "
            "CONTRATO,CAST(SUBSTRING(A.descricao FROM 1 FOR 255) AS VARCHAR(255)) AS "
            "MOTIVO,A.dtlan AS VIGENCIA, A.VALOR,B.NEMPG||'/'||EXTRACT(YEAR FROM B.DATAE) AS "
            "EMPENHO FROM CONTRATOSADITAMENTO A INNER JOIN CONTRATOS CON ON CON.CODIGO = "
            "A.CONTRATO LEFT JOIN DESPES B ON B.CONTRATO = A.CONTRATO WHERE EXTRACT(MONTH FROM "
            "A.DTLAN) = '{MM}' AND EXTRACT(YEAR FROM A.DTLAN) = (SELECT CADCLI.MEXER FROM "
            "CADCLI) {F}");
        d.colunas = {col("Tipo Alteração/N.º", "TIPO", 1.4),
                     col("N.º Contrato Original", "CONTRATO", 1),
                     memo(col("Motivo Alteração", "MOTIVO", 3.5)),
                     fmt(col("Vigência", "VIGENCIA", 0.8), "dd/mm/yyyy"),
                     valor("Valor R$", "VALOR"),
                     col("N.º NE", "EMPENHO", 0.9)};
    }
    {
        DescritorAnexo &d =
            novo("XX", "Demonstrativo Analítico das Ocorrências Mensais Relativas a Convênios",
                 "Demonstrativo Analítico das Ocorrências Mensais Relativas a Convênios",
                 "AND A.EMPRESA = '");
        d.sql = QStringLiteral(
            "select a.numconv, a.data,c.nome as convenente, b.nome as concedente, a.especif as "
            "objeto, a.nome as area, a.valor, a.data as vigencia,substring(a.tipopres from 5 for "
            "20) as prazo from cadconv a inner join desfor b on b.codif = a.codif_conc inner join "
            "desfor c on c.codif = a.codif where extract(month from a.data) = '{MM}' and "
            "extract(year from a.data) = (select cadcli.mexer from cadcli) {F}");
        d.colunas = {fmt(col("Nº Convênio", "NUMCONV", 0.8), kNumero),
                     fmt(col("Data", "DATA", 0.8), "dd/mm/yyyy"),
                     col("Convenente", "CONVENENTE", 1.6),
                     col("Concedente", "CONCEDENTE", 1.6),
                     memo(col("Objeto", "OBJETO", 2.2)),
                     col("Área de Aplicação", "AREA", 1.3),
                     valor("Valor Total R$", "VALOR"),
                     fmt(col("Dt. Vigência", "VIGENCIA", 0.8), "dd/mm/yyyy"),
                     col("Prazo Prestação\nContas", "PRAZO", 1)};
    }
    {
        DescritorAnexo &d = novo("XXI",
                                 "Demonstrativo Analítico das Ocorrências Mensais Relativas a "
                                 "Alterações de Convênios",
                                 "Demonstrativo Analítico das Ocorrências Mensais Relativas a "
                                 "Alterações de Convênios",
                                 "AND B.EMPRESA = '");
        d.sql = QStringLiteral(
            "select 'Aditamento n.º '||a.termo as tipo,b.numconv,b.nome as "
            "ident,cast(substring(a.descricao from 1 for 255) as varchar(255)) as motivo,a.dtlan "
            "as vigencia,a.valor,(select first 1 des.nempg from despes des where des.convenio = "
            "a.convenio) as nempg from cadconvaditamento a inner join cadconv b on b.convenio = "
            "a.convenio where extract(month from a.dtlan) = '{MM}' and extract(year from "
            "a.dtlan) = (select cadcli.mexer from cadcli) {F}");
        d.colunas = {col("Tipo Alteração/N.º", "TIPO", 1.3),
                     col("Nº Convênio", "NUMCONV", 0.8),
                     col("Identificação do Convênio", "IDENT", 1.8),
                     memo(col("Motivo", "MOTIVO", 2.6)),
                     fmt(col("Vigência", "VIGENCIA", 0.8), "dd/mm/yyyy"),
                     valor("Valor R$", "VALOR"),
                     fmt(col("N.º NE", "NEMPG", 0.7), kNumero)};
    }
    {
        DescritorAnexo &d = novo("XXII",
                                 "Demonstrativo Analítico das Ocorrências Mensais relativas a "
                                 "Transferências de Convênios - Recebidas e Concedidas",
                                 "Demonstrativo Analítico das Ocorrências Mensais Relativas a "
                                 "Transfêrencias de Convênios - Recebidas e Concedidas",
                                 "AND A.EMPRESA = '");
        d.sql = QStringLiteral(
            "select a.numconv, a.nome, b.datae, cast(0 as numeric(18,2)) as "
            "valor_recebido,cast(sum(b.vadem) as numeric(18,2)) as valor_concedido from cadconv "
            "a inner join despes b on b.convenio = a.convenio where extract(month from b.datae) "
            "= '{MM}' and extract(year from b.datae) = (select cadcli.mexer from cadcli) "
            "{F}group by a.numconv, a.nome, b.datae union select a.numconv, a.nome, c.dtlan, "
            "cast(sum(c.varec) as numeric(18,2)) as valor_recebido, cast(0 as numeric(18,2)) as "
            "valor_concedido from cadconv a inner join receit c on c.convenio = a.convenio and "
            "c.convenio is not null where extract(month from c.dtlan) = '{MM}' and extract(year "
            "from c.dtlan) = (select cadcli.mexer from cadcli) {F}group by a.numconv, a.nome, "
            "c.dtlan");
        d.colunas = {col("N.º Convênio", "NUMCONV", 0.9),
                     col("Identificação do Convênio", "NOME", 3),
                     valor("Valor Transfência Concedida R$", "VALOR_CONCEDIDO", 1.3),
                     valor("Valor Transfêrencia Recebito R$", "VALOR_RECEBIDO", 1.3),
                     fmt(col("Data", "DATAE", 0.8), "dd/mm/yyyy")};
    }
    {
        DescritorAnexo &d =
            novo("XXIII", "Demonstrativo Analítico das Execuções Fiscais Iniciadas no Exercício",
                 "Demonstrativo Analítico das Execuções Fiscais Iniciadas no Exercício",
                 "AND ENTIDADE = '");
        d.sql = sqlPorMes("XXIII");
        d.digitacao = QStringLiteral("TFrmDigXXIII");
        d.colunas = {col("Número Processo", "PROCESSO", 1.2),
                     memo(col("Nome do Executado", "EXCECUTADO", 3)), valor("Valor R$", "VALOR"),
                     col("Situação (Judicial ou ExtraJudicial)", "SITUACAO", 1.8)};
    }
    {
        DescritorAnexo &d = novo("XXIV",
                                 "Demonstrativo Analítico das Ocorrências Mensais relativas a "
                                 "Benefícios Fiscais Concedidos",
                                 "Demonstrativo Analítico das Ocorrências Mensais Relativas a "
                                 "Benefícios Fiscais Concedidos",
                                 "AND ENTIDADE = '");
        d.sql = sqlPorData("XXIV");
        d.digitacao = QStringLiteral("TFrmDigXXIV");
        ColunaAnexo lei = fmt(col("Nº Lei/Data", "LEI", 1), kNumero);
        lei.campo2 = QStringLiteral("DATA");
        d.colunas = {lei,
                     memo(col("Segmento", "SEGMENTO", 2)),
                     fmt(col("Vigência", "VIGENCIA", 0.8), "dd/mm/yyyy"),
                     valor("Valor", "VALOR"),
                     col("Tipo Benefício", "TIPOBENEFICIO", 1.3),
                     memo(col("Finalidade", "FINALIDADE", 2.2))};
    }
    {
        DescritorAnexo &d = novo(
            "XXV", "Demonstrativo Analítico do Cadastro de Beneficiários de Benefícios Fiscais",
            "Demonstrativo Analítico do Cadastro de Beneficiários de Benefícios Fiscais",
            "AND ENTIDADE = '");
        d.sql = sqlPorData("XXV");
        d.digitacao = QStringLiteral("TFrmDigXXV");
        ColunaAnexo lei = fmt(col("N.º Lei/Data", "LEI", 1), kNumero);
        lei.campo2 = QStringLiteral("DATA");
        d.colunas = {lei, memo(col("Empresa Cadastrada", "EMPRESA", 3)),
                     memo(fmt(col("Vigência", "VIGENCIA", 1.5), "dd/mm/yyyy"))};
    }
    {
        DescritorAnexo &d = novo("XXVI",
                                 "Demonstrativo Analítico das Ocorrências Mensais relativas a "
                                 "Bens Móveis e Imóveis Adquiridos",
                                 "Demonstrativo Analítico das Ocorrências Mensais Relativas a "
                                 "Bens Móveis e Imóveis Adquiridos",
                                 "AND d.empresa_des = '");
        d.sql = QStringLiteral(
            "select CASE   WHEN UPPER(B.ORIG_PAT) = 'D' THEN 'DOAÇÃO'   WHEN UPPER(B.ORIG_PAT) "
            "= 'F' THEN 'FAB. PRÓPRIA'   WHEN UPPER(B.ORIG_PAT) = 'P' THEN 'PERMUTA'   WHEN "
            "UPPER(B.ORIG_PAT) = 'O' THEN 'COMODATO'   ELSE 'COMPRA' END AS FORMA, "
            "b.codigo_gru_pat||'/'||b.chapa_pat as reg, b.discr_pat, a.valor_mov,b.nempg_pat "
            "from pt_movbem a inner join pt_cadpat  b on b.codigo_pat = a.codigo_pat_mov inner "
            "join pt_cadpats c on c.codigo_set = b.codigo_set_atu_pat inner join pt_cadpatd d on "
            "d.codigo_des = c.codigo_des_set where a.tipo_mov = 'A' and extract(month from "
            "a.data_mov) = '{MM}' and extract(year from a.data_mov) = (select cadcli.mexer from "
            "cadcli) {F}");
        d.colunas = {col("Forma de Arquisição", "FORMA", 1.1),
                     col("Registro Patrimonial", "REG", 1),
                     memo(col("Identificação", "DISCR_PAT", 3)),
                     col("Lotação", QString(), 1),
                     valor("Valor R$", "VALOR_MOV"),
                     fmt(col("Nº NE", "NEMPG_PAT", 0.7), kNumero),
                     col("Procedimento Licitatório", QString(), 1.1)};
    }
    {
        DescritorAnexo &d = novo("XXVII",
                                 "Demonstrativo Analítico das Ocorrências Mensais relativas a "
                                 "Bens Móveis e Imóveis Baixados",
                                 "Demonstrativo Analítico das Ocorrências Mensais Relativas a "
                                 "Bens Móveis e Imóveis Baixados",
                                 "AND D.EMPRESA_DES = '");
        d.sql = QStringLiteral(
            "select e.descricao_bai as motivo_baixa,b.codigo_gru_pat||'/'||b.chapa_pat as reg, "
            "b.discr_pat,a.valor_mov from pt_movbem a inner join pt_cadpat  b on b.codigo_pat = "
            "a.codigo_pat_mov inner join pt_cadpats c on c.codigo_set = b.codigo_set_atu_pat "
            "inner join pt_cadpatd d on d.codigo_des = c.codigo_des_set inner join pt_cadbai e on "
            "e.codigo_bai = a.codigo_bai_mov where a.tipo_mov = 'B' and extract(month from "
            "a.data_mov) = '{MM}' and extract(year from a.data_mov) = (select cadcli.mexer from "
            "cadcli) {F}");
        d.colunas = {col("Motivo Baixa", "MOTIVO_BAIXA", 1.4),
                     col("Registro Patrimonial", "REG", 1),
                     memo(col("Identificação", "DISCR_PAT", 3)),
                     col("Lotação", QString(), 1),
                     fmt(valor("Valor", "VALOR_MOV"), "$#,0.00;-$#,0.00"),
                     col("Procedimento Licitatório", QString(), 1.1)};
    }
    {
        DescritorAnexo &d =
            novo("XXVIII", "Demonstrativo Analítico das Contas Bancárias",
                 "Demonstrativo Analítico das Contas Bancárias", "AND A.EMPRESA = '");
        d.dataComPontos = true;
        d.sql = QStringLiteral(
            "select a.banco,coalesce(a.agencia,'00000') as agencia,coalesce(a.contac,a.conta) as "
            "conta,a.recur as denominacao,cast((select (sum(b.credi) - sum(b.debit)) from ordcai "
            "b where b.conta = a.conta and b.dtlan <='{DP}') as numeric(18,2)) as "
            "disponivel,cast(0 as numeric(18,2)) as aplicacao,(select sum(c.saldobanco) from "
            "concilia('{DP}') c where c.grupo = 5 and c.conta = a.conta) as conciliado from "
            "descon a where substring(a.balco from 1 for 4) not in ('3114','3111') {F}union all "
            "select a.banco,coalesce(a.agencia,'00000') as agencia,coalesce(a.contac,a.conta) as "
            "conta,a.recur as denominacao,cast(0 as numeric(18,2)) as disponivel,cast((select "
            "(sum(b.credi) - sum(b.debit)) from ordcai b where b.conta = a.conta and b.dtlan "
            "<='{DP}') as numeric(18,2)) as aplicacao,(select sum(c.saldobanco) from "
            "concilia('{DP}') c where c.grupo = 5 and c.conta = a.conta) as conciliado from "
            "descon a where substring(a.balco from 1 for 4) = '3114' {F}");
        const QString saldo = QStringLiteral("Saldo Final R$");
        d.colunas = {fmt(col("Banco", "BANCO", 0.6), "000"),
                     col("Agência", "AGENCIA", 0.7),
                     col("Conta Correntee", "CONTA", 1),
                     col("Denominação", "DENOMINACAO", 3),
                     grupo(valor("Disponível\nEm Conta Corrente", "DISPONIVEL", 1.2), saldo),
                     grupo(valor("Aplicação Financeira", "APLICACAO", 1.2), saldo),
                     valor("Conciliado", "CONCILIADO", 1.2)};
    }
    {
        DescritorAnexo &d = novo(
            "XXIX", "Demonstrativo dos Processos de Tomadas de Contas Especiais Iniciados no Mês",
            "Demonstrativo dos Processos de Tomadas de Contas Especiais Iniciados no Mês",
            "AND ENTIDADE = '");
        d.sql = sqlPorData("XXIX");
        d.digitacao = QStringLiteral("TFrmDigXXIX");
        d.colunas = {fmt(col("Data de Abertura do Processo", "DATA", 1), "dd/mm/yyyy"),
                     col("N.º Processo na UG", "PROCESSO", 1), memo(col("Motivo", "MOTIVO", 3)),
                     memo(col("Responsável pelas contas Tomadas", "RESPONSAVEL", 2))};
    }
    {
        DescritorAnexo &d = novo(
            "XXX", "Demonstrativo dos Processos de Tomadas de Contas Especiais Concluídos do Mês",
            "Demonstrativo dos Processos de Tomadas de Contas Especiais Concluídos no Mês",
            "AND ENTIDADE = '");
        d.sql = sqlPorMes("XXX");
        d.digitacao = QStringLiteral("TFrmDigXXX");
        d.forma = FormaAnexo::Bloco;
        d.colunas = {col("N.º PROCESSO NA UNIDADE GESTORA", "PROCESSO"),
                     col("PERÍODO DAS CONTAS TOMADAS", "PERIODO"),
                     memo(col("MOTIVO DA TOMADA DE CONTAS", "MOTIVO")),
                     col("RESPONSÁVEL PELAS CONTAS TOMADAS", "RESPONSAVEL"),
                     col("CPF DO RESPONSÁVEL PELAS CONTAS TOMADAS", "CPF"),
                     col("ENDEREÇO DO RESPONSÁVEL PELAS CONTAS TOMADAS", "ENDRESP"),
                     memo(col("CONCLUSÃO", "CONCLUSAO")),
                     valor("VALOR R$ DO DANO AO ERÁRIO", "VALOR"),
                     col("N.º PROCESSO DO TCE", "PROCESSO_TCE")};
    }
    {
        DescritorAnexo &d =
            novo("XXXII", "Demonstrativo Analítico da Utilização dos Recursos",
                 "Demonstrativo Analítico da Utilização dos Recursos", "AND ENTIDADE = '");
        d.sql = sqlPorMes("XXXII");
        d.digitacao = QStringLiteral("TFrmDigXXXII");
        d.forma = FormaAnexo::Linhas;
        d.colunas = {col("REMUNERAÇÃO", QString(), 5), valor("VALOR R$", QString(), 1)};
        d.linhas = {
            {"PROVENTOS E PENSÕES", {"VL_PROV"}},
            {"OUTROS BENEFÍCIOS PREVIDENCIÁRIOS", {"VL_OUTR"}},
            {"DESPESAS ADMINISTRATIVAS (art.17, § 3º, Portaria n.º 4.992/99 MAPS e\nAcórdão "
             "n.º 21/2005 - TCE/MT);",
             {"VL_DADM"}},
            {"DESPESAS COM APLICAÇÕES FINANCEIRAS (art. 17, § 4º, Portaria n.º\n4.992/99 MAPS "
             "e Acórdão n.º 21/2005 - TCE/MT)",
             {"VL_DAPL"}}};
    }
    {
        DescritorAnexo &d = novo("XXXIII",
                                 "Demonstrativo do Valor Total da Remuneração Utilizada como Base "
                                 "de Cálculo da Contribuição Previdenciária",
                                 "Demonstrativo do Valor Total da Remuneração Utilizada como Base "
                                 "de Cálculo da Contribuição Previdenciária",
                                 "AND ENTIDADE = '");
        d.sql = sqlPorMes("XXXIII");
        d.digitacao = QStringLiteral("TFrmDigXXXIII");
        d.forma = FormaAnexo::Linhas;
        d.colunas = {col("REMUNERAÇÃO", QString(), 5), valor("VALOR R$", QString(), 1)};
        d.linhas = {{"SERVIDORES DA PREFEITURA", {"VL_PREF"}},
                    {"SERVIDORES DA CÂMARA", {"VL_CAMA"}},
                    {"SERVIDORES DA ADMINISTRAÇÃO INDIRETA", {"VL_ADMI"}},
                    {"INATIVOS E PENSIONISTAS ACIMA DO LIMENTE DO RGPS (arts. 22 e 25\nda ON n.º "
                     "03/2004 do MAPS)",
                     {"VL_INAT"}}};
    }
    {
        DescritorAnexo &d =
            novo("XXXIV", "Demonstrativo das Alíquotas de Contribuição ao RPPS",
                 "Demonstratívo das Alíquotas de Contribuição ao RPPS", "AND ENTIDADE = '");
        d.sql = sqlPorMes("XXXIV");
        d.digitacao = QStringLiteral("TFrmDigXXXIV");
        d.entidadeObrigatoria = true;
        d.forma = FormaAnexo::Linhas;
        d.colunas = {col("IDENTIFICAÇÃO", QString(), 2), valor("ALÍQUOTA", QString(), 1),
                     col("FUNDAMENTO LEGAL", QString(), 4)};
        d.linhas = {{"Contribuição  Patronal", {"AL_PATRONAL", "FU_PATRONAL"}},
                    {"Contribuição Servidores", {"AL_SERVIDOR", "FU_SERVIDOR"}},
                    {"Contribuição Inativos", {"AL_INATIVOS", "FU_INATIVOS"}},
                    {"Contribuição Pensionistas", {"AL_PENSIONI", "FU_PENSIONI"}}};
    }
    {
        DescritorAnexo &d = novo(
            "XLI", "Demosntrativo das Despesas com Manutenção do RPPS no Exercício",
            "Demonstrativo das Despesas com Manutenção do RPPS no Exercício", "AND ENTIDADE = '");
        d.subtitulo2 =
            QStringLiteral("(nos termos do art. 17, caput e parágrafos, da Portaria n.º 4.992/99");
        d.sql = sqlPorMes("XLI");
        d.digitacao = QStringLiteral("TFrmDigXLI");
        d.colunas = {col("Identificação da Despesas", "DESCRICAO", 5), valor("Valor R$", "VALOR")};
    }
    {
        DescritorAnexo &d =
            novo("XLII", "Justificativas para o não-envio dos Documentos/Informações",
                 "Justificativas para o não-envio dos Documentos/Informações", "AND ENTIDADE = '");
        d.sql = sqlPorMes("XLII");
        d.digitacao = QStringLiteral("TFrmDigXLII");
        d.colunas = {fmt(col("N.º do Item", "N_ITEM", 0.7), kNumero),
                     memo(col("Documento/Informação Ausente", "DOCUMENTO", 2.5)),
                     memo(col("Motivo da Ausência", "MOTIVO", 4))};
    }
    return v;
}

} // namespace

const std::vector<DescritorAnexo> &descritoresAnexos() {
    static const std::vector<DescritorAnexo> todos = montar();
    return todos;
}

const DescritorAnexo *descritorAnexo(const QString &numeral) {
    for (const DescritorAnexo &d : descritoresAnexos())
        if (d.numeral.compare(numeral, Qt::CaseInsensitive) == 0)
            return &d;
    return nullptr;
}

QString nomeFormularioAnexo(const DescritorAnexo &d) {
    return QStringLiteral("FrmAnexo") + d.numeral;
}
QString nomeComponenteAnexo(const DescritorAnexo &d) {
    return QStringLiteral("RelAnexo") + d.numeral;
}
QString nomePipelineAnexo(const DescritorAnexo &d) {
    return d.numeral == QLatin1String("XVIII") ? QStringLiteral("AnexXVIII")
                                               : QStringLiteral("Anexo") + d.numeral;
}
QString nomeCliAnexo(const DescritorAnexo &d) {
    return QStringLiteral("ANEXO_") + d.numeral;
}

} // namespace qorb
