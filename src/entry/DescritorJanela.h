#pragma once
// What one manual-entry window adds to the shared behaviour of TFrmManual: its heading, the
// entry fields (label, column, kind of control, list items, lookup), the grid's columns, the
// buttons it has, its checks in order with their messages, and hooks for the rules that are
// its own (defaults on "Incluir", a field that enables another, a check against the database).
//
//   DescritorJanela d;
//   d.classe = "TFrmConsorcio";
//   d.cabecalho = "Lançamento Manual de Consórcios";
//   d.tabela = "TCEMT_CONSORCIO";
//   d.campos = {campoEntidade(), {"Data Inicio", "DATAINICIO", Controle::Data}, ...};
//   d.checagens = {obrigatorio("EMPRESA", "Campo Entidade Obrigatório!!!"), ...};

#include "ClientDatasetModel.h"
#include "Messages.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace qorb {

class TFrmLocaliza;
class TFrmManual;
struct DescritorTabela;

enum class Controle {
    Texto,  // an edit box (the column's pattern, if any)
    Data,   // a date box, DD/MM/YYYY
    Lista,  // a drop-down list that stores the chosen item's text (or, given valores, the
            // value in the item's place: a code shown by its description)
    Marca,  // a check box storing valores[0] when ticked, valores[1] when not
    Opcoes, // a radio group storing the value of the chosen item
    Memo,   // a multi-line box
};

// A code picked in a lookup dialog. When the field is left holding a code that the check does
// not find, the dialog opens as if the field's button had been clicked; on OK the chosen code
// goes into the column.
struct Pesquisa {
    // The check by statement: one bound parameter, the code; any row means found.
    QString sqlConfere;
    // Or the check in a court reference table: the title of its entry in tabelasInternas()
    // ("T.I. BANCO"); the dialog is then the reference-table lookup.
    QString tabelaInterna;
    // The lookup dialog of a statement check, the statement it lists (empty: its own) and the
    // column read on OK.
    std::function<TFrmLocaliza *(QWidget *parent)> dialogo;
    QString sqlDialogo;
    QString colunaResultado;
    bool espera = false; // the wait window while the dialog loads
};

struct CampoJanela {
    QString rotulo;
    QString coluna;
    Controle controle = Controle::Texto;
    QStringList itens;   // list items; radio items
    QStringList valores; // radio and list values, in the order of the items; check box
                         // {ticked, not}
    std::optional<Pesquisa> pesquisa;
    bool somenteLeitura = false; // shown, never edited
    QString mascara;             // replaces the column's entry pattern
    QString dica;                // tool tip
};

// A check of "Confirmar": when falha answers true, the message is shown as a warning, the focus
// goes to the column's control and nothing is saved.
struct Checagem {
    QString coluna;
    QString mensagem;
    std::function<bool(TFrmManual &)> falha;
    // A message built from the row ("... na data de " + the date + "!!!"); replaces mensagem.
    std::function<QString(TFrmManual &)> montarMensagem;
};

// The field is missing by the required-field rule (TFrmManual::faltando).
Checagem obrigatorio(const QString &coluna, const QString &mensagem);
// The same, only when the condition holds.
Checagem obrigatorioSe(std::function<bool(TFrmManual &)> condicao, const QString &coluna,
                       const QString &mensagem);

// The results of a save and of a delete.
struct MensagensResultado {
    QString gravado = QStringLiteral("Registro Gravado com Sucesso!!!");
    QString erroGravar = QStringLiteral("Erro ao Gravar o Regitro!!!");
    QString excluido = QStringLiteral("Registro Excluído com Sucesso!!!");
    QString erroExcluir = QStringLiteral("Erro ao Excluir o Regitro!!!");
    // Plain message boxes, without caption or icon, instead of information and error dialogs.
    bool simples = false;
    // The save error as an information box captioned "Informação" instead of an error dialog.
    bool erroInformativo = false;
    // An empty gravado or excluido: the save or the delete ends silently.
    // "Alterar" and "Excluir" with no row.
    QString semAlterar = QStringLiteral("Não existem registros para alterar!!!");
    QString semExcluir = QStringLiteral("Não existem registros para excluir!!!");
    // Those two as warnings captioned "Atenção" instead of information.
    bool semRegistrosAtencao = false;
};

struct BotaoExtra {
    QString texto; // "Importar"
    QString nome;  // object name
    std::function<void(TFrmManual &)> acao;
};

struct DescritorJanela {
    QString classe;    // the window's class name ("TFrmConsorcio")
    QString cabecalho; // the heading line
    QString tabela;    // the table kept (descritorTabela)
    // The table's descriptor when it is not one of descritoresTabelas() (the annex tables);
    // it must outlive the window.
    const DescritorTabela *tabelaPropria = nullptr;
    std::vector<CampoJanela> campos;
    QList<ColunaGrade> grade; // the grid's columns; empty: every column of the dataset
    QStringList legendas;     // explanatory captions under the fields

    bool incluir = true;
    bool alterar = true;
    bool excluir = true;
    // "Alterar" named BTNALTERA: a double-click on the grid alters.
    bool btnAltera = false;
    // The rows are read again after a save and a cancel (tables numbered by the database).
    bool recarregar = false;
    // The window asks for the court program folder when it is shown.
    bool precisaPastaAplic = false;
    // A wait window shows while the rows are read on show.
    bool esperaAoMostrar = false;
    // The rows are edited in the grid itself, without an entry panel: "Alterar" keeps the grid
    // enabled and lets its editable columns (ColunaGrade::editavel) take input cell by cell,
    // row after row; "Confirmar" saves every row changed in one transaction. Browsing, the grid
    // is enabled and read-only.
    bool edicaoNaGrade = false;
    // Errors raised by the dataset itself (a refused value, post, edit, delete) go to the
    // database error translator; otherwise they are shown as they are.
    bool errosAoTradutor = false;
    std::vector<Checagem> checagens;
    MensagensResultado mensagens;
    std::vector<BotaoExtra> botoes;

    // Hooks, each optional.
    std::function<void(TFrmManual &)> aoMostrar;  // after the rows were read on show
    std::function<void(TFrmManual &)> aoIncluir;  // the new row's defaults
    std::function<void(TFrmManual &)> aoAlterar;  // the window's restrictions
    std::function<void(TFrmManual &)> aposGravar; // after a successful save
    std::function<void(TFrmManual &)> aoCancelar; // back in browse mode after a cancel
    // After the checks of "Confirmar", before the row is saved (values the window sets itself);
    // false stops the save, still editing.
    std::function<bool(TFrmManual &)> antesGravar;
    // A field left while editing (after its code check).
    std::function<void(TFrmManual &, const QString &coluna)> aoSair;
    // A list, check box or radio group changed by the user.
    std::function<void(TFrmManual &, const QString &coluna)> aoMudar;
};

// The entity field "Entidade" → EMPRESA (or another column), checked on leaving it and picked in
// the entity lookup.
CampoJanela campoEntidade(const QString &coluna = QStringLiteral("EMPRESA"));

// A window made from the table alone: an edit box per column (date boxes for dates), required
// columns checked as "Campo " + column + " Obrigatório!!!". Used where no window of its own
// exists yet, and by the tests of the shared behaviour.
DescritorJanela descritorGenerico(const DescritorTabela &tabela);

} // namespace qorb
