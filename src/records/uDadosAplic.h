#pragma once
// Record layouts of the court files: for every record dataset of the module, its fields in the
// order the file carries them. A field is text of a given width or a 32-bit integer. A generator
// creates its dataset from this list; the datapacket writer takes names, types and widths from it.

#include <QStringList>
#include <QStringView>

#include <vector>

namespace qorb {

enum class TipoCampo { Texto, Inteiro };

struct CampoLayout {
    const char *nome; // field name as the court file writes it (ORG_Codigo, CCBCO_NaturezaRecurso)
    TipoCampo tipo;
    int largura; // width of a text field; 0 for an integer field
};

// The fields of the dataset of that name (Orgao, Conta_Bancaria, ...), without regard to case;
// null when the module has no such dataset.
const std::vector<CampoLayout> *layoutDe(QStringView dataset);

// The fields of a court file's dataset, found through the catalogue by file name ("ORGAO" or
// "ORGAO.XML", without regard to case); null when the file is unknown or not produced.
const std::vector<CampoLayout> *layoutDoArquivo(QStringView arquivo);

// The names of every dataset with a layout, grouped by domain, as the table lists them.
QStringList datasetsComLayout();

} // namespace qorb
