#include "TFrmManual.h"

#include "BaseDados.h"
#include "Datapacket.h"
#include "EstadoJanela.h"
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

const QString kCaption = QStringLiteral("TCE - MT");
const QString kFechar = QStringLiteral("Fecha&r");
const QString kCancelar = QStringLiteral("Cancela&r");

// Fields per column of the entry panel before a second column of fields starts.
constexpr int kCamposPorColuna = 10;

bool temDigitoOuLetra(const QString &s) {
    for (QChar c : s)
        if (c.isLetterOrNumber())
            return true;
    return false;
}

} // namespace

TFrmManual::TFrmManual(DescritorJanela descritor, QWidget *parent, const QVariantMap &args)
    : QDialog(parent), m_desc(std::move(descritor)) {
    m_tabela = descritorTabela(m_desc.tabela);
    if (!m_tabela)
        throw std::invalid_argument("tabela de lançamento desconhecida: " +
                                    m_desc.tabela.toStdString());
    setObjectName(m_desc.classe);
    setWindowTitle(kCaption);
    resize(860, 620);
    if (args.contains(QStringLiteral("PathAplic"))) {
        m_pastaAplic = args.value(QStringLiteral("PathAplic")).toString();
        m_pastaLida = true;
    }

    m_dataset.setCommandText(m_tabela->sql);
    m_dataset.setUpdateTable(m_tabela->atualiza);
    m_dataset.setInsercaoPermitida(!m_tabela->somenteAltera);
    // Rows the database refuses while a save writes them are shown in the suite's words.
    m_dataset.onReconcileError = [](const QString &m) { Tratar_Erro(m); };
    for (const ColunaTabela &c : m_tabela->colunas) {
        if (c.obrigatorio)
            m_dataset.setRequired(c.nome);
        if (!c.gravada)
            m_dataset.setReadOnly(c.nome);
    }
    if (m_tabela->codigoDoBanco)
        m_dataset.onNewRecord = [](ClientDataset &ds) { ds.setValue(QStringLiteral("CODIGO"), 0); };

    auto *layout = new QVBoxLayout(this);
    m_cabecalho = new QLabel(m_desc.cabecalho, this);
    m_cabecalho->setObjectName(QStringLiteral("LblCabecalho"));
    QFont f = m_cabecalho->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    m_cabecalho->setFont(f);
    layout->addWidget(m_cabecalho);

    m_grade = new QTableView(this);
    m_grade->setObjectName(QStringLiteral("DBGrid1"));
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->verticalHeader()->setVisible(false);
    m_modelo = new ClientDatasetModel(&m_dataset, this);
    m_modelo->setColunas(m_desc.grade);
    vincularGrade(m_grade, m_modelo);
    prepararGrade(m_grade, false);
    connect(m_grade, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &i) {
        if (m_desc.btnAltera && i.isValid() && m_altera && m_altera->isEnabled())
            BtnAlteraClick();
    });
    layout->addWidget(m_grade, 1);

    auto *painel = new QWidget(this);
    painel->setObjectName(QStringLiteral("PainelCampos"));
    auto *grid = new QGridLayout(painel);
    for (std::size_t i = 0; i < m_desc.campos.size(); ++i)
        criarCampo(painel, grid, int(i), m_desc.campos[i]);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    layout->addWidget(painel);
    for (const QString &legenda : m_desc.legendas) {
        auto *l = new QLabel(legenda, this);
        l->setObjectName(QStringLiteral("LblLegenda"));
        layout->addWidget(l);
    }

    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    const auto novoBotao = [&](const QString &texto, const QString &nome) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(nome);
        b->setAutoDefault(false);
        botoes->addWidget(b);
        return b;
    };
    if (m_desc.incluir)
        m_incluir = novoBotao(QStringLiteral("Incluir"), QStringLiteral("BtnIncluir"));
    if (m_desc.alterar)
        m_altera =
            novoBotao(QStringLiteral("Alterar"),
                      m_desc.btnAltera ? QStringLiteral("BTNALTERA") : QStringLiteral("BtnAltera"));
    if (m_desc.excluir)
        m_excluirBtn = novoBotao(QStringLiteral("Excluir"), QStringLiteral("BtnExcluir"));
    for (const BotaoExtra &extra : m_desc.botoes) {
        QPushButton *b = novoBotao(extra.texto, extra.nome);
        connect(b, &QPushButton::clicked, this, [this, acao = extra.acao] {
            if (acao)
                acao(*this);
        });
    }
    m_confirma = novoBotao(QStringLiteral("Confirmar"), QStringLiteral("BtnConfirma"));
    definirTag(m_confirma, 2);
    m_fechar = novoBotao(kFechar, QStringLiteral("BtnFechar"));
    layout->addLayout(botoes);
    if (m_incluir)
        connect(m_incluir, &QPushButton::clicked, this, &TFrmManual::BtnIncluirClick);
    if (m_altera)
        connect(m_altera, &QPushButton::clicked, this, &TFrmManual::BtnAlteraClick);
    if (m_excluirBtn)
        connect(m_excluirBtn, &QPushButton::clicked, this, &TFrmManual::BtnExcluirClick);
    connect(m_confirma, &QPushButton::clicked, this, &TFrmManual::BtnConfirmaClick);
    connect(m_fechar, &QPushButton::clicked, this, &TFrmManual::BtnFecharClick);

    connect(&m_dataset, &ClientDataset::resetado, this, [this] { mostrar(); });
    connect(&m_dataset, &ClientDataset::registroAtualMudou, this, [this] { mostrar(); });
    connect(&m_dataset, &ClientDataset::linhaAlterada, this, [this](int linha) {
        if (linha == m_dataset.recNo())
            mostrar();
    });

    NavegacaoFoco::instalar(this);
    estadoNavegacao();
}

// The grid and its model read the dataset member: they go before it does.
TFrmManual::~TFrmManual() {
    delete m_grade;
    delete m_modelo;
}

void TFrmManual::criarCampo(QWidget *painel, QGridLayout *grid, int i, const CampoJanela &c) {
    Ligacao l;
    l.campo = c;
    l.coluna = m_tabela->coluna(c.coluna);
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
        if (padrao.isEmpty() && l.coluna)
            padrao = l.coluna->mascara;
        if (!padrao.isEmpty()) {
            e->setInputMask(padrao);
        } else if (l.coluna && l.coluna->tipo == TipoColuna::Inteiro) {
            e->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("[0-9]{0,9}")), e));
        } else if (l.coluna && l.coluna->tipo == TipoColuna::Decimal) {
            e->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("[0-9]{0,%1}(,[0-9]{0,%2})?")
                                       .arg(l.coluna->tamanho - l.coluna->casas)
                                       .arg(l.coluna->casas)),
                e));
        } else if (l.coluna && l.coluna->tamanho > 0) {
            e->setMaxLength(l.coluna->tamanho);
        }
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
    if (c.pesquisa) {
        auto *linhaCampo = new QWidget(painel);
        auto *h = new QHBoxLayout(linhaCampo);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(l.widget, 1);
        auto *b = new QToolButton(linhaCampo);
        b->setObjectName(QStringLiteral("Btn") + sufixo);
        b->setText(QStringLiteral("..."));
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

const TFrmManual::Ligacao *TFrmManual::ligacao(const QString &coluna) const {
    for (const Ligacao &l : m_ligacoes)
        if (l.campo.coluna.compare(coluna, Qt::CaseInsensitive) == 0)
            return &l;
    return nullptr;
}

TFrmManual::Ligacao *TFrmManual::ligacao(const QString &coluna) {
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
    return findChild<QPushButton *>(nome);
}

// ---------------------------------------------------------------- showing and storing values

void TFrmManual::mostrar() {
    for (Ligacao &l : m_ligacoes)
        mostrar(l);
}

void TFrmManual::mostrar(Ligacao &l) {
    if (l.widget == m_gravando)
        return;
    const bool comLinha =
        m_dataset.active() && m_dataset.recNo() >= 0 && m_dataset.fieldIndex(l.campo.coluna) >= 0;
    const QString t = comLinha ? m_dataset.text(l.campo.coluna) : QString();
    m_mostrando = true;
    if (l.edit) {
        if (VinculoDados::valorDaCaixa(l.edit) != t) {
            l.edit->setText(t);
            l.edit->setCursorPosition(0);
        }
    } else if (l.lista && !l.campo.valores.isEmpty()) {
        l.lista->setCurrentIndex(t.isEmpty() ? -1 : l.campo.valores.indexOf(t));
    } else if (l.lista) {
        int indice = l.lista->findText(t);
        // A stored item may have been cut to the column's width.
        for (int k = 0; indice < 0 && !t.isEmpty() && k < l.lista->count(); ++k)
            if (l.coluna && l.lista->itemText(k).left(l.coluna->tamanho) == t)
                indice = k;
        l.lista->setCurrentIndex(indice);
    } else if (l.marca) {
        l.marca->setChecked(!l.campo.valores.isEmpty() && t == l.campo.valores.value(0));
    } else if (l.botoes) {
        const int indice = l.campo.valores.indexOf(t);
        l.botoes->setExclusive(false);
        for (QAbstractButton *b : l.botoes->buttons())
            b->setChecked(false);
        l.botoes->setExclusive(true);
        if (comLinha && !m_dataset.isNull(l.campo.coluna) && indice >= 0)
            l.botoes->button(indice)->setChecked(true);
    } else if (l.memo) {
        if (l.memo->toPlainText() != t)
            l.memo->setPlainText(t);
    }
    m_mostrando = false;
}

void TFrmManual::gravar(Ligacao &l) {
    if (!m_dataset.editando())
        return;
    QVariant v;
    if (l.edit) {
        const QString t = VinculoDados::valorDaCaixa(l.edit);
        // A date is stored once it is complete; an empty one stores nothing.
        if (l.campo.controle == Controle::Data ||
            (l.coluna && l.coluna->tipo == TipoColuna::Data)) {
            if (!temDigitoOuLetra(t))
                v = QVariant();
            else if (!l.edit->hasAcceptableInput())
                return;
            else
                v = t;
        } else {
            v = t;
        }
    } else if (l.lista && !l.campo.valores.isEmpty()) {
        const int i = l.lista->currentIndex();
        v = i >= 0 ? QVariant(l.campo.valores.value(i)) : QVariant();
    } else if (l.lista) {
        v = l.lista->currentText();
    } else if (l.marca) {
        v = l.campo.valores.value(l.marca->isChecked() ? 0 : 1);
    } else if (l.botoes) {
        const int id = l.botoes->checkedId();
        v = id >= 0 ? QVariant(l.campo.valores.value(id)) : QVariant();
    } else if (l.memo) {
        v = l.memo->toPlainText();
    }
    m_gravando = l.widget;
    try {
        m_dataset.setValue(l.campo.coluna, v);
    } catch (const DatasetError &e) {
        mostrarErroDataset(e.text());
    }
    m_gravando = nullptr;
}

void TFrmManual::mostrarErroDataset(const QString &texto) {
    if (m_desc.errosAoTradutor)
        Tratar_Erro(texto);
    else
        mostrarErro(texto);
}

QVariant TFrmManual::valor(const QString &coluna) const {
    if (!m_dataset.active() || m_dataset.recNo() < 0 || m_dataset.fieldIndex(coluna) < 0)
        return {};
    return m_dataset.value(coluna);
}

QString TFrmManual::texto(const QString &coluna) const {
    if (!m_dataset.active() || m_dataset.recNo() < 0 || m_dataset.fieldIndex(coluna) < 0)
        return {};
    return m_dataset.text(coluna);
}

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
    return i >= 0 && i < m_original.size() ? m_original[i] : QVariant();
}

bool TFrmManual::definir(const QString &coluna, const QVariant &v) {
    try {
        if (!m_dataset.editando())
            m_dataset.edit();
        m_dataset.setValue(coluna, v);
    } catch (const DatasetError &e) {
        mostrarErroDataset(e.text());
        return false;
    }
    if (Ligacao *l = ligacao(coluna))
        mostrar(*l);
    return true;
}

void TFrmManual::habilitar(const QString &coluna, bool sim) {
    Ligacao *l = ligacao(coluna);
    if (!l)
        return;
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
    m_mostrando = true;
    l->lista->clear();
    l->lista->addItems(itens);
    m_mostrando = false;
    mostrar(*l);
}

void TFrmManual::focar(const QString &coluna) {
    if (QWidget *w = controle(coluna))
        if (w->isEnabled())
            w->setFocus();
}

bool TFrmManual::faltando(const QString &coluna) const {
    const Ligacao *l = ligacao(coluna);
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
    if (!m_pastaLida) {
        m_pastaAplic = VerSeTemProgAplic();
        m_pastaLida = true;
    }
    return m_pastaAplic;
}

// ---------------------------------------------------------------- lookups

bool TFrmManual::abrirPesquisa(const QString &coluna) {
    const Ligacao *l = ligacao(coluna);
    if (!l || !l->campo.pesquisa)
        return false;
    const Pesquisa p = *l->campo.pesquisa;
    std::optional<QString> escolhido;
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
    const bool ok = definir(coluna, *escolhido);
    focar(coluna);
    return ok;
}

bool TFrmManual::conferirCodigo(const QString &coluna) {
    const Ligacao *l = ligacao(coluna);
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
            achou = !DM().abrir(p.sqlConfere, {codigo}).vazia();
        } catch (const DatabaseError &) {
            // A code the column cannot hold is simply not found.
        }
    } else {
        return true;
    }
    if (achou)
        return true;
    abrirPesquisa(coluna);
    return false;
}

// ---------------------------------------------------------------- states

bool TFrmManual::emEdicao() const {
    return m_confirma->isEnabled();
}

void TFrmManual::estadoNavegacao() {
    Desabilita(this);
    m_fechar->setEnabled(true);
    m_fechar->setText(kFechar);
    for (Ligacao &l : m_ligacoes) {
        // Code radio groups are enabled only while a row is included or altered.
        if (l.grupo)
            l.grupo->setEnabled(false);
        l.habilitado = true;
        // Browsing, the fields are light grey; Abilita gives them the normal colour back.
        if (l.edit || l.lista) {
            QPalette p = l.widget->palette();
            p.setColor(QPalette::Base, kCorMemoDesabilitado);
            p.setColor(QPalette::Disabled, QPalette::Base, kCorMemoDesabilitado);
            l.widget->setPalette(p);
        }
    }
    m_modo.clear();
}

void TFrmManual::estadoEdicao() {
    Abilita(this);
    for (Ligacao &l : m_ligacoes) {
        if (l.grupo)
            l.grupo->setEnabled(true);
        const bool ativo = !l.campo.somenteLeitura && (!l.coluna || l.coluna->gravada);
        if (!ativo) {
            l.widget->setEnabled(false);
            if (l.pesquisa)
                l.pesquisa->setEnabled(false);
        }
    }
    m_fechar->setEnabled(true);
    m_fechar->setText(kCancelar);
}

void TFrmManual::reabrir() {
    try {
        m_dataset.close();
        m_dataset.open();
    } catch (const DatabaseError &e) {
        mostrarErro(e.text());
    }
    mostrar();
}

void TFrmManual::focarPrimeiro() {
    for (const Ligacao &l : m_ligacoes) {
        if (l.widget->isEnabled()) {
            if (l.botoes && l.botoes->buttons().size())
                l.botoes->buttons().first()->setFocus();
            else
                l.widget->setFocus();
            return;
        }
    }
}

void TFrmManual::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFrmManual::FormShow() {
    estadoNavegacao();
    if (m_desc.precisaPastaAplic)
        pastaAplic();
    reabrir();
    AutoSizeDBGrid(m_grade);
    if (m_desc.aoMostrar)
        m_desc.aoMostrar(*this);
}

// ---------------------------------------------------------------- commands

void TFrmManual::BtnIncluirClick() {
    if (!m_dataset.active() || m_tabela->somenteAltera)
        return;
    estadoEdicao();
    m_modo = QStringLiteral("I");
    m_original.clear();
    try {
        m_dataset.append();
    } catch (const DatasetError &e) {
        mostrarErroDataset(e.text());
    }
    mostrar();
    focarPrimeiro();
    if (m_desc.aoIncluir)
        m_desc.aoIncluir(*this);
}

void TFrmManual::BtnAlteraClick() {
    if (!m_dataset.active() || m_dataset.isEmpty()) {
        ShowMessageEspecial(QStringLiteral("Não existem registros para alterar!!!"),
                            MsgKind::Information, {MsgButton::Ok}, QStringLiteral("Informação"));
        return;
    }
    estadoEdicao();
    m_modo = QStringLiteral("A");
    m_original.clear();
    for (int i = 0; i < m_dataset.fieldCount(); ++i)
        m_original << m_dataset.value(m_dataset.recNo(), i);
    try {
        m_dataset.edit();
    } catch (const DatasetError &e) {
        mostrarErroDataset(e.text());
    }
    focarPrimeiro();
    if (m_desc.aoAlterar)
        m_desc.aoAlterar(*this);
}

void TFrmManual::BtnExcluirClick() {
    if (!m_dataset.active() || m_dataset.isEmpty()) {
        ShowMessageEspecial(QStringLiteral("Não existem registros para excluir!!!"),
                            MsgKind::Information, {MsgButton::Ok}, QStringLiteral("Informação"));
        return;
    }
    if (ShowMessageEspecial(QStringLiteral("Deseja realmente Excluir o Registro?"),
                            MsgKind::Confirmation, {MsgButton::Yes, MsgButton::No},
                            QStringLiteral("Atenção"), {}, MsgButton::No) != MsgButton::Yes)
        return;
    try {
        m_dataset.deleteRecord();
    } catch (const DatasetError &e) {
        mostrarErroDataset(e.text());
        return;
    }
    // The delete, and whatever a failed save left cached, in one transaction.
    const int erros = gravarNaTransacao(m_dataset, -1);
    if (erros != 0) {
        // The row stays out of the grid until the rows are read again; the cached delete is
        // retried by the next save and dropped by a cancel.
        mensagemResultado(m_desc.mensagens.erroExcluir, true);
        return;
    }
    mensagemResultado(m_desc.mensagens.excluido, false);
}

bool TFrmManual::conferirMascaras() {
    // A pattern filled only in part (a date missing its year) is never stored as it is.
    for (const Ligacao &l : m_ligacoes) {
        if (!l.edit || l.edit->inputMask().isEmpty() || !l.edit->isEnabled())
            continue;
        if (temDigitoOuLetra(l.edit->text()) && !l.edit->hasAcceptableInput()) {
            ShowMessageEspecial(QStringLiteral("Campo %1 incompleto!!!").arg(l.campo.rotulo),
                                MsgKind::Warning, {MsgButton::Ok}, QStringLiteral("Atenção"));
            l.edit->setFocus();
            return false;
        }
    }
    return true;
}

void TFrmManual::BtnConfirmaClick() {
    if (!emEdicao())
        return;
    if (!conferirMascaras())
        return;
    for (const Checagem &c : m_desc.checagens) {
        if (c.falha && c.falha(*this)) {
            ShowMessageEspecial(c.montarMensagem ? c.montarMensagem(*this) : c.mensagem,
                                MsgKind::Warning, {MsgButton::Ok}, QStringLiteral("Atenção"));
            focar(c.coluna);
            return;
        }
    }
    const int erros = gravarNaTransacao(m_dataset, -1);
    if (erros != 0) {
        if (erros > 0)
            mensagemResultado(m_desc.mensagens.erroGravar, true);
        // Still editing: the posted row takes what is typed next, and a further "Confirmar"
        // writes it again.
        try {
            if (!m_dataset.editando() && m_dataset.recNo() >= 0)
                m_dataset.edit();
        } catch (const DatasetError &) {
        }
        return;
    }
    mensagemResultado(m_desc.mensagens.gravado, false);
    if (m_desc.recarregar)
        reabrir();
    estadoNavegacao();
    if (m_desc.aposGravar)
        m_desc.aposGravar(*this);
}

void TFrmManual::BtnFecharClick() {
    if (!emEdicao()) {
        QDialog::reject();
        return;
    }
    estadoNavegacao();
    m_dataset.cancel();
    // What a failed save left cached is dropped too.
    if (m_dataset.hasChanges())
        m_dataset.cancelUpdates();
    if (m_desc.recarregar)
        reabrir();
    else
        mostrar();
    if (DM().emTransacao())
        DM().rollback();
    if (m_desc.aoCancelar)
        m_desc.aoCancelar(*this);
}

void TFrmManual::reject() {
    if (emEdicao())
        BtnFecharClick();
    else
        QDialog::reject();
}

void TFrmManual::mensagemResultado(const QString &texto, bool erro) {
    if (m_desc.mensagens.simples)
        ShowMessageEspecial(texto, MsgKind::Custom, {MsgButton::Ok});
    else if (erro)
        ShowMessageEspecial(texto, MsgKind::Error, {MsgButton::Ok}, QStringLiteral("Erro"));
    else
        ShowMessageEspecial(texto, MsgKind::Information, {MsgButton::Ok},
                            QStringLiteral("Informação"));
}

bool TFrmManual::eventFilter(QObject *obj, QEvent *event) {
    if (event->type() == QEvent::FocusOut && emEdicao() && !m_conferindo) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Focus that goes to another window (a message box, a lookup, a list's pop-up) is not
        // leaving the field.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            for (const Ligacao &l : m_ligacoes) {
                if (l.widget != obj)
                    continue;
                const QString coluna = l.campo.coluna;
                m_conferindo = true;
                if (l.campo.pesquisa)
                    conferirCodigo(coluna);
                if (m_desc.aoSair)
                    m_desc.aoSair(*this, coluna);
                m_conferindo = false;
                break;
            }
        }
    }
    return QDialog::eventFilter(obj, event);
}

} // namespace qorb
