// The rule codes of the module's checks: well formed, unique, each under a court file that has
// a generator (or GERAL), and equal to the committed list tests/records/regras.txt, so that a
// code renumbered, removed or reworded fails here. A new check adds its line to the list.
#include "Catalogo.h"
#include "Geradores.h"
#include "RegrasLog.h"
#include "TestDatabase.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

using namespace qorb;

namespace {

std::vector<RegraRegistrada> regrasDoModulo() {
    RegistroGeradores geradores; // keeps every generator's source, and its rules, linked in
    registrarGeradores(geradores);
    return regrasRegistradas();
}

// "CODIGO<TAB>texto" per rule, in code order: the form of regras.txt.
QStringList linhas(const std::vector<RegraRegistrada> &regras) {
    QStringList l;
    for (const RegraRegistrada &r : regras)
        l << r.codigo + QLatin1Char('\t') + r.texto;
    return l;
}

} // namespace

TEST(RegrasCodigos, WellFormedUniqueAndUnderAFileWithAGenerator) {
    const std::vector<RegraRegistrada> regras = regrasDoModulo();
    ASSERT_FALSE(regras.empty());
    RegistroGeradores geradores;
    registrarGeradores(geradores);
    QSet<QString> vistos;
    for (const RegraRegistrada &r : regras) {
        EXPECT_TRUE(codigoRegraValido(r.codigo)) << r.codigo.toStdString();
        EXPECT_FALSE(vistos.contains(r.codigo)) << "repeated: " << r.codigo.toStdString();
        vistos.insert(r.codigo);
        EXPECT_FALSE(r.texto.trimmed().isEmpty()) << r.codigo.toStdString();
        EXPECT_EQ(r.texto, r.texto.trimmed()) << r.codigo.toStdString();
        const QString arquivo = r.codigo.section(QLatin1Char('.'), 0, 0);
        if (arquivo != QLatin1String(kPrefixoGeral)) {
            EXPECT_NE(arquivoPorNome(arquivo), nullptr) << r.codigo.toStdString();
            EXPECT_TRUE(geradores.contem(arquivo)) << r.codigo.toStdString();
        }
    }
    // GERAL names no court file.
    EXPECT_EQ(arquivoPorNome(QString::fromLatin1(kPrefixoGeral)), nullptr);
}

TEST(RegrasCodigos, EqualToTheCommittedList) {
    QFile f(sourceDir() + QStringLiteral("/tests/records/regras.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    QStringList esperadas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    while (!esperadas.isEmpty() && esperadas.last().isEmpty())
        esperadas.removeLast();
    const QStringList atuais = linhas(regrasDoModulo());
    const QSet<QString> a(atuais.begin(), atuais.end()), e(esperadas.begin(), esperadas.end());
    for (const QString &l : e - a)
        ADD_FAILURE() << "listed but not declared (renumbered or reworded?): " << l.toStdString();
    for (const QString &l : a - e)
        ADD_FAILURE() << "declared but not listed (add it to regras.txt): " << l.toStdString();
    EXPECT_EQ(atuais, esperadas);
}
