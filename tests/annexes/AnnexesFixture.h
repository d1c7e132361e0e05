#pragma once
// A program folder with QORB.INI and the 2012 database built from db/schema plus a client row
// and a crest, connected; message boxes and the manager's dialogs answered by the test.

#include "BaseDados.h"
#include "DialogosLayout.h"
#include "Messages.h"
#include "TempDir.h"
#include "TestDatabase.h"
#include "TrataErros.h"

#include <QImage>
#include <QProcess>
#include <QStringList>
#include <deque>
#include <gtest/gtest.h>

inline const QString kDadosAnexos = R"(
INSERT INTO CADCLI (CLNT1, MEXER, CGC, ENDERE, CID, EMPRESA)
  VALUES ('MUNICIPIO DE TESTE', '2012', '12.345.678/0001-95', 'RUA DAS FLORES, 10', 'CUIABA', 1);
INSERT INTO TABEMPRESA (EMPRESA, NOME, CGC, COD_TCE, MNOME, ENDERECO)
  VALUES (1, 'PREFEITURA MUNICIPAL DE TESTE', '12.345.678/0001-95', '1111111', 'T',
  'PRACA CENTRAL, 1');
)";

// Answers the manager's dialogs from queues and records what was asked.
class DialogosTeste : public qorb::DialogosLayout {
public:
    struct Pergunta {
        QString titulo, rotulo, valorInicial;
    };
    std::vector<Pergunta> perguntas;
    std::deque<std::optional<QString>> respostas; // nullopt = Cancel; empty queue = Cancel

    QStringList filtros;
    QString proposto;
    QString pastaAbrir;
    std::deque<QString> arquivos; // answers of both file dialogs ("" = Cancel)

    int edicoes = 0;
    std::function<void(qorb::ReportTemplate &)> editar; // what the "designer" does
    QString ajuda, topico;

    bool pedirTexto(QWidget *, const QString &titulo, const QString &rotulo,
                    QString &valor) override {
        perguntas.push_back({titulo, rotulo, valor});
        if (respostas.empty())
            return false;
        const std::optional<QString> r = respostas.front();
        respostas.pop_front();
        if (!r)
            return false;
        valor = *r;
        return true;
    }
    QString arquivoParaSalvar(QWidget *, const QString &filtro, const QString &p) override {
        filtros << filtro;
        proposto = p;
        return proximoArquivo();
    }
    QString arquivoParaAbrir(QWidget *, const QString &filtro, const QString &pasta) override {
        filtros << filtro;
        pastaAbrir = pasta;
        return proximoArquivo();
    }
    bool confirmarDesigner = true; // false: the designer is cancelled, its edits dropped
    bool editarLayout(QWidget *, qorb::ReportTemplate &modelo, const qorb::PipelineSet &) override {
        ++edicoes;
        if (!confirmarDesigner)
            return false;
        if (editar)
            editar(modelo);
        return true;
    }
    bool abrirAjuda(const QString &arquivo, const QString &t) override {
        ajuda = arquivo;
        topico = t;
        return true;
    }

private:
    QString proximoArquivo() {
        if (arquivos.empty())
            return QString();
        const QString a = arquivos.front();
        arquivos.pop_front();
        return a;
    }
};

struct AnnexesFixture : ::testing::Test {
    TempDir dir;
    ScopedEnv qorbDir{"QORB_DIR", dir.path()};
    qorb::RecordingMessages msgs;
    qorb::ScopedMessages scope{&msgs};
    DialogosTeste dialogos;
    qorb::DialogosLayout *dialogosAnteriores = nullptr;

    void SetUp() override {
        escreverQorbIni(dir.path(), dir.path());
        criarBancoDeTeste(dir.path() + "ARQ2012/QORB2012.FDB", schemaScripts() << kDadosAnexos);
        qorb::DM().conectar(dir.path() + "ARQ2012/QORB2012.FDB");
        qorb::setLeitorBloqueio([](qorb::BloqueioBanco &) { return false; });
        dialogosAnteriores = qorb::setDialogosLayout(&dialogos);
    }

    void TearDown() override {
        qorb::setDialogosLayout(dialogosAnteriores);
        qorb::setLeitorBloqueio({});
        qorb::DM().rollback();
        qorb::DM().desconectar();
    }

    // A stored layout written straight into the table; returns its CODIGO.
    static int inserirLayout(const QString &nome, const QByteArray &layout,
                             const QString &formulario = QStringLiteral("FRMTESTE"),
                             const QString &componente = QStringLiteral("RELTESTE"),
                             const QString &padrao = QStringLiteral("N"),
                             const QVariant &chave = QVariant(QMetaType::fromType<int>())) {
        qorb::DM().executar(
            QStringLiteral("INSERT INTO RB_RELATORIOS (PASTA, CODIGO, NOME, TIPO, MODIFICADO, "
                           "LAYOUT, FORMULARIO, PADRAO, COMPONENTE, CHAVE_TAVORIN) VALUES "
                           "(0, 0, ?, 1, ?, ?, ?, ?, ?, ?)"),
            {nome, QDateTime(QDate(2012, 3, 5), QTime(14, 7, 9)), layout, formulario, padrao,
             componente, chave});
        return lerBanco(QStringLiteral("SELECT MAX(CODIGO) FROM RB_RELATORIOS")).toInt();
    }

    // One value read straight from the database.
    static QString lerBanco(const QString &sql, const QVariantList &params = {}) {
        const qorb::Tabela t = qorb::DM().abrir(sql, params);
        return t.vazia() ? QString() : t.texto(0, 0);
    }
    static QByteArray lerLayout(const QString &nome) {
        const qorb::Tabela t = qorb::DM().abrir(
            QStringLiteral("SELECT LAYOUT FROM RB_RELATORIOS WHERE NOME = ?"), {nome});
        return t.vazia() ? QByteArray() : t.valor(0, 0).toByteArray();
    }
    static int contar(const QString &where = QStringLiteral("1 = 1"),
                      const QVariantList &params = {}) {
        return lerBanco(QStringLiteral("SELECT COUNT(*) FROM RB_RELATORIOS WHERE ") + where, params)
            .toInt();
    }

    QStringList textos() const { return msgs.texts(); }
};

// The text of each page of a PDF ("pdftotext -layout", pages split on form feeds).
inline QStringList paginasPdf(const QString &pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                          QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    QStringList paginas = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty())
        paginas.removeLast();
    return paginas;
}

// The text with every run of blanks made one blank.
inline QString simplificado(const QString &texto) {
    return texto.simplified();
}

// True when the needles come in this order in the text.
inline bool emOrdem(const QString &texto, const QStringList &agulhas) {
    qsizetype de = 0;
    for (const QString &a : agulhas) {
        const qsizetype i = texto.indexOf(a, de);
        if (i < 0)
            return false;
        de = i + a.size();
    }
    return true;
}
