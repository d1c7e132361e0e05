/*
 * Builds the print window for one annex, or for the verification term, from a DescritorAnexo. The
 * window offers a month choice, an optional entity choice and an optional analytic-accounts box,
 * with Layout, optional Digitação, Imprimir and Fechar buttons. criar and classes map window class
 * names onto descriptors. Printing loads the stored layout into m_rel, adjusts month and year,
 * gathers the data and hands layout and data to the viewer; the Layout button opens the manager on
 * the same m_rel. The viewer, the data-entry opener and the entity lookup are function-local
 * statics that setters replace, each setter returning the previous value.
 */
#include "TFrmAnexoRelatorio.h"

#include "BaseDados.h"
#include "ConsultasEntidades.h"
#include "Messages.h"
#include "ReportPreview.h"
#include "TFRelatorio.h"
#include "TermoVerificacao.h"
#include "TfrmAguardeVista.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qorb {

namespace {

// Index i holds month i+1, which is why BtnImprimirClick passes currentIndex()+1.
const char *const kMeses[12] = {"01 - JANEIRO", "02 - FEVEREIRO", "03 - MARÇO",
                                "04 - ABRIL",   "05 - MAIO",      "06 - JUNHO",
                                "07 - JULHO",   "08 - AGOSTO",    "09 - SETEMBRO",
                                "10 - OUTUBRO", "11 - NOVEMBRO",  "12 - DEZEMBRO"};

// The default viewer opens ReportPreviewDialog; setVisualizador replaces it.
TFrmAnexoRelatorio::Visualizador &visualizador() {
    static TFrmAnexoRelatorio::Visualizador v = [](const ReportTemplate &t, const PipelineSet &d,
                                                   QWidget *parent) {
        ReportPreviewDialog::showReport(t, d, 100, parent);
    };
    return v;
}
// Starts empty, so Digitação does nothing until setAbridorDigitacao installs an opener.
TFrmAnexoRelatorio::AbridorDigitacao &abridor() {
    static TFrmAnexoRelatorio::AbridorDigitacao a;
    return a;
}

// The entity lookup: the entities in a small modal list.
bool escolherEntidade(QWidget *parent, QString &codigo, QString &nome) {
    // Rows come from entidadesCadastradas in its order; the first row is preselected and a
    // double-click accepts. Cancel or an empty list returns false and leaves codigo and nome
    // untouched.
    const std::vector<EntidadeCadastrada> entidades = entidadesCadastradas();
    const int linhas = int(entidades.size());
    QDialog d(parent);
    d.setWindowTitle(QStringLiteral("Localizar Entidade"));
    auto *grade = new QTableWidget(linhas, 2, &d);
    grade->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Nome")});
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->horizontalHeader()->setStretchLastSection(true);
    for (int i = 0; i < linhas; ++i) {
        grade->setItem(i, 0, new QTableWidgetItem(entidades[std::size_t(i)].codigo));
        grade->setItem(i, 1, new QTableWidgetItem(entidades[std::size_t(i)].nome));
    }
    if (linhas > 0)
        grade->selectRow(0);
    auto *botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    QObject::connect(botoes, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(botoes, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    QObject::connect(grade, &QTableWidget::cellDoubleClicked, &d, &QDialog::accept);
    auto *l = new QVBoxLayout(&d);
    l->addWidget(grade);
    l->addWidget(botoes);
    d.resize(520, 360);
    if (d.exec() != QDialog::Accepted || grade->currentRow() < 0)
        return false;
    codigo = entidades[std::size_t(grade->currentRow())].codigo;
    nome = entidades[std::size_t(grade->currentRow())].nome;
    return true;
}

TFrmAnexoRelatorio::SeletorEntidade &seletor() {
    // Defaults to the list dialog above.
    static TFrmAnexoRelatorio::SeletorEntidade s = escolherEntidade;
    return s;
}

} // namespace

TFrmAnexoRelatorio::Visualizador TFrmAnexoRelatorio::setVisualizador(Visualizador v) {
    return std::exchange(visualizador(), std::move(v));
}
TFrmAnexoRelatorio::AbridorDigitacao TFrmAnexoRelatorio::setAbridorDigitacao(AbridorDigitacao a) {
    return std::exchange(abridor(), std::move(a));
}
TFrmAnexoRelatorio::SeletorEntidade TFrmAnexoRelatorio::setSeletorEntidade(SeletorEntidade s) {
    // An empty selector puts the built-in lookup back, so seletor() never holds an empty function;
    // the other two setters store whatever they are given.
    return std::exchange(seletor(), s ? std::move(s) : SeletorEntidade(escolherEntidade));
}

TFrmAnexoRelatorio::TFrmAnexoRelatorio(const DescritorAnexo &d, QWidget *parent)
    : TFrmAnexoRelatorio(d, false, parent) {}

TFrmAnexoRelatorio *TFrmAnexoRelatorio::termo(QWidget *parent) {
    return new TFrmAnexoRelatorio(descritorTermo(), true, parent);
}

// Names compare without regard to case. The nine-character prefix TFrmAnexo is cut off and the
// rest looked up, so "TFrmAnexoIX" asks descritorAnexo("IX"). Any other name, or an unknown
// numeral, gives null.
TFrmAnexoRelatorio *TFrmAnexoRelatorio::criar(const QString &classe, QWidget *parent) {
    if (classe.compare(QLatin1String("TFrmTermo"), Qt::CaseInsensitive) == 0)
        return termo(parent);
    if (!classe.startsWith(QLatin1String("TFrmAnexo"), Qt::CaseInsensitive))
        return nullptr;
    const DescritorAnexo *d = descritorAnexo(classe.mid(9));
    return d ? new TFrmAnexoRelatorio(*d, parent) : nullptr;
}

// Builds names in the form criar parses, one per descriptor, followed by the term.
QStringList TFrmAnexoRelatorio::classes() {
    QStringList c;
    for (const DescritorAnexo &d : descritoresAnexos())
        c << QStringLiteral("TFrmAnexo") + d.numeral;
    c << QStringLiteral("TFrmTermo");
    return c;
}

QString TFrmAnexoRelatorio::nomeFormulario() const {
    return m_termo ? kFormularioTermo : nomeFormularioAnexo(m_d);
}

TFrmAnexoRelatorio::TFrmAnexoRelatorio(const DescritorAnexo &d, bool termo, QWidget *parent)
    : QDialog(parent), m_d(d), m_termo(termo) {
    registrarRelatoriosAnexos();
    setWindowTitle(QStringLiteral("TCE - MT"));
    setObjectName(nomeFormulario());
    // The built-in layout is the descriptor's own, whatever else the registry holds.
    m_rel.name = m_termo ? kComponenteTermo : nomeComponenteAnexo(d);
    m_rel.tmpl = m_termo ? modeloTermo() : modeloAnexo(d);

    auto *raiz = new QVBoxLayout(this);
    // Falls back to "Anexo " plus the numeral when the descriptor has no header text.
    m_cabecalho = new QLabel(!d.cabecalhoJanela.isEmpty() ? d.cabecalhoJanela
                                                          : QStringLiteral("Anexo ") + d.numeral,
                             this);
    QFont f = m_cabecalho->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    m_cabecalho->setFont(f);
    m_cabecalho->setAlignment(Qt::AlignCenter);
    m_cabecalho->setToolTip(d.item);
    raiz->addWidget(m_cabecalho);

    auto *grupoMes = new QGroupBox(QStringLiteral("Mês de Referência"), this);
    auto *lm = new QHBoxLayout(grupoMes);
    m_mes = new QComboBox(grupoMes);
    for (const char *m : kMeses)
        m_mes->addItem(QString::fromUtf8(m));
    m_mes->setEditable(false);
    m_mes->setCurrentIndex(0);
    // The event filter lets the keyboard move between fields; see eventFilter.
    m_mes->installEventFilter(this);
    lm->addWidget(m_mes);
    raiz->addWidget(grupoMes);

    // When the entity is optional, Consolidado starts checked with the code field and the lookup
    // disabled. When it is required, there is no Consolidado and Entidade starts checked with both
    // enabled. semEntidade leaves every entity pointer null.
    if (!d.semEntidade) {
        auto *grupo = new QGroupBox(QStringLiteral("Entidade"), this);
        auto *le = new QHBoxLayout(grupo);
        if (!d.entidadeObrigatoria) {
            m_consolidado = new QRadioButton(QStringLiteral("Consolidado"), grupo);
            m_consolidado->setChecked(true);
            le->addWidget(m_consolidado);
            connect(m_consolidado, &QRadioButton::clicked, this,
                    &TFrmAnexoRelatorio::RadioEntidadeClick);
        }
        m_rdEntidade = new QRadioButton(QStringLiteral("Entidade"), grupo);
        m_rdEntidade->setChecked(d.entidadeObrigatoria);
        connect(m_rdEntidade, &QRadioButton::clicked, this,
                &TFrmAnexoRelatorio::RadioEntidadeClick);
        le->addWidget(m_rdEntidade);
        m_entidade = new QLineEdit(grupo);
        m_entidade->setMaximumWidth(70);
        // Only digits are accepted, so the handlers' toInt sees digits or an empty text.
        m_entidade->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
        m_entidade->installEventFilter(this);
        // editingFinished fires on Enter or on leaving the field, which runs the name lookup.
        connect(m_entidade, &QLineEdit::editingFinished, this,
                &TFrmAnexoRelatorio::EdtEntidadeExit);
        le->addWidget(m_entidade);
        m_localiza = new QPushButton(QStringLiteral("..."), grupo);
        m_localiza->setMaximumWidth(30);
        connect(m_localiza, &QPushButton::clicked, this, &TFrmAnexoRelatorio::BtnLocalizaClick);
        le->addWidget(m_localiza);
        m_nome = new QLabel(grupo);
        m_nome->setStyleSheet(QStringLiteral("color: blue"));
        le->addWidget(m_nome, 1);
        m_entidade->setEnabled(d.entidadeObrigatoria);
        m_localiza->setEnabled(d.entidadeObrigatoria);
        raiz->addWidget(grupo);
    }
    if (d.contasAnaliticas) {
        m_analiticas = new QCheckBox(QStringLiteral("Imprimir Somente Contas Analiticas"), this);
        raiz->addWidget(m_analiticas);
    }

    auto *botoes = new QHBoxLayout;
    m_layout = new QPushButton(QStringLiteral("Layout"), this);
    m_imprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    m_fechar = new QPushButton(QStringLiteral("Fechar"), this);
    connect(m_layout, &QPushButton::clicked, this, &TFrmAnexoRelatorio::BtnLayoutClick);
    connect(m_imprimir, &QPushButton::clicked, this, &TFrmAnexoRelatorio::BtnImprimirClick);
    connect(m_fechar, &QPushButton::clicked, this, &QDialog::close);
    botoes->addWidget(m_layout);
    // Digitação appears only for descriptors that name a data-entry screen.
    if (!d.digitacao.isEmpty()) {
        m_digitacao = new QPushButton(QStringLiteral("Digitação"), this);
        connect(m_digitacao, &QPushButton::clicked, this, &TFrmAnexoRelatorio::BtnDigitacaoClick);
        botoes->addWidget(m_digitacao);
    }
    botoes->addStretch(1);
    botoes->addWidget(m_imprimir);
    botoes->addWidget(m_fechar);
    raiz->addLayout(botoes);
    resize(520, sizeHint().height());
}

void TFrmAnexoRelatorio::RadioEntidadeClick() {
    // Null when the window has no entity group.
    if (!m_rdEntidade)
        return;
    // The fields are enabled only for Entidade; switching to Consolidado also clears the code and
    // the name.
    const bool uma = m_rdEntidade->isChecked();
    m_entidade->setEnabled(uma);
    m_localiza->setEnabled(uma);
    if (!uma) {
        m_entidade->clear();
        m_nome->clear();
    }
}

// A known code shows its name and stops. An unknown code clears the name and opens the lookup
// list. A query error is shown and the lookup is not opened.
void TFrmAnexoRelatorio::EdtEntidadeExit() {
    if (!m_entidade || m_entidade->text().trimmed().isEmpty())
        return;
    try {
        if (const std::optional<QString> nome =
                nomeEntidade(m_entidade->text().trimmed().toInt())) {
            m_nome->setText(*nome);
            return;
        }
        m_nome->clear();
    } catch (const std::exception &e) {
        mostrarErro(QString::fromUtf8(e.what()));
        return;
    }
    BtnLocalizaClick();
}

// Code and name are filled only when the lookup accepts; focus returns to the code field while it
// is enabled.
void TFrmAnexoRelatorio::BtnLocalizaClick() {
    if (!m_entidade)
        return;
    QString codigo, nome;
    try {
        if (seletor()(this, codigo, nome)) {
            m_entidade->setText(codigo);
            m_nome->setText(nome);
        }
    } catch (const std::exception &e) {
        mostrarErro(QString::fromUtf8(e.what()));
    }
    if (m_entidade->isEnabled())
        m_entidade->setFocus();
}

void TFrmAnexoRelatorio::BtnLayoutClick() {
    try {
        // m_rel goes in as both the built-in and the managed report, with no file name.
        AbrirGerenciadorLayout(nomeFormulario(), QString(), m_rel, m_rel, this);
    } catch (const std::exception &e) {
        mostrarErro(QString::fromUtf8(e.what()));
    }
}

void TFrmAnexoRelatorio::BtnDigitacaoClick() {
    // Annex X is refused with a notice; otherwise any installed opener gets the descriptor's
    // data-entry name.
    if (m_d.numeral == QLatin1String("X")) {
        informar(QStringLiteral("A Inclusão de Diárias foi transferida para o Sistema de Contas "
                                ">> Liquidação >> botão Diaria."));
        return;
    }
    if (abridor())
        abridor()(m_d.digitacao, this);
}

void TFrmAnexoRelatorio::BtnImprimirClick() {
    const bool umaEntidade = m_rdEntidade && m_rdEntidade->isChecked();
    if (umaEntidade && m_entidade->text().trimmed().isEmpty()) {
        ShowMessageEspecial(QStringLiteral("Informe a Entidade!"), MsgKind::Warning,
                            {MsgButton::Ok}, QStringLiteral("Atenção"));
        m_entidade->setFocus();
        return;
    }
    // Entity 0 is passed when Consolidado is checked or the window has no entity group.
    const int entidade = umaEntidade ? m_entidade->text().trimmed().toInt() : 0;
    try {
        // The wait window is hidden before the viewer opens; on an exception it goes away with its
        // scope.
        TfrmAguardeVista espera(this);
        espera.mostrar();
        // The stored layout is loaded into m_rel before each print, then month and year are set on
        // it.
        dmRelatorios().CarregarLayoutPadrao(nomeFormulario(), m_rel);
        const ParametrosAnexo p = parametrosAnexo(m_d, m_mes->currentIndex() + 1, entidade,
                                                  m_analiticas && m_analiticas->isChecked());
        ajustarMesAno(m_rel.tmpl, p);
        ReportTemplate modelo = m_rel.tmpl;
        PipelineSet dados;
        // The term's texts are written into the local modelo, not into m_rel.tmpl.
        if (m_termo) {
            ValoresTermo v;
            dados = dadosTermo(p, &v);
            preencherTextosTermo(modelo, v);
        } else {
            dados = dadosAnexo(m_d, p);
        }
        // m_rel keeps this data, and the Layout button passes that same component to the manager
        // for its preview.
        m_rel.setPipelines(dados);
        espera.hide();
        visualizador()(modelo, dados, this);
    } catch (const std::exception &e) {
        mostrarErro(QString::fromUtf8(e.what()));
    }
}

bool TFrmAnexoRelatorio::eventFilter(QObject *obj, QEvent *event) {
    // Enter, Return and Down move to the next control and Up to the previous one, consuming the
    // key. This holds on the entity field always, and on the month box only for annex IX; other
    // annexes keep the arrow keys for changing the month.
    if (event->type() == QEvent::KeyPress && (obj == m_entidade || obj == m_mes)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const bool mesMove = obj == m_mes && m_d.numeral == QLatin1String("IX");
        if (obj == m_entidade || mesMove) {
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) {
                focusNextChild();
                return true;
            }
            if (key == Qt::Key_Up) {
                focusPreviousChild();
                return true;
            }
        }
    }
    return QDialog::eventFilter(obj, event);
}

} // namespace qorb
