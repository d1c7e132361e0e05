// Every manual-entry table's descriptor held against the schema: its statement runs, its columns
// are the dataset's columns with the same kinds, widths and required flags, its patterns fit
// the columns, and every window built on the family opens on its table.
#include "DescritorTabela.h"
#include "EntryFixture.h"
#include "TFrmManual.h"
#include "TabelaJanelas.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <set>

using namespace qorb;

namespace {

using DescritoresTest = EntryFixture;

// Maps a descriptor column kind to the field kind the dataset should report. Decimal becomes
// Numerico; Texto, and any value not listed, becomes Texto.
TipoCampo tipoEsperado(TipoColuna t) {
    switch (t) {
    case TipoColuna::Inteiro:
        return TipoCampo::Inteiro;
    case TipoColuna::Data:
        return TipoCampo::Data;
    case TipoColuna::Decimal:
        return TipoCampo::Numerico;
    case TipoColuna::Texto:
        break;
    }
    return TipoCampo::Texto;
}

// The characters a full pattern stores: every position of the mask, blanks filled in.
int largoDaMascara(const QString &mascara) {
    // Only the part before the first ';' is the mask itself; what follows is not counted.
    const QString corpo = mascara.section(';', 0, 0);
    int n = 0;
    for (int i = 0; i < corpo.size(); ++i) {
        // A backslash makes the next character a literal, and the pair counts as one stored
        // position.
        if (corpo[i] == '\\') {
            ++i;
            ++n;
        } else if (!QStringLiteral("<>!").contains(corpo[i])) {
            // Every other character except '<', '>' and '!' takes one position. For example
            // "\(99\)9999;1;_" has the body "\(99\)9999", which counts 1+2+1+4 = 8.
            ++n;
        }
    }
    return n;
}

} // namespace

TEST_F(DescritoresTest, TheCatalogueHasEveryTableOnce) {
    const auto &t = descritoresTabelas();
    // The catalogue holds exactly 34 descriptors.
    EXPECT_EQ(t.size(), 34u);
    std::set<QString> nomes, datasets;
    for (const DescritorTabela &d : t) {
        // insert's second is false on a repeat, so a duplicate table or dataset name fails here.
        EXPECT_TRUE(nomes.insert(d.tabela).second) << d.tabela.toStdString();
        EXPECT_TRUE(datasets.insert(d.dataset).second) << d.dataset.toStdString();
        // A lookup by the lower-cased name must return this very entry, so descritorTabela ignores
        // case and hands out pointers into the catalogue.
        EXPECT_EQ(descritorTabela(d.tabela.toLower()), &d);
    }
    EXPECT_EQ(descritorTabela("TCEMT_NADA"), nullptr);
}

TEST_F(DescritoresTest, EveryDescriptorMatchesTheSchema) {
    for (const DescritorTabela &d : descritoresTabelas()) {
        SCOPED_TRACE(d.tabela.toStdString());
        ClientDataset ds;
        ds.setCommandText(d.sql);
        // An ASSERT inside the loop ends the whole case at the first descriptor whose statement
        // fails to open.
        ASSERT_NO_THROW(ds.open());
        // The dataset has exactly the descriptor's columns.
        std::set<QString> doBanco, doDescritor;
        for (const CampoDataset &c : ds.fields())
            doBanco.insert(c.nome.toUpper());
        for (const ColunaTabela &c : d.colunas)
            doDescritor.insert(c.nome.toUpper());
        // Names are compared upper-cased in both directions, so there is no extra and no missing
        // column.
        EXPECT_EQ(doBanco, doDescritor);
        for (const ColunaTabela &c : d.colunas) {
            SCOPED_TRACE(c.nome.toStdString());
            const int i = ds.fieldIndex(c.nome);
            ASSERT_GE(i, 0);
            const CampoDataset &f = ds.field(i);
            EXPECT_EQ(f.tipo, tipoEsperado(c.tipo));
            // Widths are compared only for text; decimals compare their places instead, and their
            // size must be 18 or less.
            if (c.tipo == TipoColuna::Texto)
                EXPECT_EQ(f.largura, c.tamanho);
            if (c.tipo == TipoColuna::Decimal) {
                EXPECT_EQ(f.casas, c.casas);
                EXPECT_LE(c.tamanho, 18);
            }
            EXPECT_EQ(f.obrigatorio, c.obrigatorio);
            // A text column's mask must not store more characters than the column holds.
            if (!c.mascara.isEmpty() && c.tipo == TipoColuna::Texto)
                EXPECT_LE(largoDaMascara(c.mascara), c.tamanho);
        }
        // The update target and the identity.
        EXPECT_FALSE(DM().abrir("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE "
                                "RDB$RELATION_NAME = ?",
                                {d.atualiza.toUpper()})
                         .vazia());
        for (const QString &k : d.identidade)
            EXPECT_NE(d.coluna(k), nullptr) << k.toStdString();
        // A descriptor with codigoDoBanco must be identified by CODIGO alone.
        if (d.codigoDoBanco)
            EXPECT_EQ(d.identidade, QStringList{"CODIGO"});
    }
}

TEST_F(DescritoresTest, ATableWithoutAWindowOfItsOwnOpensInTheGenericWindow) {
    for (const DescritorTabela &d : descritoresTabelas()) {
        SCOPED_TRACE(d.tabela.toStdString());
        TFrmManual w(descritorGenerico(d));
        // Showing the window opens its dataset.
        w.show();
        EXPECT_TRUE(w.dataset().active());
        EXPECT_EQ(w.windowTitle(), "TCE - MT");
        // The include button exists exactly when the table is not alter-only.
        EXPECT_EQ(w.btnIncluir() != nullptr, !d.somenteAltera);
        w.close();
    }
    // No window may show a message while opening; on failure, the texts shown are printed.
    EXPECT_TRUE(msgs.shown.empty()) << textos().join('|').toStdString();
}

TEST_F(DescritoresTest, EveryBuiltWindowNamesColumnsOfItsTable) {
    const QStringList janelas = janelasManuaisConstruidas();
    ASSERT_FALSE(janelas.isEmpty());
    for (const QString &classe : janelas) {
        SCOPED_TRACE(classe.toStdString());
        const auto d = descritorJanela(classe);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->classe, classe);
        const DescritorTabela *t = descritorTabela(d->tabela);
        ASSERT_NE(t, nullptr);
        for (const CampoJanela &c : d->campos)
            EXPECT_NE(t->coluna(c.coluna), nullptr) << c.coluna.toStdString();
        for (const Checagem &c : d->checagens)
            EXPECT_NE(t->coluna(c.coluna), nullptr) << c.coluna.toStdString();
        // The class name is passed upper-cased while the object name must equal the catalogue
        // spelling, so creation ignores case.
        std::unique_ptr<QWidget> w(criarJanelaManual(classe.toUpper(), nullptr));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), classe);
    }
    // An unknown class yields no window.
    EXPECT_EQ(criarJanelaManual("TFrmNada", nullptr), nullptr);
}
