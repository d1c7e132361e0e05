#pragma once
// The annex reports ("Anexo I" ... "Anexo XLII") as data: one descriptor per annex (its
// captions, its statements, its entity condition and its columns), one builder that makes the
// built-in layout of any descriptor, and one print routine that runs the annex's statements for
// a month and an entity and hands the rows to the report layer.
//
//   const DescritorAnexo *d = descritorAnexo("IX");
//   ParametrosAnexo p = parametrosAnexo(*d, 3, 1);           // March, entity 1
//   ReportComponent rel{nomeComponenteAnexo(*d), modeloAnexo(*d)};
//   PipelineSet dados = dadosAnexo(*d, p);                     // fills header and signatures
//   renderReportToPdf(rel.tmpl, dados, "/tmp/anexo.pdf");
//
// The term of balance verification is in TermoVerificacao.h.

#include "DataPipeline.h"
#include "ReportTemplate.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace qorb {

struct ReportComponent;

// How the detail band shows a row.
enum class FormaAnexo {
    Tabela, // one line per row, one column per field
    Bloco,  // one block per row: a caption and its value on each line
    Linhas, // fixed lines per row (a caption and the fields of that line)
};

struct ColunaAnexo {
    QString titulo;     // heading ("\n" breaks lines); in Bloco form the line's caption
    QString campo;      // field of the main pipeline; empty: heading only
    double peso = 1;    // relative width
    QString formato;    // display format; empty: by kind (amounts "#,0.00;-#,0.00")
    bool valor = false; // an amount: right aligned, default amount format
    bool memo = false;  // several lines
    QString grupo;      // heading over consecutive columns of the same group
    QString campo2;     // a second field printed under the first (Nº Lei/Data)
    QString separador;  // text between campo and campo3 ("à")
    QString campo3;     // a field printed after the separator
};

// A fixed line of the Linhas form: its caption and one field per value column.
struct LinhaAnexo {
    QString rotulo;
    QStringList campos;
};

struct DescritorAnexo {
    QString numeral;         // "IX"
    QString item;            // the catalogue's caption
    QString cabecalhoJanela; // the window's heading ("Anexo IX" when empty)
    QString subtitulo;       // the report's subtitle
    QString subtitulo2;      // its second line, when there is one
    QString prefixoEntidade; // entity condition: prefix + entity + sufixoEntidade
    QString sufixoEntidade = QStringLiteral("' ");
    bool semEntidade = false;         // no entity group (always consolidated)
    bool entidadeObrigatoria = false; // the entity is required
    bool contasAnaliticas = false;    // the check box "Imprimir Somente Contas Analiticas"
    bool dataComPontos = false;       // signatures (and the statement) with {DP}
    QString sqlSaldoAte;              // Anexos II and III: the balances up to the month
    QString sql;                      // the statement of CdsRel
    FormaAnexo forma = FormaAnexo::Tabela;
    std::vector<ColunaAnexo> colunas;
    std::vector<LinhaAnexo> linhas; // Linhas form
    QString rotuloLinhas;           // Linhas form: the heading over the captions
    QString digitacao;              // the value-entry window ("TFrmDigVII"), or empty
};

// Every annex, in the catalogue's order.
const std::vector<DescritorAnexo> &descritoresAnexos();
// By numeral ("IX"), without regard to case; nullptr when there is none.
const DescritorAnexo *descritorAnexo(const QString &numeral);

// "FrmAnexoIX", "RelAnexoIX", "AnexoIX" (Anexo XVIII: "AnexXVIII"), the command line's
// "ANEXO_IX".
QString nomeFormularioAnexo(const DescritorAnexo &d);
QString nomeComponenteAnexo(const DescritorAnexo &d);
QString nomePipelineAnexo(const DescritorAnexo &d);
QString nomeCliAnexo(const DescritorAnexo &d);

// The values of one print.
struct ParametrosAnexo {
    int mes = 1;      // 1..12
    int entidade = 0; // 0: consolidated
    bool somenteAnaliticas = false;
    QString MM, M, ano, ultimoDia, D, DP, F, A;
};

// The parameters of a print for a month and an entity; reads the exercise year from CADCLI.
// Throws DatabaseError.
ParametrosAnexo parametrosAnexo(const DescritorAnexo &d, int mes, int entidade,
                                bool somenteAnaliticas = false);
// A statement with {MM}, {M}, {D}, {DP}, {F} and {A} filled (MarcasSql.h); another mark is a
// mistake of the program and throws MarcaSemValor.
QString preencherSqlAnexo(const QString &sql, const ParametrosAnexo &p);

// The built-in layout.
ReportTemplate modeloAnexo(const DescritorAnexo &d);

// Runs the statements, fills the session's header and signatures for the entity (0 when
// consolidated) and returns the pipelines of the print. Throws DatabaseError or ReportError.
PipelineSet dadosAnexo(const DescritorAnexo &d, const ParametrosAnexo &p);
// Sets the label MesAno of a template ("Mês/Ano: 03/2012").
void ajustarMesAno(ReportTemplate &t, const ParametrosAnexo &p);

// The print steps without a window: the default layout (when stored), MesAno, the data, to a
// PDF file. Throws DatabaseError or ReportError.
void imprimirAnexoPdf(const DescritorAnexo &d, const ParametrosAnexo &p, const QString &pdf);

// Registers the built-in layouts and the command-line entries of every annex and of the term
// ("ANEXO_I" ... "ANEXO_XLII", "TERMO"). Calling it again does nothing.
void registrarRelatoriosAnexos();

} // namespace qorb
