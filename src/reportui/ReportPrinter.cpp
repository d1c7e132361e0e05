/*
 * Prints a laid-out report's pages on the renderer's page layout, limited to the printer's page
 * range when one is set.
 */
#include "ReportPrinter.h"

#include "ReportRenderer.h"

#include <QPrinter>
#include <algorithm>

namespace qorb {

void printReport(ReportRenderer &renderer, QPrinter *printer) {
    const int pages = renderer.pageCount();
    printer->setFullPage(true);
    printer->setPageLayout(renderer.pageLayout());
    int from = 0, to = pages - 1;
    // Printer pages count from 1 and the renderer's from 0: fromPage 3, toPage 5 on a 4-page
    // report gives 2..3, and a toPage below fromPage prints only fromPage.
    if (printer->printRange() == QPrinter::PageRange && printer->fromPage() > 0) {
        from = std::max(0, printer->fromPage() - 1);
        to = std::min(to, std::max(from, printer->toPage() - 1));
    }
    // A range starting past the last page, or a report with no pages, prints nothing.
    if (from > to)
        return;
    renderer.paintPages(printer, from, to);
}

} // namespace qorb
