#pragma once
// The options of a generation run: what the generator window (or the command line) collects
// before "Iniciar Geração". A run takes its own copy when it starts and reads only that copy
// until it ends, so the window may change its fields freely meanwhile.

#include "Catalogo.h"

#include <QString>
#include <array>
#include <utility>
#include <vector>

namespace qorb {

struct OpcoesGeracao {
    // The choice list built from the catalogue, every entry ticked except the vetoed ones.
    OpcoesGeracao();

    QString pastaSaida;   // EdtLocal: output folder
    QString itemEntidade; // Cbent item: "0001 - PREFEITURA ..."
    std::array<bool, kTiposRemessa> tipos{};
    int indiceMes = -1;             // CbMes: 0 = January, -1 none
    QString dataTempestivo;         // EdDtTemp: dd/mm/yyyy
    QString sequenciaConciliacao;   // EdtNum
    bool fazerComErros = false;     // "Fazer XMLs mesmo com Erros?"
    bool gerarSemRegistros = false; // "Gerar Arquivos sem Registros"
    bool zipar = false;             // "Zipar Arquivos Gerados?"
    // "Só verificar": every pre-check, generator and check runs, the log and the file list are
    // filled with the record counts, but no court file, no ZIP and no manifest is written, no
    // earlier file is removed and the saved settings do not change.
    bool somenteVerificar = false;
    // The program folder's LOG_ERROS.XML and TCEMTPARAM.INI are left as they are (the year's
    // check, a run into a scratch folder to compare with the history).
    bool preservarPastaPrograma = false;
    QString nomeZip; // NomeArqZIP
    // The choice list "Escolha os XMLs": entry -> ticked.
    std::vector<std::pair<QString, bool>> escolha;

    bool tipo(TipoRemessa t) const { return tipos[std::size_t(t)]; }
    void marcarTodos(bool marcado);                    // "Marcar/Desmarcar Todos."
    bool marcar(const QString &entrada, bool marcado); // false when there is no such entry
    // Remittance type rules: Tempestivos excludes the other three.
    bool podeMarcar(TipoRemessa tipo) const;
    // Whether the choice list lets a file be made ("ORGAO.XML"): the tick of its entry, true
    // when it has none (vetoed entries never match a file name).
    bool escolhido(const QString &arquivoXml) const;

    // Settings: restores the fields from TCEMTPARAM.INI and writes them back.
    void lerConfiguracao();
    void GravaINI() const;

    // The item text of an entity as the entity box shows it: "0001 - NOME".
    static QString itemDeEntidade(int empresa, const QString &nome);
    // The entity code of an item: its first four characters as a number ("0012 ..." -> "12").
    static QString entidadeDoItem(const QString &item);
};

} // namespace qorb
