// The text form of a template ("QORB-REPORT 1"): one statement per line, a keyword and its
// arguments, children indented two spaces under their parent. docs/report-templates.md is the
// reference; the writer below emits the canonical form (fixed order, defaults left out), so a
// template read back and written again gives the same bytes.

#include "ReportTemplate.h"

#include <QLocale>
#include <QRegularExpression>
#include <functional>

namespace qorb {
namespace {

// First word of line one; fromText compares it exactly, so a different case or spelling is
// rejected before any statement is parsed.
const QString kMagic = QStringLiteral("QORB-REPORT");
// fromText accepts any version from 1 up to this number and rejects higher ones; toText always
// writes this number after kMagic.
constexpr int kVersion = 1;

// ---------------------------------------------------------------------------------------------
// Lexical helpers

QString quote(const QString &s) {
    // Builds the quoted form that tokenize turns back into the same string: a backslash escapes
    // quote, backslash, newline, CR and tab, and other control characters become \x plus two hex
    // digits. Because of this, a written value never breaks a line and never ends a quoted token
    // early.
    QString out;
    out.reserve(s.size() + 2);
    out += '"';
    for (const QChar c : s) {
        switch (c.unicode()) {
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        default:
            // Control characters below 0x20 and DEL get two lowercase hex digits, so 0x01 becomes
            // \x01 and 0x7f becomes \x7f. Characters above 0x7f are copied as they are.
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar('0'));
            else
                out += c;
        }
    }
    out += '"';
    return out;
}

QString num(double v) {
    // -0.0 compares equal to 0, so assigning a literal 0 replaces it with +0 and both zeros print
    // as "0".
    if (v == 0)
        v = 0; // no "-0"
    // With 'g' and FloatingPointShortest, Qt emits the fewest digits that still round-trip. For
    // example, 0.1 prints as "0.1" and 25.0 prints as "25".
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

// Opaque colours are written as #rrggbb and any other alpha as #aarrggbb. toColor accepts both
// forms, so a colour with alpha 128 survives a write and read.
QString colorText(const QColor &c) {
    return c.alpha() == 255 ? c.name(QColor::HexRgb) : c.name(QColor::HexArgb);
}

// One statement of the text form: the keyword, then the remaining tokens as args, then the
// statements indented one level deeper as children.
struct Node {
    QString key;
    QStringList args;
    // Source line number counted from 1, as shown in the editor; every error raised for this
    // statement reports it.
    int line = 0;
    std::vector<Node> children;
};

// Every syntax and validation error goes through here with the offending line. Marking it noreturn
// lets callers such as toEnum end without a return statement.
[[noreturn]] void fail(int line, const QString &what) {
    throw ReportError(
        QStringLiteral("Modelo de relatório inválido, linha %1: %2").arg(line).arg(what));
}

// Splits a statement into its keyword and arguments; quoted arguments may hold blanks.
QStringList tokenize(const QString &text, int line) {
    // Tokens are unescaped values, so a quoted "" yields an empty token. The writer depends on
    // this to emit an empty pipeline or field in a data statement.
    QStringList tokens;
    int i = 0;
    const int n = text.size();
    while (i < n) {
        // Only the space character separates tokens; a tab or other blank inside an unquoted word
        // stays part of the word.
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        if (text[i] == '"') {
            QString tok;
            ++i;
            bool closed = false;
            while (i < n) {
                const QChar c = text[i];
                if (c == '"') {
                    closed = true;
                    ++i;
                    break;
                }
                // Escapes mirror quote() exactly. Any other letter after a backslash is an error
                // rather than being passed through.
                if (c == '\\') {
                    if (i + 1 >= n)
                        fail(line, QStringLiteral("barra invertida no fim da linha"));
                    const QChar e = text[i + 1];
                    i += 2;
                    switch (e.unicode()) {
                    case '"':
                        tok += '"';
                        break;
                    case '\\':
                        tok += '\\';
                        break;
                    case 'n':
                        tok += '\n';
                        break;
                    case 'r':
                        tok += '\r';
                        break;
                    case 't':
                        tok += '\t';
                        break;
                    // Expects exactly two hex digits after x. For example, \x1f becomes
                    // QChar(0x1f), while \x4 at the end of the line fails because fewer than two
                    // characters remain.
                    case 'x': {
                        bool ok = false;
                        const int code = text.mid(i, 2).toInt(&ok, 16);
                        // mid() returns a shorter string near the end of the text, so the length
                        // check is needed as well as the toInt result.
                        if (!ok || i + 2 > n)
                            fail(line, QStringLiteral("\\x deve ser seguido de dois dígitos "
                                                      "hexadecimais"));
                        tok += QChar(code);
                        i += 2;
                        break;
                    }
                    default:
                        fail(line,
                             QStringLiteral("sequência de escape desconhecida \"\\%1\"").arg(e));
                    }
                    continue;
                }
                tok += c;
                ++i;
            }
            if (!closed)
                fail(line, QStringLiteral("texto sem aspas de fechamento"));
            // A closing quote must be followed by a space or the end of the line, so "a"b is
            // rejected instead of being read as two tokens.
            if (i < n && text[i] != ' ')
                fail(line, QStringLiteral("falta um espaço depois do texto entre aspas"));
            tokens << tok;
            continue;
        }
        // An unquoted word runs to the next space. A quote inside it is an error, which keeps
        // tokens such as ab"c from being split in an unclear way.
        const int start = i;
        while (i < n && text[i] != ' ') {
            if (text[i] == '"')
                fail(line, QStringLiteral("aspas no meio de uma palavra"));
            ++i;
        }
        tokens << text.mid(start, i - start);
    }
    return tokens;
}

// Builds the statement tree from the lines after the first one.
std::vector<Node> parseTree(const QStringList &lines) {
    // Each line's indentation decides its parent: two spaces per level, with each statement
    // attached under the most recent statement one level up.
    std::vector<Node> roots;
    // Holds pointers to the open ancestors, one per depth. It is cut back to the new depth before
    // the push, so it never keeps a pointer into a vector that is about to grow.
    std::vector<Node *> stack; // stack[d] = last node at depth d
    // Index 0 is the header line, which fromText has already checked; lineNo converts the index to
    // the 1-based number used in messages.
    for (int i = 1; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        QString raw = lines[i];
        // Accepts CRLF files: the split on '\n' leaves the '\r' at the end of each line.
        if (raw.endsWith('\r'))
            raw.chop(1);
        const QString trimmed = raw.trimmed();
        // Blank lines and lines whose first non-blank character is '#' are skipped entirely, and
        // they do not affect depth.
        if (trimmed.isEmpty() || trimmed.startsWith('#'))
            continue;
        int indent = 0;
        while (indent < raw.size() && raw[indent] == ' ')
            ++indent;
        // A tab right after the leading spaces is rejected explicitly, because otherwise it would
        // silently count as part of the statement text.
        if (indent < raw.size() && raw[indent] == '\t')
            fail(lineNo, QStringLiteral("use espaços, não tabulações, para o recuo"));
        if (indent % 2 != 0)
            fail(lineNo, QStringLiteral("recuo de %1 espaços; o recuo vai de 2 em 2").arg(indent));
        // For example, four spaces give depth 2, which must be a child of a statement at depth 1.
        const int depth = indent / 2;
        // A line may be at most one level deeper than the previous statement. Going from depth 0
        // straight to depth 2 fails because no depth-1 parent is open.
        if (depth > static_cast<int>(stack.size()))
            fail(lineNo, QStringLiteral("recuo maior que o esperado"));
        // The text after the indent is non-blank, so tokenize returns at least one token and
        // takeFirst always has a keyword to take.
        QStringList tokens = tokenize(raw.mid(indent), lineNo);
        Node node;
        node.key = tokens.takeFirst();
        node.args = tokens;
        node.line = lineNo;
        // Closes every ancestor at this depth or deeper. stack.back() is then the parent at
        // depth-1, or the stack is empty for a top-level statement.
        stack.resize(depth);
        // The only vector that grows is the parent's children (or roots). The pointers still on
        // the stack refer to shallower nodes held in other vectors, so they stay valid.
        std::vector<Node> &siblings = depth == 0 ? roots : stack.back()->children;
        siblings.push_back(std::move(node));
        // The new node becomes the open statement at this depth, ready to receive children from
        // the following lines.
        stack.push_back(&siblings.back());
    }
    return roots;
}

// ---------------------------------------------------------------------------------------------
// Argument readers

void expectArgs(const Node &n, int min, int max, const QString &what) {
    // min and max are inclusive; what describes the expected arguments in the error message.
    if (n.args.size() < min || n.args.size() > max)
        fail(n.line, QStringLiteral("\"%1\" espera %2").arg(n.key, what));
}

// The error points at the first child's line, because that is the unexpected statement.
void expectNoChildren(const Node &n) {
    if (!n.children.empty())
        fail(n.children.front().line,
             QStringLiteral("\"%1\" não tem itens subordinados").arg(n.key));
}

double toNumber(const Node &n, const QString &s) {
    bool ok = false;
    // For example, "12,5" fails here because the comma is not accepted.
    const double v = s.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        fail(n.line,
             QStringLiteral("\"%1\" não é um número (use ponto como separador decimal)").arg(s));
    return v;
}

// Used for widths, heights, margins and similar values. Zero is allowed here; callers that need a
// strictly positive value check for that themselves.
double toSize(const Node &n, const QString &s) {
    const double v = toNumber(n, s);
    if (v < 0)
        fail(n.line, QStringLiteral("\"%1\" não pode ser negativo").arg(s));
    return v;
}

// The regular expression is compiled once and shared across calls. It accepts only a hash followed
// by 6 or 8 hex digits, so names such as "red" are refused.
QColor toColor(const Node &n, const QString &s) {
    static const QRegularExpression re(QStringLiteral("^#([0-9a-fA-F]{6}|[0-9a-fA-F]{8})$"));
    if (!re.match(s).hasMatch())
        fail(n.line, QStringLiteral("cor \"%1\" inválida (use #RRGGBB ou #AARRGGBB)").arg(s));
    // For 8 digits, QColor reads the first pair as alpha, which matches the form colorText writes.
    return QColor(s);
}

// Looks up a keyword in a name/value table; the first entry whose name matches exactly
// (case-sensitive) wins.
template <typename E>
E toEnum(const Node &n, const QString &s, const std::vector<std::pair<QString, E>> &table,
         const QString &what) {
    for (const auto &[name, value] : table)
        if (name == s)
            return value;
    QStringList names;
    for (const auto &p : table)
        names << p.first;
    // The error lists every accepted name in table order, for example "papel" with the choices A4,
    // A3, A5, Letter, Legal, custom.
    fail(n.line, QStringLiteral("%1 \"%2\" desconhecido (aceitos: %3)")
                     .arg(what, s, names.join(QStringLiteral(", "))));
}

// Reverse lookup used by the writer. A value missing from the table gives an empty string.
template <typename E> QString enumName(E value, const std::vector<std::pair<QString, E>> &table) {
    for (const auto &[name, v] : table)
        if (v == value)
            return name;
    return {};
}

// Each table below is shared by the reader and the writer, so the names written are always names
// the reader accepts. Entry order sets the order of choices in error messages.
const std::vector<std::pair<QString, PaperSize>> &paperNames() {
    static const std::vector<std::pair<QString, PaperSize>> t{
        {"A4", PaperSize::A4},         {"A3", PaperSize::A3},       {"A5", PaperSize::A5},
        {"Letter", PaperSize::Letter}, {"Legal", PaperSize::Legal}, {"custom", PaperSize::Custom}};
    return t;
}
const std::vector<std::pair<QString, PageOrientation>> &orientationNames() {
    static const std::vector<std::pair<QString, PageOrientation>> t{
        {"portrait", PageOrientation::Portrait}, {"landscape", PageOrientation::Landscape}};
    return t;
}
const std::vector<std::pair<QString, ElementKind>> &elementNamesTable() {
    static const std::vector<std::pair<QString, ElementKind>> t{
        {"label", ElementKind::Label},        {"field", ElementKind::Field},
        {"system", ElementKind::SystemValue}, {"image", ElementKind::Image},
        {"line", ElementKind::Line},          {"frame", ElementKind::Frame},
        {"memo", ElementKind::Memo}};
    return t;
}
const std::vector<std::pair<QString, SystemValueKind>> &systemNames() {
    static const std::vector<std::pair<QString, SystemValueKind>> t{
        {"print-date", SystemValueKind::PrintDate},
        {"print-time", SystemValueKind::PrintTime},
        {"print-date-time", SystemValueKind::PrintDateTime},
        {"page-number", SystemValueKind::PageNumber},
        {"total-pages", SystemValueKind::TotalPages},
        {"page-n-of-m", SystemValueKind::PageNOfM}};
    return t;
}
const std::vector<std::pair<QString, HAlign>> &hAlignNames() {
    static const std::vector<std::pair<QString, HAlign>> t{{"left", HAlign::Left},
                                                           {"center", HAlign::Center},
                                                           {"right", HAlign::Right},
                                                           {"justify", HAlign::Justify}};
    return t;
}
const std::vector<std::pair<QString, VAlign>> &vAlignNames() {
    static const std::vector<std::pair<QString, VAlign>> t{
        {"top", VAlign::Top}, {"middle", VAlign::Middle}, {"bottom", VAlign::Bottom}};
    return t;
}
const std::vector<std::pair<QString, PenStyle>> &penNames() {
    static const std::vector<std::pair<QString, PenStyle>> t{
        {"solid", PenStyle::Solid}, {"dash", PenStyle::Dash}, {"dot", PenStyle::Dot}};
    return t;
}
const std::vector<std::pair<QString, ImageScale>> &scaleNames() {
    static const std::vector<std::pair<QString, ImageScale>> t{
        {"fit", ImageScale::Fit}, {"stretch", ImageScale::Stretch}, {"none", ImageScale::None}};
    return t;
}
const std::vector<std::pair<QString, Aggregate>> &aggregateNames() {
    static const std::vector<std::pair<QString, Aggregate>> t{
        {"none", Aggregate::None}, {"sum", Aggregate::Sum}, {"count", Aggregate::Count}};
    return t;
}
// Single side bits plus "all". On reading, the bits of the listed sides are ORed together; on
// writing, "all" is used only when the value equals BorderAll exactly.
const std::vector<std::pair<QString, unsigned>> &borderNames() {
    static const std::vector<std::pair<QString, unsigned>> t{{"left", BorderLeft},
                                                             {"top", BorderTop},
                                                             {"right", BorderRight},
                                                             {"bottom", BorderBottom},
                                                             {"all", BorderAll}};
    return t;
}

// ---------------------------------------------------------------------------------------------
// Writer

class Writer {
public:
    // Indents by two spaces per depth, which is exactly the step parseTree requires, and ends
    // every statement with '\n'.
    void line(int depth, const QString &text) {
        m_out += QString(depth * 2, ' ');
        m_out += text;
        m_out += '\n';
    }
    QString result() const { return m_out; }

private:
    QString m_out;
};

// Writes nothing when the value equals the default, so only settings that differ from the default
// appear in the text.
void writeFlag(Writer &w, int d, bool value, bool defaultValue, const QString &on,
               const QString &off) {
    if (value != defaultValue)
        w.line(d, value ? on : off);
}

void writeElement(Writer &w, int d, const ReportElement &e) {
    // Defaults depend on the element kind, so each property is compared with a fresh element of
    // the same kind rather than with one shared default.
    const ReportElement def = ReportElement::ofKind(e.kind);
    w.line(
        d,
        QStringLiteral("element %1 %2").arg(enumName(e.kind, elementNamesTable()), quote(e.name)));
    ++d;
    w.line(d,
           QStringLiteral("rect %1 %2 %3 %4")
               .arg(num(e.rect.x()), num(e.rect.y()), num(e.rect.width()), num(e.rect.height())));
    // value is written only for system elements, while the reader accepts it on any element kind.
    if (e.kind == ElementKind::SystemValue)
        w.line(d, QStringLiteral("value ") + enumName(e.systemValue, systemNames()));
    if (!e.text.isEmpty())
        w.line(d, QStringLiteral("text ") + quote(e.text));
    // Both parts are written even if only one is set. Quoting keeps an empty pipeline or field as
    // "" so the reader still sees two arguments.
    if (!e.pipeline.isEmpty() || !e.field.isEmpty())
        w.line(d, QStringLiteral("data %1 %2").arg(quote(e.pipeline), quote(e.field)));
    if (!e.format.isEmpty())
        w.line(d, QStringLiteral("format ") + quote(e.format));
    if (e.aggregate != def.aggregate)
        w.line(d, QStringLiteral("aggregate ") + enumName(e.aggregate, aggregateNames()));
    // The style words follow the size. The reader starts from all three flags off, so this line
    // describes the whole font.
    if (!(e.font == def.font)) {
        QString f = QStringLiteral("font %1 %2").arg(quote(e.font.family), num(e.font.size));
        if (e.font.bold)
            f += QLatin1String(" bold");
        if (e.font.italic)
            f += QLatin1String(" italic");
        if (e.font.underline)
            f += QLatin1String(" underline");
        w.line(d, f);
    }
    if (e.color != def.color)
        w.line(d, QStringLiteral("color ") + colorText(e.color));
    if (e.fill.isValid())
        w.line(d, QStringLiteral("fill ") + colorText(e.fill));
    if (e.hAlign != def.hAlign || e.vAlign != def.vAlign)
        w.line(d, QStringLiteral("align %1 %2")
                      .arg(enumName(e.hAlign, hAlignNames()), enumName(e.vAlign, vAlignNames())));
    // For example, left and top set gives "border left top". Only BorderAll itself collapses to
    // "all".
    if (e.borders != def.borders) {
        QStringList sides;
        if (e.borders == BorderAll)
            sides << QStringLiteral("all");
        else
            for (const auto &[name, bit] : borderNames())
                if (bit != BorderAll && (e.borders & bit))
                    sides << name;
        w.line(d, QStringLiteral("border ") + sides.join(' '));
    }
    // Both width and style are written together whenever either one differs from the default.
    if (e.penWidth != def.penWidth || e.penStyle != def.penStyle)
        w.line(d,
               QStringLiteral("pen %1 %2").arg(num(e.penWidth), enumName(e.penStyle, penNames())));
    writeFlag(w, d, e.wordWrap, def.wordWrap, QStringLiteral("wrap"), QStringLiteral("no-wrap"));
    writeFlag(w, d, e.stretch, def.stretch, QStringLiteral("stretch"),
              QStringLiteral("no-stretch"));
    writeFlag(w, d, e.autoSize, def.autoSize, QStringLiteral("auto-size"),
              QStringLiteral("no-auto-size"));
    writeFlag(w, d, e.growWithBand, def.growWithBand, QStringLiteral("grow-with-band"),
              QStringLiteral("no-grow-with-band"));
    writeFlag(w, d, e.keepTogether, def.keepTogether, QStringLiteral("keep-together"),
              QStringLiteral("no-keep-together"));
    writeFlag(w, d, e.visible, def.visible, QStringLiteral("visible"), QStringLiteral("hidden"));
    if (e.imageScale != def.imageScale)
        w.line(d, QStringLiteral("image-scale ") + enumName(e.imageScale, scaleNames()));
    // The bytes are base64-encoded into a single token, with no quoting needed.
    if (!e.imageData.isEmpty())
        w.line(d, QStringLiteral("image-data ") + QString::fromLatin1(e.imageData.toBase64()));
}

void writeBandBody(Writer &w, int d, const ReportBand &b) {
    // Height is always written, even at its default, because bandBody rejects a band without it.
    w.line(d, QStringLiteral("height ") + num(b.height));
    // Band flags are compared against a default-constructed band, unlike elements, whose defaults
    // depend on their kind.
    const ReportBand def;
    writeFlag(w, d, b.visible, def.visible, QStringLiteral("visible"), QStringLiteral("hidden"));
    writeFlag(w, d, b.keepTogether, def.keepTogether, QStringLiteral("keep-together"),
              QStringLiteral("no-keep-together"));
    writeFlag(w, d, b.printOnFirstPage, def.printOnFirstPage, QStringLiteral("first-page"),
              QStringLiteral("skip-first-page"));
    writeFlag(w, d, b.printOnLastPage, def.printOnLastPage, QStringLiteral("last-page"),
              QStringLiteral("skip-last-page"));
    for (const auto &e : b.elements)
        writeElement(w, d, e);
}

// ---------------------------------------------------------------------------------------------
// Reader

class Reader {
public:
    // Fills the template in place; the template must outlive the reader.
    explicit Reader(ReportTemplate &t) : m_t(t) {}

    // Walks the top-level statements in file order. Their order does not matter, but name, page,
    // margins and pipeline may each appear at most once.
    void top(const std::vector<Node> &nodes) {
        QSet<QString> seen;
        for (const Node &n : nodes) {
            // seen is shared across the loop, so a second "page" anywhere at top level fails on
            // the second one's line.
            auto once = [&] {
                if (seen.contains(n.key))
                    fail(n.line, QStringLiteral("\"%1\" aparece mais de uma vez").arg(n.key));
                seen.insert(n.key);
            };
            if (n.key == QLatin1String("name")) {
                once();
                expectArgs(n, 1, 1, QStringLiteral("um nome"));
                expectNoChildren(n);
                m_t.setName(n.args[0]);
            } else if (n.key == QLatin1String("page")) {
                once();
                page(n);
            } else if (n.key == QLatin1String("margins")) {
                once();
                expectArgs(n, 4, 4, QStringLiteral("4 números: esquerda, topo, direita, base"));
                expectNoChildren(n);
                m_t.setMargins(QMarginsF(toSize(n, n.args[0]), toSize(n, n.args[1]),
                                         toSize(n, n.args[2]), toSize(n, n.args[3])));
            } else if (n.key == QLatin1String("pipeline")) {
                once();
                expectArgs(n, 1, 1, QStringLiteral("o nome do pipeline principal"));
                expectNoChildren(n);
                m_t.setMainPipeline(n.args[0]);
            } else if (n.key == QLatin1String("band")) {
                band(n);
            } else if (n.key == QLatin1String("group")) {
                group(n);
            } else {
                fail(n.line, QStringLiteral("palavra-chave desconhecida \"%1\"").arg(n.key));
            }
        }
    }

private:
    // Arguments are either "<paper> <orientation>" or "custom <width> <height> <orientation>", and
    // the position of the orientation depends on the paper.
    void page(const Node &n) {
        expectNoChildren(n);
        if (n.args.isEmpty())
            fail(n.line, QStringLiteral("\"page\" espera o papel e a orientação"));
        const PaperSize paper = toEnum(n, n.args[0], paperNames(), QStringLiteral("papel"));
        QSizeF custom;
        int next = 1;
        // The custom size is passed only for custom paper; any other paper passes a
        // default-constructed QSizeF.
        if (paper == PaperSize::Custom) {
            expectArgs(n, 4, 4, QStringLiteral("custom, largura, altura e orientação"));
            custom = QSizeF(toSize(n, n.args[1]), toSize(n, n.args[2]));
            // QSizeF::isEmpty is true when either side is zero or less. For example, "page custom
            // 210 0 portrait" fails here.
            if (custom.isEmpty())
                fail(n.line, QStringLiteral("o tamanho do papel não pode ser zero"));
            next = 3;
        } else {
            expectArgs(n, 2, 2, QStringLiteral("o papel e a orientação"));
        }
        // next is 3 for custom paper and 1 otherwise, so it picks out the last argument.
        const PageOrientation o =
            toEnum(n, n.args[next], orientationNames(), QStringLiteral("orientação"));
        m_t.setPage(paper, o, custom);
    }

    // The band kind must be one of the five names in this table. The kind is recorded before
    // addBand, so a repeat fails before a second band is created.
    void band(const Node &n) {
        expectArgs(n, 1, 1, QStringLiteral("o tipo da faixa"));
        static const std::vector<std::pair<QString, BandKind>> kinds{
            {"title", BandKind::Title},
            {"page-header", BandKind::PageHeader},
            {"detail", BandKind::Detail},
            {"page-footer", BandKind::PageFooter},
            {"summary", BandKind::Summary}};
        const BandKind kind = toEnum(n, n.args[0], kinds, QStringLiteral("tipo de faixa"));
        // Kinds are stored as ints in m_bandsSeen, so the check covers the whole file, not just
        // neighbouring lines.
        if (m_bandsSeen.contains(static_cast<int>(kind)))
            fail(n.line, QStringLiteral("a faixa \"%1\" aparece mais de uma vez").arg(n.args[0]));
        m_bandsSeen.insert(static_cast<int>(kind));
        ReportBand &b = m_t.addBand(kind);
        bandBody(n, b);
    }

    // The group is added before its children are checked, and its header and footer are filled in
    // place through the returned reference.
    void group(const Node &n) {
        expectArgs(n, 1, 1, QStringLiteral("o campo do grupo"));
        ReportGroup &g = m_t.addGroup(n.args[0]);
        bool header = false, footer = false;
        for (const Node &c : n.children) {
            if (c.key == QLatin1String("header") || c.key == QLatin1String("footer")) {
                // Binds to whichever of the two seen flags matches the keyword, so a single check
                // rejects a second header or a second footer.
                bool &seen = c.key == QLatin1String("header") ? header : footer;
                if (seen)
                    fail(c.line, QStringLiteral("\"%1\" aparece mais de uma vez").arg(c.key));
                seen = true;
                // header and footer take no arguments. Their children follow the band-body rules,
                // including the required height.
                expectArgs(c, 0, 0, QStringLiteral("apenas itens subordinados"));
                bandBody(c, c.key == QLatin1String("header") ? g.header : g.footer);
            } else if (flag(c, QStringLiteral("new-page"), QStringLiteral("no-new-page"),
                            g.newPage) ||
                       flag(c, QStringLiteral("repeat-header"), QStringLiteral("no-repeat-header"),
                            g.repeatHeader) ||
                       flag(c, QStringLiteral("keep-with-next"),
                            QStringLiteral("no-keep-with-next"), g.keepWithNext)) {
            } else {
                fail(c.line,
                     QStringLiteral("palavra-chave desconhecida \"%1\" em group").arg(c.key));
            }
        }
    }

    // A flag statement: on/off keywords without arguments.
    static bool flag(const Node &n, const QString &on, const QString &off, bool &target) {
        // Returns false for other keywords so callers can chain flag calls with || and fall
        // through to the next check. An empty branch body means the statement was handled.
        if (n.key != on && n.key != off)
            return false;
        expectArgs(n, 0, 0, QStringLiteral("nenhum argumento"));
        expectNoChildren(n);
        target = n.key == on;
        return true;
    }

    // Shared by top-level bands and group header/footer. Later statements overwrite earlier ones,
    // so a second "height" simply replaces the first.
    void bandBody(const Node &n, ReportBand &b) {
        bool hasHeight = false;
        for (const Node &c : n.children) {
            if (c.key == QLatin1String("height")) {
                expectArgs(c, 1, 1, QStringLiteral("a altura em mm"));
                expectNoChildren(c);
                b.height = toSize(c, c.args[0]);
                hasHeight = true;
            } else if (flag(c, QStringLiteral("visible"), QStringLiteral("hidden"), b.visible) ||
                       flag(c, QStringLiteral("keep-together"), QStringLiteral("no-keep-together"),
                            b.keepTogether) ||
                       flag(c, QStringLiteral("first-page"), QStringLiteral("skip-first-page"),
                            b.printOnFirstPage) ||
                       flag(c, QStringLiteral("last-page"), QStringLiteral("skip-last-page"),
                            b.printOnLastPage)) {
            } else if (c.key == QLatin1String("element")) {
                b.elements.push_back(element(c));
            } else {
                fail(c.line,
                     QStringLiteral("palavra-chave desconhecida \"%1\" em %2").arg(c.key, n.key));
            }
        }
        // The check runs after all children, so height may appear anywhere in the body. The error
        // names the band statement's own line.
        if (!hasHeight)
            fail(n.line, QStringLiteral("falta a altura (\"height\") da faixa"));
    }

    // Element names are compared case-insensitively and must be unique across the whole template,
    // not only within one band.
    ReportElement element(const Node &n) {
        expectArgs(n, 2, 2, QStringLiteral("o tipo e o nome do elemento"));
        const ElementKind kind =
            toEnum(n, n.args[0], elementNamesTable(), QStringLiteral("tipo de elemento"));
        // Starts from the kind's defaults, so any property left out of the text keeps the value
        // the writer compared against.
        ReportElement e = ReportElement::ofKind(kind);
        e.name = n.args[1];
        if (e.name.trimmed().isEmpty())
            fail(n.line, QStringLiteral("o elemento precisa de um nome"));
        // m_names holds lowercase names. "Total" and "total" in different bands therefore clash.
        const QString key = e.name.toLower();
        if (m_names.contains(key))
            fail(n.line, QStringLiteral("já existe um elemento chamado \"%1\"").arg(e.name));
        m_names.insert(key);
        bool hasRect = false;
        for (const Node &c : n.children) {
            // No element property takes children, so this check applies to every statement before
            // its keyword is examined.
            expectNoChildren(c);
            const QString &k = c.key;
            if (k == QLatin1String("rect")) {
                expectArgs(c, 4, 4, QStringLiteral("4 números: x, y, largura, altura"));
                // x and y may be negative, while width and height go through toSize and must be
                // zero or more.
                e.rect = QRectF(toNumber(c, c.args[0]), toNumber(c, c.args[1]),
                                toSize(c, c.args[2]), toSize(c, c.args[3]));
                hasRect = true;
            } else if (k == QLatin1String("text")) {
                expectArgs(c, 1, 1, QStringLiteral("um texto"));
                e.text = c.args[0];
            } else if (k == QLatin1String("data")) {
                expectArgs(c, 2, 2, QStringLiteral("o pipeline e o campo"));
                e.pipeline = c.args[0];
                e.field = c.args[1];
            } else if (k == QLatin1String("format")) {
                expectArgs(c, 1, 1, QStringLiteral("um formato"));
                e.format = c.args[0];
            } else if (k == QLatin1String("value")) {
                expectArgs(c, 1, 1, QStringLiteral("o valor do sistema"));
                e.systemValue = toEnum(c, c.args[0], systemNames(), QStringLiteral("valor"));
            } else if (k == QLatin1String("aggregate")) {
                expectArgs(c, 1, 1, QStringLiteral("sum, count ou none"));
                e.aggregate = toEnum(c, c.args[0], aggregateNames(), QStringLiteral("agregado"));
            } else if (k == QLatin1String("font")) {
                expectArgs(c, 2, 5, QStringLiteral("a família, o tamanho e bold/italic/underline"));
                e.font.family = c.args[0];
                e.font.size = toSize(c, c.args[1]);
                // toSize already rejects negative sizes; this check also rejects 0.
                if (e.font.size <= 0)
                    fail(c.line, QStringLiteral("o tamanho da fonte deve ser maior que zero"));
                // The style flags are reset first, so the statement fully replaces any styles from
                // earlier lines or from the kind's defaults.
                e.font.bold = e.font.italic = e.font.underline = false;
                for (int i = 2; i < c.args.size(); ++i) {
                    const QString &s = c.args[i];
                    if (s == QLatin1String("bold"))
                        e.font.bold = true;
                    else if (s == QLatin1String("italic"))
                        e.font.italic = true;
                    else if (s == QLatin1String("underline"))
                        e.font.underline = true;
                    else
                        fail(c.line, QStringLiteral("estilo de fonte \"%1\" desconhecido "
                                                    "(aceitos: bold, italic, underline)")
                                         .arg(s));
                }
            } else if (k == QLatin1String("color")) {
                expectArgs(c, 1, 1, QStringLiteral("uma cor #RRGGBB"));
                e.color = toColor(c, c.args[0]);
            } else if (k == QLatin1String("fill")) {
                expectArgs(c, 1, 1, QStringLiteral("uma cor #RRGGBB"));
                e.fill = toColor(c, c.args[0]);
            } else if (k == QLatin1String("align")) {
                // The vertical alignment is optional; when it is left out, the current value (the
                // kind default or an earlier align) is kept.
                expectArgs(c, 1, 2, QStringLiteral("o alinhamento horizontal e o vertical"));
                e.hAlign = toEnum(c, c.args[0], hAlignNames(), QStringLiteral("alinhamento"));
                if (c.args.size() > 1)
                    e.vAlign = toEnum(c, c.args[1], vAlignNames(), QStringLiteral("alinhamento"));
            } else if (k == QLatin1String("border")) {
                expectArgs(c, 1, 4, QStringLiteral("os lados: left, top, right, bottom ou all"));
                // Starts from no borders, so the listed sides replace the default instead of
                // adding to it. Listing the same side twice has no extra effect.
                e.borders = BorderNone;
                for (const QString &s : c.args)
                    e.borders |= toEnum(c, s, borderNames(), QStringLiteral("lado"));
            } else if (k == QLatin1String("pen")) {
                expectArgs(c, 1, 2, QStringLiteral("a espessura em mm e o estilo"));
                e.penWidth = toSize(c, c.args[0]);
                // Leaving out the style means solid, not the kind's default style.
                e.penStyle = c.args.size() > 1
                                 ? toEnum(c, c.args[1], penNames(), QStringLiteral("traço"))
                                 : PenStyle::Solid;
            } else if (flag(c, QStringLiteral("wrap"), QStringLiteral("no-wrap"), e.wordWrap) ||
                       flag(c, QStringLiteral("stretch"), QStringLiteral("no-stretch"),
                            e.stretch) ||
                       flag(c, QStringLiteral("auto-size"), QStringLiteral("no-auto-size"),
                            e.autoSize) ||
                       flag(c, QStringLiteral("grow-with-band"),
                            QStringLiteral("no-grow-with-band"), e.growWithBand) ||
                       flag(c, QStringLiteral("keep-together"), QStringLiteral("no-keep-together"),
                            e.keepTogether) ||
                       flag(c, QStringLiteral("visible"), QStringLiteral("hidden"), e.visible)) {
            } else if (k == QLatin1String("image-scale")) {
                expectArgs(c, 1, 1, QStringLiteral("fit, stretch ou none"));
                e.imageScale = toEnum(c, c.args[0], scaleNames(), QStringLiteral("escala"));
            } else if (k == QLatin1String("image-data")) {
                expectArgs(c, 1, 1, QStringLiteral("a imagem em base64"));
                const auto decoded = QByteArray::fromBase64Encoding(
                    c.args[0].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
                // AbortOnBase64DecodingErrors makes any character outside the base64 alphabet fail
                // the whole statement instead of being skipped.
                if (!decoded)
                    fail(c.line, QStringLiteral("image-data não é base64 válido"));
                e.imageData = *decoded;
            } else {
                fail(c.line, QStringLiteral("palavra-chave desconhecida \"%1\" em element").arg(k));
            }
        }
        // Position is required. The error names the element, because its statement line may be far
        // from the band's height line.
        if (!hasRect)
            fail(n.line,
                 QStringLiteral("falta a posição (\"rect\") do elemento \"%1\"").arg(e.name));
        return e;
    }

    // The target template, filled in place as statements are read.
    ReportTemplate &m_t;
    // Band kinds already read, so a second band of the same kind can be reported with its line.
    QSet<int> m_bandsSeen;
    // Lowercased element names seen so far, shared across all bands and group headers and footers.
    QSet<QString> m_names;
};

} // namespace

// Writes the canonical text: a header line, then page settings, then bands in a fixed order, with
// groups placed between the page header and the detail band.
QString ReportTemplate::toText() const {
    Writer w;
    w.line(0, QStringLiteral("%1 %2").arg(kMagic).arg(kVersion));
    if (!m_name.isEmpty())
        w.line(0, QStringLiteral("name ") + quote(m_name));
    if (m_paper == PaperSize::Custom)
        w.line(0, QStringLiteral("page custom %1 %2 %3")
                      .arg(num(m_customSize.width()), num(m_customSize.height()),
                           enumName(m_orientation, orientationNames())));
    else
        w.line(0, QStringLiteral("page %1 %2")
                      .arg(enumName(m_paper, paperNames()),
                           enumName(m_orientation, orientationNames())));
    w.line(0, QStringLiteral("margins %1 %2 %3 %4")
                  .arg(num(m_margins.left()), num(m_margins.top()), num(m_margins.right()),
                       num(m_margins.bottom())));
    if (!m_mainPipeline.isEmpty())
        w.line(0, QStringLiteral("pipeline ") + quote(m_mainPipeline));

    // band() returns null for a band kind the template lacks, and then nothing is written, so
    // missing bands stay missing after a round trip.
    auto writeBand = [&](BandKind kind) {
        if (const ReportBand *b = band(kind)) {
            w.line(0, QStringLiteral("band ") + bandKindName(kind));
            writeBandBody(w, 1, *b);
        }
    };
    writeBand(BandKind::Title);
    writeBand(BandKind::PageHeader);
    // Group flags are compared against a default-constructed group. header and footer are always
    // written, each with at least a height line, so the reader gets a valid body for both.
    for (const ReportGroup &g : m_groups) {
        w.line(0, QStringLiteral("group ") + quote(g.field));
        const ReportGroup def;
        writeFlag(w, 1, g.newPage, def.newPage, QStringLiteral("new-page"),
                  QStringLiteral("no-new-page"));
        writeFlag(w, 1, g.repeatHeader, def.repeatHeader, QStringLiteral("repeat-header"),
                  QStringLiteral("no-repeat-header"));
        writeFlag(w, 1, g.keepWithNext, def.keepWithNext, QStringLiteral("keep-with-next"),
                  QStringLiteral("no-keep-with-next"));
        w.line(1, QStringLiteral("header"));
        writeBandBody(w, 2, g.header);
        w.line(1, QStringLiteral("footer"));
        writeBandBody(w, 2, g.footer);
    }
    // The written order (detail, summary, page footer) differs from the reader's table order; the
    // reader accepts bands in any order.
    writeBand(BandKind::Detail);
    writeBand(BandKind::Summary);
    writeBand(BandKind::PageFooter);
    return w.result();
}

// Checks the header line by itself, then passes the full line list to parseTree, which skips the
// first line. Errors are thrown as ReportError.
ReportTemplate ReportTemplate::fromText(const QString &text) {
    QString body = text;
    // A leading byte-order mark would otherwise become part of the magic word and make a valid
    // file fail the header check.
    if (body.startsWith(QChar(0xFEFF)))
        body.remove(0, 1);
    const QStringList lines = body.split('\n');
    QString first = lines.value(0);
    // Strips the CR of a CRLF first line before comparing it with the magic word.
    if (first.endsWith('\r'))
        first.chop(1);
    // Text that is empty or only whitespace gets its own message, without a line number, instead
    // of a header error.
    if (body.trimmed().isEmpty())
        throw ReportError(QStringLiteral("Modelo de relatório inválido: o texto está vazio"));
    // Splitting on runs of spaces lets the header read "QORB-REPORT   1" too, but exactly two
    // words are required.
    const QStringList head = first.trimmed().split(' ', Qt::SkipEmptyParts);
    if (head.size() != 2 || head[0] != kMagic)
        fail(1, QStringLiteral("o texto não é um modelo de relatório (a primeira linha deve "
                               "ser \"%1 %2\")")
                    .arg(kMagic)
                    .arg(kVersion));
    bool ok = false;
    const int version = head[1].toInt(&ok);
    // Zero, negative and non-numeric versions are rejected. Versions newer than kVersion get a
    // separate message that names both numbers.
    if (!ok || version < 1)
        fail(1, QStringLiteral("versão \"%1\" inválida").arg(head[1]));
    if (version > kVersion)
        fail(1, QStringLiteral("o modelo é da versão %1 do formato; este programa lê até a "
                               "versão %2")
                    .arg(version)
                    .arg(kVersion));

    // The template is filled only after the header has passed. Any error thrown by the reader
    // leaves the caller without a result.
    ReportTemplate t;
    Reader reader(t);
    reader.top(parseTree(lines));
    return t;
}

} // namespace qorb
