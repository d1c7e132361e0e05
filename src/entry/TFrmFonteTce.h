#pragma once
// The picker of the court's resource sources ("FONTE_RECURSO.XML" of the court folder), opened
// with F1 by the resource-source windows.

#include "TFrmLocaliza.h"

namespace qorb {

class TFrmFonteTce : public TFrmLocaliza {
    Q_OBJECT

public:
    explicit TFrmFonteTce(QWidget *parent = nullptr);

    // Loads the court's table. Throws DatapacketError when the file is not a datapacket or its
    // fields are not FREC_CODIGO, FREC_DESCRICAO, FREC_NATUREZA and EXERCICIO.
    void carregar(const QString &arquivo);
    // FREC_CODIGO of the chosen row.
    QString codigo() const { return resultado(QStringLiteral("FREC_CODIGO")); }
};

} // namespace qorb
