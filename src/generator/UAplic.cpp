#include "UAplic.h"

#include "AtomicFile.h"
#include "ConfrontoContabil.h"
#include "Datapacket.h"
#include "Decimal.h"
#include "Funcoes.h"
#include "GuardaTexto.h"
#include "LogErros.h"
#include "Manifesto.h"
#include "Messages.h"
#include "PastaAplic.h"
#include "Paths.h"
#include "Settings.h"
#include "TextoExcecao.h"
#include "Zipar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <algorithm>
#include <exception>

namespace qorb {

// ---------------------------------------------------------------- registry and types

void RegistroGeradores::registrar(const QString &arquivo, Gerador gerador) {
    m_geradores[arquivo.toUpper()] = std::move(gerador);
}

const Gerador *RegistroGeradores::buscar(const QString &arquivo) const {
    QString k = arquivo.toUpper();
    if (k.endsWith(QLatin1String(".XML")))
        k.chop(4);
    auto it = m_geradores.find(k);
    return it == m_geradores.end() ? nullptr : &it->second;
}

const DadosTipoRemessa &dadosTipo(TipoRemessa tipo) {
    static const DadosTipoRemessa dados[kTiposRemessa] = {
        {"Carga Inicial", "CARGA INICIAL", "CARGA_INICIAL/"},
        {"Orçamento", "ORCAMENTO", "ORCAMENTO/"},
        {"Mensal", "MENSAL", "MENSAL/"},
        {"Tempestivos", "TEMPESTIVO", "TEMPESTIVO/"},
    };
    return dados[int(tipo)];
}

// ---------------------------------------------------------------- window fields

UAplic::UAplic(const RegistroGeradores &geradores) : m_geradores(geradores) {
    for (const QString &e : listaEscolha())
        escolha.emplace_back(e, false);
    marcarTodos(true);
    agora = [] { return QDateTime::currentDateTime(); };
}

void UAplic::marcarTodos(bool marcado) {
    for (auto &[entrada, tick] : escolha)
        tick = entrada.right(8).toUpper() == QLatin1String("(VETADO)") ? false : marcado;
}

bool UAplic::marcar(const QString &entrada, bool marcado) {
    for (auto &[e, tick] : escolha)
        if (e.compare(entrada, Qt::CaseInsensitive) == 0) {
            if (e.right(8).toUpper() == QLatin1String("(VETADO)"))
                return false;
            tick = marcado;
            return true;
        }
    return false;
}

bool UAplic::podeMarcar(TipoRemessa tipo) const {
    const bool tempestivo = tipos[int(TipoRemessa::Tempestivos)];
    if (tipo == TipoRemessa::Tempestivos)
        return !tipos[0] && !tipos[1] && !tipos[2];
    return !tempestivo;
}

QString UAplic::itemDeEntidade(int empresa, const QString &nome) {
    return IntZero(4, empresa) + QStringLiteral(" - ") + nome;
}

QString UAplic::entidadeDoItem(const QString &item) {
    bool ok = false;
    const int n = item.left(4).trimmed().toInt(&ok);
    return ok ? QString::number(n) : QString();
}

void UAplic::lerConfiguracao() {
    const TcemtParam p = TcemtParam::read();
    pastaSaida = p.caminho;
    sequenciaConciliacao = QString::number(p.conciliacao);
    tipos = {};
    if (p.tipoArquivo >= 0 && p.tipoArquivo < kTiposRemessa)
        tipos[p.tipoArquivo] = true;
    dataTempestivo = p.dataTempestivo;
    indiceMes = tipos[int(TipoRemessa::Mensal)] ? p.referencia : -1;
    if (tipos[int(TipoRemessa::Mensal)] && indiceMes < 0)
        indiceMes = 0;
}

void UAplic::GravaINI() const {
    TcemtParam p = TcemtParam::read();
    p.caminho = pastaSaida;
    p.conciliacao = StrZero(10, sequenciaConciliacao).toLongLong(); // ten digits: no overflow
    p.tipoArquivo = -1;
    for (int i = 0; i < kTiposRemessa; ++i)
        if (tipos[i]) {
            p.tipoArquivo = i;
            break;
        }
    p.dataTempestivo = dataTempestivo;
    p.referencia = indiceMes;
    p.writeGenerator();
}

// ---------------------------------------------------------------- helpers

namespace {

void atencao(const QString &texto) {
    ShowMessageEspecial(texto, MsgKind::Warning, {MsgButton::Ok}, QStringLiteral("Atenção"));
}

// The text with control characters shown as "?", for messages quoting database values.
QString semControles(QString t) {
    for (QChar &c : t)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char('?');
    return t.left(40);
}

QString tamanhoKb(double kb) {
    return QString::number(kb, 'f', 3).replace('.', ',') + QStringLiteral(" Kb");
}

} // namespace

void UAplic::processar() {
    if (observador)
        observador->processarEventos();
    verificarParada();
}

void UAplic::verificarParada() {
    if (!Parar && m_pedidoParada.pedido())
        Parar = true;
}

bool UAplic::canceladaPeloBanco(const std::exception &e) {
    verificarParada();
    return Parar && dynamic_cast<const DatabaseError *>(&e) != nullptr;
}

namespace {
const QString kStatusCancelado = QStringLiteral("CANCELADO");
} // namespace

void UAplic::notificarBarras() {
    if (observador)
        observador->barras();
}

// ---------------------------------------------------------------- generator operations

bool UAplic::VerificaSeFazXML() {
    verificarParada();
    bool faz = true;
    if (Parar) {
        faz = false;
    } else {
        const QString nome = ArqXML.left(std::max<qsizetype>(0, ArqXML.size() - 4));
        for (const auto &[entrada, tick] : escolha)
            if (entrada.compare(nome, Qt::CaseInsensitive) == 0) {
                faz = tick;
                break;
            }
    }
    if (!faz)
        ProcedureVazia();
    return faz;
}

void UAplic::ProcedureVazia() {
    ++P1.posicao;
    ++P2.posicao;
    ++P3.posicao;
    notificarBarras();
    processar();
}

bool UAplic::CRIAR_ARQ() {
    Advertencia = false;
    ComErros = false;
    QtdErros = 0;
    TipoERRO.clear();
    if (!VerificaSeFazXML())
        return false;
    if (ArqXML.isEmpty())
        ShowMessageEspecial(QStringLiteral("Arquivo XML não definido. Contato o Suporte!"),
                            MsgKind::Warning, {MsgButton::Ok});
    const QString destino = Caminho + Pasta + ArqXML;
    if (!somenteVerificar)
        retirarManifestoAnterior();
    if (!somenteVerificar &&
        ArqXML.compare(QLatin1String("JUSTIFICATIVA_NAO_ENVIO_DOC.XML"), Qt::CaseInsensitive) !=
            0 &&
        QFile::exists(destino))
        QFile::remove(destino);
    LinhaArquivo l;
    l.arquivo = ArqXML;
    l.tipo = TipoPasta;
    l.icone = IconeArquivo::Preenchendo;
    arquivos.push_back(l);
    linhaAtual = int(arquivos.size()) - 1;
    if (observador) {
        observador->arquivoAdicionado(linhaAtual);
        observador->rotulos();
    }
    processar();
    return true;
}

namespace {

// The first "{Name}" left in a statement, empty when there is none.
QString marcadorRestante(const QString &t) {
    static const QRegularExpression re(QStringLiteral("\\{[A-Za-z_][A-Za-z0-9_]*\\}"));
    const QRegularExpressionMatch m = re.match(t);
    return m.hasMatch() ? m.captured(0) : QString();
}

} // namespace

void UAplic::SQL(const QString &t, bool filtroEntidade, const QVariantList &parametros) {
    const QString bloco = QStringLiteral("\n--############ ") + ArqXML.toUpper() +
                          QStringLiteral(") ############\n\n") + t;
    verificarParada();
    if (Parar)
        throw GeracaoCancelada();
    sqls << bloco;
    if (observador)
        observador->sqlAdicionado(bloco);
    m_sqlAtual = t;
    m_lendoLinhas = false;
    const QString marcador = marcadorRestante(t);
    if (!marcador.isEmpty())
        throw ErroGerador((QStringLiteral("Consulta do arquivo ") + ArqXML +
                           QStringLiteral(" com o marcador ") + marcador +
                           QStringLiteral(" não substituído"))
                              .toStdString());
    // The previous statement's reader ends before this statement runs on the connection.
    m_cursor.reset();
    Cursor cursor = DM().cursor(t, parametros);
    verificarParada(); // a stop asked during the statement ends the row loop at once
    Tabela vazia(cursor.campos(), {});
    int colunaEmpresa = -1;
    if (filtroEntidade) {
        colunaEmpresa = vazia.coluna(QStringLiteral("EMPRESA"));
        if (colunaEmpresa < 0)
            throw ErroGerador((QStringLiteral("Consulta do arquivo ") + ArqXML +
                               QStringLiteral(" sem a coluna EMPRESA, necessária para filtrar a "
                                              "entidade"))
                                  .toStdString());
        if (Entidade.isEmpty() || Entidade == QLatin1String("0"))
            colunaEmpresa = -1;
    }
    usarLinhas(std::move(vazia));
    m_colunaEmpresa = colunaEmpresa;
    m_entidadeFiltro = Entidade;
    // The rows are fetched a batch ahead while the generator works on the current one.
    m_cursor = std::make_unique<LeituraAntecipada>(std::move(cursor), kLoteConsulta,
                                                   m_colunaEmpresa, m_entidadeFiltro);
    m_lendoLinhas = true;
    lerLote();
    P2.total = m_cdsGeral.linhas() + (m_cursor ? kLoteConsulta : 0);
    notificarBarras();
}

// The next batch of the statement's rows, narrowed to the entity; the cursor is let go at the
// end of the rows.
void UAplic::lerLote() {
    m_base += m_cdsGeral.linhas();
    linha = 0;
    std::vector<QVariantList> linhas;
    if (!m_cursor->proximoLote(linhas))
        m_cursor.reset();
    // The columns stay as they were, and so do their positions found by name.
    m_cdsGeral = Tabela(m_cdsGeral.campos(), std::move(linhas));
}

void UAplic::usarLinhas(Tabela linhas) {
    m_cursor.reset();
    m_base = 0;
    m_colunaEmpresa = -1;
    m_cdsGeral = std::move(linhas);
    m_colunasLiterais.clear();
    m_colunas.clear();
    linha = 0;
    P2.total = m_cdsGeral.linhas();
    P2.posicao = 0;
    notificarBarras();
}

int UAplic::coluna(const QString &nome) const {
    auto it = m_colunas.constFind(nome);
    if (it != m_colunas.constEnd())
        return *it;
    const int c = m_cdsGeral.coluna(nome);
    if (c < 0)
        throw ErroGerador((QStringLiteral("Campo '") + nome +
                           QStringLiteral("' não encontrado na consulta do arquivo ") + ArqXML)
                              .toStdString());
    m_colunas.insert(nome, c);
    return c;
}

int UAplic::colunaLiteral(const char *nome) const {
    auto it = m_colunasLiterais.find(nome);
    if (it != m_colunasLiterais.end())
        return it->second;
    const int c = coluna(QString::fromUtf8(nome));
    m_colunasLiterais.emplace(nome, c);
    return c;
}

void UAplic::Incrementar() {
    ++linha;
    ++P2.posicao;
    if (linha >= m_cdsGeral.linhas() && m_cursor) {
        lerLote();
        P2.total = P2.posicao + m_cdsGeral.linhas() + (m_cursor ? kLoteConsulta : 0);
    }
    notificarBarras();
    processar();
}

namespace {
// Texts the court file cannot hold, rewritten by the text guard when the file is closed.
const Regra kTextoSubstituido{kPrefixoGeral, 1, "Texto gravado com caracteres substituídos"};
// The same in the user's own justification file, which is not rewritten.
const Regra kJustificativaCaracteres{"JUSTIFICATIVA_NAO_ENVIO_DOC", 2,
                                     "Justificativa com caracteres que o arquivo do Aplic não "
                                     "comporta: arquivo não regravado"};
} // namespace

void UAplic::Log(const Regra &regra, const QString &descricao, const QString &resolver,
                 int registro) {
    if (Advertencia) {
        TipoERRO = QStringLiteral("ADVERTENCIA");
    } else {
        ++ErrosGeral;
        ++QtdErros;
        TipoERRO = QStringLiteral("ERRO");
        ComErros = true;
        if (observador)
            observador->contadorErros(textoContadorErros(ErrosGeral));
    }
    const QDateTime now = agora();
    const int r = CdsLog.appendRow();
    CdsLog.setValue(r, 0, TipoERRO);
    CdsLog.setValue(r, 1, TipoPasta);
    CdsLog.setValue(r, 2, ArqXML);
    CdsLog.setInt(r, 3, registro);
    // Messages quote database texts: a control character there would make the log unsavable.
    CdsLog.setValue(r, 4, semControlesXml(descricao));
    CdsLog.setValue(r, 5, semControlesXml(resolver));
    CdsLog.setDate(r, 6, now.date());
    CdsLog.setTime(r, 7, now.time());
    if (CdsLog.fieldCount() > 8)
        CdsLog.setValue(r, 8, regra.codigo());
    if (observador)
        observador->logAdicionado();
    processar();
    Advertencia = false;
}

void UAplic::Fecha_arq(int n, RecordDataset &dataset) {
    const QString destino = Caminho + Pasta + ArqXML;
    const bool justificativa =
        ArqXML.compare(QLatin1String("JUSTIFICATIVA_NAO_ENVIO_DOC.XML"), Qt::CaseInsensitive) == 0;
    if (!somenteVerificar && !justificativa && QFile::exists(destino))
        QFile::remove(destino);
    dataset.mergeChangeLog();
    // Texts the file cannot hold as they are: rewritten with what the file will carry, and
    // reported on the record and field they came from. The justification file is the user's
    // own: it is reported and left as the user typed it, never rewritten with replacements.
    const int substituidos = protegerTextos(dataset, [&](const TextoSubstituido &t) {
        Advertencia = true;
        if (justificativa)
            Log(kJustificativaCaracteres,
                QStringLiteral("ADVERTÊNCIA: Campo ") + t.campo +
                    QStringLiteral(" com caracteres que o arquivo do Aplic não comporta (") +
                    t.descricao + QStringLiteral("); o arquivo não foi regravado"),
                QStringLiteral("Corrija o texto em Lanç. Manual > 15 - Documentos > "
                               "Justificativa de DOC Não Enviado"),
                t.linha + 1);
        else
            Log(kTextoSubstituido,
                QStringLiteral("ADVERTÊNCIA: Campo ") + t.campo +
                    QStringLiteral(" gravado como \"") + t.gravado + QStringLiteral("\": ") +
                    t.descricao,
                QStringLiteral("Corrija o texto no cadastro de origem"), t.linha + 1);
    });
    if (fazerComErros)
        ComErros = false;
    bool gravado = false;
    if (justificativa && substituidos > 0) {
        // Kept as it is: it counts as written when it is the user's regular file.
        gravado = !somenteVerificar && !ComErros && !Parar && QFileInfo(destino).isFile() &&
                  !QFileInfo(destino).isSymLink();
    } else if (!somenteVerificar && !ComErros && !Parar && (n >= 1 || gerarSemRegistros)) {
        saveDatapacket(dataset, destino);
        gravado = true;
    }
    if (linhaAtual >= 0) {
        LinhaArquivo &l = arquivos[linhaAtual];
        l.quantidade = n;
        l.registros = QString::number(n);
        l.data = agora().date().toString(QStringLiteral("dd/MM/yyyy"));
        const QFileInfo fi(destino);
        l.gravado = gravado && fi.exists();
        l.bytes = l.gravado ? fi.size() : 0;
        l.tamanho = l.gravado          ? tamanhoKb(double(fi.size()) / 1024.0)
                    : somenteVerificar ? QString()
                                       : tamanhoKb(dataset.rowCount() > 0 ? 1 : 0);
        if (QtdErros > 0) {
            l.status = QString::number(QtdErros) + QStringLiteral(" REGISTROS COM ERROS!");
            l.icone = IconeArquivo::ComErros;
        } else if (TipoERRO == QLatin1String("ADVERTENCIA")) {
            l.status = QStringLiteral("COM ADVERTÊNCIA!");
            l.icone = IconeArquivo::ComAdvertencia;
        } else {
            l.status.clear();
            l.icone = IconeArquivo::Gerado;
        }
        if (n == 0)
            l.icone = IconeArquivo::SemRegistros;
        if (Parar)
            l.status = kStatusCancelado; // stopped while it was being filled
        if (observador)
            observador->arquivoAtualizado(linhaAtual);
    }
    fimDoArquivo();
}

void UAplic::fimDoArquivo() {
    QtdErros = 0;
    ++P1.posicao;
    ++P3.posicao;
    notificarBarras();
    processar();
}

namespace {

// The fields the generators read from each court table (searched without regard to case). A
// table that lacks one is of the wrong form (another table under its name, a damaged copy):
// every lookup in it would fail and the files would come out quietly wrong.
struct FormaTabelaAplic {
    const char *tabela;
    std::initializer_list<const char *> campos;
};
const FormaTabelaAplic kFormasTabelasAplic[] = {
    {"banco", {"BCO_CODIGO", "BCO_OFICIAL"}},
    {"ESPECIFICACAO_RECEITA", {"ESPRC_CODIGO"}},
    {"ELENCO_CONTAS_TCEMT", {"ECTCE_CODIGO"}},
};

} // namespace

void carregarTabelaAplic(RecordDataset &ds, const QString &pathAplic, const QString &nome) {
    const QString arquivo = findInFolderNoCase(pathAplic, nome + QStringLiteral(".xml"));
    loadDatapacket(ds, arquivo);
    for (const FormaTabelaAplic &f : kFormasTabelasAplic) {
        if (nome.compare(QLatin1String(f.tabela), Qt::CaseInsensitive) != 0)
            continue;
        QStringList faltam;
        for (const char *c : f.campos)
            if (ds.fieldIndex(QString::fromLatin1(c)) < 0)
                faltam << QLatin1String(c);
        if (faltam.isEmpty())
            return;
        QStringList tem;
        for (int i = 0; i < ds.fieldCount() && i < 8; ++i)
            tem << visibleText(ds.field(i).name);
        if (ds.fieldCount() > 8)
            tem << QStringLiteral("...");
        const QString texto =
            QStringLiteral("A tabela do Aplic %1 (%2) não tem a forma esperada: falta%3 o%4 "
                           "campo%4 %5 (o arquivo tem: %6). Reinstale as tabelas do Aplic do "
                           "exercício.")
                .arg(nome, arquivo, faltam.size() > 1 ? QStringLiteral("m") : QString(),
                     faltam.size() > 1 ? QStringLiteral("s") : QString(),
                     faltam.join(QStringLiteral(", ")),
                     tem.isEmpty() ? QStringLiteral("nenhum campo")
                                   : tem.join(QStringLiteral(", ")));
        ds = RecordDataset();
        throw ErroTabelaAplic(texto.toStdString());
    }
}

void UAplic::ArqAplic(const QString &nome) {
    carregarTabelaAplic(CdsVer, PathAplic, nome);
}

namespace {

// The key of a statement with its bound values: the text, then each value's type and text.
QString chaveConsulta(const QString &sql, const QVariantList &parametros) {
    QString k = sql;
    for (const QVariant &v : parametros) {
        k += QChar(0x1f);
        k += QString::number(v.isNull() ? -1 : v.typeId());
        k += QChar(0x1e);
        k += v.toString();
    }
    return k;
}

// Lookups a run keeps; past this the memory is given back and filled again as needed.
constexpr qsizetype kMaxConsultasMemorizadas = 50000;

} // namespace

const Tabela &UAplic::consultaDaExecucao(const QString &sql, const QVariantList &parametros) {
    const QString chave = chaveConsulta(sql, parametros);
    auto it = m_consultas.constFind(chave);
    if (it != m_consultas.constEnd())
        return *it;
    Tabela t = DM().abrir(sql, parametros);
    if (m_consultas.size() >= kMaxConsultasMemorizadas)
        m_consultas.clear();
    return *m_consultas.insert(chave, std::move(t));
}

QString UAplic::acharNaPasta(const QString &pasta, const QString &nome) {
    const QString exato = joinPath(pasta, nome);
    if (QFileInfo::exists(exato))
        return exato;
    auto it = m_pastas.find(pasta);
    if (it == m_pastas.end()) {
        QHash<QString, QString> nomes;
        const QDir dir(pasta.isEmpty() ? QStringLiteral(".") : pasta);
        for (const QString &e : dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot |
                                              QDir::Hidden | QDir::System)) {
            const QString chave = e.toCaseFolded();
            if (!nomes.contains(chave)) // the first in name order, as a search finds
                nomes.insert(chave, e);
        }
        it = m_pastas.insert(pasta, std::move(nomes));
    }
    const auto achado = it->constFind(nome.toCaseFolded());
    return achado == it->constEnd() ? exato : joinPath(pasta, *achado);
}

void UAplic::esquecerExecucao() {
    m_consultas.clear();
    m_pastas.clear();
}

bool UAplic::localizarVer(const QString &coluna, const QString &valor) const {
    const int c = CdsVer.fieldIndex(coluna);
    if (c < 0)
        return false;
    for (int r = 0; r < CdsVer.rowCount(); ++r)
        if (CdsVer.value(r, c) == valor)
            return true;
    return false;
}

// ---------------------------------------------------------------- the run

void UAplic::iniciarLog() {
    m_logIniciado = true;
    if (!preservarPastaPrograma)
        apagarLogErros();
    CdsLog = RecordDataset();
    CdsLog.setFields(camposLogEmMemoria());
    salvarLog();
    CdsLog.clear();
    CdsLog.setLogChanges(true);
}

void UAplic::salvarLog() {
    if (preservarPastaPrograma)
        return;
    salvarLogErros(CdsLog, ProgramFolder() + kLogErros);
}

void UAplic::salvarLogAposFalha() {
    // The findings gathered before the failure are what the user needs to fix it.
    if (!m_logIniciado)
        return;
    try {
        salvarLog();
    } catch (const std::exception &) {
        // The failure that ended the run is the one to show.
    }
}

void UAplic::semGerador(const ArquivoCatalogo &arquivo) {
    ArqXML = nomeArquivoXml(arquivo);
    if (!VerificaSeFazXML())
        return;
    LinhaArquivo l;
    l.arquivo = ArqXML;
    l.tipo = TipoPasta;
    l.status = QString::fromUtf8(kStatusSemGerador);
    l.icone = IconeArquivo::SemRegistros;
    l.data = agora().date().toString(QStringLiteral("dd/MM/yyyy"));
    l.registros = QStringLiteral("0");
    l.tamanho = tamanhoKb(0);
    l.produzido = false;
    arquivos.push_back(l);
    linhaAtual = int(arquivos.size()) - 1;
    naoProduzidos << ArqXML;
    if (observador) {
        observador->arquivoAdicionado(linhaAtual);
        observador->rotulos();
    }
    ProcedureVazia();
}

void UAplic::descartarGravados() {
    for (int i = 0; i < int(arquivos.size()); ++i) {
        LinhaArquivo &l = arquivos[std::size_t(i)];
        if (!l.gravado)
            continue;
        // The justification file is the user's own and is never removed by the run.
        if (l.arquivo.compare(QLatin1String("JUSTIFICATIVA_NAO_ENVIO_DOC.XML"),
                              Qt::CaseInsensitive) == 0)
            continue;
        QString pasta;
        for (int t = 0; t < kTiposRemessa; ++t)
            if (l.tipo == QString::fromUtf8(dadosTipo(TipoRemessa(t)).tipoPasta))
                pasta = QString::fromUtf8(dadosTipo(TipoRemessa(t)).pasta);
        const QString caminho = Caminho + pasta + l.arquivo;
        if (QFile::exists(caminho) && !QFile::remove(caminho))
            throw std::runtime_error(
                (QStringLiteral("Não foi possível apagar o arquivo ") + caminho).toStdString());
        l.gravado = false;
        l.bytes = 0;
        l.tamanho = tamanhoKb(0);
        l.status = kStatusCancelado;
        if (observador)
            observador->arquivoAtualizado(i);
    }
}

void UAplic::desfazerCancelada() {
    // Created by this run and left empty (a hidden file of the user's keeps a folder).
    for (const QString &pasta : m_pastasCriadas) {
        const QDir d(pasta);
        if (d.exists() &&
            d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                .isEmpty())
            QDir().rmdir(pasta);
    }
    m_pastasCriadas.clear();
    if (!m_iniGravado)
        return;
    m_iniGravado = false;
    const QString ini = TcemtParam::filePath();
    if (m_iniAnterior)
        gravarArquivo(ini, *m_iniAnterior);
    else
        QFile::remove(ini);
}

void UAplic::retirarManifestoAnterior() {
    if (m_manifestoRetirado)
        return;
    m_manifestoRetirado = true;
    // The manifest, and the archive this run would replace (in the last type's folder): both
    // describe files that are about to change.
    QStringList anteriores{Caminho + QString::fromLatin1(kManifesto)};
    if (zipar && !nomeZip.trimmed().isEmpty())
        for (int i = kTiposRemessa - 1; i >= 0; --i)
            if (tipos[i]) {
                anteriores << caminhoArquivoZip(
                    Caminho + QString::fromUtf8(dadosTipo(TipoRemessa(i)).pasta), nomeZip);
                break;
            }
    for (const QString &anterior : anteriores) {
        const QFileInfo fi(anterior);
        if ((fi.exists() || fi.isSymLink()) && !fi.isDir() && !QFile::remove(anterior))
            throw std::runtime_error(
                (QStringLiteral("Não foi possível apagar o arquivo anterior ") + anterior)
                    .toStdString());
    }
}

void UAplic::limparTemporarios(const QString &pasta) {
    removerTemporariosOrfaos(pasta);
}

bool UAplic::verificaRestosAPagar() {
    struct Check {
        const char *sql;
        const char *mensagem;
    };
    static const Check checks[] = {
        {"SELECT   A.* FROM   DESPES A   INNER JOIN DESDIS B ON B.FICHA = A.FICHA WHERE   "
         "SUBSTRING(B.BALCO FROM 1 FOR 4) = '3211'   AND A.CODLO_ANT IS NULL ",
         "Existem Empenhos de Restos à Pagar sem a Unidade Orçamentária do Exercício Anterior!!!"},
        {"SELECT A.* FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA WHERE "
         "SUBSTRING(B.BALCO FROM 1 FOR 4) = '3211' AND A.CATEC_ANT IS NULL",
         "Existem Empenhos de Restos à Pagar sem a Categoria Econômica do Exercício Anterior!!!"},
        {"SELECT A.* FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA WHERE "
         "SUBSTRING(B.BALCO FROM 1 FOR 4) = '3211' AND A.CFPRO_ANT IS NULL",
         "Existem Empenhos de Restos à Pagar sem a Funcional do Exercício Anterior!!!"},
    };
    for (const Check &c : checks) {
        if (!DM().abrir(QString::fromUtf8(c.sql)).vazia()) {
            atencao(QString::fromUtf8(c.mensagem) +
                    QStringLiteral("\nEntre em Configurações > Restos à Pagar e verifique!!!"));
            return false;
        }
    }
    return true;
}

bool UAplic::preChecagens() {
    Ano = DM().exercicio();
    // The year is spliced into statements and names the court folder: four digits or nothing.
    static const QRegularExpression quatroDigitos(QStringLiteral("^[0-9]{4}$"));
    if (!quatroDigitos.match(Ano).hasMatch()) {
        atencao(QStringLiteral("Exercício do cadastro do cliente inválido (\"") +
                semControles(Ano) +
                QStringLiteral("\"): deve ter 4 dígitos.\nVerifique o campo Exercício (MEXER) "
                               "do cadastro do cliente!!!"));
        return false;
    }
    PathAplic = VerSeTemProgAplic(Ano);
    if (PathAplic.isEmpty())
        return false;
    if (zipar && nomeZip.trimmed().isEmpty()) {
        atencao(QStringLiteral("Necessário Informar o Nome do Arquivo ZIP!"));
        if (observador)
            observador->focar(CampoDaRemessa::NomeZip);
        return false;
    }
    if (itemEntidade.trimmed().isEmpty()) {
        atencao(QStringLiteral("Selecione a Entidade!"));
        return false;
    }
    if (Caminho.isEmpty() || !QFileInfo(Caminho).isDir()) {
        atencao(QStringLiteral("Local onde o Arquivo será gerado Inexistente!"));
        if (observador)
            observador->escolherPasta();
        return false;
    }
    if (!tipos[0] && !tipos[1] && !tipos[2] && !tipos[3]) {
        ShowMessageEspecial(
            QStringLiteral("Selecione pelo menos 1(um) tipo de arquivo a ser gerado!"),
            MsgKind::Warning, {MsgButton::Ok});
        return false;
    }
    if (tipos[int(TipoRemessa::Mensal)] && OnlyDigit(sequenciaConciliacao).toLongLong() == 0) {
        const int mes = indiceMes + 1;
        if (mes <= 1)
            atencao(QStringLiteral("Informe o último número sequencial da Conciliação Bancária "
                                   "referente a Carga Inicial!!!"));
        else
            atencao(QStringLiteral("Informe o último número sequencial da Conciliação Bancária "
                                   "referente do mês de ") +
                    IntZero(2, mes - 1) + QStringLiteral("!!!"));
        if (observador)
            observador->focar(CampoDaRemessa::Sequencia);
        return false;
    }
    if (!somenteVerificar && !preservarPastaPrograma) {
        // What the file held, for a cancelled run to put back.
        QFile ini(TcemtParam::filePath());
        m_iniAnterior.reset();
        if (ini.open(QIODevice::ReadOnly))
            m_iniAnterior = ini.readAll();
        m_iniGravado = true;
        limparTemporarios(QFileInfo(TcemtParam::filePath()).absolutePath());
        GravaINI();
    }
    const Tabela cli = DM().CdsCliente();
    if (cli.primeiro(QStringLiteral("TCEMT_NIVELDETALHA")).trimmed().isEmpty()) {
        atencao(QStringLiteral("Nivel de Detalhamento não informado!\nEntre no menu "
                               "\"Configurações > Gerais\" e informe!!!"));
        return false;
    }
    Entidade = entidadeDoItem(itemEntidade);
    if (tipos[int(TipoRemessa::CargaInicial)] || tipos[int(TipoRemessa::Orcamento)]) {
        const QString dia = QStringLiteral("01.01.") + Ano;
        if (!CONFRONTA_RECEITA_CONTAS_CONDIA_TCE(dia, dia, Entidade.toInt()))
            return false;
        if (!CONFRONTA_DESPESA_CONTAS_CONDIA_TCE(dia, dia, Entidade.toInt()))
            return false;
    }
    return true;
}

bool UAplic::executarTipo(TipoRemessa tipo) {
    const DadosTipoRemessa &d = dadosTipo(tipo);
    const auto arquivosTipo = arquivosDoTipo(tipo);
    P1.total = int(arquivosTipo.size());
    P1.posicao = 0;
    P2.posicao = 0;
    notificarBarras();
    if (tipo == TipoRemessa::CargaInicial) {
        const Tabela t = DM().abrir(QStringLiteral(
            "SELECT CAST(SUM(DEBIT) AS NUMERIC(18,2)) AS DEBIT, CAST(SUM(CREDI) AS NUMERIC(18,2)) "
            "AS CREDI FROM CONDIA_TCE WHERE IE = 1"));
        const auto cents = [&](const char *c) {
            return centavosDoTexto(t.texto(0, QString::fromLatin1(c)));
        };
        if (cents("DEBIT") != cents("CREDI")) {
            atencao(QStringLiteral("Totais de Débito e Crédito da Abertura do Diário Aplic não "
                                   "confere!!!\nEntre no Diário Aplic > Lançamento Inicial > "
                                   "Manutenção e verfifique!!!"));
            return false;
        }
    }
    if (tipo == TipoRemessa::Mensal) {
        Mes = IntZero(2, indiceMes + 1);
        Dia = PegaDia(Mes, Ano);
        const QString pendentes =
            QStringLiteral("SELECT ORDPAG.ORDPG FROM ORDPAG LEFT JOIN RATEIO_PAGAMENTO RP ON "
                           "RP.ORDPG=ORDPAG.ORDPG WHERE ID IS NULL AND ORDPAG.COMP='S' AND "
                           "EXTRACT(MONTH FROM ORDPAG.DTPAG) <= '") +
            Mes + QStringLiteral("' ") + QStringLiteral("AND EXTRACT(YEAR FROM ORDPAG.DTPAG)='") +
            Ano + QStringLiteral("'");
        if (!DM().abrir(pendentes).vazia()) {
            ShowMessageEspecial(
                QStringLiteral("Foram encontrados alguns pagamentos sem especificação do "
                               "empenho!\nEntre no módulo contas, no menu \"Conta Corrente\" - "
                               "\"6-Ordem de pagamento\" - \"6-Efetuar Rateio dos cheques p/ "
                               "empenhos\""),
                MsgKind::Error, {MsgButton::Ok}, QStringLiteral("Geração Interrompida!!!"));
            return false;
        }
        if (!CONFRONTA_RECEITA_CONTAS_CONDIA_TCE(QStringLiteral("01.") + Mes + '.' + Ano,
                                                 Dia + '.' + Mes + '.' + Ano, Entidade.toInt()))
            return false;
    }
    if (tipo == TipoRemessa::Tempestivos) {
        const QDate d8 = QDate::fromString(dataTempestivo.trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (OnlyDigit(dataTempestivo).isEmpty() || !d8.isValid()) {
            atencao(QStringLiteral("Informe a Data de Referência dos Tempestivos!!!"));
            if (observador)
                observador->focar(CampoDaRemessa::DataTempestivo);
            return false;
        }
        DTemp = QString(dataTempestivo.trimmed()).replace('/', '.');
        Mes = DTemp.mid(3, 2);
    }
    TipoPasta = QString::fromUtf8(d.tipoPasta);
    Pasta = QString::fromUtf8(d.pasta);
    if (!somenteVerificar && !QDir(Caminho + Pasta).exists()) {
        if (!QDir().mkpath(Caminho + Pasta))
            throw std::runtime_error(
                (QStringLiteral("Não é possível criar o diretório: ") + Caminho + Pasta)
                    .toStdString());
        m_pastasCriadas << Caminho + Pasta;
    }
    if (!somenteVerificar)
        limparTemporarios(Caminho + Pasta);
    if (tipo == TipoRemessa::CargaInicial) {
        Dia = Mes = QStringLiteral("99");
    } else if (tipo == TipoRemessa::Orcamento) {
        Dia = Mes = QStringLiteral("00");
    }
    if (observador)
        observador->rotulos();
    for (const ArquivoCatalogo *a : arquivosTipo) {
        const Gerador *g =
            a->produzido ? m_geradores.buscar(QString::fromLatin1(a->nome)) : nullptr;
        if (g) {
            // The file is named before its generator starts, so that a failure while the
            // generator composes its statement names the right file and marks no other.
            ArqXML = nomeArquivoXml(*a);
            linhaAtual = -1;
            geradorEmCurso = true;
            const auto fimDoGerador = qScopeGuard([this] { geradorEmCurso = false; });
            // Stopped before one of its statements, or in one: the file is counted and left
            // unwritten.
            const auto cancelado = [this] {
                if (linhaAtual >= 0) {
                    arquivos[linhaAtual].status = kStatusCancelado;
                    if (observador)
                        observador->arquivoAtualizado(linhaAtual);
                }
                ++P1.posicao;
                ++P3.posicao;
                notificarBarras();
            };
            m_sqlAtual.clear();
            m_lendoLinhas = false;
            try {
                (*g)(*this);
            } catch (const GeracaoCancelada &) {
                cancelado();
            } catch (const DatabaseError &e) {
                if (canceladaPeloBanco(e))
                    cancelado();
                else if (!m_sqlAtual.isEmpty() && erroDeValor(e.text()))
                    // A value of the books the statement cannot convert or compute with: only
                    // this file ends.
                    encerrarArquivoPorConsulta(e.text());
                else
                    throw;
            } catch (const DadoInvalido &e) {
                encerrarArquivoPorDados(e.descricao(), e.resolver(), RecNo());
            } catch (const ValorInvalidoCampo &e) {
                const QString onde = ondeSeMantemArquivo(ArqXML);
                encerrarArquivoPorDados(
                    ArqXML + QStringLiteral(", registro ") + QString::number(RecNo()) +
                        chaveDaLinha() + QStringLiteral(": o campo ") + e.campo() +
                        QStringLiteral(" recebeu \"") + e.valor() +
                        QStringLiteral("\", que ele não comporta (") + QString::fromUtf8(e.what()) +
                        QStringLiteral("). O arquivo não foi gerado."),
                    (onde.isEmpty() ? QStringLiteral("Corrija no cadastro de origem")
                                    : onde + QStringLiteral(": corrija")) +
                        QStringLiteral(" o valor que alimenta o campo ") + e.campo(),
                    RecNo());
            } catch (const ConversionError &e) {
                // A value the value rules cannot read (a date that is not one).
                const QString onde = ondeSeMantemArquivo(ArqXML);
                encerrarArquivoPorDados(
                    ArqXML + QStringLiteral(", registro ") + QString::number(RecNo()) +
                        chaveDaLinha() + QStringLiteral(": ") + QString::fromUtf8(e.what()) +
                        QStringLiteral(". O arquivo não foi gerado."),
                    (onde.isEmpty() ? QStringLiteral("Corrija no cadastro de origem")
                                    : onde + QStringLiteral(": corrija")) +
                        QStringLiteral(" o valor deste registro"),
                    RecNo());
            }
        } else if (a->produzido && !m_geradores.limitado())
            semGerador(*a);
        else
            ProcedureVazia();
    }
    return true;
}

namespace {
// Data faults: the data's own rule, shared by every file.
const Regra kDadoImpedeArquivo{kPrefixoGeral, 27, "Valor dos dados impede a geração do arquivo"};
} // namespace

QString UAplic::chaveDaLinha() const {
    if (linha < 0 || linha >= m_cdsGeral.linhas())
        return QString();
    // The row's identifying columns, as the statement names them.
    static const QRegularExpression chave(
        QStringLiteral("(NUMERO|CODIGO|IDENTIFICACAO|NUMPORTARIA|NUMADITIVO)$"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList partes;
    for (int c = 0; c < m_cdsGeral.colunas() && partes.size() < 3; ++c) {
        const QString nome = m_cdsGeral.campos()[c];
        const QString v = m_cdsGeral.texto(linha, c).trimmed();
        if (!v.isEmpty() && chave.match(nome).hasMatch())
            partes << nome + QStringLiteral(" = ") + semControles(v);
    }
    return partes.isEmpty()
               ? QString()
               : QStringLiteral(" (") + partes.join(QStringLiteral(", ")) + QLatin1Char(')');
}

void UAplic::encerrarArquivoPorDados(const QString &descricao, const QString &resolver,
                                     int registro) {
    m_cursor.reset();
    m_lendoLinhas = false;
    if (linhaAtual < 0) {
        // The generator failed before it opened its file: list the file.
        LinhaArquivo l;
        l.arquivo = ArqXML;
        l.tipo = TipoPasta;
        arquivos.push_back(l);
        linhaAtual = int(arquivos.size()) - 1;
        if (observador)
            observador->arquivoAdicionado(linhaAtual);
    }
    Advertencia = false;
    Log(kDadoImpedeArquivo, descricao, resolver, registro);
    // Nothing of the file is written: an earlier copy went when it was opened.
    LinhaArquivo &l = arquivos[linhaAtual];
    l.registros = QString::number(l.quantidade);
    l.data = agora().date().toString(QStringLiteral("dd/MM/yyyy"));
    l.gravado = false;
    l.bytes = 0;
    l.tamanho = somenteVerificar ? QString() : tamanhoKb(0);
    l.status = QString::number(QtdErros) + QStringLiteral(" REGISTROS COM ERROS!");
    l.icone = IconeArquivo::ComErros;
    if (observador)
        observador->arquivoAtualizado(linhaAtual);
    fimDoArquivo();
}

void UAplic::encerrarArquivoPorConsulta(const QString &erro) {
    const QString sql = m_sqlAtual;
    std::optional<DiagnosticoDados> d;
    try {
        d = diagnosticarConsulta(sql, erro);
    } catch (const std::exception &) {
        d.reset(); // the search itself failed: the message below still names the file
    }
    const QString banco = semControles(erro.simplified().left(200));
    if (d) {
        encerrarArquivoPorDados(
            ArqXML + QStringLiteral(": ") + d->registro + QStringLiteral(", coluna ") + d->tabela +
                '.' + d->coluna + QStringLiteral(" com o valor \"") + d->valor +
                QStringLiteral("\", que deve ser ") + d->esperado +
                QStringLiteral(". O arquivo não foi gerado. (Mensagem do banco de dados: ") +
                banco + QLatin1Char(')'),
            d->onde + QStringLiteral(": corrija ") + d->coluna + QStringLiteral(" de ") +
                d->registro,
            0);
    } else {
        encerrarArquivoPorDados(
            ArqXML +
                QStringLiteral(": um valor dos dados lidos por este arquivo não pôde ser "
                               "convertido ou calculado pelo banco de dados, e a linha não "
                               "foi identificada. O arquivo não foi gerado. (Mensagem do "
                               "banco de dados: ") +
                banco + QLatin1Char(')'),
            QStringLiteral("Verifique os valores numéricos e datas dos cadastros lidos por ") +
                ArqXML + QStringLiteral(" (a consulta está na página \"SQL dos Arquivos\")"),
            0);
    }
}

namespace {
// Remembers the last message the run showed (a pre-check's, a failure's) and passes it on, so
// that every outcome carries its message.
class UltimaMensagem : public IMessages {
public:
    UltimaMensagem() : m_anterior(setThreadMessages(this)) {}
    ~UltimaMensagem() override { setThreadMessages(m_anterior); }
    UltimaMensagem(const UltimaMensagem &) = delete;
    UltimaMensagem &operator=(const UltimaMensagem &) = delete;
    MsgButton show(const MessageRequest &r) override {
        if (r.kind != MsgKind::Confirmation)
            texto = r.text;
        setThreadMessages(m_anterior);
        const MsgButton b = messages().show(r);
        setThreadMessages(this);
        return b;
    }
    QString texto;

private:
    IMessages *m_anterior;
};
} // namespace

ResultadoGeracao UAplic::executar() {
    UltimaMensagem ultimaMensagem;
    // 1. Reset.
    QtdErros = ErrosGeral = 0;
    Parar = cancelada = false;
    // A request made before the run began stops it at once; none outlives the run, and neither
    // does a statement left open by a generator that stopped early (its connection may be the
    // run's own, closed when the run ends).
    // Amounts are read exactly for the whole run (and as before once it ends).
    const bool exatosAntes = DM().valoresExatos;
    DM().valoresExatos = true;
    struct FimDaExecucao {
        UAplic &a;
        bool exatosAntes;
        const UltimaMensagem &ultima;
        ~FimDaExecucao() {
            // A run stopped by a check or ended by a failure says why, as its message did.
            if (a.mensagemFinal.isEmpty())
                a.mensagemFinal = ultima.texto;
            DM().valoresExatos = exatosAntes;
            a.m_pedidoParada.limpar();
            a.m_cursor.reset();
            a.esquecerExecucao();
            if (a.m_transacaoPropria) {
                a.m_transacaoPropria = false;
                try {
                    DM().commit(); // nothing was written: this only ends the snapshot
                } catch (const std::exception &) {
                    DM().rollback();
                }
            }
        }
    } fimDaExecucao{*this, exatosAntes, ultimaMensagem};
    esquecerExecucao();
    ComErros = Advertencia = false;
    TipoERRO.clear();
    sqls.clear();
    arquivos.clear();
    naoProduzidos.clear();
    ArqXML.clear();
    m_logIniciado = false;
    m_pastasCriadas.clear();
    m_iniAnterior.reset();
    m_iniGravado = false;
    m_manifestoRetirado = false;
    linhaAtual = -1;
    arquivoZip.clear();
    mensagemFinal.clear();
    arquivoFalha.clear();
    registroFalha = 0;
    Caminho = withSlash(pastaSaida.trimmed());
    if (observador)
        observador->contadorErros(QStringLiteral("..."));

    if (observador)
        observador->ocupado(true);
    struct Desocupa {
        ObservadorGeracao *o;
        ~Desocupa() {
            if (o)
                o->ocupado(false);
        }
    } desocupa{observador};

    try {
        // Every statement of the run reads in one transaction: the files agree with each other
        // (one snapshot of the books), and no statement pays for a transaction of its own.
        if (DM().conectado() && !DM().emTransacao()) {
            DM().iniciarTransacao();
            m_transacaoPropria = true;
        }
        if (!preChecagens())
            return ResultadoGeracao::Interrompida;
        if (!somenteVerificar) {
            limparTemporarios(Caminho);
            limparTemporarios(ProgramFolder());
        }
        iniciarLog();
        P1 = P2 = P3 = Barra{};
        for (int i = 0; i < kTiposRemessa; ++i)
            if (tipos[i])
                P3.total += int(arquivosDoTipo(TipoRemessa(i)).size());
        notificarBarras();
        if (tipos[int(TipoRemessa::Mensal)] && !verificaRestosAPagar())
            return ResultadoGeracao::Interrompida;
    } catch (const std::exception &e) {
        // A check cancelled at the user's request ends the run as cancelled.
        if (!canceladaPeloBanco(e)) {
            salvarLogAposFalha();
            mostrarErro(textoDaExcecao(e));
            return ResultadoGeracao::Falha;
        }
    }

    if (!Parar)
        try {
            for (int i = 0; i < kTiposRemessa; ++i) {
                if (!tipos[i])
                    continue;
                if (!executarTipo(TipoRemessa(i)))
                    return ResultadoGeracao::Interrompida;
                if (TipoRemessa(i) != TipoRemessa::Tempestivos) {
                    ++P1.posicao;
                    notificarBarras();
                }
            }
        } catch (const std::exception &e) {
            // A type's check cancelled at the user's request ends the run as cancelled.
            if (!canceladaPeloBanco(e)) {
                arquivoFalha = ArqXML;
                registroFalha = m_lendoLinhas && linha < m_cdsGeral.linhas() ? RecNo() : 0;
                if (linhaAtual >= 0) {
                    LinhaArquivo &l = arquivos[linhaAtual];
                    l.icone = IconeArquivo::ComErros;
                    // A file that could not be written is not there: never listed as written.
                    if (const auto *d = dynamic_cast<const DatapacketError *>(&e);
                        d && d->file() == Caminho + Pasta + l.arquivo) {
                        l.status = QString::fromUtf8(kStatusFalhaGravacao);
                        l.gravado = false;
                        l.bytes = 0;
                    }
                    if (observador)
                        observador->arquivoAtualizado(linhaAtual);
                } else if (!ArqXML.isEmpty()) {
                    // The generator failed before it opened its file: list the file as failed.
                    LinhaArquivo l;
                    l.arquivo = ArqXML;
                    l.tipo = TipoPasta;
                    l.icone = IconeArquivo::ComErros;
                    arquivos.push_back(l);
                    linhaAtual = int(arquivos.size()) - 1;
                    if (observador)
                        observador->arquivoAdicionado(linhaAtual);
                }
                salvarLogAposFalha();
                ShowMessageEspecial(
                    QStringLiteral("Erro na Geração dos Arquivos!\n\nDescrição do Erro: ") +
                        textoDaExcecao(e),
                    MsgKind::Error, {MsgButton::Ok}, QStringLiteral("Erro"));
                return ResultadoGeracao::Falha;
            }
        }
    cancelada = Parar;
    if (cancelada) {
        // Nothing of a stopped run is delivered: no ZIP, no manifest, no court file of it; the
        // bars go back to the start.
        P1 = P2 = P3 = Barra{};
        notificarBarras();
        bool apagados = false;
        try {
            apagados = std::any_of(arquivos.begin(), arquivos.end(),
                                   [](const LinhaArquivo &l) { return l.gravado; });
            descartarGravados();
            desfazerCancelada();
            if (m_logIniciado) // a stop during the checks comes before the log is begun
                salvarLog();
        } catch (const std::exception &e) {
            // The output could not be put back as it was (a full disk): a failure.
            salvarLogAposFalha();
            mostrarErro(textoDaExcecao(e));
            return ResultadoGeracao::Falha;
        }
        mensagemFinal = QStringLiteral("Geração Cancelada pelo Usuário!");
        if (apagados)
            mensagemFinal +=
                QStringLiteral("\n\nOs arquivos gravados antes do cancelamento foram apagados.");
        atencao(mensagemFinal);
        return ResultadoGeracao::Cancelada;
    }

    try {
        P2.posicao = P2.total;
        notificarBarras();
        if (zipar && !somenteVerificar) {
            arquivoZip = caminhoArquivoZip(Caminho + Pasta, nomeZip);
            Zipar(Caminho + Pasta, arquivoZip);
        }
        salvarLog();
        if (!somenteVerificar && std::any_of(arquivos.begin(), arquivos.end(),
                                             [](const LinhaArquivo &l) { return l.gravado; }))
            escreverManifesto(*this);
    } catch (const std::exception &e) {
        salvarLogAposFalha();
        mostrarErro(QStringLiteral("Erro na Geração dos Arquivos!\n\nDescrição do Erro: ") +
                    textoDaExcecao(e));
        return ResultadoGeracao::Falha;
    }

    // Files the module cannot produce yet are named in the outcome, never left out silently.
    const QString faltam =
        naoProduzidos.isEmpty()
            ? QString()
            : QStringLiteral("\n\nArquivos NÃO gerados (o módulo ainda não tem o gerador): ") +
                  naoProduzidos.join(QStringLiteral(", "));
    ResultadoGeracao r;
    if (somenteVerificar) {
        // The same outcome as a real run, told as a check: nothing was written.
        r = ErrosGeral > 0                                      ? ResultadoGeracao::ComErros
            : CdsLog.rowCount() == 0 && naoProduzidos.isEmpty() ? ResultadoGeracao::Sucesso
                                                                : ResultadoGeracao::ComAdvertencias;
        mensagemFinal =
            (r == ResultadoGeracao::ComErros
                 ? QStringLiteral("Verificação concluída: existem Arquivos com Erro!\n\nFaça a "
                                  "correção antes de gerar a remessa.")
             : r == ResultadoGeracao::Sucesso
                 ? QStringLiteral("Verificação concluída: nenhum problema encontrado.")
                 : QStringLiteral("Verificação concluída: existem Arquivos com Advertências.")) +
            faltam + QStringLiteral("\n\n(Só verificação: nenhum arquivo foi gravado.)");
        ShowMessageEspecial(mensagemFinal,
                            r == ResultadoGeracao::ComErros  ? MsgKind::Error
                            : r == ResultadoGeracao::Sucesso ? MsgKind::Information
                                                             : MsgKind::Warning,
                            {MsgButton::Ok}, QStringLiteral("Verificação"));
        return cancelada ? ResultadoGeracao::Cancelada : r;
    }
    if (ErrosGeral > 0) {
        mensagemFinal =
            (fazerComErros ? QStringLiteral("Existem Arquivos Gerados com Erro!")
                           : QStringLiteral("Existem Arquivos Gerados com Erro!\n\nObs.: Os "
                                            "Arquivos com erros NÃO foram Gerados. \nFaça a "
                                            "correção e volte a executar esta rotina.")) +
            faltam;
        ShowMessageEspecial(mensagemFinal, MsgKind::Error, {MsgButton::Ok}, QStringLiteral("ERRO"));
        r = ResultadoGeracao::ComErros;
    } else if (CdsLog.rowCount() == 0 && naoProduzidos.isEmpty()) {
        mensagemFinal = QStringLiteral("Arquivos Gerados com Sucesso!");
        ShowMessageEspecial(mensagemFinal, MsgKind::Information, {MsgButton::Ok},
                            QStringLiteral("OK"));
        r = ResultadoGeracao::Sucesso;
    } else if (CdsLog.rowCount() == 0) {
        mensagemFinal =
            QStringLiteral("Concluido, porem, nem todos os Arquivos foram Gerados!") + faltam;
        ShowMessageEspecial(mensagemFinal, MsgKind::Warning, {MsgButton::Ok},
                            QStringLiteral("Advertências"));
        r = ResultadoGeracao::ComAdvertencias;
    } else {
        mensagemFinal = QStringLiteral("Concluido com Sucesso, porem, existem Arquivos Gerados com "
                                       "Advertências!") +
                        faltam;
        ShowMessageEspecial(mensagemFinal, MsgKind::Warning, {MsgButton::Ok},
                            QStringLiteral("Advertências"));
        r = ResultadoGeracao::ComAdvertencias;
    }
    return cancelada ? ResultadoGeracao::Cancelada : r;
}

} // namespace qorb
