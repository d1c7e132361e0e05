// Every file the catalogue says the module produces has its generator. Until the sweep is done,
// the files still without one are listed here; the list may only shrink: a new generator removes
// its file from it, and a file that loses its generator fails the test.
#include "Catalogo.h"
#include "Geradores.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace qorb;

namespace {

const char *const kAindaSemGerador[] = {
    // advances
    // amendments
    // bids
    // commitments
    // contracts
    // covenants
    // ledger
    // manual
    // payments
    // procurement
    // remainders
    // revenue
    // treasury
};

} // namespace

TEST(Geradores, ArquivosProduzidosAindaSemGerador) {
    RegistroGeradores registro;
    registrarGeradores(registro);
    QSet<QString> semGerador;
    for (const ArquivoCatalogo &c : catalogo())
        if (c.produzido && !registro.contem(QString::fromLatin1(c.nome)))
            semGerador.insert(QString::fromLatin1(c.nome));
    QSet<QString> lista;
    for (const char *n : kAindaSemGerador)
        lista.insert(QString::fromLatin1(n));
    for (const QString &n : semGerador - lista)
        ADD_FAILURE() << n.toStdString() << " is produced but has no generator";
    for (const QString &n : lista - semGerador)
        ADD_FAILURE() << n.toStdString()
                      << " has a generator now (or is not produced): remove it from the list";
}

// Every registered generator belongs to a produced catalogue file with a record layout.
TEST(Geradores, CadaGeradorTemSeuArquivoNoCatalogo) {
    RegistroGeradores registro;
    registrarGeradores(registro);
    int produzidos = 0;
    for (const ArquivoCatalogo &c : catalogo())
        if (registro.contem(QString::fromLatin1(c.nome))) {
            EXPECT_TRUE(c.produzido) << c.nome;
            EXPECT_NO_THROW(criarDataset(QString::fromLatin1(c.nome))) << c.nome;
            ++produzidos;
        }
    EXPECT_EQ(produzidos, registro.tamanho());
}
