#pragma once
// The annex value-entry windows ("TFrmDigVII" ... "TFrmDigXLII"): each keeps one annex table
// (TCEMT_ANX_ + the annex number) on the manual-entry window family, a DescritorJanela plus what
// the window arranges once it is built (the tabs of the social-security annexes, the entity's
// name beside its code, the month taking digits only).
//
// What every one of them does besides the family's behaviour:
//   - "Mês" accepts digits only (annex XLI: any two characters) and a month 1 to 12; it is
//     stored with two digits ("3" becomes "03") and the year is always the exercise year of
//     CADCLI, set on "Confirmar";
//   - "Entidade" is checked in TABEMPRESA when left, the lookup opening for a code not found,
//     and the entity's name shows beside it ("???" until one is found);
//   - a save or a delete that succeeds ends silently; "Alterar" and "Excluir" without rows warn;
//   - the grid selects single cells; a double-click alters.
//
//   QWidget *w = criarJanelaDigitacao("TFrmDigVII", parent);   // a TFrmManual
//
// The annexes VII and VIII add "Preencher Valores Automaticamente" (TFrmAnexos::MontaDadosAnexos
// for the entity and month typed), and each group's "Saldo Devedor p/Mês seguinte" is worked out
// from the three values above it whenever one of them is left.

#include "DescritorJanela.h"
#include "DescritorTabela.h"

#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace qorb {

class TFrmManual;

// The annex tables the windows keep, in the catalogue's order.
const std::vector<DescritorTabela> &tabelasAnexos();
// The table of that name (case ignored); null when it is not an annex table.
const DescritorTabela *tabelaAnexo(const QString &tabela);

// The class names of the value-entry windows, in the catalogue's order.
QStringList janelasDigitacao();
// The descriptor of a window (class name compared without regard to case).
std::optional<DescritorJanela> descritorDigitacao(const QString &classe);
// A new window of that class (a TFrmManual), arranged; null for another name.
QWidget *criarJanelaDigitacao(const QString &classe, QWidget *parent = nullptr);

namespace digitacao {

// The shared parts of the windows (JanelasDigitacao.cpp).
// A descriptor with the heading, the table, the silent results and the warnings of an empty
// table, "Alterar" on a double-click, and the month and year set on "Confirmar" when the table
// has them. The window's class name is given by the table of windows.
DescritorJanela base(const char *cabecalho, const char *tabela);
CampoJanela campo(const char *rotulo, const char *coluna, Controle controle = Controle::Texto);
CampoJanela campoMes();
CampoJanela campoEntidadeAnexo();
Checagem obrig(const char *coluna, const char *mensagem);
// A date required by the value stored in the row (the date box may hold only its pattern).
Checagem obrigData(const char *coluna, const char *mensagem);
// "Campo Mês Obrigatório!" and a month 1 to 12 ("Mês Inválido!").
std::vector<Checagem> checagensMes();
// The grid: entity, month and year first where the table has them, then the columns listed,
// amounts in the pattern "#,0.00;-#,0.00".
QList<ColunaGrade> grade(const DescritorTabela &t, const QStringList &colunas);
// What every window arranges: the entity's name label, the month box, the grid's selection.
void ajustarComum(TFrmManual &w, bool mesSoDigitos = true);

// The descriptor of each window, and what a window arranges once it is built where it adds to
// ajustarComum. Social security (JanelasDigitacaoPrevidencia.cpp):
DescritorJanela anexoVII();
DescritorJanela anexoVIII();
DescritorJanela anexoXXXII();
DescritorJanela anexoXXXIII();
DescritorJanela anexoXXXIV();
DescritorJanela anexoXLI();
void ajustarPrevidencia(TFrmManual &w); // VII and VIII: the tabs and "Preencher Valores..."
void ajustarAnexoXLI(TFrmManual &w);    // the month takes any two characters
// Fiscal (JanelasDigitacaoFiscais.cpp):
DescritorJanela anexoXXIII();
DescritorJanela anexoXXIV();
DescritorJanela anexoXXV();
DescritorJanela anexoXXIX();
DescritorJanela anexoXXX();
DescritorJanela anexoXLII();

} // namespace digitacao
} // namespace qorb
