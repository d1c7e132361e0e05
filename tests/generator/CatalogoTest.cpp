#include "Catalogo.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QString>
#include <QStringList>

#include <map>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>

using namespace qorb;

namespace {

QStringList nomesDoTipo(TipoRemessa tipo, bool soProduzidos = false) {
    QStringList nomes;
    for (const ArquivoCatalogo *a : arquivosDoTipo(tipo))
        if (!soProduzidos || a->produzido)
            nomes.append(QString::fromLatin1(a->nome));
    return nomes;
}

const ArquivoCatalogo &arquivo(const char *nome) {
    const ArquivoCatalogo *a = arquivoPorNome(QString::fromLatin1(nome));
    if (!a)
        throw std::runtime_error(std::string("not in the catalogue: ") + nome);
    return *a;
}

constexpr TipoRemessa kTodosOsTipos[] = {TipoRemessa::CargaInicial, TipoRemessa::Orcamento,
                                         TipoRemessa::Mensal, TipoRemessa::Tempestivos};

} // namespace

TEST(Catalogo, Has223FilesInAlphabeticalOrderOf153Produced) {
    const auto &tabela = catalogo();
    ASSERT_EQ(tabela.size(), 223u);
    int produzidos = 0;
    for (size_t i = 0; i < tabela.size(); ++i) {
        if (tabela[i].produzido)
            ++produzidos;
        if (i > 0) {
            EXPECT_LT(std::string(tabela[i - 1].nome), std::string(tabela[i].nome)) << "row " << i;
        }
    }
    EXPECT_EQ(produzidos, 153);
    EXPECT_STREQ(tabela.front().nome, "ADIANTAMENTO");
    EXPECT_STREQ(tabela.back().nome, "VEICULO");
}

TEST(Catalogo, ProducedFilesAndOnlyThoseHaveDatasetAndDomain) {
    std::set<std::string> datasets;
    for (const ArquivoCatalogo &a : catalogo()) {
        EXPECT_EQ(a.produzido, std::string(a.dataset) != "") << a.nome;
        EXPECT_EQ(a.produzido, std::string(a.dominio) != "") << a.nome;
        if (a.produzido)
            EXPECT_TRUE(
                datasets.insert(QString::fromLatin1(a.dataset).toUpper().toStdString()).second)
                << "dataset shared: " << a.dataset;
        bool emAlgumTipo = false;
        for (TipoRemessa t : kTodosOsTipos)
            emAlgumTipo = emAlgumTipo || posicao(a, t) > 0;
        EXPECT_TRUE(emAlgumTipo) << a.nome << " is called by no remittance type";
    }
}

TEST(Catalogo, DomainsAreTheNineteenGroupsOfGenerators) {
    std::map<std::string, int> porDominio;
    for (const ArquivoCatalogo &a : catalogo())
        if (a.produzido)
            ++porDominio[a.dominio];
    const std::map<std::string, int> esperado = {
        {"registry", 14}, {"planning", 9},   {"commitments", 9}, {"advances", 8},
        {"revenue", 4},   {"treasury", 6},   {"procurement", 7}, {"contracts", 6},
        {"assets", 9},    {"manual", 23},    {"amendments", 8},  {"payments", 8},
        {"ledger", 2},    {"remainders", 3}, {"debt", 9},        {"materials", 6},
        {"bids", 7},      {"covenants", 5},  {"revaluation", 10}};
    EXPECT_EQ(porDominio, esperado);
    EXPECT_STREQ(arquivo("EMPENHO").dominio, "commitments");
    EXPECT_STREQ(arquivo("CONTA_BANCARIA").dominio, "registry");
    EXPECT_STREQ(arquivo("LDO_ARF_PASSIVO_RISCOS").dominio, "manual");
    EXPECT_STREQ(arquivo("LDO_AMF_META_FISCAL").dominio, "amendments");
    EXPECT_STREQ(arquivo("CONCURSO").dominio, "");
}

struct ContagemTipo {
    TipoRemessa tipo;
    size_t geradores;
};

void PrintTo(const ContagemTipo &c, std::ostream *os) {
    *os << "type " << static_cast<int>(c.tipo) << ", " << c.geradores << " generators";
}

class CatalogoPorTipo : public ::testing::TestWithParam<ContagemTipo> {};

TEST_P(CatalogoPorTipo, RunsItsNumberOfGeneratorsEachOnce) {
    const auto [tipo, geradores] = GetParam();
    const auto &arquivos = arquivosDoTipo(tipo);
    ASSERT_EQ(arquivos.size(), geradores);
    std::set<std::string> nomes;
    for (size_t i = 0; i < arquivos.size(); ++i) {
        EXPECT_TRUE(nomes.insert(arquivos[i]->nome).second) << arquivos[i]->nome;
        EXPECT_EQ(posicao(*arquivos[i], tipo), int(i + 1)) << arquivos[i]->nome;
    }
}

TEST_P(CatalogoPorTipo, JustificationIsTheLastGenerator) {
    const auto arquivos = arquivosDoTipo(GetParam().tipo);
    ASSERT_FALSE(arquivos.empty());
    EXPECT_STREQ(arquivos.back()->nome, "JUSTIFICATIVA_NAO_ENVIO_DOC");
    EXPECT_TRUE(arquivos.back()->produzido);
}

INSTANTIATE_TEST_SUITE_P(Tipos, CatalogoPorTipo,
                         ::testing::Values(ContagemTipo{TipoRemessa::CargaInicial, 56},
                                           ContagemTipo{TipoRemessa::Orcamento, 24},
                                           ContagemTipo{TipoRemessa::Mensal, 181},
                                           ContagemTipo{TipoRemessa::Tempestivos, 45}));

TEST(Catalogo, AgencyRunsInTheFirstThreeTypesBeforeNonOfficialBanks) {
    const ArquivoCatalogo &agencia = arquivo("AGENCIA");
    const ArquivoCatalogo &banco = arquivo("BANCO_NAO_OFICIAL");
    for (TipoRemessa t : {TipoRemessa::CargaInicial, TipoRemessa::Orcamento, TipoRemessa::Mensal}) {
        EXPECT_GT(posicao(agencia, t), 0);
        EXPECT_LT(posicao(agencia, t), posicao(banco, t));
    }
    EXPECT_EQ(posicao(agencia, TipoRemessa::Tempestivos), 0);
    EXPECT_EQ(posicao(banco, TipoRemessa::Tempestivos), 0);
}

// Out of alphabetical order in the Mensal run, as the court's run has always called them.
TEST(Catalogo, MensalRunKeepsItsOwnOrderWhereItIsNotAlphabetical) {
    const ArquivoCatalogo &pago = arquivo("ANULACAO_ESTORNO_DESC_LIQ_PAGO");
    const ArquivoCatalogo &liquidado = arquivo("ANULACAO_ESTORNO_DESC_LIQUIDAD");
    EXPECT_EQ(posicao(liquidado, TipoRemessa::Mensal), posicao(pago, TipoRemessa::Mensal) + 1);
    EXPECT_LT(posicao(arquivo("USO_MENSAL_VEICULO"), TipoRemessa::Mensal),
              posicao(arquivo("UNIDADE_ORCAMENTARIA"), TipoRemessa::Mensal));
    EXPECT_EQ(posicao(arquivo("DIVIDA_PUBLICA_SALDO"), TipoRemessa::Mensal), 0);
    EXPECT_GT(posicao(arquivo("DIVIDA_PUBLICA_SALDO"), TipoRemessa::CargaInicial), 0);
}

// The justification file is written by its window and is the user's own: no run deletes an
// earlier copy of it. Every other file, and a name the catalogue does not know, may be deleted.
TEST(Catalogo, OnlyTheJustificationIsKeptByTheRun) {
    for (const ArquivoCatalogo &a : catalogo())
        EXPECT_EQ(a.apagavel, std::string(a.nome) != "JUSTIFICATIVA_NAO_ENVIO_DOC") << a.nome;
    EXPECT_FALSE(podeApagar(u"JUSTIFICATIVA_NAO_ENVIO_DOC.XML"));
    EXPECT_FALSE(podeApagar(u"justificativa_nao_envio_doc.xml"));
    EXPECT_FALSE(podeApagar(u"JUSTIFICATIVA_NAO_ENVIO_DOC"));
    EXPECT_TRUE(podeApagar(u"EMPENHO.XML"));
    EXPECT_TRUE(podeApagar(u"CONCURSO.XML"));
    EXPECT_TRUE(podeApagar(u"OUTRO.XML"));
}

TEST(Catalogo, DatasetsAreTheRecordModuleNames) {
    EXPECT_STREQ(arquivo("CONTRATO").dataset, "Contratos");
    EXPECT_STREQ(arquivo("LEI_ALTERADA").dataset, "Lei_Altera");
    EXPECT_STREQ(arquivo("BANCO_NAO_OFICIAL").dataset, "Banco_nao_Oficial");
    EXPECT_STREQ(arquivo("EMPENHO_OBRA_PROJETO").dataset, "Empenho_Obra_projeto");
    EXPECT_STREQ(arquivo("ANULACAO_ESTORNO_DIARIA").dataset, "ANULACAO_ESTORNO_DIARIA");
    EXPECT_STREQ(arquivo("BAIXA_CAUCAO_CONTRATO").dataset, "");
}

TEST(Catalogo, FindsFilesByNameWithoutRegardToCaseOrExtension) {
    const ArquivoCatalogo *empenho = arquivoPorNome(u"EMPENHO");
    ASSERT_NE(empenho, nullptr);
    EXPECT_STREQ(empenho->nome, "EMPENHO");
    for (const char *variante : {"empenho", "EMPENHO.XML", "Empenho.xml", "empenho.XmL"})
        EXPECT_EQ(arquivoPorNome(QString::fromLatin1(variante)), empenho) << variante;
    EXPECT_STREQ(arquivoPorNome(u"empenho_subfuncao.xml")->nome, "EMPENHO_SUBFUNCAO");
    for (const char *desconhecido : {"", ".XML", "EMPENHOS", "EMPENHO.XM", "EMPENHO.XML.XML",
                                     "EMPENHO (Vetado)", "ENGENHEIRO (Vetado)"})
        EXPECT_EQ(arquivoPorNome(QString::fromLatin1(desconhecido)), nullptr) << desconhecido;
    EXPECT_EQ(nomeArquivoXml(*empenho), QStringLiteral("EMPENHO.XML"));
}

TEST(Catalogo, ChoiceListKeepsItsOnScreenOrder) {
    const QStringList lista = listaEscolha();
    ASSERT_EQ(lista.size(), 169);
    EXPECT_EQ(lista.first(), QStringLiteral("ADIANTAMENTO"));
    EXPECT_EQ(lista.last(), QStringLiteral("VEICULO"));
    EXPECT_EQ(lista.mid(6, 4),
              QStringList({"ANULACAO_EMPENHO", "ANULACAO_ESTORNO_DESC_LIQUIDAD",
                           "ANULACAO_ESTORNO_DESC_LIQ_PAGO", "ANULACAO_ESTORNO_DIARIA"}));
    auto antes = [&lista](const char *a, const char *b) {
        return lista.indexOf(QString::fromLatin1(a)) < lista.indexOf(QString::fromLatin1(b));
    };
    // Places where the on-screen order is not the catalogue's.
    EXPECT_TRUE(antes("LEI_ALTERADA", "LEI_ALTERACAO_PCCS"));
    EXPECT_TRUE(antes("OBRA_MEDICAO_LIQUIDACAO (Vetado)", "OBRA_MEDICAO (Vetado)"));
    EXPECT_TRUE(antes("PROCESSO_LICITATORIO", "PROC_LICIT_ABERTURA_RETIFIC"));
    EXPECT_TRUE(antes("PROC_LICIT_ABERTURA_RETIFIC", "PROCESSO_LICITATORIO_DOCUMENTO"));
    EXPECT_TRUE(antes("PROCESSO_LICITATORIO_SITUACAO", "PROCESSO_LICITATORIO_DOTACAO"));
}

TEST(Catalogo, ChoiceListHoldsEveryTickableFileOnceAndMarksTheVetoed) {
    const QStringList lista = listaEscolha();
    const QStringList vetados = {"CONVENIO_PLANILHA_ITEM (Vetado)",
                                 "EMPENHO_OBRA (Vetado)",
                                 "ENGENHEIRO (Vetado)",
                                 "OBRA (Vetado)",
                                 "OBRA_ENGENHEIRO_FIM (Vetado)",
                                 "OBRA_ENGENHEIRO_INICIO (Vetado)",
                                 "OBRA_HISTORICO (Vetado)",
                                 "OBRA_ITEM (Vetado)",
                                 "OBRA_MEDICAO_LIQUIDACAO (Vetado)",
                                 "OBRA_MEDICAO (Vetado)",
                                 "OBRA_MEDICAO_ITEM (Vetado)",
                                 "OBRA_PLANILHA (Vetado)",
                                 "OBRA_PLANILHA_ITEM (Vetado)",
                                 "PUBLICACAO_PROC_LICIT (Vetado)"};
    QStringList achados;
    for (const QString &e : lista)
        if (e.right(8).toUpper() == QStringLiteral("(VETADO)"))
            achados.append(e);
    EXPECT_EQ(achados, vetados);

    EXPECT_EQ(QSet<QString>(lista.begin(), lista.end()).size(), lista.size());
    for (const ArquivoCatalogo &a : catalogo()) {
        const QString entrada = entradaEscolha(a);
        switch (a.escolha) {
        case Escolha::Sim:
            EXPECT_EQ(entrada, QString::fromLatin1(a.nome));
            EXPECT_EQ(lista.count(entrada), 1) << a.nome;
            break;
        case Escolha::Vetado:
            EXPECT_EQ(entrada, QString::fromLatin1(a.nome) + " (Vetado)");
            EXPECT_EQ(lista.count(entrada), 1) << a.nome;
            EXPECT_FALSE(a.produzido) << a.nome;
            break;
        case Escolha::Nao:
            EXPECT_TRUE(entrada.isEmpty());
            EXPECT_FALSE(lista.contains(QString::fromLatin1(a.nome))) << a.nome;
            break;
        }
    }
    // Some tickable files are not produced: unticking them changes nothing but the list.
    EXPECT_EQ(arquivo("BAIXA_CAUCAO_CONTRATO").escolha, Escolha::Sim);
    EXPECT_FALSE(arquivo("BAIXA_CAUCAO_CONTRATO").produzido);
    EXPECT_EQ(arquivo("CONTRATO_PESSOAL_TEMPORARIO").escolha, Escolha::Sim);
    EXPECT_FALSE(arquivo("CONTRATO_PESSOAL_TEMPORARIO").produzido);
}

TEST(Catalogo, CommitmentEntryIsItsOwnWholeEntry) {
    // Unticking EMPENHO must not touch EMPENHO_SUBFUNCAO: the run matches whole entries.
    const QStringList lista = listaEscolha();
    EXPECT_EQ(lista.count(QStringLiteral("EMPENHO")), 1);
    EXPECT_EQ(lista.count(QStringLiteral("EMPENHO_SUBFUNCAO")), 1);
    EXPECT_EQ(entradaEscolha(arquivo("EMPENHO")), QStringLiteral("EMPENHO"));
    EXPECT_GT(posicao(arquivo("EMPENHO_SUBFUNCAO"), TipoRemessa::Mensal), 0);
}
