// The officials' windows and the public-debt balance, one table of cases: each window opens,
// refuses a row once per check (in order, with the focus on the field named), then saves it.
#include "EntryFixture.h"
#include "TFrmLocaliza.h"
#include "TFrmManual.h"
#include "TabelaJanelas.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace qorb;

namespace {

// A lookup nobody expects is closed and fails the test instead of waiting for an answer.
class SemPesquisas {
public:
    // Every 50 ms, if the active modal widget is a QDialog, records a failure with its class name
    // and rejects it so its exec() returns. The timer fires only while an event loop runs, such as
    // the one a modal dialog starts.
    SemPesquisas() {
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "unexpected dialog " << d->metaObject()->className();
                d->reject();
            }
        });
        m_timer.start(50);
    }

private:
    // The checks last as long as this object, which the test keeps alive around the whole loop
    // over windows.
    QTimer m_timer;
};

using Acao = std::function<void(TFrmManual &)>;

// One refusal of "Confirmar" and the input that then satisfies that check.
struct Passo {
    const char *mensagem; // what "Confirmar" answers
    const char *foco;     // the column whose control then has the focus
    Acao corrigir;
};

struct Caso {
    const char *classe;
    const char *cabecalho;
    std::vector<Passo> passos;
    // The query must return "1", meaning exactly one row was saved with the expected values.
    const char *conferir; // counts the saved row
};

// Finds the window's edit box by column name; a missing or disabled box aborts only this helper.
// Typing starts at the first position after clearing.
void digitarColuna(TFrmManual &w, const char *coluna, const QString &texto) {
    QLineEdit *e = w.edit(QString::fromLatin1(coluna));
    ASSERT_NE(e, nullptr) << coluna;
    ASSERT_TRUE(e->isEnabled()) << coluna;
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    e->home(false);
    QTest::keyClicks(e, texto);
}

// Captures pointers to string literals, which live for the whole program, so the action can run
// long after the table is built; the text is decoded as UTF-8.
Acao tipo(const char *coluna, const char *texto) {
    return [coluna, texto](TFrmManual &w) { digitarColuna(w, coluna, QString::fromUtf8(texto)); };
}

struct JanelasResponsaveisTest : EntryFixture {
    QString atividade; // an activity period of a mayor (type 03)
    QString divida;    // a public debt with a balance on 31/01/2012

    void SetUp() override {
        EntryFixture::SetUp();
        instalarTabelaTce("TIPO_RESPONSAVEL");
        instalarTabelaTce("TIPO_BEM");
        // An activity of responsible type 03 is stored and its key read back with MAX rather than
        // assumed from the 0 given.
        DM().executar("INSERT INTO TCEMT_RESPATIV (CODIGO, PESS_MATRICULA, TIPO_RESP, TIPO_ATIV, "
                      "DATA_REF, ORG_CODIGO, ORDENADOR) "
                      "VALUES (0, '0001', '03', '1', '2012-01-02', '02', 'SIM')");
        atividade = lerBanco("SELECT MAX(CODIGO) FROM TCEMT_RESPATIV");
        DM().executar("INSERT INTO TCEMT_DIVIDAPUBLICA (CODIGO, LEI, TIPO, EMPRESA) "
                      "VALUES (0, '10/2010', '01', 1)");
        divida = lerBanco("SELECT MAX(CODIGO) FROM TCEMT_DIVIDAPUBLICA");
        // A balance dated 31/01/2012 for the debt, which the TFrmDividaSaldo case runs into before
        // it can save.
        DM().executar("INSERT INTO TCEMT_DIVIDASALDO (CODDIVIDA, DATAREF, VALOR, QTDPARCELA) "
                      "VALUES (?, '2012-01-31', 1000.50, 10)",
                      {divida.toInt()});
    }

    // Built on each call because two actions capture this, reading the activity and debt keys that
    // SetUp stored.
    std::vector<Caso> casos() {
        const Acao codAtividade = [this](TFrmManual &w) { digitarColuna(w, "CODATIV", atividade); };
        const Acao codDivida = [this](TFrmManual &w) { digitarColuna(w, "CODDIVIDA", divida); };
        // In TFrmCadResp, "0001" passes the required check but is refused as already registered,
        // then "0009" is accepted. In TFrmDividaSaldo, the last refusal is the duplicate balance
        // for 31/01/2012, with the focus on the debt, and changing the date to 29/02/2012 lets it
        // save.
        return {
            {"TFrmCadResp",
             "Cadastro de Responsáveis",
             {
                 {"Campo \"Matricula\" Obrigatório!!!", "PESS_MATRICULA",
                  tipo("PESS_MATRICULA", "0001")},
                 {"Matrícula já Cadastrada!!!", "PESS_MATRICULA", tipo("PESS_MATRICULA", "0009")},
                 {"Campo \"Nome\" Obrigatório!!!", "NOME", tipo("NOME", "CARLA DIAS")},
                 {"Campo \"RG\" Obrigatório!!!", "RG", tipo("RG", "789")},
                 {"Campo \"Nome do Conjugue\" Obrigatório!!!", "CONJUGUE",
                  tipo("CONJUGUE", "PEDRO DIAS")},
                 {"Campo \"CPF do Conjugue\" Obrigatório!!!", "CPFCONJUGUE",
                  tipo("CPFCONJUGUE", "11144477735")},
                 {"Campo \"Nãe\" Obrigatório!!!", "NOMEMAE", tipo("NOMEMAE", "MARIA DIAS")},
                 {"Campo \"Endereço\" Obrigatório!!!", "ENDERECO", tipo("ENDERECO", "RUA A, 1")},
                 {"Campo \"Bairro\" Obrigatório!!!", "BAIRRO", tipo("BAIRRO", "CENTRO")},
                 {"Campo \"CEP\" Obrigatório!!!", "CEP", tipo("CEP", "78000000")},
                 {"Campo \"TELEFONE\" a partir de 2013 é Obrigatório!!!", "FONE",
                  tipo("FONE", "6533221100")},
                 {"Campo \"CELULAR\" a partir de 2013 é Obrigatório!!!", "CELULAR",
                  tipo("CELULAR", "6599887766")},
                 {"Campo \"E-MAIL\" a partir de 2013 é Obrigatório!!!", "EMAIL",
                  tipo("EMAIL", "carla@exemplo.mt.gov.br")},
             },
             "SELECT COUNT(*) FROM TCEMT_RESP WHERE PESS_MATRICULA = '0009' AND CASADO = 'SIM' "
             "AND CPFCONJUGUE = '111.444.777-35'"},
            {"TFrmRemResp",
             "Remuneração Responsável",
             {
                 {"Campo Entidade Obrigatório!!!", "EMPRESA", tipo("EMPRESA", "1")},
                 {"Campo Tipo do Responsável Obrigatório!!!", "TIPO", tipo("TIPO", "03")},
                 {"Campo Mês Obrigatório!!!", "MES", tipo("MES", "03")},
                 {"Campo Ano Obrigatório!!!", "ANO", tipo("ANO", "2012")},
                 {"Campo Lei Obrigatório!!!", "LEI", tipo("LEI", "123/2011")},
                 {"Campo Data da Lei Obrigatório!!!", "DTLEI", tipo("DTLEI", "10052011")},
                 {"Campo Data da Vigência Obrigatório!!!", "DTVIG", tipo("DTVIG", "01012012")},
                 {"Campo Valor Obrigatório!!!", "VALOR", tipo("VALOR", "15000,00")},
             },
             "SELECT COUNT(*) FROM TCEMT_REMRESP WHERE TIPO = '03' AND MES = '03' AND "
             "VALOR = 15000"},
            {"TFrmRespAtiv",
             "Responsável Período Atividade",
             {
                 {"Campo \"Responsável\" Obrigatório!!!", "PESS_MATRICULA",
                  tipo("PESS_MATRICULA", "0002")},
                 {"Campo \"Tipo Responsável\" Obrigatório!!!", "TIPO_RESP",
                  tipo("TIPO_RESP", "06")},
                 {"Campo \"Data Inicio/Fim\" Obrigatório!!!", "DATA_REF",
                  tipo("DATA_REF", "01032012")},
                 {"Campo \"Orgão\" Obrigatório!!!", "ORG_CODIGO", tipo("ORG_CODIGO", "03")},
             },
             "SELECT COUNT(*) FROM TCEMT_RESPATIV WHERE PESS_MATRICULA = '0002' AND "
             "TIPO_ATIV = '1' AND ORDENADOR = 'NÃO' AND DATA_REF = '2012-03-01'"},
            {"TFrmRespBem",
             "Declaração Bem Responsável",
             {
                 {"Campo \"Responsável\" Obrigatório!!!", "CODATIV", codAtividade},
                 {"Campo \"Data de Inscrição\" Obrigatório!!!", "DATA_DECL",
                  tipo("DATA_DECL", "05032012")},
                 {"Campo \"Tipo de Bem\" Obrigatório!!!", "TIPO_BEM", tipo("TIPO_BEM", "2")},
             },
             "SELECT COUNT(*) FROM TCEMT_RESPBEM WHERE TIPO_BEM = 2 AND "
             "DATA_DECL = '2012-03-05'"},
            {"TFrmRespDiv",
             "Responsável Saldo Dívida",
             {
                 {"Campo \"Resp.Ativ.\" Obrigatório!!!", "CODATIV", codAtividade},
                 {"Campo \"Data Saldo\" Obrigatório!!!", "DATASALDO",
                  tipo("DATASALDO", "31032012")},
                 {"Campo \"Origem da Dívida\" Obrigatório!!!", "ORIGEM_DIVIDA",
                  tipo("ORIGEM_DIVIDA", "FINANCIAMENTO IMOBILIARIO")},
                 {"Campo \"Valor\" Obrigatório!!!", "VALOR", tipo("VALOR", "85000,10")},
             },
             "SELECT COUNT(*) FROM TCEMT_RESPDIV WHERE DATASALDO = '2012-03-31' AND "
             "VALOR = 85000.10"},
            {"TFrmDividaSaldo",
             "Lançamento de Saldo da Dívida Pública",
             {
                 {"Campo Dívida Obrigatório!!!", "CODDIVIDA", codDivida},
                 {"Campo Data de Referencia Obrigatório!!!", "DATAREF",
                  tipo("DATAREF", "31012012")},
                 {"Campo Valor Obrigatório!!!", "VALOR", tipo("VALOR", "900")},
                 {"Campo Quantidade Obrigatório!!!", "QTDPARCELA", tipo("QTDPARCELA", "9")},
                 {"Dívida já Cadatrada na data de 31/01/2012!!!", "CODDIVIDA",
                  tipo("DATAREF", "29022012")},
             },
             "SELECT COUNT(*) FROM TCEMT_DIVIDASALDO WHERE DATAREF = '2012-02-29' AND "
             "QTDPARCELA = 9"},
        };
    }
};

} // namespace

TEST_F(JanelasResponsaveisTest, EachWindowRefusesOncePerCheckThenSaves) {
    SemPesquisas semPesquisas;
    for (const Caso &c : casos()) {
        SCOPED_TRACE(c.classe);
        // The descriptor must exist for every class listed, and it is moved into a window built on
        // the stack, so each case gets a new window.
        auto d = descritorJanela(QString::fromLatin1(c.classe));
        ASSERT_TRUE(d);
        TFrmManual w(std::move(*d));
        ASSERT_TRUE(ativar(w));
        EXPECT_EQ(w.windowTitle(), "TCE - MT");
        EXPECT_EQ(w.lblCabecalho()->text(), QString::fromUtf8(c.cabecalho));
        EXPECT_EQ(w.btnAltera()->objectName(), "BTNALTERA");
        // "Incluir" must put the window into editing before any check runs.
        QTest::mouseClick(w.btnIncluir(), Qt::LeftButton);
        ASSERT_TRUE(w.emEdicao());
        // Each "Confirmar" must warn with the step's text, focus the named column's control and
        // stay in editing before that step's input is typed.
        for (const Passo &p : c.passos) {
            SCOPED_TRACE(p.mensagem);
            QTest::mouseClick(w.btnConfirma(), Qt::LeftButton);
            EXPECT_EQ(ultima(), QString::fromUtf8(p.mensagem));
            EXPECT_EQ(msgs.shown.back().kind, MsgKind::Warning);
            EXPECT_EQ(QApplication::focusWidget(), w.controle(QString::fromLatin1(p.foco)));
            ASSERT_TRUE(w.emEdicao());
            p.corrigir(w);
        }
        QTest::mouseClick(w.btnConfirma(), Qt::LeftButton);
        EXPECT_EQ(ultima(), "Registro Gravado com Sucesso!!!");
        EXPECT_FALSE(w.emEdicao());
        // After saving, the case's query counts exactly one row with the typed values.
        EXPECT_EQ(lerBanco(QString::fromUtf8(c.conferir)), "1");
        w.close();
    }
}
