/*
 * Edits the general settings: the court program's folder, kept as LOCAL_APLIC in the kParamTcemt
 * datapacket in the program folder, and three client choices, each stored as one letter in a
 * column of the client table. FormShow fills both from storage on every program-issued show.
 * BtnConfirmaClick writes the file first and then each chosen letter, stopping at the first
 * failure. grupos() links each radio group's position to its column and its letters, so m_grupos
 * must keep the order of grupos().
 */
#include "TFrmGeral.h"
#include "ComponentesJanela.h"

#include "BaseDados.h"
#include "ConsultasCliente.h"
#include "Datapacket.h"
#include "Messages.h"
#include "PastaAplic.h"
#include "Paths.h"
#include "RecordDataset.h"
#include "TrataErros.h"
#include "TratarExcecoes.h"

#include <QButtonGroup>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace qorb {

// The default dialog returns an empty string on Cancel, which SbPastaClick ignores.
TFrmGeral::EscolhaPasta TFrmGeral::escolherPasta = [](QWidget *parent, const QString &titulo) {
    return QFileDialog::getExistingDirectory(parent, titulo);
};

// Item i of a group stores letras[i]: choosing "02 - Conta Completa" writes "C" to TCEMT_CONTA.
const std::vector<TFrmGeral::Grupo> &TFrmGeral::grupos() {
    static const std::vector<Grupo> g{
        {QStringLiteral("Nível de Detalhamento aprovado:"),
         QStringLiteral("TCEMT_NIVELDETALHA"),
         {QStringLiteral("01 - Modalidade de Aplicação"),
          QStringLiteral("02 - Elemento de Despesa")},
         {QStringLiteral("M"), QStringLiteral("E")}},
        {QStringLiteral("Enviar como Conta Bancária"),
         QStringLiteral("TCEMT_CONTA"),
         {QStringLiteral("01 - Conta Reduzida (Padrão)"), QStringLiteral("02 - Conta Completa")},
         {QStringLiteral("R"), QStringLiteral("C")}},
        {QStringLiteral("Enviar Número da Licitação"),
         QStringLiteral("TCEMT_NUMLIC"),
         {QStringLiteral("01 - Seqüêncial (Padrão)"), QStringLiteral("02 - Por Modalidade")},
         {QStringLiteral("S"), QStringLiteral("M")}},
    };
    return g;
}

TFrmGeral::TFrmGeral(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Configurações"));
    m_cliente.setCommandText(kSqlCliente);
    m_cliente.setUpdateTable(kTabelaCliente);
    m_cliente.onReconcileError = [](const QString &m) { Tratar_Erro(m); };

    auto *layout = new QVBoxLayout(this);
    auto *cabecalho = novoCabecalho(QStringLiteral("Configurações Gerais"), this);
    layout->addWidget(cabecalho);

    layout->addWidget(new QLabel(
        QStringLiteral("Selecione a Pasta onde esta instalado o Sistema Aplic(TCE MT)"), this));
    auto *linhaPasta = new QHBoxLayout;
    m_local = new QLineEdit(this);
    m_local->setObjectName(QStringLiteral("EdtLocal"));
    m_local->setReadOnly(true);
    m_sbPasta = new QToolButton(this);
    m_sbPasta->setObjectName(QStringLiteral("SbPasta"));
    m_sbPasta->setText(QStringLiteral("..."));
    linhaPasta->addWidget(m_local, 1);
    linhaPasta->addWidget(m_sbPasta);
    layout->addLayout(linhaPasta);
    ligarProtegido(m_sbPasta, &QToolButton::clicked, this, &TFrmGeral::SbPastaClick);

    for (const Grupo &g : grupos()) {
        auto *caixa = new QGroupBox(g.titulo, this);
        auto *v = new QVBoxLayout(caixa);
        auto *botoes = new QButtonGroup(caixa);
        for (int i = 0; i < g.itens.size(); ++i) {
            auto *r = new QRadioButton(g.itens[i], caixa);
            // The button id is the item's index, which is how checkedId and button(item) map to
            // letras.
            botoes->addButton(r, i);
            v->addWidget(r);
        }
        m_grupos.push_back(botoes);
        layout->addWidget(caixa);
    }

    auto *rodape = new QHBoxLayout;
    rodape->addStretch(1);
    m_confirma = new QPushButton(QStringLiteral("Confirmar"), this);
    m_confirma->setObjectName(QStringLiteral("BtnConfirma"));
    m_fechar = new QPushButton(QStringLiteral("Fechar"), this);
    m_fechar->setObjectName(QStringLiteral("BtnFechar"));
    for (QPushButton *b : {m_confirma, m_fechar}) {
        // With auto-default off, neither button becomes the default on focus, so Enter does not
        // press them.
        b->setAutoDefault(false);
        rodape->addWidget(b);
    }
    layout->addLayout(rodape);
    ligarProtegido(m_confirma, &QPushButton::clicked, this, &TFrmGeral::BtnConfirmaClick);
    // Fechar rejects the dialog without writing anything.
    connect(m_fechar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmGeral::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFrmGeral::FormShow() {
    // Cleared first, so a missing or unreadable file leaves the box empty rather than showing an
    // old value; only the first row's LOCAL_APLIC is used.
    m_local->clear();
    const QString param = findInFolderNoCase(ProgramFolder(), kParamTcemt);
    if (QFileInfo(param).isFile()) {
        try {
            RecordDataset ds;
            loadDatapacket(ds, param);
            if (ds.rowCount() > 0 && ds.fieldIndex(u"LOCAL_APLIC") >= 0)
                m_local->setText(ds.value(0, u"LOCAL_APLIC"));
        } catch (const std::exception &) {
            // An unreadable file leaves the box empty.
        }
    }
    try {
        m_cliente.close();
        m_cliente.open();
    } catch (const DatabaseError &e) {
        mostrarErro(e.text());
    }
    for (std::size_t i = 0; i < grupos().size(); ++i) {
        QButtonGroup *b = m_grupos[i];
        // The stored text is trimmed before the lookup, so "E " finds index 1; a letter not in the
        // list gives -1.
        const int item = grupos()[i].letras.indexOf(m_cliente.text(grupos()[i].coluna).trimmed());
        // A stored value that is none of the items leaves the group without a selection.
        b->setExclusive(false);
        for (QAbstractButton *r : b->buttons())
            r->setChecked(false);
        b->setExclusive(true);
        if (item >= 0)
            b->button(item)->setChecked(true);
    }
}

void TFrmGeral::SbPastaClick() {
    const QString pasta = escolherPasta(this, QStringLiteral("Local do Sistema Aplic"));
    if (!pasta.isEmpty())
        m_local->setText(withSlash(pasta));
}

void TFrmGeral::BtnConfirmaClick() {
    // The court program's folder: a one-field, one-row datapacket, written anew.
    RecordDataset param;
    param.setFields({FieldDef{QStringLiteral("LOCAL_APLIC"), FieldKind::String, 255}});
    param.setValue(param.appendRow(), 0, m_local->text());
    // The new file replaces the old one only once it is complete; a copy under another letter
    // case goes afterwards, so a failed write never leaves the program without its settings.
    // A failed write stops here: the error is shown, nothing else is written and the window
    // keeps what was chosen for another try.
    const QString antigo = findInFolderNoCase(ProgramFolder(), kParamTcemt);
    // The file is always written under kParamTcemt's own spelling; a file found under another
    // letter case is removed only after that write succeeds.
    const QString novo = ProgramFolder() + kParamTcemt;
    try {
        saveDatapacket(param, novo);
        if (antigo != novo && QFileInfo(antigo).isFile())
            QFile::remove(antigo);
    } catch (const DatapacketError &e) {
        mostrarErro(e.message());
        return;
    }

    // The client's choices, each written on its own, outside the shared transaction. A refused
    // write is shown (through the error translator) and ends the confirmation without the
    // success message.
    for (std::size_t i = 0; i < grupos().size(); ++i) {
        const int item = m_grupos[i]->checkedId();
        // An unchecked group, or no open client row, is skipped, and that column keeps its stored
        // letter.
        if (item < 0 || !m_cliente.active() || m_cliente.isEmpty())
            continue;
        bool gravado = false;
        try {
            m_cliente.edit();
            m_cliente.setValue(grupos()[i].coluna, grupos()[i].letras[item]);
            m_cliente.post();
            // Only a zero result from applyUpdates counts as written; letters of earlier groups
            // already applied stay written when a later one fails.
            gravado = m_cliente.applyUpdates(-1) == 0;
        } catch (const DatabaseError &e) {
            Tratar_Erro(e.text());
        } catch (const DatasetError &e) {
            Tratar_Erro(e.text());
        }
        if (!gravado) {
            m_cliente.cancel();
            m_cliente.cancelUpdates();
            return;
        }
    }
    // Reached only when the file and every attempted write succeeded.
    ShowMessageEspecial(QStringLiteral("Alteração efetuada com Sucesso!!!"), MsgKind::Custom,
                        {MsgButton::Ok});
}

} // namespace qorb
