/*
 * Supplies fixed queries, each paired with the table it reads, plus two lookups that read
 * code-to-name pairs from the database through DM(). Each query function builds its object once,
 * on its first call, and returns a reference to that one object. The lookups run their SELECT on
 * every call and return a fresh hash.
 */
#include "ConsultasClassificacao.h"

#include "BaseDados.h"

namespace qorb {

const ConsultaClassificacao &consultaFichasDespesa() {
    static const ConsultaClassificacao c{
        QStringLiteral("SELECT * FROM DESDIS WHERE EXTRA = 'N' ORDER BY FICHA ASCENDING"),
        QStringLiteral("DESDIS")};
    return c;
}

const ConsultaClassificacao &consultaFichasReceita() {
    static const ConsultaClassificacao c{
        QStringLiteral("SELECT A.*  FROM RECDIS A \nWHERE A.EXTRA = 'N' ORDER BY A.FICHA "
                       "ASCENDING"),
        QStringLiteral("RECDIS")};
    return c;
}

// Keeps DESPES rows whose FICHA has a DESDIS row with BALCO starting with 3211 and whose TPEM is
// not 'AN', sorted by DATAE then NEMPG.
const ConsultaClassificacao &consultaRestosPagar() {
    static const ConsultaClassificacao c{QStringLiteral("SELECT A.* FROM DESPES A\n"
                                                        "INNER JOIN DESDIS B ON B.FICHA = A.FICHA\n"
                                                        "WHERE B.BALCO LIKE '3211%' AND A.TPEM <> "
                                                        "'AN'\n"
                                                        "ORDER BY A.DATAE,A.NEMPG"),
                                         QStringLiteral("DESPES")};
    return c;
}

const ConsultaClassificacao &consultaTiposOrgao() {
    static const ConsultaClassificacao c{
        QStringLiteral("SELECT DISTINCT ORGAO, CODAUDESP FROM TABORGAO WHERE PODER <> '99' "
                       "ORDER BY ORGAO"),
        QStringLiteral("TABORGAO")};
    return c;
}

// Keyed by CODRE; when several rows share a code, insert overwrites, so the last row's NOMRE wins.
QHash<QString, QString> nomesReceitas() {
    QHash<QString, QString> nomes;
    const Tabela t = DM().abrir(QStringLiteral("SELECT CODRE, NOMRE FROM RECTAB"));
    for (int r = 0; r < t.linhas(); ++r)
        nomes.insert(t.texto(r, 0), t.texto(r, 1));
    return nomes;
}

QHash<QString, QString> nomesOrgaos() {
    QHash<QString, QString> nomes;
    const Tabela t = DM().abrir(QStringLiteral("SELECT * FROM TABORGAO"));
    // The first row of each ORGAO sets its NOME; later rows with the same ORGAO are skipped.
    for (int r = 0; r < t.linhas(); ++r) {
        const QString orgao = t.texto(r, QStringLiteral("ORGAO"));
        if (!nomes.contains(orgao))
            nomes.insert(orgao, t.texto(r, QStringLiteral("NOME")));
    }
    return nomes;
}

} // namespace qorb
