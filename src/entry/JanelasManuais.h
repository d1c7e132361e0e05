#pragma once
// The manual-entry windows, each made by one function of its domain's file: the descriptor of a
// window of the family (TFrmManual), or the window itself for the two that keep no
// manual-entry table. The table of windows (TabelaJanelas.cpp) names each under its class.

#include "DescritorJanela.h"

#include <QVariantMap>
#include <functional>

class QWidget;

namespace qorb {

class TFrmManual;

namespace janelas {

// Laws, fiscal responsibility, bank, consortia, fiscal risks (JanelasLeisLrf.cpp).
DescritorJanela lei();
DescritorJanela audiencia();
DescritorJanela anexo();
DescritorJanela estimativa();
DescritorJanela bancoNaoOficial();
DescritorJanela consorcio();
DescritorJanela ldoRisco();
// Councils, social security, internal control (JanelasConselhosControle.cpp).
DescritorJanela conselho();
DescritorJanela conselhoMembro();
DescritorJanela conselhoReuniao();
DescritorJanela prevBeneficio();
DescritorJanela prevContribuicao();
DescritorJanela prevDespesa();
DescritorJanela prevFolha();
DescritorJanela prevRecurso();
DescritorJanela sci();
DescritorJanela ciNormas();
DescritorJanela ciPlano();
// Officials and public-debt balances (JanelasResponsaveis.cpp).
DescritorJanela cadResp();
DescritorJanela remResp();
DescritorJanela respAtiv();
DescritorJanela respBem();
DescritorJanela respDiv();
DescritorJanela dividaSaldo();
// The law of each budget unit, typed in the grid (JanelasUnidOrc.cpp).
DescritorJanela unidOrc();
// Active debt: inscriptions and write-offs (JanelasDividaAtiva.cpp).
DescritorJanela inscDivTrib();
DescritorJanela inscDivNTrib();
DescritorJanela bxDivTrib();
DescritorJanela bxDivNTrib();
// Public debt, bidders' certificates, the court type of the bidding-document models and the
// miscellaneous documents (JanelasDividaDocumentos.cpp).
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

// The windows that keep no manual-entry table, each made from its opener's arguments:
// TFrmJustificaDoc, the justification of documents not sent, kept as a court file in the output
// folder ("Caminho", the output folder; "Modo", the position of the remittance type:
// 0 Carga Inicial, 1 Orçamento, 2 Mensal, 3 Tempestivos; JanelasJustificativaLicitacao.cpp),
// and TFrmLicitTemp, the date each bidding process was sent to the court, edited in place
// (TFrmLicitTemp.cpp).
QWidget *justificaDoc(QWidget *parent, const QVariantMap &args);
QWidget *licitTemp(QWidget *parent, const QVariantMap &args);

} // namespace janelas
} // namespace qorb
