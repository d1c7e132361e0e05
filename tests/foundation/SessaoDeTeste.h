#pragma once
// A session on an embedded database built for the test from a script (a program folder of its
// own, messages recorded), reading as a generation run reads: exact amounts as Decimal.

#include "BaseDados.h"
#include "Messages.h"
#include "TempDir.h"
#include "TestDatabase.h"

struct SessaoDeTeste {
    TempDir dir;
    ScopedEnv qorbDir{"QORB_DIR", dir.path()};
    qorb::RecordingMessages msgs;
    qorb::ScopedMessages scope{&msgs};
    qorb::TDM dm;
    explicit SessaoDeTeste(const QString &script) {
        escreverQorbIni(dir.path(), dir.path());
        criarBancoDeTeste(dir.path() + "ARQ2012/QORB2012.FDB", {script});
        dm.conectar();
        dm.valoresExatos = true;
    }
};
