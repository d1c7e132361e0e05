#pragma once
// A laid-out report to a printer (Qt Print Support, which needs Qt Widgets: so it is here, beside
// the preview, and not in the report engine the command line links).

class QPrinter;

namespace qorb {

class ReportRenderer;

// The printer's page range if it has one, else every page, on the template's page layout.
void printReport(ReportRenderer &renderer, QPrinter *printer);

} // namespace qorb
