#include "TFrmClassificacao.h"
#include "ComponentesJanela.h"

#include "BaseDados.h"
#include "ConsultasClassificacao.h"
#include "CursorMascara.h"
#include "Datapacket.h"
#include "EstadoJanela.h"
#include "Grade.h"
#include "Messages.h"
#include "PastaAplic.h"
#include "Paths.h"
#include "TFrmFonteTce.h"
#include "TfrmAguardeVista.h"
#include "TrataErros.h"
#include "TratarExcecoes.h"
#include "VinculoDados.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QVBoxLayout>

#include <functional>

namespace qorb {
namespace {

const QString kCaption = QStringLiteral("TCE - MT");
// The court's resource source: three digits, every one required ("9" in Qt's mask language;
// "0" would make each digit optional and let "5" through).
const QString kMascaraFonte = QStringLiteral("999;_");

// The cell editor of the editable column: the column's mask or width, and the window watches
// its keys (F1) as it watches the grid's.
class DelegateEdicao : public DelegateGrade {
public:
    DelegateEdicao(QString mascara, ClientDatasetModel *modelo, QObject *filtro, QObject *parent)
        : DelegateGrade(parent), m_mascara(std::move(mascara)), m_modelo(modelo), m_filtro(filtro) {
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &,
                          const QModelIndex &index) const override {
        auto *e = new QLineEdit(parent);
        const int campo = m_modelo->campoDaColuna(index.column());
        if (!m_mascara.isEmpty()) {
            e->setInputMask(m_mascara);
            CursorMascara::instalar(e);
        } else if (campo >= 0) {
            const CampoDataset &c = m_modelo->dataset()->field(campo);
            if (c.tipo == TipoCampo::Inteiro)
                e->setValidator(new QRegularExpressionValidator(
                    QRegularExpression(QStringLiteral("-?[0-9]{0,9}")), e));
            else if (c.largura > 0)
                e->setMaxLength(c.largura);
        }
        e->installEventFilter(m_filtro);
        return e;
    }

    // An incomplete code stays in its open cell when the focus goes elsewhere (a click on
    // "Confirmar", which then refuses it); Esc drops it, moving to another row drops it too.
    bool eventFilter(QObject *obj, QEvent *event) override {
        if (event->type() == QEvent::FocusOut)
            if (auto *e = qobject_cast<QLineEdit *>(obj); e && incompleto(e))
                return false;
        return DelegateGrade::eventFilter(obj, event);
    }

    static bool incompleto(const QLineEdit *e) {
        return !e->inputMask().isEmpty() && !VinculoDados::valorDaCaixa(e).isEmpty() &&
               !e->hasAcceptableInput();
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override {
        auto *e = qobject_cast<QLineEdit *>(editor);
        if (!e)
            return;
        const QString valor = VinculoDados::valorDaCaixa(e);
        // A masked value must be complete (every digit of the source); else it is not taken.
        if (!m_mascara.isEmpty() && !valor.isEmpty() && !e->hasAcceptableInput())
            return;
        if (valor == index.data(Qt::EditRole).toString())
            return;
        model->setData(index, valor, Qt::EditRole);
    }

private:
    QString m_mascara;
    ClientDatasetModel *m_modelo;
    QObject *m_filtro;
};

// The grid of these windows: every key pressed in it goes to the window first (F1 is used up
// there); its cell editor can be ended from the window (F1, "Confirmar", "Fechar") with or
// without keeping what was typed.
class GradeEdicao : public QTableView {
public:
    using QTableView::QTableView;
    std::function<bool(int)> aoTeclar;
    // True while the grid handles a key; a key it passes on to a cell editor it opens is the
    // same key, already seen.
    bool encaminhando = false;

    // False, with the editor left open, when what it holds is an incomplete masked value,
    // which is never kept.
    bool terminarEdicao(bool gravar) {
        QWidget *editor = indexWidget(currentIndex());
        if (!editor || state() != QAbstractItemView::EditingState)
            return true;
        if (gravar) {
            if (auto *e = qobject_cast<QLineEdit *>(editor); e && DelegateEdicao::incompleto(e))
                return false;
            commitData(editor);
        }
        closeEditor(editor, QAbstractItemDelegate::NoHint);
        return true;
    }

    QWidget *editorAberto() const {
        return state() == QAbstractItemView::EditingState ? indexWidget(currentIndex()) : nullptr;
    }

protected:
    void keyPressEvent(QKeyEvent *event) override {
        // A key an open cell editor did not use comes up here; the editor already reported it.
        bool doEditor = false;
        for (QWidget *w = QApplication::focusWidget(); w && !doEditor; w = w->parentWidget())
            doEditor = w == viewport();
        if (!doEditor && aoTeclar && aoTeclar(event->key())) {
            event->accept();
            return;
        }
        encaminhando = true;
        QTableView::keyPressEvent(event);
        encaminhando = false;
    }
};

ColunaGrade col(const QString &campo, const QString &titulo, bool editavel = false) {
    return ColunaGrade{campo, titulo, editavel, {}};
}

} // namespace

TFrmClassificacao::TFrmClassificacao(Descricao descricao, QWidget *parent)
    : QDialog(parent), m_descricao(std::move(descricao)) {
    setWindowTitle(kCaption);
    resize(900, 560);
    m_dataset.setCommandText(m_descricao.sql);
    m_dataset.setUpdateTable(m_descricao.tabela);
    m_dataset.setInsercaoPermitida(m_descricao.insercaoPermitida);
    m_dataset.onReconcileError = [](const QString &m) { Tratar_Erro(m); };

    auto *layout = new QVBoxLayout(this);
    m_cabecalho = novoCabecalho(m_descricao.cabecalho, this);
    layout->addWidget(m_cabecalho);

    auto *grade = new GradeEdicao(this);
    m_grade = grade;
    m_grade->setObjectName(QStringLiteral("DBGrid1"));
    m_grade->verticalHeader()->setVisible(false);
    m_grade->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grade->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                             QAbstractItemView::EditKeyPressed);
    m_modelo = new ClientDatasetModel(&m_dataset, this);
    m_modelo->setColunas(m_descricao.colunas);
    vincularGrade(m_grade, m_modelo);
    prepararGrade(m_grade, false);
    m_grade->setItemDelegate(new DelegateEdicao(m_descricao.mascara, m_modelo, this, m_grade));
    grade->aoTeclar = [this](int tecla) { return teclaProtegida(tecla); };
    layout->addWidget(m_grade, 1);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    m_altera = new QPushButton(QStringLiteral("Alterar"), this);
    m_altera->setObjectName(QStringLiteral("BtnAltera"));
    m_confirmaBtn = new QPushButton(QStringLiteral("Confirmar"), this);
    m_confirmaBtn->setObjectName(QStringLiteral("BtnConfirma"));
    definirTag(m_confirmaBtn, 2);
    m_fechar = new QPushButton(QStringLiteral("Fecha&r"), this);
    m_fechar->setObjectName(QStringLiteral("BtnFechar"));
    for (QPushButton *b : {m_altera, m_confirmaBtn, m_fechar}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    layout->addLayout(botoes);
    ligarProtegido(m_altera, &QPushButton::clicked, this, &TFrmClassificacao::BtnAlteraClick);
    ligarProtegido(m_confirmaBtn, &QPushButton::clicked, this,
                   &TFrmClassificacao::BtnConfirmaClick);
    ligarProtegido(m_fechar, &QPushButton::clicked, this, &TFrmClassificacao::BtnFecharClick);
    estadoNavegacao();
}

bool TFrmClassificacao::emEdicao() const {
    return m_confirmaBtn->isEnabled();
}

void TFrmClassificacao::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        tratarExcecoes([this] { FormShow(); });
}

void TFrmClassificacao::estadoNavegacao() {
    Desabilita(this);
    m_grade->setEnabled(true);
    m_modelo->setEditavel(false);
    m_fechar->setText(QStringLiteral("Fecha&r"));
}

void TFrmClassificacao::reabrir() {
    try {
        carregarConsultas();
        m_dataset.close();
        m_dataset.open();
    } catch (const DatabaseError &e) {
        mostrarErro(e.text());
    }
}

void TFrmClassificacao::FormShow() {
    estadoNavegacao();
    {
        TfrmAguardeVista espera(this);
        espera.mostrar();
        reabrir();
    }
    AutoSizeDBGrid(m_grade);
}

void TFrmClassificacao::BtnAlteraClick() {
    if (!m_dataset.active() || m_dataset.isEmpty()) {
        ShowMessageEspecial(QStringLiteral("Não existem registros para alterar!!!"),
                            MsgKind::Information, {MsgButton::Ok}, QStringLiteral("Informação"));
        return;
    }
    Abilita(this);
    m_grade->setEnabled(true);
    aplicarCoresGrade(m_grade);
    m_modelo->setEditavel(true);
    m_fechar->setEnabled(true);
    m_fechar->setText(QStringLiteral("Cancela&r"));
    try {
        m_dataset.edit();
    } catch (const DatasetError &e) {
        Tratar_Erro(e.text());
    }
    m_grade->setFocus();
}

void TFrmClassificacao::BtnConfirmaClick() {
    auto *grade = static_cast<GradeEdicao *>(m_grade);
    if (!grade->terminarEdicao(true)) {
        // An incomplete source code: nothing is saved; the cell stays open to be completed
        // (or dropped with Esc).
        QApplication::beep();
        grade->editorAberto()->setFocus();
        return;
    }
    const int erros = gravarNaTransacao(m_dataset, -1);
    if (erros < 0)
        return;
    if (erros != 0) {
        ShowMessageEspecial(QStringLiteral("Erro ao Efetuar a Alteração!!!"), MsgKind::Information,
                            {MsgButton::Ok}, QStringLiteral("Informação"));
        return;
    }
    estadoNavegacao();
    ShowMessageEspecial(QStringLiteral("Alteração efetuada com Sucesso!!!"), MsgKind::Information,
                        {MsgButton::Ok}, QStringLiteral("Informação"));
}

void TFrmClassificacao::BtnFecharClick() {
    if (!emEdicao()) {
        QDialog::reject();
        return;
    }
    static_cast<GradeEdicao *>(m_grade)->terminarEdicao(false);
    m_dataset.cancel();
    if (m_descricao.esperaAoCancelar) {
        TfrmAguardeVista espera(this);
        espera.mostrar();
        reabrir();
    } else {
        reabrir();
    }
    DM().rollback();
    estadoNavegacao();
}

void TFrmClassificacao::reject() {
    if (emEdicao())
        BtnFecharClick();
    else
        QDialog::reject();
}

bool TFrmClassificacao::eventFilter(QObject *obj, QEvent *event) {
    // Keys typed into the grid's cell editor.
    if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit *>(obj) &&
        static_cast<QWidget *>(obj)->parentWidget() == m_grade->viewport() &&
        !static_cast<GradeEdicao *>(m_grade)->encaminhando &&
        teclaProtegida(static_cast<QKeyEvent *>(event)->key()))
        return true;
    return QDialog::eventFilter(obj, event);
}

bool TFrmClassificacao::teclaProtegida(int tecla) {
    bool usada = false;
    // A key whose handling failed (the database gone) is used up: the error is shown instead.
    if (!tratarExcecoes([&] { usada = DBGrid1KeyDown(tecla); }))
        usada = true;
    return usada;
}

bool TFrmClassificacao::DBGrid1KeyDown(int tecla) {
    if (!m_descricao.fonteTce)
        return false;
    const QString pasta = VerSeTemProgAplic();
    if (pasta.isEmpty())
        return false;
    if (!emEdicao())
        return false;
    const QString arquivo = findInFolderNoCase(pasta, kArquivoFontes);
    if (!QFileInfo(arquivo).isFile()) {
        ShowMessageEspecial(QStringLiteral("Arquivo \"") + pasta + kArquivoFontes +
                                QStringLiteral("\" não encontrado!!!") + QChar('\r') +
                                QStringLiteral("Entre em Configurações > Gerais e informe!!!"),
                            MsgKind::Warning, {MsgButton::Ok}, QStringLiteral("Atenção"));
        return tecla == Qt::Key_F1;
    }
    if (tecla != Qt::Key_F1)
        return false;
    escolherFonte(arquivo);
    return true;
}

void TFrmClassificacao::escolherFonte(const QString &arquivo) {
    // What was typed in an open cell stays (an incomplete code is dropped); the picked source
    // then replaces it.
    if (!static_cast<GradeEdicao *>(m_grade)->terminarEdicao(true))
        static_cast<GradeEdicao *>(m_grade)->terminarEdicao(false);
    TFrmFonteTce picker(this);
    try {
        picker.carregar(arquivo);
    } catch (const DatapacketError &e) {
        mostrarErro(e.message());
        return;
    }
    if (picker.exec() != QDialog::Accepted)
        return;
    try {
        if (!m_dataset.editando())
            m_dataset.edit();
        m_dataset.setValue(kCampoFonte, picker.codigo());
    } catch (const DatasetError &e) {
        Tratar_Erro(e.text());
    }
    m_grade->setFocus();
}

// --- the windows ---------------------------------------------------------------------------

TFrmDespesa::TFrmDespesa(QWidget *parent)
    : TFrmClassificacao(
          {QStringLiteral("Classificação das Fontes de Recurso das Fichas de Despesa"),
           consultaFichasDespesa().sql,
           consultaFichasDespesa().tabela,
           {col(QStringLiteral("FICHA"), QStringLiteral("Ficha")),
            col(kCampoFonte, QStringLiteral("Fonte TCE (F1)"), true),
            col(QStringLiteral("TIPO"), QStringLiteral("Tipo")),
            col(QStringLiteral("CODLO"), QStringLiteral("Unid.Orç.")),
            col(QStringLiteral("CFPRO"), QStringLiteral("Funcional")),
            col(QStringLiteral("CATEC"), QStringLiteral("Categ. Econ.")),
            col(QStringLiteral("FONGRUPO"), QStringLiteral("FonGrupo")),
            col(QStringLiteral("FONCODIGO"), QStringLiteral("FonCodigo")),
            col(QStringLiteral("FONINDUSO"), QStringLiteral("FonInduso")),
            col(QStringLiteral("DOTAC"), QStringLiteral("Dotação"))},
           kMascaraFonte,
           true,
           false,
           false},
          parent) {}

TFrmReceita::TFrmReceita(QWidget *parent)
    : TFrmClassificacao(
          {QStringLiteral("Classificação das Fontes de Recurso das Fichas de Receita"),
           consultaFichasReceita().sql,
           consultaFichasReceita().tabela,
           {col(QStringLiteral("FICHA"), QStringLiteral("Ficha")),
            col(kCampoFonte, QStringLiteral("Cód. TCE (F1)"), true),
            col(QStringLiteral("CODRE"), QStringLiteral("Receita")),
            ColunaGrade{QStringLiteral("NOMRE"), QStringLiteral("Descrição"), false,
                        [this](const ClientDataset &ds, int linha) {
                            return m_nomes.value(ds.text(linha, QStringLiteral("CODRE")));
                        }},
            col(QStringLiteral("TOTOR"), QStringLiteral("Dotação")),
            col(QStringLiteral("FONGRUPO"), QStringLiteral("FonGrupo")),
            col(QStringLiteral("FONCODIGO"), QStringLiteral("FonCodigo")),
            col(QStringLiteral("FONINDUSO"), QStringLiteral("FonInduso")),
            col(QStringLiteral("EMPRESA"), QStringLiteral("Ent."))},
           kMascaraFonte,
           true,
           false,
           true},
          parent) {}

void TFrmReceita::carregarConsultas() {
    m_nomes.clear();
    m_nomes = nomesReceitas();
}

TFrmResto::TFrmResto(QWidget *parent)
    : TFrmClassificacao({QStringLiteral("Classificação das Fontes de Recurso dos Restos à Pagar"),
                         consultaRestosPagar().sql,
                         consultaRestosPagar().tabela,
                         {col(QStringLiteral("NEMPG"), QStringLiteral("Empenho")),
                          col(kCampoFonte, QStringLiteral("Cód.Tribunal (F1)"), true),
                          col(QStringLiteral("DATAE"), QStringLiteral("Data")),
                          col(QStringLiteral("FICHA"), QStringLiteral("Ficha")),
                          col(QStringLiteral("VADEM"), QStringLiteral("Valor")),
                          col(QStringLiteral("CODIF"), QStringLiteral("Cód.Forn.")),
                          col(QStringLiteral("CODLO_ANT"), QStringLiteral("Unid.Orç.")),
                          col(QStringLiteral("CFPRO_ANT"), QStringLiteral("Funcional")),
                          col(QStringLiteral("CATEC_ANT"), QStringLiteral("Categ. Econ."))},
                         QString(),
                         true,
                         true,
                         true},
                        parent) {}

TFrmTipoOrgao::TFrmTipoOrgao(QWidget *parent)
    : TFrmClassificacao(
          {QStringLiteral("Tipo de Orgão"),
           consultaTiposOrgao().sql,
           consultaTiposOrgao().tabela,
           {col(QStringLiteral("ORGAO"), QStringLiteral("Orgão")),
            ColunaGrade{QStringLiteral("NOME_ORGAO"), QStringLiteral("Nome do Orgão"), false,
                        [this](const ClientDataset &ds, int linha) {
                            return m_nomes.value(ds.text(linha, QStringLiteral("ORGAO")));
                        }},
            col(QStringLiteral("CODAUDESP"), QStringLiteral("Tipo"), true)},
           QString(),
           false,
           false,
           true},
          parent) {}

void TFrmTipoOrgao::carregarConsultas() {
    m_nomes.clear();
    m_nomes = nomesOrgaos();
}

// The grid and its model read the dataset member: they go before it does.
TFrmClassificacao::~TFrmClassificacao() {
    delete m_grade;
    delete m_modelo;
}

} // namespace qorb
