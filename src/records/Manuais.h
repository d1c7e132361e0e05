#pragma once
// The files made from the module's own manual-entry tables (TCEMT_...): fiscal-responsibility
// hearings, publications and impact estimates, inter-municipal consortia, internal control, the
// fiscal-risk annex, the justification of documents not sent and the PCCS law file (here);
// municipal councils and the social-security regime (ManuaisConselhoPrevidencia.cpp); the
// responsible officials and their pay (ManuaisResponsaveis.cpp).

#include "Geradores.h"
#include "UAplic.h"

#include <QString>
#include <functional>

namespace qorb {

// Fiscal responsibility.
void LRF_AUDIENCIA_PUBLICA(UAplic &a);
void LRF_PUBLICACAO_ANEXOS(UAplic &a);
void LRF_ESTIMATIVA_IMPACTO(UAplic &a);
void LDO_ARF_PASSIVO_RISCOS(UAplic &a);
// Consortia.
void CONSORCIO_MUNICIPIOS_INICIO(UAplic &a);
void CONSORCIO_MUNICIPIOS_FIM(UAplic &a);
// Internal control.
void CONTROLE_INTERNO_NORMAS(UAplic &a);
void CONTROLE_INTERNO_PLANO(UAplic &a);
void CONTROLE_INTERNO_SCI(UAplic &a);
// Documents not sent, and the PCCS law file that always goes without records.
void JUSTIFICATIVA_NAO_ENVIO_DOC(UAplic &a);
void LEI_ALTERACAO_PCCS(UAplic &a);
// Municipal councils.
void CONSELHO_MUNICIPAL(UAplic &a);
void MEMBRO_CONSELHO_MUNICIPAL(UAplic &a);
void REUNIAO_CONSELHO_MUNICIPAL(UAplic &a);
// Social security.
void PREVIDENCIA_BENEFICIO(UAplic &a);
void PREVIDENCIA_CONTRIBUICAO(UAplic &a);
void PREVIDENCIA_FOLHA_SEGURADO(UAplic &a);
void PREVIDENCIA_ORIGEM_RECURSO(UAplic &a);
// Responsible officials.
void RESPONSAVEL(UAplic &a);
void RESPONSAVEL_PERIODO_ATIVIDADE(UAplic &a);
void RESPONSAVEL_SALDO_DIVIDA(UAplic &a);
void RESPONSAVEL_DECLARACAO_BEM(UAplic &a);
void REMUNERACAO_RESPONSAVEL(UAplic &a);

void registrarGeradoresManuais(RegistroGeradores &r);

// The justification window (TFrmJustificaDoc) as the run opens it when the user answers Yes to
// "Deseja fazer a Justificativa dos Documentos não Enviados?": it receives the output folder and
// the position of the remittance type being generated (0 Carga Inicial, 1 Orçamento, 2 Mensal,
// 3 Tempestivos), keeps the type folder's JUSTIFICATIVA_NAO_ENVIO_DOC.XML itself and returns when
// it is closed. The window layer installs it; without one (command line, tests) the answer only
// decides nothing more, and the file already in the folder is carried into the run. Returns the
// previous one.
using JanelaJustificativa = std::function<void(const QString &pastaSaida, int tipo)>;
JanelaJustificativa definirJanelaJustificativa(JanelaJustificativa janela);

// The attachment a row names: prefix + year + month + "_" + the row number as five digits +
// ".PDF" (RCMUNIC_201203_00002.PDF).
QString anexoDaLinha(const UAplic &a, const char *prefixo);

// The court files without rows: the file opened and closed with no records (written only when
// the run writes files without records).
void arquivoSemRegistros(UAplic &a, const QString &arquivo);

} // namespace qorb
