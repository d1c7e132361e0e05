/*
 * Defines the template model: element factories that apply each kind's defaults, named lookups,
 * page geometry, band slots, groups, file I/O, and the names and captions of the enumerations. The
 * title, page header, page footer and summary live in optional slots, the detail band always
 * exists, and group bands belong to their groups in a deque. bandsInOrder gives the print order
 * that element lookup, elementNames and uniqueName all walk. Each const overload calls its
 * non-const twin through const_cast. Saving goes through gravarArquivo and loading through QFile,
 * with failures raised as ReportError.
 */
#include "ReportTemplate.h"

#include "AtomicFile.h"

#include <QFile>

namespace qorb {

// ---------------------------------------------------------------------------------------------
// Elements

bool ReportElement::isText() const {
    // Images, lines and frames are not text.
    return kind == ElementKind::Label || kind == ElementKind::Field ||
           kind == ElementKind::SystemValue || kind == ElementKind::Memo;
}

// A field, memo or image counts as bound only with a field name. The pipeline may stay empty,
// which means the main pipeline. A memo with no field is not bound.
bool ReportElement::isDataBound() const {
    return (kind == ElementKind::Field || kind == ElementKind::Memo ||
            kind == ElementKind::Image) &&
           !field.isEmpty();
}

// Only Memo differs from the struct's member defaults.
ReportElement ReportElement::ofKind(ElementKind kind) {
    ReportElement e;
    e.kind = kind;
    if (kind == ElementKind::Memo) {
        e.wordWrap = true;
        e.stretch = true;
    }
    return e;
}

// The factories all start from ofKind, so memo() gets wrapping and stretching as well.
ReportElement ReportElement::label(const QString &name, const QRectF &rect, const QString &text) {
    ReportElement e = ofKind(ElementKind::Label);
    e.name = name;
    e.rect = rect;
    e.text = text;
    return e;
}

ReportElement ReportElement::dataField(const QString &name, const QRectF &rect,
                                       const QString &pipeline, const QString &field,
                                       const QString &format) {
    ReportElement e = ofKind(ElementKind::Field);
    e.name = name;
    e.rect = rect;
    e.pipeline = pipeline;
    e.field = field;
    e.format = format;
    return e;
}

ReportElement ReportElement::system(const QString &name, const QRectF &rect, SystemValueKind value,
                                    const QString &format) {
    ReportElement e = ofKind(ElementKind::SystemValue);
    e.name = name;
    e.rect = rect;
    e.systemValue = value;
    e.format = format;
    return e;
}

ReportElement ReportElement::memo(const QString &name, const QRectF &rect, const QString &text) {
    ReportElement e = ofKind(ElementKind::Memo);
    e.name = name;
    e.rect = rect;
    e.text = text;
    return e;
}

ReportElement ReportElement::line(const QString &name, const QRectF &rect) {
    ReportElement e = ofKind(ElementKind::Line);
    e.name = name;
    e.rect = rect;
    return e;
}

ReportElement ReportElement::frame(const QString &name, const QRectF &rect) {
    ReportElement e = ofKind(ElementKind::Frame);
    e.name = name;
    e.rect = rect;
    return e;
}

ReportElement ReportElement::image(const QString &name, const QRectF &rect, const QString &pipeline,
                                   const QString &field) {
    ReportElement e = ofKind(ElementKind::Image);
    e.name = name;
    e.rect = rect;
    e.pipeline = pipeline;
    e.field = field;
    return e;
}

// ---------------------------------------------------------------------------------------------
// Bands

ReportElement &ReportBand::add(const ReportElement &element) {
    // Names are not checked here, so a duplicate is shadowed by the first element of that name.
    elements.push_back(element);
    return elements.back();
}

// Compares names case-insensitively, so "total" finds "Total". The first match in vector order
// wins.
ReportElement *ReportBand::element(const QString &name) {
    for (auto &e : elements)
        if (e.name.compare(name, Qt::CaseInsensitive) == 0)
            return &e;
    return nullptr;
}

const ReportElement *ReportBand::element(const QString &name) const {
    return const_cast<ReportBand *>(this)->element(name);
}

// ---------------------------------------------------------------------------------------------
// Template

ReportTemplate::ReportTemplate() = default;

// A custom size is kept only for Custom paper. Switching to a standard paper drops it, so going
// back to Custom needs the size again.
void ReportTemplate::setPage(PaperSize paper, PageOrientation orientation, QSizeF customSizeMm) {
    m_paper = paper;
    m_orientation = orientation;
    m_customSize = paper == PaperSize::Custom ? customSizeMm : QSizeF();
}

// For example, A4 landscape gives 297×210. A custom paper with no size returns QSizeF(), whose
// width and height are -1, turned by landscape as well.
QSizeF ReportTemplate::pageSizeMm() const {
    QSizeF s;
    switch (m_paper) {
    case PaperSize::A4:
        s = {210, 297};
        break;
    case PaperSize::A3:
        s = {297, 420};
        break;
    case PaperSize::A5:
        s = {148, 210};
        break;
    case PaperSize::Letter:
        s = {215.9, 279.4};
        break;
    case PaperSize::Legal:
        s = {215.9, 355.6};
        break;
    case PaperSize::Custom:
        s = m_customSize;
        break;
    }
    if (m_orientation == PageOrientation::Landscape)
        s.transpose();
    return s;
}

// With the default 6.35 mm margins, A4 portrait gives 197.3×284.3. Nothing is clamped, so margins
// wider than the page give negative sizes.
QSizeF ReportTemplate::printableSizeMm() const {
    const QSizeF p = pageSizeMm();
    return {p.width() - m_margins.left() - m_margins.right(),
            p.height() - m_margins.top() - m_margins.bottom()};
}

// Detail and the group kinds have no slot here and get nullptr.
std::optional<ReportBand> *ReportTemplate::slot(BandKind kind) {
    switch (kind) {
    case BandKind::Title:
        return &m_title;
    case BandKind::PageHeader:
        return &m_pageHeader;
    case BandKind::PageFooter:
        return &m_pageFooter;
    case BandKind::Summary:
        return &m_summary;
    default:
        return nullptr;
    }
}

// The group kinds return nullptr, because each group owns its own pair of bands.
ReportBand *ReportTemplate::band(BandKind kind) {
    if (kind == BandKind::Detail)
        return &m_detail;
    std::optional<ReportBand> *s = slot(kind);
    return s && s->has_value() ? &**s : nullptr;
}

const ReportBand *ReportTemplate::band(BandKind kind) const {
    return const_cast<ReportTemplate *>(this)->band(kind);
}

// An existing band is returned as it is, and heightMm is then ignored. The group kinds throw,
// since such bands are added through addGroup.
ReportBand &ReportTemplate::addBand(BandKind kind, double heightMm) {
    if (kind == BandKind::Detail)
        return m_detail;
    std::optional<ReportBand> *s = slot(kind);
    if (!s)
        throw ReportError(QStringLiteral("As faixas de grupo pertencem a um grupo"));
    if (!s->has_value()) {
        ReportBand b;
        b.kind = kind;
        b.height = heightMm;
        s->emplace(std::move(b));
    }
    return **s;
}

// Detail and the group kinds have no slot, so for them nothing changes.
void ReportTemplate::removeBand(BandKind kind) {
    if (std::optional<ReportBand> *s = slot(kind))
        s->reset();
}

// The new group's header and footer start empty with height 0.
ReportGroup &ReportTemplate::addGroup(const QString &field) {
    ReportGroup g;
    g.field = field;
    m_groups.push_back(g);
    return m_groups.back();
}

// For example, with groups A (outer) and B, the order is title, page header, A header, B header,
// detail, B footer, A footer, summary, page footer. Group bands are listed even when they are
// empty.
std::vector<ReportBand *> ReportTemplate::bandsInOrder() {
    std::vector<ReportBand *> out;
    auto addKind = [&](BandKind k) {
        if (ReportBand *b = band(k))
            out.push_back(b);
    };
    addKind(BandKind::Title);
    addKind(BandKind::PageHeader);
    for (auto &g : m_groups)
        out.push_back(&g.header);
    addKind(BandKind::Detail);
    for (auto it = m_groups.rbegin(); it != m_groups.rend(); ++it)
        out.push_back(&it->footer);
    addKind(BandKind::Summary);
    addKind(BandKind::PageFooter);
    return out;
}

std::vector<const ReportBand *> ReportTemplate::bandsInOrder() const {
    auto bands = const_cast<ReportTemplate *>(this)->bandsInOrder();
    return {bands.begin(), bands.end()};
}

// The first match in print order wins, so an element of the title shadows one of the same name in
// the detail band.
ReportElement *ReportTemplate::element(const QString &name) {
    for (ReportBand *b : bandsInOrder())
        if (ReportElement *e = b->element(name))
            return e;
    return nullptr;
}

const ReportElement *ReportTemplate::element(const QString &name) const {
    return const_cast<ReportTemplate *>(this)->element(name);
}

// Print order, with duplicates kept as they are.
QStringList ReportTemplate::elementNames() const {
    QStringList names;
    for (const ReportBand *b : bandsInOrder())
        for (const auto &e : b->elements)
            names << e.name;
    return names;
}

// Counts up from 1 and checks each candidate against every element, ignoring case. For example,
// with "Label1" and "Label2" taken, the result is "Label3". The loop ends because there are only
// so many elements.
QString ReportTemplate::uniqueName(const QString &prefix) const {
    for (int i = 1;; ++i) {
        const QString candidate = prefix + QString::number(i);
        if (!element(candidate))
            return candidate;
    }
}

ReportTemplate ReportTemplate::fromBytes(const QByteArray &bytes) {
    // Reads the bytes as UTF-8, the encoding toBytes writes. Parse errors are raised by fromText.
    return fromText(QString::fromUtf8(bytes));
}

void ReportTemplate::saveToFile(const QString &path) const {
    try {
        gravarArquivo(path, toBytes());
    } catch (const FileWriteError &e) {
        // The write failure is raised again as ReportError with the same message.
        throw ReportError(e.message());
    }
}

ReportTemplate ReportTemplate::loadFromFile(const QString &path) {
    QFile f(path);
    // A file that cannot be opened is reported with its path.
    if (!f.open(QIODevice::ReadOnly))
        throw ReportError(QStringLiteral("Não foi possível ler o arquivo \"%1\"").arg(path));
    return fromBytes(f.readAll());
}

// ---------------------------------------------------------------------------------------------
// Names and captions

QString bandKindName(BandKind kind) {
    switch (kind) {
    case BandKind::Title:
        return QStringLiteral("title");
    case BandKind::PageHeader:
        return QStringLiteral("page-header");
    case BandKind::GroupHeader:
        return QStringLiteral("header");
    case BandKind::Detail:
        return QStringLiteral("detail");
    case BandKind::GroupFooter:
        return QStringLiteral("footer");
    case BandKind::PageFooter:
        return QStringLiteral("page-footer");
    case BandKind::Summary:
        return QStringLiteral("summary");
    }
    // An unlisted enum value gives an empty string.
    return {};
}

QString elementKindName(ElementKind kind) {
    switch (kind) {
    case ElementKind::Label:
        return QStringLiteral("label");
    case ElementKind::Field:
        return QStringLiteral("field");
    case ElementKind::SystemValue:
        return QStringLiteral("system");
    case ElementKind::Image:
        return QStringLiteral("image");
    case ElementKind::Line:
        return QStringLiteral("line");
    case ElementKind::Frame:
        return QStringLiteral("frame");
    case ElementKind::Memo:
        return QStringLiteral("memo");
    }
    return {};
}

QString systemValueName(SystemValueKind kind) {
    switch (kind) {
    case SystemValueKind::PrintDate:
        return QStringLiteral("print-date");
    case SystemValueKind::PrintTime:
        return QStringLiteral("print-time");
    case SystemValueKind::PrintDateTime:
        return QStringLiteral("print-date-time");
    case SystemValueKind::PageNumber:
        return QStringLiteral("page-number");
    case SystemValueKind::TotalPages:
        return QStringLiteral("total-pages");
    case SystemValueKind::PageNOfM:
        return QStringLiteral("page-n-of-m");
    }
    return {};
}

QString bandKindCaption(BandKind kind) {
    switch (kind) {
    case BandKind::Title:
        return QStringLiteral("Título");
    case BandKind::PageHeader:
        return QStringLiteral("Cabeçalho");
    case BandKind::GroupHeader:
        return QStringLiteral("Cabeçalho do grupo");
    case BandKind::Detail:
        return QStringLiteral("Detalhe");
    case BandKind::GroupFooter:
        return QStringLiteral("Rodapé do grupo");
    case BandKind::PageFooter:
        return QStringLiteral("Rodapé");
    case BandKind::Summary:
        return QStringLiteral("Sumário");
    }
    return {};
}

QString elementKindCaption(ElementKind kind) {
    switch (kind) {
    case ElementKind::Label:
        return QStringLiteral("Rótulo");
    case ElementKind::Field:
        return QStringLiteral("Campo");
    case ElementKind::SystemValue:
        return QStringLiteral("Variável do sistema");
    case ElementKind::Image:
        return QStringLiteral("Imagem");
    case ElementKind::Line:
        return QStringLiteral("Linha");
    case ElementKind::Frame:
        return QStringLiteral("Retângulo");
    case ElementKind::Memo:
        return QStringLiteral("Memo");
    }
    return {};
}

QString systemValueCaption(SystemValueKind kind) {
    switch (kind) {
    case SystemValueKind::PrintDate:
        return QStringLiteral("Data da impressão");
    case SystemValueKind::PrintTime:
        return QStringLiteral("Hora da impressão");
    case SystemValueKind::PrintDateTime:
        return QStringLiteral("Data e hora da impressão");
    case SystemValueKind::PageNumber:
        return QStringLiteral("Número da página");
    case SystemValueKind::TotalPages:
        return QStringLiteral("Total de páginas");
    case SystemValueKind::PageNOfM:
        return QStringLiteral("Página n de m");
    }
    return {};
}

QString defaultSystemFormat(SystemValueKind kind) {
    switch (kind) {
    case SystemValueKind::PrintDate:
        return QStringLiteral("dd/mm/yyyy");
    case SystemValueKind::PrintTime:
        return QStringLiteral("hh:nn:ss");
    case SystemValueKind::PrintDateTime:
        return QStringLiteral("dd/mm/yyyy hh:nn:ss");
    case SystemValueKind::PageNumber:
        return QStringLiteral("{page}");
    case SystemValueKind::TotalPages:
        return QStringLiteral("{pages}");
    case SystemValueKind::PageNOfM:
        return QStringLiteral("Página {page} de {pages}");
    }
    return {};
}

} // namespace qorb
