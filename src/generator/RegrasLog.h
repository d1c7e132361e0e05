#pragma once
// The rule codes of the validation log: every finding names the check that made it with a
// stable code, the court file the check belongs to (without ".XML") and a two-digit number,
// "EMPENHO.06". The code lives beside the log (the in-memory log's REGRA field, the command
// line's JSON, the log page and the printed log); LOG_ERROS.XML keeps the court's eight fields.
//
// A rule is declared once, at namespace scope, in the source of the check that logs it:
//
//   const Regra kEmpenhoHistorico{"EMPENHO", 1, "Histórico do Empenho não informado"};
//   ...
//   erro(a, kEmpenhoHistorico, "Histórico do Empenho não Informado (Empenho: " + n + ")", ...);
//
// The declaration registers the rule with its fixed text (the listing of `regras`); the message
// of each finding may add the row's values. Codes never change once given: a new check takes the
// next free number of its file, a check that goes away leaves its number unused. The numbers of
// a file run from 01 to 99.
//
// The prefix "GERAL" is reserved for checks that do not belong to one court file: the shared
// checks that many generators call (supplier identification, PDF attachments, laws, bank and
// revenue tables, ...) and the run's own findings (texts rewritten by the text guard). No court
// file is named GERAL.

#include <QString>
#include <vector>

namespace qorb {

inline constexpr char kPrefixoGeral[] = "GERAL";

class Regra {
public:
    // Registers the rule. Only for objects of static storage declared at namespace scope, so
    // that every rule of the program is registered before main starts.
    Regra(const char *arquivo, int numero, const char *texto);
    Regra(const Regra &) = delete;
    Regra &operator=(const Regra &) = delete;

    const char *arquivo() const { return m_arquivo; }
    int numero() const { return m_numero; }
    // The fixed text of the listing (the finding's own message may carry more).
    QString texto() const { return QString::fromUtf8(m_texto); }
    // "EMPENHO.06".
    QString codigo() const;

private:
    const char *m_arquivo;
    int m_numero;
    const char *m_texto;
};

// One registered rule, as listed.
struct RegraRegistrada {
    QString codigo;
    QString texto;
};

// Every rule of the program, sorted by code (a code declared twice is listed twice: the tests
// refuse it).
std::vector<RegraRegistrada> regrasRegistradas();

// Whether a code has the form FILE.NN: upper-case letters, digits and "_" (starting with a
// letter), a point, and two digits other than "00".
bool codigoRegraValido(const QString &codigo);

} // namespace qorb
