// Short ways to write the fields and checks of a manual-entry window's descriptor.
#include "CamposJanela.h"

#include "BaseDados.h"
#include "Datapacket.h"
#include "Funcoes.h"
#include "Messages.h"
#include "Paths.h"
#include "RecordDataset.h"
#include "TFrmLocaliza.h"
#include "TFrmManual.h"

#include <QDate>
#include <QFileInfo>

namespace qorb {
namespace janelas {

// The label is read as UTF-8 so accented text survives, while the column name is read as Latin-1.
// The lists are moved into the field rather than copied.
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

// Wraps obrigatorio(), turning the C-string column and message into QString in the same encodings
// that campo uses.
Checagem obrig(const char *coluna, const char *mensagem) {
    return obrigatorio(QString::fromLatin1(coluna), QString::fromUtf8(mensagem));
}

// Converts each literal as UTF-8, keeping the order in which it was given.
QStringList itens(std::initializer_list<const char *> l) {
    QStringList r;
    for (const char *i : l)
        r << QString::fromUtf8(i);
    return r;
}

// Only the pesquisa's tabelaInterna is set, so the rest of the Pesquisa keeps its defaults.
CampoJanela campoTabelaInterna(const char *rotulo, const char *coluna, const char *titulo) {
    CampoJanela c = campo(rotulo, coluna);
    Pesquisa p;
    p.tabelaInterna = QString::fromUtf8(titulo);
    c.pesquisa = p;
    return c;
}

// Fills the four lookup parts: the check statement, the dialog factory, the dialog's statement and
// the result column. The statements and column are read as Latin-1.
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

// Every failure stops quietly and leaves the list as it was: no application folder, no matching
// file, or a column that is missing. Only an unreadable datapacket shows an error, and then it
// returns.
void carregarLista(TFrmManual &w, const QString &coluna, const QString &arquivo,
                   const QString &colunaCodigo, const QString &colunaDescricao) {
    const QString pasta = w.pastaAplic();
    if (pasta.isEmpty())
        return;
    // The file is looked up in the folder ignoring the case of its name.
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
        // Only the stored code is trimmed, so padding does not reach saved values. Descriptions
        // are shown exactly as read.
        valores << t.value(r, c).trimmed();
        itens << t.value(r, d);
    }
    w.definirItens(coluna, itens, valores);
}

} // namespace janelas
} // namespace qorb
