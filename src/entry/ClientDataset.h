#pragma once
// A client dataset over the shared connection: the rows of one SELECT held in memory, a current
// row, browse/edit/insert states, and a cache of the user's changes that applyUpdates writes to
// one table. An update or a delete finds its database row by the values the row was read with
// (every column that can be compared), and must touch exactly one row; anything else counts as
// a failed row. The settings windows, the lookup dialogs and the manual-entry windows work on it.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace qorb {

class RecordDataset;

// A refused dataset operation: a required field without a value, a value the field cannot hold,
// an edit on a closed or empty dataset. The text is the one the error translator recognises
// ("Field 'NOME' must have a value").
class DatasetError : public std::runtime_error {
public:
    explicit DatasetError(const QString &text)
        : std::runtime_error(text.toStdString()), m_text(text) {}
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

enum class TipoCampo { Texto, Inteiro, Numerico, Real, Data, DataHora, Hora, Blob };

struct CampoDataset {
    QString nome;
    TipoCampo tipo = TipoCampo::Texto;
    int largura = 0; // characters of a text field (0 = unknown)
    int casas = 0;   // decimals of a numeric field
    bool obrigatorio = false;
    bool somenteLeitura = false;
    bool naBusca = true; // compared when an update or delete looks for its row
};

class ClientDataset : public QObject {
    Q_OBJECT

public:
    enum class Estado { Fechado, Navegando, Editando, Inserindo };
    enum class Situacao { Inalterada, Modificada, Inserida };

    explicit ClientDataset(QObject *parent = nullptr);
    ~ClientDataset() override;

    // The statement and its bound parameters; takes effect on the next open().
    void setCommandText(const QString &sql, const QVariantList &parametros = {});
    const QString &commandText() const { return m_sql; }
    const QVariantList &parametros() const { return m_parametros; }

    // Runs the statement on DM() and loads its rows. Throws DatabaseError.
    void open();
    void close();
    // Close and open again, keeping the current row number where it still exists.
    void refresh();
    bool active() const { return m_estado != Estado::Fechado; }

    // Loads the fields and rows of an in-memory record dataset (a court table read from its file).
    void carregar(const RecordDataset &origem);
    // Loads fields and rows given directly (tests, computed lists).
    void carregar(std::vector<CampoDataset> campos, std::vector<QVariantList> linhas);

    // Fields.
    int fieldCount() const { return int(m_campos.size()); }
    const CampoDataset &field(int i) const { return m_campos.at(std::size_t(i)); }
    const std::vector<CampoDataset> &fields() const { return m_campos; }
    int fieldIndex(const QString &nome) const; // without regard to case; -1 when absent
    void setRequired(const QString &campo, bool obrigatorio = true);
    void setReadOnly(const QString &campo, bool somenteLeitura = true);
    void setInWhere(const QString &campo, bool naBusca);

    // Rows and the current row.
    int recordCount() const { return int(m_linhas.size()); }
    bool isEmpty() const { return m_linhas.empty(); }
    int recNo() const { return m_atual; } // -1 when there is no row
    // Moves the current row; a pending edit is posted first (it may throw DatasetError).
    void setRecNo(int linha);
    void first() { setRecNo(0); }
    // Finds the first row whose field equals the text (as text, case ignored); moves to it.
    bool locate(const QString &campo, const QString &valor);

    QVariant value(int linha, int campo) const;
    QVariant value(int linha, const QString &campo) const;
    QVariant value(const QString &campo) const { return value(m_atual, campo); }
    // The value as the windows show it (textoDoValor: dates dd/mm/yyyy, decimal comma).
    QString text(int linha, int campo) const;
    QString text(int linha, const QString &campo) const;
    QString text(const QString &campo) const { return text(m_atual, campo); }
    bool isNull(const QString &campo) const { return value(campo).isNull(); }

    // Sets a field of the current row, which must be in edit or insert. An empty text is null.
    // Texts longer than the field are cut. Throws DatasetError.
    void setValue(const QString &campo, const QVariant &valor);
    void setValue(int campo, const QVariant &valor);

    // States.
    Estado state() const { return m_estado; }
    bool editando() const { return m_estado == Estado::Editando || m_estado == Estado::Inserindo; }
    void edit();
    void append();
    void post();
    void cancel();
    void deleteRecord();
    // Refuses insertions silently (append() does nothing).
    void setInsercaoPermitida(bool permitida) { m_insercaoPermitida = permitida; }
    // Called with each new row before it is shown (defaults such as CODIGO = 0).
    std::function<void(ClientDataset &)> onNewRecord;

    // Cached changes.
    int changeCount() const;
    bool hasChanges() const { return changeCount() > 0; }
    Situacao situacao(int linha) const;
    // Forgets the cached changes: every row as read (changes undone).
    void cancelUpdates();
    // Accepts the cached changes as read (after a successful apply).
    void mergeChangeLog();

    // The table may hold rows equal in every column (it has no key): an update or a delete then
    // changes one of the rows found by all the row's values ("ROWS 1"; such rows cannot be told
    // apart), text blobs compared too. Otherwise a row found twice is a failed row.
    void setLinhasIguais(bool podem) { m_linhasIguais = podem; }

    // The table that applyUpdates writes.
    void setUpdateTable(const QString &tabela) { m_tabela = tabela; }
    const QString &updateTable() const { return m_tabela; }
    // Writes the cached changes to the table, each row on its own statement, inside whatever
    // transaction is active. Stops once more than maxErrors rows failed (-1: no limit). Rows
    // written are merged; failed rows stay cached. Returns the number of failed rows.
    int applyUpdates(int maxErrors = -1);
    // Receives the database's text of each row that failed to be written.
    std::function<void(const QString &mensagem)> onReconcileError;

signals:
    void resetado(); // opened, closed, reloaded
    void linhaAlterada(int linha);
    void linhaInserida(int linha);
    void linhaRemovida(int linha);
    void registroAtualMudou(int linha);
    void estadoMudou();

private:
    struct Linha {
        QVariantList valores;
        std::optional<QVariantList> original; // as read, once the row was changed
        Situacao situacao = Situacao::Inalterada;
        bool removida = false;
    };

    void carregarInterno(std::vector<CampoDataset> campos, std::vector<QVariantList> linhas);
    void checarAtivo() const;
    void checarCampo(int campo) const;
    QVariant normalizar(int campo, const QVariant &valor) const;
    QVariant converter(int campo, const QVariant &valor) const;
    bool pertenceAoDestino(int campo) const;
    void definirEstado(Estado e);
    bool aplicarLinha(const Linha &linha, QString &erro);
    bool aplicarRemocao(const Linha &linha, QString &erro);
    // Runs a write that must touch exactly one row ("alteração"/"exclusão" names it in the
    // message for more than one); database errors also go to onReconcileError.
    bool executarUmaLinha(const QString &sql, const QVariantList &parametros,
                          const QString &operacao, QString &erro);
    QString condicao(const QVariantList &valores, QVariantList &parametros) const;
    // " ROWS 1" when the table may hold equal rows and the condition compares every column.
    QString umaDasIguais() const;

    QString m_sql;
    QVariantList m_parametros;
    QString m_tabela;
    std::vector<CampoDataset> m_campos;
    std::vector<QString> m_origens; // the table each column was read from, when known
    // Required and read-only settings made by the window, kept across reopens.
    std::vector<std::pair<QString, bool>> m_ajustesObrigatorio;
    std::vector<std::pair<QString, bool>> m_ajustesLeitura;
    std::vector<Linha> m_linhas;
    std::vector<Linha> m_removidas; // deleted rows awaiting apply
    int m_atual = -1;
    Estado m_estado = Estado::Fechado;
    QVariantList m_copia; // the row's values before edit(), for cancel()
    bool m_insercaoPermitida = true;
    bool m_linhasIguais = false;
};

// Saves what a window edited: posts a pending edit, then applies the cached changes inside the
// shared transaction, committing when every row was written and rolling back otherwise. A
// refused post and database errors go to the error translator. Returns the failed-row count it
// leaves in DM().Erros (0 = saved), or -1 when the post itself was refused (nothing applied).
int gravarNaTransacao(ClientDataset &dataset, int maxErros);

// An amount as the grids and entry boxes show it: thousands' points, a decimal comma and the
// column's decimals ("1.500,50").
QString textoComMilhar(double valor, int casas);

} // namespace qorb
