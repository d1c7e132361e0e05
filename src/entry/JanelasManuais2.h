#pragma once
// The manual-entry windows built after the first set (active debt, ...), registered with the
// others by class name.

#include "DescritorJanela.h"

#include <QVariantMap>
#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace qorb {

class TFrmManual;

using FabricaDescritor = DescritorJanela (*)();

// Class name and maker of each window of this set, in the order of the menu.
const std::vector<std::pair<const char *, FabricaDescritor>> &janelasManuais2();

// The windows of this set that keep no manual-entry table, each made from its opener's
// arguments: TFrmJustificaDoc, the justification of documents not sent, kept as a court file in
// the output folder ("Caminho", the output folder; "Modo", the position of the remittance type:
// 0 Carga Inicial, 1 Orçamento, 2 Mensal, 3 Tempestivos), and TFrmLicitTemp, the date each
// bidding process was sent to the court, edited in place.
using FabricaJanelaPropria = QWidget *(*)(QWidget *parent, const QVariantMap &args);
const std::vector<std::pair<const char *, FabricaJanelaPropria>> &janelasProprias2();

namespace janelas {
// The law of each budget unit, typed in the grid.
DescritorJanela unidOrc();
// Active debt: inscriptions and write-offs.
DescritorJanela inscDivTrib();
DescritorJanela inscDivNTrib();
DescritorJanela bxDivTrib();
DescritorJanela bxDivNTrib();
// Public debt, bidders' certificates, the court type of the bidding-document models and the
// miscellaneous documents.
DescritorJanela dividaPublica();
DescritorJanela licPartCert();
DescritorJanela paramDocumento();
DescritorJanela documentosDiversos();
// A bidding process of the accounting ("000123/12") in the court's form kept by the certificates
// ("0123/12"); empty when its number does not fit that form.
QString licitacaoDoTribunal(const QString &processo);
// Attaches a document's PDF: accepted only when the file is a real, non-empty PDF whose name
// fits the column; its name then goes into "Nome do Arquivo PDF". False, after a warning,
// otherwise.
bool anexarPdf(TFrmManual &w, const QString &caminho);
// How "Anexar PDF" asks for the file (a file dialog; tests answer in its place).
using EscolhaArquivo = std::function<QString(QWidget *parent)>;
void definirEscolhaPdf(EscolhaArquivo escolha);
// The justification of documents not sent and the tempestive bidding dates.
QWidget *justificaDoc(QWidget *parent, const QVariantMap &args);
QWidget *licitTemp(QWidget *parent, const QVariantMap &args);
} // namespace janelas

} // namespace qorb
