#pragma once
// Runs a command of the program in this process, as `qorb-tcemt ARGS` would, and keeps its exit
// code and what it printed on each stream.
#include "Cli.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

struct Saida {
    int code;
    QString out, err;
};

inline Saida cli(const QStringList &args) {
    QString o, e;
    QTextStream out(&o), err(&e);
    const int code = qorb::runCli(args, out, err);
    out.flush();
    err.flush();
    return {code, o, e};
}
