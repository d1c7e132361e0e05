// The hash of the manifest and the history against published digests (FIPS 180-2 examples),
// whole and fed in pieces of every size.

#include "Sha256.h"

#include <QByteArray>
#include <algorithm>
#include <gtest/gtest.h>

using namespace qorb;

namespace {

// Feeds the buffer to one Sha256 in slices of pedaco bytes, the last slice shorter: 130 bytes in
// pieces of 64 become calls of 64, 64 and 2. An empty buffer makes no adicionar call at all, so
// its digest comes from hex() alone.
QString digest(const QByteArray &dados, qsizetype pedaco) {
    Sha256 h;
    for (qsizetype i = 0; i < dados.size(); i += pedaco)
        h.adicionar(dados.constData() + i, std::min(pedaco, dados.size() - i));
    return h.hex();
}

} // namespace

TEST(Sha256, DigestsPublicadosInteirosEEmPedacos) {
    const struct {
        QByteArray dados;
        const char *esperado;
    } casos[] = {
        {QByteArray(), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {QByteArray("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {QByteArray(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    // Piece sizes 63, 64 and 65 fall just under, on and just over SHA-256's 64-byte block, and 1
    // << 20 passes each input here in a single call.
    for (const auto &c : casos)
        for (const qsizetype pedaco : {qsizetype(1), qsizetype(63), qsizetype(64), qsizetype(65),
                                       qsizetype(1) << 20}) {
            // Byte-by-byte feeding is skipped only for the million-'a' input, which would
            // otherwise take a million calls.
            if (pedaco == 1 && c.dados.size() > 100000)
                continue;
            EXPECT_EQ(digest(c.dados, pedaco), QLatin1String(c.esperado))
                << c.dados.left(10).toStdString() << " em pedaços de " << pedaco;
        }
}
