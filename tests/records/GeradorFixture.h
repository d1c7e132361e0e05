#pragma once
// A program folder for running record generators: QORB.INI in local mode, a 2012 database made
// from the real schema plus a small base of rows (client, two entities), PARAM_TCEMT.XML and a
// court folder holding a tiny bank table and revenue table. A run goes through the whole
// generation run (pre-checks, catalogue, log) with only the generators under test registered.

#include "BaseDados.h"
#include "Catalogo.h"
#include "Datapacket.h"
#include "DemoInstall.h"
#include "Geradores.h"
#include "LogErros.h"
#include "LogErros.h"
#include "Messages.h"
#include "RecordDataset.h"
#include "TempDir.h"
#include "TestDatabase.h"
#include "UAplic.h"
#include "Win1252.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <stdexcept>
#include <vector>

// The client and three entities (1 prefecture, 2 chamber without CNPJ, 3 a fund of type 9); every
// ledger table empty, so the run's pre-checks pass.
inline const QString kBaseGeradores = R"(
INSERT INTO CADCLI (CLNT1, MEXER, CGC, EMPRESA, TCEMT_NIVELDETALHA, TCEMT_CONTA, TCEMT_NUMLIC,
  BLOQBANCO) VALUES ('MUNICIPIO DE TESTE', '2012', '11.222.333/0001-81', 1, 'E', 'R', 'S', 'N');
INSERT INTO TABEMPRESA (EMPRESA, NOME, CGC, TIPO, COD_TCE)
  VALUES (1, 'PREFEITURA MUNICIPAL DE TESTE', '11.222.333/0001-81', 1, '1111111');
INSERT INTO TABEMPRESA (EMPRESA, NOME, CGC, TIPO, COD_TCE)
  VALUES (2, 'CAMARA MUNICIPAL DE TESTE', '', 2, '2222222');
INSERT INTO TABEMPRESA (EMPRESA, NOME, CGC, TIPO, COD_TCE)
  VALUES (3, 'FUNDO DE PREVIDENCIA DE TESTE', '11.444.777/0001-61', 9, '3333333');
COMMIT;
)";

// The smallest attachment the generators accept as a real PDF (header and trailer).
inline const QByteArray kPdfMinimo = "%PDF-1.4\n1 0 obj<<>>endobj\ntrailer<<>>\n%%EOF\n";

struct GeradorFixture {
    TempDir dir;
    ScopedEnv qorbDir{"QORB_DIR", dir.path()};
    qorb::RecordingMessages msgs;
    qorb::ScopedMessages scope{&msgs};
    qorb::RegistroGeradores registro;
    QString saida;
    QString aplic; // the court folder of the year

    GeradorFixture() {
        registro.limitarAosRegistrados(true); // a run of the files under test only
        escreverQorbIni(dir.path(), dir.path());
        criarBancoDeTeste(dir.path() + "ARQ2012/QORB2012.FDB",
                          schemaScripts() + QStringList{kBaseGeradores});
        aplic = dir.path() + "aplic/XML TCE/2012/";
        QDir().mkpath(aplic);
        qorb::RecordDataset param;
        param.setFields({qorb::FieldDef{"LOCAL_APLIC", qorb::FieldKind::String, 255}});
        param.setValue(param.appendRow(), 0, dir.path() + "aplic/");
        qorb::saveDatapacket(param, dir.path() + "PARAM_TCEMT.XML");
        tabelaAplic("banco", {{"BCO_CODIGO", 3}, {"BCO_NOME", 60}, {"BCO_OFICIAL", 1}},
                    {{"001", "BANCO DO BRASIL S.A.", "S"},
                     {"104", "CAIXA ECONOMICA FEDERAL", "S"},
                     {"756", "BANCO COOPERATIVO DO BRASIL S.A.", "N"}});
        tabelaAplic("ESPECIFICACAO_RECEITA", {{"ESPRC_CODIGO", 16}, {"ESPRC_DESCRICAO", 100}},
                    {{"1.0.0.0.00.00.00", "RECEITAS CORRENTES"},
                     {"1.1.0.0.00.00.00", "RECEITA TRIBUTARIA"},
                     {"1.1.1.0.00.00.00", "IMPOSTOS"},
                     {"1.1.1.2.00.00.00", "IMPOSTOS SOBRE O PATRIMONIO E A RENDA"},
                     {"1.1.1.2.02.00.00", "IMPOSTO PREDIAL E TERRITORIAL URBANO"}});
        saida = dir.path() + "saida/";
        QDir().mkpath(saida);
        qorb::DM().conectar();
    }
    ~GeradorFixture() { qorb::DM().desconectar(); }

    // Runs statements separated by ";" at line ends.
    void sql(const QString &script) {
        for (const QString &s : script.split(QRegularExpression(";\\s*\\n|;\\s*$")))
            if (!s.trimmed().isEmpty())
                qorb::DM().executar(s);
    }

    // Writes a court table into the court folder (text fields of the given widths).
    void tabelaAplic(const QString &nome, const std::vector<std::pair<QString, int>> &campos,
                     const std::vector<QStringList> &linhas) {
        qorb::RecordDataset ds;
        std::vector<qorb::FieldDef> defs;
        for (const auto &[c, w] : campos)
            defs.push_back(qorb::FieldDef{c, qorb::FieldKind::String, w});
        ds.setFields(std::move(defs));
        for (const QStringList &l : linhas) {
            const int r = ds.appendRow();
            for (int i = 0; i < l.size(); ++i)
                ds.setValue(r, i, l[i]);
        }
        qorb::saveDatapacket(ds, aplic + nome + ".xml");
    }

    // Registers the real generators of the files.
    void registrar(const QStringList &arquivos) {
        qorb::RegistroGeradores todos;
        qorb::registrarGeradores(todos);
        for (const QString &a : arquivos) {
            const qorb::Gerador *g = todos.buscar(a);
            if (!g)
                throw std::runtime_error(("no generator " + a).toStdString());
            registro.registrar(a, *g);
        }
    }

    // A run of entity 1 of the type (Mensal: March 2012) into the output folder. Files are
    // written even with errors and without records, so that every outcome can be read back.
    qorb::UAplic run(qorb::TipoRemessa tipo, int entidade = 1) {
        qorb::UAplic a(registro);
        qorb::OpcoesGeracao &o = a.preparar();
        o.pastaSaida = saida;
        o.itemEntidade = qorb::OpcoesGeracao::itemDeEntidade(entidade, "ENTIDADE");
        o.tipos = {};
        o.tipos[int(tipo)] = true;
        o.indiceMes = tipo == qorb::TipoRemessa::Mensal ? 2 : -1;
        o.dataTempestivo = "05/03/2012";
        o.sequenciaConciliacao = "5";
        o.fazerComErros = true;
        o.gerarSemRegistros = true;
        a.fixarRelogio([] { return QDateTime(QDate(2012, 4, 2), QTime(9, 7, 3)); });
        return a;
    }

    static QString pasta(qorb::TipoRemessa tipo) {
        return QString::fromUtf8(qorb::dadosTipo(tipo).pasta);
    }

    // The records of a written file: the text between <ROWDATA> and </ROWDATA>.
    QString linhas(qorb::TipoRemessa tipo, const QString &arquivo) const {
        const QString t = qorb::fromWin1252(dir.read("saida/" + pasta(tipo) + arquivo + ".XML"));
        const qsizetype i = t.indexOf("<ROWDATA>");
        const qsizetype j = t.indexOf("</ROWDATA>");
        if (i < 0 || j < i)
            return "(file not written)";
        return t.mid(i + 9, j - i - 9);
    }

    // The log as "STATUS|REGISTRO|DESCRICAO|RESOLVER" lines.
    static QStringList log(const qorb::UAplic &a) {
        QStringList out;
        for (int r = 0; r < a.log().dados().rowCount(); ++r)
            out << a.log().dados().value(r, u"STATUS") + '|' +
                       a.log().dados().value(r, u"REGISTRO") + '|' +
                       a.log().dados().value(r, u"DESCRICAO") + '|' +
                       a.log().dados().value(r, u"RESOLVER");
        return out;
    }
};

// A file of statements for GeradorFixture::sql, without its comment lines ("-- ...").
inline QString lerDadosSql(const QString &caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + caminho.toStdString());
    QStringList linhas;
    for (const QString &l : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
        if (!l.trimmed().startsWith(QLatin1String("--")))
            linhas << l;
    return linhas.join(QLatin1Char('\n'));
}

// The statements of a data file of the golden cases (tests/records/casos/...).
inline QString dadosDosCasos(const QString &relativo) {
    return lerDadosSql(sourceDir() + QStringLiteral("/tests/records/casos/") + relativo);
}

namespace qorb {
// The context a generator reads (Mes, Ano, the type, ...), set without a run for tests of the
// helpers generators share.
struct ContextoDeTeste {
    static auto &de(UAplic &a) { return a.m_ctx; }
};
} // namespace qorb

// One fixture case of a generator: the rows added to the base, the run, and what the file and
// the log must hold. "{saida}" in a log line stands for the output folder.
struct CasoGerador {
    const char *nome;         // test name
    const char *arquivo;      // file (and generator) name
    qorb::TipoRemessa tipo;   // remittance type (Mensal: March 2012)
    QString dados;            // statements run on the base
    QString registros;        // the ROW elements of the file, in order
    std::vector<QString> log; // "STATUS|REGISTRO|DESCRICAO|RESOLVER"
    int entidade = 1;
    bool semOrdem = false; // rows compared as a set (the statement does not fix their order)
    QStringList pdfs = {}; // files placed in the output folder of the type first
};

inline void PrintTo(const CasoGerador &c, std::ostream *os) {
    *os << c.nome;
}

inline std::string nomeDoCaso(const testing::TestParamInfo<CasoGerador> &i) {
    return i.param.nome;
}

// The ROW elements of a ROWDATA text, one per item.
inline QStringList elementosRow(const QString &rowdata) {
    QStringList out;
    for (const QString &p : rowdata.split(QStringLiteral("<ROW "), Qt::SkipEmptyParts))
        out << QStringLiteral("<ROW ") + p;
    return out;
}

// Runs the case's generator alone and checks the file's records and the log.
inline void verificarCaso(const CasoGerador &c) {
    GeradorFixture f;
    f.registrar({c.arquivo});
    f.sql(c.dados);
    for (const QString &pdf : c.pdfs) {
        QDir().mkpath(f.saida + GeradorFixture::pasta(c.tipo));
        f.dir.write("saida/" + GeradorFixture::pasta(c.tipo) + pdf, kPdfMinimo);
    }
    qorb::UAplic a = f.run(c.tipo, c.entidade);
    const qorb::ResultadoGeracao r = a.executar();
    ASSERT_NE(r, qorb::ResultadoGeracao::Falha) << f.msgs.shown.back().text.toStdString();
    ASSERT_NE(r, qorb::ResultadoGeracao::Interrompida) << f.msgs.shown.back().text.toStdString();
    ASSERT_EQ(a.relatorio().arquivos.size(), 1u);
    const QString obtido = f.linhas(c.tipo, c.arquivo);
    if (c.semOrdem) {
        QStringList esperado = elementosRow(c.registros), lido = elementosRow(obtido);
        esperado.sort();
        lido.sort();
        EXPECT_EQ(lido.join('\n').toStdString(), esperado.join('\n').toStdString());
    } else {
        EXPECT_EQ(elementosRow(obtido).join('\n').toStdString(),
                  elementosRow(c.registros).join('\n').toStdString());
    }
    EXPECT_EQ(a.relatorio().arquivos[0].quantidade, elementosRow(c.registros).size());
    QStringList esperado;
    for (const QString &l : c.log)
        esperado << QString(l).replace(QStringLiteral("{saida}"), f.saida);
    EXPECT_EQ(GeradorFixture::log(a).join('\n').toStdString(), esperado.join('\n').toStdString());
}

// A run of entity 1 on a demo install (Carga Inicial, Orçamento and the Mensal of March 2012)
// with only the generators of the given files registered, as the demo tests of each group of
// files read it.
struct ExecucaoDemo {
    qorb::ResultadoGeracao resultado = qorb::ResultadoGeracao::Falha;
    std::string mensagem;             // the last message shown, empty when none was
    std::map<QString, int> registros; // records of each file (no ".XML"), summed over the types
    qorb::RecordDataset log;          // the run's in-memory log
};

inline ExecucaoDemo executarNaDemo(const QStringList &arquivos, bool gerarSemRegistros = false) {
    TempDir dir;
    qorb::OpcoesDemo o;
    o.pasta = dir.path() + "demo";
    o.pastaCache = pastaCacheTestes();
    qorb::criarInstalacaoDemo(o);
    ScopedEnv qorbDir{"QORB_DIR", dir.path() + "demo/"};
    qorb::RecordingMessages msgs;
    qorb::ScopedMessages scope{&msgs};
    qorb::RegistroGeradores geradores, registro;
    qorb::registrarGeradores(geradores);
    for (const QString &arquivo : arquivos)
        registro.registrar(arquivo, *geradores.buscar(arquivo));
    registro.limitarAosRegistrados(true);
    qorb::DM().conectar();
    const QString saida = dir.path() + "saida/";
    QDir().mkpath(saida);
    qorb::UAplic a(registro);
    qorb::OpcoesGeracao &op = a.preparar();
    op.pastaSaida = saida;
    op.itemEntidade =
        qorb::OpcoesGeracao::itemDeEntidade(1, "PREFEITURA MUNICIPAL DE SANTA AURORA DO NORTE");
    op.tipos = {true, true, true, false};
    op.indiceMes = 2;
    op.sequenciaConciliacao = "1";
    op.gerarSemRegistros = gerarSemRegistros;
    ExecucaoDemo e;
    e.resultado = a.executar();
    qorb::DM().desconectar();
    if (!msgs.shown.empty())
        e.mensagem = msgs.shown.back().text.toStdString();
    for (const qorb::LinhaArquivo &l : a.relatorio().arquivos)
        e.registros[l.arquivo.chopped(4)] += l.quantidade;
    // The run keeps its log; the demo's reading gets a copy of its rows.
    const qorb::RecordDataset &log = a.log().dados();
    e.log.setFields(qorb::camposLogEmMemoria());
    for (int r = 0; r < log.rowCount(); ++r) {
        const int n = e.log.appendRow();
        for (int c = 0; c < log.fieldCount() && c < e.log.fieldCount(); ++c)
            e.log.setValue(n, c, log.value(r, c));
    }
    return e;
}
