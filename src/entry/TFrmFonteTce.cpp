/*
 * Shows the court's resource sources in the TFrmLocaliza picker with four fixed columns. carregar
 * reads a datapacket file, checks its field set, and only then hands the rows to the inherited
 * dataset and sizes the grid.
 */
#include "TFrmFonteTce.h"

#include "Datapacket.h"
#include "Grade.h"
#include "RecordDataset.h"

#include <QPushButton>
#include <QSet>

namespace qorb {

TFrmFonteTce::TFrmFonteTce(QWidget *parent)
    : TFrmLocaliza(
          QStringLiteral("Fontes de Recurso - TCE/MT "), QString(),
          {ColunaGrade{QStringLiteral("FREC_CODIGO"), QStringLiteral("Código"), false, {}},
           ColunaGrade{QStringLiteral("FREC_DESCRICAO"), QStringLiteral("Descrição"), false, {}},
           ColunaGrade{QStringLiteral("FREC_NATUREZA"), QStringLiteral("Natureza"), false, {}},
           ColunaGrade{QStringLiteral("EXERCICIO"), QStringLiteral("Ano"), false, {}}},
          parent) {
    btnConfirma()->setText(QStringLiteral("&Confirmar"));
    btnCancela()->setText(QStringLiteral("Cancela&r"));
}

void TFrmFonteTce::carregar(const QString &arquivo) {
    RecordDataset tabela;
    loadDatapacket(tabela, arquivo);
    static const QStringList esperados{
        QStringLiteral("FREC_CODIGO"), QStringLiteral("FREC_DESCRICAO"),
        QStringLiteral("FREC_NATUREZA"), QStringLiteral("EXERCICIO")};
    // The file must have exactly these four fields: a fifth field, or one renamed, fails the check
    // even when the rest match.
    bool iguais = tabela.fieldCount() == esperados.size();
    for (const QString &campo : esperados)
        iguais = iguais && tabela.fieldIndex(campo) >= 0;
    if (!iguais)
        throw DatapacketError::invalid(
            arquivo, QStringLiteral("os campos não são FREC_CODIGO, FREC_DESCRICAO, "
                                    "FREC_NATUREZA e EXERCICIO"));
    // Reached only after the check, so a rejected file leaves the rows shown before.
    dataset().carregar(tabela);
    AutoSizeDBGrid(grade());
}

} // namespace qorb
