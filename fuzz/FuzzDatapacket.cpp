// Fuzz target of the datapacket reader: any bytes either load or are refused with a
// DatapacketError. A document that loads must save, and what is saved must load back to the same
// bytes.

#include "Datapacket.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace qorb;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    RecordDataset dataset;
    try {
        fromDatapacket(dataset, QByteArrayView(data, qsizetype(size)), QStringLiteral("fuzz.xml"));
    } catch (const DatapacketError &) {
        return 0;
    }
    QByteArray saved;
    try {
        saved = toDatapacket(dataset);
        RecordDataset again;
        fromDatapacket(again, saved, QStringLiteral("saved.xml"));
        if (toDatapacket(again) != saved) {
            std::fprintf(stderr, "a loaded document saves differently once read back\n");
            std::abort();
        }
    } catch (const DatapacketError &e) {
        std::fprintf(stderr, "a loaded document does not save and load back: %s\n", e.what());
        std::abort();
    }
    return 0;
}
