#include "PreenchimentoAnexos.h"

#include "BaseDados.h"
#include "Funcoes.h"

#include <QDate>

namespace qorb {

namespace {

const QString kSql = QStringLiteral(
    "SELECT   '{word}' AS DESCRICAO,   COALESCE((    SELECT {column}    FROM       "
    "TCEMT_ANX_{annex} T     WHERE       ENTIDADE = {E}      AND MES = '{PM}'       AND ANO = "
    "'{PY}'   ), 0) AS VALORMESANTES,   Coalesce((    SELECT       COALESCE(SUM(V.VADEM) - "
    "SUM(V.VAPAG), 0) AS VALORANTES     FROM       VIEWLIQ AS V       INNER JOIN DESPES ON "
    "DESPES.PKEMP = V.PKEMP       INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA     WHERE   "
    "    DESDIS.EMPRESA = {E}      AND V.DATAE >= '{DataAntINI}'       AND V.DATAE <= "
    "'{DataAntFIM}' {G}{W}  ),0) AS VALORANTES,   Coalesce(Sum(V.VADEM),0) AS VALORLIQUI,   "
    "Coalesce(Sum(V.VAPAG),0) AS VALORPAGOS,    Coalesce(SUM(V.VADEM) - SUM(V.VAPAG),0) AS "
    "VALORPAGAR from   VIEWLIQ AS V   INNER JOIN DESPES ON DESPES.PKEMP = V.PKEMP   INNER JOIN "
    "DESDIS ON DESDIS.FICHA = DESPES.FICHA where   DESDIS.EMPRESA = {E}   and V.DATAE >= "
    "'{DataINI}'   and V.DATAE <= '{DataFIM}' {G}{W}");

QString filtroArea(int area) {
    switch (area) {
    case 0:
        return QStringLiteral("  AND DESDIS.FUNCAO CONTAINING '12'   AND ((UPPER(DESDIS.TIPO) "
                              "CONTAINING UPPER('EI')) OR (UPPER(DESDIS.TIPO) CONTAINING "
                              "UPPER('EF'))) ");
    case 1:
        return QStringLiteral("  and DESDIS.FUNCAO CONTAINING '10'   and (UPPER(DESDIS.TIPO) "
                              "CONTAINING UPPER('SD')) ");
    case 2:
        return QStringLiteral("  and DESDIS.FUNCAO CONTAINING '12'   and ((UPPER(DESDIS.TIPO) "
                              "CONTAINING UPPER('FM')) ) ");
    default:
        return QStringLiteral("  and ((NOT DESDIS.FUNCAO CONTAINING '10') AND (NOT "
                              "DESDIS.FUNCAO CONTAINING '12')) ");
    }
}

double numero(const QVariant &v) {
    if (!v.isValid() || v.isNull())
        return 0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (ok)
        return d;
    return QString(v.toString()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

double centavos(double v) {
    return std::round(v * 100) / 100;
}

QString data(int dia, int mes, int ano) {
    return QStringLiteral("%1.%2.%3")
        .arg(dia, 2, 10, QLatin1Char('0'))
        .arg(mes, 2, 10, QLatin1Char('0'))
        .arg(ano);
}

QStringList colunas() {
    QStringList c;
    for (const char *p : {"ED", "SA", "FU", "DE"})
        for (int n = 1; n <= 8; ++n)
            c << QStringLiteral("%1_VALOR%2").arg(QString::fromLatin1(p)).arg(n);
    return c;
}

} // namespace

QString mensagemPreenchimento(const QString &entidade, const QString &mes) {
    return QStringLiteral("Preenchimento Automático da Entidade/Periodo: ") + entidade +
           QLatin1Char('/') + mes + QStringLiteral(" Efetuado com Sucesso!");
}

ResultadoPreenchimento MontaDadosAnexos(const QString &tipoAnexo, const QString &entidade,
                                        const QString &mes) {
    const QString anexo = tipoAnexo.trimmed().toUpper();
    if (anexo != QLatin1String("VII") && anexo != QLatin1String("VIII"))
        throw ErroPreenchimento(
            QStringLiteral("Anexo inválido: %1 (use VII ou VIII)").arg(tipoAnexo));
    bool ok = false;
    const int m = mes.trimmed().toInt(&ok);
    if (!ok || m < 1 || m > 12 || mes.trimmed().size() > 2)
        throw ErroPreenchimento(QStringLiteral("Mês inválido: %1").arg(mes));
    const QString ent = entidade.trimmed();
    int codigo = 0;
    if (!ent.isEmpty()) {
        codigo = ent.toInt(&ok);
        if (!ok || codigo <= 0)
            throw ErroPreenchimento(QStringLiteral("Entidade inválida: %1").arg(entidade));
    }

    const QString anoTexto = DM().exercicio().trimmed();
    const int ano = anoTexto.toInt(&ok);
    if (!ok)
        throw ErroPreenchimento(
            QStringLiteral("O exercício da base de dados (CADCLI.MEXER) não é um ano: %1")
                .arg(anoTexto));
    ResultadoPreenchimento r;
    r.mes = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
    r.ano = anoTexto;
    const QDate ini(ano, m, 1);
    const QDate ant = ini.addMonths(-1);
    const QString pm = QStringLiteral("%1").arg(ant.month(), 2, 10, QLatin1Char('0'));
    const QString py = QString::number(ant.year());

    const Tabela empresas =
        codigo > 0
            ? DM().abrir(QStringLiteral("SELECT * FROM TABEMPRESA WHERE EMPRESA = ?"), {codigo})
            : DM().abrir(QStringLiteral("SELECT * FROM TABEMPRESA ORDER BY EMPRESA"));
    if (codigo > 0 && empresas.vazia())
        throw ErroPreenchimento(QStringLiteral("Entidade não cadastrada: %1").arg(codigo));

    const QString elemento =
        anexo == QLatin1String("VII") ? QStringLiteral("3.1.91.13") : QStringLiteral("3.1.90.13");
    const QString patronal =
        QStringLiteral("  AND COALESCE(DESPES.CATEC,DESPES.CATEC_ANT) CONTAINING '") + elemento +
        QStringLiteral("' ");

    for (int e = 0; e < empresas.linhas(); ++e) {
        LinhaPreenchida linha;
        linha.entidade = empresas.valor(e, QStringLiteral("EMPRESA")).toInt();
        for (int area = 0; area < 4; ++area) {
            const QString palavra = kAreasPrevidencia[area];
            for (int parte = 0; parte < 2; ++parte) {
                QString g = filtroArea(area);
                QString w = patronal;
                if (parte == 1) {
                    if (area == 3) {
                        w = QStringLiteral("  AND DESDIS.balco_tce = '21111019900'   AND "
                                           "DESDIS.Extra = 'S' ");
                        g = QStringLiteral("  ");
                    } else {
                        w += QStringLiteral("  AND DESDIS.Extra = 'S' ");
                    }
                }
                const QString coluna = palavra.left(2) + (parte == 0 ? QStringLiteral("_VALOR1 ")
                                                                     : QStringLiteral("_VALOR5 "));
                // Only numbers and the fixed filters above are spliced.
                QString sql = kSql;
                sql.replace(QLatin1String("{word}"), palavra)
                    .replace(QLatin1String("{column}"), coluna)
                    .replace(QLatin1String("{annex}"), anexo)
                    .replace(QLatin1String("{E}"), QString::number(linha.entidade))
                    .replace(QLatin1String("{PM}"), pm)
                    .replace(QLatin1String("{PY}"), py)
                    .replace(QLatin1String("{DataAntINI}"), data(1, ant.month(), ant.year()))
                    .replace(QLatin1String("{DataAntFIM}"),
                             data(ant.daysInMonth(), ant.month(), ant.year()))
                    .replace(QLatin1String("{DataINI}"), data(1, m, ano))
                    .replace(QLatin1String("{DataFIM}"), data(ini.daysInMonth(), m, ano))
                    .replace(QLatin1String("{G}"), g)
                    .replace(QLatin1String("{W}"), w);
                const Tabela t = DM().abrir(sql);
                for (int i = 0; i < t.linhas(); ++i) {
                    if (t.texto(i, QStringLiteral("DESCRICAO")).trimmed() != palavra)
                        continue;
                    const double antes = numero(t.valor(i, QStringLiteral("VALORANTES")));
                    const double anterior =
                        antes != 0 ? antes : numero(t.valor(i, QStringLiteral("VALORMESANTES")));
                    const double liquidado = numero(t.valor(i, QStringLiteral("VALORLIQUI")));
                    const double pago = numero(t.valor(i, QStringLiteral("VALORPAGOS")));
                    const double devedor =
                        numero(t.valor(i, QStringLiteral("VALORPAGAR"))) + anterior;
                    auto &v = linha.valores[std::size_t(area)];
                    const std::size_t b = parte == 0 ? 0 : 4;
                    v[b] = centavos(anterior);
                    v[b + 1] = centavos(liquidado);
                    v[b + 2] = centavos(pago);
                    v[b + 3] = centavos(devedor);
                }
            }
        }
        r.linhas.push_back(linha);
    }

    // Everything computed: write it in one transaction, all or nothing.
    const QStringList cols = colunas();
    const QString tabela = QStringLiteral("TCEMT_ANX_") + anexo;
    QStringList sets, marcas;
    for (const QString &c : cols) {
        sets << c + QStringLiteral(" = ?");
        marcas << QStringLiteral("?");
    }
    const bool propria = !DM().emTransacao();
    if (propria)
        DM().iniciarTransacao();
    try {
        for (const LinhaPreenchida &l : r.linhas) {
            QVariantList valores;
            for (const auto &area : l.valores)
                for (double v : area)
                    valores << QString::number(v, 'f', 2);
            QVariantList parametros = valores;
            parametros << l.entidade << r.mes << r.ano;
            const int alteradas =
                DM().executar(QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET ") +
                                  sets.join(QStringLiteral(", ")) +
                                  QStringLiteral(" WHERE ENTIDADE = ? AND MES = ? AND ANO = ?"),
                              parametros);
            if (alteradas > 0) {
                r.alteradas += alteradas;
                continue;
            }
            QVariantList novos{l.entidade, r.mes, r.ano};
            novos << valores;
            DM().executar(QStringLiteral("INSERT INTO ") + tabela +
                              QStringLiteral(" (CODIGO, ENTIDADE, MES, ANO, ") +
                              cols.join(QStringLiteral(", ")) +
                              QStringLiteral(") VALUES (0, ?, ?, ?, ") +
                              marcas.join(QStringLiteral(", ")) + QLatin1Char(')'),
                          novos);
            ++r.inseridas;
        }
        if (propria)
            DM().commit();
    } catch (...) {
        if (propria)
            DM().rollback();
        throw;
    }
    return r;
}

} // namespace qorb
