// One file's generator within the run, and the faults that end a file or the run: a value of
// the books the file cannot take ends only its file, with an ERRO saying what to fix; a
// database or disk fault ends the run, naming the file and the row.

#include "UAplic.h"

#include "Datapacket.h"
#include "Funcoes.h"
#include "TextosExecucao.h"

#include <QRegularExpression>
#include <QScopeGuard>

namespace qorb {

using execucao::semControles;
using execucao::tamanhoKb;

namespace {
// Data faults: the data's own rule, shared by every file.
const Regra kDadoImpedeArquivo{kPrefixoGeral, 27, "Valor dos dados impede a geração do arquivo"};
} // namespace

void UAplic::gerarArquivo(const ArquivoCatalogo &arquivo, const Gerador &gerador) {
    // The file is named before its generator starts, so that a failure while the generator
    // composes its statement names the right file and marks no other.
    m_ctx.ArqXML = nomeArquivoXml(arquivo);
    m_arquivo.linha = -1;
    m_geradorEmCurso = true;
    m_sondado = false;
    soltarLeiturasPassadas();
    const auto fimDoGerador = qScopeGuard([this] { m_geradorEmCurso = false; });
    // Stopped before one of its statements, or in one: the file is counted and left unwritten.
    const auto cancelado = [this] {
        if (m_arquivo.linha >= 0) {
            m_relatorio.arquivos[std::size_t(m_arquivo.linha)].status =
                QString::fromLatin1(kStatusCancelado);
            atualizarLinha(m_arquivo.linha);
        }
        ++m_progresso.P1.posicao;
        ++m_progresso.P3.posicao;
        notificarBarras();
    };
    m_sqlAtual.clear();
    m_lendoLinhas = false;
    const auto corrija = [](const QString &onde) {
        return onde.isEmpty() ? QStringLiteral("Corrija no cadastro de origem")
                              : onde + QStringLiteral(": corrija");
    };
    try {
        gerador(*this);
    } catch (const GeracaoCancelada &) {
        cancelado();
    } catch (const DatabaseError &e) {
        if (canceladaPeloBanco(e))
            cancelado();
        else if (!m_sqlAtual.isEmpty() && erroDeValor(e.text()))
            // A value of the books the statement cannot convert or compute with: only this
            // file ends.
            encerrarArquivoPorConsulta(e.text());
        else
            throw;
    } catch (const DadoInvalido &e) {
        encerrarArquivoPorDados(e.descricao(), e.resolver(), RecNo());
    } catch (const ValorInvalidoCampo &e) {
        const QString &arq = m_ctx.ArqXML;
        encerrarArquivoPorDados(
            arq + QStringLiteral(", registro ") + QString::number(RecNo()) + chaveDaLinha() +
                QStringLiteral(": o campo ") + e.campo() + QStringLiteral(" recebeu \"") +
                e.valor() + QStringLiteral("\", que ele não comporta (") +
                QString::fromUtf8(e.what()) + QStringLiteral("). O arquivo não foi gerado."),
            corrija(ondeSeMantemArquivo(arq)) + QStringLiteral(" o valor que alimenta o campo ") +
                e.campo(),
            RecNo());
    } catch (const ConversionError &e) {
        // A value the value rules cannot read (a date that is not one).
        const QString &arq = m_ctx.ArqXML;
        encerrarArquivoPorDados(
            arq + QStringLiteral(", registro ") + QString::number(RecNo()) + chaveDaLinha() +
                QStringLiteral(": ") + QString::fromUtf8(e.what()) +
                QStringLiteral(". O arquivo não foi gerado."),
            corrija(ondeSeMantemArquivo(arq)) + QStringLiteral(" o valor deste registro"), RecNo());
    }
}

QString UAplic::chaveDaLinha() const {
    if (m_linha < 0 || m_linha >= m_cdsGeral.linhas())
        return QString();
    // The row's identifying columns, as the statement names them.
    static const QRegularExpression chave(
        QStringLiteral("(NUMERO|CODIGO|IDENTIFICACAO|NUMPORTARIA|NUMADITIVO)$"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList partes;
    for (int c = 0; c < m_cdsGeral.colunas() && partes.size() < 3; ++c) {
        const QString nome = m_cdsGeral.campos()[c];
        const QString v = m_cdsGeral.texto(m_linha, c).trimmed();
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
    if (m_arquivo.linha < 0) {
        // The generator failed before it opened its file: list the file.
        LinhaArquivo l;
        l.arquivo = m_ctx.ArqXML;
        l.tipo = TipoPasta();
        adicionarLinha(std::move(l));
    }
    Log(kDadoImpedeArquivo, Severidade::Erro, descricao, resolver, registro);
    // Nothing of the file is written: an earlier copy went when it was opened.
    LinhaArquivo &l = m_relatorio.arquivos[std::size_t(m_arquivo.linha)];
    l.registros = QString::number(l.quantidade);
    l.data = agora().date().toString(QStringLiteral("dd/MM/yyyy"));
    l.gravado = false;
    l.bytes = 0;
    l.tamanho = m_opcoes.somenteVerificar ? QString() : tamanhoKb(0);
    l.status = QString::number(m_arquivo.erros) + QStringLiteral(" REGISTROS COM ERROS!");
    l.icone = IconeArquivo::ComErros;
    atualizarLinha(m_arquivo.linha);
    fimDoArquivo();
}

void UAplic::encerrarArquivoPorConsulta(const QString &erro) {
    const QString sql = m_sqlAtual;
    const QString &arq = m_ctx.ArqXML;
    std::optional<DiagnosticoDados> d;
    try {
        d = diagnosticarConsulta(sql, erro);
    } catch (const std::exception &) {
        d.reset(); // the search itself failed: the message below still names the file
    }
    const QString banco = semControles(erro.simplified().left(200));
    if (d) {
        encerrarArquivoPorDados(
            arq + QStringLiteral(": ") + d->registro + QStringLiteral(", coluna ") + d->tabela +
                '.' + d->coluna + QStringLiteral(" com o valor \"") + d->valor +
                QStringLiteral("\", que deve ser ") + d->esperado +
                QStringLiteral(". O arquivo não foi gerado. (Mensagem do banco de dados: ") +
                banco + QLatin1Char(')'),
            d->onde + QStringLiteral(": corrija ") + d->coluna + QStringLiteral(" de ") +
                d->registro,
            0);
    } else {
        encerrarArquivoPorDados(
            arq +
                QStringLiteral(": um valor dos dados lidos por este arquivo não pôde ser "
                               "convertido ou calculado pelo banco de dados, e a linha não "
                               "foi identificada. O arquivo não foi gerado. (Mensagem do "
                               "banco de dados: ") +
                banco + QLatin1Char(')'),
            QStringLiteral("Verifique os valores numéricos e datas dos cadastros lidos por ") +
                arq + QStringLiteral(" (a consulta está na página \"SQL dos Arquivos\")"),
            0);
    }
}

void UAplic::registrarFalhaDoArquivo(const std::exception &e) {
    // A file written while the run went on names itself when its failure comes out.
    if (std::exchange(m_falhaRegistrada, false))
        return;
    m_relatorio.arquivoFalha = m_ctx.ArqXML;
    m_relatorio.registroFalha = m_lendoLinhas && m_linha < m_cdsGeral.linhas() ? RecNo() : 0;
    if (m_arquivo.linha >= 0) {
        LinhaArquivo &l = m_relatorio.arquivos[std::size_t(m_arquivo.linha)];
        l.icone = IconeArquivo::ComErros;
        // A file that could not be written is not there: never listed as written.
        if (const auto *d = dynamic_cast<const DatapacketError *>(&e);
            d && d->file() == m_ctx.Caminho + m_ctx.Pasta + l.arquivo) {
            l.status = QString::fromUtf8(kStatusFalhaGravacao);
            l.gravado = false;
            l.bytes = 0;
        }
        atualizarLinha(m_arquivo.linha);
    } else if (!m_ctx.ArqXML.isEmpty()) {
        // The generator failed before it opened its file: list the file as failed.
        LinhaArquivo l;
        l.arquivo = m_ctx.ArqXML;
        l.tipo = TipoPasta();
        l.icone = IconeArquivo::ComErros;
        adicionarLinha(std::move(l));
    }
}

} // namespace qorb
