/*
 * Lists the XML files of a folder, loads the chosen one into a dataset shown in an editable grid,
 * and writes it back when Salvar is pressed. FormShow fills the folder box from the settings and
 * calls ListaDiretorio. A new row in the list calls ListaClick, which loads the file into m_dados
 * and only then attaches it to the model behind the grid. fecharDados is the one reset for the
 * sort, model, dataset and m_aberto, and it runs before each load, on a folder change and on any
 * failure. m_saindo keeps the folder box from being checked again while its own warning is open.
 */
#include "TFrmVisualiza.h"

#include "Datapacket.h"
#include "Funcoes.h"
#include "Grade.h"
#include "Messages.h"
#include "RecordDatasetModel.h"
#include "Settings.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <new>

namespace qorb {
namespace {

// The sum written as the shortest decimal text, with the decimal comma.
QString textoDaSoma(double soma) {
    // Up to 15 significant digits, then the exponent and decimal mark are rewritten: 1234.5 gives
    // "1234.5" and then "1234,5"; 1e20 gives "1e+20" and then "1E20".
    QString t = QString::number(soma, 'g', 15);
    t.replace(QLatin1String("e+"), QLatin1String("E"));
    t.replace(QLatin1Char('e'), QLatin1Char('E'));
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

// A cell's text as a number, with "," as the decimal separator (after every "." became ",").
bool lerNumero(const QString &texto, double &valor) {
    // Dots and commas both count as the decimal mark. "12.5" becomes "12,5", then "12.5", then
    // 12.5. "1.234,5" becomes "1,234,5", which has two commas and is rejected. Blank text is
    // rejected too, so an empty cell stops a sum.
    QString t = texto;
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    t = t.trimmed();
    if (t.isEmpty() || t.count(QLatin1Char(',')) > 1)
        return false;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    valor = QLocale::c().toDouble(t, &ok);
    return ok;
}

// Memo and blob fields of a datapacket (bin.hex with a subtype) are not sorted.
bool campoOrdenavel(const FieldDef &f) {
    // Every kind other than Other sorts. Other sorts only without a subtype and with a type name
    // not starting with "bin".
    if (f.kind != FieldKind::Other)
        return true;
    return f.subtype.isEmpty() && !f.typeName.startsWith(QLatin1String("bin"), Qt::CaseInsensitive);
}

} // namespace

// By default this is the system folder picker; it returns an empty string on Cancel.
TFrmVisualiza::EscolhaPasta TFrmVisualiza::escolherPasta = [](QWidget *parent,
                                                              const QString &titulo) {
    return QFileDialog::getExistingDirectory(parent, titulo);
};

TFrmVisualiza::TFrmVisualiza(QWidget *parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("TCE - MT"));
    // Change logging is turned on once, before any file is loaded, so the edits made in the grid
    // are recorded in the dataset.
    m_dados.setLogChanges(true);

    auto *layout = new QVBoxLayout(this);
    auto *cabecalho = new QLabel(QStringLiteral("Visualiza os Arquivos XML Gerados"), this);
    cabecalho->setObjectName(QStringLiteral("LblCabecalho"));
    QFont f = cabecalho->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    cabecalho->setFont(f);
    layout->addWidget(cabecalho);

    layout->addWidget(new QLabel(QStringLiteral("Selecione a pasta dos arquivos XML"), this));
    auto *linhaPasta = new QHBoxLayout;
    m_local = new QLineEdit(this);
    m_local->setObjectName(QStringLiteral("edtLocal"));
    // The filter turns leaving this box into edtLocalExit.
    m_local->installEventFilter(this);
    m_sb = new QToolButton(this);
    m_sb->setObjectName(QStringLiteral("Sb"));
    m_sb->setText(QStringLiteral("..."));
    // Like a speed button it never takes the focus, so the folder box is not left by a click.
    m_sb->setFocusPolicy(Qt::NoFocus);
    // A folder typed and confirmed with Enter is listed, as when the box is left.
    connect(m_local, &QLineEdit::returnPressed, this, [this] {
        // While the "Pasta não Encontrada" box from an earlier exit is open, Enter does not run
        // the check again.
        if (!m_saindo)
            edtLocalExit();
    });
    linhaPasta->addWidget(m_local, 1);
    linhaPasta->addWidget(m_sb);
    layout->addLayout(linhaPasta);
    connect(m_sb, &QToolButton::clicked, this, &TFrmVisualiza::SbClick);

    auto *divisao = new QSplitter(Qt::Horizontal, this);
    m_lista = new QListWidget(divisao);
    m_lista->setObjectName(QStringLiteral("Lista"));
    // A press on the list's viewport records the current row, so itemClicked can tell a click on
    // the same row from a click on a new one.
    m_lista->viewport()->installEventFilter(this);
    auto *direita = new QWidget(divisao);
    auto *colunaDireita = new QVBoxLayout(direita);
    colunaDireita->setContentsMargins(0, 0, 0, 0);
    m_grade = new QTableView(direita);
    m_grade->setObjectName(QStringLiteral("DBGrid1"));
    // The model starts with no dataset; ListaClick attaches m_dados only after a load succeeds.
    m_modelo = new RecordDatasetModel(nullptr, this);
    m_modelo->setEditable(true);
    m_grade->setModel(m_modelo);
    prepararGrade(m_grade, false);
    // The view never sorts by itself. Title clicks go to DBGrid1TitleClick, and the indicator
    // column -1 shows no column as sorted at first.
    m_grade->setSortingEnabled(false);
    m_grade->horizontalHeader()->setSectionsClickable(true);
    m_grade->horizontalHeader()->setSortIndicatorShown(true);
    m_grade->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    connect(m_grade->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TFrmVisualiza::DBGrid1TitleClick);
    m_grade->installEventFilter(this);
    m_menu = new QMenu(m_grade);
    m_somar = m_menu->addAction(QStringLiteral("Somar Coluna"));
    m_somar->setObjectName(QStringLiteral("SomarColuna1"));
    connect(m_somar, &QAction::triggered, this, &TFrmVisualiza::SomarColuna1Click);
    m_grade->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grade, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { m_menu->popup(m_grade->viewport()->mapToGlobal(p)); });
    colunaDireita->addWidget(m_grade, 1);
    auto *rodape = new QHBoxLayout;
    m_nota = new QLabel(kNota, direita);
    m_nota->setWordWrap(true);
    m_salvar = new QPushButton(QStringLiteral("Salvar"), direita);
    m_salvar->setObjectName(QStringLiteral("BtnConfirma"));
    rodape->addWidget(m_nota, 1);
    rodape->addWidget(m_salvar);
    colunaDireita->addLayout(rodape);
    divisao->setStretchFactor(0, 1);
    divisao->setStretchFactor(1, 4);
    layout->addWidget(divisao, 1);
    connect(m_salvar, &QPushButton::clicked, this, &TFrmVisualiza::BtnConfirmaClick);

    // A new current row (mouse or keyboard) loads its file; a click on the row that already was
    // current loads it again.
    connect(m_lista, &QListWidget::currentRowChanged, this, [this](int linha) {
        if (linha >= 0)
            ListaClick();
    });
    connect(m_lista, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        // A click on a new row has already loaded the file through currentRowChanged; only a click
        // on the row that was current before the press reloads here.
        if (m_lista->row(item) == m_lista->property("linhaAntesDoClique").toInt())
            ListaClick();
    });

    m_status = new QStatusBar(this);
    m_painel1 = new QLabel(m_status);
    m_painel2 = new QLabel(m_status);
    m_status->addWidget(m_painel1, 1);
    m_status->addWidget(m_painel2, 1);
    m_status->setSizeGripEnabled(false);
    layout->addWidget(m_status);
}

TFrmVisualiza::~TFrmVisualiza() {
    // The grid reads the dataset member through the model: both go first.
    delete m_grade;
    delete m_modelo;
}

void TFrmVisualiza::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Only a show requested by the program re-reads the folder; a spontaneous show from the window
    // system does not.
    if (!event->spontaneous())
        FormShow();
}

void TFrmVisualiza::FormShow() {
    QString pasta;
    try {
        // The read can throw, and then the box is left empty and nothing is listed.
        pasta = TcemtParam::read().caminhoVisual;
    } catch (const std::exception &) {
        // No settings folder: nothing remembered.
    }
    m_local->setText(pasta);
    m_salvar->setEnabled(false);
    if (!Empty(m_local->text()))
        ListaDiretorio();
}

void TFrmVisualiza::ListaDiretorio() {
    // Signals are blocked so that clearing the list does not emit row changes.
    m_lista->blockSignals(true);
    m_lista->clear();
    m_lista->blockSignals(false);
    // Another folder: the rows and the count of the previous folder's file go with it.
    if (m_local->text() != m_pastaListada) {
        fecharDados();
        m_painel2->clear();
        m_pastaListada = m_local->text();
    }
    // The box's text followed by "*.XML": a folder ending with "/" lists that folder; any other
    // text is a name prefix in its parent folder.
    const QString texto = m_local->text();
    // "C:/dados/" gives the folder "C:/dados/" and an empty prefix, so every .XML file there is
    // listed. "C:/dados/ab" lists only names starting with "ab". Text without "/" is used as a
    // prefix in the current folder.
    const int corte = texto.lastIndexOf(QLatin1Char('/'));
    const QString pasta = corte >= 0 ? texto.left(corte + 1) : QString();
    const QString prefixo = texto.mid(corte + 1);
    QDir dir(pasta.isEmpty() ? QDir::currentPath() : pasta);
    // Folders, hidden entries and system entries are included, so a folder whose name ends in
    // ".xml" is listed as well.
    const QStringList nomes =
        dir.entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDir::Name | QDir::IgnoreCase);
    int achados = 0;
    for (const QString &nome : nomes) {
        if (nome.size() < prefixo.size() + 4 || !nome.startsWith(prefixo, Qt::CaseInsensitive) ||
            !nome.endsWith(QLatin1String(".XML"), Qt::CaseInsensitive))
            continue;
        m_lista->addItem(nome);
        ++achados;
    }
    m_lista->setCurrentRow(-1);
    // The count is padded to three digits: 7 shows as "007", while 1234 stays "1234".
    m_painel1->setText(QStringLiteral("   Foi encontrado ") +
                       QStringLiteral("%1").arg(achados, 3, 10, QLatin1Char('0')) +
                       QStringLiteral(" Arquivo(s)"));
}

void TFrmVisualiza::fecharDados() {
    limparOrdenacao(m_grade);
    m_modelo->setDataset(nullptr);
    m_dados.clear();
    m_aberto = false;
}

void TFrmVisualiza::edtLocalExit() {
    // Text that is an existing folder is listed again. Any other text, including a name prefix,
    // empties the list and the grid and shows a warning.
    if (QFileInfo(m_local->text()).isDir()) {
        if (!Empty(m_local->text()))
            ListaDiretorio();
        return;
    }
    m_salvar->setEnabled(false);
    m_lista->blockSignals(true);
    m_lista->clear();
    m_lista->blockSignals(false);
    fecharDados();
    // While the warning is open, focus changes and Enter must not call this method again.
    m_saindo = true;
    ShowMessageEspecial(QStringLiteral("Pasta não Encontrada. Verifique!"), MsgKind::Warning,
                        {MsgButton::Yes});
    m_saindo = false;
}

void TFrmVisualiza::SbClick() {
    const QString pasta =
        escolherPasta(this, QStringLiteral("Selecione onde o Arquivo será Gerado"));
    // On Cancel the box keeps its text, but the list is still remade. The added "/" makes the
    // chosen folder be listed itself rather than used as a prefix.
    if (!pasta.isEmpty())
        m_local->setText(pasta + QLatin1Char('/'));
    ListaDiretorio();
    if (!Empty(m_local->text())) {
        // The folder is remembered only when the box is not empty. A write error is shown, but the
        // list that was just made stays.
        try {
            TcemtParam::writeCaminhoVisual(m_local->text());
        } catch (const std::exception &e) {
            mostrarErro(QString::fromUtf8(e.what()));
        }
    }
}

QString TFrmVisualiza::arquivoSelecionado() const {
    const QListWidgetItem *item = m_lista->currentItem();
    // The path is the box text followed by the file name, which relies on the box ending with "/".
    return item ? m_local->text() + item->text() : QString();
}

void TFrmVisualiza::ListaClick() {
    if (m_lista->count() == 0 || !m_lista->currentItem())
        return;
    // The old data is dropped first, so a failed load leaves an empty grid instead of the previous
    // file.
    fecharDados();
    const QString arquivo = arquivoSelecionado();
    // A file too large for the memory left is reported like any unreadable file.
    try {
        loadDatapacket(m_dados, arquivo);
        m_aberto = true;
        m_modelo->setDataset(&m_dados);
        AutoSizeDBGrid(m_grade, m_dados);
    } catch (const DatapacketError &e) {
        fecharDados();
        mostrarErro(e.message());
        return;
    } catch (const std::bad_alloc &) {
        fecharDados();
        mostrarErro(
            QStringLiteral("Memória insuficiente para abrir o arquivo \"%1\".").arg(arquivo));
        return;
    }
    // Salvar is enabled only after a successful load. The record count is padded to six digits: 42
    // shows as "000042".
    m_salvar->setEnabled(true);
    m_painel2->setText(QStringLiteral("   Foi encontrado ") +
                       QStringLiteral("%1").arg(m_dados.rowCount(), 6, 10, QLatin1Char('0')) +
                       QStringLiteral(" Registro(s)"));
}

void TFrmVisualiza::DBGrid1TitleClick(int coluna) {
    if (!m_aberto || coluna < 0 || coluna >= m_dados.fieldCount())
        return;
    if (!campoOrdenavel(m_dados.field(coluna)))
        return;
    ORDENA_GRID(m_grade, coluna);
}

void TFrmVisualiza::SomarColuna1Click() {
    // The column of the current cell, or -1 when there is none.
    const int coluna = m_grade->currentIndex().column();
    if (!m_aberto || coluna < 0 || coluna >= m_dados.fieldCount())
        return;
    // Repaints are turned off while every row is read.
    m_grade->setUpdatesEnabled(false);
    double soma = 0;
    QString falhou;
    bool ok = true;
    // The loop stops at the first cell that is not a number. The cells "10" and "2.5" give 12.5,
    // which is shown as "Soma: 12,5".
    for (int r = 0; r < m_dados.rowCount() && ok; ++r) {
        double valor = 0;
        const QString texto = m_dados.value(r, coluna);
        ok = lerNumero(texto, valor);
        if (ok)
            soma += valor;
        else
            falhou = texto;
    }
    m_grade->setUpdatesEnabled(true);
    // Whether or not the sum succeeds, the current cell moves to the first row of the summed
    // column.
    if (m_modelo->rowCount() > 0)
        m_grade->setCurrentIndex(m_modelo->index(0, coluna));
    if (!ok) {
        QString t = falhou;
        t.replace(QLatin1Char('.'), QLatin1Char(','));
        mostrarErro(QStringLiteral("'%1' não é um valor de ponto flutuante válido").arg(t));
        return;
    }
    ShowMessageEspecial(QStringLiteral("Soma: ") + textoDaSoma(soma), MsgKind::Custom,
                        {MsgButton::Ok});
}

void TFrmVisualiza::BtnConfirmaClick() {
    const QString arquivo = arquivoSelecionado();
    // The file must still exist at the moment of saving, not only when it was loaded.
    if (arquivo.isEmpty() || !QFileInfo(arquivo).isFile()) {
        ShowMessageEspecial(
            QStringLiteral("Arquivo ou Pasta não Encontrada ou não foi Selecionada."),
            MsgKind::Warning, {MsgButton::Yes});
        return;
    }
    if (!m_aberto) { // nothing loaded: never an empty dataset written over the file
        ShowMessageEspecial(QStringLiteral("Erro ao salvar o Arquivo. Processo Cancelado!"),
                            MsgKind::Error, {MsgButton::Yes});
        return;
    }
    try {
        saveDatapacket(m_dados, arquivo);
    } catch (const std::bad_alloc &) {
        ShowMessageEspecial(QStringLiteral("Erro ao salvar o Arquivo. Processo Cancelado!"),
                            MsgKind::Error, {MsgButton::Yes});
        return;
    } catch (const DatapacketError &e) {
        // The file named with the system's reason (a full disk); the file stays as it was.
        ShowMessageEspecial(QStringLiteral("Erro ao salvar o Arquivo. Processo Cancelado!\n\n") +
                                visibleText(e.message()),
                            MsgKind::Error, {MsgButton::Yes});
        return;
    }
    ShowMessageEspecial(QStringLiteral("Arquivo Salvo com Sucesso!"), MsgKind::Custom,
                        {MsgButton::Ok});
}

void TFrmVisualiza::inserirLinha() {
    if (!m_aberto)
        return;
    // appendRow returns the new row's index, and an editor is opened on its first cell.
    const int linha = m_modelo->appendRow();
    m_grade->setCurrentIndex(m_modelo->index(linha, 0));
    m_grade->edit(m_grade->currentIndex());
}

void TFrmVisualiza::excluirLinha() {
    const QModelIndex atual = m_grade->currentIndex();
    if (!m_aberto || !atual.isValid())
        return;
    if (!confirmar(QStringLiteral("Excluir registro?"), MsgButton::No))
        return;
    m_modelo->removeRows(atual.row(), 1);
}

bool TFrmVisualiza::eventFilter(QObject *obj, QEvent *event) {
    if (obj == m_local && event->type() == QEvent::FocusOut && !m_saindo) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Focus going to another window (a message box, a menu) does not leave the box.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            edtLocalExit();
    } else if (obj == m_lista->viewport() && event->type() == QEvent::MouseButtonPress) {
        // The press makes its row current before itemClicked fires on release, so the row has to
        // be captured here.
        m_lista->setProperty("linhaAntesDoClique", m_lista->currentRow());
    } else if (obj == m_grade && event->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(event);
        // Only the plain key is caught, so Shift+Insert reaches the grid. Returning true keeps the
        // table from handling the key as well.
        if (k->key() == Qt::Key_Insert && k->modifiers() == Qt::NoModifier) {
            inserirLinha();
            return true;
        }
        // Delete needs Ctrl exactly. A plain Delete is left to the grid.
        if (k->key() == Qt::Key_Delete && k->modifiers() == Qt::ControlModifier) {
            excluirLinha();
            return true;
        }
    }
    return QWidget::eventFilter(obj, event);
}

} // namespace qorb
