#pragma once
// Helpers of the report tests: reading a PDF back through poppler's tools, and small
// templates and pipelines.

#include "DataPipeline.h"
#include "ReportTemplate.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace reporttest {

// The text of every page of a PDF, as "pdftotext -layout" lays it out (one entry per page).
QStringList pdfPages(const QString &pdfPath);
// The number of pages "pdfinfo" reports.
int pdfPageCount(const QString &pdfPath);
// The lines of a page's text, trimmed, blank lines left out.
QStringList pageLines(const QString &pageText);
// The position of each needle in the text, in order; -1 for a needle not found after the
// previous one. Lets a test check that texts come in a given order.
bool inOrder(const QString &text, const QStringList &needles);

// A pipeline from rows of texts.
std::shared_ptr<qorb::MemoryPipeline> table(const QString &name, const QStringList &fields,
                                            const QList<QStringList> &rows);

// A template with everything the text form knows: every band and element kind, groups,
// fonts, colours, borders, flags, an embedded image.
qorb::ReportTemplate richTemplate();

} // namespace reporttest
