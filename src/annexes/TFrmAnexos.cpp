#include "TFrmAnexos.h"

#include "AnexosRelatorio.h"
#include "BaseDados.h"
#include "JanelasDigitacao.h"
#include "Messages.h"
#include "PreenchimentoAnexos.h"
#include "TFrmAnexoRelatorio.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>

namespace qorb {
namespace {

const QColor kVisitado(255, 0, 0);

void abrirPadrao(const QString &classe, QWidget *parent) {
    std::unique_ptr<QWidget> w;
    if (classe.startsWith(QLatin1String("TFrmDig"), Qt::CaseInsensitive))
        w.reset(criarJanelaDigitacao(classe, parent));
    else
        w.reset(TFrmAnexoRelatorio::criar(classe, parent));
    if (auto *d = qobject_cast<QDialog *>(w.get()))
        d->exec();
}

TFrmAnexos::Abridor &abridor() {
    static TFrmAnexos::Abridor a = abrirPadrao;
    return a;
}

std::vector<TFrmAnexos::Item> montarItens() {
    std::vector<TFrmAnexos::Item> l;
    for (const DescritorAnexo &d : descritoresAnexos()) {
        TFrmAnexos::Item i;
        i.legenda = d.item;
        i.janela = QStringLiteral("TFrmAnexo") + d.numeral;
        // Annex X's "Digitação" only tells where the per diem are kept now.
        if (d.digitacao.startsWith(QLatin1String("TFrmDig"))) {
            i.digitacao = d.digitacao;
            i.tabela = QStringLiteral("TCEMT_ANX_") + d.numeral;
        }
        l.push_back(i);
    }
    l.push_back(
        {QStringLiteral("Termo de Verificação de Saldo"), QStringLiteral("TFrmTermo"), {}, {}});
    return l;
}

} // namespace

const std::vector<TFrmAnexos::Item> &TFrmAnexos::itens() {
    static const std::vector<Item> l = montarItens();
    return l;
}

TFrmAnexos::Abridor TFrmAnexos::setAbridor(Abridor a) {
    Abridor anterior = abridor();
    abridor() = a ? std::move(a) : Abridor(abrirPadrao);
    return anterior;
}

TFrmAnexos::TFrmAnexos(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TFrmAnexos"));
    setWindowTitle(QStringLiteral("Anexos do TCE - MT"));
    auto *layout = new QVBoxLayout(this);
    auto *grupo = new QGroupBox(QStringLiteral("Anexos TCE/MT"), this);
    grupo->setObjectName(QStringLiteral("GrupoAnexos"));
    auto *g = new QVBoxLayout(grupo);
    m_lista = new QTreeWidget(grupo);
    m_lista->setObjectName(QStringLiteral("ListaAnexos"));
    m_lista->setRootIsDecorated(false);
    m_lista->setColumnCount(2);
    m_lista->setHeaderLabels({QStringLiteral("Anexo"), QStringLiteral("Abre")});
    m_lista->header()->setStretchLastSection(false);
    m_lista->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_lista->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    for (const Item &i : itens()) {
        auto *item = new QTreeWidgetItem(m_lista);
        item->setText(0, i.legenda);
        item->setToolTip(0, i.legenda);
        item->setText(1, i.digitacao.isEmpty() ? QStringLiteral("Relatório")
                                               : QStringLiteral("Relatório e Digitação"));
        item->setData(0, Qt::UserRole, i.janela);
    }
    g->addWidget(m_lista);
    layout->addWidget(grupo, 1);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    m_relatorio = new QPushButton(QStringLiteral("Relatório"), this);
    m_relatorio->setObjectName(QStringLiteral("BtnRelatorio"));
    m_digitacao = new QPushButton(QStringLiteral("Digitação"), this);
    m_digitacao->setObjectName(QStringLiteral("BtnDigitacao"));
    m_fechar = new QPushButton(QStringLiteral("Fechar"), this);
    m_fechar->setObjectName(QStringLiteral("BtnFechar"));
    for (QPushButton *b : {m_relatorio, m_digitacao, m_fechar}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    layout->addLayout(botoes);

    const auto atual = [this] { return m_lista->indexOfTopLevelItem(m_lista->currentItem()); };
    connect(m_lista, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { abrirRelatorio(m_lista->indexOfTopLevelItem(item)); });
    connect(m_lista, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item, int) {
        // A click already opened it; Enter and a double-click's second press come here.
        if (QApplication::mouseButtons() == Qt::NoButton)
            abrirRelatorio(m_lista->indexOfTopLevelItem(item));
    });
    connect(m_lista, &QTreeWidget::currentItemChanged, this, [this] { atualizarBotoes(); });
    connect(m_relatorio, &QPushButton::clicked, this, [this, atual] { abrirRelatorio(atual()); });
    connect(m_digitacao, &QPushButton::clicked, this, [this, atual] { abrirDigitacao(atual()); });
    connect(m_fechar, &QPushButton::clicked, this, [this] {
        if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
            sub->close();
        else
            close();
    });
    if (m_lista->topLevelItemCount())
        m_lista->setCurrentItem(m_lista->topLevelItem(0));
    atualizarBotoes();
}

void TFrmAnexos::atualizarBotoes() {
    const int i = m_lista->indexOfTopLevelItem(m_lista->currentItem());
    const bool valido = i >= 0 && i < int(itens().size());
    m_relatorio->setEnabled(valido);
    m_digitacao->setEnabled(valido && !itens()[std::size_t(i)].digitacao.isEmpty());
}

void TFrmAnexos::marcar(int i) {
    QTreeWidgetItem *item = m_lista->topLevelItem(i);
    if (!item)
        return;
    for (int c = 0; c < m_lista->columnCount(); ++c)
        item->setForeground(c, kVisitado);
    m_lista->setCurrentItem(item);
    // Painted before the window opens over the catalogue.
    m_lista->viewport()->update();
}

bool TFrmAnexos::visitado(int i) const {
    const QTreeWidgetItem *item = m_lista->topLevelItem(i);
    return item && item->foreground(0).color() == kVisitado;
}

void TFrmAnexos::abrirRelatorio(int i) {
    if (i < 0 || i >= int(itens().size()))
        return;
    marcar(i);
    abridor()(itens()[std::size_t(i)].janela, this);
}

void TFrmAnexos::abrirDigitacao(int i) {
    if (i < 0 || i >= int(itens().size()) || itens()[std::size_t(i)].digitacao.isEmpty())
        return;
    marcar(i);
    abridor()(itens()[std::size_t(i)].digitacao, this);
}

bool TFrmAnexos::MontaDadosAnexos(const QString &tipoAnexo, const QString &entidade,
                                  const QString &mes) {
    try {
        qorb::MontaDadosAnexos(tipoAnexo, entidade, mes);
    } catch (const ErroPreenchimento &e) {
        ShowMessageEspecial(e.texto(), MsgKind::Warning, {MsgButton::Ok},
                            QStringLiteral("Atenção"));
        return false;
    } catch (const DatabaseError &e) {
        mostrarErro(e.text());
        return false;
    }
    ShowMessageEspecial(mensagemPreenchimento(entidade, mes), MsgKind::Custom, {MsgButton::Ok});
    return true;
}

} // namespace qorb
