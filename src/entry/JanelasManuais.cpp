// The manual-entry windows built so far on the window family: the shared ways to write their
// fields, and the registry of the windows by class name.
#include "JanelasManuais.h"

#include "BaseDados.h"
#include "Datapacket.h"
#include "Funcoes.h"
#include "JanelasManuais2.h"
#include "JanelasManuaisComum.h"
#include "Messages.h"
#include "Paths.h"
#include "RecordDataset.h"
#include "TFrmLocaliza.h"
#include "TFrmManual.h"

#include <QDate>
#include <QFileInfo>

namespace qorb {
namespace janelas {

CampoJanela campo(const char *rotulo, const char *coluna, Controle controle, QStringList itens,
                  QStringList valores) {
    CampoJanela c;
    c.rotulo = QString::fromUtf8(rotulo);
    c.coluna = QString::fromLatin1(coluna);
    c.controle = controle;
    c.itens = std::move(itens);
    c.valores = std::move(valores);
    return c;
}

Checagem obrig(const char *coluna, const char *mensagem) {
    return obrigatorio(QString::fromLatin1(coluna), QString::fromUtf8(mensagem));
}

QStringList itens(std::initializer_list<const char *> l) {
    QStringList r;
    for (const char *i : l)
        r << QString::fromUtf8(i);
    return r;
}

CampoJanela campoTabelaInterna(const char *rotulo, const char *coluna, const char *titulo) {
    CampoJanela c = campo(rotulo, coluna);
    Pesquisa p;
    p.tabelaInterna = QString::fromUtf8(titulo);
    c.pesquisa = p;
    return c;
}

CampoJanela campoPesquisa(const char *rotulo, const char *coluna, const char *sqlConfere,
                          std::function<TFrmLocaliza *(QWidget *)> dialogo, QString sqlDialogo,
                          const char *resultado) {
    CampoJanela c = campo(rotulo, coluna);
    Pesquisa p;
    p.sqlConfere = QString::fromLatin1(sqlConfere);
    p.dialogo = std::move(dialogo);
    p.sqlDialogo = std::move(sqlDialogo);
    p.colunaResultado = QString::fromLatin1(resultado);
    c.pesquisa = p;
    return c;
}

void carregarLista(TFrmManual &w, const QString &coluna, const QString &arquivo,
                   const QString &colunaCodigo, const QString &colunaDescricao) {
    const QString pasta = w.pastaAplic();
    if (pasta.isEmpty())
        return;
    const QString caminho = findInFolderNoCase(pasta, arquivo);
    if (!QFileInfo(caminho).isFile())
        return;
    RecordDataset t;
    try {
        loadDatapacket(t, caminho);
    } catch (const DatapacketError &e) {
        mostrarErro(e.message());
        return;
    }
    const int c = t.fieldIndex(colunaCodigo);
    const int d = t.fieldIndex(colunaDescricao);
    if (c < 0 || d < 0)
        return;
    QStringList itens, valores;
    for (int r = 0; r < t.rowCount(); ++r) {
        valores << t.value(r, c).trimmed();
        itens << t.value(r, d);
    }
    w.definirItens(coluna, itens, valores);
}

} // namespace janelas

namespace {
using namespace janelas;

using Fabrica = DescritorJanela (*)();
const std::vector<std::pair<const char *, Fabrica>> &fabricas() {
    static const std::vector<std::pair<const char *, Fabrica>> f{
        {"TFrmLeiManual", lei},
        {"TFrmAudiencia", audiencia},
        {"TFrmAnexo", anexo},
        {"TFrmEstimativa", estimativa},
        {"TFrmBcoNOficial", bancoNaoOficial},
        {"TFrmConsorcio", consorcio},
        {"TFrmConselho", conselho},
        {"TFrmConselhomembro", conselhoMembro},
        {"TFrmConselhoReuniao", conselhoReuniao},
        {"TFrmPrevBeneficio", prevBeneficio},
        {"TFrmPrevContribuicao", prevContribuicao},
        {"TFrmPrevDespesa", prevDespesa},
        {"TFrmPrevFolha", prevFolha},
        {"TFrmPrevRecurso", prevRecurso},
        {"TFrmSci", sci},
        {"TFrmCiNormas", ciNormas},
        {"TFrmCiPlano", ciPlano},
        {"TFrmCadResp", cadResp},
        {"TFrmRemResp", remResp},
        {"TFrmRespAtiv", respAtiv},
        {"TFrmRespBem", respBem},
        {"TFrmRespDiv", respDiv},
        {"TFrmDividaSaldo", dividaSaldo},
        {"TFrmLdoRisco", ldoRisco},
    };
    static const std::vector<std::pair<const char *, Fabrica>> todas = [] {
        auto v = f;
        v.insert(v.end(), janelasManuais2().begin(), janelasManuais2().end());
        return v;
    }();
    return todas;
}

} // namespace

QStringList janelasManuaisConstruidas() {
    QStringList l;
    for (const auto &[nome, f] : fabricas())
        l << QString::fromLatin1(nome);
    return l;
}

std::optional<DescritorJanela> descritorJanela(const QString &classe) {
    for (const auto &[nome, f] : fabricas())
        if (classe.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
            return f();
    return std::nullopt;
}

QWidget *criarJanelaManual(const QString &classe, QWidget *parent, const QVariantMap &args) {
    std::optional<DescritorJanela> d = descritorJanela(classe);
    if (!d)
        return nullptr;
    return new TFrmManual(std::move(*d), parent, args);
}

} // namespace qorb
