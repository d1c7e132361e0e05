// The annex tables the value-entry windows keep, the parts every one of those windows shares,
// and the windows by class name.
#include "JanelasDigitacao.h"

#include "BaseDados.h"
#include "DisplayFormat.h"
#include "Messages.h"
#include "TFrmManual.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QTableView>

namespace qorb {
namespace {

// Names the "required" argument at call sites.
constexpr bool kObrig = true;
// Separate positive and negative sections, so negatives show a leading minus with two decimals.
const QString kPadraoValor = QStringLiteral("#,0.00;-#,0.00");

// Positional aggregate initialisers of ColunaTabela: name, type, size, decimals, required, then
// the mask (empty, mascara::kData or mascara::kCpf), then a final flag set to true by all four
// helpers.
ColunaTabela I(const char *nome, bool obrigatorio = false) {
    return {QString::fromLatin1(nome), TipoColuna::Inteiro, 0, 0, obrigatorio, {}, true};
}
ColunaTabela T(const char *nome, int tamanho, bool obrigatorio = false, QString padrao = {}) {
    return {QString::fromLatin1(nome),
            TipoColuna::Texto,
            tamanho,
            0,
            obrigatorio,
            std::move(padrao),
            true};
}
ColunaTabela D(const char *nome) {
    return {QString::fromLatin1(nome), TipoColuna::Data, 0, 0, false, mascara::kData, true};
}
ColunaTabela N(const char *nome) {
    // Decimal columns all take 15 digits with 2 decimals.
    return {QString::fromLatin1(nome), TipoColuna::Decimal, 15, 2, false, {}, true};
}

// The table is updated under its own name. With comCodigo, required CODIGO and ENTIDADE integers
// are put first, and CODIGO becomes the identity generated by the database. base() reads that flag
// to set recarregar.
DescritorTabela tabela(const char *nome, const char *dataset, const char *sql,
                       std::vector<ColunaTabela> colunas, bool comCodigo = true) {
    DescritorTabela d;
    d.tabela = QString::fromLatin1(nome);
    d.dataset = QString::fromLatin1(dataset);
    d.sql = QString::fromLatin1(sql);
    d.atualiza = d.tabela;
    if (comCodigo) {
        colunas.insert(colunas.begin(), {I("CODIGO", kObrig), I("ENTIDADE", kObrig)});
        d.identidade = {QStringLiteral("CODIGO")};
        d.codigoDoBanco = true;
    }
    d.colunas = std::move(colunas);
    return d;
}

// MES, ANO and the 32 values of the social-security annexes.
std::vector<ColunaTabela> colunasPrevidencia() {
    // 2 + 4 areas × 8 = 34 columns, from ED_VALOR1 up to DE_VALOR8.
    std::vector<ColunaTabela> c{T("MES", 2), T("ANO", 4)};
    for (const char *area : {"ED", "SA", "FU", "DE"})
        for (int n = 1; n <= 8; ++n)
            c.push_back({QStringLiteral("%1_VALOR%2").arg(QLatin1String(area)).arg(n),
                         TipoColuna::Decimal,
                         15,
                         2,
                         false,
                         {},
                         true});
    return c;
}

std::vector<DescritorTabela> montarTabelas() {
    std::vector<DescritorTabela> t;
    t.push_back(tabela("TCEMT_ANX_VII", "CdsVII", "SELECT * FROM TCEMT_ANX_VII ORDER BY CODIGO ASC",
                       colunasPrevidencia()));
    t.push_back(tabela("TCEMT_ANX_VIII", "CdsVIII",
                       "SELECT * FROM TCEMT_ANX_VIII ORDER BY CODIGO ASC", colunasPrevidencia()));
    t.push_back(tabela("TCEMT_ANX_XXIII", "CdsXXIII",
                       "SELECT * FROM TCEMT_ANX_XXIII ORDER BY CODIGO ASC",
                       {T("PROCESSO", 20), T("EXCECUTADO", 255), N("VALOR"), T("SITUACAO", 100),
                        T("MES", 2), T("ANO", 4)}));
    t.push_back(tabela("TCEMT_ANX_XXIV", "CdsXXIV",
                       "SELECT * FROM TCEMT_ANX_XXIV ORDER BY CODIGO ASC",
                       {D("DATA"), T("SEGMENTO", 255), D("VIGENCIA"), N("VALOR"),
                        T("TIPOBENEFICIO", 50), T("FINALIDADE", 255), T("LEI", 20)}));
    t.push_back(tabela("TCEMT_ANX_XXV", "CdsXXV", "SELECT * FROM TCEMT_ANX_XXV ORDER BY CODIGO ASC",
                       {T("LEI", 20), D("DATA"), T("EMPRESA", 255), D("VIGENCIA")}));
    t.push_back(tabela("TCEMT_ANX_XXIX", "CdsXXIX",
                       "SELECT * FROM TCEMT_ANX_XXIX ORDER BY CODIGO ASCENDING",
                       {D("DATA"), T("PROCESSO", 20), T("MOTIVO", 255), T("RESPONSAVEL", 50)}));
    t.push_back(
        tabela("TCEMT_ANX_XXX", "CdsXXX", "SELECT * FROM TCEMT_ANX_XXX ORDER BY CODIGO ASCENDING",
               {T("PROCESSO", 20), T("PERIODO", 50), T("MOTIVO", 100), T("RESPONSAVEL", 100),
                T("CPF", 14, false, mascara::kCpf), T("ENDRESP", 100), T("CONCLUSAO", 255),
                N("VALOR"), T("PROCESSO_TCE", 20), T("MES", 2), T("ANO", 4)}));
    t.push_back(tabela(
        "TCEMT_ANX_XXXII", "CdsXXXII", "SELECT * FROM  TCEMT_ANX_XXXII ORDER BY CODIGO ASCENDING",
        {T("MES", 2), T("ANO", 4), N("VL_PROV"), N("VL_OUTR"), N("VL_DADM"), N("VL_DAPL")}));
    t.push_back(tabela(
        "TCEMT_ANX_XXXIII", "CdsXXXIII", "SELECT * FROM TCEMT_ANX_XXXIII ORDER BY CODIGO ASCENDING",
        {T("MES", 2), T("ANO", 4), N("VL_PREF"), N("VL_CAMA"), N("VL_ADMI"), N("VL_INAT")}));
    t.push_back(tabela("TCEMT_ANX_XXXIV", "CdsXXXIV",
                       "SELECT * FROM TCEMT_ANX_XXXIV ORDER BY CODIGO ASCENDING",
                       {T("MES", 2), T("ANO", 4), N("AL_PATRONAL"), T("FU_PATRONAL", 255),
                        N("AL_SERVIDOR"), T("FU_SERVIDOR", 255), N("AL_INATIVOS"),
                        T("FU_INATIVOS", 255), N("AL_PENSIONI"), T("FU_PENSIONI", 255)}));
    t.push_back(tabela("TCEMT_ANX_XLI", "CdsXLI",
                       "SELECT * FROM TCEMT_ANX_XLI ORDER BY CODIGO ASCENDING",
                       {T("MES", 2), T("ANO", 4), T("DESCRICAO", 60), N("VALOR")}));
    // No code: a row is found by the values it was read with.
    t.push_back(tabela("TCEMT_ANX_XLII", "CdsXLII",
                       "SELECT * FROM TCEMT_ANX_XLII ORDER BY MES,ANO,ENTIDADE ASCENDING",
                       {T("MES", 2, kObrig), T("ANO", 4, kObrig), I("N_ITEM", kObrig),
                        I("ENTIDADE", kObrig), T("DOCUMENTO", 255), T("MOTIVO", 0)},
                       false));
    return t;
}

// The table of the value-entry windows, in the catalogue's order: the class name, the
// descriptor, and what the window arranges once it is built (none: ajustarComum).
struct Janela {
    const char *classe;
    DescritorJanela (*descritor)();
    // Left null for most windows; criarJanelaDigitacao then calls digitacao::ajustarComum instead.
    void (*ajustar)(TFrmManual &) = nullptr;
};

const std::vector<Janela> &janelas() {
    using namespace digitacao;
    // Built once; janelasDigitacao lists the classes in this order.
    static const std::vector<Janela> t{
        {"TFrmDigVII", anexoVII, ajustarPrevidencia},
        {"TFrmDigVIII", anexoVIII, ajustarPrevidencia},
        {"TFrmDigXXIII", anexoXXIII},
        {"TFrmDigXXIV", anexoXXIV},
        {"TFrmDigXXV", anexoXXV},
        {"TFrmDigXXIX", anexoXXIX},
        {"TFrmDigXXX", anexoXXX},
        {"TFrmDigXXXII", anexoXXXII},
        {"TFrmDigXXXIII", anexoXXXIII},
        {"TFrmDigXXXIV", anexoXXXIV},
        {"TFrmDigXLI", anexoXLI, ajustarAnexoXLI},
        {"TFrmDigXLII", anexoXLII},
    };
    return t;
}

const Janela *janela(const QString &classe) {
    // Case-insensitive, so "tfrmdigvii" finds TFrmDigVII; an unknown name gives nullptr.
    for (const Janela &j : janelas())
        if (classe.compare(QLatin1String(j.classe), Qt::CaseInsensitive) == 0)
            return &j;
    return nullptr;
}

DescritorJanela descritorDa(const Janela &j) {
    DescritorJanela d = j.descritor();
    // The class name is taken from the table, not from the caller's spelling.
    d.classe = QString::fromLatin1(j.classe);
    return d;
}

QString nomeEntidade(const QString &codigo) {
    bool ok = false;
    // A code that is not a number gives an empty name without querying.
    const int n = codigo.trimmed().toInt(&ok);
    if (!ok)
        return {};
    try {
        const Tabela t = DM().abrir(
            QStringLiteral("select empresa,nome from TABEMPRESA where empresa = ?"), {n});
        return t.vazia() ? QString() : t.texto(0, 1);
    } catch (const DatabaseError &) {
        return {};
    }
}

} // namespace

const std::vector<DescritorTabela> &tabelasAnexos() {
    static const std::vector<DescritorTabela> t = montarTabelas();
    return t;
}

// Case-insensitive lookup over the catalogue; nullptr when the table is not listed.
const DescritorTabela *tabelaAnexo(const QString &nome) {
    for (const DescritorTabela &t : tabelasAnexos())
        if (t.tabela.compare(nome, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

QStringList janelasDigitacao() {
    QStringList l;
    for (const Janela &j : janelas())
        l << QString::fromLatin1(j.classe);
    return l;
}

std::optional<DescritorJanela> descritorDigitacao(const QString &classe) {
    const Janela *j = janela(classe);
    if (!j)
        return std::nullopt;
    return descritorDa(*j);
}

QWidget *criarJanelaDigitacao(const QString &classe, QWidget *parent) {
    const Janela *j = janela(classe);
    if (!j)
        return nullptr;
    // The window is owned through its Qt parent; the class's own ajustar function runs in place of
    // ajustarComum.
    auto *w = new TFrmManual(descritorDa(*j), parent);
    if (j->ajustar)
        j->ajustar(*w);
    else
        digitacao::ajustarComum(*w);
    return w;
}

namespace digitacao {

DescritorJanela base(const char *cabecalho, const char *nomeTabela) {
    DescritorJanela d;
    d.cabecalho = QString::fromUtf8(cabecalho);
    d.tabela = QString::fromLatin1(nomeTabela);
    // Null when the table is not in tabelasAnexos; recarregar then stays false and no antesGravar
    // is set.
    d.tabelaPropria = tabelaAnexo(d.tabela);
    d.btnAltera = true;
    d.recarregar = d.tabelaPropria && d.tabelaPropria->codigoDoBanco;
    // Cleared messages mean no confirmation for a successful save or delete, while errors and "no
    // records" still have text.
    d.mensagens.gravado.clear();
    d.mensagens.excluido.clear();
    d.mensagens.erroGravar = QStringLiteral("Erro ao Gravar o Registro!");
    d.mensagens.erroExcluir = QStringLiteral("Erro ao Excluir o Registro!");
    d.mensagens.semAlterar = QStringLiteral("Não há Registros para Alterar!");
    d.mensagens.semExcluir = QStringLiteral("Não há Registros para Excluir!");
    d.mensagens.semRegistrosAtencao = true;
    const bool comMes = d.tabelaPropria && d.tabelaPropria->coluna(QStringLiteral("MES"));
    const bool comAno = d.tabelaPropria && d.tabelaPropria->coluna(QStringLiteral("ANO"));
    if (comMes || comAno) {
        // Runs before each save. ANO is always overwritten with the current exercise. MES is
        // re-padded to two digits: "3" becomes "03", and non-numeric text reads as 0, giving "00".
        // Returning false stops the save, and a failed exercise query shows its error first.
        d.antesGravar = [comMes, comAno](TFrmManual &w) {
            if (comAno) {
                QString ano;
                try {
                    ano = DM().exercicio();
                } catch (const DatabaseError &e) {
                    mostrarErro(e.text());
                    return false;
                }
                if (!w.definir(QStringLiteral("ANO"), ano))
                    return false;
            }
            if (comMes) {
                const int mes = w.textoControle(QStringLiteral("MES")).trimmed().toInt();
                if (!w.definir(QStringLiteral("MES"),
                               QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'))))
                    return false;
            }
            return true;
        };
    }
    return d;
}

CampoJanela campo(const char *rotulo, const char *coluna, Controle controle) {
    CampoJanela c;
    c.rotulo = QString::fromUtf8(rotulo);
    c.coluna = QString::fromLatin1(coluna);
    c.controle = controle;
    return c;
}

CampoJanela campoMes() {
    return campo("Mês", "MES");
}

CampoJanela campoEntidadeAnexo() {
    return campoEntidade(QStringLiteral("ENTIDADE"));
}

Checagem obrig(const char *coluna, const char *mensagem) {
    return obrigatorio(QString::fromLatin1(coluna), QString::fromUtf8(mensagem));
}

Checagem obrigData(const char *coluna, const char *mensagem) {
    const QString c = QString::fromLatin1(coluna);
    // Fails when the value held for the column is null, not when the control's text is empty.
    return {c, QString::fromUtf8(mensagem), [c](TFrmManual &w) { return w.valor(c).isNull(); }};
}

std::vector<Checagem> checagensMes() {
    const QString mes = QStringLiteral("MES");
    return {obrig("MES", "Campo Mês Obrigatório!"),
            {mes, QStringLiteral("Mês Inválido!"), [mes](TFrmManual &w) {
                 bool ok = false;
                 const int m = w.textoControle(mes).trimmed().toInt(&ok);
                 return !ok || m < 1 || m > 12;
             }}};
}

// ENTIDADE, MES and ANO come first when the table has them, then the requested columns as "COL" or
// "COL=Title". For example, "VALOR=Valor" shows VALOR titled "Valor". Names the table lacks are
// skipped silently.
QList<ColunaGrade> grade(const DescritorTabela &t, const QStringList &colunas) {
    QList<ColunaGrade> g;
    const auto incluir = [&](const QString &nome, const QString &titulo) {
        const ColunaTabela *c = t.coluna(nome);
        if (!c)
            return;
        ColunaGrade cg;
        cg.campo = c->nome;
        cg.titulo = titulo;
        if (c->tipo == TipoColuna::Decimal) {
            const QString campo = c->nome;
            // Decimals are shown with kPadraoValor, and a null shows as blank rather than 0,00.
            cg.consulta = [campo](const ClientDataset &ds, int linha) {
                const QVariant v = ds.value(linha, campo);
                return v.isNull() ? QString() : formatNumber(v.toDouble(), kPadraoValor);
            };
        }
        g << cg;
    };
    incluir(QStringLiteral("ENTIDADE"), QStringLiteral("Entidade"));
    incluir(QStringLiteral("MES"), QStringLiteral("Mês"));
    incluir(QStringLiteral("ANO"), QStringLiteral("Ano"));
    for (const QString &par : colunas) {
        const qsizetype i = par.indexOf(QLatin1Char('='));
        if (i < 0)
            incluir(par, par);
        else
            incluir(par.left(i), par.mid(i + 1));
    }
    return g;
}

void ajustarComum(TFrmManual &w, bool mesSoDigitos) {
    // The validator is parented to the edit, so it is freed with it; it allows at most two digits.
    if (QLineEdit *mes = w.edit(QStringLiteral("MES")); mes && mesSoDigitos)
        mes->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), mes));
    w.grade()->setSelectionBehavior(QAbstractItemView::SelectItems);

    // The entity's name beside its code and lookup button.
    QLineEdit *entidade = w.edit(QStringLiteral("ENTIDADE"));
    if (!entidade)
        return;
    QWidget *linha = entidade->parentWidget();
    auto *h = linha ? qobject_cast<QHBoxLayout *>(linha->layout()) : nullptr;
    // The name label is added only when the ENTIDADE edit sits in a horizontal row; otherwise the
    // window stays unchanged.
    if (!h)
        return;
    auto *nome = new QLabel(QStringLiteral("???"), linha);
    nome->setObjectName(QStringLiteral("LblNomeEntidade"));
    nome->setMinimumWidth(240);
    h->addWidget(nome, 2);
    // Shared by every copy of the lambda, so all three connections compare against the last code
    // looked up.
    auto codigo = std::make_shared<QString>();
    const auto atualizar = [&w, nome, codigo] {
        const QString c = w.texto(QStringLiteral("ENTIDADE")).trimmed();
        if (c == *codigo && !c.isEmpty())
            return;
        *codigo = c;
        const QString n = nomeEntidade(c);
        nome->setText(n.isEmpty() ? QStringLiteral("???") : n);
    };
    // With nome as the context object, the connections drop when the label is destroyed. The name
    // is refreshed on reload, on a change of current record and on a row edit.
    QObject::connect(&w.dataset(), &ClientDataset::resetado, nome, atualizar);
    QObject::connect(&w.dataset(), &ClientDataset::registroAtualMudou, nome, atualizar);
    QObject::connect(&w.dataset(), &ClientDataset::linhaAlterada, nome, atualizar);
}

} // namespace digitacao
} // namespace qorb
