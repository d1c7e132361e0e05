// Fuzz target of the report template text reader: any bytes either load or are refused with a
// ReportError. A template that loads must write a text that loads back to the same template.

#include "ReportTemplate.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace qorb;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    ReportTemplate loaded;
    try {
        loaded = ReportTemplate::fromBytes(
            QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    } catch (const ReportError &) {
        return 0;
    }
    const QString text = loaded.toText();
    try {
        const ReportTemplate again = ReportTemplate::fromText(text);
        if (again.toText() != text) {
            std::fprintf(stderr, "a loaded template writes differently once read back\n");
            std::abort();
        }
    } catch (const ReportError &e) {
        std::fprintf(stderr, "a loaded template does not write and load back: %s\n", e.what());
        std::abort();
    }
    return 0;
}
