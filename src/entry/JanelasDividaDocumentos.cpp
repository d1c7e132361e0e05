// The public-debt inscription, the bidders' certificates and the document windows (the court type
// of each bidding-document model, and the miscellaneous documents).
//
// Bidding processes: the accounting keeps CADLIC.PROCLIC as "NNNNNN/YY", the certificate table
// keeps the court's "NNNN/YY" (the court files join them as '00' || CADLIC). A process picked in
// the lookup is stored in that form; one whose number does not fit it (a number above 9999) is
// refused in the lookup with a message, never cut to the column's width.
//
// Contract or title of a public debt: the window stores "1" for a contract and "2" for a title,
// the values the court file reads; rows kept before with no value are titles.
#include "ArquivoPdf.h"
#include "BaseDados.h"
#include "CamposJanela.h"
#include "Datapacket.h"
#include "EstadoJanela.h"
#include "Funcoes.h"
#include "JanelasManuais.h"
#include "Messages.h"
#include "Paths.h"
#include "RecordDataset.h"
#include "TFrmLocaliza.h"
#include "TFrmManual.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace qorb {
namespace janelas {
namespace {

// ---------------------------------------------------------------- shared

void aviso(const QString &texto) {
    // Every refusal in these windows goes through this one OK-only warning titled "Atenção".
    ShowMessageEspecial(texto, MsgKind::Warning, {MsgButton::Ok}, QStringLiteral("Atenção"));
}

// A court reference table of the folder; false when the folder, the file or its columns are
// missing (the lists then stay empty). A file that cannot be read says why.
bool lerTabelaTce(const QString &pasta, const QString &arquivo, RecordDataset &t,
                  const QStringList &colunas) {
    // An empty folder, a missing file or a missing column each return false silently. Only a load
    // failure shows its message. The file name is matched without regard to case.
    if (pasta.isEmpty())
        return false;
    const QString caminho = findInFolderNoCase(pasta, arquivo);
    if (!QFileInfo(caminho).isFile())
        return false;
    try {
        loadDatapacket(t, caminho);
    } catch (const DatapacketError &e) {
        mostrarErro(e.message());
        return false;
    }
    for (const QString &c : colunas)
        if (t.fieldIndex(c) < 0)
            return false;
    return true;
}

// "NN - description" for each row of a court table, with the code as the stored value.
void listaDaTabela(const RecordDataset &t, const QString &codigo, const QString &descricao,
                   int digitos, QStringList &itens, QStringList &valores) {
    // Entries are appended, so a caller's own first entry stays ahead of them. With 3 digits, a
    // code "7" is stored as "7" and shown as "007 - description". A code " 012 " is stored as
    // "12". A non-numeric code is stored as "0".
    const int c = t.fieldIndex(codigo);
    const int d = t.fieldIndex(descricao);
    for (int r = 0; r < t.rowCount(); ++r) {
        const QString valor = t.value(r, c).trimmed();
        valores << QString::number(valor.toInt());
        itens << StrZero(digitos, valor) + QStringLiteral(" - ") + t.value(r, d).trimmed();
    }
}

// Enables or disables a field, painting it in the window colour or the button face colour;
// a field disabled with limpar loses its value.
void ativar(TFrmManual &w, const char *coluna, bool sim, bool limpar) {
    // Enabled fields keep the application's base colour in both active and inactive states, and
    // disabled ones take the button colour. Clearing happens only when asked and only when the
    // field still holds a value. So opening a row (limpar false) keeps stored values, while a
    // user's change clears what it disables.
    const QString col = QString::fromLatin1(coluna);
    w.habilitar(col, sim);
    if (QLineEdit *e = w.edit(col)) {
        QPalette p = e->palette();
        const QPalette app = QApplication::palette();
        p.setColor(QPalette::Active, QPalette::Base, app.color(QPalette::Base));
        p.setColor(QPalette::Inactive, QPalette::Base, app.color(QPalette::Base));
        p.setColor(QPalette::Disabled, QPalette::Base, app.color(QPalette::Button));
        e->setPalette(p);
    }
    if (!sim && limpar && !w.valor(col).isNull())
        w.definir(col, QVariant());
}

// ---------------------------------------------------------------- public debt

const QStringList kTiposDocumento{"01", "06", "07", "08", "09", "10", "11", "12"};
// The type lists are written as two digits because they are compared with tipoDivida's result.
// These three sets drive both which fields are enabled and which are required, so they must stay
// in step.
const QStringList kTiposCredor{"02", "11", "16", "17"};
const QStringList kTiposBanco{"01", "08", "09"};

// The debt type as two digits ("1" and "01" are the same type); empty when not typed.
QString tipoDivida(TFrmManual &w) {
    // Leading zeros are added, so "5" becomes "05". An empty type stays empty, so it matches no
    // list and neither "11" nor "99".
    const QString t = w.textoControle(QStringLiteral("TIPO")).trimmed();
    return t.isEmpty() ? QString() : StrZero(2, t);
}

// Anything other than "1", empty included, counts as a title.
bool ehContrato(TFrmManual &w) {
    return w.texto(QStringLiteral("CONTRATOTITULO")) == QLatin1String("1");
}

// The fields each type of debt asks for.
void aplicarTipoDivida(TFrmManual &w, bool limpar) {
    // Type "11" disables law, law date and authorised value and enables the precatory sequence,
    // and "99" enables "other type". Type "08" enables law fields, document number and bank, and
    // disables the creditor.
    const QString t = tipoDivida(w);
    const bool precatorio = t == QLatin1String("11");
    ativar(w, "OUTRO_TIPO", t == QLatin1String("99"), limpar);
    for (const char *c : {"LEI", "DTLEI", "VALORAUTORIZADO"})
        ativar(w, c, !precatorio, limpar);
    ativar(w, "SEQPRECATORIO", precatorio, limpar);
    ativar(w, "NUMDOCUMENTO", kTiposDocumento.contains(t), limpar);
    ativar(w, "CODIF", kTiposCredor.contains(t), limpar);
    ativar(w, "BANCO", kTiposBanco.contains(t), limpar);
}

void aplicarContratoTitulo(TFrmManual &w, bool limpar) {
    ativar(w, "CONTRATO", ehContrato(w), limpar);
}

// The stored type is normalised through tipoDivida when the check runs, so "1" and "01" fall under
// the same rule.
Checagem seTipo(std::function<bool(const QString &)> condicao, const char *coluna,
                const char *mensagem) {
    return obrigatorioSe(
        [condicao = std::move(condicao)](TFrmManual &w) { return condicao(tipoDivida(w)); },
        QString::fromLatin1(coluna), QString::fromUtf8(mensagem));
}

// The conditional checks mirror aplicarTipoDivida and aplicarContratoTitulo, so a field is
// required exactly when it is enabled. With type "11", SEQPRECATORIO is required and LEI is not. A
// contract requires CONTRATO, and a title requires NUMINICIAL.
std::vector<Checagem> checagensDivida() {
    const auto naoPrecatorio = [](const QString &t) { return t != QLatin1String("11"); };
    const auto precatorio = [](const QString &t) { return t == QLatin1String("11"); };
    const auto em = [](const QStringList &l) {
        return [l](const QString &t) { return l.contains(t); };
    };
    return {
        obrig("EMPRESA", "Campo Entidade Obrigatório!!!"),
        obrig("TIPO", "Campo Tipo da Dívida Obrigatório!!!"),
        seTipo(naoPrecatorio, "LEI", "Campo \"Lei\" Obrigatório!!!"),
        seTipo(naoPrecatorio, "DTLEI", "Campo \"Data da Lei\" Obrigatório!!!"),
        seTipo([](const QString &t) { return t == QLatin1String("99"); }, "OUTRO_TIPO",
               "Campo \"Outro Tipo da Dívida\" Obrigatório!!!"),
        seTipo(em(kTiposDocumento), "NUMDOCUMENTO", "Campo \"Num.Documento\" Obrigatório!!!"),
        obrig("TIPOMOEDA", "Campo \"Tipo Moeda\" Obrigatório!!!"),
        seTipo(naoPrecatorio, "VALORAUTORIZADO", "Campo \"Valor Autorizado Lei\" Obrigatório!!!"),
        seTipo(precatorio, "SEQPRECATORIO",
               "Campo \"Sequência de Inscrição do Precatório\" Obrigatório!!!"),
        obrig("VALORCONTRATADO", "Campo \"Valor Contratado\" Obrigatório!!!"),
        obrig("QTDPARCELA", "Campo \"Qtd.Parcela\" Obrigatório!!!"),
        obrig("VALORPARCELA", "Campo \"Valor Parcela\" Obrigatório!!!"),
        obrig("DTPRIMEIRAPARCELA", "Campo \"Data da 1ª Parcela\" Obrigatório!!!"),
        seTipo(em(kTiposCredor), "CODIF", "Campo \"Credor\" Obrigatório!!!"),
        seTipo(em(kTiposBanco), "BANCO", "Campo \"Banco\" Obrigatório!!!"),
        obrigatorioSe(ehContrato, QStringLiteral("CONTRATO"),
                      QStringLiteral("Campo \"Contrato\" Obrigatório!!!")),
        obrigatorioSe([](TFrmManual &w) { return !ehContrato(w); }, QStringLiteral("NUMINICIAL"),
                      QStringLiteral("Campo \"Num.Inicial\" Obrigatório!!!")),
        obrig("DATAINSC", "Campo \"Data da Inscrição\" Obrigatório!!!"),
    };
}

// ---------------------------------------------------------------- bidders' certificates

// The lookup of the bidding processes for a certificate: it yields the process in the court's
// form ("0123/12" for "000123/12") and refuses a process whose number does not fit it.
class TFrmLocLicitCertidao : public TFrmLocLicit {
public:
    // CADLIC_TCE takes seven characters from the third on, so "000123/12" becomes "0123/12". That
    // column is what the certificate field stores.
    explicit TFrmLocLicitCertidao(QWidget *parent) : TFrmLocLicit(parent) {
        setSql(QStringLiteral("SELECT A.PROCLIC, A.LICIT, A.DATAE, A.discr, "
                              "SUBSTRING(A.PROCLIC FROM 3 FOR 7) AS CADLIC_TCE FROM CADLIC A "
                              "ORDER BY A.PROCLIC DESC"));
    }

    // The dialog stays open when the process does not fit, e.g. "012345/12". An empty process is
    // passed on to the base accept.
    void accept() override {
        const QString processo = resultado(QStringLiteral("PROCLIC")).trimmed();
        if (!processo.isEmpty() && licitacaoDoTribunal(processo).isEmpty()) {
            aviso(QStringLiteral("A Licitação ") + processo +
                  QStringLiteral(" não cabe no formato NNNN/AA do Tribunal e não pode ser "
                                 "informada na certidão!!!"));
            return;
        }
        TFrmLocLicit::accept();
    }
};

} // namespace

QString licitacaoDoTribunal(const QString &processo) {
    // The trimmed text must be exactly "00", four digits, "/" and two digits. "000123/12" gives
    // "0123/12"; "0123/12" and "012345/12" give an empty string. The expression is compiled once
    // and then reused.
    static const QRegularExpression forma(QStringLiteral("^00([0-9]{4}/[0-9]{2})$"));
    const QRegularExpressionMatch m = forma.match(processo.trimmed());
    return m.hasMatch() ? m.captured(1) : QString();
}

DescritorJanela dividaPublica() {
    DescritorJanela d;
    d.cabecalho = QStringLiteral("Lançamento de Inscrição da Dívida Pública");
    d.tabela = QStringLiteral("TCEMT_DIVIDAPUBLICA");
    d.btnAltera = true;
    d.recarregar = true;
    d.precisaPastaAplic = true;
    d.campos = {
        campoEntidade(),
        campoTabelaInterna("Tipo Dívida", "TIPO", "T.I. TIPO DA DÍVIDA PÚBLICA"),
        campo("Lei", "LEI"),
        campo("Data da Lei", "DTLEI", Controle::Data),
        campo("Outro Tipo de Dívida", "OUTRO_TIPO"),
        campo("Núm. Documento", "NUMDOCUMENTO"),
        campoTabelaInterna("Tipo Moeda", "TIPOMOEDA", "T.I. TIPO DA MOEDA"),
        campo("Valor Autorizado Lei", "VALORAUTORIZADO"),
        campo("Valor Contratado", "VALORCONTRATADO"),
        campo("Qtd.Parcela", "QTDPARCELA"),
        campo("Valor Parcela", "VALORPARCELA"),
        campo("Data 1ª Parcela", "DTPRIMEIRAPARCELA", Controle::Data),
        campoPesquisa(
            "Credor", "CODIF", "select * FROM DESFOR where CODIF = ?",
            [](QWidget *p) -> TFrmLocaliza * { return new TFrmLocDesfor(p); },
            TFrmLocDesfor::kSqlPorCodigo, "CODIF"),
        campoTabelaInterna("Banco", "BANCO", "T.I. BANCO"),
        campo("Contrato/Título", "CONTRATOTITULO", Controle::Opcoes,
              itens({"1 - Contrato", "2 - Titulo da Dívida ou Letra do Tesouro"}),
              {QStringLiteral("1"), QStringLiteral("2")}),
        campoPesquisa(
            "Contrato", "CONTRATO", "select * FROM CONTRATOS where CODIGO = ?",
            [](QWidget *p) -> TFrmLocaliza * { return new TFrmLocContrato(p); },
            TFrmLocContrato::kSqlChamador, "CODIGO"),
        campo("Num.Inicial", "NUMINICIAL"),
        campo("Data Inscr.", "DATAINSC", Controle::Data),
        campo("Seq.Insc.Precatório", "SEQPRECATORIO"),
    };
    d.checagens = checagensDivida();
    // The field states are applied without clearing, since nothing is typed yet. Title is the
    // default.
    d.aoIncluir = [](TFrmManual &w) {
        w.definir(QStringLiteral("CONTRATOTITULO"), QStringLiteral("2"));
        w.habilitar(QStringLiteral("CONTRATOTITULO"), true);
        aplicarTipoDivida(w, false);
        aplicarContratoTitulo(w, false);
        w.focar(QStringLiteral("TIPO"));
    };
    // Any stored value other than "1" or "2", empty included, is rewritten as "2" before the field
    // states are applied.
    d.aoAlterar = [](TFrmManual &w) {
        // A row kept with no choice is a title.
        if (!ehContrato(w) && w.texto(QStringLiteral("CONTRATOTITULO")) != QLatin1String("2"))
            w.definir(QStringLiteral("CONTRATOTITULO"), QStringLiteral("2"));
        w.habilitar(QStringLiteral("CONTRATOTITULO"), true);
        aplicarTipoDivida(w, false);
        aplicarContratoTitulo(w, false);
    };
    // The type is re-applied when its field is left, but the contract/title choice on each change.
    // Both clear the fields they disable, so a disabled field never keeps an old value.
    d.aoSair = [](TFrmManual &w, const QString &coluna) {
        if (coluna == QLatin1String("TIPO"))
            aplicarTipoDivida(w, true);
    };
    d.aoMudar = [](TFrmManual &w, const QString &coluna) {
        if (coluna == QLatin1String("CONTRATOTITULO"))
            aplicarContratoTitulo(w, true);
    };
    return d;
}

DescritorJanela licPartCert() {
    DescritorJanela d;
    d.cabecalho = QStringLiteral("Lançamento de Certidões de Participantes de Licitação");
    d.tabela = QStringLiteral("TCEMT_LICPARTCERT");
    d.recarregar = true;
    d.precisaPastaAplic = true;
    // The lookup's CADLIC_TCE ("0123/12") is stored. The confirm query rebuilds the accounting
    // form by prefixing '00', giving "000123/12".
    d.campos = {
        campoPesquisa(
            "Licitação", "CADLIC",
            "select * FROM CADLIC where proclic = '00' || CAST(? AS VARCHAR(7))",
            [](QWidget *p) -> TFrmLocaliza * { return new TFrmLocLicitCertidao(p); }, {},
            "CADLIC_TCE"),
        campoPesquisa(
            "Participante", "CODIF", "select * FROM DESFOR where CODIF = ?",
            [](QWidget *p) -> TFrmLocaliza * { return new TFrmLocDesfor(p); },
            TFrmLocDesfor::kSqlPorCodigo, "CODIF"),
        campo("Nº Certidão", "NUMCERT"),
        campoTabelaInterna("Tipo", "TIPOCERT", "T.I. TIPO DA CERTIDÃO"),
        campo("Data Emissão", "DATAEMISSAO", Controle::Data),
        campo("Data Validade", "DATAVALIDADE", Controle::Data),
    };
    d.checagens = {obrig("CADLIC", "Campo Licitação Obrigatório!!!"),
                   obrig("CODIF", "Campo Participante Obrigatório!!!"),
                   obrig("NUMCERT", "Campo Nº Certidão Obrigatório!!!"),
                   obrig("DATAEMISSAO", "Campo Data de Emissão Obrigatório!!!"),
                   obrig("DATAVALIDADE", "Campo Data de Validade Obrigatório!!!")};
    return d;
}

DescritorJanela paramDocumento() {
    DescritorJanela d;
    d.cabecalho = QStringLiteral("Parametrização dos Documentos para Licitação");
    d.tabela = QStringLiteral("MODELO_RTF");
    // Rows can only be edited here, never added or removed. Code and title are read-only, so only
    // the court code changes.
    d.incluir = false;
    d.excluir = false;
    d.btnAltera = true;
    d.precisaPastaAplic = true;
    CampoJanela codigo = campo("Código", "CODIGO");
    codigo.somenteLeitura = true;
    CampoJanela titulo = campo("Descrição do Documento", "TITULO");
    titulo.somenteLeitura = true;
    d.campos = {codigo, titulo, campo("Código de Documento do TCE", "CODIGO_TCE", Controle::Lista)};
    const auto col = [](const char *c) {
        return ColunaGrade{QString::fromLatin1(c), QString(), false, {}};
    };
    d.grade = {col("CODIGO"), col("CODIGO_TCE"), col("TITULO")};
    // The list is rebuilt on every show. If the court table cannot be read, only "Nenhum" is
    // offered, and picking it stores an empty value. No entry is left selected after the list is
    // filled.
    d.aoMostrar = [](TFrmManual &w) {
        // "Nenhum" clears the court type; each court type stores its code.
        QStringList itens{QStringLiteral("00 - Nenhum (Deixar vazio)")};
        QStringList valores{QString()};
        RecordDataset t;
        const QString codigo = QStringLiteral("PLICTDOC_CODIGO");
        const QString descricao = QStringLiteral("PLICTDOC_DESCRICAO");
        if (lerTabelaTce(w.pastaAplic(), QStringLiteral("PROC_LICIT_TIPO_DOCUMENTO.XML"), t,
                         {codigo, descricao}))
            listaDaTabela(t, codigo, descricao, 2, itens, valores);
        w.definirItens(QStringLiteral("CODIGO_TCE"), itens, valores);
        if (QComboBox *l = w.lista(QStringLiteral("CODIGO_TCE")))
            l->setCurrentIndex(-1);
    };
    return d;
}

// ---------------------------------------------------------------- miscellaneous documents

namespace {

// The same text is the list's label, its stored value and the value aplicarTipoGerado compares
// with, so all three stay equal.
const QString kTempestivo = QStringLiteral("TEMPESTIVO");

// The chooser lives in a function-local static, so a replacement set through definirEscolhaPdf
// serves every later "Anexar PDF" press. A cancelled dialog returns an empty path.
EscolhaArquivo &escolhaPdf() {
    static EscolhaArquivo f = [](QWidget *parent) {
        return QFileDialog::getOpenFileName(parent, QStringLiteral("Arquivo PDF do Documento"),
                                            QString(),
                                            QStringLiteral("Arquivos PDF (*.pdf *.PDF)"));
    };
    return f;
}

// The folder of the court's table of document kinds: the table exists from the 2013 program on,
// so an exercise up to 2012 reads it from the 2013 folder beside its own.
QString pastaDocumentos(TFrmManual &w) {
    // An exercise after 2012, or one that is not a number, keeps its own folder. For 2011,
    // ".../2011/" becomes ".../2013/". If there is no parent folder or no "2013" folder, the
    // result is empty, and the type list then stays empty.
    const QString pasta = w.pastaAplic();
    if (pasta.isEmpty())
        return pasta;
    bool ok = false;
    const int ano = DM().exercicio().trimmed().toInt(&ok);
    if (!ok || ano > 2012)
        return pasta;
    QDir acima(pasta);
    if (!acima.cdUp())
        return QString();
    const QString seguinte = findInFolderNoCase(withSlash(acima.path()), QStringLiteral("2013"));
    return QFileInfo(seguinte).isDir() ? withSlash(seguinte) : QString();
}

// Unlike the bidding-document list, this one has no "Nenhum" entry, and codes are shown with three
// digits.
void carregarTiposDocumento(TFrmManual &w) {
    QStringList itens, valores;
    RecordDataset t;
    const QString codigo = QStringLiteral("TDD_CODIGO");
    const QString descricao = QStringLiteral("TDD_DESCRICAO");
    if (lerTabelaTce(pastaDocumentos(w), QStringLiteral("TIPO_DOCUMENTO_DIVERSO.XML"), t,
                     {codigo, descricao}))
        listaDaTabela(t, codigo, descricao, 3, itens, valores);
    w.definirItens(QStringLiteral("TDD_CODIGO"), itens, valores);
}

// "Data do Tempestivo" only for a document of a tempestive remittance.
void aplicarTipoGerado(TFrmManual &w, bool limpar) {
    // The exact stored text "TEMPESTIVO" enables the date; "MENSAL" or an empty type disables it.
    ativar(w, "DATA_TEMP", w.texto(QStringLiteral("TIPO")) == kTempestivo, limpar);
}

// The next free code: one past the highest, 1 for an empty table.
int proximoCodigoDocumento() {
    // A highest code of 41 gives 42. A null maximum reads as an empty text, which becomes 0 and
    // gives 1. A database error is thrown to the caller.
    const Tabela t =
        DM().abrir(QStringLiteral("Select Max(Codigo) as Codigo from TCEMT_DOCDIVERSOS "));
    return (t.vazia() ? 0 : t.texto(0, 0).toInt()) + 1;
}

} // namespace

void definirEscolhaPdf(EscolhaArquivo escolha) {
    escolhaPdf() = std::move(escolha);
}

// This works only in edit mode and with a path, so a cancelled chooser returns false without a
// message. Only the file name is stored, never the folder. A name longer than the column, e.g. 51
// characters for a width of 50, is refused. The result is what definir reports.
bool anexarPdf(TFrmManual &w, const QString &caminho) {
    if (!w.emEdicao() || caminho.isEmpty())
        return false;
    const QFileInfo arquivo(caminho);
    const EstadoPdf estado = verificarPdf(caminho);
    if (estado != EstadoPdf::Valido) {
        aviso(QStringLiteral("Arquivo PDF não aceito (") + descreverPdf(estado) +
              QStringLiteral("): ") + QDir::toNativeSeparators(arquivo.absoluteFilePath()) +
              QStringLiteral("!!!"));
        return false;
    }
    const QString nome = arquivo.fileName();
    // The limit is taken from the table's own column definition, so it follows the database width.
    const int largura = w.tabela().coluna(QStringLiteral("DD_NOMEARQPDF"))->tamanho;
    if (nome.size() > largura) {
        aviso(QStringLiteral("O Nome do Arquivo PDF deve ter no máximo %1 caracteres: ")
                  .arg(largura) +
              nome + QStringLiteral("!!!"));
        return false;
    }
    const bool ok = w.definir(QStringLiteral("DD_NOMEARQPDF"), nome);
    w.focar(QStringLiteral("DD_NOMEARQPDF"));
    return ok;
}

DescritorJanela documentosDiversos() {
    DescritorJanela d;
    d.cabecalho = QStringLiteral("Documentos Diversos");
    d.tabela = QStringLiteral("TCEMT_DOCDIVERSOS");
    d.btnAltera = true;
    CampoJanela codigo = campo("Código", "CODIGO");
    codigo.somenteLeitura = true;
    CampoJanela pdf = campo("Nome do Arquivo PDF", "DD_NOMEARQPDF");
    pdf.dica = QStringLiteral("<prefixo do nome do campo do arquivo pdf> + '_' + <AnoMes> + '_' + "
                              "<NumeroSequencial> + '.pdf'");
    CampoJanela tipoDocumento = campo("Tipo de Documento", "TDD_CODIGO", Controle::Lista);
    tipoDocumento.dica =
        QStringLiteral("Verificar as regras na tabela TI.TIPO_DOCUMENTO_DIVERSO do Aplic");
    // The remittance the document goes with; "Data do Tempestivo" only for a tempestive one.
    CampoJanela tipo =
        campo("Tipo Gerado", "TIPO", Controle::Lista, {QStringLiteral("MENSAL"), kTempestivo},
              {QStringLiteral("MENSAL"), kTempestivo});
    d.campos = {codigo,
                pdf,
                campo("N.º Sequencial Docum.", "DD_NUMERO"),
                tipoDocumento,
                campo("Exercicio", "DD_EXERCICIO"),
                campo("Mês Compet.", "DD_MESCOMPETENCIA"),
                campo("Data do Tempestivo", "DATA_TEMP", Controle::Data),
                tipo};
    // The month of competence is a month of the year, as every month typed elsewhere.
    Checagem mesValido;
    mesValido.coluna = QStringLiteral("DD_MESCOMPETENCIA");
    mesValido.mensagem = QStringLiteral("Campo \"Mes Competência\" Inválido!!!");
    // "0", "13", "abc" and an empty month fail, while " 07 " passes.
    mesValido.falha = [](TFrmManual &w) {
        bool ok = false;
        const int mes = w.textoControle(QStringLiteral("DD_MESCOMPETENCIA")).trimmed().toInt(&ok);
        return !ok || mes < 1 || mes > 12;
    };
    d.checagens = {obrig("DD_NOMEARQPDF", "Campo \"Nome do Arquivo PDF\" Obrigatório!!!"),
                   obrig("DD_NUMERO", "Campo \"Nº Sequencial do Documento\" Obrigatório!!!"),
                   obrig("TDD_CODIGO", "Campo \"Tipo de Documento\" Obrigatório!!!"),
                   obrig("DD_EXERCICIO", "Campo \"Exercicio\" Obrigatório!!!"),
                   obrig("DD_MESCOMPETENCIA", "Campo \"Mes Competência\" Obrigatório!!!"),
                   mesValido};
    d.botoes = {{QStringLiteral("Anexar PDF"), QStringLiteral("BtnAnexarPdf"),
                 [](TFrmManual &w) { anexarPdf(w, escolhaPdf()(&w)); }}};
    d.aoMostrar = [](TFrmManual &w) {
        // Attaching belongs to the edit mode, like "Confirmar".
        if (QPushButton *b = w.botao(QStringLiteral("BtnAnexarPdf"))) {
            definirTag(b, 2);
            b->setEnabled(w.emEdicao());
        }
        // The types are read again on each show, from the folder for DM().exercicio() at that
        // moment.
        carregarTiposDocumento(w);
    };
    // If the next code cannot be read, the error is shown and the row starts at 1. "MENSAL" is set
    // before aplicarTipoGerado, so the tempestive date starts disabled.
    d.aoIncluir = [](TFrmManual &w) {
        int codigo = 1;
        try {
            codigo = proximoCodigoDocumento();
        } catch (const DatabaseError &e) {
            mostrarErro(e.text());
        }
        w.definir(QStringLiteral("CODIGO"), codigo);
        w.definir(QStringLiteral("TIPO"), QStringLiteral("MENSAL"));
        aplicarTipoGerado(w, false);
        w.focar(QStringLiteral("DD_NUMERO"));
    };
    d.aoAlterar = [](TFrmManual &w) { aplicarTipoGerado(w, false); };
    // Only a change of TIPO matters here, and switching away from "TEMPESTIVO" clears the date.
    d.aoMudar = [](TFrmManual &w, const QString &coluna) {
        if (coluna == QLatin1String("TIPO"))
            aplicarTipoGerado(w, true);
    };
    return d;
}

} // namespace janelas
} // namespace qorb
