/*
 * Cross-checks budget totals between the accounts module and the CONDIA_TCE ledger for a date
 * range and one entity. Each check sums both sides in SQL and converts each total to exact cents.
 * On a mismatch it shows a warning with both amounts in Brazilian number format and returns false.
 * formatarMilhar does the formatting, and confronta holds the compare-and-warn step that the
 * revenue and expense checks share.
 */
#include "ConfrontoContabil.h"

#include "BaseDados.h"
#include "Decimal.h"
#include "Funcoes.h"
#include "Messages.h"

#include <cmath>

namespace qorb {

QString formatarMilhar(double valor) {
    // The value goes to Ret with six decimals, and the result is split on '.' into integer and
    // fraction parts, which are joined again with ','.
    const QString fixed = Ret(QStringLiteral("V"), QString::number(valor, 'f', 6), 2);
    // The sign is removed before grouping so it is not counted as a digit.
    const bool neg = fixed.startsWith('-');
    const QString digits = fixed.mid(neg ? 1 : 0);
    const QString ip = digits.section('.', 0, 0);
    const QString fp = digits.section('.', 1);
    QString grouped;
    for (int i = 0; i < ip.size(); ++i) {
        // A '.' goes before each digit whose count of remaining digits is a multiple of three. For
        // example, 1234567 becomes 1.234.567.
        if (i > 0 && (ip.size() - i) % 3 == 0)
            grouped += '.';
        grouped += ip[i];
    }
    return (neg ? QStringLiteral("-") : QString()) + grouped + ',' + fp;
}

namespace {

// The total in cents, exact.
qint64 total(const QString &sql) {
    // The TOTAL column of the first row is read as text and converted to cents without passing
    // through a double.
    const Tabela t = DM().abrir(sql);
    return centavosDoTexto(t.texto(0, QStringLiteral("TOTAL")));
}

bool confronta(qint64 a, qint64 b, const QString &texto, const QString &titulo) {
    // Integer cents are compared with no tolerance; dividing by 100 is for display only.
    if (a == b)
        return true;
    ShowMessageEspecial(texto +
                            QStringLiteral("\nEfetue novamente no diário razão os lançamentos "
                                           "de rotina do periodo!\n\n") +
                            titulo + QStringLiteral("\nMÓDULO CONTAS           = ") +
                            formatarMilhar(double(a) / 100.0) +
                            QStringLiteral("\nMÓDULO DIÁRIO-APLIC = ") +
                            formatarMilhar(double(b) / 100.0) +
                            QStringLiteral("\n----------------------------------------------------"
                                           "-----------------------"),
                        MsgKind::Warning, {MsgButton::Ok}, QStringLiteral("Atenção"));
    return false;
}

} // namespace

// Side a sums VAREC of non-extra revenue entries whose RECDIS row belongs to the entity. Side b
// takes credits minus debits on accounts starting with 4 or 9, excluding IE 33 and 34. Dates are
// spliced into the SQL between quotes as given. entidade is an int, so only digits reach the
// query.
bool CONFRONTA_RECEITA_CONTAS_CONDIA_TCE(const QString &inicio, const QString &fim, int entidade) {
    const QString e = QString::number(entidade);
    const qint64 a = total(QStringLiteral("SELECT SUM(VAREC)TOTAL FROM RECEIT INNER JOIN RECDIS ON "
                                          "RECDIS.FICHA=RECEIT.FICHA WHERE RECEIT.DTLAN>='") +
                           inicio + QStringLiteral("' AND RECEIT.DTLAN<='") + fim +
                           QStringLiteral("' AND EXTRA='N' AND RECDIS.EMPRESA = ") + e);
    const qint64 b = total(QStringLiteral("SELECT SUM(CREDI)-SUM(DEBIT) TOTAL FROM CONDIA_TCE "
                                          "WHERE DATAE>='") +
                           inicio + QStringLiteral("' AND DATAE<='") + fim +
                           QStringLiteral("' AND (BALCO LIKE '4%' OR BALCO LIKE '9%') AND IE NOT "
                                          "IN ('33','34') AND UG = ") +
                           e);
    return confronta(a, b,
                     QStringLiteral("Receitas orçamentárias lançadas no periodo não estão "
                                    "atualizadas no diário Razão."),
                     QStringLiteral("-----------TOTAL ORÇAMENTÁRIO DE RECEITAS------------------"));
}

// Side a sums committed amounts (VADEM) of the listed TPEM types with non-zero value for the
// entity. Side b sums credits on accounts starting with 82221, excluding IE 33, 34, 1 and 2.
bool CONFRONTA_DESPESA_CONTAS_CONDIA_TCE(const QString &inicio, const QString &fim, int entidade) {
    const QString e = QString::number(entidade);
    const qint64 a =
        total(QStringLiteral("SELECT SUM(DESPES.VADEM)TOTAL FROM DESPES INNER JOIN DESDIS ON "
                             "DESDIS.FICHA=DESPES.FICHA WHERE DESPES.DATAE>='") +
              inicio + QStringLiteral("' AND DESPES.DATAE<='") + fim +
              QStringLiteral("' AND EXTRA='N' ") +
              QStringLiteral(" AND TPEM IN ('OR','GL','ES','AD','AN')  AND VADEM<>0 AND "
                             "DESDIS.EMPRESA = ") +
              e);
    const qint64 b =
        total(QStringLiteral("SELECT SUM(CREDI) TOTAL FROM CONDIA_TCE WHERE DATAE>='") + inicio +
              QStringLiteral("' AND DATAE<='") + fim +
              QStringLiteral("' AND BALCO LIKE '82221%' AND IE NOT IN ('33','34', "
                             "'1', '2') AND UG = ") +
              e);
    return confronta(a, b,
                     QStringLiteral("Despesas orçamentárias (OR,GL,ES,AD,AN) lançadas no periodo "
                                    "não estão atualizadas no diário Razão. "),
                     QStringLiteral("-----------TOTAL ORÇAMENTÁRIO DE DESPESAS EMPENHADAS-------"));
}

} // namespace qorb
