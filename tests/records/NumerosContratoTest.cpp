// The court numbers of contracts and covenants and of their amendments.
#include "NumerosContrato.h"

#include <gtest/gtest.h>

using namespace qorb;

namespace {

struct CasoContrato {
    const char *codigo, *termo, *natureza;
    const char *numero, *aditivo;
    NumeroContrato::Falta falta;
};

struct CasoConvenio {
    const char *codigo, *termo, *ano;
    const char *numero, *aditivo;
    NumeroConvenio::Falta falta;
};

} // namespace

TEST(NumerosContrato, Contrato) {
    using F = NumeroContrato::Falta;
    const CasoContrato casos[] = {
        {"0012/14", "00003/14", "2", "00000000012/2014", "00000000003/2014", F::Nada},
        {"0012/14", "", "1", "00000000012/2014", "00000000000/2014", F::Nada},
        // nature 1 takes the contract's year for the amendment too
        {"0012/14", "00003/13", "1", "00000000012/2014", "00000000003/2014", F::Nada},
        {"12", "", "1", "00000000012/20", "00000000000/20", F::Nada},
        {" 0 012/ 12", "00001/12", "4", "00000000012/2012", "00000000001/2012", F::Nada},
        {"0012/14", "", "3", "00000000012/2014", "", F::Aditivo},
        {"0012/14", "00000/14", "2", "00000000012/2014", "", F::Aditivo},
        {"0000/14", "00003/14", "2", "", "", F::Contrato},
        {"", "", "4", "", "", F::Contrato},
        {"", "", "1", "00000000000/20", "00000000000/20", F::Nada},
    };
    for (const CasoContrato &c : casos) {
        const NumeroContrato n = formarNumeroContrato(c.codigo, c.termo, c.natureza);
        EXPECT_EQ(n.numero.toStdString(), c.numero) << c.codigo << " " << c.termo;
        EXPECT_EQ(n.aditivo.toStdString(), c.aditivo) << c.codigo << " " << c.termo;
        EXPECT_EQ(n.falta, c.falta) << c.codigo << " " << c.termo;
    }
}

TEST(NumerosContrato, Convenio) {
    using F = NumeroConvenio::Falta;
    const CasoConvenio casos[] = {
        {"7", "00002/12", "2012", "00000000007/2012", "00000000002/2012", F::Nada},
        {"CV-15/2011", "00001-12", "2011", "00000152011/2011", "00000000001/2012", F::Nada},
        {"7", "", "2012", "00000000007/2012", "", F::Aditivo},
        // more digits than fit: the rightmost eleven, never an overflow
        {"123456789012345", "", "2012", "56789012345/2012", "", F::Aditivo},
        {"000", "00002/12", "2012", "", "", F::Convenio},
        {"", "", "", "", "", F::Convenio},
    };
    for (const CasoConvenio &c : casos) {
        const NumeroConvenio n = formarNumeroConvenio(c.codigo, c.termo, c.ano);
        EXPECT_EQ(n.numero.toStdString(), c.numero) << c.codigo << " " << c.termo;
        EXPECT_EQ(n.aditivo.toStdString(), c.aditivo) << c.codigo << " " << c.termo;
        EXPECT_EQ(n.falta, c.falta) << c.codigo << " " << c.termo;
    }
}
