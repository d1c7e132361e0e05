/*
 * Computes and stores the social-security annex figures. MontaDadosAnexos checks its arguments
 * with lerPedido and reads the exercise year and the entities. For each entity, each of the four
 * areas and both parts, it sends one statement built by sqlPrevidencia and turns the matching row
 * into four rounded figures with saldosDaLinha. Only when every entity is computed does gravar
 * write the result, updating or inserting one row per entity inside a single transaction.
 * colunasPreenchidas maps the figures to the 32 columns in the same area-then-part order that the
 * computation uses.
 */
#include "PreenchimentoAnexos.h"

#include "BaseDados.h"
#include "MarcasSql.h"

#include <cmath>

namespace qorb {

namespace {

// {word} the area's word as a literal, {column} the part's first column, {annex} VII or VIII,
// {E} the entity, {PM}/{PY} the previous month and its year as literals, {DataAntINI} ...
// {DataFIM} the first and last days of the previous and of the filled month as literals, {G}
// the area's condition and {W} the part's.
const QString kSql = QStringLiteral(
    "SELECT   {word} AS DESCRICAO,   COALESCE((    SELECT {column}     FROM       "
    "TCEMT_ANX_{annex} T     WHERE       ENTIDADE = {E}      AND MES = {PM}       AND ANO = "
    "{PY}   ), 0) AS VALORMESANTES,   Coalesce((    SELECT       COALESCE(SUM(V.VADEM) - "
    "SUM(V.VAPAG), 0) AS VALORANTES     FROM       VIEWLIQ AS V       INNER JOIN DESPES ON "
    "DESPES.PKEMP = V.PKEMP       INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA     WHERE   "
    "    DESDIS.EMPRESA = {E}      AND V.DATAE >= {DataAntINI}       AND V.DATAE <= "
    "{DataAntFIM} {G}{W}  ),0) AS VALORANTES,   Coalesce(Sum(V.VADEM),0) AS VALORLIQUI,   "
    "Coalesce(Sum(V.VAPAG),0) AS VALORPAGOS,    Coalesce(SUM(V.VADEM) - SUM(V.VAPAG),0) AS "
    "VALORPAGAR from   VIEWLIQ AS V   INNER JOIN DESPES ON DESPES.PKEMP = V.PKEMP   INNER JOIN "
    "DESDIS ON DESDIS.FICHA = DESPES.FICHA where   DESDIS.EMPRESA = {E}   and V.DATAE >= "
    "{DataINI}   and V.DATAE <= {DataFIM} {G}{W}");

// The part's condition that only extra-budgetary lines (the withheld contributions) count.
const QString kSomenteExtra = QStringLiteral("  AND DESDIS.Extra = 'S' ");
// The employees' part of the other areas: the court account of the withheld contributions on
// extra-budgetary lines, whatever the function.
const QString kContaServidoresDemais =
    QStringLiteral("  AND DESDIS.balco_tce = '21111019900'   AND DESDIS.Extra = 'S' ");
// This replaces the area's condition at {G} for an area whose employees' part is read from the
// court account; in the table below only DEMAIS is such an area.
const QString kSemFiltroArea = QStringLiteral("  ");

// Only VII yields "VII" and any other value yields "VIII"; the result names the table
// TCEMT_ANX_VII or TCEMT_ANX_VIII and fills {annex}.
QString nomeAnexo(AnexoPrevidencia anexo) {
    return anexo == AnexoPrevidencia::VII ? QStringLiteral("VII") : QStringLiteral("VIII");
}

// The expenditure element of the employer's contributions to the scheme of the annex.
QString elementoDespesa(AnexoPrevidencia anexo) {
    return anexo == AnexoPrevidencia::VII ? QStringLiteral("3.1.91.13")
                                          : QStringLiteral("3.1.90.13");
}

QString filtroPatronal(AnexoPrevidencia anexo) {
    return QStringLiteral("  AND COALESCE(DESPES.CATEC,DESPES.CATEC_ANT) CONTAINING '") +
           elementoDespesa(anexo) + QStringLiteral("' ");
}

// A sum as the database hands it (a number, or text with a decimal comma); nothing is zero.
double numero(const QVariant &v) {
    // A missing or null value is 0. When direct conversion fails, as with text like "1234,56", the
    // comma becomes a point and the text is read again as 1234.56; unreadable text ends as 0.
    if (!v.isValid() || v.isNull())
        return 0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (ok)
        return d;
    return QString(v.toString()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

double centavos(double v) {
    // This rounds to cents: 7.128 becomes 712.8, which rounds to 713 and gives 7.13.
    return std::round(v * 100) / 100;
}

QDate primeiroDia(const QDate &d) {
    return QDate(d.year(), d.month(), 1);
}

QDate ultimoDia(const QDate &d) {
    // daysInMonth follows leap years, so February 2012 ends on the 29th.
    return QDate(d.year(), d.month(), d.daysInMonth());
}

QString doisDigitos(int n) {
    // This pads to two digits: 3 gives "03" and 12 stays "12".
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The part's figures from the statement's row: the previous balance is what the previous
// month's liquidations left unpaid, or else what the previous month's row holds.
SaldosParte saldosDaLinha(const Tabela &t, int linha) {
    const double saldoLiquidacoes = numero(t.valor(linha, QStringLiteral("VALORANTES")));
    // A zero VALORANTES falls back to the stored row of the previous month. For example,
    // VALORANTES 0 and VALORMESANTES 100 give a previous balance of 100.
    const double anterior = saldoLiquidacoes != 0
                                ? saldoLiquidacoes
                                : numero(t.valor(linha, QStringLiteral("VALORMESANTES")));
    SaldosParte s;
    s.saldoAnterior = centavos(anterior);
    s.liquidado = centavos(numero(t.valor(linha, QStringLiteral("VALORLIQUI"))));
    s.pago = centavos(numero(t.valor(linha, QStringLiteral("VALORPAGOS"))));
    // The unrounded previous balance is added before rounding: with VALORPAGAR 50 and a previous
    // balance of 100, the balance owed is 150.
    s.saldoDevedor = centavos(numero(t.valor(linha, QStringLiteral("VALORPAGAR"))) + anterior);
    return s;
}

// The checked arguments of a filling.
struct PedidoPreenchimento {
    AnexoPrevidencia anexo = AnexoPrevidencia::VII;
    int entidade = 0; // 0: every entity
    int mes = 0;
};

PedidoPreenchimento lerPedido(const QString &tipoAnexo, const QString &entidade,
                              const QString &mes) {
    PedidoPreenchimento p;
    // The annex is accepted whatever its case or surrounding spaces, so " vii " reads as VII.
    const QString anexo = tipoAnexo.trimmed().toUpper();
    if (anexo == QLatin1String("VII"))
        p.anexo = AnexoPrevidencia::VII;
    else if (anexo == QLatin1String("VIII"))
        p.anexo = AnexoPrevidencia::VIII;
    else
        throw ErroPreenchimento(
            QStringLiteral("Anexo inválido: %1 (use VII ou VIII)").arg(tipoAnexo));
    bool ok = false;
    p.mes = mes.trimmed().toInt(&ok);
    // Besides 1 to 12, the text must have at most two characters, so "003" is rejected even though
    // it converts to 3.
    if (!ok || p.mes < 1 || p.mes > 12 || mes.trimmed().size() > 2)
        throw ErroPreenchimento(QStringLiteral("Mês inválido: %1").arg(mes));
    const QString ent = entidade.trimmed();
    // An empty entity keeps 0, which means every entity; zero, negative or non-numeric text is
    // rejected.
    if (!ent.isEmpty()) {
        p.entidade = ent.toInt(&ok);
        if (!ok || p.entidade <= 0)
            throw ErroPreenchimento(QStringLiteral("Entidade inválida: %1").arg(entidade));
    }
    return p;
}

// Writes the rows: each entity's row of the month rewritten, or added when there is none.
void gravar(AnexoPrevidencia anexo, ResultadoPreenchimento &r) {
    const QString tabela = QStringLiteral("TCEMT_ANX_") + nomeAnexo(anexo);
    // When a transaction is already active, it is reused and left for its owner to finish; only a
    // transaction started here is committed or rolled back here.
    const bool propria = !DM().emTransacao();
    if (propria)
        DM().iniciarTransacao();
    try {
        for (const LinhaPreenchida &l : r.linhas) {
            QStringList colunas, atribuicoes, marcadores;
            QVariantList valores;
            for (const auto &[coluna, valor] : colunasPreenchidas(l)) {
                colunas << coluna;
                atribuicoes << coluna + QStringLiteral(" = ?");
                marcadores << QStringLiteral("?");
                // Figures are bound as text with two decimals, so 1234.5 is sent as "1234.50".
                valores << QString::number(valor, 'f', 2);
            }
            // The update comes first, and its placeholders are the SET columns followed by entity,
            // month and year. Only when it touches no row is the row inserted, which keeps a
            // second filling from duplicating the month.
            const int alteradas =
                DM().executar(QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET ") +
                                  atribuicoes.join(QStringLiteral(", ")) +
                                  QStringLiteral(" WHERE ENTIDADE = ? AND MES = ? AND ANO = ?"),
                              valores + QVariantList{l.entidade, r.mes, r.ano});
            if (alteradas > 0) {
                r.alteradas += alteradas;
                continue;
            }
            // The insert binds entity, month and year before the 32 figures, matching the column
            // list, and sends CODIGO as 0.
            DM().executar(QStringLiteral("INSERT INTO ") + tabela +
                              QStringLiteral(" (CODIGO, ENTIDADE, MES, ANO, ") +
                              colunas.join(QStringLiteral(", ")) +
                              QStringLiteral(") VALUES (0, ?, ?, ?, ") +
                              marcadores.join(QStringLiteral(", ")) + QLatin1Char(')'),
                          QVariantList{l.entidade, r.mes, r.ano} + valores);
            ++r.inseridas;
        }
        if (propria)
            DM().commit();
    } catch (...) {
        if (propria)
            DM().rollback();
        throw;
    }
}

} // namespace

const std::vector<AreaPrevidencia> &areasPrevidencia() {
    // The list is built once, on the first call. Its order fixes the column order and the index
    // into LinhaPreenchida::areas, and only DEMAIS sets servidoresPelaContaTce.
    static const std::vector<AreaPrevidencia> areas{
        {QStringLiteral("EDUCACAO"), QStringLiteral("ED"),
         QStringLiteral("  AND DESDIS.FUNCAO CONTAINING '12'   AND ((UPPER(DESDIS.TIPO) "
                        "CONTAINING UPPER('EI')) OR (UPPER(DESDIS.TIPO) CONTAINING "
                        "UPPER('EF'))) "),
         false},
        {QStringLiteral("SAUDE"), QStringLiteral("SA"),
         QStringLiteral("  and DESDIS.FUNCAO CONTAINING '10'   and (UPPER(DESDIS.TIPO) "
                        "CONTAINING UPPER('SD')) "),
         false},
        {QStringLiteral("FUNDEB"), QStringLiteral("FU"),
         QStringLiteral("  and DESDIS.FUNCAO CONTAINING '12'   and ((UPPER(DESDIS.TIPO) "
                        "CONTAINING UPPER('FM')) ) "),
         false},
        {QStringLiteral("DEMAIS"), QStringLiteral("DE"),
         QStringLiteral("  and ((NOT DESDIS.FUNCAO CONTAINING '10') AND (NOT "
                        "DESDIS.FUNCAO CONTAINING '12')) "),
         true},
    };
    return areas;
}

QString colunaPrevidencia(const QString &prefixo, ParteContribuicao parte, int figura) {
    // Patronal uses columns 1 to 4 and Servidores uses 5 to 8, so ("SA", Patronal, 3) gives
    // SA_VALOR4.
    const int primeira = parte == ParteContribuicao::Patronal ? 1 : 5;
    return prefixo + QStringLiteral("_VALOR") + QString::number(primeira + figura);
}

std::vector<std::pair<QString, double>> colunasPreenchidas(const LinhaPreenchida &linha) {
    // The order is area, then Patronal before Servidores, then the four figures, giving 4 × 2 × 4
    // = 32 pairs. linha.areas must have one entry per area, as its default does.
    std::vector<std::pair<QString, double>> colunas;
    const auto &areas = areasPrevidencia();
    for (std::size_t a = 0; a < areas.size(); ++a)
        for (ParteContribuicao parte :
             {ParteContribuicao::Patronal, ParteContribuicao::Servidores}) {
            const SaldosParte &s = linha.areas[a].parte(parte);
            const double figuras[] = {s.saldoAnterior, s.liquidado, s.pago, s.saldoDevedor};
            for (int f = 0; f < 4; ++f)
                colunas.emplace_back(colunaPrevidencia(areas[a].prefixo, parte, f), figuras[f]);
        }
    return colunas;
}

QString sqlPrevidencia(const ConsultaPrevidencia &c) {
    // c.area must point to an area; it is dereferenced without a check.
    const AreaPrevidencia &area = *c.area;
    QString filtroArea = area.filtro;
    QString filtroParte = filtroPatronal(c.anexo);
    // This has three cases. The employer's part uses the area's condition plus the element. The
    // employees' part of an ordinary area adds the extra-budgetary condition to both. For an area
    // marked servidoresPelaContaTce, the area's condition is dropped and only the court account
    // and extra-budgetary condition remain.
    if (c.parte == ParteContribuicao::Servidores) {
        if (area.servidoresPelaContaTce) {
            filtroArea = kSemFiltroArea;
            filtroParte = kContaServidoresDemais;
        } else {
            filtroParte += kSomenteExtra;
        }
    }
    // The previous month is counted from the first day, so March 2012 gives 1 February 2012 and
    // January 2012 gives 1 December 2011, making {PY} '2011'.
    const QDate anterior = primeiroDia(c.mes).addMonths(-1);
    // Only {E}, {annex}, {column}, {G} and {W} go in unquoted. The entity is a number, and the
    // others are fixed text of this module; every other value is made by literalSql.
    return preencherMarcas(kSql,
                           {{QStringLiteral("word"), literalSql(area.palavra)},
                            {QStringLiteral("column"), colunaPrevidencia(area.prefixo, c.parte, 0)},
                            {QStringLiteral("annex"), nomeAnexo(c.anexo)},
                            {QStringLiteral("E"), QString::number(c.entidade)},
                            {QStringLiteral("PM"), literalSql(doisDigitos(anterior.month()))},
                            {QStringLiteral("PY"), literalSql(QString::number(anterior.year()))},
                            {QStringLiteral("DataAntINI"), literalSql(anterior)},
                            {QStringLiteral("DataAntFIM"), literalSql(ultimoDia(anterior))},
                            {QStringLiteral("DataINI"), literalSql(primeiroDia(c.mes))},
                            {QStringLiteral("DataFIM"), literalSql(ultimoDia(c.mes))},
                            {QStringLiteral("G"), filtroArea},
                            {QStringLiteral("W"), filtroParte}});
}

QString mensagemPreenchimento(const QString &entidade, const QString &mes) {
    // The texts go in as typed: ("1", "3") gives "...: 1/3 Efetuado com Sucesso!".
    return QStringLiteral("Preenchimento Automático da Entidade/Periodo: ") + entidade +
           QLatin1Char('/') + mes + QStringLiteral(" Efetuado com Sucesso!");
}

ResultadoPreenchimento MontaDadosAnexos(const QString &tipoAnexo, const QString &entidade,
                                        const QString &mes) {
    // Arguments are checked before any database access, so a bad argument throws with nothing read
    // or written.
    const PedidoPreenchimento pedido = lerPedido(tipoAnexo, entidade, mes);
    const QString anoTexto = DM().exercicio().trimmed();
    bool ok = false;
    const int ano = anoTexto.toInt(&ok);
    // A year that is not a number stops the filling before any entity is read.
    if (!ok)
        throw ErroPreenchimento(
            QStringLiteral("O exercício da base de dados (CADCLI.MEXER) não é um ano: %1")
                .arg(anoTexto));
    ResultadoPreenchimento r;
    r.mes = doisDigitos(pedido.mes);
    r.ano = anoTexto;

    // A single entity is read through a bound parameter. Every entity is read in code order, which
    // is also the order of r.linhas.
    const Tabela empresas =
        pedido.entidade > 0
            ? DM().abrir(QStringLiteral("SELECT * FROM TABEMPRESA WHERE EMPRESA = ?"),
                         {pedido.entidade})
            : DM().abrir(QStringLiteral("SELECT * FROM TABEMPRESA ORDER BY EMPRESA"));
    // An unknown code is an error only when one entity was asked for; with every entity, an empty
    // table just gives no rows, and gravar writes nothing.
    if (pedido.entidade > 0 && empresas.vazia())
        throw ErroPreenchimento(QStringLiteral("Entidade não cadastrada: %1").arg(pedido.entidade));

    const auto &areas = areasPrevidencia();
    for (int e = 0; e < empresas.linhas(); ++e) {
        LinhaPreenchida linha;
        linha.entidade = empresas.valor(e, QStringLiteral("EMPRESA")).toInt();
        for (std::size_t a = 0; a < areas.size(); ++a)
            for (ParteContribuicao parte :
                 {ParteContribuicao::Patronal, ParteContribuicao::Servidores}) {
                ConsultaPrevidencia consulta;
                consulta.anexo = pedido.anexo;
                consulta.area = &areas[a];
                consulta.parte = parte;
                consulta.entidade = linha.entidade;
                consulta.mes = QDate(ano, pedido.mes, 1);
                // Each entity needs eight statements, one per area and part, all for the first day
                // of the chosen month in the exercise year.
                const Tabela t = DM().abrir(sqlPrevidencia(consulta));
                // Only a row whose trimmed DESCRICAO equals the area's word fills the part; with
                // no such row the part keeps its zero figures, and with several rows the last one
                // wins.
                for (int i = 0; i < t.linhas(); ++i)
                    if (t.texto(i, QStringLiteral("DESCRICAO")).trimmed() == areas[a].palavra)
                        linha.areas[a].parte(parte) = saldosDaLinha(t, i);
            }
        r.linhas.push_back(linha);
    }

    // Everything computed: write it in one transaction, all or nothing.
    gravar(pedido.anexo, r);
    return r;
}

} // namespace qorb
