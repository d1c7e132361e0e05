// The layouts against the catalogue: every produced file has the layout of its dataset, and the
// fields are well formed. The layouts themselves are held by the catalogue snapshot
// (CatalogoInstantaneoTest).
#include "Catalogo.h"
#include "uDadosAplic.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace qorb;

// Compares each catalogue entry's lookup by file name with its lookup by dataset; EXPECT_EQ on the
// pointers requires both lookups to return the very same stored vector, not just equal contents.
// Entries that are not produced must have no layout by file name.
TEST(Layout, EveryProducedFileHasTheLayoutOfItsDataset) {
    // Holds the datasets of the produced files as a set, so a dataset shared by several files
    // counts once when compared with the datasets that have a layout.
    QSet<QString> doCatalogo;
    for (const ArquivoCatalogo &a : catalogo()) {
        const std::vector<CampoLayout> *porArquivo = layoutDoArquivo(QString::fromLatin1(a.nome));
        if (!a.produzido) {
            EXPECT_EQ(porArquivo, nullptr) << a.nome;
            continue;
        }
        doCatalogo.insert(QString::fromLatin1(a.dataset));
        const std::vector<CampoLayout> *porDataset = layoutDe(QString::fromLatin1(a.dataset));
        ASSERT_NE(porDataset, nullptr) << a.nome << " / " << a.dataset;
        EXPECT_EQ(porArquivo, porDataset) << a.nome;
        EXPECT_FALSE(porDataset->empty()) << a.nome;
    }
    const QStringList datasets = datasetsComLayout();
    // The count is taken on the list itself, so a dataset added, dropped or listed twice changes
    // it, which the set comparison below would not show.
    EXPECT_EQ(datasets.size(), 153);
    EXPECT_EQ(QSet<QString>(datasets.begin(), datasets.end()), doCatalogo);
}

TEST(Layout, FieldsAreWellFormed) {
    static const QRegularExpression identificador(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    for (const QString &dataset : datasetsComLayout()) {
        const std::vector<CampoLayout> *campos = layoutDe(dataset);
        ASSERT_NE(campos, nullptr) << dataset.toStdString();
        QSet<QString> nomes;
        for (const CampoLayout &c : *campos) {
            const QString nome = QString::fromLatin1(c.nome);
            const std::string onde = dataset.toStdString() + "." + c.nome;
            EXPECT_TRUE(identificador.match(nome).hasMatch()) << onde;
            // Names are compared upper-cased, so "Nome" and "NOME" in one dataset count as a
            // repeat.
            EXPECT_FALSE(nomes.contains(nome.toUpper())) << "repeated field " << onde;
            nomes.insert(nome.toUpper());
            // Text fields need a width from 1 to 256; every other type must carry width 0.
            if (c.tipo == TipoCampo::Texto) {
                EXPECT_GT(c.largura, 0) << onde;
                EXPECT_LE(c.largura, 256) << onde;
            } else {
                EXPECT_EQ(c.largura, 0) << onde;
            }
        }
    }
}

// Lookups ignore case, and by file name the ".xml" extension may be left out. A file's dataset can
// have another name, as Contratos for CONTRATO.XML, and that other name finds nothing.
TEST(Layout, LooksUpWithoutRegardToCase) {
    const std::vector<CampoLayout> *orgao = layoutDe(u"Orgao");
    ASSERT_NE(orgao, nullptr);
    EXPECT_EQ(layoutDe(u"ORGAO"), orgao);
    EXPECT_EQ(layoutDe(u"orgao"), orgao);
    EXPECT_EQ(layoutDoArquivo(u"orgao.xml"), orgao);
    EXPECT_EQ(layoutDoArquivo(u"ORGAO"), orgao);
    EXPECT_EQ(layoutDe(u"Contratos"), layoutDoArquivo(u"CONTRATO.XML"));
    EXPECT_EQ(layoutDe(u"Contrato"), nullptr); // the dataset of CONTRATO.XML is Contratos
    EXPECT_EQ(layoutDe(u""), nullptr);
    EXPECT_EQ(layoutDoArquivo(u"CONCURSO"), nullptr);   // not produced
    EXPECT_EQ(layoutDoArquivo(u"NAO_EXISTE"), nullptr); // unknown
}
