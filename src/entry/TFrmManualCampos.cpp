// The fields of the manual-entry window: building them from the descriptor, showing the current
// row in them, storing what is typed, the required-field rule and the lookups.
#include "TFrmManual.h"

#include "BaseDados.h"
#include "CursorMascara.h"
#include "Datapacket.h"
#include "EstadoJanela.h"
#include "Funcoes.h"
#include "Grade.h"
#include "Messages.h"
#include "NavegacaoFoco.h"
#include "PastaAplic.h"
#include "Paths.h"
#include "RecordDataset.h"
#include "TFrmLocaliza.h"
#include "TfrmAguardeVista.h"
#include "TrataErros.h"
#include "VinculoDados.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace qorb {
namespace {

// Fields per column of the entry panel before a second column of fields starts.
constexpr int kCamposPorColuna = 10;

// True when any character is a letter or digit, false for an empty string. It tells a masked box
// that holds only its punctuation (e.g. "/  /") from one where something was typed.
bool temDigitoOuLetra(const QString &s) {
    for (QChar c : s)
        if (c.isLetterOrNumber())
            return true;
    return false;
}

} // namespace

// Applies exactly one restriction to the box, chosen in order: the explicit pattern, else the
// column's mask, else a validator by type, else a maximum length. With a null coluna, only a
// non-empty pattern has any effect.
void prepararCaixa(QLineEdit *caixa, const ColunaTabela *coluna, const QString &padrao) {
    const QString p = !padrao.isEmpty() ? padrao : coluna ? coluna->mascara : QString();
    if (!p.isEmpty()) {
        // A mask takes the place of any validator. CursorMascara is installed only on masked
        // boxes.
        caixa->setInputMask(p);
        CursorMascara::instalar(caixa);
    } else if (coluna && coluna->tipo == TipoColuna::Inteiro) {
        // The validator is parented to the box, so Qt deletes it with the box. At most nine digits
        // are allowed, with no sign.
        caixa->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9]{0,9}")), caixa));
    } else if (coluna && coluna->tipo == TipoColuna::Decimal) {
        // Digits with the thousands' points the box shows ("1.500,50") or without them.
        caixa->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("(?:[0-9]\\.?){0,%1}(,[0-9]{0,%2})?")
                                   .arg(coluna->tamanho - coluna->casas)
                                   .arg(coluna->casas)),
            caixa));
    } else if (coluna && coluna->tamanho > 0) {
        caixa->setMaxLength(coluna->tamanho);
    }
}

// Lays out field i on the grid with kCamposPorColuna rows per column group. Each group uses three
// grid columns: label, control, and a spare column. Each lambda captures the column name and looks
// the binding up again when its signal fires, rather than holding a reference into m_ligacoes,
// which grows as fields are added.
void TFrmManual::criarCampo(QWidget *painel, QGridLayout *grid, int i, const CampoJanela &c) {
    Ligacao l;
    l.campo = c;
    l.coluna = m_tabela->coluna(c.coluna);
    // Example: i = 13 gives row 3 and base 3, so the label goes in grid column 3 and the control
    // in grid column 4.
    const int linha = i % kCamposPorColuna;
    const int base = (i / kCamposPorColuna) * 3;
    auto *rotulo = new QLabel(c.rotulo, painel);
    grid->addWidget(rotulo, linha, base);
    const QString sufixo = c.coluna;
    switch (c.controle) {
    case Controle::Texto:
    case Controle::Data: {
        auto *e = new QLineEdit(painel);
        e->setObjectName(QStringLiteral("Edt") + sufixo);
        QString padrao = c.mascara;
        if (padrao.isEmpty() && c.controle == Controle::Data)
            padrao = mascara::kData;
        prepararCaixa(e, l.coluna, padrao);
        // textEdited fires only on user edits, not on setText, so this handler needs no
        // m_mostrando guard and mostrar's refreshes never store back.
        connect(e, &QLineEdit::textEdited, this, [this, coluna = c.coluna] {
            if (Ligacao *lg = ligacao(coluna))
                gravar(*lg);
        });
        e->installEventFilter(this);
        l.edit = e;
        l.widget = e;
        break;
    }
    case Controle::Lista: {
        auto *cb = new QComboBox(painel);
        cb->setObjectName(QStringLiteral("Cb") + sufixo);
        cb->addItems(c.itens);
        // currentIndexChanged also fires on programmatic changes (addItem, setCurrentIndex), hence
        // the m_mostrando guard. The aoMudar hook from the descriptor runs only while the window
        // is in edit mode.
        connect(cb, &QComboBox::currentIndexChanged, this, [this, coluna = c.coluna] {
            if (m_mostrando)
                return;
            if (Ligacao *lg = ligacao(coluna))
                gravar(*lg);
            if (m_desc.aoMudar && emEdicao())
                m_desc.aoMudar(*this, coluna);
        });
        cb->installEventFilter(this);
        l.lista = cb;
        l.widget = cb;
        break;
    }
    case Controle::Marca: {
        auto *chk = new QCheckBox(c.rotulo, painel);
        // The check box shows its own caption, so the grid label is emptied. It stays in place as
        // an empty cell and as the buddy.
        rotulo->clear();
        chk->setObjectName(QStringLiteral("Chk") + sufixo);
        connect(chk, &QCheckBox::toggled, this, [this, coluna = c.coluna] {
            if (m_mostrando)
                return;
            if (Ligacao *lg = ligacao(coluna))
                gravar(*lg);
            if (m_desc.aoMudar && emEdicao())
                m_desc.aoMudar(*this, coluna);
        });
        l.marca = chk;
        l.widget = chk;
        break;
    }
    case Controle::Opcoes: {
        auto *box = new QGroupBox(c.rotulo, painel);
        rotulo->clear();
        box->setObjectName(QStringLiteral("Rg") + sufixo);
        auto *v = new QVBoxLayout(box);
        auto *grupo = new QButtonGroup(box);
        for (int k = 0; k < c.itens.size(); ++k) {
            auto *r = new QRadioButton(c.itens[k], box);
            v->addWidget(r);
            // Button ids are the item positions, which mostrar and gravar map one-to-one onto
            // campo.valores.
            grupo->addButton(r, k);
        }
        connect(grupo, &QButtonGroup::idClicked, this, [this, coluna = c.coluna] {
            if (m_mostrando)
                return;
            if (Ligacao *lg = ligacao(coluna))
                gravar(*lg);
            if (m_desc.aoMudar && emEdicao())
                m_desc.aoMudar(*this, coluna);
        });
        l.grupo = box;
        l.botoes = grupo;
        l.widget = box;
        break;
    }
    case Controle::Memo: {
        auto *m = new QPlainTextEdit(painel);
        m->setObjectName(QStringLiteral("Memo") + sufixo);
        marcarDataAware(m);
        m->setMaximumHeight(70);
        // textChanged also fires on setPlainText, so refreshes from mostrar must be ignored.
        connect(m, &QPlainTextEdit::textChanged, this, [this, coluna = c.coluna] {
            if (m_mostrando)
                return;
            if (Ligacao *lg = ligacao(coluna))
                gravar(*lg);
        });
        m->installEventFilter(this);
        l.memo = m;
        l.widget = m;
        break;
    }
    }
    marcarDataAware(l.widget);
    if (!c.dica.isEmpty())
        l.widget->setToolTip(c.dica);
    rotulo->setBuddy(l.widget);
    // With a lookup, the control and its "..." button share one row widget placed in the control's
    // grid cell. The control stretches and the button keeps its size.
    if (c.pesquisa) {
        auto *linhaCampo = new QWidget(painel);
        auto *h = new QHBoxLayout(linhaCampo);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(l.widget, 1);
        auto *b = new QToolButton(linhaCampo);
        b->setObjectName(QStringLiteral("Btn") + sufixo);
        b->setText(QStringLiteral("..."));
        // NoFocus keeps the button out of the tab order, so Tab goes from field to field.
        b->setFocusPolicy(Qt::NoFocus);
        // Enabled only while editing.
        definirTag(b, 2);
        connect(b, &QToolButton::clicked, this,
                [this, coluna = c.coluna] { abrirPesquisa(coluna); });
        h->addWidget(b);
        l.pesquisa = b;
        grid->addWidget(linhaCampo, linha, base + 1);
    } else {
        grid->addWidget(l.widget, linha, base + 1);
    }
    m_ligacoes.push_back(std::move(l));
}

// Linear, case-insensitive search by column name. It returns the first binding that matches, or
// null.
const TFrmManual::Ligacao *TFrmManual::ligacao(const QString &coluna) const {
    for (const Ligacao &l : m_ligacoes)
        if (l.campo.coluna.compare(coluna, Qt::CaseInsensitive) == 0)
            return &l;
    return nullptr;
}

TFrmManual::Ligacao *TFrmManual::ligacao(const QString &coluna) {
    // The non-const overload reuses the const search so both overloads keep the same matching
    // rule.
    return const_cast<Ligacao *>(std::as_const(*this).ligacao(coluna));
}

QWidget *TFrmManual::controle(const QString &coluna) const {
    const Ligacao *l = ligacao(coluna);
    return l ? l->widget : nullptr;
}
QLineEdit *TFrmManual::edit(const QString &coluna) const {
    const Ligacao *l = ligacao(coluna);
    return l ? l->edit : nullptr;
}
QComboBox *TFrmManual::lista(const QString &coluna) const {
    const Ligacao *l = ligacao(coluna);
    return l ? l->lista : nullptr;
}
QCheckBox *TFrmManual::marca(const QString &coluna) const {
    const Ligacao *l = ligacao(coluna);
    return l ? l->marca : nullptr;
}
QGroupBox *TFrmManual::grupo(const QString &coluna) const {
    const Ligacao *l = ligacao(coluna);
    return l ? l->grupo : nullptr;
}
QToolButton *TFrmManual::botaoPesquisa(const QString &coluna) const {
    const Ligacao *l = ligacao(coluna);
    return l ? l->pesquisa : nullptr;
}
QPushButton *TFrmManual::botao(const QString &nome) const {
    // Matches the object name among all descendants and returns the first match, or null.
    return findChild<QPushButton *>(nome);
}

// ---------------------------------------------------------------- showing and storing values

void TFrmManual::mostrar(bool forcar) {
    // Refreshes every bound control from the current row. forcar is passed on to each one.
    for (Ligacao &l : m_ligacoes)
        mostrar(l, forcar);
}

void TFrmManual::mostrar(Ligacao &l, bool forcar) {
    // Skips the control whose value gravar is storing right now; m_gravando is set only around its
    // setValue. This keeps a refresh during that call from overwriting what the user is typing.
    if (l.widget == m_gravando)
        return;
    // Unless forced, a text box keeps what was typed while the dataset is being edited if the text
    // was refused, or if a masked box holds a partial entry such as "12/0_/____". Otherwise the
    // refresh would throw the input away.
    if (!forcar && l.edit && m_dataset.editando() &&
        (!l.recusa.isEmpty() ||
         (!l.edit->inputMask().isEmpty() && temDigitoOuLetra(l.edit->text()) &&
          !l.edit->hasAcceptableInput())))
        return;
    // Without an active dataset, a current record and the field, the control is shown blank.
    const bool comLinha =
        m_dataset.active() && m_dataset.recNo() >= 0 && m_dataset.fieldIndex(l.campo.coluna) >= 0;
    const QString t = comLinha ? m_dataset.text(l.campo.coluna) : QString();
    // Tells the change handlers that the next widget changes come from the row, not from the user.
    m_mostrando = true;
    if (l.edit) {
        QString mostrado = t;
        // Amounts as the grids show them ("1.500,50").
        if (comLinha && l.coluna && l.coluna->tipo == TipoColuna::Decimal &&
            !m_dataset.isNull(l.campo.coluna))
            mostrado = textoComMilhar(m_dataset.value(l.campo.coluna).toDouble(), l.coluna->casas);
        // Compares against the box's value so an unchanged box keeps its cursor position.
        if (VinculoDados::valorDaCaixa(l.edit) != mostrado) {
            l.edit->setText(mostrado);
            l.edit->setCursorPosition(0);
        }
        // The box now shows the stored value, so any refusal mark is cleared.
        marcarRecusa(l, QString());
    } else if (l.lista) {
        // The item added for the row shown before goes.
        if (l.itemExtra >= 0) {
            l.lista->removeItem(l.itemExtra);
            l.itemExtra = -1;
            l.valorExtra.clear();
        }
        int indice = -1;
        if (!l.campo.valores.isEmpty()) {
            // With valores, stored codes map to items by position. Example: items "Sim","Não",
            // valores "S","N", stored "N" gives index 1. An empty value gives -1, so nothing is
            // selected.
            indice = t.isEmpty() ? -1 : int(l.campo.valores.indexOf(t));
        } else {
            indice = l.lista->findText(t);
            // A stored item may have been cut to the column's width.
            for (int k = 0; indice < 0 && !t.isEmpty() && k < l.lista->count(); ++k)
                if (l.coluna && l.lista->itemText(k).left(l.coluna->tamanho) == t)
                    indice = k;
        }
        // A stored value that is none of the items (an older list, a table filled elsewhere) is
        // shown as it is and stays unless another item is chosen.
        if (indice < 0 && !t.isEmpty()) {
            l.lista->addItem(t);
            l.itemExtra = l.lista->count() - 1;
            l.valorExtra = t;
            indice = l.itemExtra;
        }
        // An index of -1 leaves the list with no current item.
        l.lista->setCurrentIndex(indice);
    } else if (l.marca) {
        // Checked only when the stored text equals the first value. Null, empty or any other text
        // shows unchecked.
        l.marca->setChecked(!l.campo.valores.isEmpty() && t == l.campo.valores.value(0));
    } else if (l.botoes) {
        const int indice = l.campo.valores.indexOf(t);
        // An exclusive group does not let its checked button be unchecked. Exclusivity is turned
        // off to clear every button, then restored.
        l.botoes->setExclusive(false);
        for (QAbstractButton *b : l.botoes->buttons())
            b->setChecked(false);
        l.botoes->setExclusive(true);
        // A null field or a value outside valores leaves every option unchecked.
        if (comLinha && !m_dataset.isNull(l.campo.coluna) && indice >= 0)
            l.botoes->button(indice)->setChecked(true);
    } else if (l.memo) {
        // setPlainText resets the cursor and fires textChanged, so it is skipped when the text
        // already matches.
        if (l.memo->toPlainText() != t)
            l.memo->setPlainText(t);
    }
    m_mostrando = false;
}

void TFrmManual::gravar(Ligacao &l) {
    // Outside edit mode nothing is stored. The control keeps what it shows until the next mostrar.
    if (!m_dataset.editando())
        return;
    QVariant v;
    if (l.edit) {
        QString t = VinculoDados::valorDaCaixa(l.edit);
        // A date is stored once it is complete; an empty one stores nothing.
        if (l.campo.controle == Controle::Data ||
            (l.coluna && l.coluna->tipo == TipoColuna::Data)) {
            // A date box holding only mask punctuation stores null. An incomplete date returns
            // without touching the row, and the row keeps its previous value.
            if (!temDigitoOuLetra(t)) {
                v = QVariant();
            } else if (!l.edit->hasAcceptableInput()) {
                marcarRecusa(l, QString());
                return;
            } else {
                v = t;
            }
        } else {
            // The thousands' points of an amount are only shown.
            if (l.coluna && l.coluna->tipo == TipoColuna::Decimal)
                t.remove(QLatin1Char('.'));
            v = t;
        }
    } else if (l.lista && l.itemExtra >= 0 && l.lista->currentIndex() == l.itemExtra) {
        // The extra item stands for the row's own value, so choosing it again stores that value
        // unchanged.
        v = l.valorExtra;
    } else if (l.lista && !l.campo.valores.isEmpty()) {
        const int i = l.lista->currentIndex();
        // QStringList::value returns an empty string for a position beyond valores.
        v = i >= 0 ? QVariant(l.campo.valores.value(i)) : QVariant();
    } else if (l.lista) {
        v = l.lista->currentText();
    } else if (l.marca) {
        // Checked stores valores[0] and unchecked stores valores[1]. A list with fewer values
        // yields an empty string.
        v = l.campo.valores.value(l.marca->isChecked() ? 0 : 1);
    } else if (l.botoes) {
        const int id = l.botoes->checkedId();
        v = id >= 0 ? QVariant(l.campo.valores.value(id)) : QVariant();
    } else if (l.memo) {
        v = l.memo->toPlainText();
    }
    // Set before setValue and cleared after it, on both the success and the caught-error paths, so
    // mostrar skips only this control and only during the store.
    m_gravando = l.widget;
    try {
        m_dataset.setValue(l.campo.coluna, v);
        // A successful store removes an earlier refusal mark from the box.
        if (l.edit)
            marcarRecusa(l, QString());
    } catch (const DatasetError &e) {
        // A typed text the field cannot hold ("31/02/2012") stays in its box, marked, without a
        // message at every key: "Confirmar" refuses it naming the field.
        if (l.edit)
            marcarRecusa(l, e.text());
        else
            mostrarErroDataset(e.text());
    }
    m_gravando = nullptr;
}

void TFrmManual::marcarRecusa(Ligacao &l, const QString &motivo) {
    // Does nothing for non-text controls or when the reason has not changed, so palette and
    // tooltip are rewritten only on a transition.
    if (!l.edit || l.recusa == motivo)
        return;
    l.recusa = motivo;
    QPalette p = l.edit->palette();
    // A non-empty reason turns the text red and puts the reason in the tooltip. An empty one
    // restores the window's text colour and the field's own hint.
    p.setColor(QPalette::Text, motivo.isEmpty() ? palette().color(QPalette::Text) : Qt::red);
    l.edit->setPalette(p);
    l.edit->setToolTip(motivo.isEmpty() ? l.campo.dica : motivo);
}

// Run before confirming. It checks each enabled text or memo field that exists in the dataset, in
// creation order. On the first failure it warns, focuses that field and returns false; it returns
// true when every field passes.
bool TFrmManual::conferirDigitados() {
    for (Ligacao &l : m_ligacoes) {
        if (!(l.edit || l.memo) || !l.widget->isEnabled() ||
            m_dataset.fieldIndex(l.campo.coluna) < 0)
            continue;
        // What the box holds is stored again: a text refused while it was typed, or one that
        // never reached the row, is named here instead of a success over the old value.
        gravar(l);
        QString motivo = l.recusa;
        // With no refusal recorded, the typed text is compared with what the row now holds.
        if (motivo.isEmpty() && l.edit && m_dataset.editando()) {
            QString digitado = VinculoDados::valorDaCaixa(l.edit).trimmed();
            const bool data = l.campo.controle == Controle::Data ||
                              (l.coluna && l.coluna->tipo == TipoColuna::Data);
            // A date with digits that is still incomplete is left out of this comparison.
            if (!data || l.edit->hasAcceptableInput() || !temDigitoOuLetra(digitado)) {
                if (l.coluna && l.coluna->tipo == TipoColuna::Decimal)
                    digitado.remove(QLatin1Char('.'));
                const QVariant guardado = m_dataset.value(l.campo.coluna);
                bool igual = false;
                if (digitado.isEmpty()) {
                    // An empty box matches a null or blank stored value.
                    igual = guardado.isNull() || m_dataset.text(l.campo.coluna).trimmed().isEmpty();
                } else if (l.coluna && (l.coluna->tipo == TipoColuna::Decimal ||
                                        l.coluna->tipo == TipoColuna::Inteiro)) {
                    try {
                        // Adding 1.0 to both sides lets the comparison work near zero, where
                        // qFuzzyCompare fails. Text that textoParaNumero cannot convert counts as
                        // not equal.
                        igual = !guardado.isNull() && qFuzzyCompare(1.0 + textoParaNumero(digitado),
                                                                    1.0 + guardado.toDouble());
                    } catch (const std::exception &) {
                        igual = false;
                    }
                } else {
                    // Also equal when the typed text, cut to the column's width, matches the
                    // stored text, because the row may hold only the first tamanho characters.
                    igual = m_dataset.text(l.campo.coluna).trimmed() == digitado ||
                            (l.coluna && l.coluna->tamanho > 0 &&
                             digitado.left(l.coluna->tamanho).trimmed() ==
                                 m_dataset.text(l.campo.coluna).trimmed());
                }
                if (!igual)
                    motivo = QStringLiteral("o valor digitado não foi aceito");
            }
        }
        if (motivo.isEmpty())
            continue;
        ShowMessageEspecial(QStringLiteral("Campo %1 inválido: %2!!!").arg(l.campo.rotulo, motivo),
                            MsgKind::Warning, {MsgButton::Ok}, QStringLiteral("Atenção"));
        l.widget->setFocus();
        return false;
    }
    return true;
}

void TFrmManual::mostrarErroDataset(const QString &texto) {
    // The descriptor's errosAoTradutor flag sends dataset errors to Tratar_Erro instead of the
    // window's own error display.
    if (m_desc.errosAoTradutor)
        Tratar_Erro(texto);
    else
        mostrarErro(texto);
}

QVariant TFrmManual::valor(const QString &coluna) const {
    // Null when there is no current row or the column is not in the dataset, so callers need not
    // check either case.
    if (!m_dataset.active() || m_dataset.recNo() < 0 || m_dataset.fieldIndex(coluna) < 0)
        return {};
    return m_dataset.value(coluna);
}

QString TFrmManual::texto(const QString &coluna) const {
    if (!m_dataset.active() || m_dataset.recNo() < 0 || m_dataset.fieldIndex(coluna) < 0)
        return {};
    return m_dataset.text(coluna);
}

// Returns what the control shows rather than what is stored. Check boxes, option groups and
// unbound columns fall back to the stored text.
QString TFrmManual::textoControle(const QString &coluna) const {
    const Ligacao *l = ligacao(coluna);
    if (!l)
        return texto(coluna);
    if (l->edit)
        return l->edit->text();
    if (l->lista)
        return l->lista->currentText();
    if (l->memo)
        return l->memo->toPlainText();
    return texto(coluna);
}

QVariant TFrmManual::valorOriginal(const QString &coluna) const {
    const int i = m_dataset.fieldIndex(coluna);
    // m_original is indexed like the dataset's fields. An unknown column or an index past its end
    // gives null.
    return i >= 0 && i < m_original.size() ? m_original[i] : QVariant();
}

bool TFrmManual::definir(const QString &coluna, const QVariant &v) {
    try {
        // Puts the dataset into edit mode when needed. Errors from edit or setValue are shown and
        // reported as false.
        if (!m_dataset.editando())
            m_dataset.edit();
        m_dataset.setValue(coluna, v);
    } catch (const DatasetError &e) {
        mostrarErroDataset(e.text());
        return false;
    }
    // Refreshes the bound control so it shows the value just set.
    if (Ligacao *l = ligacao(coluna))
        mostrar(*l);
    return true;
}

void TFrmManual::habilitar(const QString &coluna, bool sim) {
    Ligacao *l = ligacao(coluna);
    if (!l)
        return;
    // The wish is kept in habilitado. The control is enabled only if, in addition, the window is
    // editing and the field is not read-only, and the "..." button follows the same rule.
    l->habilitado = sim;
    const bool ativo = sim && emEdicao() && !l->campo.somenteLeitura;
    l->widget->setEnabled(ativo);
    if (l->pesquisa)
        l->pesquisa->setEnabled(ativo);
}

void TFrmManual::definirItens(const QString &coluna, const QStringList &itens,
                              const QStringList &valores) {
    Ligacao *l = ligacao(coluna);
    if (!l || !l->lista)
        return;
    l->campo.itens = itens;
    l->campo.valores = valores;
    // Clearing and refilling would fire currentIndexChanged and store an empty value. The guard
    // suppresses that, then mostrar selects the stored value among the new items.
    m_mostrando = true;
    l->lista->clear();
    l->lista->addItems(itens);
    m_mostrando = false;
    mostrar(*l);
}

void TFrmManual::focar(const QString &coluna) {
    // A disabled control is left unfocused.
    if (QWidget *w = controle(coluna))
        if (w->isEnabled())
            w->setFocus();
}

bool TFrmManual::faltando(const QString &coluna) const {
    const Ligacao *l = ligacao(coluna);
    // Check boxes, option groups and columns without a binding are judged by the stored value:
    // null or blank means missing.
    if (!l || l->marca || l->botoes)
        return valor(coluna).isNull() || texto(coluna).trimmed().isEmpty();
    if (l->edit) {
        const QString t = l->edit->text().trimmed();
        // With a pattern, only its punctuation means nothing was typed ("/  /", ".   .   -").
        return l->edit->inputMask().isEmpty() ? t.isEmpty() : !temDigitoOuLetra(t);
    }
    return textoControle(coluna).trimmed().isEmpty();
}

QString TFrmManual::pastaAplic() {
    // The folder is looked up once and cached, including an empty result.
    if (!m_pastaLida) {
        m_pastaAplic = VerSeTemProgAplic();
        m_pastaLida = true;
    }
    return m_pastaAplic;
}

// ---------------------------------------------------------------- lookups

bool TFrmManual::abrirPesquisa(const QString &coluna) {
    const Ligacao *l = ligacao(coluna);
    // Returns false when the field has no lookup, the internal table is unknown, there is no
    // dialog, or nothing is chosen.
    if (!l || !l->campo.pesquisa)
        return false;
    // Copies the lookup description, so it stays valid while the dialog runs and definir changes
    // the row.
    const Pesquisa p = *l->campo.pesquisa;
    std::optional<QString> escolhido;
    // An internal table takes precedence over a dialog. When neither is set, escolhido stays
    // empty.
    if (!p.tabelaInterna.isEmpty()) {
        const TabelaInterna *t = tabelaInterna(p.tabelaInterna);
        if (!t)
            return false;
        escolhido = pesquisarTabelaInterna(*t, pastaAplic(), this);
    } else if (p.dialogo) {
        std::unique_ptr<TFrmLocaliza> dlg(p.dialogo(this));
        if (!p.sqlDialogo.isEmpty())
            dlg->setSql(p.sqlDialogo);
        try {
            // The wait window lives only inside this try block, so it is destroyed once abrir
            // returns or throws, before the user chooses.
            std::unique_ptr<TfrmAguardeVista> espera;
            if (p.espera) {
                espera = std::make_unique<TfrmAguardeVista>(this);
                espera->mostrar();
            }
            dlg->abrir();
        } catch (const DatabaseError &e) {
            mostrarErro(e.text());
            return false;
        }
        escolhido = dlg->escolher(p.colunaResultado);
    }
    if (!escolhido)
        return false;
    // The choice goes through definir, which enters edit mode and refreshes the control, and focus
    // returns to the field.
    const bool ok = definir(coluna, *escolhido);
    focar(coluna);
    return ok;
}

bool TFrmManual::conferirCodigo(const QString &coluna) {
    const Ligacao *l = ligacao(coluna);
    // Passes (true) when the field has no lookup or is not a text box, when the box is empty, or
    // when the lookup has neither an internal table nor a check query.
    if (!l || !l->campo.pesquisa)
        return true;
    if (!l->edit)
        return true;
    const QString codigo = VinculoDados::valorDaCaixa(l->edit).trimmed();
    if (codigo.isEmpty())
        return true;
    const Pesquisa &p = *l->campo.pesquisa;
    bool achou = false;
    if (!p.tabelaInterna.isEmpty()) {
        const TabelaInterna *t = tabelaInterna(p.tabelaInterna);
        const QString pasta = pastaAplic();
        if (t && !pasta.isEmpty()) {
            try {
                RecordDataset tabela;
                // The table file is found by name in the application folder, ignoring case. The
                // trimmed code column of each row is compared with the trimmed code.
                loadDatapacket(tabela, findInFolderNoCase(pasta, t->arquivo));
                const int c = tabela.fieldIndex(t->colunaCodigo);
                for (int r = 0; c >= 0 && r < tabela.rowCount() && !achou; ++r)
                    achou = tabela.value(r, c).trimmed() == codigo;
            } catch (const std::exception &) {
                // A table that cannot be read finds nothing; the lookup says why.
            }
        }
    } else if (!p.sqlConfere.isEmpty()) {
        try {
            // The code is passed as the query's only parameter. Any returned row counts as found.
            achou = !DM().abrir(p.sqlConfere, {codigo}).vazia();
        } catch (const DatabaseError &) {
            // A code the column cannot hold is simply not found.
        }
    } else {
        return true;
    }
    if (achou)
        return true;
    // An unknown code opens the lookup and returns false even if a value is then picked, so the
    // caller stops.
    abrirPesquisa(coluna);
    return false;
}

} // namespace qorb
