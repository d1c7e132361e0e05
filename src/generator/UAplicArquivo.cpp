// The operations a record generator calls while it makes its file: opening it, its statement
// and rows, its findings, closing it, the court tables and the run's lookups.

#include "UAplic.h"

#include "Datapacket.h"
#include "Funcoes.h"
#include "GuardaTexto.h"
#include "LogErros.h"
#include "Paths.h"
#include "TextosExecucao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace qorb {

using execucao::tamanhoKb;

void UAplic::processar() {
    if (m_observador)
        m_observador->processarEventos();
}

void UAplic::notificarBarras() {
    if (m_observador)
        m_observador->barras();
}

bool UAplic::canceladaPeloBanco(const std::exception &e) {
    return paradaPedida() && dynamic_cast<const DatabaseError *>(&e) != nullptr;
}

int UAplic::adicionarLinha(LinhaArquivo l) {
    if (m_ctx.tipo)
        l.remessa = *m_ctx.tipo;
    m_relatorio.arquivos.push_back(std::move(l));
    m_arquivo.linha = int(m_relatorio.arquivos.size()) - 1;
    if (m_observador)
        m_observador->arquivoAdicionado(m_arquivo.linha);
    return m_arquivo.linha;
}

void UAplic::atualizarLinha(int linha) {
    if (m_observador)
        m_observador->arquivoAtualizado(linha);
}

// ---------------------------------------------------------------- opening a file

bool UAplic::VerificaSeFazXML() {
    const bool faz = !paradaPedida() && m_opcoes.escolhido(m_ctx.ArqXML);
    if (m_sondando) {
        if (!faz)
            throw FimDaSondagem();
        return true;
    }
    if (!faz)
        ProcedureVazia();
    return faz;
}

void UAplic::ProcedureVazia() {
    if (m_sondando)
        throw FimDaSondagem();
    ++m_progresso.P1.posicao;
    ++m_progresso.P2.posicao;
    ++m_progresso.P3.posicao;
    notificarBarras();
    processar();
}

bool UAplic::CRIAR_ARQ() {
    if (m_sondando)
        return VerificaSeFazXML();
    m_arquivo.erros = 0;
    m_arquivo.comErros = false;
    m_arquivo.ultimoAchado.reset();
    if (!VerificaSeFazXML())
        return false;
    if (m_ctx.ArqXML.isEmpty())
        ShowMessageEspecial(QStringLiteral("Arquivo XML não definido. Contato o Suporte!"),
                            MsgKind::Warning, {MsgButton::Ok});
    const QString destino = m_ctx.Caminho + m_ctx.Pasta + m_ctx.ArqXML;
    if (!m_opcoes.somenteVerificar)
        retirarManifestoAnterior();
    if (!m_opcoes.somenteVerificar && !arquivoDoUsuario(m_ctx.ArqXML) && QFile::exists(destino))
        QFile::remove(destino);
    LinhaArquivo l;
    l.arquivo = m_ctx.ArqXML;
    l.tipo = TipoPasta();
    l.icone = IconeArquivo::Preenchendo;
    adicionarLinha(std::move(l));
    if (m_observador)
        m_observador->rotulos();
    processar();
    return true;
}

// ---------------------------------------------------------------- the statement and its rows

namespace {

// The first "{Name}" left in a statement, empty when there is none.
QString marcadorRestante(const QString &t) {
    static const QRegularExpression re(QStringLiteral("\\{[A-Za-z_][A-Za-z0-9_]*\\}"));
    const QRegularExpressionMatch m = re.match(t);
    return m.hasMatch() ? m.captured(0) : QString();
}

} // namespace

void UAplic::SQL(const QString &t, bool filtroEntidade, const QVariantList &parametros) {
    if (m_sondando) {
        m_sondagem = ConsultaAdiantada{m_ctx.ArqXML, t, parametros, filtroEntidade, nullptr};
        throw FimDaSondagem();
    }
    const QString &arq = m_ctx.ArqXML;
    const QString bloco = QStringLiteral("\n--############ ") + arq.toUpper() +
                          QStringLiteral(") ############\n\n") + t;
    if (paradaPedida())
        throw GeracaoCancelada();
    m_relatorio.sqls << bloco;
    if (m_observador)
        m_observador->sqlAdicionado(bloco);
    m_sqlAtual = t;
    m_lendoLinhas = false;
    const QString marcador = marcadorRestante(t);
    if (!marcador.isEmpty())
        throw ErroGerador((QStringLiteral("Consulta do arquivo ") + arq +
                           QStringLiteral(" com o marcador ") + marcador +
                           QStringLiteral(" não substituído"))
                              .toStdString());
    // The previous statement's reader ends before this statement runs on the connection.
    m_cursor.reset();
    // Opened ahead while the file before was read: taken as it stands (told to the session's
    // listener now, when it counts as sent), its failure coming out here as it would have.
    std::unique_ptr<LeituraAntecipada> adiantada = tomarAdiantada(t, filtroEntidade, parametros);
    Cursor cursor;
    if (adiantada) {
        ++m_adiantadasTomadas;
        DM().anunciarConsulta(t, parametros);
        adiantada->largar();
        adiantada->aguardarAbertura();
    } else {
        cursor = DM().cursor(t, parametros);
    }
    Tabela vazia(adiantada ? adiantada->campos() : cursor.campos(), {});
    int colunaEmpresa = -1;
    if (filtroEntidade) {
        colunaEmpresa = vazia.coluna(QStringLiteral("EMPRESA"));
        if (colunaEmpresa < 0)
            throw ErroGerador((QStringLiteral("Consulta do arquivo ") + arq +
                               QStringLiteral(" sem a coluna EMPRESA, necessária para filtrar a "
                                              "entidade"))
                                  .toStdString());
        if (!filtraEntidade())
            colunaEmpresa = -1;
    }
    usarLinhas(std::move(vazia));
    m_colunaEmpresa = colunaEmpresa;
    m_entidadeFiltro = m_ctx.Entidade;
    // The rows are fetched a batch ahead while the generator works on the current one.
    m_cursor = adiantada ? std::move(adiantada)
                         : std::make_unique<LeituraAntecipada>(std::move(cursor), kLoteConsulta,
                                                               m_colunaEmpresa, m_entidadeFiltro);
    m_lendoLinhas = true;
    // While the first rows come, the next file's statement is made ready to run as soon as
    // these rows are all fetched.
    if (!std::exchange(m_sondado, true))
        sondarProximo();
    lerLote();
    m_progresso.P2.total = m_cdsGeral.linhas() + (m_cursor ? kLoteConsulta : 0);
    notificarBarras();
}

// The next batch of the statement's rows, narrowed to the entity; the cursor is let go at the
// end of the rows.
void UAplic::lerLote() {
    m_base += m_cdsGeral.linhas();
    m_linha = 0;
    std::vector<QVariantList> linhas;
    // The rows done with are freed by whichever thread has the time (the reader, mostly).
    m_cursor->descartar(m_cdsGeral.tirarLinhas());
    if (!m_cursor->proximoLote(linhas))
        m_cursor.reset();
    // The columns stay as they were, and so do their positions found by name.
    m_cdsGeral = Tabela(m_cdsGeral.campos(), std::move(linhas));
}

void UAplic::usarLinhas(Tabela linhas) {
    if (m_sondando)
        throw FimDaSondagem();
    m_cursor.reset();
    m_base = 0;
    m_colunaEmpresa = -1;
    m_cdsGeral = std::move(linhas);
    m_colunasLiterais.clear();
    m_colunas.clear();
    m_linha = 0;
    m_progresso.P2.total = m_cdsGeral.linhas();
    m_progresso.P2.posicao = 0;
    notificarBarras();
}

int UAplic::coluna(const QString &nome) const {
    auto it = m_colunas.constFind(nome);
    if (it != m_colunas.constEnd())
        return *it;
    const int c = m_cdsGeral.coluna(nome);
    if (c < 0)
        throw ErroGerador((QStringLiteral("Campo '") + nome +
                           QStringLiteral("' não encontrado na consulta do arquivo ") +
                           m_ctx.ArqXML)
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
    if (m_sondando)
        throw FimDaSondagem();
    ++m_linha;
    Barra &p2 = m_progresso.P2;
    ++p2.posicao;
    if (m_linha >= m_cdsGeral.linhas() && m_cursor) {
        lerLote();
        p2.total = p2.posicao + m_cdsGeral.linhas() + (m_cursor ? kLoteConsulta : 0);
    }
    notificarBarras();
    processar();
}

// ---------------------------------------------------------------- findings

void UAplic::Log(const Regra &regra, Severidade severidade, const QString &descricao,
                 const QString &resolver, int registro) {
    if (m_sondando)
        throw FimDaSondagem();
    m_log.registrar(severidade, regra, TipoPasta(), m_ctx.ArqXML, registro, descricao, resolver,
                    agora());
    m_arquivo.ultimoAchado = severidade;
    if (severidade == Severidade::Erro) {
        ++m_arquivo.erros;
        m_arquivo.comErros = true;
        m_relatorio.erros = m_log.erros();
        if (m_observador)
            m_observador->contadorErros(textoContadorErros(m_log.erros()));
    }
    if (m_observador)
        m_observador->logAdicionado();
    processar();
}

// ---------------------------------------------------------------- closing a file

namespace {
// Texts the court file cannot hold, rewritten by the text guard when the file is closed.
const Regra kTextoSubstituido{kPrefixoGeral, 1, "Texto gravado com caracteres substituídos"};
// The same in the user's own justification file, which is not rewritten.
const Regra kJustificativaCaracteres{"JUSTIFICATIVA_NAO_ENVIO_DOC", 2,
                                     "Justificativa com caracteres que o arquivo do Aplic não "
                                     "comporta: arquivo não regravado"};
} // namespace

void UAplic::Fecha_arq(int n, RecordDataset &dataset) {
    if (m_sondando)
        throw FimDaSondagem();
    // A file before this one that could not be written ends the run here, and this one is not
    // written either; those still being written are not waited for.
    try {
        recolherGravacoes();
    } catch (...) {
        if (m_arquivo.linha >= 0 && QString::fromUtf8(kStatusFalhaGravacao) !=
                                        m_relatorio.arquivos[std::size_t(m_arquivo.linha)].status) {
            m_relatorio.arquivos[std::size_t(m_arquivo.linha)].status =
                QString::fromLatin1(kStatusCancelado);
            atualizarLinha(m_arquivo.linha);
        }
        throw;
    }
    const QString destino = m_ctx.Caminho + m_ctx.Pasta + m_ctx.ArqXML;
    const bool doUsuario = arquivoDoUsuario(m_ctx.ArqXML);
    const bool verificar = m_opcoes.somenteVerificar;
    if (!verificar && !doUsuario && QFile::exists(destino))
        QFile::remove(destino);
    dataset.mergeChangeLog();
    // Texts the file cannot hold as they are: rewritten with what the file will carry, and
    // reported on the record and field they came from. The user's own file is reported and
    // left as the user typed it, never rewritten with replacements.
    const int substituidos = protegerTextos(dataset, [&](const TextoSubstituido &t) {
        if (doUsuario)
            Log(kJustificativaCaracteres, Severidade::Advertencia,
                QStringLiteral("ADVERTÊNCIA: Campo ") + t.campo +
                    QStringLiteral(" com caracteres que o arquivo do Aplic não comporta (") +
                    t.descricao + QStringLiteral("); o arquivo não foi regravado"),
                QStringLiteral("Corrija o texto em Lanç. Manual > 15 - Documentos > "
                               "Justificativa de DOC Não Enviado"),
                t.linha + 1);
        else
            Log(kTextoSubstituido, Severidade::Advertencia,
                QStringLiteral("ADVERTÊNCIA: Campo ") + t.campo +
                    QStringLiteral(" gravado como \"") + t.gravado + QStringLiteral("\": ") +
                    t.descricao,
                QStringLiteral("Corrija o texto no cadastro de origem"), t.linha + 1);
    });
    const bool parado = paradaPedida();
    const bool comErros = m_arquivo.comErros && !m_opcoes.fazerComErros;
    bool gravado = false;
    qint64 bytesEntregues = -1; // the document handed over to be written, while a run goes on
    if (doUsuario && substituidos > 0) {
        // Kept as it is: it counts as written when it is the user's regular file.
        gravado = !verificar && !comErros && !parado && QFileInfo(destino).isFile() &&
                  !QFileInfo(destino).isSymLink();
    } else if (!verificar && !comErros && !parado && (n >= 1 || m_opcoes.gerarSemRegistros)) {
        if (m_emCurso) {
            // Encoded here (a value the file cannot hold ends the run on this file), written
            // while the next file's statement runs.
            QByteArray documento = encodeDatapacket(dataset, destino);
            bytesEntregues = documento.size();
            m_gravacao->iniciar(std::move(documento), destino, m_arquivo.linha);
        } else {
            saveDatapacket(dataset, destino);
        }
        gravado = true;
    }
    if (m_arquivo.linha >= 0) {
        LinhaArquivo &l = m_relatorio.arquivos[std::size_t(m_arquivo.linha)];
        l.quantidade = n;
        l.registros = QString::number(n);
        l.data = agora().date().toString(QStringLiteral("dd/MM/yyyy"));
        const QFileInfo fi(destino);
        const qint64 bytes = bytesEntregues >= 0 ? bytesEntregues : fi.size();
        l.gravado = gravado && (bytesEntregues >= 0 || fi.exists());
        l.bytes = l.gravado ? bytes : 0;
        l.tamanho = l.gravado   ? tamanhoKb(double(bytes) / 1024.0)
                    : verificar ? QString()
                                : tamanhoKb(dataset.rowCount() > 0 ? 1 : 0);
        if (m_arquivo.erros > 0) {
            l.status = QString::number(m_arquivo.erros) + QStringLiteral(" REGISTROS COM ERROS!");
            l.icone = IconeArquivo::ComErros;
        } else if (m_arquivo.ultimoAchado == Severidade::Advertencia) {
            l.status = QStringLiteral("COM ADVERTÊNCIA!");
            l.icone = IconeArquivo::ComAdvertencia;
        } else {
            l.status.clear();
            l.icone = IconeArquivo::Gerado;
        }
        if (n == 0)
            l.icone = IconeArquivo::SemRegistros;
        if (parado)
            l.status = QString::fromLatin1(kStatusCancelado); // stopped while being filled
        atualizarLinha(m_arquivo.linha);
    }
    fimDoArquivo();
}

void UAplic::aguardarGravacao() {
    if (const std::exception_ptr f = registrarGravacoes(m_gravacao->aguardar(), true))
        std::rethrow_exception(f);
}

void UAplic::recolherGravacoes() {
    if (const std::exception_ptr f = registrarGravacoes(m_gravacao->concluidas(), true))
        std::rethrow_exception(f);
}

void UAplic::aguardarGravacaoSemLancar() {
    registrarGravacoes(m_gravacao->aguardar(), false);
}

std::exception_ptr UAplic::registrarGravacoes(std::vector<GravacaoAdiada::Desfecho> desfechos,
                                              bool registrarFalha) {
    std::exception_ptr primeira;
    for (GravacaoAdiada::Desfecho &d : desfechos) {
        const bool temLinha = d.linha >= 0 && d.linha < int(m_relatorio.arquivos.size());
        if (d.gravado()) {
            if (temLinha) {
                LinhaArquivo &l = m_relatorio.arquivos[std::size_t(d.linha)];
                l.sha256 = d.sha256;
                l.identidade = d.identidade;
            }
        } else if (d.descartado) {
            // Handed over after a file that could not be written: never written.
            marcarNaoGravado(d.linha, QString::fromLatin1(kStatusCancelado));
        } else {
            marcarFalhaDeGravacao(d.linha);
            if (!primeira) {
                primeira = d.falha;
                if (registrarFalha) {
                    if (temLinha)
                        m_relatorio.arquivoFalha =
                            m_relatorio.arquivos[std::size_t(d.linha)].arquivo;
                    m_relatorio.registroFalha = 0;
                    m_falhaRegistrada = true;
                }
            }
        }
    }
    return primeira;
}

void UAplic::marcarFalhaDeGravacao(int linha) {
    if (linha >= 0 && linha < int(m_relatorio.arquivos.size()))
        m_relatorio.arquivos[std::size_t(linha)].icone = IconeArquivo::ComErros;
    marcarNaoGravado(linha, QString::fromUtf8(kStatusFalhaGravacao));
}

void UAplic::marcarNaoGravado(int linha, const QString &status) {
    if (linha < 0 || linha >= int(m_relatorio.arquivos.size()))
        return;
    // A file that was not written is not there: never listed as written, nor with the size
    // of what was handed over to be written.
    LinhaArquivo &l = m_relatorio.arquivos[std::size_t(linha)];
    l.status = status;
    l.gravado = false;
    l.bytes = 0;
    l.tamanho = tamanhoKb(l.quantidade > 0 ? 1 : 0);
    atualizarLinha(linha);
}

void UAplic::fimDoArquivo() {
    m_arquivo.erros = 0;
    ++m_progresso.P1.posicao;
    ++m_progresso.P3.posicao;
    notificarBarras();
    processar();
}

// ---------------------------------------------------------------- court tables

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
    if (m_sondando)
        return; // the court table of the file being read stays
    carregarTabelaAplic(m_cdsVer, m_ctx.PathAplic, nome);
}

bool UAplic::localizarVer(const QString &coluna, const QString &valor) const {
    const int c = m_cdsVer.fieldIndex(coluna);
    if (c < 0)
        return false;
    for (int r = 0; r < m_cdsVer.rowCount(); ++r)
        if (m_cdsVer.value(r, c) == valor)
            return true;
    return false;
}

// ---------------------------------------------------------------- the run's lookups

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
    if (m_sondando)
        throw FimDaSondagem(); // read when the generator runs, in its order
    Tabela t = DM().abrir(sql, parametros);
    if (m_consultas.size() >= kMaxConsultasMemorizadas)
        m_consultas.clear();
    return *m_consultas.insert(chave, std::move(t));
}

QString UAplic::clienteDaExecucao(const QString &coluna) {
    return consultaDaExecucao(QStringLiteral("SELECT * FROM CADCLI")).primeiro(coluna);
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

} // namespace qorb
