#pragma once
// The statement corpus (tests/db/statements): every statement as the program sends it, with
// sample values (month 03, day 31, year 2012, entity 1). A generator's statements, as a run
// sends them to the database, are checked against it.

#include "TestDatabase.h"
#include "UAplic.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringList>

// The corpus entry of that name ("" when there is none): the text after "-- @ name" up to the
// next entry, trailing blank lines removed.
inline QString corpusSql(const QString &nome) {
    static const QHash<QString, QString> corpus = [] {
        QHash<QString, QString> out;
        const QDir dir(sourceDir() + QStringLiteral("/tests/db/statements"));
        for (const QString &f : dir.entryList({QStringLiteral("*.sql")}, QDir::Files)) {
            QFile file(dir.filePath(f));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            QString atual;
            QStringList corpo;
            const auto fechar = [&] {
                while (!corpo.isEmpty() && corpo.last().trimmed().isEmpty())
                    corpo.removeLast();
                if (!atual.isEmpty())
                    out.insert(atual, corpo.join(QLatin1Char('\n')));
                corpo.clear();
            };
            for (const QString &linha :
                 QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
                if (linha.startsWith(QLatin1String("-- @ "))) {
                    fechar();
                    atual = linha.mid(5).trimmed();
                } else if (!atual.isEmpty()) {
                    corpo << linha;
                }
            }
            fechar();
        }
        return out;
    }();
    return corpus.value(nome);
}

// The statements a run sent through its query step, in order, without the page's headers.
inline QStringList sqlsEnviados(const qorb::UAplic &a) {
    QStringList out;
    for (const QString &bloco : a.relatorio().sqls) {
        const qsizetype i = bloco.indexOf(QLatin1String(" ############\n\n"));
        out << (i < 0 ? bloco : bloco.mid(i + 15));
    }
    return out;
}
