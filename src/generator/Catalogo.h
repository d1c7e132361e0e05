#pragma once
// The catalogue of the court files, as data: every file the module knows with the record dataset
// that holds its records (whose layout is in uDadosAplic), its entry in the choice list
// "Escolha os XMLs", whether a run may delete an earlier copy of it, and the group of generators
// it belongs to (its generator is registered under the file's name, Geradores.h); and, per
// remittance type, the ordered list of the files whose generators its run calls. The run walks
// these lists; nothing else hard-codes the order of the generators.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace qorb {

// The remittance types, by their index in the generator window's check group.
enum class TipoRemessa { CargaInicial = 0, Orcamento = 1, Mensal = 2, Tempestivos = 3 };
inline constexpr int kTiposRemessa = 4;

// How a file appears in the choice list:
// - Sim: the entry is the bare name; unticking it keeps the file from being produced;
// - Vetado: the entry reads the name + " (Vetado)", is disabled and unticked, and never matches
//   the file name, so the file is produced whenever its type runs;
// - Nao: the file has no entry and is produced whenever its type runs.
enum class Escolha { Sim, Vetado, Nao };

struct ArquivoCatalogo {
    const char *nome;    // file name without ".XML"; the generator has the same name
    const char *dataset; // record dataset of the file; empty when the module does not produce it
    Escolha escolha;
    bool produzido;      // false: the generator only advances the progress bars
    bool apagavel;       // false: the user's own file (written by a window), never deleted by a run
    const char *dominio; // group of generators ("registry", "planning", ...); empty if not produced
};

// Every court file, one row each, in alphabetical order of the file name (223 rows).
const std::vector<ArquivoCatalogo> &catalogo();

// The files whose generator the run of the type calls, in the order it calls them.
const std::vector<const ArquivoCatalogo *> &arquivosDoTipo(TipoRemessa tipo);

// The file of that name, without regard to case, with or without ".XML"; null when unknown.
const ArquivoCatalogo *arquivoPorNome(QStringView nome);

// The entries of the choice list in their on-screen order, vetoed ones with " (Vetado)".
QStringList listaEscolha();

// The file's place in the run of the type, from 1 (0 when the type does not call its generator).
int posicao(const ArquivoCatalogo &arquivo, TipoRemessa tipo);

// Whether a run may delete an earlier copy of the file of that name (with or without ".XML",
// without regard to case) before writing it or when it discards what it wrote; true for a name
// the catalogue does not know.
bool podeApagar(QStringView nome);

// The file name as written to disk: the name + ".XML".
QString nomeArquivoXml(const ArquivoCatalogo &arquivo);

// The file's entry in the choice list: the name, the name + " (Vetado)", or empty (no entry).
QString entradaEscolha(const ArquivoCatalogo &arquivo);

} // namespace qorb
