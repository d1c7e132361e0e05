/*
 * Builds the entity settings window on the TABEMPRESA dataset: a grid of entities on top, a "Dados
 * Entidade" page and one page per entry of kOficiais, with every box bound to its field by name
 * through VinculoDados. The window swaps between a navigation state ("Fechar") and an editing
 * state ("Cancelar"), and emEdicao takes an enabled Confirmar as the sign of editing. Each
 * program-issued show reopens the dataset. Alterar puts the current row in edit, Confirmar saves
 * through gravarNaTransacao, and Fechar, while editing, drops the edits and rolls back the shared
 * connection. An event filter watches the CPF boxes, so leaving one with an invalid CPF warns and
 * brings the focus back.
 */
#include "TFrmEntidade.h"

#include "BaseDados.h"
#include "CursorMascara.h"
#include "EstadoJanela.h"
#include "Funcoes.h"
#include "Grade.h"
#include "Messages.h"
#include "NavegacaoFoco.h"
#include "TrataErros.h"
#include "VinculoDados.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace qorb {
namespace {

// Qt input masks: each "9" takes a digit and ";_" shows unfilled places as "_", which is why
// cpfValido lets "_" and blanks through.
const QString kMascaraCpf = QStringLiteral("999.999.999-99;_");
const QString kMascaraCnpj = QStringLiteral("99.999.999/9999-99;_");
const QString kMascaraCep = QStringLiteral("99999-999;_");
const QString kMascaraAno = QStringLiteral("9999;_");

// The suffix is appended to every field prefix of the page, so "CPF_" with "CONT" binds the box to
// CPF_CONT.
struct Oficial {
    const char *pagina;
    const char *sufixo;
    const char *mensagem;
};

// The officer pages, in their order, with the warning of each CPF box.
const Oficial kOficiais[] = {
    {"Dados Autoridade", "AUTORID", "Campo CPF DA AUTORIDADE Inválido!"},
    {"Dados Contador", "CONT", "Campo CPF DO CONTADOR Inválido!"},
    {"Dados Tesoureiro", "TESOU", "Campo CPF DO TESOUREIRO Inválido!"},
    {"Autorizador de Despesa", "ORDENA", "Campo CPF DO AUTORIZADOR DE DESPESA Inválido!"},
    {"Secretário de Finanças", "FINAN", "Campo CPF DO SECRETÁRIO DE FINANÇAS Inválido!"},
};

} // namespace

// Built once on first call; the combo box shows the states in this order.
const QStringList &TFrmEntidade::estados() {
    static const QStringList ufs{"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO",
                                 "MA", "MT", "MS", "MG", "PA", "PB", "PR", "PE", "PI",
                                 "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};
    return ufs;
}

// The character check runs first, so "123.456.789-09" goes on to ValidaCPF while "123a456" fails
// here without reaching it.
bool TFrmEntidade::cpfValido(const QString &cpf) {
    for (QChar c : cpf)
        if (!c.isDigit() && c != u' ' && c != u'.' && c != u'-' && c != u'/' && c != u'_')
            return false;
    return ValidaCPF(cpf);
}

// The object name is "Edt" plus the field, e.g. "EdtCGC". Binding the box to the field is what
// lets caixa(campo) find it later.
QLineEdit *TFrmEntidade::novaCaixa(QWidget *pagina, const QString &campo, const QString &mascara) {
    auto *e = new QLineEdit(pagina);
    e->setObjectName(QStringLiteral("Edt") + campo);
    if (!mascara.isEmpty()) {
        e->setInputMask(mascara);
        CursorMascara::instalar(e);
    }
    m_vinculo->ligar(e, campo);
    return e;
}

TFrmEntidade::TFrmEntidade(QWidget *parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Configurações da Entidade"));
    // EMPRESA and NOME are marked read-only on the dataset, so edits post only the other
    // TABEMPRESA columns; reconcile failures go through the error translator.
    m_dataset.setCommandText(kSqlEntidade);
    m_dataset.setUpdateTable(QStringLiteral("TABEMPRESA"));
    m_dataset.setReadOnly(QStringLiteral("EMPRESA"));
    m_dataset.setReadOnly(QStringLiteral("NOME"));
    m_dataset.onReconcileError = [](const QString &m) { Tratar_Erro(m); };
    // Must exist before any box is made, since novaCaixa binds every box through m_vinculo.
    m_vinculo = new VinculoDados(&m_dataset, this);

    auto *layout = new QVBoxLayout(this);
    m_grade = new QTableView(this);
    m_grade->setObjectName(QStringLiteral("DBGrid1"));
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->verticalHeader()->setVisible(false);
    // Both the model and the grid read m_dataset, which is why the destructor deletes them by
    // hand.
    m_modelo = new ClientDatasetModel(&m_dataset, this);
    m_modelo->setColunas(
        {ColunaGrade{QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), false, {}},
         ColunaGrade{QStringLiteral("NOME"), QStringLiteral("Nome da Entidade"), false, {}}});
    vincularGrade(m_grade, m_modelo);
    prepararGrade(m_grade, false);
    m_grade->setMaximumHeight(180);
    layout->addWidget(m_grade);

    m_paginas = new QTabWidget(this);
    m_paginas->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(m_paginas, 1);

    // "Dados Entidade".
    {
        auto *pagina = new QWidget(m_paginas);
        auto *form = new QFormLayout(pagina);
        // Captures the page and its form by reference, so every row added here lands on this page.
        const auto linha = [&](const QString &rotulo, const QString &campo,
                               const QString &mascara = {}) {
            QLineEdit *e = novaCaixa(pagina, campo, mascara);
            form->addRow(rotulo, e);
            return e;
        };
        // The code and the name are read-only in the boxes as well as in the dataset.
        linha(QStringLiteral("Cód."), QStringLiteral("EMPRESA"))->setReadOnly(true);
        linha(QStringLiteral("Nome da Entidade"), QStringLiteral("NOME"))->setReadOnly(true);
        linha(QStringLiteral("CNPJ"), QStringLiteral("CGC"), kMascaraCnpj);
        linha(QStringLiteral("Endereço"), QStringLiteral("ENDERECO"));
        linha(QStringLiteral("Bairro"), QStringLiteral("BAIRRO"));
        linha(QStringLiteral("CEP"), QStringLiteral("CEP"), kMascaraCep);
        linha(QStringLiteral("Telefone"), QStringLiteral("FONE"));
        linha(QStringLiteral("FAX"), QStringLiteral("FAX"));
        linha(QStringLiteral("Código TCE/MT"), QStringLiteral("COD_TCE"));
        linha(QStringLiteral("Matric.Resp. Liquidação"), QStringLiteral("RESP_LIQUIDA"));
        m_paginas->addTab(pagina, QStringLiteral("Dados Entidade"));
    }

    // The officer pages.
    for (const Oficial &o : kOficiais) {
        const QString s = QString::fromLatin1(o.sufixo);
        // The accountant's page differs from the other officers': Telefone comes before Endereço,
        // there is no Cargo, and CRC and UF CRC rows are added.
        const bool contador = s == QLatin1String("CONT");
        auto *pagina = new QWidget(m_paginas);
        auto *form = new QFormLayout(pagina);
        const auto linha = [&](const QString &rotulo, const QString &prefixo,
                               const QString &mascara = {}) {
            // Field and box names are prefix plus suffix, e.g. "NOME_" with "TESOU" gives field
            // NOME_TESOU and box EdtNOME_TESOU.
            QLineEdit *e = novaCaixa(pagina, prefixo + s, mascara);
            form->addRow(rotulo, e);
            return e;
        };
        // The mandate years, INIMANDATO_ and FIMMANDATO_ plus the suffix, share one form row as
        // two four-digit boxes.
        const auto mandato = [&] {
            auto *box = new QWidget(pagina);
            auto *h = new QHBoxLayout(box);
            h->setContentsMargins(0, 0, 0, 0);
            h->addWidget(novaCaixa(box, QStringLiteral("INIMANDATO_") + s, kMascaraAno));
            h->addWidget(new QLabel(QStringLiteral("a"), box));
            h->addWidget(novaCaixa(box, QStringLiteral("FIMMANDATO_") + s, kMascaraAno));
            h->addStretch(1);
            form->addRow(QStringLiteral("Mandato"), box);
        };
        linha(QStringLiteral("Nome"), QStringLiteral("NOME_"));
        QLineEdit *cpf = linha(QStringLiteral("CPF"), QStringLiteral("CPF_"), kMascaraCpf);
        // The box is kept with its warning and its page so cpfExit can show the right message and
        // switch back to the page; the window itself filters the box's events.
        m_cpfs.push_back({cpf, QString::fromUtf8(o.mensagem), pagina});
        cpf->installEventFilter(this);
        linha(QStringLiteral("RG"), QStringLiteral("RG_"));
        if (contador) {
            linha(QStringLiteral("Telefone"), QStringLiteral("FONE_"));
            linha(QStringLiteral("Endereço"), QStringLiteral("END_"));
        } else {
            linha(QStringLiteral("Endereço"), QStringLiteral("END_"));
            linha(QStringLiteral("Telefone"), QStringLiteral("FONE_"));
        }
        linha(QStringLiteral("Filiação"), QStringLiteral("FILIACAO_"));
        linha(QStringLiteral("E-Mail"), QStringLiteral("EMAIL_"));
        if (!contador)
            linha(QStringLiteral("Cargo"), QStringLiteral("CARGO_"));
        mandato();
        if (contador) {
            form->addRow(QStringLiteral("CRC"), novaCaixa(pagina, QStringLiteral("CRC_CONT")));
            auto *uf = new QComboBox(pagina);
            uf->setObjectName(QStringLiteral("CbUF_CRC_CONT"));
            uf->addItems(estados());
            // The combo box is bound to UF_CRC_CONT, so caixa finds it, but edit returns null for
            // it because it is not a line edit.
            m_vinculo->ligar(uf, QStringLiteral("UF_CRC_CONT"));
            form->addRow(QStringLiteral("UF CRC"), uf);
        }
        // Only the expense authoriser's page has a Matricula row.
        if (s == QLatin1String("ORDENA"))
            form->addRow(QStringLiteral("Matricula"),
                         novaCaixa(pagina, QStringLiteral("MATR_ORDENA")));
        m_paginas->addTab(pagina, QString::fromUtf8(o.pagina));
    }

    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    m_altera = new QPushButton(QStringLiteral("Alterar"), this);
    m_altera->setObjectName(QStringLiteral("BtnAltera"));
    m_confirma = new QPushButton(QStringLiteral("Confirmar"), this);
    m_confirma->setObjectName(QStringLiteral("BtnConfirma"));
    definirTag(m_confirma, 2);
    m_fechar = new QPushButton(QStringLiteral("Fechar"), this);
    m_fechar->setObjectName(QStringLiteral("BtnFechar"));
    for (QPushButton *b : {m_altera, m_confirma, m_fechar})
        botoes->addWidget(b);
    layout->addLayout(botoes);
    connect(m_altera, &QPushButton::clicked, this, &TFrmEntidade::BtnAlteraClick);
    connect(m_confirma, &QPushButton::clicked, this, &TFrmEntidade::BtnConfirmaClick);
    connect(m_fechar, &QPushButton::clicked, this, &TFrmEntidade::BtnFecharClick);

    NavegacaoFoco::instalar(this);
    // The window starts in the navigation state until Alterar is pressed.
    estadoNavegacao();
}

QWidget *TFrmEntidade::caixa(const QString &campo) const {
    return m_vinculo->caixa(campo);
}

QLineEdit *TFrmEntidade::edit(const QString &campo) const {
    // Null both when the field has no box and when its box is not a line edit.
    return qobject_cast<QLineEdit *>(caixa(campo));
}

bool TFrmEntidade::emEdicao() const {
    return m_confirma->isEnabled();
}

void TFrmEntidade::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Shows the window system sends by itself (such as restoring a minimised window) do not reload
    // the data; only shows the program issues do.
    if (!event->spontaneous())
        FormShow();
}

void TFrmEntidade::estadoNavegacao() {
    Desabilita(this);
    m_fechar->setText(QStringLiteral("Fechar"));
}

void TFrmEntidade::FormShow() {
    estadoNavegacao();
    try {
        // Closing before opening rereads the rows even when the dataset was already open. A
        // database error is shown, and the window still goes back to its first page.
        m_dataset.close();
        m_dataset.open();
    } catch (const DatabaseError &e) {
        mostrarErro(e.text());
    }
    m_paginas->setCurrentIndex(0);
}

void TFrmEntidade::BtnAlteraClick() {
    // With no open dataset, or no rows, the button does nothing and the window stays in
    // navigation.
    if (!m_dataset.active() || m_dataset.isEmpty())
        return;
    Abilita(this);
    m_fechar->setEnabled(true);
    m_fechar->setText(QStringLiteral("Cancelar"));
    try {
        // A refused edit is reported through the error translator, but the window stays in the
        // editing state with the focus on CNPJ.
        m_dataset.edit();
    } catch (const DatasetError &e) {
        Tratar_Erro(e.text());
    }
    m_paginas->setCurrentIndex(0);
    edit(QStringLiteral("CGC"))->setFocus();
}

void TFrmEntidade::BtnConfirmaClick() {
    // A negative result returns without a message or a change of state. A positive count shows the
    // error and keeps editing. Zero returns to navigation.
    const int erros = gravarNaTransacao(m_dataset, 1);
    if (erros < 0)
        return;
    if (erros != 0) {
        ShowMessageEspecial(QStringLiteral("Erro ao Gravar o Registro!"), MsgKind::Error,
                            {MsgButton::Ok}, QStringLiteral("Erro"));
        // Still editing: what is typed next goes into the row again.
        try {
            // A failure to re-enter edit is ignored, and the window stays in the editing state.
            m_dataset.edit();
        } catch (const DatasetError &) {
        }
        return;
    }
    estadoNavegacao();
}

void TFrmEntidade::BtnFecharClick() {
    // Outside editing the button closes the window.
    if (!emEdicao()) {
        // In the main frame the window lives in a sub-window, which is what closes.
        if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
            sub->close();
        else
            close();
        return;
    }
    estadoNavegacao();
    // The row edit, any updates kept after a failed save and the shared connection's transaction
    // are all dropped, in this order.
    m_dataset.cancel();
    // Edits kept after a failed save are dropped too.
    m_dataset.cancelUpdates();
    DM().rollback();
}

bool TFrmEntidade::cpfExit(QLineEdit *caixa) {
    const auto it = std::find_if(m_cpfs.begin(), m_cpfs.end(),
                                 [caixa](const Cpf &c) { return c.caixa == caixa; });
    // Boxes other than the CPF boxes always count as accepted.
    if (it == m_cpfs.end())
        return true;
    const QString valor = VinculoDados::valorDaCaixa(caixa).trimmed();
    // An empty box, after trimming, is accepted. Otherwise the value must pass cpfValido.
    if (valor.isEmpty() || cpfValido(valor))
        return true;
    // One warning per leaving: the focus moves that bring it back are not leaving again.
    m_avisando = true;
    ShowMessageEspecial(it->mensagem, MsgKind::Warning, {MsgButton::Ok}, QStringLiteral("Atenção"));
    m_paginas->setCurrentWidget(it->pagina);
    caixa->setFocus();
    // A page change that hid the box finishes after this; the box is brought back once more.
    QPointer<QLineEdit> alvo(caixa);
    QWidget *pagina = it->pagina;
    QTimer::singleShot(0, this, [this, alvo, pagina] {
        if (alvo) {
            m_paginas->setCurrentWidget(pagina);
            alvo->setFocus();
        }
        m_avisando = false;
    });
    return false;
}

bool TFrmEntidade::eventFilter(QObject *obj, QEvent *event) {
    // Only focus leaving a box while editing, and not during a warning, is checked.
    if (event->type() == QEvent::FocusOut && !m_avisando && emEdicao()) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Focus that goes to another window (a message box, a menu) is not leaving the box.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            if (auto *e = qobject_cast<QLineEdit *>(obj))
                cpfExit(e);
    }
    // The event always goes on to the base filter; cpfExit's result is not used to stop it.
    return QWidget::eventFilter(obj, event);
}

// The grid and its model read the dataset member: they go before it does.
TFrmEntidade::~TFrmEntidade() {
    // Qt removes an explicitly deleted child from its parent, so the base destructor does not
    // delete these again; the view goes before the model it shows.
    delete m_grade;
    delete m_modelo;
}

} // namespace qorb
