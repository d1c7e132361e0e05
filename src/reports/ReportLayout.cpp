#include "ReportLayout.h"

#include "DisplayFormat.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <numeric>

namespace qorb {
namespace {

constexpr double kEps = 0.01; // units: far below anything visible

enum class SplitKind { Rigid, Text, Stretchy };

SplitKind splitKind(const LaidItem &it) {
    if (it.kind == LaidItem::Text && it.block && !it.element->keepTogether)
        return SplitKind::Text;
    if (it.element->growWithBand && it.kind != LaidItem::Image)
        return SplitKind::Stretchy;
    return SplitKind::Rigid;
}

Qt::Alignment horizontal(HAlign a) {
    switch (a) {
    case HAlign::Left:
        return Qt::AlignLeft;
    case HAlign::Center:
        return Qt::AlignHCenter;
    case HAlign::Right:
        return Qt::AlignRight;
    case HAlign::Justify:
        return Qt::AlignJustify;
    }
    return Qt::AlignLeft;
}

std::shared_ptr<TextBlock> layoutText(const QString &text, const QFont &font, double width,
                                      const ReportElement &e) {
    auto block = std::make_shared<TextBlock>();
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace('\n', QChar::LineSeparator);
    block->layout = std::make_unique<QTextLayout>(t, font);
    QTextOption opt;
    opt.setWrapMode(e.wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    opt.setAlignment(horizontal(e.hAlign));
    opt.setTabStopDistance(12.5 * kUnitsPerMm);
    block->layout->setTextOption(opt);
    block->layout->setCacheEnabled(true);
    block->layout->beginLayout();
    double y = 0;
    for (;;) {
        QTextLine line = block->layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(std::max(width, 1.0));
        line.setPosition(QPointF(0, y));
        block->lineTops.push_back(y);
        block->lineHeights.push_back(line.height());
        y += line.height();
    }
    block->layout->endLayout();
    block->height = y;
    return block;
}

} // namespace

TextBlock::TextBlock() = default;
TextBlock::~TextBlock() = default;

ReportLayout::ReportLayout(const ReportTemplate &tmpl, const PipelineSet &pipelines)
    : m_template(tmpl), m_pipelines(pipelines), m_printDateTime(QDateTime::currentDateTime()) {}

ReportLayout::~ReportLayout() = default;

QFont ReportLayout::makeFont(const FontSpec &fonte) {
    QFont font(fonte.family);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(fonte.size * 10))));
    font.setBold(fonte.bold);
    font.setItalic(fonte.italic);
    font.setUnderline(fonte.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    // A letter spacing far below anything visible (1/50 of a unit) turns ligatures off, so a
    // PDF's text reads back as typed ("fi", not the "ﬁ" glyph).
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.02);
    return font;
}

QMarginsF ReportLayout::textInsets(const ReportElement &e) {
    constexpr double inset = 0.5 * kUnitsPerMm;
    return QMarginsF(e.borders & BorderLeft ? inset : 0, 0, e.borders & BorderRight ? inset : 0, 0);
}

QString ReportLayout::resolvePageText(const QString &pattern, int page, int pages) {
    QString s = pattern;
    s.replace(QLatin1String("{pages}"), QString::number(pages));
    s.replace(QLatin1String("{page}"), QString::number(page));
    return s;
}

void ReportLayout::warn(const QString &message) {
    if (!m_warnings.contains(message))
        m_warnings << message;
}

// ---------------------------------------------------------------------------------------------
// Values

QVariant ReportLayout::fieldValue(const ReportElement &e, const RowScope &scope) {
    DataPipeline *p = e.pipeline.isEmpty() ? m_main : m_pipelines.find(e.pipeline);
    if (!p) {
        warn(e.pipeline.isEmpty()
                 ? QStringLiteral("O elemento \"%1\" lê o pipeline principal, que não existe")
                       .arg(e.name)
                 : QStringLiteral("Pipeline \"%1\" não encontrado").arg(e.pipeline));
        return {};
    }
    const int f = p->fieldIndex(e.field);
    if (f < 0) {
        warn(QStringLiteral("Campo \"%1\" não encontrado no pipeline \"%2\"")
                 .arg(e.field, p->name()));
        return {};
    }
    const int row = p == m_main ? scope.row : 0;
    if (row < 0 || row >= p->rowCount())
        return {};
    return p->value(row, f);
}

QVariant ReportLayout::aggregateValue(const ReportElement &e, const RowScope &scope) {
    DataPipeline *p = e.pipeline.isEmpty() ? m_main : m_pipelines.find(e.pipeline);
    if (!p)
        return fieldValue(e, scope); // warns
    int first = 0, last = p->rowCount() - 1;
    if (p == m_main) {
        first = std::max(0, scope.first);
        last = std::min(scope.last, p->rowCount() - 1);
    }
    const int f = e.field.isEmpty() ? -1 : p->fieldIndex(e.field);
    if (!e.field.isEmpty() && f < 0)
        return fieldValue(e, scope); // warns
    if (e.aggregate == Aggregate::Count) {
        int count = 0;
        for (int r = first; r <= last; ++r)
            if (f < 0 || !p->value(r, f).isNull())
                ++count;
        return count;
    }
    double sum = 0;
    for (int r = first; r <= last; ++r) {
        const QVariant v = p->value(r, f);
        double d = 0;
        if (v.isNull())
            continue;
        if (v.typeId() == QMetaType::QString ? parseNumber(v.toString(), &d)
                                             : v.canConvert<double>())
            sum += v.typeId() == QMetaType::QString ? d : v.toDouble();
    }
    return sum;
}

QString ReportLayout::elementText(const ReportElement &e, const RowScope &scope, bool *deferred) {
    *deferred = false;
    switch (e.kind) {
    case ElementKind::Label:
        return e.text;
    case ElementKind::Memo:
        return e.field.isEmpty() ? e.text : formatValue(fieldValue(e, scope), e.format);
    case ElementKind::Field:
        if (e.aggregate != Aggregate::None)
            return formatValue(aggregateValue(e, scope), e.format);
        return formatValue(fieldValue(e, scope), e.format);
    case ElementKind::SystemValue: {
        const QString fmt = e.format.isEmpty() ? defaultSystemFormat(e.systemValue) : e.format;
        switch (e.systemValue) {
        case SystemValueKind::PrintDate:
        case SystemValueKind::PrintTime:
        case SystemValueKind::PrintDateTime:
            return formatDateTime(m_printDateTime, fmt);
        default:
            *deferred = true;
            return fmt;
        }
    }
    default:
        return {};
    }
}

QImage ReportLayout::elementImage(const ReportElement &e, const RowScope &scope) {
    // The same picture must stay the same QImage so that a PDF embeds it once.
    if (e.field.isEmpty()) {
        const QString key = QStringLiteral("embedded|") + e.name;
        auto it = m_images.find(key);
        if (it == m_images.end())
            it = m_images.insert(key, QImage::fromData(e.imageData));
        return *it;
    }
    DataPipeline *p = e.pipeline.isEmpty() ? m_main : m_pipelines.find(e.pipeline);
    if (!p) {
        fieldValue(e, scope); // warns
        return {};
    }
    const int f = p->fieldIndex(e.field);
    if (f < 0) {
        fieldValue(e, scope); // warns
        return {};
    }
    const int row = p == m_main ? scope.row : 0;
    if (row < 0 || row >= p->rowCount())
        return {};
    const QString key = QStringLiteral("%1|%2|%3").arg(p->name()).arg(row).arg(f);
    auto it = m_images.find(key);
    if (it == m_images.end())
        it = m_images.insert(key, QImage::fromData(p->blob(row, f)));
    return *it;
}

// ---------------------------------------------------------------------------------------------
// Bands

ReportLayout::Block ReportLayout::instantiate(const ReportBand &band, const RowScope &scope) {
    Block block;
    block.keepTogether = band.keepTogether;
    const double baseHeight = band.height * kUnitsPerMm;

    struct Work {
        LaidItem item;
        double top = 0, bottom = 0; // as designed
        double growth = 0, shift = 0;
    };
    std::vector<Work> work;
    work.reserve(band.elements.size());
    for (const ReportElement &e : band.elements) {
        if (!e.visible)
            continue;
        Work w;
        LaidItem &it = w.item;
        it.element = &e;
        it.rect = QRectF(e.rect.x() * kUnitsPerMm, e.rect.y() * kUnitsPerMm,
                         e.rect.width() * kUnitsPerMm, e.rect.height() * kUnitsPerMm);
        switch (e.kind) {
        case ElementKind::Line:
            it.kind = LaidItem::Line;
            break;
        case ElementKind::Frame:
            it.kind = LaidItem::Frame;
            break;
        case ElementKind::Image:
            it.kind = LaidItem::Image;
            it.image = elementImage(e, scope);
            break;
        default: {
            it.kind = LaidItem::Text;
            bool deferred = false;
            QString text = elementText(e, scope, &deferred);
            if (m_filter && !deferred)
                text = m_filter(e, text, scope.row);
            it.deferred = deferred;
            auto fit = m_fonts.find(&e);
            if (fit == m_fonts.end())
                fit = m_fonts.insert(&e, makeFont(e.font));
            const QFont &font = *fit;
            if (e.autoSize && !e.wordWrap) {
                const QFontMetricsF fm(font);
                const QString measured = deferred ? resolvePageText(text, 9999, 9999) : text;
                double width = 0;
                for (const QString &l : measured.split('\n'))
                    width = std::max(width, fm.horizontalAdvance(l));
                width += 1 + textInsets(e).left() + textInsets(e).right();
                if (e.hAlign == HAlign::Right)
                    it.rect.setLeft(it.rect.right() - width);
                else if (e.hAlign == HAlign::Center)
                    it.rect.adjust((it.rect.width() - width) / 2, 0, -(it.rect.width() - width) / 2,
                                   0);
                else
                    it.rect.setWidth(width);
            }
            if (!deferred && (e.wordWrap || e.stretch || text.contains('\n'))) {
                const QMarginsF insets = textInsets(e);
                it.block =
                    layoutText(text, font, it.rect.width() - insets.left() - insets.right(), e);
                it.lineCount = static_cast<int>(it.block->lineTops.size());
                const double textHeight = it.block->height;
                if (e.stretch && textHeight > it.rect.height()) {
                    w.growth = textHeight - it.rect.height();
                } else if (textHeight < it.rect.height()) {
                    if (e.vAlign == VAlign::Middle)
                        it.textTop = (it.rect.height() - textHeight) / 2;
                    else if (e.vAlign == VAlign::Bottom)
                        it.textTop = it.rect.height() - textHeight;
                }
            } else {
                it.text = text;
            }
            break;
        }
        }
        w.top = it.rect.top();
        w.bottom = it.rect.bottom();
        work.push_back(std::move(w));
    }

    // Growing texts push down what lies wholly below them, cumulatively.
    std::vector<size_t> order(work.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return work[a].top < work[b].top; });
    double bandGrowth = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        Work &w = work[order[i]];
        for (size_t j = 0; j < i; ++j) {
            const Work &above = work[order[j]];
            if (above.bottom <= w.top + kEps && above.growth + above.shift > w.shift)
                w.shift = above.growth + above.shift;
        }
        bandGrowth = std::max(bandGrowth, w.shift + w.growth);
    }
    block.height = baseHeight + bandGrowth;
    block.items.reserve(work.size());
    for (Work &w : work) {
        LaidItem &it = w.item;
        it.rect.translate(0, w.shift);
        it.rect.setHeight(it.rect.height() + w.growth);
        if (it.element->growWithBand && bandGrowth > w.shift + w.growth)
            it.rect.setHeight(it.rect.height() + bandGrowth - w.shift - w.growth);
        block.items.push_back(std::move(it));
    }
    return block;
}

// ---------------------------------------------------------------------------------------------
// Pages

void ReportLayout::put(const Block &block, double top) {
    LaidPage &page = m_pages.back();
    for (const LaidItem &it : block.items) {
        page.items.push_back(it);
        page.items.back().rect.translate(m_left, top);
    }
}

double ReportLayout::freshPageSpace() const {
    double space = m_contentBottom - m_top;
    if (const ReportBand *f = m_template.band(BandKind::PageFooter); f && f->visible)
        space -= f->height * kUnitsPerMm;
    if (const ReportBand *h = m_template.band(BandKind::PageHeader); h && h->visible)
        space -= h->height * kUnitsPerMm;
    return space;
}

void ReportLayout::beginPage() {
    m_pages.emplace_back();
    const bool first = m_pages.size() == 1;
    m_cursor = m_top;
    m_bodyOnPage = false;
    m_pageFirstRow = -1;
    m_pageLastRow = -1;
    double reserve = 0;
    if (const ReportBand *f = m_template.band(BandKind::PageFooter);
        f && f->visible && (!first || f->printOnFirstPage))
        reserve = f->height * kUnitsPerMm;
    m_limit = m_contentBottom - reserve;
    const RowScope here{m_currentRow, m_currentRow, m_currentRow};
    if (const ReportBand *h = m_template.band(BandKind::PageHeader);
        h && h->visible && (!first || h->printOnFirstPage)) {
        const Block b = instantiate(*h, here);
        put(b, m_cursor);
        m_cursor += b.height;
    }
    for (int g = 0; g < m_openGroups; ++g) {
        const ReportGroup &group = m_template.groups()[g];
        if (!group.repeatHeader || !group.header.visible)
            continue;
        const Block b = instantiate(group.header, {m_currentRow, m_groupStart[g], m_groupEnd[g]});
        put(b, m_cursor);
        m_cursor += b.height;
    }
}

void ReportLayout::finishPage(bool last) {
    const bool first = m_pages.size() == 1;
    const ReportBand *f = m_template.band(BandKind::PageFooter);
    if (!f || !f->visible || (first && !f->printOnFirstPage) || (last && !f->printOnLastPage))
        return;
    const int row = m_pageLastRow >= 0 ? m_pageLastRow : m_currentRow;
    const RowScope scope{row, m_pageFirstRow >= 0 ? m_pageFirstRow : 0, m_pageLastRow};
    const Block b = instantiate(*f, scope);
    put(b, m_contentBottom - f->height * kUnitsPerMm);
}

void ReportLayout::newPage() {
    finishPage(false);
    beginPage();
}

double ReportLayout::findCut(const Block &block, double available) const {
    double cut = available;
    bool changed = true;
    while (changed && cut > kEps) {
        changed = false;
        for (const LaidItem &it : block.items) {
            const double top = it.rect.top();
            const double bottom = it.rect.bottom();
            if (!(top < cut - kEps && bottom > cut + kEps))
                continue;
            const SplitKind kind = splitKind(it);
            if (kind == SplitKind::Stretchy)
                continue;
            if (kind == SplitKind::Rigid) {
                cut = top;
                changed = true;
                break;
            }
            const double textTop = top + it.textTop;
            if (cut <= textTop + kEps) {
                cut = top;
                changed = true;
                break;
            }
            const auto &tops = it.block->lineTops;
            const auto &heights = it.block->lineHeights;
            const double base = tops[it.firstLine];
            for (int i = it.firstLine; i < it.firstLine + it.lineCount; ++i) {
                const double lt = textTop + tops[i] - base;
                const double lb = lt + heights[i];
                if (lt < cut - kEps && lb > cut + kEps) {
                    cut = i == it.firstLine ? top : lt;
                    changed = true;
                    break;
                }
            }
            if (changed)
                break;
        }
    }
    return std::max(cut, 0.0);
}

void ReportLayout::split(const Block &block, double cut, Block &head, Block &tail) const {
    head = Block{};
    tail = Block{};
    head.height = cut;
    tail.height = std::max(0.0, block.height - cut);
    tail.keepTogether = block.keepTogether;
    for (const LaidItem &it : block.items) {
        const double top = it.rect.top();
        const double bottom = it.rect.bottom();
        if (bottom <= cut + kEps) {
            head.items.push_back(it);
            continue;
        }
        if (top >= cut - kEps) {
            LaidItem t = it;
            t.rect.translate(0, -cut);
            tail.items.push_back(std::move(t));
            continue;
        }
        switch (splitKind(it)) {
        case SplitKind::Rigid:
            // Only when nothing fitted and the split was forced: drawn whole, overflowing.
            head.items.push_back(it);
            break;
        case SplitKind::Stretchy: {
            LaidItem h = it;
            h.rect.setBottom(cut);
            head.items.push_back(std::move(h));
            // The box goes on; its text printed above already.
            LaidItem t = it;
            t.rect = QRectF(it.rect.left(), 0, it.rect.width(), bottom - cut);
            t.text.clear();
            t.deferred = false;
            t.lineCount = 0;
            tail.items.push_back(std::move(t));
            break;
        }
        case SplitKind::Text: {
            const auto &tops = it.block->lineTops;
            const auto &heights = it.block->lineHeights;
            const double base = tops[it.firstLine];
            const double textTop = top + it.textTop;
            const int end = it.firstLine + it.lineCount;
            int k = it.firstLine;
            while (k < end && textTop + tops[k] - base + heights[k] <= cut + kEps)
                ++k;
            LaidItem h = it;
            h.lineCount = k - it.firstLine;
            h.rect.setBottom(cut);
            head.items.push_back(std::move(h));
            const bool boxed = it.element->borders != BorderNone || it.element->fill.isValid();
            if (k < end || boxed) {
                LaidItem t = it;
                t.firstLine = k;
                t.lineCount = end - k;
                t.textTop = k < end ? std::max(0.0, textTop + tops[k] - base - cut) : 0;
                t.rect = QRectF(it.rect.left(), 0, it.rect.width(), bottom - cut);
                tail.items.push_back(std::move(t));
            }
            break;
        }
        }
    }
}

void ReportLayout::place(Block block) {
    for (;;) {
        const double available = m_limit - m_cursor;
        if (block.height <= available + kEps) {
            put(block, m_cursor);
            m_cursor += block.height;
            m_bodyOnPage = true;
            return;
        }
        if (block.keepTogether && m_bodyOnPage && block.height <= freshPageSpace() + kEps) {
            newPage();
            continue;
        }
        if (available <= kEps) {
            if (m_bodyOnPage) {
                newPage();
                continue;
            }
            // Nothing fits below the page header: print it anyway rather than loop forever.
            put(block, m_cursor);
            m_cursor += block.height;
            m_bodyOnPage = true;
            return;
        }
        double cut = findCut(block, available);
        if (cut <= kEps) {
            if (m_bodyOnPage) {
                newPage();
                continue;
            }
            cut = available; // forced: even an empty page cannot hold the first line
        }
        Block head, tail;
        split(block, cut, head, tail);
        put(head, m_cursor);
        m_bodyOnPage = true;
        if (tail.items.empty()) {
            m_cursor += head.height;
            return;
        }
        newPage();
        block = std::move(tail);
    }
}

QString ReportLayout::groupValue(int group, int row) const {
    const int f = m_groupField[group];
    if (f < 0 || !m_main)
        return {};
    return m_main->value(row, f).toString();
}

int ReportLayout::groupEnd(int group, int row) const {
    int end = row;
    while (end + 1 < m_rowCount && m_breakLevel[end + 1] > group)
        ++end;
    return end;
}

void ReportLayout::printGroupFooter(int group, int lastRow) {
    const ReportGroup &g = m_template.groups()[group];
    m_currentRow = lastRow;
    m_openGroups = group + 1; // its header repeats above it if it moves to a new page
    if (g.footer.visible)
        place(instantiate(g.footer, {lastRow, m_groupStart[group], lastRow}));
    m_openGroups = group;
}

void ReportLayout::run() {
    m_pages.clear();
    m_warnings.clear();
    m_images.clear();

    const QSizeF page = m_template.pageSizeMm();
    const QMarginsF margins = m_template.margins();
    m_left = margins.left() * kUnitsPerMm;
    m_top = margins.top() * kUnitsPerMm;
    m_width = (page.width() - margins.left() - margins.right()) * kUnitsPerMm;
    m_contentBottom = (page.height() - margins.bottom()) * kUnitsPerMm;

    m_main = nullptr;
    const QString mainName = m_template.mainPipeline();
    if (!mainName.isEmpty()) {
        m_main = m_pipelines.find(mainName);
        if (!m_main)
            warn(QStringLiteral("Pipeline \"%1\" não encontrado").arg(mainName));
    }
    m_rowCount = m_main ? m_main->rowCount() : (mainName.isEmpty() ? 1 : 0);

    const auto &groups = m_template.groups();
    const int groupCount = static_cast<int>(groups.size());
    m_groupField.assign(groupCount, -1);
    for (int g = 0; g < groupCount; ++g) {
        if (!m_main)
            continue;
        m_groupField[g] = m_main->fieldIndex(groups[g].field);
        if (m_groupField[g] < 0)
            warn(QStringLiteral("Campo \"%1\" não encontrado no pipeline \"%2\"")
                     .arg(groups[g].field, m_main->name()));
    }
    m_groupStart.assign(groupCount, 0);
    m_groupEnd.assign(groupCount, 0);
    // Where each row breaks from the one before: the outermost group whose value changes
    // (groupCount when none does; 0 for the first row).
    m_breakLevel.assign(std::max(m_rowCount, 0), groupCount);
    if (m_rowCount > 0)
        m_breakLevel[0] = 0;
    for (int g = 0; g < groupCount; ++g) {
        QString previous = m_rowCount > 0 ? groupValue(g, 0) : QString();
        for (int r = 1; r < m_rowCount; ++r) {
            QString value = groupValue(g, r);
            if (m_breakLevel[r] > g && value != previous)
                m_breakLevel[r] = g;
            previous = std::move(value);
        }
    }
    m_openGroups = 0;
    m_currentRow = 0;

    beginPage();
    const RowScope all{0, 0, m_rowCount - 1};
    if (const ReportBand *t = m_template.band(BandKind::Title); t && t->visible)
        place(instantiate(*t, all));

    const ReportBand &detail = *m_template.band(BandKind::Detail);
    for (int r = 0; r < m_rowCount; ++r) {
        const int level = m_breakLevel[r];
        if (r > 0)
            for (int g = groupCount - 1; g >= level; --g)
                printGroupFooter(g, r - 1);
        m_currentRow = r;
        Block detailBlock = detail.visible ? instantiate(detail, {r, r, r}) : Block{};
        if (level < groupCount) {
            bool newPageWanted = false, keepWithNext = false;
            for (int g = level; g < groupCount; ++g) {
                m_groupStart[g] = r;
                m_groupEnd[g] = groupEnd(g, r);
                newPageWanted = newPageWanted || groups[g].newPage;
                keepWithNext = keepWithNext || groups[g].keepWithNext;
            }
            if (newPageWanted && m_bodyOnPage)
                newPage();
            std::vector<Block> headers;
            double need =
                detail.visible ? std::min(detailBlock.height, detail.height * kUnitsPerMm) : 0;
            for (int g = level; g < groupCount; ++g) {
                headers.push_back(groups[g].header.visible
                                      ? instantiate(groups[g].header, {r, r, m_groupEnd[g]})
                                      : Block{});
                need += headers.back().height;
            }
            if (keepWithNext && m_bodyOnPage && need > m_limit - m_cursor + kEps &&
                need <= freshPageSpace())
                newPage();
            for (int g = level; g < groupCount; ++g) {
                m_openGroups = g;
                if (!headers[g - level].items.empty() || headers[g - level].height > 0)
                    place(std::move(headers[g - level]));
                m_openGroups = g + 1;
            }
        }
        if (detail.visible)
            place(std::move(detailBlock));
        if (m_pageFirstRow < 0)
            m_pageFirstRow = r;
        m_pageLastRow = r;
    }
    if (m_rowCount > 0)
        for (int g = groupCount - 1; g >= 0; --g)
            printGroupFooter(g, m_rowCount - 1);
    if (const ReportBand *s = m_template.band(BandKind::Summary); s && s->visible) {
        m_currentRow = std::max(0, m_rowCount - 1);
        place(instantiate(*s, {m_currentRow, 0, m_rowCount - 1}));
    }
    finishPage(true);
}

} // namespace qorb
