#pragma once
// What every record generator shares: its dataset made from the file's layout, the common
// course (open the file, query, walk the rows, close the file) and the registration of all
// generators of the module.

#include "UAplic.h"

#include <functional>

namespace qorb {

// The empty record dataset of a court file (by file name, with or without ".XML"), with the
// fields of its layout. Throws std::invalid_argument for a file without a layout.
RecordDataset criarDataset(QStringView arquivo);

// The course every generator follows: ArqXML := arquivo + ".XML"; CRIAR_ARQ (nothing more when
// it answers false); the dataset from the layout; SQL; for each row, porLinha(aplic, dataset)
// runs the checks (calling Log) and appends the record; Incrementar; Fecha_arq.
using PorLinha = std::function<void(UAplic &, RecordDataset &)>;
void gerarArquivo(UAplic &aplic, const QString &arquivo, const QString &sql, bool filtroEntidade,
                  const PorLinha &porLinha);

// Registers every record generator the module has.
void registrarGeradores(RegistroGeradores &registro);

// The module's registry of generators, built once on first use: what the window and the command
// line run.
const RegistroGeradores &registroGeradores();

} // namespace qorb
