/*
 * Builds the lookup dialogs: a base that shows a ClientDataset through a ClientDatasetModel in a
 * read-only grid, plus the subclasses that supply heading, statement and columns. Dialogs with a
 * search bar get it from criarPesquisa in their constructor and override pesquisar, which builds a
 * statement with one bound parameter and runs it through reabrir; reabrir shows failures through
 * mostrarFalha instead of throwing. A caller runs abrir (TFrmLocLicit does so on each show), then
 * escolher, which reads one column of the current row through resultado. Court reference tables
 * are listed in tabelasInternas and loaded from datapacket files into TFrmLocInterno by
 * pesquisarTabelaInterna, with no database involved.
 */
#include "TFrmLocaliza.h"

#include "BaseDados.h"
#include "Datapacket.h"
#include "Grade.h"
#include "Messages.h"
#include "Paths.h"
#include "RecordDataset.h"
#include "TfrmAguardeVista.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QVBoxLayout>

namespace qorb {
namespace {

const QString kCaption = QStringLiteral("TCE - MT");
// The longest search text: with its wildcards it stays inside the parameter's declared size.
constexpr int kMaxPesquisa = 200;
// Every LIKE search binds its text through this cast; with the 200-character limit, "%" + text +
// "%" is at most 202 characters, well inside the 300 declared.
const QString kParamLike = QStringLiteral("CAST(? AS VARCHAR(300))");

// A grid column of the field with an optional heading; the other two members stay false and empty.
ColunaGrade col(const QString &campo, const QString &titulo = {}) {
    return ColunaGrade{campo, titulo, false, {}};
}

} // namespace

// The statement is only stored here; nothing is read from the database until abrir or a search
// runs.
TFrmLocaliza::TFrmLocaliza(const QString &titulo, const QString &sql, QList<ColunaGrade> colunas,
                           QWidget *parent)
    : QDialog(parent), m_sql(sql) {
    setWindowTitle(kCaption);
    resize(640, 420);
    auto *layout = new QVBoxLayout(this);

    m_titulo = new QLabel(titulo, this);
    m_titulo->setObjectName(QStringLiteral("LblTitulo"));
    QFont f = m_titulo->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    m_titulo->setFont(f);
    layout->addWidget(m_titulo);

    // The bar stays hidden until criarPesquisa fills it, so dialogs without a search show no empty
    // strip.
    m_barra = new QWidget(this);
    m_barra->setVisible(false);
    layout->addWidget(m_barra);

    m_grade = new QTableView(this);
    m_grade->setObjectName(QStringLiteral("DBGrid1"));
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->verticalHeader()->setVisible(false);
    m_modelo = new ClientDatasetModel(&m_dataset, this);
    m_modelo->setColunas(std::move(colunas));
    vincularGrade(m_grade, m_modelo);
    prepararGrade(m_grade, false);
    layout->addWidget(m_grade, 1);
    // A double-click on empty grid space gives an invalid index and is ignored; subclasses can
    // turn confirmation by double-click off.
    connect(m_grade, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &i) {
        if (m_duploCliqueConfirma && i.isValid())
            accept();
    });

    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    m_confirma = new QPushButton(QStringLiteral("Confirmar"), this);
    m_confirma->setObjectName(QStringLiteral("BtnConfirma"));
    m_cancela = new QPushButton(QStringLiteral("Cancelar"), this);
    m_cancela->setObjectName(QStringLiteral("BtnCancela"));
    for (QPushButton *b : {m_confirma, m_cancela}) {
        // Enter belongs to the search text, never to a default button.
        b->setAutoDefault(false);
        b->setDefault(false);
        botoes->addWidget(b);
    }
    layout->addLayout(botoes);
    connect(m_confirma, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancela, &QPushButton::clicked, this, &QDialog::reject);
}

// Meant to be called once, from a subclass constructor; a second call would give m_barra a second
// layout and duplicate the radios.
void TFrmLocaliza::criarPesquisa(const QStringList &opcoes, bool maiusculas) {
    auto *layout = new QHBoxLayout(m_barra);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pesquisa = new QLineEdit(m_barra);
    m_pesquisa->setObjectName(QStringLiteral("EdtPesquisa"));
    m_pesquisa->setMaxLength(kMaxPesquisa);
    layout->addWidget(m_pesquisa, 1);
    auto *grupo = new QButtonGroup(m_barra);
    for (const QString &o : opcoes) {
        auto *r = new QRadioButton(o, m_barra);
        grupo->addButton(r);
        layout->addWidget(r);
        m_opcoes << r;
    }
    // With the first radio checked, opcao returns 0 until the user picks another option.
    if (!m_opcoes.isEmpty())
        m_opcoes.first()->setChecked(true);
    m_btnPesquisa = new QPushButton(QStringLiteral("Pesquisar"), m_barra);
    m_btnPesquisa->setObjectName(QStringLiteral("BtnPesquisa"));
    m_btnPesquisa->setAutoDefault(false);
    layout->addWidget(m_btnPesquisa);
    // pesquisar is virtual, so the button runs the subclass's search.
    connect(m_btnPesquisa, &QPushButton::clicked, this, [this] { pesquisar(); });
    if (maiusculas) {
        // textEdited fires only on user edits, not on setText, so the uppercase rewrite below does
        // not call itself again.
        connect(m_pesquisa, &QLineEdit::textEdited, this, [this](const QString &t) {
            const QString m = t.toUpper();
            if (m == t)
                return;
            // setText moves the cursor to the end; restoring it keeps typing in the middle of the
            // text in place. Example: "ab" becomes "AB" with the cursor still after the b.
            const int cursor = m_pesquisa->cursorPosition();
            m_pesquisa->setText(m);
            m_pesquisa->setCursorPosition(cursor);
        });
    }
    m_barra->setVisible(true);
}

int TFrmLocaliza::opcao() const {
    for (int i = 0; i < m_opcoes.size(); ++i)
        if (m_opcoes[i]->isChecked())
            return i;
    return -1;
}

// Not guarded: a database error reaches the caller, unlike reabrir.
void TFrmLocaliza::abrir() {
    m_dataset.setCommandText(m_sql);
    m_dataset.open();
    AutoSizeDBGrid(m_grade);
}

// On failure the error is shown and the list stays closed, so resultado then returns empty text.
void TFrmLocaliza::reabrir(const QString &sql, const QVariantList &parametros) {
    m_dataset.close();
    m_dataset.setCommandText(sql, parametros);
    try {
        m_dataset.open();
    } catch (const std::exception &e) {
        mostrarFalha(e);
    }
}

void TFrmLocaliza::mostrarFalha(const std::exception &e) {
    // The database and datapacket errors carry their own text; any other exception falls back to
    // what().
    if (const auto *db = dynamic_cast<const DatabaseError *>(&e))
        mostrarErro(db->text());
    else if (const auto *dp = dynamic_cast<const DatapacketError *>(&e))
        mostrarErro(dp->message());
    else
        mostrarErro(QString::fromUtf8(e.what()));
}

QString TFrmLocaliza::resultado(const QString &coluna) const {
    // A closed list or no current row gives empty text rather than an error.
    if (!m_dataset.active() || m_dataset.recNo() < 0)
        return QString();
    return m_dataset.text(m_dataset.recNo(), coluna);
}

std::optional<QString> TFrmLocaliza::escolher(const QString &coluna) {
    // Cancel, Escape and closing the window all leave with std::nullopt, which is how a caller
    // tells a cancel apart from an empty code.
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return resultado(coluna);
}

// --- the dialogs ---------------------------------------------------------------------------

TFrmLocEmpresa::TFrmLocEmpresa(QWidget *parent)
    : TFrmLocaliza(QStringLiteral("Pesquisa Entidades"), QStringLiteral("SELECT * FROM TABEMPRESA"),
                   {col(QStringLiteral("EMPRESA"), QStringLiteral("Entidade")),
                    col(QStringLiteral("NOME"), QStringLiteral("Nome"))},
                   parent) {}

// The statement ends in a WHERE clause, so pesquisar can append AND conditions to it.
TFrmLocReceita::TFrmLocReceita(QWidget *parent)
    : TFrmLocaliza(QStringLiteral("Pesquisa Código da Receita"),
                   QStringLiteral("SELECT A.* FROM RECTAB A\nWHERE A.CODRENUMERO IN (SELECT "
                                  "SUBSTRING(B.BALCO FROM 2 FOR 10) FROM CONPLA_TCE B WHERE "
                                  "B.BALCO LIKE '4%' AND B.TIPO = 'A')"),
                   {col(QStringLiteral("CODRE"), QStringLiteral("Receita")),
                    col(QStringLiteral("NOMRE"), QStringLiteral("Descrição"))},
                   parent) {
    setWindowTitle(QStringLiteral("TCE -MT"));
    criarPesquisa({QStringLiteral("Receita"), QStringLiteral("Descrição")}, false);
}

void TFrmLocReceita::pesquisar() {
    // The wait window stays up while the query runs and goes away when this method returns.
    TfrmAguardeVista espera(this);
    espera.mostrar();
    dataset().close();
    const QString texto = edtPesquisa()->text();
    // Text that is only spaces reruns the plain statement. Otherwise the text is bound untrimmed:
    // "11" under "Receita" binds "11%", codes starting with 11; under "Descrição" it binds "%11%".
    if (texto.trimmed().isEmpty())
        reabrir(sql());
    else if (opcao() == 0)
        reabrir(sql() + QStringLiteral(" AND A.CODRE LIKE ") + kParamLike,
                {texto + QLatin1Char('%')});
    else
        reabrir(sql() + QStringLiteral(" AND A.NOMRE LIKE ") + kParamLike,
                {QLatin1Char('%') + texto + QLatin1Char('%')});
}

TFrmLocDesfor::TFrmLocDesfor(QWidget *parent)
    : TFrmLocaliza(QStringLiteral("Pesquisa Credor/Fornecedor"),
                   QStringLiteral("SELECT * FROM DESFOR"),
                   {col(QStringLiteral("CODIF"), QStringLiteral("Código")),
                    col(QStringLiteral("NOME"), QStringLiteral("Nome")),
                    col(QStringLiteral("INSMF"), QStringLiteral("Documento"))},
                   parent) {
    criarPesquisa(
        {QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Documento (CPF,CNPJ)")},
        true);
    // The buttons never take Enter, so Enter in the text box runs the search.
    connect(edtPesquisa(), &QLineEdit::returnPressed, this, [this] { pesquisar(); });
    for (QRadioButton *r : opcoes())
        connect(r, &QRadioButton::toggled, this, [this] { ajustarTexto(); });
    // Applies the state of the initially chosen radio, "Código", before any toggle fires.
    ajustarTexto();
}

void TFrmLocDesfor::ajustarTexto() {
    // With "Código" chosen only digits can be typed.
    if (opcao() == 0) {
        // The validator is created only once, so toggling radios back and forth does not pile up
        // validators.
        if (!edtPesquisa()->validator())
            edtPesquisa()->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("[0-9]*")), edtPesquisa()));
    } else if (const QValidator *v = edtPesquisa()->validator()) {
        // The validator is detached before being deleted, so the line edit never keeps a pointer
        // to a deleted object.
        edtPesquisa()->setValidator(nullptr);
        delete v;
    }
}

void TFrmLocDesfor::pesquisar() {
    const QString texto = edtPesquisa()->text();
    // Unlike the revenue lookup, empty text leaves the list as it is.
    if (texto.trimmed().isEmpty())
        return;
    switch (opcao()) {
    case 0: {
        bool ok = false;
        // Example: "123" binds 123; "99999999999" is beyond int32, so a null is bound, and CODIF =
        // NULL matches no row.
        const qlonglong codigo = texto.trimmed().toLongLong(&ok);
        // A number no supplier code can hold finds nothing.
        const QVariant param =
            ok && codigo >= INT32_MIN && codigo <= INT32_MAX ? QVariant(int(codigo)) : QVariant();
        reabrir(QStringLiteral("SELECT * FROM DESFOR WHERE CODIF = ? ORDER BY CODIF"), {param});
        break;
    }
    case 1:
        // NOME is compared in upper case against the search text, which this dialog turns to upper
        // case as it is typed.
        reabrir(QStringLiteral("SELECT * FROM DESFOR WHERE UPPER(NOME) LIKE ") + kParamLike +
                    QStringLiteral(" ORDER BY CODIF"),
                {QLatin1Char('%') + texto + QLatin1Char('%')});
        break;
    default:
        // Every option past "Código" and "Nome" searches the document column, matching the text
        // anywhere in it.
        reabrir(QStringLiteral("SELECT * FROM DESFOR WHERE UPPER(INSMF) LIKE ") + kParamLike +
                    QStringLiteral(" ORDER BY CODIF"),
                {QLatin1Char('%') + texto + QLatin1Char('%')});
        break;
    }
}

TFrmLocContrato::TFrmLocContrato(QWidget *parent)
    : TFrmLocaliza(QStringLiteral("Pesquisa Contratos"), QStringLiteral("SELECT * FROM CONTRATOS"),
                   {col(QStringLiteral("CODIGO"))}, parent) {
    modelo()->setMostrarDemais(true);
    // A double-click does not close this dialog; only Confirmar does.
    setDuploCliqueConfirma(false);
    criarPesquisa({QStringLiteral("Código"), QStringLiteral("Objeto")}, true);
}

void TFrmLocContrato::pesquisar() {
    const QString texto = edtPesquisa()->text();
    if (texto.trimmed().isEmpty())
        return;
    // A code must match exactly: no wildcards and no trimming, so surrounding spaces in the text
    // find nothing.
    if (opcao() == 0)
        reabrir(QStringLiteral("SELECT * FROM CONTRATOS WHERE CODIGO = CAST(? AS VARCHAR(255)) "
                               "ORDER BY CODIGO"),
                {texto});
    else
        reabrir(QStringLiteral("SELECT * FROM CONTRATOS WHERE UPPER(OBJETO) LIKE ") + kParamLike +
                    QStringLiteral(" ORDER BY CODIGO"),
                {QLatin1Char('%') + texto + QLatin1Char('%')});
}

TFrmLocDivida::TFrmLocDivida(QWidget *parent)
    : TFrmLocaliza(QStringLiteral("Pesquisa Dívida Pública"),
                   QStringLiteral("SELECT * FROM TCEMT_DIVIDAPUBLICA ORDER BY CODIGO ASC"),
                   {col(QStringLiteral("CODIGO"), QStringLiteral("Dívida")),
                    col(QStringLiteral("LEI"), QStringLiteral("Lei")),
                    col(QStringLiteral("DTLEI"), QStringLiteral("Dt.Lei")),
                    col(QStringLiteral("TIPO"), QStringLiteral("Tipo")),
                    col(QStringLiteral("NUMDOCUMENTO"), QStringLiteral("Docum.")),
                    col(QStringLiteral("TIPOMOEDA"), QStringLiteral("Moeda")),
                    col(QStringLiteral("VALORAUTORIZADO"), QStringLiteral("Vlr. Autorizado")),
                    col(QStringLiteral("VALORCONTRATADO"), QStringLiteral("Vlr. Contratado")),
                    col(QStringLiteral("QTDPARCELA"), QStringLiteral("Qtd.Parcela")),
                    col(QStringLiteral("VALORPARCELA"), QStringLiteral("Vlr.Parcela")),
                    col(QStringLiteral("DTPRIMEIRAPARCELA"), QStringLiteral("Dt.1ª Parc.")),
                    col(QStringLiteral("BANCO"), QStringLiteral("Banco"))},
                   parent) {
    modelo()->setMostrarDemais(true);
}

// DISTINCT lists each organ and name pair once even when the table holds repeated rows.
TFrmLocOrgao::TFrmLocOrgao(QWidget *parent)
    : TFrmLocaliza(QStringLiteral("Pesquisa Orgão"),
                   QStringLiteral("SELECT DISTINCT ORGAO,NOME FROM TABORGAO ORDER BY ORGAO"),
                   {col(QStringLiteral("ORGAO"), QStringLiteral("Orgão")),
                    col(QStringLiteral("NOME"), QStringLiteral("Descrição"))},
                   parent) {}

TFrmLocResp::TFrmLocResp(QWidget *parent)
    : TFrmLocaliza(QStringLiteral("Pesquisa Responsáveis"),
                   QStringLiteral("SELECT * FROM TCEMT_RESP ORDER BY NOME"),
                   {col(QStringLiteral("PESS_MATRICULA"), QStringLiteral("Matricula")),
                    col(QStringLiteral("NOME"), QStringLiteral("Nome")), col(QStringLiteral("RG"))},
                   parent) {}

TFrmLocAtiv::TFrmLocAtiv(QWidget *parent)
    : TFrmLocaliza(QStringLiteral("Pesquisa Responsável Período Atividade"),
                   QStringLiteral("SELECT * FROM TCEMT_RESPATIV ORDER BY CODIGO"),
                   {col(QStringLiteral("CODIGO")), col(QStringLiteral("PESS_MATRICULA")),
                    col(QStringLiteral("TIPO_RESP")), col(QStringLiteral("TIPO_ATIV")),
                    col(QStringLiteral("DATA_REF")), col(QStringLiteral("ORG_CODIGO")),
                    col(QStringLiteral("ORDENADOR"))},
                   parent) {}

TFrmLocDivAtNTrib::TFrmLocDivAtNTrib(QWidget *parent)
    : TFrmLocaliza(QStringLiteral("Pesquisa Dívida Ativa não Tributária"),
                   QStringLiteral("SELECT * FROM tcemt_inscdivntrib ORDER BY CODIGO DESC"),
                   {col(QStringLiteral("CODIGO"), QStringLiteral("Código")),
                    col(QStringLiteral("EMPRESA"), QStringLiteral("Entidade")),
                    col(QStringLiteral("DATAINSCRICAO"), QStringLiteral("Dt. Inscrição")),
                    col(QStringLiteral("ANOREF"), QStringLiteral("Ano Ref.")),
                    col(QStringLiteral("CODRE"), QStringLiteral("Receita")),
                    col(QStringLiteral("VALOR"), QStringLiteral("Vlr. Inscr.")),
                    col(QStringLiteral("PROCESSOTCE"), QStringLiteral("Proc. TCE")),
                    col(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"))},
                   parent) {
    setDuploCliqueConfirma(false);
}

TFrmLocLicit::TFrmLocLicit(QWidget *parent)
    : TFrmLocaliza(QStringLiteral("Listagem de Licitações"),
                   QStringLiteral("SELECT A.PROCLIC, A.LICIT, A.DATAE, A.discr FROM CADLIC A "
                                  "ORDER BY A.PROCLIC DESC"),
                   {col(QStringLiteral("PROCLIC"), QStringLiteral("Num.Licit.")),
                    col(QStringLiteral("LICIT"), QStringLiteral("Modalidade")),
                    col(QStringLiteral("DATAE"), QStringLiteral("Data")),
                    col(QStringLiteral("DISCR"), QStringLiteral("Objeto"))},
                   parent) {}

// The list is read again on every show, so it reflects processes added since the last time; a
// failure is shown and the dialog still appears.
void TFrmLocLicit::showEvent(QShowEvent *event) {
    TFrmLocaliza::showEvent(event);
    try {
        abrir();
    } catch (const std::exception &e) {
        mostrarFalha(e);
    }
}

// --- court reference tables ----------------------------------------------------------------

const std::vector<TabelaInterna> &tabelasInternas() {
    // Built once, on the first call. Two titles lead to the same file and code column, so either
    // heading opens the same table.
    static const std::vector<TabelaInterna> tabelas{
        {QStringLiteral("T.I. SISTEMA ADMINISTRATIVO"),
         QStringLiteral("SISTEMA_ADMINISTRATIVO.XML"), QStringLiteral("SADMIN_CODIGO")},
        {QStringLiteral("T.I. TIPO RESPONSÁVEL"), QStringLiteral("TIPO_RESPONSAVEL.XML"),
         QStringLiteral("TRESP_CODIGO")},
        {QStringLiteral("T.I. TIPO DE RESPONSÁVEL"), QStringLiteral("TIPO_RESPONSAVEL.XML"),
         QStringLiteral("TRESP_CODIGO")},
        {QStringLiteral("T.I. BANCO"), QStringLiteral("BANCO.XML"), QStringLiteral("BCO_CODIGO")},
        {QStringLiteral("T.I. TIPO DA DÍVIDA PÚBLICA"), QStringLiteral("TIPO_DIVIDA_PUBLICA.XML"),
         QStringLiteral("TDVPB_CODIGO")},
        {QStringLiteral("T.I. TIPO DA MOEDA"), QStringLiteral("TIPO_MOEDA.XML"),
         QStringLiteral("TMO_CODIGO")},
        {QStringLiteral("T.I. TIPO DE BEM"), QStringLiteral("TIPO_BEM.XML"),
         QStringLiteral("BEM_CODIGO")},
        {QStringLiteral("T.I. MODALIDADE BAIXA"),
         QStringLiteral("MODALIDADE_BAIXA_DIVIDA_ATIVA.XML"), QStringLiteral("MBDA_CODIGO")},
        {QStringLiteral("T.I. TIPO DA CERTIDÃO"), QStringLiteral("TIPO_CERTIDAO.XML"),
         QStringLiteral("TCERT_CODIGO")},
    };
    return tabelas;
}

// A linear search by exact title; case and accents must match.
const TabelaInterna *tabelaInterna(const QString &titulo) {
    for (const TabelaInterna &t : tabelasInternas())
        if (t.titulo == titulo)
            return &t;
    return nullptr;
}

// Empty heading and statement: carregarTabela supplies both the heading and the rows, and abrir is
// never used.
TFrmLocInterno::TFrmLocInterno(QWidget *parent) : TFrmLocaliza(QString(), QString(), {}, parent) {}

void TFrmLocInterno::carregarTabela(const QString &titulo, const QString &arquivo) {
    lblTitulo()->setText(titulo);
    RecordDataset tabela;
    // The rows come from the file, not the database; carregar copies them into the dialog's
    // dataset.
    loadDatapacket(tabela, arquivo);
    dataset().carregar(tabela);
    AutoSizeDBGrid(grade());
}

std::optional<QString> pesquisarTabelaInterna(const TabelaInterna &tabela, const QString &pastaTce,
                                              QWidget *parent) {
    TFrmLocInterno dlg(parent);
    try {
        // Only a DatapacketError is caught here; any other exception goes on to the caller.
        dlg.carregarTabela(tabela.titulo, findInFolderNoCase(pastaTce, tabela.arquivo));
    } catch (const DatapacketError &e) {
        mostrarErro(e.message());
        return std::nullopt;
    }
    // The chosen row's code column, read after OK; the dialog is destroyed on return.
    return dlg.escolher(tabela.colunaCodigo);
}

// The grid and its model read the dataset member: they go before it does.
TFrmLocaliza::~TFrmLocaliza() {
    // The model is parented to this dialog too; deleting it here first leaves nothing for QDialog
    // to delete twice.
    delete m_grade;
    delete m_modelo;
}

} // namespace qorb
