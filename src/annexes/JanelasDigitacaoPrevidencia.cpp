// The value-entry windows of the social-security annexes: contributions to the own scheme (VII)
// and to the general scheme (VIII), the use of the resources (XXXII), the pay the contributions
// are based on (XXXIII), the contribution rates (XXXIV) and the scheme's running costs (XLI).
#include "BaseDados.h"
#include "EstadoJanela.h"
#include "JanelasDigitacao.h"
#include "Messages.h"
#include "TFrmAnexos.h"
#include "TFrmManual.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <functional>

namespace qorb::digitacao {
namespace {

struct Area {
    const char *prefixo;
    const char *aba;
};
const Area kAreas[] = {
    {"ED", "Educação"}, {"SA", "Saúde"}, {"FU", "Fundef 60%"}, {"DE", "Demais Segurados"}};

const char *const kRotulos[8] = {"Saldo Anterior não Transferido",
                                 "Liquidado no Mês",
                                 "Transferido no Mês",
                                 "Saldo Devedor p/Mês seguinte",
                                 "Saldo Anterior não Recolhido",
                                 "Retido no Mês",
                                 "Recolhido no Mês",
                                 "Saldo Devedor p/Mês seguinte"};

QString coluna(const char *prefixo, int n) {
    return QStringLiteral("%1_VALOR%2").arg(QLatin1String(prefixo)).arg(n);
}

// What a group still owes after the month: the previous balance plus what was liquidated (or
// retained) less what was transferred (or paid over). Leaving one of the three values writes the
// balance only while the balance is the window's own figure: empty, or the balance of the three
// values as they stood before this change. A balance the user typed over is kept.
const char *const kValoresAntes = "qorbValoresAntes";

double centavos(double v) {
    return std::round(v * 100.0) / 100.0;
}

// The three values of a group as the window last saw them (before the field just left was
// changed): remembered on the window, or the row's values when its edit began.
QVariantList valoresAntes(const TFrmManual &w, const QString &grupo) {
    const QVariantMap vistos = w.property(kValoresAntes).toMap();
    if (vistos.contains(grupo))
        return vistos.value(grupo).toList();
    const QString prefixo = grupo.left(2);
    const int primeiro = grupo.mid(2).toInt();
    QVariantList v;
    for (int k = primeiro; k < primeiro + 3; ++k)
        v << w.valorOriginal(coluna(prefixo.toLatin1().constData(), k));
    return v;
}

double saldoDe(const QVariantList &v) {
    return centavos(v.value(0).toDouble() + v.value(1).toDouble() - v.value(2).toDouble());
}

void esquecerValores(TFrmManual &w) {
    w.setProperty(kValoresAntes, QVariantMap());
}

void calcularSaldo(TFrmManual &w, const QString &col) {
    if (!w.emEdicao() || col.size() != 9 || !col.mid(2).startsWith(QLatin1String("_VALOR")))
        return;
    const int n = col.right(1).toInt();
    if (n == 4 || n == 8 || n < 1 || n > 8)
        return;
    const QByteArray prefixo = col.left(2).toLatin1();
    const int primeiro = n < 4 ? 1 : 5;
    const QString grupo = QString::fromLatin1(prefixo) + QString::number(primeiro);
    QVariantList agora;
    for (int k = primeiro; k < primeiro + 3; ++k)
        agora << w.valor(coluna(prefixo.constData(), k));
    const QVariantList antes = valoresAntes(w, grupo);
    QVariantMap vistos = w.property(kValoresAntes).toMap();
    vistos.insert(grupo, agora);
    w.setProperty(kValoresAntes, vistos);
    const QString colSaldo = coluna(prefixo.constData(), primeiro + 3);
    const QVariant saldo = w.valor(colSaldo);
    const bool proprio = saldo.isNull() || w.texto(colSaldo).trimmed().isEmpty() ||
                         centavos(saldo.toDouble()) == saldoDe(antes);
    if (proprio)
        w.definir(colSaldo, saldoDe(agora));
}

// Any of the 32 values not zero.
bool temValores(const std::function<QVariant(const QString &)> &valor) {
    for (const Area &a : kAreas)
        for (int n = 1; n <= 8; ++n) {
            const QVariant v = valor(coluna(a.prefixo, n));
            if (!v.isNull() && v.toDouble() != 0)
                return true;
        }
    return false;
}

// The figures the filling would replace: the ones typed in the row being edited, or those
// stored for the entity and month.
bool substituiValoresDigitados(TFrmManual &w, const QString &anexo, const QString &entidade,
                               const QString &mes) {
    if (temValores([&](const QString &c) { return w.valor(c); }))
        return true;
    bool ok = false;
    const int codigo = entidade.toInt(&ok);
    const int m = mes.toInt();
    if (!ok || m < 1 || m > 12)
        return false;
    try {
        const Tabela t = DM().abrir(QStringLiteral("SELECT * FROM TCEMT_ANX_") + anexo +
                                        QStringLiteral(" WHERE ENTIDADE = ? AND MES = ? AND ANO = "
                                                       "(SELECT CADCLI.MEXER FROM CADCLI)"),
                                    {codigo, QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'))});
        for (int r = 0; r < t.linhas(); ++r)
            if (temValores([&](const QString &c) { return t.valor(r, c); }))
                return true;
    } catch (const DatabaseError &) {
        // The filling itself reports the database's failure.
    }
    return false;
}

// "Preencher Valores Automaticamente": the month computed from the accounting data for the
// entity typed, then the filled row put in edit.
void preencher(TFrmManual &w, const QString &anexo) {
    const QString mes = w.textoControle(QStringLiteral("MES")).trimmed();
    const QString entidade = w.textoControle(QStringLiteral("ENTIDADE")).trimmed();
    if (mes.isEmpty() || entidade.isEmpty()) {
        ShowMessageEspecial(
            QStringLiteral("É Necessário informar Empresa e Periodo antes de Prosseguir!"),
            MsgKind::Custom, {MsgButton::Ok});
        w.dataset().cancel();
        w.BtnIncluirClick();
        return;
    }
    if (substituiValoresDigitados(w, anexo, entidade, mes.left(2)) &&
        ShowMessageEspecial(
            QStringLiteral("Os valores já informados da Entidade/Periodo: ") + entidade +
                QLatin1Char('/') + mes.left(2) +
                QStringLiteral(" serão substituídos pelos calculados da contabilidade.\n"
                               "Deseja Preencher os Valores Automaticamente?"),
            MsgKind::Confirmation, {MsgButton::Yes, MsgButton::No}, QStringLiteral("Confirmação"),
            {}, MsgButton::No) != MsgButton::Yes)
        return; // the row stays in edit as it was
    w.dataset().cancel();
    const bool ok = TFrmAnexos::MontaDadosAnexos(anexo, entidade, mes.left(2));
    try {
        w.dataset().close();
        w.dataset().open();
    } catch (const DatabaseError &e) {
        mostrarErro(e.text());
    }
    if (!ok) {
        w.BtnFecharClick();
        return;
    }
    // The row just filled: the entity's, for the month and the exercise year.
    QString ano;
    try {
        ano = DM().exercicio();
    } catch (const DatabaseError &) {
    }
    const QString mm = QStringLiteral("%1").arg(mes.left(2).toInt(), 2, 10, QLatin1Char('0'));
    ClientDataset &ds = w.dataset();
    for (int r = 0; r < ds.recordCount(); ++r) {
        if (ds.text(r, QStringLiteral("ENTIDADE")).trimmed() == entidade &&
            ds.text(r, QStringLiteral("MES")) == mm && ds.text(r, QStringLiteral("ANO")) == ano) {
            ds.setRecNo(r);
            break;
        }
    }
    w.BtnAlteraClick();
}

// The 32 values in four tabs, each with the groups "Patronal" and "Servidores".
void montarAbas(TFrmManual &w) {
    auto *painel = w.findChild<QWidget *>(QStringLiteral("PainelCampos"));
    auto *layout = qobject_cast<QVBoxLayout *>(w.layout());
    if (!painel || !layout)
        return;
    const QList<QLabel *> rotulos = painel->findChildren<QLabel *>();
    const auto rotuloDe = [&](QWidget *controle) -> QLabel * {
        for (QLabel *l : rotulos)
            if (l->buddy() == controle)
                return l;
        return nullptr;
    };
    auto *abas = new QTabWidget(&w);
    abas->setObjectName(QStringLiteral("PageControl1"));
    for (const Area &a : kAreas) {
        auto *pagina = new QWidget(abas);
        pagina->setObjectName(QStringLiteral("Tab") + QLatin1String(a.prefixo));
        auto *h = new QHBoxLayout(pagina);
        for (const char *grupo : {"Patronal", "Servidores"}) {
            const int primeiro = qstrcmp(grupo, "Patronal") == 0 ? 1 : 5;
            auto *box = new QGroupBox(QString::fromLatin1(grupo), pagina);
            box->setObjectName(QStringLiteral("Grp") + QLatin1String(a.prefixo) +
                               QLatin1String(grupo));
            auto *form = new QFormLayout(box);
            for (int n = primeiro; n < primeiro + 4; ++n) {
                QWidget *controle = w.controle(coluna(a.prefixo, n));
                if (!controle)
                    continue;
                QLabel *rotulo = rotuloDe(controle);
                if (rotulo)
                    form->addRow(rotulo, controle);
                else
                    form->addRow(QString::fromUtf8(kRotulos[n - 1]), controle);
            }
            h->addWidget(box);
        }
        abas->addTab(pagina, QString::fromUtf8(a.aba));
    }
    layout->insertWidget(layout->indexOf(painel) + 1, abas);
}

DescritorJanela previdencia(const char *cabecalho, const char *tabela, const QString &anexo) {
    DescritorJanela d = base(cabecalho, tabela);
    d.campos = {campoMes(), campoEntidadeAnexo()};
    QStringList grade;
    for (const Area &a : kAreas)
        for (int n = 1; n <= 8; ++n) {
            d.campos.push_back(campo(kRotulos[n - 1], coluna(a.prefixo, n).toLatin1().constData()));
            // The grid names the area too: the four areas share the eight labels.
            grade << coluna(a.prefixo, n) + QLatin1Char('=') + QString::fromUtf8(a.aba) +
                         QStringLiteral(" - ") + QString::fromUtf8(kRotulos[n - 1]);
        }
    d.grade = digitacao::grade(*d.tabelaPropria, grade);
    d.checagens = checagensMes();
    d.checagens.push_back(obrig("ENTIDADE", "Campo Entidade Obrigatório!"));
    d.botoes.push_back({QStringLiteral("Preencher Valores Automaticamente"),
                        QStringLiteral("BtnPreencher"),
                        [anexo](TFrmManual &w) { preencher(w, anexo); }});
    d.aoSair = calcularSaldo;
    d.aoIncluir = esquecerValores;
    d.aoAlterar = esquecerValores;
    return d;
}

// Month, entity and the listed values; month and entity required.
DescritorJanela mensal(const char *cabecalho, const char *tabela,
                       std::vector<CampoJanela> valores) {
    DescritorJanela d = base(cabecalho, tabela);
    d.campos = {campoMes(), campoEntidadeAnexo()};
    QStringList grade;
    for (CampoJanela &c : valores) {
        grade << c.coluna + QLatin1Char('=') + c.rotulo;
        d.campos.push_back(std::move(c));
    }
    d.grade = digitacao::grade(*d.tabelaPropria, grade);
    d.checagens = checagensMes();
    d.checagens.push_back(obrig("ENTIDADE", "Campo Entidade Obrigatório!"));
    return d;
}

} // namespace

DescritorJanela anexoVII() {
    return previdencia("Digitação do Anexo VII - RPPS", "TCEMT_ANX_VII", QStringLiteral("VII"));
}

DescritorJanela anexoVIII() {
    return previdencia("Digitação do Anexo VIII - RGPS INSS", "TCEMT_ANX_VIII",
                       QStringLiteral("VIII"));
}

void ajustarPrevidencia(TFrmManual &w) {
    ajustarComum(w);
    montarAbas(w);
    // Enabled only while a row is included or altered.
    if (QPushButton *b = w.botao(QStringLiteral("BtnPreencher"))) {
        definirTag(b, 2);
        b->setEnabled(w.emEdicao());
    }
}

DescritorJanela anexoXXXII() {
    return mensal("Digitação do Anexo XXXII", "TCEMT_ANX_XXXII",
                  {campo("Prov./Pensões", "VL_PROV"), campo("Outros Ben.Prev.", "VL_OUTR"),
                   campo("Despesa Admin.", "VL_DADM"), campo("Desp.Aplic.Finan.", "VL_DAPL")});
}

DescritorJanela anexoXXXIII() {
    return mensal("Digitação do Anexo XXXIII", "TCEMT_ANX_XXXIII",
                  {campo("Vlr. Prefeitura", "VL_PREF"), campo("Vlr. Câmara", "VL_CAMA"),
                   campo("Vlr. Admin. Ind.", "VL_ADMI"), campo("Vlr. Inativos", "VL_INAT")});
}

DescritorJanela anexoXXXIV() {
    return mensal(
        "Digitação do Anexo XXXIV", "TCEMT_ANX_XXXIV",
        {campo("Alíq. Patronal", "AL_PATRONAL"), campo("Fundamento Legal Patrontal", "FU_PATRONAL"),
         campo("Alíq. Servidor", "AL_SERVIDOR"),
         campo("Fundamento Legal Servidores", "FU_SERVIDOR"),
         campo("Alíq. Inativos", "AL_INATIVOS"), campo("Fundamento Legal Inativos", "FU_INATIVOS"),
         campo("Alíq. Pensionista", "AL_PENSIONI"),
         campo("Fundamento Legal Pensionistas", "FU_PENSIONI")});
}

DescritorJanela anexoXLI() {
    DescritorJanela d =
        mensal("Digitação do Anexo XLI", "TCEMT_ANX_XLI",
               {campo("Identificação da Despesa", "DESCRICAO"), campo("Valor R$", "VALOR")});
    d.checagens.push_back(obrig("DESCRICAO", "Campo Identificação da Despesa Obrigatório!"));
    d.checagens.push_back(obrig("VALOR", "Campo Valor Obrigatório!"));
    return d;
}

void ajustarAnexoXLI(TFrmManual &w) {
    // The month of annex XLI takes any two characters.
    ajustarComum(w, false);
}

} // namespace qorb::digitacao
