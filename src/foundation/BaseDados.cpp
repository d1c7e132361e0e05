#include "BaseDados.h"

#include "Decimal.h"
#include "FirebirdClient.h"
#include "Funcoes.h"
#include "IniFile.h"
#include "Messages.h"
#include "Paths.h"
#include "ReservaBancoLocal.h"
#include "Settings.h"
#include "Win1252.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <algorithm>
#include <atomic>

namespace qorb {
namespace {

const QString kUsuarioPadrao = QStringLiteral("QRVQORB8");
const QString kSenhaPadrao = QStringLiteral("vqto");

// The connection speaks UTF-8 whatever the columns' character set, so a CHAR column arrives
// padded to four bytes per character; its declared width is a quarter of that.
constexpr int kBytesPorCaractere = 4;

QString errorText(const QSqlError &e) {
    const QString db = e.databaseText();
    return db.isEmpty() ? e.text() : db;
}

QString nextConnectionName() {
    static std::atomic<int> n{0};
    return QStringLiteral("FBConnection") + (n++ ? QString::number(n) : QString());
}

} // namespace

bool temConfiguracao() {
    return QFileInfo(findInFolderNoCase(ProgramFolder(), kQorbIni)).isFile();
}

QString mensagemSemConfiguracao() {
    const QString origem = origemPastaPrograma();
    const QString de = origem == QLatin1String("QORB_DIR")
                           ? QStringLiteral("a pasta indicada pela variável QORB_DIR")
                           : QStringLiteral("a pasta do programa deste usuário; a variável "
                                            "QORB_DIR não está definida");
    return QStringLiteral(
               "Configuração não encontrada: o arquivo QORB.INI não existe em %1 (%2).\n"
               "Para criá-lo, abra o programa (qorb-tcemt, sem comando) e preencha a "
               "configuração inicial, ou use:\n"
               "  qorb-tcemt configurar --banco PASTA/ARQ2012/QORB2012.FDB --aplic "
               "PASTA_DO_APLIC\n"
               "(qorb-tcemt configurar --help mostra as opções; QORB_DIR=PASTA escolhe outra "
               "pasta do programa).")
        .arg(ProgramFolder(), de);
}

namespace {

// Two digits of a number below 100 into out.
void doisDigitos(QChar *out, int n) {
    out[0] = QLatin1Char(char('0' + n / 10));
    out[1] = QLatin1Char(char('0' + n % 10));
}

// A date of the years 1000 to 9999 (the dates of the books) as dd/MM/yyyy, and " hh:mm:ss"
// when a time is given, written digit by digit: toString reads its format text again for every
// value. False for any other date, which toString writes.
bool textoDaData(QDate d, const QTime *hora, QString &t) {
    int ano = 0, mes = 0, dia = 0;
    d.getDate(&ano, &mes, &dia);
    if (!d.isValid() || ano < 1000 || ano > 9999 || (hora && !hora->isValid()))
        return false;
    t = QString(hora ? 19 : 10, Qt::Uninitialized);
    QChar *p = t.data();
    doisDigitos(p, dia);
    p[2] = QLatin1Char('/');
    doisDigitos(p + 3, mes);
    p[5] = QLatin1Char('/');
    doisDigitos(p + 6, ano / 100);
    doisDigitos(p + 8, ano % 100);
    if (hora) {
        p[10] = QLatin1Char(' ');
        doisDigitos(p + 11, hora->hour());
        p[13] = QLatin1Char(':');
        doisDigitos(p + 14, hora->minute());
        p[16] = QLatin1Char(':');
        doisDigitos(p + 17, hora->second());
    }
    return true;
}

} // namespace

QString textoDoValor(const QVariant &v) {
    if (v.isNull() || !v.isValid())
        return QString();
    // Most values are texts: the text itself, without the variant's conversion machinery.
    if (v.metaType() == QMetaType::fromType<QString>())
        return *static_cast<const QString *>(v.constData());
    if (v.metaType() == QMetaType::fromType<Decimal>())
        return static_cast<const Decimal *>(v.constData())->textoSessao();
    switch (v.typeId()) {
    case QMetaType::QDate: {
        const QDate d = v.toDate();
        QString t;
        return textoDaData(d, nullptr, t) ? t : d.toString(QStringLiteral("dd/MM/yyyy"));
    }
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        const QTime hora = dt.time();
        QString t;
        if (hora == QTime(0, 0))
            return textoDaData(dt.date(), nullptr, t)
                       ? t
                       : dt.date().toString(QStringLiteral("dd/MM/yyyy"));
        return textoDaData(dt.date(), &hora, t)
                   ? t
                   : dt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("hh:mm:ss"));
    case QMetaType::Double:
    case QMetaType::Float:
        return numeroParaTexto(v.toDouble());
    case QMetaType::QByteArray:
        return fromWin1252(v.toByteArray());
    case QMetaType::QString:
        return v.toString();
    default:
        return v.toString();
    }
}

Tabela::Tabela(QStringList campos, std::vector<QVariantList> linhas, std::vector<int>)
    : m_campos(std::move(campos)), m_linhas(std::move(linhas)) {}

int Tabela::coluna(const QString &nome) const {
    for (int i = 0; i < m_campos.size(); ++i)
        if (m_campos[i].compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant Tabela::valor(int linha, int col) const {
    if (linha < 0 || linha >= linhas() || col < 0 || col >= colunas())
        return QVariant();
    return m_linhas[linha][col];
}

QVariant Tabela::valor(int linha, const QString &campo) const {
    return valor(linha, coluna(campo));
}

QString Tabela::texto(int linha, int col) const {
    // Read in place: the generators read every value of every row through here.
    if (linha < 0 || linha >= linhas() || col < 0 || col >= colunas())
        return QString();
    return textoDoValor(m_linhas[linha][col]);
}
QString Tabela::texto(int linha, const QString &campo) const {
    return texto(linha, coluna(campo));
}

bool Tabela::nulo(int linha, const QString &campo) const {
    return valor(linha, campo).isNull();
}

void Tabela::filtrar(const QString &campo, const QString &valor) {
    const int c = coluna(campo);
    if (c < 0)
        return;
    std::erase_if(m_linhas, [&](const QVariantList &l) { return textoDoValor(l[c]) != valor; });
}

ParametrosConexao ParametrosConexao::doIni(const QString &iniPath) {
    const IniFile ini(iniPath);
    ParametrosConexao p;
    p.ano = ini.readString(kQorbSection, QStringLiteral("Ano"));
    p.biblioteca = ini.readString(kQorbSection, QStringLiteral("DLL"));
    p.usuario = ini.readString(kQorbSection, QStringLiteral("Usuario_BD"), kUsuarioPadrao);
    p.senha = ini.readString(kQorbSection, QStringLiteral("Senha_BD"), kSenhaPadrao);
    if (p.usuario.isEmpty())
        p.usuario = kUsuarioPadrao;
    if (p.senha.isEmpty())
        p.senha = kSenhaPadrao;
    return p;
}

TDM::TDM() : m_nome(nextConnectionName()) {}

TDM::~TDM() {
    desconectar();
}

QSqlDatabase TDM::conexao() const {
    return QSqlDatabase::database(m_nome, false);
}

bool TDM::conectado() const {
    return m_registrada && conexao().isOpen();
}

bool TDM::ConexaoBeforeConnect() {
    // The settings of the program folder, not the per-user copy.
    m_params = ParametrosConexao::doIni(ProgramFolder() + QStringLiteral("qorb.ini"));
    QString falta;
    QString erro;
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QIBASE")))
        falta = QStringLiteral("libqsqlibase.so");
    else if (!carregarClienteFirebird(m_params.biblioteca, &erro))
        falta = m_params.biblioteca.trimmed().isEmpty() ? kClientePadrao : m_params.biblioteca;
    if (!falta.isEmpty()) {
        ShowMessageEspecial(
            QStringLiteral("Um arquivo DLL necessário para o correto funcionamento do sistema não "
                           "foi encontrado (%1) !!! \n\nSOLUÇÃO:\nFaça atualização do sistema "
                           "utilizando o atualizador automático e marque a opção \"Biblioteca "
                           "para Conexão Nova\" .\n\nO Sistema será finalizado.")
                .arg(falta),
            MsgKind::Error, {MsgButton::Ok}, QStringLiteral("Erro na Base de Dados"));
        solicitarEncerramento(1);
    }
    QString pasta = CaminhoDB(QStringLiteral("B"));
    QString banco = pasta + QStringLiteral("QORB") + m_params.ano + QStringLiteral(".FDB");
    // A local file is matched without regard to case; a server path is the server's business.
    const IniFile ini(qorbIniPath());
    if (ini.readString(kQorbSection, QStringLiteral("Servidor")).isEmpty())
        banco = findFileNoCase(banco);
    m_params.banco = banco;
    return falta.isEmpty();
}

void TDM::conectar() {
    if (!temConfiguracao())
        throw ConfiguracaoAusente(mensagemSemConfiguracao());
    if (!ConexaoBeforeConnect())
        throw DatabaseError(QStringLiteral("Biblioteca de acesso ao banco de dados ausente."));
    conectar(m_params.banco, m_params.usuario, m_params.senha);
}

void TDM::conectar(const QString &banco, const QString &usuario, const QString &senha) {
    desconectar();
    if (!carregarClienteFirebird(m_params.biblioteca))
        throw DatabaseError(QStringLiteral("Biblioteca cliente do Firebird não encontrada."));
    // After the client is loaded: the engine's lock folder is known by then.
    if (bancoLocal(banco))
        reservarBancoLocal(banco);
    m_params.banco = banco;
    if (!usuario.isEmpty())
        m_params.usuario = usuario;
    if (!senha.isEmpty())
        m_params.senha = senha;
    if (m_params.usuario.isEmpty())
        m_params.usuario = kUsuarioPadrao;
    if (m_params.senha.isEmpty())
        m_params.senha = kSenhaPadrao;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_nome);
    m_registrada = true;
    db.setDatabaseName(banco);
    db.setUserName(m_params.usuario);
    db.setPassword(m_params.senha);
    db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8;ISC_DPB_SQL_ROLE_NAME=RoleName"));
    if (!db.open()) {
        const QString msg = errorText(db.lastError());
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_nome);
        m_registrada = false;
        throw DatabaseError(msg);
    }
    // Qt's Firebird driver gives the client library's database handle (an unsigned int).
    const QVariant h = db.driver()->handle();
    if (h.isValid() && h.metaType().sizeOf() == qsizetype(sizeof(unsigned)))
        m_handleNativo.store(*static_cast<const unsigned *>(h.constData()));
}

bool TDM::cancelarOperacao() const {
    return cancelarOperacaoFirebird(m_handleNativo.load());
}

void TDM::conectar(const ParametrosConexao &parametros) {
    m_params = parametros;
    conectar(parametros.banco, parametros.usuario, parametros.senha);
}

void TDM::desconectar() {
    // Only a connection this session added is touched, so that nothing reaches Qt's connection
    // registry after it is gone (at process exit).
    if (!m_registrada)
        return;
    m_registrada = false;
    const std::lock_guard<TravaConexao> trava(*m_trava);
    encerrarDescricoes(m_handleNativo.load());
    m_handleNativo.store(0);
    {
        QSqlDatabase db = QSqlDatabase::database(m_nome, false);
        if (m_transacao)
            db.rollback();
        db.close();
    }
    m_transacao = false;
    QSqlDatabase::removeDatabase(m_nome);
    limparCache();
    m_leiturasExatas.clear();
}

namespace {

QSqlQuery prepared(const QSqlDatabase &db, const QString &sql, const QVariantList &params) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw DatabaseError(errorText(q.lastError()));
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, params[i]);
    if (!q.exec())
        throw DatabaseError(errorText(q.lastError()));
    return q;
}

} // namespace

struct Cursor::Estado {
    std::shared_ptr<TravaConexao> trava;
    QSqlQuery q;
    std::unique_ptr<BuscaNativa> nativa;
    bool aberto = true;
    std::vector<int> largura;
    std::vector<bool> texto;
    std::vector<bool> exatas;
    // The statement is closed under the connection's lock, like every other call on it.
    void fechar() {
        if (!aberto)
            return;
        std::unique_lock<TravaConexao> l;
        if (trava)
            l = std::unique_lock<TravaConexao>(*trava);
        nativa.reset();
        q = QSqlQuery();
        aberto = false;
    }
    ~Estado() { fechar(); }
};

Cursor::Cursor(const QSqlDatabase &db, const QString &sql, const QVariantList &parametros,
               std::vector<bool> exatas, std::shared_ptr<TravaConexao> trava, bool nativa)
    : m(std::make_unique<Estado>()) {
    m->trava = std::move(trava);
    std::unique_lock<TravaConexao> l;
    if (m->trava)
        l = std::unique_lock<TravaConexao>(*m->trava);
    m->q = prepared(db, sql, parametros);
    if (nativa) {
        const QVariant h = m->q.result() ? m->q.result()->handle() : QVariant();
        if (!h.isValid() || h.metaType().sizeOf() != qsizetype(sizeof(unsigned)))
            throw DatabaseError(QStringLiteral("O driver não deu o comando da consulta"));
        try {
            m->nativa = std::make_unique<BuscaNativa>(*static_cast<const unsigned *>(h.constData()),
                                                      std::move(exatas));
        } catch (const FirebirdError &e) {
            throw DatabaseError(QString::fromStdString(e.what()));
        }
        m_campos = m->nativa->campos();
        const int n = int(m_campos.size());
        m->largura.assign(n, -1);
        m->texto.assign(n, false);
        for (int i = 0; i < n; ++i) {
            m->texto[i] = m->nativa->texto(i);
            if (m->texto[i] && m->nativa->bytes(i) > 0)
                m->largura[i] = m->nativa->bytes(i) / kBytesPorCaractere;
        }
        return;
    }
    m->exatas = std::move(exatas);
    const QSqlRecord rec = m->q.record();
    m->largura.assign(rec.count(), -1);
    m->texto.assign(rec.count(), false);
    for (int i = 0; i < rec.count(); ++i) {
        m_campos << rec.fieldName(i);
        const QSqlField f = rec.field(i);
        m->texto[i] = f.metaType().id() == QMetaType::QString;
        if (m->texto[i] && f.length() > 0)
            m->largura[i] = f.length() / kBytesPorCaractere;
    }
}

Cursor::Cursor() = default;
Cursor::~Cursor() = default;
Cursor::Cursor(Cursor &&) noexcept = default;
Cursor &Cursor::operator=(Cursor &&) noexcept = default;

bool Cursor::proxima(QVariantList &l) {
    if (!buscar(l))
        return false;
    converter(l);
    return true;
}

bool Cursor::nativa() const {
    return m && m->nativa;
}

void Cursor::fechar() {
    if (m)
        m->fechar();
}

bool Cursor::buscar(QVariantList &l) {
    std::unique_lock<TravaConexao> trava; // let go when the row is fetched
    return buscar(l, trava);
}

bool Cursor::buscar(QVariantList &l, std::unique_lock<TravaConexao> &trava) {
    if (!m || !m->aberto)
        return false;
    if (m->trava && !trava.owns_lock())
        trava = std::unique_lock<TravaConexao>(*m->trava);
    const bool linha = buscarNaVez(l);
    if (trava.owns_lock() && trava.mutex()->haQuemEspere())
        trava.unlock();
    return linha;
}

// Under the connection's lock when it has one.
bool Cursor::buscarNaVez(QVariantList &l) {
    if (m->nativa) {
        try {
            return m->nativa->buscar(l);
        } catch (const FalhaBusca &f) {
            // Worded as the driver words a fetch that fails.
            throw DatabaseError(f.mensagem.isEmpty() ? QStringLiteral("Could not fetch next item")
                                                     : f.mensagem);
        }
    }
    if (!m->q.next()) {
        // A fetch that fails (a cancelled statement, a lost connection) is not the end of the
        // rows: a file cut short must never pass for a whole one.
        if (m->q.lastError().isValid())
            throw DatabaseError(errorText(m->q.lastError()));
        return false;
    }
    const int n = int(m_campos.size());
    l.clear();
    l.reserve(n);
    for (int i = 0; i < n; ++i)
        l.push_back(m->q.value(i));
    return true;
}

QVariant Cursor::converterValor(int i, const QVariant &v) const {
    if (v.isNull())
        return v;
    if (i < int(m->exatas.size()) && m->exatas[i]) {
        const QString t = v.metaType() == QMetaType::fromType<QString>()
                              ? *static_cast<const QString *>(v.constData())
                              : v.toString();
        const std::optional<Decimal> d = Decimal::deTexto(t);
        if (!d)
            throw DatabaseError(QStringLiteral("Valor numérico ilegível da coluna ") +
                                m_campos[i] + QStringLiteral(": ") + t);
        return QVariant::fromValue(*d);
    }
    if (m->texto[i]) {
        QString s = v.toString();
        // CHAR columns come padded; never beyond their declared width.
        const int w = m->largura[i];
        if (w > 0 && s.size() > w && QStringView(s).mid(w).trimmed().isEmpty())
            s.truncate(w);
        return s;
    }
    return v;
}

void Cursor::converter(QVariantList &l) const {
    for (int i = 0; i < int(l.size()); ++i) {
        const QVariant &v = std::as_const(l)[i];
        if (v.isNull())
            continue;
        const bool exata = i < int(m->exatas.size()) && m->exatas[i];
        if (!exata && !m->texto[i])
            continue;
        if (!exata && v.metaType() == QMetaType::fromType<QString>()) {
            // A text within its column's width is handed on as it came: it stays in place
            // instead of being copied into a new value.
            const int w = m->largura[i];
            if (w <= 0 || static_cast<const QString *>(v.constData())->size() <= w)
                continue;
        }
        l[i] = converterValor(i, v);
    }
}

namespace {

// An identifier quoted for a statement.
QString entreAspas(const QString &nome) {
    return QLatin1Char('"') + QString(nome).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

} // namespace

// The driver reads a NUMERIC or DECIMAL with decimals through a double. Its exact value is had
// by reading the statement as a derived table whose exact columns are cast to text, the other
// columns as they are, each under its own name, in the same order and with the same rows.
const TDM::LeituraExata &TDM::leituraExata(const QString &sql) const {
    if (auto it = m_leiturasExatas.constFind(sql); it != m_leiturasExatas.constEnd())
        return *it;
    if (m_leiturasExatas.size() > 4000)
        m_leiturasExatas.clear();
    LeituraExata l{sql, {}};
    const auto colunas = descreverColunas(m_handleNativo.load(), sql);
    const bool algumaExata =
        colunas && std::any_of(colunas->begin(), colunas->end(),
                               [](const ColunaDescrita &c) { return c.exato; });
    const bool nomeadas =
        colunas && std::none_of(colunas->begin(), colunas->end(),
                                [](const ColunaDescrita &c) { return c.nome.isEmpty(); });
    if (algumaExata && nomeadas) {
        QStringList lista, internas;
        for (int i = 0; i < int(colunas->size()); ++i) {
            const ColunaDescrita &c = (*colunas)[i];
            const QString interna = QStringLiteral("QORB_C") + QString::number(i + 1);
            internas << interna;
            const QString ref = QStringLiteral("QORB_EXATO.") + interna;
            lista << (c.exato ? QStringLiteral("CAST(") + ref + QStringLiteral(" AS VARCHAR(24))")
                              : ref) +
                         QStringLiteral(" AS ") + entreAspas(c.nome);
            l.exatas.push_back(c.exato);
        }
        const QString derivada = QStringLiteral("SELECT ") + lista.join(QStringLiteral(", ")) +
                                 QStringLiteral(" FROM (\n") + sql +
                                 QStringLiteral("\n) QORB_EXATO (") +
                                 internas.join(QStringLiteral(", ")) + QLatin1Char(')');
        // A statement the engine takes only as it stands (not as a derived table) is read as
        // it is.
        if (descreverColunas(m_handleNativo.load(), derivada))
            l.sql = derivada;
        else
            l.exatas.clear();
    }
    // Read natively when that gives what the above gives: every column of a type read without
    // the transaction, and the exact ones (if any) read exactly above.
    l.nativa = colunas && buscaNativaDisponivel() && (!algumaExata || !l.exatas.empty()) &&
               std::all_of(colunas->begin(), colunas->end(),
                           [](const ColunaDescrita &c) { return c.buscaNativa; });
    return *m_leiturasExatas.insert(sql, std::move(l));
}

Cursor TDM::cursor(const QString &sql, const QVariantList &parametros) const {
    if (!conectado())
        throw DatabaseError(QStringLiteral("Não há conexão com a base de dados."));
    anunciarConsulta(sql, parametros);
    return aberturaCursor(sql, parametros)();
}

std::function<Cursor()> TDM::aberturaCursor(const QString &sql,
                                             const QVariantList &parametros) const {
    if (!conectado())
        throw DatabaseError(QStringLiteral("Não há conexão com a base de dados."));
    // The connection is taken here: Qt hands a connection by name only to the thread that
    // made it, while the statement may run on another (under the connection's lock).
    QSqlDatabase db = conexao();
    if (valoresExatos) {
        registrarDecimal();
        std::unique_lock<TravaConexao> trava(*m_trava);
        LeituraExata l = leituraExata(sql);
        trava.unlock();
        if (l.nativa && leituraNativa)
            return [db, sql, parametros, exatas = std::move(l.exatas), trava = m_trava] {
                return Cursor(db, sql, parametros, exatas, trava, true);
            };
        if (!l.exatas.empty())
            return [db, sql = std::move(l.sql), parametros, exatas = std::move(l.exatas),
                    trava = m_trava] { return Cursor(db, sql, parametros, exatas, trava); };
    }
    return [db, sql, parametros, trava = m_trava] {
        return Cursor(db, sql, parametros, {}, trava);
    };
}

Tabela TDM::abrir(const QString &sql, const QVariantList &parametros) const {
    Cursor c = cursor(sql, parametros);
    std::vector<QVariantList> linhas;
    QVariantList l;
    while (c.proxima(l))
        linhas.push_back(std::move(l));
    return Tabela(c.campos(), std::move(linhas));
}

int TDM::executar(const QString &sql, const QVariantList &parametros) const {
    if (!conectado())
        throw DatabaseError(QStringLiteral("Não há conexão com a base de dados."));
    const std::lock_guard<TravaConexao> trava(*m_trava);
    QSqlQuery q = prepared(conexao(), sql, parametros);
    return q.numRowsAffected();
}

void TDM::iniciarTransacao() {
    if (m_transacao)
        return;
    const std::lock_guard<TravaConexao> trava(*m_trava);
    if (!conexao().transaction())
        throw DatabaseError(errorText(conexao().lastError()));
    m_transacao = true;
}

void TDM::commit() {
    if (!m_transacao)
        return;
    m_transacao = false;
    const std::lock_guard<TravaConexao> trava(*m_trava);
    if (!conexao().commit())
        throw DatabaseError(errorText(conexao().lastError()));
}

void TDM::rollback() {
    if (!m_transacao)
        return;
    m_transacao = false;
    const std::lock_guard<TravaConexao> trava(*m_trava);
    conexao().rollback();
}

QByteArray TDM::logo() const {
    const Tabela t = CdsLogo();
    const QVariant v = t.valor(0, QStringLiteral("LOGO"));
    return v.toByteArray();
}

QString TDM::exercicio() const {
    return CdsCliente().primeiro(QStringLiteral("MEXER")).trimmed();
}

void TDM::Retorna_Entidade(int entidade) {
    const Tabela ent =
        abrir(QStringLiteral("SELECT * FROM TABEMPRESA WHERE EMPRESA = ?"), {entidade});
    const Tabela cli = CdsCliente();
    Cabecalho c;
    if (ent.primeiro(QStringLiteral("MNOME")) == QLatin1String("T")) {
        c.NOME_ENTIDADE = ent.primeiro(QStringLiteral("NOME")) + QStringLiteral("  (Cód. TCE - ") +
                          ent.primeiro(QStringLiteral("COD_TCE")) + ')';
        c.ENDERECO_ENTIDADE = ent.primeiro(QStringLiteral("ENDERECO"));
        c.CNPJ_ENTIDADE = ent.primeiro(QStringLiteral("CGC"));
    } else {
        const QString propria = cli.primeiro(QStringLiteral("EMPRESA")).trimmed();
        const Tabela own = abrir(QStringLiteral("SELECT * FROM TABEMPRESA WHERE EMPRESA = ?"),
                                 {propria.isEmpty() ? QVariant() : QVariant(propria.toInt())});
        c.NOME_ENTIDADE = cli.primeiro(QStringLiteral("CLNT1")) + QStringLiteral("  (Cód. TCE - ") +
                          own.primeiro(QStringLiteral("COD_TCE")) + ')';
        c.ENDERECO_ENTIDADE = cli.primeiro(QStringLiteral("ENDERE"));
        c.CNPJ_ENTIDADE = cli.primeiro(QStringLiteral("CGC"));
    }
    cabecalho = c;
}

void TDM::Retorna_Assinatura(const QString &data, const QString &codLo, int entidade) {
    Assinatura a;
    const auto blank = [](const QString &s) { return s.trimmed().isEmpty(); };
    const QDate dia = QDate::fromString(data.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (entidade > 0 && !blank(data) && dia.isValid()) {
        const Tabela t = abrir(QStringLiteral("SELECT * FROM ORDENPER WHERE PERINICI <= ? AND "
                                              "PERFINAL >= ? AND EMPRESA = ?"),
                               {dia, dia, entidade});
        a.NOME_ORDENADOR = t.primeiro(QStringLiteral("AUTORIZADOR_NOME"));
        a.CARGO_ORDENADOR = t.primeiro(QStringLiteral("AUTORIZADOR_CARGO"));
    }
    if (blank(a.NOME_ORDENADOR) && !blank(codLo)) {
        const Tabela t =
            // The parameter is cast so that a longer text than the column is simply not found.
            abrir(QStringLiteral(
                      "SELECT * FROM TABAUTORIZADOR WHERE CODLO = CAST(? AS VARCHAR(255))"),
                  {codLo});
        a.NOME_ORDENADOR = t.primeiro(QStringLiteral("NOME"));
        a.CARGO_ORDENADOR = t.primeiro(QStringLiteral("CARGO"));
    }
    if (blank(a.NOME_ORDENADOR) && entidade > 0) {
        const Tabela t =
            abrir(QStringLiteral("SELECT * FROM TABEMPRESA WHERE EMPRESA = ?"), {entidade});
        a.NOME_ORDENADOR = t.primeiro(QStringLiteral("NOME_ORDENA"));
        a.CARGO_ORDENADOR = t.primeiro(QStringLiteral("CARGO_ORDENA"));
    }
    if (blank(a.NOME_ORDENADOR)) {
        const Tabela t = CdsCliente();
        a.NOME_ORDENADOR = t.primeiro(QStringLiteral("AUTORIZN"));
        a.CARGO_ORDENADOR = t.primeiro(QStringLiteral("AUTORIZC"));
    }
    a.NOME_CONTADOR = Retorna_Cargo(QStringLiteral("CONTADOR"), QStringLiteral("NOME"), entidade);
    a.CARGO_CONTADOR = Retorna_Cargo(QStringLiteral("CONTADOR"), QStringLiteral("CARGO"), entidade);
    a.NOME_TESOUREIRO =
        Retorna_Cargo(QStringLiteral("TESOUREIRO"), QStringLiteral("NOME"), entidade);
    a.CARGO_TESOUREIRO =
        Retorna_Cargo(QStringLiteral("TESOUREIRO"), QStringLiteral("CARGO"), entidade);
    a.NOME_AUTORIDADE =
        Retorna_Cargo(QStringLiteral("AUTORIDADE"), QStringLiteral("NOME"), entidade);
    a.CARGO_AUTORIDADE =
        Retorna_Cargo(QStringLiteral("AUTORIDADE"), QStringLiteral("CARGO"), entidade);
    a.NOME_FINANCAS = Retorna_Cargo(QStringLiteral("FINANCAS"), QStringLiteral("NOME"), entidade);
    a.CARGO_FINANCAS = Retorna_Cargo(QStringLiteral("FINANCAS"), QStringLiteral("CARGO"), entidade);
    assinatura = a;
}

QString TDM::Retorna_Cargo(const QString &cargo, const QString &campo, int entidade) const {
    struct Oficio {
        const char *cargo;
        const char *nomeEntidade;
        const char *entidade;
        const char *cliente;
    };
    static const Oficio oficios[] = {
        {"TESOUREIRO", "NOME_TESOU",
         " TABEMPRESA.NOME_TESOU AS NOME, TABEMPRESA.CARGO_TESOU AS CARGO, TABEMPRESA.CPF_TESOU "
         "AS CPF FROM TABEMPRESA WHERE TABEMPRESA.EMPRESA = ?",
         " CADCLI.TESN AS NOME, CADCLI.TES AS CARGO, NULL AS CPF FROM CADCLI"},
        {"AUTORIDADE", "NOME_AUTORID",
         " TABEMPRESA.NOME_AUTORID AS NOME, TABEMPRESA.CARGO_AUTORID AS CARGO, "
         "TABEMPRESA.CPF_AUTORID AS CPF FROM TABEMPRESA WHERE TABEMPRESA.EMPRESA = ?",
         " CADCLI.PREN AS NOME, CADCLI.PRE AS CARGO, CADCLI.CPFPRE AS CPF FROM CADCLI"},
        {"CONTADOR", "NOME_CONT",
         " TABEMPRESA.NOME_CONT AS NOME, 'CONTADOR - '||TABEMPRESA.CRC_CONT||'/'||"
         "TABEMPRESA.UF_CRC_CONT AS CARGO, TABEMPRESA.CPF_CONT AS CPF FROM TABEMPRESA WHERE "
         "TABEMPRESA.EMPRESA = ?",
         " CADCLI.CONN AS NOME, CADCLI.CON AS CARGO, CADCLI.CPFCON AS CPF FROM CADCLI"},
        {"FINANCAS", "NOME_FINAN",
         " TABEMPRESA.NOME_FINAN AS NOME, TABEMPRESA.CARGO_FINAN AS CARGO, TABEMPRESA.CPF_FINAN "
         "AS CPF FROM TABEMPRESA WHERE TABEMPRESA.EMPRESA = ?",
         " CADCLI.DFIN AS NOME, CADCLI.DFI AS CARGO, NULL AS CPF FROM CADCLI"},
    };
    const Tabela ent =
        abrir(QStringLiteral("SELECT * FROM TABEMPRESA WHERE EMPRESA = ?"), {entidade});
    for (const Oficio &o : oficios) {
        if (cargo.compare(QLatin1String(o.cargo), Qt::CaseInsensitive) != 0)
            continue;
        const bool daEntidade = !ent.primeiro(QLatin1String(o.nomeEntidade)).trimmed().isEmpty();
        const Tabela t =
            daEntidade
                ? abrir(QStringLiteral("SELECT") + QLatin1String(o.entidade) + ' ', {entidade})
                : abrir(QStringLiteral("SELECT") + QLatin1String(o.cliente) + ' ');
        return t.primeiro(campo);
    }
    return ent.primeiro(campo);
}

QString TDM::TAM(const QString &x) {
    return x.size() >= 11 ? x : x.leftJustified(11, '0');
}

void TDM::limparCache() {
    m_balcoCarregado = false;
    m_balco.clear();
}

bool TDM::DEVOLVE_CODRE(QString &codRec) {
    codRec = OnlyDigit(codRec);
    if (!m_balcoCarregado) {
        const Tabela t = abrir(QStringLiteral("SELECT * FROM CONPLA_TCE WHERE BALCO LIKE '4%'"));
        m_balco.clear();
        for (int i = 0; i < t.linhas(); ++i)
            m_balco.emplace_back(t.texto(i, QStringLiteral("BALCO")).trimmed(),
                                 t.texto(i, QStringLiteral("TIPO")).trimmed());
        std::sort(m_balco.begin(), m_balco.end());
        m_balcoCarregado = true;
    }
    auto find = [&](const QString &key) -> const QString * {
        auto it = std::lower_bound(m_balco.begin(), m_balco.end(), key,
                                   [](const auto &p, const QString &k) { return p.first < k; });
        return it != m_balco.end() && it->first == key ? &it->second : nullptr;
    };
    QString key = TAM(QStringLiteral("4") + codRec.left(10));
    bool result = false;
    if (find(key)) {
        codRec = key.mid(1, 10);
        result = true;
    } else {
        const QString *tipo = nullptr;
        for (int pos = 11; pos >= 2 && !tipo; --pos) {
            if (pos - 1 < key.size())
                key[pos - 1] = '0';
            tipo = find(key);
        }
        if (tipo && *tipo != QLatin1String("S")) {
            codRec = key.mid(1, 10);
            result = true;
        } else {
            codRec = codRec.mid(1, 10);
        }
    }
    codRec = AchaCODRE(codRec);
    return result;
}

namespace {
thread_local TDM *t_sessaoDaThread = nullptr;
} // namespace

SessaoDaThread::SessaoDaThread(TDM &sessao) : m_anterior(t_sessaoDaThread) {
    t_sessaoDaThread = &sessao;
}

SessaoDaThread::~SessaoDaThread() {
    t_sessaoDaThread = m_anterior;
}

TDM &DM() {
    if (t_sessaoDaThread)
        return *t_sessaoDaThread;
    static TDM instance;
    // The connection must close while Qt's driver plugins are still loaded.
    static const bool registered = [] {
        qAddPostRoutine([] { DM().desconectar(); });
        return true;
    }();
    (void)registered;
    return instance;
}

} // namespace qorb
