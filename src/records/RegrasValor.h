#pragma once
// What the record generators share besides the run itself: the value rules that turn a
// database value into the text of a file field, the record writer, the splicing of the run's
// values into a statement, the log calls, and the checks and court-table lookups that many
// generators repeat.
//
// A generator reads like this (kOrgaoNome declared above it as
// `const Regra kOrgaoNome{"ORGAO", 1, "Nome do Orgão não informado"};`):
//
//   void ORGAO(UAplic &a) {
//       gerarArquivo(a, "ORGAO", preencher(a, mensal(a) ? kOrgaoMensal : kOrgao), true,
//                    [](UAplic &a, RecordDataset &ds) {
//           if (vazio(a.campo("ORG_NOME")))
//               erro(a, kOrgaoNome, "Nome do Orgão ... (Poder:" + a.campo("ORG_CODIGO") + ")",
//                    "Módulo ...");
//           gravar(ds, {{"ORG_Codigo", S(a.campo("ORG_CODIGO"), 2)},
//                       {"ORG_Nome", S(a.campo("ORG_NOME"), 120)}});
//       });
//   }

#include "Geradores.h"
#include "UAplic.h"

#include <QString>
#include <initializer_list>
#include <utility>

namespace qorb {

// ---- Value rules. Each takes the value as the database session reads it (dates dd/mm/yyyy,
// numbers with the decimal comma) and gives the field text.
namespace regras {

// S(n): the first n characters; no padding, no trimming.
QString S(const QString &valor, int n);
// D: the date as DD/MM/YYYY; "00/00/0000" when empty.
QString D(const QString &valor);
// V: the amount rounded to two decimals, point separator, minus sign in front ("-3.00");
// "0.00" when empty.
QString V(const QString &valor);
// V1: as V with one decimal; an empty value still gives "0.00".
QString V1(const QString &valor);
// I: the text unchanged; "0" when empty.
QString I(const QString &valor);
// Z(n): only the digits, padded on the left with zeros to n; of a longer run the rightmost n.
QString Z(const QString &valor, int n);
// The CPF/CNPJ/CEI mask: 14 digits NN.NNN.NNN/NNNN-NN, 12 NN.NNN.NNNNN-NN, 11 NNN.NNN.NNN-NN,
// any other count the bare digits.
QString cpfCnpj(const QString &valor);
// The CEP mask: 8 digits become NNNNN-NNN; anything else unchanged.
QString cep(const QString &valor);
// "Empty" in a check: no characters, or only blanks.
bool vazio(const QString &texto);
// A law as the files carry it: Z(5) of the number, "/", the year (NNNNN/YYYY).
QString numeroLei(const QString &numero, const QString &ano);

} // namespace regras

// ---- The record writer.

// One field of a record: its name in the layout and its text (empty text: null field).
using Campo = std::pair<const char *, QString>;

// Appends one record to the file's dataset with every field of its layout, given in the
// layout's order. A field missing, extra or out of order is a programming error and throws
// std::logic_error naming it, so a generator that does not match its layout fails its first
// test instead of writing a wrong file.
void gravar(RecordDataset &ds, std::initializer_list<Campo> campos);

// ---- The run's values.

// The statement with the run's values spliced in: {Mes}, {Ano}, {Dia}, {DTemp}, {Entidade},
// and the generator's own placeholders given in `extras` ({"Coluna", "TOTAL"} replaces
// "{Coluna}"). Every substitution goes through here; a statement that still holds a "{Name}"
// when it reaches the run's SQL step raises ErroGerador naming the file and the placeholder,
// before the database sees it.
using Substituicao = std::pair<const char *, QString>;
QString preencher(const UAplic &a, const char *sql,
                  std::initializer_list<Substituicao> extras = {});
QString preencher(const UAplic &a, const QString &sql,
                  std::initializer_list<Substituicao> extras = {});

// A text from the database as an SQL string literal: in apostrophes, each apostrophe inside
// doubled, so that no value can end the literal or change the statement ("D'AVILA" ->
// 'D''AVILA'). Use it for every database text spliced into a statement that cannot be bound.
QString citar(const QString &texto);

// The statement of each remittance type, given explicitly: a generator names the text it runs
// for each type it serves, and a run of a type it does not list raises ErroGerador instead of
// falling back to some other type's statement.
struct PorTipo {
    const char *cargaInicial = nullptr;
    const char *orcamento = nullptr;
    const char *mensal = nullptr;
    const char *tempestivo = nullptr;
};
// The raw text (placeholders not yet replaced) for the run's type.
const char *doTipo(const UAplic &a, const PorTipo &tabela);
// The text for the run's type with the run's values spliced in.
QString sqlDoTipo(const UAplic &a, const PorTipo &tabela,
                  std::initializer_list<Substituicao> extras = {});

// The remittance type of the run.
bool cargaInicial(const UAplic &a);
bool orcamento(const UAplic &a);
bool mensal(const UAplic &a);
bool tempestivo(const UAplic &a);

// ---- Log calls on the current row of the statement. Each names its rule (RegrasLog.h): a
// constant declared at namespace scope in the source of the check, whose code is the court file
// and the check's number ("EMPENHO.01"), or "GERAL" and a number for a check several files share.
void erro(UAplic &a, const Regra &regra, const QString &descricao, const QString &resolver);
void advertencia(UAplic &a, const Regra &regra, const QString &descricao, const QString &resolver);

// ---- Courses that differ from the common one (Geradores.h, gerarArquivo).

// The common course with a court table loaded (ArqAplic) once the file is open and before the
// statement runs.
void gerarArquivo(UAplic &a, const QString &arquivo, const QString &tabelaAplic, const QString &sql,
                  bool filtroEntidade, const PorLinha &porLinha);

// Walks rows that were not read by the run's query step (a dataset built by the generator):
// they become the current rows of the run, the progress bar counts them, and RecNo numbers
// them from 1. The file must already be open.
void percorrer(UAplic &a, Tabela linhas, const std::function<void(UAplic &)> &porLinha);

// ---- Court tables and shared checks.

// The court bank table ("banco") must be loaded: the code is in its column BCO_CODIGO.
bool bancoNoAplic(const UAplic &a, const QString &codigo);
// The same, among the rows whose BCO_OFICIAL is "N" (non-official banks).
bool bancoNaoOficialNoAplic(const UAplic &a, const QString &codigo);

// Whether the file is in the output folder of the run (Caminho + Pasta), the name compared
// without regard to case. A PDF attachment that is there but is not a real PDF (empty, cut
// off, another kind of file under a .PDF name) is a finding of its own on the current row: an
// ADVERTENCIA naming the file and the problem; it still counts as present, so the generator
// does not also call it missing.
bool existeNaPastaDoTipo(UAplic &a, const QString &arquivo);

// The supplier's identification checked as the general register checks it: the CPF/CNPJ mask
// of the number; a CPF (14 characters masked) or a CNPJ (18) must pass its check digits. Logs
// on the current row with the supplier number in the texts. The person type is the one given,
// or "1" for a CPF and "2" for a CNPJ when none is given, and empty for any other identification.
struct IdentificacaoFornecedor {
    QString identificacao;
    QString tipoPessoa;
};
IdentificacaoFornecedor verificaIdentificacaoFornecedor(UAplic &a, const QString &numero,
                                                        const QString &tipoPessoa,
                                                        const QString &fornecedor);

// The court code of an accounting revenue code: converted with DEVOLVE_CODRE and looked up in
// the court table "ESPECIFICACAO_RECEITA" (which must be loaded); an ADVERTENCIA on the current
// row when the conversion fails or the code is not in the table. Returns the converted code in
// every case.
QString ProcuraReceitaManual(UAplic &a, const QString &codigo);

} // namespace qorb
