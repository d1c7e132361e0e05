// The text guard: what a court file cannot hold is rewritten and reported, value by value.
#include "GuardaTexto.h"

#include <gtest/gtest.h>

using namespace qorb;

// Each case becomes one row; protegerTextos rewrites the T values in place and reports only the
// ones it changed, so findings are matched to rows in order. For "Ω" followed by U+000B, the
// stored value is "? " and both reasons appear in one description: the unrepresentable character
// first, then the control characters, joined by "; ".
TEST(GuardaTexto, ReescreveEAvisaOQueOArquivoNaoGuarda) {
    struct Caso {
        QString valor;
        QString gravado;
        // Only rows with a description expect a finding.
        QString descricao; // empty: untouched
    };
    const Caso casos[] = {
        {"SECRETARIA DE EDUCAÇÃO", "SECRETARIA DE EDUCAÇÃO", ""},
        {"Tab\tLF\nCR\r", "Tab\tLF\nCR\r", ""},
        {"Preço € ‰ “aspas”", "Preço € ‰ “aspas”", ""}, // Windows-1252 has these
        {"Erdős", "Erd?s",
         "caractere(s) sem representação em Windows-1252 \"ő\" (U+0151) gravado(s) como \"?\""},
        {QString::fromUtf8("OK \xF0\x9F\x98\x80!"), "OK ?!",
         "caractere(s) sem representação em Windows-1252 \"\xF0\x9F\x98\x80\" (U+1F600) "
         "gravado(s) como \"?\""},
        {QString("A") + QChar(0x01) + "B" + QChar(0x1F), "A B ",
         "caractere(s) de controle U+0001, U+001F gravado(s) como espaço"},
        // Texts held in Windows-1252 with a control character among accented letters, and
        // the unassigned positions of the code page, which the file keeps.
        {QString("Ação") + QChar(0x02) + "ç", "Ação ç",
         "caractere(s) de controle U+0002 gravado(s) como espaço"},
        {QString("A") + QChar(0x81) + QChar(0x9D) + "é",
         QString("A") + QChar(0x81) + QChar(0x9D) + "é", ""},
        {QString("Ω") + QChar(0x0B), "? ",
         "caractere(s) sem representação em Windows-1252 \"Ω\" (U+03A9) gravado(s) como \"?\"; "
         "caractere(s) de controle U+000B gravado(s) como espaço"},
    };
    RecordDataset ds;
    ds.setFields({{"N", FieldKind::Integer, 0}, {"T", FieldKind::String, 60}});
    // Column N only holds the row number and is never reported; every finding names field T.
    for (const Caso &c : casos) {
        const int r = ds.appendRow();
        ds.setInt(r, 0, r);
        ds.setValue(r, 1, c.valor);
    }
    std::vector<TextoSubstituido> achados;
    const int n = protegerTextos(ds, [&](const TextoSubstituido &t) { achados.push_back(t); });
    int esperados = 0;
    for (int r = 0; r < ds.rowCount(); ++r) {
        const Caso &c = casos[r];
        EXPECT_EQ(ds.value(r, 1), c.gravado) << r;
        // An untouched row consumes no finding, so the next finding must belong to a later row.
        if (c.descricao.isEmpty())
            continue;
        // This stops the test before it reads past the findings when fewer were reported than
        // expected.
        ASSERT_LT(esperados, int(achados.size()));
        const TextoSubstituido &t = achados[esperados++];
        EXPECT_EQ(t.linha, r);
        EXPECT_EQ(t.campo, "T");
        EXPECT_EQ(t.original, c.valor);
        EXPECT_EQ(t.gravado, c.gravado);
        EXPECT_EQ(t.descricao, c.descricao) << r;
    }
    // The return value, the callback calls and the described cases must all agree, so a value
    // reported twice or left unreported fails here.
    EXPECT_EQ(n, esperados);
    EXPECT_EQ(int(achados.size()), esperados);
}
