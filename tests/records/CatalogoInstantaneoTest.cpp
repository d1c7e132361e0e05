// The catalogue of the court files and their layouts, held against a snapshot written from the
// code itself (tests/records/catalogo.txt): the run lists of each remittance type in their
// order, the choice list in its on-screen order, and every file with its dataset, choice-list
// entry, whether it is produced and deletable, its group, whether a generator is registered for
// it, and its layout field by field. Nothing here re-types the tables: a change to the catalogue
// or to a layout shows as a difference in the snapshot, which is reviewed and then rewritten
// with scripts/atualizar-catalogo (QORB_ATUALIZAR_CATALOGO=1 on this test).
#include "Catalogo.h"
#include "Geradores.h"
#include "TestDatabase.h"
#include "uDadosAplic.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <set>

using namespace qorb;

namespace {

QString caminhoInstantaneo() {
    return sourceDir() + QStringLiteral("/tests/records/catalogo.txt");
}

const char *const kTiposTexto[kTiposRemessa] = {"Carga Inicial", "Orçamento", "Mensal",
                                                "Tempestivos"};

QString escolhaTexto(Escolha e) {
    switch (e) {
    case Escolha::Sim:
        return QStringLiteral("choice list");
    case Escolha::Vetado:
        return QStringLiteral("choice list (Vetado)");
    case Escolha::Nao:
        break;
    }
    return QStringLiteral("no choice");
}

// The catalogue as the code defines it, one line per fact.
QString instantaneo() {
    QStringList l;
    l << QStringLiteral("# The court-file catalogue and layouts as the code defines them. Written "
                        "by scripts/atualizar-catalogo;")
      << QStringLiteral("# compared by the test CatalogoInstantaneo. Review a difference, never "
                        "edit by hand.");
    for (int t = 0; t < kTiposRemessa; ++t) {
        const auto &arquivos = arquivosDoTipo(TipoRemessa(t));
        l << QString()
          << QStringLiteral("[run %1] %2 files")
                 .arg(QString::fromUtf8(kTiposTexto[t]))
                 .arg(arquivos.size());
        for (const ArquivoCatalogo *a : arquivos)
            l << QString::fromLatin1(a->nome);
    }
    const QStringList escolha = listaEscolha();
    l << QString() << QStringLiteral("[Escolha os XMLs] %1 entries").arg(escolha.size());
    l << escolha;
    const RegistroGeradores &geradores = registroGeradores();
    for (const ArquivoCatalogo &a : catalogo()) {
        const QString nome = QString::fromLatin1(a.nome);
        QStringList fatos{a.produzido ? QStringLiteral("produced") : QStringLiteral("not produced"),
                          escolhaTexto(a.escolha)};
        if (a.produzido)
            fatos << QStringLiteral("dataset ") + QString::fromLatin1(a.dataset)
                  << QStringLiteral("group ") + QString::fromLatin1(a.dominio);
        fatos << (a.apagavel ? QStringLiteral("deletable") : QStringLiteral("kept by the run"));
        fatos << (geradores.contem(nome) ? QStringLiteral("generator")
                                         : QStringLiteral("no generator"));
        l << QString() << QStringLiteral("[%1] ").arg(nome) + fatos.join(QStringLiteral("; "));
        if (const std::vector<CampoLayout> *campos = layoutDoArquivo(nome))
            for (const CampoLayout &c : *campos)
                l << QStringLiteral("  ") + QString::fromLatin1(c.nome) +
                         (c.tipo == TipoCampo::Inteiro ? QStringLiteral(" integer")
                                                       : QStringLiteral(" text %1").arg(c.largura));
    }
    return l.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace

TEST(CatalogoInstantaneo, CatalogueAndLayoutsAreTheSnapshot) {
    const QString atual = instantaneo();
    QFile f(caminhoInstantaneo());
    if (qEnvironmentVariableIsSet("QORB_ATUALIZAR_CATALOGO")) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            << f.fileName().toStdString();
        f.write(atual.toUtf8());
        return;
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly))
        << f.fileName().toStdString() << " missing: run scripts/atualizar-catalogo";
    const QStringList esperado = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    const QStringList obtido = atual.split(QLatin1Char('\n'));
    // The first difference, with the section it is in, says what changed.
    for (qsizetype i = 0; i < std::max(esperado.size(), obtido.size()); ++i) {
        const QString e = esperado.value(i, QStringLiteral("<end>"));
        const QString o = obtido.value(i, QStringLiteral("<end>"));
        if (e == o)
            continue;
        QString secao;
        for (qsizetype j = std::min(i, obtido.size() - 1); j >= 0 && secao.isEmpty(); --j)
            if (obtido[j].startsWith(QLatin1Char('[')))
                secao = obtido[j];
        FAIL()
            << "catalogue differs from " << f.fileName().toStdString() << " at line " << i + 1
            << " (in " << secao.toStdString() << "):\n  snapshot: " << e.toStdString()
            << "\n  code:     " << o.toStdString()
            << "\nIf the change is intended, run scripts/atualizar-catalogo and review the diff.";
    }
}

// The snapshot's own consistency, which a rewrite could not hide: each run list names known
// files once each, every catalogue file runs somewhere, the justification closes every run, and
// exactly the produced files have a layout and a registered generator.
TEST(CatalogoInstantaneo, RunListsLayoutsAndGeneratorsAgree) {
    std::set<const ArquivoCatalogo *> emAlgumaExecucao;
    for (int t = 0; t < kTiposRemessa; ++t) {
        const auto &arquivos = arquivosDoTipo(TipoRemessa(t));
        ASSERT_FALSE(arquivos.empty()) << kTiposTexto[t];
        std::set<const ArquivoCatalogo *> vistos;
        for (size_t i = 0; i < arquivos.size(); ++i) {
            EXPECT_TRUE(vistos.insert(arquivos[i]).second)
                << arquivos[i]->nome << " twice in the run of " << kTiposTexto[t];
            EXPECT_EQ(posicao(*arquivos[i], TipoRemessa(t)), int(i + 1)) << arquivos[i]->nome;
        }
        emAlgumaExecucao.insert(vistos.begin(), vistos.end());
        EXPECT_STREQ(arquivos.back()->nome, "JUSTIFICATIVA_NAO_ENVIO_DOC") << kTiposTexto[t];
    }
    const RegistroGeradores &geradores = registroGeradores();
    int comGerador = 0;
    for (const ArquivoCatalogo &a : catalogo()) {
        const QString nome = QString::fromLatin1(a.nome);
        EXPECT_TRUE(emAlgumaExecucao.count(&a)) << a.nome << " is called by no remittance type";
        EXPECT_EQ(layoutDoArquivo(nome) != nullptr, a.produzido) << a.nome;
        EXPECT_EQ(geradores.contem(nome), a.produzido) << a.nome;
        comGerador += geradores.contem(nome);
    }
    EXPECT_EQ(comGerador, geradores.tamanho()) << "a generator for a file the catalogue lacks";
}
