// Every file the catalogue says the module produces has its generator: none is passed over.
#include "Catalogo.h"
#include "Geradores.h"

#include <gtest/gtest.h>

using namespace qorb;

TEST(Geradores, TodoArquivoProduzidoTemGerador) {
    RegistroGeradores registro;
    registrarGeradores(registro);
    for (const ArquivoCatalogo &c : catalogo())
        if (c.produzido)
            EXPECT_TRUE(registro.contem(QString::fromLatin1(c.nome)))
                << c.nome << " is produced but has no generator";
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
