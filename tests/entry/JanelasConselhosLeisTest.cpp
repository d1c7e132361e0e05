// The council, social-security, internal-control, law, fiscal-responsibility, bank, consortium
// and fiscal-risk windows driven offscreen: each one refuses a row field by field with its own
// messages in their order and saves it once complete; then what some of them add (the CPF and
// four-month checks on leaving a field, the empty type of entity, the central body, the court
// lists).
#include "EntryFixture.h"
#include "TFrmManual.h"
#include "TabelaJanelas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

using namespace qorb;

namespace {

// One field of a case: the value put into it and, when the window checks it, the message that
// "Confirmar" shows while it is still missing. A value goes into a box as typed, into a list as
// the text of its item, into a check box as "S" or "N", into a radio group as its value.
struct Passo {
    const char *coluna;
    const char *valor;
    // Null when the window does not demand the field. No Confirmar click is made before filling
    // it, as for ORGAO in TFrmSci or every field of TFrmLdoRisco.
    const char *mensagem = nullptr;
};

struct CasoJanela {
    // Descriptor name given to descritorJanela and looked up in janelasManuaisConstruidas.
    const char *classe;
    // Expected text of the window's header label, compared as UTF-8.
    const char *cabecalho;
    std::vector<Passo> passos; // in the order of the window's checks
    // Columns joined with '|' so that lerBanco returns the whole saved row as one string. Each
    // case reads a different table, so rows saved by earlier cases never show up.
    const char *consulta;      // one text of the saved row
    // Shows how typed values come back. "05032012" is stored as 2012-03-05, "11,5" as 11.50, CPF
    // digits gain their punctuation (111.444.777-35), and MESANO "002012" reads back as "00/2012".
    const char *esperado;
    // Court tables installed in the court folder before the window is built. Installs accumulate
    // across cases within one test.
    std::vector<const char *> tabelasTce = {};
    // Expected as the single message after the final Confirmar.
    const char *gravado = "Registro Gravado com Sucesso!!!";
};

// Shared by every case whose first demanded field is EMPRESA.
const char *const kEntidade = "Campo Entidade Obrigatório!!!";

// The council's type, nature and start date, first in the three council windows.
std::vector<Passo> conselho(std::vector<Passo> demais) {
    // The entity comes first, then type, nature and start date. The window-specific steps are
    // appended after them in check order.
    std::vector<Passo> p{{"EMPRESA", "1", kEntidade},
                         {"TIPO_CONSELHO", "04-Saúde", "Campo Tipo de Conselho Obrigatório!!!"},
                         {"NATUREZA", "01-Fiscal", "Campo Natureza Obrigatório!!!"},
                         {"DATAINICIO", "05032012", "Campo Data Obrigatório!!!"}};
    p.insert(p.end(), demais.begin(), demais.end());
    return p;
}

// Built once on first call and reused. In the TFrmLdoRisco case no step has a message, so the loop
// never clicks Confirmar before the final save. Its stored TIPO "3" differs from the description
// that was chosen.
const std::vector<CasoJanela> &casos() {
    static const std::vector<CasoJanela> c{
        {"TFrmConselho", "Lançamento de Conselhos Municipais",
         conselho({{"LEI_NUMERO", "120", "Campo Lei Número Obrigatório!!!"},
                   {"ANOLEI", "2011", "Campo Ano Lei Obrigatório!!!"}}),
         "SELECT EMPRESA || '|' || TIPO_CONSELHO || '|' || NATUREZA || '|' || DATAINICIO || '|' "
         "|| LEI_NUMERO || '|' || ANOLEI FROM TCEMT_CONSMUNIC",
         "1|04-Saúde|01-Fiscal|2012-03-05|120|2011"},
        {"TFrmConselhomembro", "Lançamento de Membros do Conselho Municipal",
         conselho({{"NUMDOCUMENTO", "15", "Campo Documento Obrigatório!!!"},
                   {"CPF", "11144477735", "Campo CPF Obrigatório!!!"},
                   {"NOME", "ANA MARIA D'ÁVILA", "Campo Nome Obrigatório!!!"},
                   {"TIPO_MEMBRO", "3-Presidente", "Campo Tipo de Membro Obrigatório!!!"},
                   {"DATAVIGENCIA", "04032014", "Campo Data de Vigência Obrigatório!!!"},
                   {"REPRESENTATIVIDADE", "SECRETARIA DE SAÚDE",
                    "Campo Representatividade Obrigatório!!!"},
                   {"TIPODOCUMENTO", "1-Decreto", "Campo Tipo de Documento Obrigatório!!!"},
                   {"DATADOCUMENTO", "01032012", "Campo Data do Documento Obrigatório!!!"}}),
         "SELECT NUMDOCUMENTO || '|' || CPF || '|' || NOME || '|' || TIPO_MEMBRO || '|' || "
         "DATAVIGENCIA || '|' || REPRESENTATIVIDADE || '|' || TIPODOCUMENTO || '|' || "
         "DATADOCUMENTO FROM TCEMT_CONSMEMBRO",
         "15|111.444.777-35|ANA MARIA D'ÁVILA|3-Presidente|2014-03-04|SECRETARIA DE "
         "SAÚDE|1-Decreto|2012-03-01"},
        {"TFrmConselhoReuniao", "Lançamento de Reunião de Conselho",
         conselho({{"DATAREUNIAO", "12032012", "Campo Data da Reunião Obrigatório!!!"},
                   {"TIPOREUNIAO", "2-Ordinárias", "Campo Tipo da Reunião Obrigatório!!!"}}),
         "SELECT TIPO_CONSELHO || '|' || DATAINICIO || '|' || DATAREUNIAO || '|' || TIPOREUNIAO "
         "FROM TCEMT_CONSREUNIAO",
         "04-Saúde|2012-03-05|2012-03-12|2-Ordinárias"},
        {"TFrmPrevBeneficio",
         "Lançamento da Tabela Previdência Beneficio",
         {{"EMPRESA", "1", kEntidade},
          {"TIPOBENEFICIO", "01-Salário Família", "Campo Tipo de Benefício Obrigatório!!!"},
          {"LEI_NUMERO", "120", "Campo Lei Número Obrigatório!!!"},
          {"ANOLEI", "2011", "Campo Ano Lei Obrigatório!!!"}},
         "SELECT EMPRESA || '|' || TIPOBENEFICIO || '|' || LEI_NUMERO || '|' || ANOLEI FROM "
         "TCEMT_PREVBENEFICIO",
         "1|01-Salário Família|120|2011"},
        {"TFrmPrevContribuicao",
         "Lançamento de Aliquota de Contribuição",
         {{"EMPRESA", "1", kEntidade},
          {"TIPOCONTRIBUICAO", "2-Servidor", "Campo Tipo de Contribuição Obrigatório!!!"},
          {"LEI_NUMERO", "120", "Campo Lei Número Obrigatório!!!"},
          {"ANOLEI", "2011", "Campo Ano Lei Obrigatório!!!"},
          {"ALIQUOTA", "11,5", "Campo Aliquota Obrigatório!!!"}},
         "SELECT TIPOCONTRIBUICAO || '|' || LEI_NUMERO || '|' || ANOLEI || '|' || ALIQUOTA FROM "
         "TCEMT_PREVCONTRIBUICAO",
         "2-Servidor|120|2011|11.50"},
        {"TFrmPrevDespesa",
         "Lançamento de Despesa Realizadas",
         {{"EMPRESA", "1", kEntidade},
          {"TIPODESPESA", "04-Despesa Administrativa", "Campo Tipo de Despesa Obrigatório!!!"},
          {"MES", "03-Março", "Campo Mês de Referência Obrigatório!!!"},
          {"VALOR", "2500,75", "Campo Valor da Despesa Obrigatório!!!"}},
         "SELECT TIPODESPESA || '|' || MES || '|' || VALOR FROM TCEMT_PREVDESPESA",
         "04-Despesa Administrativa|03-Março|2500.75"},
        {"TFrmPrevFolha",
         "Folha Segurado",
         {{"EMPRESA", "1", kEntidade},
          {"TIPOENTIDADE", "3-Previdência Social", "Campo Tipo de Entidade Obrigatório!!!"},
          {"TIPORFOLHA", "2-Inativo", "Campo Tipo de Folha Obrigatório!!!"},
          {"MES", "03-Março", "Campo Mês de Referência Obrigatório!!!"},
          {"UGCODIGO", "1111111", "Campo Código da UG Obrigatório!!!"},
          {"VALOR", "12345,67", "Campo Valor da Despesa Obrigatório!!!"}},
         "SELECT UGCODIGO || '|' || TIPOENTIDADE || '|' || TIPORFOLHA || '|' || MES || '|' || "
         "VALOR FROM TCEMT_PREVFOLHA",
         "1111111|3-Previdência Social|2-Inativo|03-Março|12345.67"},
        {"TFrmPrevRecurso",
         "Lançamento de Origem do Recurso",
         {{"EMPRESA", "1", kEntidade},
          {"TIPOENTIDADE", "1-Prefeitura", "Campo Tipo de Entidade Obrigatório!!!"},
          {"TIPORECURSO", "3-Aplicação Financeira", "Campo Tipo de Recurso Obrigatório!!!"},
          {"MES", "03-Março", "Campo Mês de Referência Obrigatório!!!"},
          {"DATA", "15032012", "Campo Data Obrigatório!!!"},
          {"VALOR", "800", "Campo Valor da Despesa Obrigatório!!!"},
          {"UGCODIGO", "1111111", "Campo Código da UG Obrigatório!!!"}},
         "SELECT UGCODIGO || '|' || TIPOENTIDADE || '|' || TIPORECURSO || '|' || DATA || '|' || "
         "MES || '|' || VALOR FROM TCEMT_PREVRECURSO",
         "1111111|1-Prefeitura|3-Aplicação Financeira|2012-03-15|03-Março|800.00"},
        {"TFrmSci",
         "Controle Interno SCI",
         {{"EMPRESA", "1", kEntidade},
          {"MES", "03", "Campo Mês Obrigatório!!!"},
          {"ANO", "2012", "Campo Ano Obrigatório!!!"},
          {"IMPLANTADO", "SIM", "Campo Implantado Obrigatório!!!"},
          {"LEI", "130/2011", "Campo Lei Obrigatório!!!"},
          {"DTLEI", "01082011", "Campo Data da Lei Obrigatório!!!"},
          {"ORGAO", "2"}},
         "SELECT EMPRESA || '|' || MES || '|' || ANO || '|' || IMPLANTADO || '|' || ORGAO || '|' "
         "|| LEI || '|' || DTLEI FROM TCEMT_SCI",
         "1|03|2012|SIM|2|130/2011|2011-08-01"},
        {"TFrmCiNormas",
         "Cadatro de Controle Interno Normas",
         {{"EMPRESA", "1", kEntidade},
          {"DATA_CADASTRO", "15032012", "Campo Data de Cadastro Obrigatório!!!"},
          {"SADM", "3", "Campo Sistema Administrativo Obrigatório!!!"},
          {"ASSUNTO", "NORMA DE COMPRAS", "Campo Assunto/Norma Obrigatório!!!"}},
         "SELECT EMPRESA || '|' || DATA_CADASTRO || '|' || SADM || '|' || ASSUNTO FROM "
         "TCEMT_CINORMAS",
         "1|2012-03-15|3|NORMA DE COMPRAS",
         {"SISTEMA_ADMINISTRATIVO"}},
        {"TFrmCiPlano",
         "Controle Interno Plano",
         {{"EMPRESA", "1", kEntidade},
          {"SADM", "3", "Campo Sistema Administrativo Obrigatório!!!"},
          {"MES", "03", "Campo Mês Obrigatório!!!"},
          {"ANO", "2012", "Campo Ano Obrigatório!!!"},
          {"PERC", "45,5", "Campo Percentual Conclusão Obrigatório!!!"}},
         "SELECT EMPRESA || '|' || SADM || '|' || MES || '|' || ANO || '|' || PERC FROM "
         "TCEMT_CIPLANO",
         "1|3|03|2012|45.50",
         {"SISTEMA_ADMINISTRATIVO"}},
        {"TFrmLeiManual",
         "Lançamento Manual de Leis",
         {{"EMPRESA", "1", kEntidade},
          {"LEI_NUMERO", "120", "Campo Lei Obrigatório!!!"},
          {"ESFERA", "3-Municipal", "Campo Esfera Obrigatório!!!"},
          {"NATUREZA", "22-Conselhos", "Campo Natureza Obrigatório!!!"},
          {"DATAAPROVACAO", "10052011", "Campo Data de Aprovação Obrigatório!!!"},
          {"LEI_ALTERA", "N", "Campo Altera Lei Obrigatório!!!"},
          {"LEI_DATAPUBLICACAO", "12052011"},
          {"LEI_VEICCOMUNICACAO", "DIÁRIO OFICIAL"}},
         "SELECT EMPRESA || '|' || LEI_NUMERO || '|' || ESFERA || '|' || NATUREZA || '|' || "
         "DATAAPROVACAO || '|' || LEI_ALTERA || '|' || LEI_DATAPUBLICACAO || '|' || "
         "LEI_VEICCOMUNICACAO FROM TCEMT_LEI",
         "1|120|3-Municipal|22-Conselhos|2011-05-10|N|2011-05-12|DIÁRIO OFICIAL"},
        {"TFrmAudiencia",
         "Lançamento de Audiências Públicas",
         {{"EMPRESA", "1", kEntidade},
          {"LRFAP_DATA", "28032012", "Campo Data Obrigatório!!!"},
          {"LRFAP_EXERCICIO", "2012", "Campo Exercicio Obrigatório!!!"},
          {"LRFAP_QUADRIMESTRE", "1", "Campo Quadrimestre Obrigatório!!!"}},
         "SELECT EMPRESA || '|' || LRFAP_DATA || '|' || LRFAP_EXERCICIO || '|' || "
         "LRFAP_QUADRIMESTRE FROM TCEMT_LRF_AUDIENCIA",
         "1|2012-03-28|2012|1"},
        {"TFrmAnexo",
         "Lançamento de Publicação de Anexos",
         {{"EMPRESA", "1", kEntidade},
          {"LRFPA_EXERCICIO", "2012", "Campo Exercicio Obrigatório!!!"},
          {"LRFPA_TIPO", "RGF", "Campo Tipo Obrigatório!!!"},
          {"LRFPA_PERIODO", "1", "Campo Periodo Obrigatório!!!"},
          {"LRFPA_PERIODICIDADE", "Quadrimestral", "Campo Periodicidade Obrigatório!!!"},
          {"LRFPA_DATA", "30032012", "Campo Data Obrigatório!!!"},
          {"LRFPA_VEICCOMUNICACAO", "DIÁRIO OFICIAL DE CONTAS",
           "Campo Veículo de Comunicação Obrigatório!!!"}},
         "SELECT LRFPA_EXERCICIO || '|' || LRFPA_TIPO || '|' || LRFPA_PERIODO || '|' || "
         "LRFPA_PERIODICIDADE || '|' || LRFPA_DATA || '|' || LRFPA_VEICCOMUNICACAO FROM "
         "TCEMT_LRF_ANEXOS",
         "2012|RGF|1|Quadrimestral|2012-03-30|DIÁRIO OFICIAL DE CONTAS"},
        {"TFrmEstimativa",
         "Lançamento de Estimativa de Impacto",
         {{"ENTIDADE", "1", kEntidade},
          {"DATA", "12032012", "Campo Data Obrigatório!!!"},
          {"DECLARACAO", "S"},
          {"ATO", "DECRETO 15/2012", "Campo Ato Administrativo Obrigatório!!!"}},
         "SELECT ENTIDADE || '|' || DATA || '|' || COALESCE(TIPO, 'sem tipo') || '|' || "
         "DECLARACAO || '|' || ATO FROM TCEMT_LRF_ESTIMATIVA",
         "1|2012-03-12|sem tipo|S|DECRETO 15/2012",
         {"TIPO_IMPACTO_LRF"}},
        {"TFrmBcoNOficial",
         "Lançamento Manual de Banco não Oficial",
         {{"MESANO", "002012", "Informe o Mês e o Ano de Refêrencia!!!"},
          {"CODIGO_BANCO", "756", "Informe o número do Banco!!!"},
          {"LEI_NUMERO", "77", "Informe o número da Lei!!!"},
          {"ANOLEI", "2010", "Informe o Ano da Lei!!!"},
          {"EMPRESA", "2", "Informe a Entidade!!!"}},
         "SELECT MESANO || '|' || CODIGO_BANCO || '|' || LEI_NUMERO || '|' || ANOLEI || '|' || "
         "EMPRESA FROM TCEMT_BCONOF",
         "00/2012|756|77|2010|2"},
        {"TFrmConsorcio",
         "Lançamento Manual de Consórcios",
         {{"EMPRESA", "1", kEntidade},
          {"DATAINICIO", "01032012", "Campo Data Inicio Obrigatório!!!"},
          {"DATAFIM", "31122012", "Campo Data Fim Obrigatório!!!"},
          {"CODIGOMUNICIPIO", "510340", "Campo Código do Municipio Obrigatório!!!"}},
         "SELECT EMPRESA || '|' || CODIGOMUNICIPIO || '|' || DATAINICIO || '|' || DATAFIM FROM "
         "TCEMT_CONSORCIO",
         "1|510340|2012-03-01|2012-12-31"},
        {"TFrmLdoRisco",
         "LDO Passivo/Riscos",
         {{"LEI", "280/2011"},
          {"TIPO", "AVAIS E GARANTIAS CONCEDIDAS"},
          {"VALOR", "50000"},
          {"PASSIVO", "AVAIS À COOPERATIVA"},
          {"PROVIDENCIA", "RESERVA DE CONTINGÊNCIA"}},
         "SELECT LEI || '|' || TIPO || '|' || VALOR || '|' || PASSIVO || '|' || PROVIDENCIA "
         "FROM TCEMT_LDORISCO",
         "280/2011|3|50000.00|AVAIS À COOPERATIVA|RESERVA DE CONTINGÊNCIA",
         {"TIPO_PASSIVO_CONTINGENTE"}},
    };
    return c;
}

struct JanelasConselhosLeisTest : EntryFixture {
    // EXPECT rather than ASSERT because a gtest ASSERT cannot return a value. A missing descriptor
    // yields nullptr and one recorded failure.
    static std::unique_ptr<TFrmManual> janela(const char *classe) {
        auto d = descritorJanela(QString::fromLatin1(classe));
        EXPECT_TRUE(d) << classe;
        return d ? std::make_unique<TFrmManual>(std::move(*d)) : nullptr;
    }

    // Puts a value into the field's control as a person would.
    static void preencher(TFrmManual &w, const QString &coluna, const QString &valor) {
        // Controls are tried in order: box, list, check box, radio group. The first one found for
        // the column takes the value.
        if (QLineEdit *e = w.edit(coluna)) {
            digitar(e, valor);
        } else if (QComboBox *c = w.lista(coluna)) {
            // findText needs the exact item text. When the item is absent, the ASSERT returns from
            // preencher and no index is set.
            const int i = c->findText(valor);
            ASSERT_GE(i, 0) << valor.toStdString();
            c->setCurrentIndex(i);
        } else if (QCheckBox *k = w.marca(coluna)) {
            // Any value other than "S", including empty, unchecks.
            k->setChecked(valor == QLatin1String("S"));
        } else if (QGroupBox *g = w.grupo(coluna)) {
            // The value is the 1-based position of the button in findChildren order. For example,
            // "2" clicks botoes.at(1).
            const auto botoes = g->findChildren<QRadioButton *>();
            ASSERT_LT(valor.toInt() - 1, botoes.size());
            // On the button's mark: a click beside its text is no click.
            QRadioButton *r = botoes.at(valor.toInt() - 1);
            // Six pixels from the left edge at half height, where the round mark is drawn.
            QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2));
        } else {
            // FAIL is fatal, so it ends preencher and marks the test as failed.
            FAIL() << "no control for " << coluna.toStdString();
        }
    }
};

} // namespace

// Each case follows the same path: install court tables, build and activate, check title and
// header, then Incluir. For every demanded step, Confirmar must refuse with exactly that warning
// before the field is filled. A last Confirmar then saves. Every case runs inside one test on one
// database.
TEST_F(JanelasConselhosLeisTest, EachWindowRefusesAMissingFieldWithItsMessageAndSavesTheRow) {
    for (const CasoJanela &c : casos()) {
        SCOPED_TRACE(c.classe);
        for (const char *t : c.tabelasTce)
            instalarTabelaTce(QString::fromLatin1(t));
        // The class must also be among the windows built by the manual-window table, not only have
        // a descriptor.
        EXPECT_TRUE(janelasManuaisConstruidas().contains(QString::fromLatin1(c.classe)));
        auto w = janela(c.classe);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(ativar(*w));
        EXPECT_EQ(w->windowTitle(), "TCE - MT");
        EXPECT_EQ(w->lblCabecalho()->text(), QString::fromUtf8(c.cabecalho));
        clicar(w->btnIncluir());
        for (const Passo &p : c.passos) {
            SCOPED_TRACE(p.coluna);
            const QString coluna = QString::fromLatin1(p.coluna);
            if (p.mensagem) {
                // Cleared before each click, so the size check counts only the messages from this
                // click.
                msgs.shown.clear();
                clicar(w->btnConfirma());
                // On failure all texts are joined for the report, and the whole test stops,
                // including later cases.
                ASSERT_EQ(msgs.shown.size(), 1u) << textos().join('|').toStdString();
                EXPECT_EQ(ultima(), QString::fromUtf8(p.mensagem));
                EXPECT_EQ(msgs.shown.back().kind, MsgKind::Warning);
                EXPECT_EQ(msgs.shown.back().title, "Atenção");
                // A refused Confirmar leaves the window in edit mode with the row still pending.
                EXPECT_TRUE(w->emEdicao());
                // Focus is checked only for boxes and lists. Check boxes and radio groups are not
                // expected to take it.
                if (w->edit(coluna) || w->lista(coluna))
                    EXPECT_EQ(QApplication::focusWidget(), w->controle(coluna));
            }
            preencher(*w, coluna, QString::fromUtf8(p.valor));
        }
        msgs.shown.clear();
        clicar(w->btnConfirma());
        // Whole-list equality, so the success text must be the only message shown.
        EXPECT_EQ(textos(), QStringList{QString::fromUtf8(c.gravado)});
        EXPECT_FALSE(w->emEdicao());
        // Saving ends the transaction, so a case leaves nothing open for the next one.
        EXPECT_FALSE(DM().emTransacao());
        EXPECT_EQ(lerBanco(QString::fromUtf8(c.consulta)), QString::fromUtf8(c.esperado));
        // Each window starts on an empty table, so after one save it holds exactly one row.
        EXPECT_EQ(w->dataset().recordCount(), 1);
        // Closed before the next case builds its own window.
        w->close();
    }
}

TEST_F(JanelasConselhosLeisTest, AMemberWithAWrongCpfIsStoppedOnLeavingTheField) {
    auto w = janela("TFrmConselhomembro");
    ASSERT_TRUE(ativar(*w));
    clicar(w->btnIncluir());
    const struct {
        const char *cpf;
        bool aceito;
    } casos[] = {{"11144477736", false}, {"12345678900", false}, {"", true}, {"11144477735", true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.cpf);
        msgs.shown.clear();
        digitar(w->edit("CPF"), c.cpf);
        // Return leaves the field. Acceptance is shown by focus moving on to NOME, refusal by
        // focus staying on CPF.
        QTest::keyClick(w->edit("CPF"), Qt::Key_Return);
        if (c.aceito) {
            EXPECT_TRUE(msgs.shown.empty());
            EXPECT_EQ(QApplication::focusWidget(), w->edit("NOME"));
        } else {
            EXPECT_EQ(textos(), QStringList{"CPF Inválido!!!"});
            EXPECT_EQ(msgs.shown.back().kind, MsgKind::Custom);
            EXPECT_EQ(QApplication::focusWidget(), w->edit("CPF"));
        }
    }
}

TEST_F(JanelasConselhosLeisTest, AFourMonthPeriodOutsideOneToThreeIsStoppedOnLeavingIt) {
    auto w = janela("TFrmAudiencia");
    ASSERT_TRUE(ativar(*w));
    // Column 3 of the grid model is titled "Quadrimestre".
    EXPECT_EQ(w->modelo()->headerData(3, Qt::Horizontal).toString(), "Quadrimestre");
    clicar(w->btnIncluir());
    for (const char *q : {"4", "0", "", "3"}) {
        SCOPED_TRACE(q);
        msgs.shown.clear();
        digitar(w->edit("LRFAP_QUADRIMESTRE"), q);
        QTest::keyClick(w->edit("LRFAP_QUADRIMESTRE"), Qt::Key_Return);
        // The first character is tested for emptiness, so "" counts as valid. Of the four values,
        // only "4" and "0" are expected to be refused.
        const bool invalido = *q && QByteArray(q) != "3";
        EXPECT_EQ(textos(), invalido ? QStringList{"Quadrimestre Inválido"} : QStringList{});
        // Focus stays in the box exactly when the value was refused.
        EXPECT_EQ(QApplication::focusWidget() == w->edit("LRFAP_QUADRIMESTRE"), invalido);
    }
}

TEST_F(JanelasConselhosLeisTest, TheEmptyTypeOfEntityIsRefusedAtConfirmar) {
    for (const char *classe : {"TFrmPrevFolha", "TFrmPrevRecurso"}) {
        SCOPED_TRACE(classe);
        auto w = janela(classe);
        ASSERT_TRUE(ativar(*w));
        QComboBox *tipo = w->lista("TIPOENTIDADE");
        // Ten items, the last one empty. Choosing index 9 leaves the type blank even though an
        // item is selected.
        ASSERT_EQ(tipo->count(), 10);
        EXPECT_EQ(tipo->itemText(9), "");
        clicar(w->btnIncluir());
        digitar(w->edit("EMPRESA"), "1");
        // With EMPRESA already filled, the type of entity is the next check, so its message is the
        // one that appears.
        tipo->setCurrentIndex(9);
        clicar(w->btnConfirma());
        EXPECT_EQ(ultima(), "Campo Tipo de Entidade Obrigatório!!!");
        EXPECT_EQ(QApplication::focusWidget(), tipo);
        // Fechar closes this window before the second class is tried.
        clicar(w->btnFechar());
    }
    // The payroll grid's titles.
    auto w = janela("TFrmPrevFolha");
    ASSERT_TRUE(ativar(*w));
    QStringList titulos;
    for (int i = 0; i < w->modelo()->columnCount(); ++i)
        titulos << w->modelo()->headerData(i, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, (QStringList{"Entidade", "UG", "Tipo Entidade", "Tipo Folha",
                                    "Mês Referência", "Valor"}));
}

// Incluir sets ORGAO to "1". Choosing "NÃO" for IMPLANTADO clears ORGAO and disables its group,
// and LEI and its date are no longer demanded. The saved row "99NÃO--" shows ORGAO and LEI as
// NULL.
TEST_F(JanelasConselhosLeisTest, AnInternalControlNotEstablishedNeedsNoLaw) {
    auto w = janela("TFrmSci");
    ASSERT_TRUE(ativar(*w));
    clicar(w->btnIncluir());
    EXPECT_EQ(w->texto("ORGAO"), "1");
    digitar(w->edit("EMPRESA"), "1");
    digitar(w->edit("MES"), "99");
    digitar(w->edit("ANO"), "2012");
    preencher(*w, "IMPLANTADO", "NÃO");
    // isNull reads the pending row's ORGAO before any save.
    EXPECT_TRUE(w->dataset().isNull("ORGAO"));
    EXPECT_FALSE(w->grupo("ORGAO")->isEnabled());
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Registro Gravado com Sucesso!!!");
    EXPECT_EQ(lerBanco("SELECT MES || IMPLANTADO || COALESCE(ORGAO, '-') || COALESCE(LEI, '-') "
                       "FROM TCEMT_SCI"),
              "99NÃO--");
    // The database's code shows at once.
    EXPECT_GT(w->dataset().value(0, "CODIGO").toInt(), 0);
}

// TIPO is a list of descriptions from the installed court table, but the column stores the code of
// the chosen item. The window has no EMPRESA control, and no field is demanded.
TEST_F(JanelasConselhosLeisTest, TheFiscalRiskTypeIsTheCourtCodeOfTheChosenDescription) {
    instalarTabelaTce("TIPO_PASSIVO_CONTINGENTE");
    auto w = janela("TFrmLdoRisco");
    ASSERT_TRUE(ativar(*w));
    EXPECT_EQ(w->controle("EMPRESA"), nullptr);
    ASSERT_GE(w->lista("TIPO")->count(), 4);
    EXPECT_EQ(w->modelo()->headerData(2, Qt::Horizontal).toString(), "Descrição Passivo");
    clicar(w->btnIncluir());
    EXPECT_EQ(QApplication::focusWidget(), w->edit("LEI"));
    // Nothing is demanded.
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Registro Gravado com Sucesso!!!");
    // An empty save leaves TIPO NULL, read here through COALESCE as "0".
    EXPECT_EQ(lerBanco("SELECT COALESCE(TIPO, 0) FROM TCEMT_LDORISCO"), "0");
    // Altera edits the saved row. The second Confirmar updates it in place, so lerBanco still
    // reads one row.
    clicar(w->btnAltera());
    preencher(*w, "TIPO", "ASSUNÇÃO DE PASSIVOS");
    clicar(w->btnConfirma());
    EXPECT_EQ(lerBanco("SELECT TIPO FROM TCEMT_LDORISCO"), "4");
    // After saving, the list still shows the description, not the stored code.
    EXPECT_EQ(w->lista("TIPO")->currentText(), "ASSUNÇÃO DE PASSIVOS");
}
