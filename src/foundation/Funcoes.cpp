/*
 * Helper routines that turn database values into fixed field texts and handle numbers, dates,
 * periods, taxpayer numbers and files. Ret is the entry point for field values: it folds the kind
 * letter, then for dates tries the quick isPlainDate check before parseDate, and for amounts tries
 * the byte-buffer formatPlainFixed before the regular-expression formatFixed. Both amount paths
 * round first to four decimals and then to the field's places, using the same half-away-from-zero
 * digit arithmetic. Parse failures surface as ConversionError. The other routines stand alone and
 * keep no mutable state.
 */
#include "Funcoes.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <cmath>
#include <cstdio>

#ifndef QORB_VERSION
// When the build defines no QORB_VERSION, GetBuildInfo answers this text.
#define QORB_VERSION "0.0.0.0"
#endif

namespace qorb {
namespace {

// Builds the error that every numeric parse failure here raises, quoting the text as it was
// received.
ConversionError notNumber(const QString &v) {
    return ConversionError(
        QStringLiteral("'%1' não é um valor numérico válido").arg(v).toStdString());
}

// Rounds a plain decimal text (digits, optional sign and separator) half away from zero to
// `decimals` places, working on the digits so that no binary fraction creeps in.
// intPart/fracPart hold digits only; returns false on a carry-less empty input.
void roundDigits(QString &intPart, QString &fracPart, int decimals) {
    // Already short enough, so it is padded with zeros and not rounded: "5" at 2 places becomes
    // "50".
    if (fracPart.size() <= decimals) {
        fracPart = fracPart.leftJustified(decimals, '0');
        return;
    }
    // Only the first dropped digit decides: "0.125" at 2 places sees '5' and rounds up to "0.13".
    const bool up = fracPart[decimals] >= '5';
    fracPart.truncate(decimals);
    if (!up)
        return;
    // The carry runs over the joined integer and fraction digits so it can cross the separator:
    // "9.99" at 1 place joins "99", both digits turn to '0', and the prepended '1' gives "10.0".
    QString all = intPart + fracPart;
    int i = all.size() - 1;
    while (i >= 0) {
        if (all[i] == '9') {
            all[i] = '0';
            --i;
        } else {
            all[i] = QChar(all[i].unicode() + 1);
            break;
        }
    }
    // Every digit was a 9 and is now 0, so a new leading 1 is added. Splitting by `decimals` from
    // the right keeps the fraction at its length.
    if (i < 0)
        all.prepend('1');
    intPart = all.left(all.size() - decimals);
    fracPart = all.right(decimals);
}

// Formats a numeric text with a fixed number of decimals and "." as separator, following the
// "#0.00;-#0.00" picture: at least one integer digit, "-" only when the rounded value is not 0.
QString formatFixed(const QString &valor, int decimals) {
    // Sign, integer digits and an optional fraction after a point or comma, with blanks allowed
    // around them. Either digit group may be empty, but the match is used only when one of them
    // holds digits.
    static const QRegularExpression plain(QStringLiteral("^\\s*([+-]?)(\\d*)(?:[.,](\\d*))?\\s*$"));
    QString text = valor;
    // A Brazilian thousands separator may come with the decimal comma: 1.234,56.
    if (text.contains(',') && text.contains('.'))
        text.remove('.');
    const auto m = plain.match(text);
    QString sign, ip, fp;
    if (m.hasMatch() && (!m.captured(2).isEmpty() || !m.captured(3).isEmpty())) {
        sign = m.captured(1);
        ip = m.captured(2);
        fp = m.captured(3);
    } else {
        // Anything else, such as an exponent form, is read as a double and written unsigned with
        // ten decimals, so the digit rounding below still applies.
        bool ok = false;
        const double d = QString(text).replace(',', '.').trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(d))
            throw notNumber(valor);
        const QString s = QString::number(std::fabs(d), 'f', 10);
        sign = d < 0 ? "-" : "";
        ip = s.section('.', 0, 0);
        fp = s.section('.', 1);
    }
    // Rounding twice differs from rounding once: "0.00495" becomes "0.0050" at 4 places and then
    // "0.01" at 2, where a single step would give "0.00".
    roundDigits(ip, fp, 4); // currency precision first
    roundDigits(ip, fp, decimals);
    // Leading zeros go, but one integer digit stays; ",5" has no integer digits and gets "0",
    // giving "0.50".
    while (ip.size() > 1 && ip[0] == '0')
        ip.remove(0, 1);
    if (ip.isEmpty())
        ip = "0";
    // Zero is judged on all rounded digits, so "-0,001" gives "0.00" without a minus sign.
    const bool zero = QString(ip + fp).count('0') == (ip + fp).size();
    QString out = (sign == "-" && !zero) ? QStringLiteral("-") : QString();
    out += ip;
    if (decimals > 0)
        out += '.' + fp;
    return out;
}

// The form in which the database session hands amounts over ("1234,5", "-0,05", "12"): an
// optional sign, ASCII digits, at most one decimal comma or point and digits, nothing else. It
// is formatted as formatFixed does, on a byte buffer instead of through the expression and a
// handful of strings (the journal file formats two amounts per record). Any other text (blanks,
// thousands points, exponents, more digits than the buffer holds) answers false and is left to
// formatFixed.
bool formatPlainFixed(const QString &valor, int decimals, QString &out) {
    // Longest input accepted, sign and separator included. It sizes buf and text, which also need
    // room for the carry place, padding zeros, a sign and a point.
    constexpr qsizetype kMaxDigits = 60;
    const qsizetype n = valor.size();
    if (n == 0 || n > kMaxDigits)
        return false;
    const QChar *c = valor.constData();
    qsizetype i = 0;
    bool negative = false;
    // A lone sign leaves only the carry place in buf and is refused below.
    if (c[0] == u'-' || c[0] == u'+') {
        negative = c[0] == u'-';
        ++i;
    }
    // buf[0] takes the carry of a rounding that overflows the integer digits ("999,999").
    char buf[kMaxDigits + 8];
    int len = 0;
    buf[len++] = '0';
    int whole = 1; // integer digits in buf, the carry place included
    bool separator = false;
    // Digits before the separator count into `whole`. A second separator, a blank or any other
    // character answers false, so "1.234,56" goes to formatFixed.
    for (; i < n; ++i) {
        const char16_t u = c[i].unicode();
        if (u >= u'0' && u <= u'9') {
            buf[len++] = static_cast<char>(u);
            if (!separator)
                ++whole;
        } else if ((u == u',' || u == u'.') && !separator) {
            separator = true;
        } else {
            return false;
        }
    }
    if (len == 1)
        return false; // no digit at all: formatFixed reads it (and refuses it)
    // Half away from zero to `places` decimals, as roundDigits does.
    auto roundTo = [&](int places) {
        // frac is the digit count after the separator; with fewer than `places`, zeros are
        // appended, so "12" becomes "12.0000" at four places.
        const int frac = len - whole;
        if (frac <= places) {
            while (len - whole < places)
                buf[len++] = '0';
            return;
        }
        // The first dropped digit decides, and then the carry walks left into the '0' carry place
        // when needed: "999,999" pads to "999.9990", and at 2 places it rounds to "1000.00".
        const bool up = buf[whole + places] >= '5';
        len = whole + places;
        if (!up)
            return;
        for (int k = len - 1; k >= 0; --k) {
            if (buf[k] == '9') {
                buf[k] = '0';
            } else {
                ++buf[k];
                break;
            }
        }
    };
    roundTo(4); // currency precision first
    roundTo(decimals);
    // Leading zeros are skipped, the carry place included, but the last integer digit stays: "0,5"
    // gives "0.50".
    int first = 0;
    while (first < whole - 1 && buf[first] == '0')
        ++first;
    // Same rule as formatFixed: a value that rounds to zero gets no minus sign.
    bool zero = true;
    for (int k = first; k < len; ++k)
        if (buf[k] != '0') {
            zero = false;
            break;
        }
    char text[kMaxDigits + 10];
    int t = 0;
    if (negative && !zero)
        text[t++] = '-';
    for (int k = first; k < whole; ++k)
        text[t++] = buf[k];
    if (decimals > 0) {
        text[t++] = '.';
        for (int k = whole; k < len; ++k)
            text[t++] = buf[k];
    }
    // The buffer holds only ASCII digits, '-' and '.', so reading it as Latin-1 is exact.
    out = QString::fromLatin1(text, t);
    return true;
}

// dd/mm/yyyy with a year of four digits from 1000 on: the text a valid date of that form gives
// back unchanged, so it is answered without parsing and formatting it again.
bool isPlainDate(const QString &valor) {
    // Fixed positions: a two-digit day and month, slashes at indexes 2 and 5, and a four-digit
    // year. "1/2/2020" or "2020-01-02" answers false and goes to parseDate.
    if (valor.size() != 10 || valor[2] != u'/' || valor[5] != u'/')
        return false;
    int digits[8];
    int k = 0;
    for (qsizetype i : {0, 1, 3, 4, 6, 7, 8, 9}) {
        const char16_t u = valor[i].unicode();
        if (u < u'0' || u > u'9')
            return false;
        digits[k++] = u - u'0';
    }
    const int d = digits[0] * 10 + digits[1];
    const int m = digits[2] * 10 + digits[3];
    const int y = digits[4] * 1000 + digits[5] * 100 + digits[6] * 10 + digits[7];
    // QDate::isValid rejects impossible days such as 31/04. Years below 1000 are left to
    // parseDate.
    return y >= 1000 && QDate::isValid(y, m, d);
}

QDate parseDate(const QString &valor) {
    // Only the text before the first blank is read, so a time after the date ("31/12/2020
    // 10:00:00") is ignored.
    const QString t = valor.trimmed().section(' ', 0, 0);
    // Day, month and year separated by '/', '.' or '-', with a year of two to four digits.
    static const QRegularExpression dmy(
        QStringLiteral("^(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{2,4})$"));
    // Tried only when the day-first form fails, which it does for a four-digit first group, so
    // "2020-01-05" is read year first.
    static const QRegularExpression ymd(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    QDate d;
    if (auto m = dmy.match(t); m.hasMatch()) {
        int y = m.captured(3).toInt();
        // A two-digit year below 50 goes to the 2000s and any other to the 1900s: "5-3-49" is 5
        // March 2049, "05/03/50" is 5 March 1950. A three-digit year stays as written.
        if (m.captured(3).size() <= 2)
            y += y < 50 ? 2000 : 1900;
        d = QDate(y, m.captured(2).toInt(), m.captured(1).toInt());
    } else if (auto m2 = ymd.match(t); m2.hasMatch()) {
        d = QDate(m2.captured(1).toInt(), m2.captured(2).toInt(), m2.captured(3).toInt());
    }
    // A text that matches neither form leaves d invalid, just as an impossible date such as 31/02
    // does, so both raise the same error.
    if (!d.isValid())
        throw ConversionError(
            QStringLiteral("'%1' não é uma data válida").arg(valor).toStdString());
    return d;
}

} // namespace

QString Ret(const QString &tipo, const QString &valor, int tamanho) {
    // The kind is one letter; an ASCII one is folded here, any other goes through toUpper (a
    // few letters outside ASCII fold to "S" or "I").
    char16_t k = 0;
    if (tipo.size() == 1) {
        k = tipo[0].unicode();
        if (k >= u'a' && k <= u'z')
            k = static_cast<char16_t>(k - u'a' + u'A');
        else if (k >= 0x80) {
            const QString upper = tipo.toUpper();
            // A kind longer than one character, or one whose upper case is more than one
            // character, leaves k at 0 and reaches the default branch.
            k = upper.size() == 1 ? upper[0].unicode() : 0;
        }
    }
    switch (k) {
    case u'D':
        // A blank text gives the zero date; any other text that parseDate cannot read throws
        // ConversionError.
        if (isPlainDate(valor))
            return valor;
        if (valor.trimmed().isEmpty())
            return QStringLiteral("00/00/0000");
        return parseDate(valor).toString(QStringLiteral("dd/MM/yyyy"));
    case u'V': {
        // Here tamanho only picks the places: 1 gives one decimal, anything else two.
        const int decimals = tamanho == 1 ? 1 : 2;
        QString out;
        // Empty text is refused by formatPlainFixed and reaches the blank test, which answers
        // "0.00". Other refused texts go to formatFixed, which may throw.
        if (formatPlainFixed(valor, decimals, out))
            return out;
        if (valor.trimmed().isEmpty())
            return QStringLiteral("0.00");
        return formatFixed(valor, decimals);
    }
    case u'S':
        // A negative tamanho is clamped to 0 and gives an empty text.
        return valor.left(std::max(0, tamanho));
    case u'I':
        // Only an empty text becomes "0"; a text of blanks is returned as it is.
        return valor.isEmpty() ? QStringLiteral("0") : valor;
    default:
        return QString();
    }
}

// Keeps only the digits, then left-pads with zeros or keeps the rightmost casas: StrZero(3, "a12")
// is "012" and StrZero(2, "12345") is "45".
QString StrZero(int casas, const QString &texto) {
    const QString d = OnlyDigit(texto);
    if (d.size() >= casas)
        return d.right(casas);
    return QString(casas - d.size(), '0') + d;
}

// Pads on the left or keeps the last casas characters: IntZero(4, 42) is "0042" and IntZero(2,
// 2024) is "24".
QString IntZero(int casas, qint64 valor) {
    const QString s = QString::number(valor);
    if (s.size() >= casas)
        return s.right(casas);
    return QString(casas - s.size(), '0') + s;
}

// Same as IntZero with the arguments in the other order.
QString IntZero1(qint64 valor, int casas) {
    return IntZero(casas, valor);
}

// A count of zero or less gives an empty text.
QString Replic(int qtd, const QString &carac) {
    return qtd <= 0 ? QString() : carac.repeated(qtd);
}

QString Right(const QString &inString, int numChars) {
    return inString.size() <= numChars ? inString : inString.right(numChars);
}

// Only ASCII a to z are raised; accented letters stay as they are, unlike with QString::toUpper.
QString Upper(const QString &inString) {
    QString out = inString;
    for (QChar &c : out)
        if (c >= 'a' && c <= 'z')
            c = QChar(c.unicode() - 32);
    return out;
}

// Only the first 255 characters are looked at, and only the space counts as blank, so a tab makes
// the text non-empty.
bool Empty(const QString &inString) {
    const QStringView v = QStringView(inString).left(255);
    for (QChar c : v)
        if (c != ' ')
            return false;
    return true;
}

// Removes every space, inner ones too, not only those at the ends; tabs stay.
QString AllTrim(const QString &texto) {
    return QString(texto).remove(' ');
}

QString OnlyDigit(const QString &inString) {
    QString out;
    out.reserve(inString.size());
    for (QChar c : inString)
        if (c >= '0' && c <= '9')
            out += c;
    return out;
}

bool IsDigit(QChar c) {
    return c >= '0' && c <= '9';
}

bool IsCarac(QChar c) {
    return c == ' ' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Drops ASCII digits, keeps letters (accented ones too, by QChar::isLetter) and spaces, turns any
// other character into a space and appends one space: "A1-b" gives "A b ".
QString OnlyCarac(const QString &inString) {
    QString out;
    for (QChar c : inString) {
        if (IsDigit(c))
            continue;
        out += (c.isLetter() || c == ' ') ? c : QChar(' ');
    }
    return out + ' ';
}

QString SubstituiChar(const QString &texto, QChar caracter1, QChar caracter2) {
    return QString(texto).replace(caracter1, caracter2);
}

QString IifStr(bool quest, const QString &var1, const QString &var2) {
    return quest ? var1 : var2;
}

// The mask is chosen by digit count: 14 gives NN.NNN.NNN/NNNN-NN, 12 gives NN.NNN.NNNNN-NN and 11
// gives NNN.NNN.NNN-NN. Any other count returns the bare digits.
QString MascaraCnpjCpfCei(const QString &codigo) {
    const QString d = OnlyDigit(codigo);
    switch (d.size()) {
    case 14:
        return d.mid(0, 2) + '.' + d.mid(2, 3) + '.' + d.mid(5, 3) + '/' + d.mid(8, 4) + '-' +
               d.mid(12, 2);
    case 12:
        return d.mid(0, 2) + '.' + d.mid(2, 3) + '.' + d.mid(5, 5) + '-' + d.mid(10, 2);
    case 11:
        return d.mid(0, 3) + '.' + d.mid(3, 3) + '.' + d.mid(6, 3) + '-' + d.mid(9, 2);
    default:
        return d;
    }
}

QString FormatarCEP(const QString &variavel) {
    // Only an 8-character text made wholly of digits gets a dash after the fifth digit; anything
    // else, including a code already masked, comes back unchanged.
    if (variavel.size() == 8 && OnlyDigit(variavel).size() == 8)
        return variavel.left(5) + '-' + variavel.mid(5);
    return variavel;
}

double Arredonda_decimal(int decimal, double valor) {
    return QString::number(valor, 'f', decimal).toDouble();
}

QString Peganumero(const QString &texto) {
    return OnlyDigit(texto);
}

QString AchaCODRE(const QString &codigoRec) {
    // Dots are dropped before counting, so a code already masked is accepted again. A shorter code
    // is padded with zeros on the right: "1234" gives "1.2.3.4.00.00.00".
    const QString c = QString(codigoRec).remove('.');
    if (c.size() > 10)
        throw ConversionError(QStringLiteral("Código de receita com mais de 10 dígitos: %1")
                                  .arg(codigoRec)
                                  .toStdString());
    const QString p = c.leftJustified(10, '0');
    return p.mid(0, 1) + '.' + p.mid(1, 1) + '.' + p.mid(2, 1) + '.' + p.mid(3, 1) + '.' +
           p.mid(4, 2) + '.' + p.mid(6, 2) + '.' + p.mid(8, 2);
}

QString MesExtenso(const QString &mes) {
    static const char *nomes[] = {"Janeiro",  "Fevereiro", "Marco",    "Abril",
                                  "Maio",     "Junho",     "Julho",    "Agosto",
                                  "Setembro", "Outubro",   "Novembro", "Dezembro"};
    // The month is read as a whole number with blanks allowed around it, so "01" and "1" both give
    // "Janeiro". Anything outside 1 to 12 gives an empty text.
    bool ok = false;
    const int m = mes.trimmed().toInt(&ok);
    return ok && m >= 1 && m <= 12 ? QString::fromLatin1(nomes[m - 1]) : QString();
}

// Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
bool AnoBiSexto(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

QString PegaDia(const QString &mes, const QString &ano) {
    bool ok = false;
    const int m = mes.trimmed().toInt(&ok);
    if (!ok)
        return QString();
    switch (m) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return QStringLiteral("31");
    case 4:
    case 6:
    case 9:
    case 11:
        return QStringLiteral("30");
    case 2:
        // February is the only month whose answer depends on the year.
        return AnoBiSexto(ano.trimmed().toInt()) ? QStringLiteral("29") : QStringLiteral("28");
    default:
        return QString();
    }
}

// A month outside 1 to 12 makes PegaDia answer an empty text, which toInt reads as 0.
int Retorna_ultimo_dia_mes(int wmes, int wano) {
    return PegaDia(QString::number(wmes), QString::number(wano)).toInt();
}

// With a slash, the month comes first. Six characters without a slash are YYYYMM. Any other length
// takes the last two characters as the month and the rest as the year.
QString DecPeri(const QString &peri, int qtd) {
    const QString p = peri.trimmed();
    int mes = 0, ano = 0;
    bool slash = p.contains('/');
    bool ok1 = false, ok2 = false;
    if (slash) {
        mes = p.section('/', 0, 0).toInt(&ok1);
        ano = p.section('/', 1).toInt(&ok2);
    } else if (p.size() == 6) {
        ano = p.left(4).toInt(&ok2);
        mes = p.mid(4).toInt(&ok1);
    } else {
        ano = p.left(p.size() - 2).toInt(&ok2);
        mes = p.right(2).toInt(&ok1);
    }
    if (!ok1 || !ok2)
        throw ConversionError(
            QStringLiteral("'%1' não é um período válido").arg(peri).toStdString());
    // Each borrowed 12 months costs a year: "03/2024" moved back 5 becomes "10/2023", and "202403"
    // moved back 14 becomes "202301".
    mes -= qtd;
    while (mes < 1) {
        mes += 12;
        --ano;
    }
    // A two-digit year that falls below 0 wraps to 99: "01/00" moved back 1 gives "12/99". Years
    // under 100 are written with two digits.
    if (ano < 0)
        ano = 99;
    const QString a = ano >= 100 ? QString::number(ano) : IntZero(2, ano);
    const QString m = IntZero(2, mes);
    return slash ? m + '/' + a : a + m;
}

bool ValidaCPF(const QString &cpf) {
    const QString d = OnlyDigit(cpf);
    // A text that is not 11 digits, or whose digits are all equal, fails.
    if (d.size() != 11 || d.count(d[0]) == 11)
        return false;
    for (int pos = 9; pos <= 10; ++pos) {
        int sum = 0;
        for (int i = 0; i < pos; ++i)
            sum += d[i].digitValue() * (pos + 1 - i);
        // For the digit at position 9, the first nine digits are weighted 10 down to 2; for
        // position 10, the first ten are weighted 11 down to 2. A result of 10 counts as 0.
        int dv = (sum * 10) % 11;
        if (dv == 10)
            dv = 0;
        if (dv != d[pos].digitValue())
            return false;
    }
    return true;
}

bool ValidaCNPJ(const QString &cnpj) {
    const QString d = OnlyDigit(cnpj);
    if (d.size() != 14 || d.count(d[0]) == 14)
        return false;
    static const int w1[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static const int w2[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    // w1 weights the first 12 digits for the first check digit and w2 the first 13 for the second.
    // A remainder below 2 gives 0, and any other remainder r gives 11 - r.
    auto dv = [&](const int *w, int n) {
        int sum = 0;
        for (int i = 0; i < n; ++i)
            sum += d[i].digitValue() * w[i];
        const int r = sum % 11;
        return r < 2 ? 0 : 11 - r;
    };
    return dv(w1, 12) == d[12].digitValue() && dv(w2, 13) == d[13].digitValue();
}

double textoParaNumero(const QString &valor) {
    QString t = valor.trimmed();
    // When a comma is present, points are thousands separators and are dropped, so "1.234,5" reads
    // as 1234.5. Without a comma a point stays decimal, so "1.5" reads as 1.5.
    if (t.contains(',')) {
        t.remove('.');
        t.replace(',', '.');
    }
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok)
        throw notNumber(valor);
    return d;
}

QString numeroParaTexto(double valor) {
    // Fifteen significant digits keep 0.1 written as "0.1". A value that would need an exponent is
    // written with six fixed decimals instead, and then the point becomes a comma.
    QString s = QString::number(valor, 'g', 15);
    if (s.contains('e', Qt::CaseInsensitive))
        s = QString::number(valor, 'f', 6);
    return s.replace('.', ',');
}

bool CopiandoArquivo(const QString &origem, const QString &destino, bool apagaOrigem) {
    // The copy is made beside the target and renamed over it, so a failed copy leaves the
    // earlier file as it was.
    const QString copia = destino + QStringLiteral(".copiando");
    // A leftover copy from an earlier run is removed first, because QFile::copy does not overwrite
    // an existing file.
    QFile::remove(copia);
    if (!QFile::copy(origem, copia))
        return false;
    // An existing target gets owner read-write and read for group and others before it is
    // replaced.
    if (QFileInfo::exists(destino))
        QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                           QFile::ReadOther);
    // POSIX rename replaces an existing target in one step, which QFile::rename would refuse. A
    // non-zero result means it failed, and the copy is removed.
    if (::rename(QFile::encodeName(copia).constData(), QFile::encodeName(destino).constData())) {
        QFile::remove(copia);
        return false;
    }
    // The source is removed only once the target is in place. If that removal fails, the answer is
    // false even though the copy stands.
    if (apagaOrigem && !QFile::remove(origem))
        return false;
    return true;
}

int Executa(const QString &arquivo) {
    // The command line is split with shell-like quoting: the first word is the program, the rest
    // its arguments.
    QStringList args = QProcess::splitCommand(arquivo);
    if (args.isEmpty())
        return -1;
    const QString program = args.takeFirst();
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(program, args);
    if (!p.waitForStarted())
        return -1;
    // No time limit applies, so the call blocks until the program ends. A crash gives -1 instead
    // of an exit code.
    p.waitForFinished(-1);
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

void ApagaArquivos(const QString &dirMask) {
    // Text up to the last '/' is the folder and the rest is the wildcard mask; without a slash,
    // the current folder is searched.
    const int slash = dirMask.lastIndexOf('/');
    const QString folder = slash < 0 ? QStringLiteral(".") : dirMask.left(slash + 1);
    const QString mask = slash < 0 ? dirMask : dirMask.mid(slash + 1);
    // QDir filters wildcards case-sensitively on Linux, so the names are compared here.
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(mask),
                                QRegularExpression::CaseInsensitiveOption);
    QDir all(folder);
    // Hidden files are matched too; subfolders are not entered.
    for (const QString &f : all.entryList(QDir::Files | QDir::Hidden))
        if (re.match(f).hasMatch())
            QFile::remove(all.filePath(f));
}

QString GetBuildInfo() {
    return QStringLiteral(QORB_VERSION);
}

} // namespace qorb
