#pragma once
// Stored report layouts. Every report window owns a report component (ReportComponent) whose
// template is its built-in layout; users keep layouts of their own in RB_RELATORIOS, keyed by
// the window's name and the component's name (both upper case), and may mark one of them as
// the default. TdmRelatorios loads the default one before every print, in a window or not:
//
//   dmRelatorios().CarregarLayoutPadrao("FrmAnexoIX", rel);
//
// The layout manager window the "Layout" buttons open is AbrirGerenciadorLayout (TFRelatorio.h).
//
// The built-in layouts themselves are registered by name (registrarLayoutPadrao), so a window,
// the command line and the manager can all make the product's layout of a report.

#include "DataPipeline.h"
#include "ReportTemplate.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace qorb {

// A report component: its name ("RelAnexoIX"), the template it prints with, the template's
// file name, and the data of its window's last print.
struct ReportComponent {
    QString name;
    ReportTemplate tmpl;
    QString templateFileName;
    PipelineSet pipelines;
    // True once the window has printed: the manager previews only then.
    bool pipelinesActive = false;

    // Gives the pipelines of a print (and marks them active).
    void setPipelines(const PipelineSet &data) {
        pipelines = data;
        pipelinesActive = true;
    }
};

// Built-in layouts, by name without regard to case: the report component's name, or
// "window.component" where a component's name is shared by several windows.
using CriadorLayout = std::function<ReportTemplate()>;
void registrarLayoutPadrao(const QString &nome, CriadorLayout criador);
// The registered layout, made afresh; empty when the name is not registered.
std::optional<ReportTemplate> layoutPadrao(const QString &nome);
QStringList layoutsPadrao(); // sorted
// A component of that name holding the registered layout (an empty template when there is
// none registered).
ReportComponent componentePadrao(const QString &nome);

class TdmRelatorios {
public:
    // "SELECT * FROM RB_RELATORIOS WHERE PASTA = 0 AND FORMULARIO =:FORM AND COMPONENTE =:REPORT"
    static const QString kSqlItens;
    // The same restricted to PADRAO = 'S'.
    static const QString kSqlPadrao;

    // Loads the report's default layout into its template when one is stored and returns true.
    // Otherwise clears the template's file name and returns false: the report keeps the layout
    // it holds. Throws DatabaseError (the table cannot be read) or
    // ReportError (the stored layout cannot be read).
    bool CarregarLayoutPadrao(const QString &formulario, ReportComponent &relatorio);
};

// The data module of the process.
TdmRelatorios &dmRelatorios();

} // namespace qorb
