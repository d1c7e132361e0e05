#include "Leis.h"

#include "Decimal.h"
#include "Funcoes.h"
#include "RegrasValor.h"

#include <QVariant>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace qorb {

using namespace regras;

namespace {
// The law checks every file that carries a law shares.
const Regra kLeiOrcamentoVazia{kPrefixoGeral, 8, "Lei do Orçamento não pode ser vazio"};
const Regra kLeiNaoCadastrada{kPrefixoGeral, 9, "Lei não esta cadastrada na tabela de Leis"};
} // namespace

QString VerificaLEI(UAplic &a, const QString &numero, const QString &ano, bool reportar,
                    const QString &entidade, int registro) {
    const int linha = registro < 0 ? a.RecNo() : registro;
    const QString lei = Z(numero, 5);
    if (lei == QLatin1String("00000")) {
        if (reportar)
            a.Log(kLeiOrcamentoVazia, QStringLiteral("Lei do Orçamento não pode ser vazio"),
                  QStringLiteral("Módulo Orçamento > Parâmetros > Orçamentário"), linha);
        return QString();
    }
    // Bound values: the number and the entity come from the database and are never spliced.
    QString sql = QStringLiteral("SELECT * FROM   TCEMT_LEI WHERE   LEI_NUMERO = ? ");
    QVariantList parametros{lei.toLongLong()};
    if (!entidade.isEmpty()) {
        sql += QStringLiteral("  AND EMPRESA = ? ");
        bool ok = false;
        const qlonglong e = entidade.trimmed().toLongLong(&ok);
        parametros << (ok ? QVariant(e) : QVariant(QMetaType(QMetaType::LongLong)));
    }
    if (!a.consultaDaExecucao(sql, parametros).vazia())
        return lei + QLatin1Char('/') + ano;
    if (reportar)
        a.Log(kLeiNaoCadastrada, "Lei não esta cadastrada na tabela de Leis (Lei:" + numero + ")",
              QStringLiteral("Módulo   TCE - MT > Lançamento Manual > Lei "), linha);
    return QString();
}

namespace {

// The LDO's place among the plan's four years (1 to 4, 0 when unknown), its year and CODLEI.
struct AnoLdo {
    int n = 0;
    int ano = 1900;
    QString codLei;
};

AnoLdo anoLdo() {
    AnoLdo r;
    const Tabela ldo = DM().abrir(
        QStringLiteral("SELECT * FROM PPA_CADASTRO WHERE TIPO_LANC = 'NV' AND MODULO = 'LDO'"));
    if (!ldo.vazia()) {
        r.ano = ldo.primeiro(QStringLiteral("ANOINI")).trimmed().toInt();
        r.codLei = ldo.primeiro(QStringLiteral("CODLEI"));
    }
    const Tabela ppa = DM().abrir(
        QStringLiteral("SELECT * FROM PPA_CADASTRO WHERE TIPO_LANC = 'NV' AND MODULO = 'PPA'"));
    if (!ppa.vazia()) {
        const int inicio = ppa.primeiro(QStringLiteral("ANOINI")).trimmed().toInt();
        if (r.ano >= inicio && r.ano <= inicio + 3)
            r.n = r.ano - inicio + 1;
    }
    return r;
}

QString pontos(const QString &data) {
    return QString(data).replace(QLatin1Char('/'), '.');
}

// Amounts summed in cents, so that adding initial values and alterations adds no fraction.
qint64 centavos(const QString &texto) {
    return centavosDoTexto(texto);
}

} // namespace

QString LDO_CAMPO(const QString &campo) {
    const AnoLdo l = anoLdo();
    const QString c = campo.toUpper();
    if (c == QLatin1String("CAMPO"))
        return l.n ? QStringLiteral("ANO") + QString::number(l.n) : QStringLiteral("0000");
    if (c == QLatin1String("META"))
        return l.n ? QStringLiteral("META") + QString::number(l.n) : QStringLiteral("0000");
    if (c == QLatin1String("EXERC"))
        return l.n ? QString::number(l.ano) : QStringLiteral("0000");
    if (c == QLatin1String("LEI"))
        return l.codLei;
    return QString();
}

QString LDO_SEM_ANO() {
    const Tabela ldo = DM().abrir(
        QStringLiteral("SELECT * FROM PPA_CADASTRO WHERE TIPO_LANC = 'NV' AND MODULO = 'LDO'"));
    const Tabela ppa = DM().abrir(
        QStringLiteral("SELECT * FROM PPA_CADASTRO WHERE TIPO_LANC = 'NV' AND MODULO = 'PPA'"));
    if (ldo.vazia())
        return QStringLiteral("Falta a Lei da LDO no cadastro do PPA/LDO (PPA_CADASTRO sem a "
                              "linha de MODULO 'LDO' e TIPO_LANC 'NV'): sem ela não se sabe o "
                              "ano do plano dos valores da LDO");
    if (ppa.vazia())
        return QStringLiteral("Falta a Lei do PPA no cadastro do PPA/LDO (PPA_CADASTRO sem a "
                              "linha de MODULO 'PPA' e TIPO_LANC 'NV'): sem ela não se sabe o "
                              "ano do plano dos valores da LDO");
    const QString anoLdo = ldo.primeiro(QStringLiteral("ANOINI")).trimmed();
    const QString inicio = ppa.primeiro(QStringLiteral("ANOINI")).trimmed();
    if (anoLdo.isEmpty() || inicio.isEmpty() || anoLdo.toInt() < inicio.toInt() ||
        anoLdo.toInt() > inicio.toInt() + 3)
        return QStringLiteral("O ano da LDO (ANOINI \"") + anoLdo +
               QStringLiteral("\") não está entre os quatro anos do PPA (ANOINI \"") + inicio +
               QStringLiteral("\") no cadastro do PPA/LDO");
    return QString();
}

Tabela Programa_ppa(const QString &dataInformada, const QString &modulo) {
    static const QStringList colunas = {"CODPROG", "CODLEI", "PROGRAMA",  "JUSTIF",
                                        "PPA",     "LDO",    "TIPO_LANC", "CODLEI_LDO"};
    std::vector<QVariantList> linhas;
    const bool ldo = modulo == QLatin1String("LDO");
    if (!DM().abrir("SELECT * FROM PPA_CADASTRO WHERE MODULO = '" + modulo + "'").vazia()) {
        const QString data = pontos(dataInformada);
        const QString f = ldo ? QStringLiteral(" A.LDO ") : QStringLiteral(" A.PPA ");
        const QString naoExcluidos =
            "AND A.CODPROG NOT IN "
            "   (SELECT PPA_PROGALT.CODPROG FROM PPA_PROGALT "
            "   INNER JOIN PPA_CADASTRO ON PPA_CADASTRO.CODLEI = PPA_PROGALT.CODLEI "
            "   WHERE PPA_PROGALT.SITUACAO = 'EX' "
            "   AND PPA_CADASTRO.DTINIALT <= '" +
            data +
            "' "
            "   AND PPA_CADASTRO.DTINIALT IS NOT NULL) ";
        const QString sql = "SELECT A.* FROM PPA_PROGRAMA A WHERE TIPO_LANC = 'NV' AND " + f +
                            " = 'S' " + naoExcluidos + "UNION ALL " +
                            "SELECT A.* FROM PPA_PROGRAMA A " +
                            "INNER JOIN PPA_CADASTRO B ON B.CODLEI = A.CODLEI " +
                            "WHERE A.TIPO_LANC = 'IN' AND B.DTINIALT <= '" + data + "' " + "AND " +
                            f + " = 'S' " + naoExcluidos + "ORDER BY 1 ASCENDING";
        const Tabela t = DM().abrir(sql);
        for (int i = 0; i < t.linhas(); ++i) {
            if (t.texto(i, "TIPO_LANC").trimmed() == QLatin1String("IN") &&
                DM().abrir("SELECT * FROM PPA_CADASTRO WHERE CODLEI = ? AND DTINIALT <= '" + data +
                               "'",
                           {t.valor(i, "CODLEI")})
                    .vazia())
                continue;
            if (ldo && t.texto(i, "LDO").trimmed() != QLatin1String("S"))
                continue;
            QVariantList l;
            for (const QString &c : colunas)
                l << t.valor(i, c);
            linhas.push_back(std::move(l));
        }
    }
    return Tabela(colunas, std::move(linhas));
}

Tabela Acoes_ppa(const QString &dataInformada, const QString &modulo) {
    static const QStringList chave = {"PROJATIV", "CODLEI", "CODACAO",   "CODPROG",
                                      "EMPRESA",  "FUNCAO", "SUBFUNCAO", "TIPO_LANC"};
    QStringList colunas = chave;
    for (const char *medida : {"ANO", "META"})
        for (int i = 1; i <= 4; ++i)
            for (const char *parte : {"_INI", "_ALT", "_FIM"})
                colunas << QLatin1String(medida) + QString::number(i) + QLatin1String(parte);

    struct Acao {
        QVariantList chave;
        std::array<qint64, 4> anoIni{}, anoAlt{}, metaIni{}, metaAlt{};
    };
    std::vector<Acao> acoes;

    const bool ldo = modulo == QLatin1String("LDO");
    if (!DM().abrir("SELECT * FROM PPA_CADASTRO WHERE MODULO = '" + modulo + "'").vazia()) {
        const QString data = pontos(dataInformada);
        const QString f = ldo ? QStringLiteral(" B.LDO ") : QStringLiteral(" B.PPA ");
        const auto selecao = [&](const char *tipo) {
            return QStringLiteral(
                       "SELECT A.PROJATIV, A.CODLEI, A.CODACAO, A.CODPROG, A.EMPRESA, A.FUNCAO, "
                       "A.SUBFUNCAO, A.TIPO_LANC, COALESCE(SUM(A.META1),0) AS META1_INI, "
                       "COALESCE(SUM(A.META2),0) AS META2_INI, COALESCE(SUM(A.META3),0) AS "
                       "META3_INI, COALESCE(SUM(A.META4),0) AS META4_INI, COALESCE(SUM(A.ANO1),0) "
                       "AS ANO1_INI, COALESCE(SUM(A.ANO2),0) AS ANO2_INI, COALESCE(SUM(A.ANO3),0) "
                       "AS ANO3_INI, COALESCE(SUM(A.ANO4),0) AS ANO4_INI FROM PPA_ACOES A INNER "
                       "JOIN PPA_PROGRAMA B ON B.CODPROG = A.CODPROG WHERE A.TIPO_LANC = '") +
                   QLatin1String(tipo) + "' AND" + f +
                   "= 'S' AND A.CODACAO NOT IN (SELECT PPA_ACAOALT.CODACAO FROM PPA_ACAOALT "
                   "INNER JOIN PPA_CADASTRO ON PPA_CADASTRO.CODLEI = PPA_ACAOALT.CODLEI WHERE "
                   "PPA_ACAOALT.SITUACAO = 'EX' AND PPA_CADASTRO.DTINIALT <= '" +
                   data +
                   "' AND PPA_CADASTRO.DTINIALT IS NOT NULL) GROUP BY A.PROJATIV, A.CODLEI, "
                   "A.CODACAO, A.CODPROG, A.EMPRESA, A.FUNCAO, A.SUBFUNCAO, A.TIPO_LANC";
        };
        const Tabela t =
            DM().abrir(selecao("NV") + " UNION ALL " + selecao("IN") + " ORDER BY 1 ASCENDING");
        const AnoLdo l = ldo ? anoLdo() : AnoLdo{};
        const bool deixaZero = ldo && DM().abrir(QStringLiteral("SELECT * FROM PPA_PARAMETRO"))
                                              .primeiro(QStringLiteral("LDO_ZERO"))
                                              .trimmed() == QLatin1String("S");
        for (int i = 0; i < t.linhas(); ++i) {
            Acao nova;
            for (const QString &c : chave)
                nova.chave << t.valor(i, c);
            const Tabela alt = DM().abrir(
                "SELECT COALESCE(SUM(A.META1),0) AS META1_ALT, COALESCE(SUM(A.META2),0) AS "
                "META2_ALT,COALESCE(SUM(A.META3),0) AS META3_ALT,COALESCE(SUM(A.META4),0) AS "
                "META4_ALT,COALESCE(SUM(A.ANO1),0) AS ANO1_ALT,COALESCE(SUM(A.ANO2),0) AS "
                "ANO2_ALT,COALESCE(SUM(A.ANO3),0) AS ANO3_ALT,COALESCE(SUM(A.ANO4),0) AS ANO4_ALT "
                "FROM PPA_ACAOALT A INNER JOIN PPA_CADASTRO B ON B.CODLEI = A.CODLEI WHERE "
                "A.CODACAO = ? AND A.CODPROG = ? AND A.SITUACAO = 'AL' AND B.DTINIALT <= '" +
                    data + "'",
                {t.valor(i, "CODACAO"), t.valor(i, "CODPROG")});
            for (int k = 0; k < 4; ++k) {
                const QString n = QString::number(k + 1);
                nova.anoIni[k] = centavos(t.texto(i, "ANO" + n + "_INI"));
                nova.metaIni[k] = centavos(t.texto(i, "META" + n + "_INI"));
                nova.anoAlt[k] = centavos(alt.primeiro("ANO" + n + "_ALT"));
                nova.metaAlt[k] = centavos(alt.primeiro("META" + n + "_ALT"));
            }
            if (t.texto(i, "TIPO_LANC").trimmed() == QLatin1String("IN") &&
                DM().abrir("SELECT * FROM PPA_CADASTRO WHERE CODLEI = ? AND DTINIALT <= '" + data +
                               "'",
                           {t.valor(i, "CODLEI")})
                    .vazia())
                continue;
            if (deixaZero && l.n > 0) {
                const int k = l.n - 1;
                if (nova.anoIni[k] + nova.anoAlt[k] == 0 && nova.metaIni[k] + nova.metaAlt[k] == 0)
                    continue;
            }
            // The same action of the same law, programme, entity, function and sub-function.
            const auto mesma = [&](const Acao &x) {
                for (int c : {0, 1, 3, 4, 5, 6})
                    if (textoDoValor(x.chave[c]) != textoDoValor(nova.chave[c]))
                        return false;
                return true;
            };
            auto it = std::find_if(acoes.begin(), acoes.end(), mesma);
            if (it == acoes.end()) {
                acoes.push_back(std::move(nova));
                continue;
            }
            for (int k = 0; k < 4; ++k) {
                it->anoIni[k] += nova.anoIni[k];
                it->anoAlt[k] += nova.anoAlt[k];
                it->metaIni[k] += nova.metaIni[k];
                it->metaAlt[k] += nova.metaAlt[k];
            }
        }
    }

    std::vector<QVariantList> linhas;
    linhas.reserve(acoes.size());
    const auto valor = [](qint64 c) { return QVariant::fromValue(Decimal{c, 2}); };
    for (const Acao &x : acoes) {
        QVariantList l = x.chave;
        for (const auto *par : {&x.anoIni, &x.metaIni}) {
            const auto &ini = *par;
            const auto &alt = par == &x.anoIni ? x.anoAlt : x.metaAlt;
            for (int k = 0; k < 4; ++k)
                l << valor(ini[k]) << valor(alt[k]) << valor(ini[k] + alt[k]);
        }
        linhas.push_back(std::move(l));
    }
    return Tabela(colunas, std::move(linhas));
}

} // namespace qorb
