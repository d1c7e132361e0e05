#pragma once
// Two remittances compared file by file, as the court would see a re-send: files added or
// removed, and in each court file the records added, removed and changed. Records are matched
// on the file's key fields where it has them (the leading code and number fields of the
// layout: ORG_Codigo, UNOR_Codigo, EMP_Numero ..., when they tell every record of both files
// apart), else on the whole record. A remittance is an output folder or a type folder, or a ZIP.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

namespace qorb {

class LeitorZip;

// A remittance's files, listed; each one is read only when it is compared, so memory holds one
// pair of files at a time. A ZIP is read within the bounds of LeitorZip; in a folder only
// regular files are read, never through a symbolic link, each within the same bound.
struct Remessa {
    QString origem;
    struct Arquivo {
        QString caminho;         // inside the folder, or the ZIP entry's name
        std::size_t entrada = 0; // the ZIP entry
    };
    // Files by their path inside the folder or ZIP, in upper case ("MENSAL/ORGAO.XML").
    std::map<QString, Arquivo> arquivos;
    QString pasta;                  // a folder
    std::shared_ptr<LeitorZip> zip; // or a ZIP

    // The content of one of the files. Throws std::runtime_error when it cannot be read.
    QByteArray conteudo(const Arquivo &arquivo) const;
};

// Lists every file of a folder (sub-folders included; MANIFESTO.JSON, LOG_ERROS.XML, ZIPs and
// hidden files left out) or of a ZIP. Throws std::runtime_error when it cannot be read, and when
// the folder holds a symbolic link or anything but files and folders.
Remessa lerRemessa(const QString &pastaOuZip);

struct CampoAlterado {
    QString campo;
    QString antes;
    QString depois;
};

enum class TipoDiferenca { Adicionado, Removido, Alterado };

struct RegistroDiferente {
    TipoDiferenca tipo = TipoDiferenca::Alterado;
    QString chave;    // "ORG_Codigo=02", or the whole record when there is no key
    int registro = 0; // record number (from 1) in the file it is in: B for added and changed
    std::vector<CampoAlterado> campos; // changed records only
};

struct ArquivoDiferente {
    QString arquivo;
    TipoDiferenca tipo = TipoDiferenca::Alterado;
    QStringList chave;                        // key fields used; empty: whole records
    std::vector<RegistroDiferente> registros; // court files that changed
    QString observacao; // a file that is not a datapacket: "conteúdo diferente", or the error
};

struct Comparacao {
    QString a, b;
    int iguais = 0;
    std::vector<ArquivoDiferente> arquivos; // in file-name order
    bool igual() const { return arquivos.empty(); }
};

Comparacao compararRemessas(const Remessa &a, const Remessa &b);

QString nomeTipoDiferenca(TipoDiferenca t); // "adicionado", "removido", "alterado"

} // namespace qorb
