// The registry of the manual-entry windows of the second set.
#include "JanelasManuais2.h"

namespace qorb {

const std::vector<std::pair<const char *, FabricaDescritor>> &janelasManuais2() {
    using namespace janelas;
    static const std::vector<std::pair<const char *, FabricaDescritor>> f{
        {"TFrmUnidOrc", unidOrc},
        {"TFrmInscDivTrib", inscDivTrib},
        {"TFrmInscDivNTrib", inscDivNTrib},
        {"TFrmBxDivTrib", bxDivTrib},
        {"TFrmBxDivNTrib", bxDivNTrib},
        {"TFrmDividaPublica", dividaPublica},
        {"TFrmLicPartCert", licPartCert},
        {"TFrmParamDocumento", paramDocumento},
        {"TFrmDocumentosDiversos", documentosDiversos},
    };
    return f;
}

const std::vector<std::pair<const char *, FabricaJanelaPropria>> &janelasProprias2() {
    static const std::vector<std::pair<const char *, FabricaJanelaPropria>> f{
        {"TFrmJustificaDoc", janelas::justificaDoc},
        {"TFrmLicitTemp", janelas::licitTemp},
    };
    return f;
}

} // namespace qorb
