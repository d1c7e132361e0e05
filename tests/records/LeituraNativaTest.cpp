// The run's rows fetched straight from the client library give the same court files, to the
// byte, as the rows read through Qt's driver (exact amounts from the derived table cast to
// text): on the demo install, a Carga Inicial + Orçamento + Mensal (March) run each way; and
// every statement that run sent gives the same columns, values, types and errors both ways.
#include "Decimal.h"
#include "GeracaoNaDemo.h"

#include <set>

using namespace qorb;

namespace {

struct Enviada {
    QString sql;
    QVariantList parametros;
};

// Runs the three types of March on the demo install into `saida`, reading natively or not;
// the statements sent (each text once, with its first values), when asked.
void gerar(const QString &pasta, const QString &saida, bool nativa,
           std::vector<Enviada> *enviadas = nullptr) {
    std::set<QString> vistas;
    gerarNaDemo(pasta, saida, {true, true, true, false}, 2, [&](TDM &sessao) {
        sessao.leituraNativa = nativa;
        if (enviadas)
            sessao.aoConsultar = [&](const QString &sql, const QVariantList &p) {
                if (vistas.insert(sql).second)
                    enviadas->push_back({sql, p});
            };
    });
}

// A read in full, as a test compares it: columns, every value with its type, the error.
std::string lerTudo(const QString &sql, const QVariantList &parametros, bool nativa,
                    int *nativas) {
    DM().leituraNativa = nativa;
    std::string s;
    try {
        Cursor c = DM().cursor(sql, parametros);
        *nativas += c.nativa();
        s = c.campos().join('|').toStdString() + "\n";
        QVariantList l;
        while (c.proxima(l)) {
            for (const QVariant &v : l) {
                s += v.metaType().name() ? v.metaType().name() : "?";
                if (v.isNull())
                    s += " null";
                else if (v.metaType() == QMetaType::fromType<Decimal>())
                    s += ' ' + v.value<Decimal>().texto().toStdString();
                else if (v.metaType() == QMetaType::fromType<double>())
                    s += ' ' + QString::number(v.toDouble(), 'g', 17).toStdString();
                else if (v.metaType() == QMetaType::fromType<QDateTime>())
                    s += ' ' + v.toDateTime().toString(Qt::ISODateWithMs).toStdString();
                else
                    s += " [" + v.toString().toStdString() + ']';
                s += '|';
            }
            s += '\n';
        }
    } catch (const DatabaseError &e) {
        s += std::string("erro: ") + e.what();
    }
    return s;
}

} // namespace

TEST(LeituraNativaNaDemo, OsMesmosArquivosEOsMesmosValoresQuePeloDriver) {
    TempDir dir;
    OpcoesDemo o;
    o.pasta = dir.path() + "demo";
    o.escala = 1;
    o.pastaCache = pastaCacheTestes();
    criarInstalacaoDemo(o);
    const QString pasta = dir.path() + "demo/";
    std::vector<Enviada> enviadas;
    gerar(pasta, dir.path() + "nativa/", true, &enviadas);
    gerar(pasta, dir.path() + "driver/", false);
    const std::map<QString, QByteArray> nativa = arquivosDoTribunal(dir.path() + "nativa/");
    const std::map<QString, QByteArray> driver = arquivosDoTribunal(dir.path() + "driver/");
    ASSERT_GT(nativa.size(), 100u);
    QStringList nomes, diferentes;
    for (const auto &[nome, bytes] : nativa) {
        nomes << nome;
        const auto it = driver.find(nome);
        if (it == driver.end() || it->second != bytes)
            diferentes << nome;
    }
    EXPECT_EQ(nativa.size(), driver.size());
    EXPECT_TRUE(diferentes.isEmpty()) << diferentes.join('\n').toStdString();

    // Statement by statement, in the run's snapshot and with the run's exact reading.
    ASSERT_GT(enviadas.size(), 100u);
    ScopedEnv qorbDir("QORB_DIR", pasta);
    RecordingMessages msgs;
    ScopedMessages scope(&msgs);
    DM().conectar();
    DM().valoresExatos = true;
    DM().iniciarTransacao();
    int nativas = 0, driverNativas = 0;
    for (const Enviada &e : enviadas) {
        SCOPED_TRACE(e.sql.toStdString());
        const std::string pelaBiblioteca = lerTudo(e.sql, e.parametros, true, &nativas);
        EXPECT_EQ(pelaBiblioteca, lerTudo(e.sql, e.parametros, false, &driverNativas));
    }
    DM().rollback();
    DM().valoresExatos = false;
    DM().leituraNativa = true;
    DM().desconectar();
    EXPECT_EQ(driverNativas, 0);
    // Nearly every statement of the run is read natively (those with a BLOB are not).
    EXPECT_GT(nativas, int(enviadas.size()) * 9 / 10) << nativas << " of " << enviadas.size();
}
